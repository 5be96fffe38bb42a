#include "viewer/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace viewer {

namespace {

MessageReporter& Reporter() {
  static MessageReporter reporter;
  return reporter;
}

}  // namespace

void SetMessageReporter(MessageReporter reporter) {
  Reporter() = std::move(reporter);
}

void ShowMessage(MessageIcon icon, const QString& text) {
  if (Reporter()) {
    Reporter()(icon, text);
    return;
  }
  // A box is announced as it opens.
  NoteForDebugging("message: " + text.toStdString());
  MakeMessageBox(icon, text, QApplication::activeWindow())->exec();
}

std::unique_ptr<QMessageBox> MakeMessageBox(MessageIcon icon, const QString& text, QWidget* parent) {
  const QMessageBox::Icon shown = icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical;
  auto box = std::make_unique<QMessageBox>(shown, kAppTitle, QString(), QMessageBox::Ok, parent);
  // Messages quote album text (names, values, links) and file names: never read as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  return box;
}

void NoteForDebugging(const std::string& note) {
  static const bool debugging = std::getenv("EBKVIEW_DEBUG") != nullptr;
  if (debugging) std::cerr << "ebkview: " << note << std::endl;
}

void ShowMessageOver(QWidget* owner, MessageIcon icon, const QString& text) {
  if (Reporter()) {
    Reporter()(icon, text);
    return;
  }
  if (std::getenv("EBKVIEW_DEBUG") != nullptr)
    std::cerr << "ebkview: message: " << text.toStdString() << std::endl;
  auto* box = new QMessageBox(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical,
                              kAppTitle, text, QMessageBox::Ok, owner);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

void EndModalWindows() {
  // Each answered window leaves the modal stack; one that refuses to close ends the loop.
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    if (modal->isVisible()) break;
  }
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void RunGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    ShowMessage(MessageIcon::Critical, QString::fromUtf8(e.what()));
  } catch (...) {
    ShowMessage(MessageIcon::Critical, QStringLiteral("unknown error"));
  }
}

}  // namespace viewer
