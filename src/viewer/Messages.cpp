#include "viewer/Messages.h"
#include "viewer/EventHook.h"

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

// Errors may quote bytes of a damaged file: control characters show as a replacement mark, not as
// whatever the font makes of them. Line breaks and tabs stay.
QString Readable(QString text) {
  for (QChar& c : text)
    if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t') c = QChar::ReplacementCharacter;
  return text;
}

// The window a box belongs to and gives the keyboard back to: the active one, or, when a report
// comes before any window was activated (at start), the program's visible main window.
QWidget* BoxOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowType() == Qt::Window) return top;
  return nullptr;
}

}  // namespace

QString AppTitle() {
  return QCoreApplication::translate("viewer", "浏览相册");
}

QString AlbumWindowTitle(const std::filesystem::path& album) {
  return QString::fromStdString(album.stem().string());
}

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
  QWidget* owner = BoxOwner();
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(icon, text, owner);
  new EventHook(box.get(), QEvent::WindowActivate, [](QEvent*) { NoteForDebugging("message box active"); });
  box->exec();
  // Without a window manager nothing gives the keyboard back to the window the box was over.
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
}

std::unique_ptr<QMessageBox> MakeMessageBox(MessageIcon icon, const QString& text, QWidget* parent) {
  const QMessageBox::Icon shown = icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Critical;
  auto box = std::make_unique<QMessageBox>(shown, AppTitle(), QString(), QMessageBox::Ok, parent);
  // Messages quote album text (names, values, links) and file names: never read as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(Readable(text));
  return box;
}

void NoteForDebugging(const std::string& note) {
  static const bool debugging = std::getenv("EBKVIEW_DEBUG") != nullptr;
  if (debugging) std::cerr << "ebkview: " << note << std::endl;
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
