#pragma once

#include <QUrl>
#include <functional>

namespace viewer {

// Opens a web address in the user's browser. Tests replace it with a recorder; an empty opener
// restores the desktop's own.
using UrlOpener = std::function<void(const QUrl& url)>;
void SetUrlOpener(UrlOpener opener);
void OpenWebAddress(const QUrl& url);

}  // namespace viewer
