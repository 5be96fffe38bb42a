#include "viewer/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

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
  } else if (icon == MessageIcon::Warning) {
    QMessageBox::warning(QApplication::activeWindow(), kAppTitle, text);
  } else {
    QMessageBox::critical(QApplication::activeWindow(), kAppTitle, text);
  }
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
