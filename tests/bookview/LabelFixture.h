#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <functional>
#include <string>

#include "album/PageLabel.h"

namespace labeltest {

// Makes sure the test program's one QApplication exists (offscreen platform).
void EnsureApplication();

// Album texts are code page 936; this source is UTF-8.
std::string Cp936(const char* utf8);

// The label after a trip through the object stream, as an album delivers it.
album::TPageLabel Streamed(const album::TPageLabel& label);

// A label as albums store captions: opaque white, dark 宋体 characters 24 pixels high.
album::TPageLabel Caption(std::vector<std::string> lines = {Cp936("晨曦 Dawn")});

// The label drawn at `size` over an opaque page of `page` colour.
QImage Draw(const album::TPageLabel& label, QSize size, QColor page = Qt::white);

// The box of the pixels for which `ink` holds; empty when there are none.
QRect InkBox(const QImage& image, const std::function<bool(QRgb)>& ink);
// Pixels clearly darker than the white page.
bool Dark(QRgb pixel);
// Pixels that differ from `page`.
std::function<bool(QRgb)> NotColour(QColor page);

// A small JPEG picture of one colour, or of two halves (left, right).
album::Picture SolidPicture(int width, int height, QColor colour);
album::Picture HalvesPicture(int width, int height, QColor left, QColor right);

}  // namespace labeltest
