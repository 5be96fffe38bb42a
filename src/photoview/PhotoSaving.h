#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

class QWidget;

namespace photoview {

// Asks the user for the folder a picture is saved to, starting in `start`; an empty answer means
// the user cancelled. Tests replace the file dialog with an answer of their own; an empty chooser
// restores the dialog.
using FolderChooser = std::function<QString(QWidget* parent, const QString& start)>;
void SetFolderChooser(FolderChooser chooser);
QString ChooseFolder(QWidget* parent, const QString& start);

// The folder chosen last (kept in the user's settings) while it exists, else the desktop's pictures
// folder where there is one, else the home folder.
QString LastSaveFolder();
void RememberSaveFolder(const QString& folder);

// Writes `bytes` unchanged as `fileName` in `folder`, never over an existing file: a taken name
// gets " (2)", " (3)" ... before its extension. The file appears whole or not at all. Returns the
// path written; raises std::runtime_error naming the file when it cannot be written.
QString SaveUnderFreeName(const QString& folder, const QString& fileName, std::span<const uint8_t> bytes);

}  // namespace photoview
