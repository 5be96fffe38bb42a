/*
 * Keeps one opener for the whole program and hands web addresses to it, or to QDesktopServices
 * while it is empty.
 */
#include "viewer/LinkOpener.h"

#include <QDesktopServices>

namespace viewer {

namespace {

UrlOpener& Opener() {
  static UrlOpener opener;
  return opener;
}

}  // namespace

void SetUrlOpener(UrlOpener opener) {
  Opener() = std::move(opener);
}

void OpenWebAddress(const QUrl& url) {
  if (Opener()) {
    Opener()(url);
  } else {
    QDesktopServices::openUrl(url);
  }
}

}  // namespace viewer
