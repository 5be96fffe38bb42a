#include "players/flashweb/FlashPage.h"

#include "players/flashweb/FlashProfile.h"

namespace players::flashweb {

namespace {

// Qt 6.4's engine cannot fetch() from a scheme of ours, while XMLHttpRequest to the page's own
// origin works; the player loads its modules and the movie with fetch(), so the page gives it
// one built on XMLHttpRequest. Other origins are refused.
const char* const kFetchShim = R"(
window.fetch = function (input, init) {
  const url = new URL(input instanceof Request ? input.url : String(input), location.href);
  return new Promise((resolve, reject) => {
    if (url.origin !== location.origin) { reject(new TypeError("only the player's own files")); return; }
    const request = new XMLHttpRequest();
    request.open("GET", url.href);
    request.responseType = "arraybuffer";
    request.onload = () => {
      const headers = new Headers();
      const type = request.getResponseHeader("Content-Type");
      if (type) headers.set("Content-Type", type);
      const response = new Response(request.response, {status: request.status || 200, headers});
      Object.defineProperty(response, "url", {value: url.href});
      resolve(response);
    };
    request.onerror = () => reject(new TypeError("could not load " + url.href));
    request.send();
  });
};
)";

// The player, started once the page is there. Without loop, the movie is paused after the time
// one run of its frames takes (the emulator has no switch of its own for it).
const char* const kPlayerScript = R"(
window.RufflePlayer = {config: {
  publicPath: location.origin + "/ruffle/", polyfills: false, autoplay: "on", unmuteOverlay: "hidden",
  splashScreen: false, contextMenu: "off", showSwfDownload: false, warnOnUnsupportedContent: false,
  allowNetworking: "none", openUrlMode: "deny", allowScriptAccess: false, allowFullscreen: false,
  upgradeToHttps: false, letterbox: "off", logLevel: "error", quality: QUALITY}};
window.addEventListener("DOMContentLoaded", () => {
  const player = window.RufflePlayer.newest().createPlayer();
  player.id = "player";
  document.body.appendChild(player);
  player.addEventListener("loadeddata", () => {
    document.title = "PLAYING";
    const info = player.ruffle().metadata;
    if (!LOOP && info && info.frameRate > 0)
      setTimeout(() => player.ruffle().pause(), 1000 * info.numFrames / info.frameRate);
  });
  player.ruffle().load({url: location.origin + "/movie/KEY"}).catch(() => { document.title = "FAILED"; });
});
)";

QByteArray QualityName(album::FlashQuality quality) {
  switch (quality) {
    case album::FlashQuality::Low:
    case album::FlashQuality::AutoLow:
      return "\"low\"";
    case album::FlashQuality::Medium:
      return "\"medium\"";
    case album::FlashQuality::Best:
      return "\"best\"";
    case album::FlashQuality::High:
    case album::FlashQuality::AutoHigh:
      break;
  }
  return "\"high\"";
}

}  // namespace

QByteArray FlashPageHtml(const QString& key, const MovieEntry& movie) {
  QByteArray script(kPlayerScript);
  script.replace("QUALITY", QualityName(movie.quality));
  script.replace("LOOP", movie.loop ? "true" : "false");
  script.replace("KEY", key.toLatin1());  // hexadecimal digits only
  script.replace("PLAYING", kPlayingTitle);
  script.replace("FAILED", kFailedTitle);
  QByteArray page;
  page += "<!doctype html><html><head><meta charset=\"utf-8\"><title></title>\n";
  page +=
      "<style>html,body{margin:0;padding:0;overflow:hidden;width:100%;height:100%;background:#000}"
      "#player{display:block;width:100%;height:100%}</style>\n";
  page += "<script>";
  page += kFetchShim;
  page += script;
  page += "</script>\n<script src=\"/ruffle/ruffle.js\"></script>\n</head><body></body></html>\n";
  return page;
}

}  // namespace players::flashweb
