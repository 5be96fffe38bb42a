#include "players/flashweb/FlashPage.h"

#include <QRandomGenerator>

#include "players/FlashRendering.h"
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

// A movie's storage (the emulator keeps SharedObjects in localStorage) lives in this page's
// memory only, and ebkStop empties it: the next movie, on the same origin, starts with none, and
// nothing reaches disk.
const char* const kMemoryStorage = R"(
const ebkStorages = [];
for (const name of ["localStorage", "sessionStorage"]) {
  const items = new Map();
  ebkStorages.push(items);
  const storage = {
    getItem: (key) => items.has(String(key)) ? items.get(String(key)) : null,
    setItem: (key, value) => { items.set(String(key), String(value)); },
    removeItem: (key) => { items.delete(String(key)); },
    clear: () => { items.clear(); },
    key: (index) => Array.from(items.keys())[index] ?? null,
    get length() { return items.size; },
  };
  Object.defineProperty(window, name, {value: storage, configurable: false, writable: false});
}
function ebkClearStorage() { for (const items of ebkStorages) items.clear(); }
)";

// Nothing of the page reaches the user's clipboard, nor is read from it: the emulator would copy
// a movie's text there (System.setClipboard) through the clipboard interface or a copy command.
const char* const kNoClipboard = R"(
for (const name of ["write", "writeText", "read", "readText"])
  Object.defineProperty(Clipboard.prototype, name, {
    value: () => Promise.reject(new DOMException("no clipboard here", "NotAllowedError")),
    configurable: false, writable: false});
Object.defineProperty(Document.prototype, "execCommand", {value: () => false, configurable: false, writable: false});
for (const type of ["copy", "cut", "paste"])
  window.addEventListener(type, (e) => { e.stopImmediatePropagation(); }, true);
)";

// What the page may load and run: its own scripts (the inline ones carry the nonce), the
// emulator's WebAssembly, and its own files over XMLHttpRequest. No other origin, no frames,
// forms, plugins or workers from elsewhere: whatever a movie or the emulator asks for, the
// engine refuses it before any request is made.
QByteArray ContentSecurityPolicy(const QByteArray& nonce) {
  return "default-src 'none'; script-src 'self' 'nonce-" + nonce +
         "' 'wasm-unsafe-eval'; connect-src 'self'; img-src 'self' data: blob:; media-src 'self' data: "
         "blob:; font-src 'self' data:; style-src 'self' 'unsafe-inline'; worker-src 'self' blob:; "
         "frame-src 'none'; child-src 'none'; object-src 'none'; form-action 'none'; base-uri 'none'; "
         "manifest-src 'none'";
}

// The player: the emulator, fetched and compiled once per page, which then plays one movie after
// another. The page warms up with a tiny movie of its own (the emulator's module is compiled on
// the first load) and then says it is ready; ebkPlay starts a movie, ebkStop ends it. A movie is
// reported as playing once its first frame is on the emulator's canvas, not when its header has
// been read. Without loop, the movie arrives made to stop at its last frame where that can be
// done exactly (FlashLoopOff.h); any other is paused after the time one run of its main
// timeline takes (the emulator has no switch of its own for it).
const char* const kPlayerScript = R"(
window.RufflePlayer = {config: {
  publicPath: location.origin + "/ruffle/", polyfills: false, autoplay: "on", unmuteOverlay: "hidden",
  splashScreen: false, contextMenu: "off", showSwfDownload: false, warnOnUnsupportedContent: false,
  allowNetworking: "none", openUrlMode: "deny", allowScriptAccess: false, allowFullscreen: false,
  upgradeToHttps: false, letterbox: "off", logLevel: "error", preferredRenderer: RENDERER}};
let player = null;
function ebkStop() {
  if (player) player.remove();
  player = null;
  ebkClearStorage();
}
// Calls `drawn` once the movie has put pixels on its canvas (a 2D canvas can be read; a WebGL one
// cannot, and counts as drawn two display frames after the movie's header was read).
function ebkWhenDrawn(mine, readable, drawn) {
  let frames = 0;
  const look = () => {
    if (mine !== player) return;
    const canvas = mine.shadowRoot && mine.shadowRoot.querySelector("canvas");
    if (canvas && canvas.width > 0 && canvas.height > 0) {
      if (readable) {
        const context = canvas.getContext("2d");
        if (context) {
          for (const [fx, fy] of [[0.5, 0.5], [0.1, 0.1], [0.9, 0.9], [0.1, 0.9], [0.9, 0.1]]) {
            const x = Math.min(canvas.width - 1, Math.floor(canvas.width * fx));
            const y = Math.min(canvas.height - 1, Math.floor(canvas.height * fy));
            if (context.getImageData(x, y, 1, 1).data[3] !== 0) { drawn(); return; }
          }
        }
      } else if (++frames > 2) { drawn(); return; }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}
function ebkPlay(key, loop, quality, stopsItself) {
  ebkStop();
  const mine = player = window.RufflePlayer.newest().createPlayer();
  mine.id = "player";
  document.body.appendChild(mine);
  mine.addEventListener("loadeddata", () => {
    if (mine !== player) return;
    ebkWhenDrawn(mine, READABLE, () => { document.title = "PLAYING:" + key; });
    const info = mine.ruffle().metadata;
    if (!loop && (!stopsItself || (info && info.isActionScript3)) && info && info.frameRate > 0)
      setTimeout(() => { if (mine === player) mine.ruffle().pause(); }, 1000 * info.numFrames / info.frameRate);
  });
  mine.ruffle().load({url: location.origin + "/movie/" + key, quality})
      .catch(() => { if (mine === player) document.title = "FAILED:" + key; });
}
window.addEventListener("DOMContentLoaded", () => {
  const warm = window.RufflePlayer.newest().createPlayer();
  document.body.appendChild(warm);
  warm.ruffle().load({url: location.origin + "/movie/WARM"}).then(
      () => { warm.remove(); document.title = "READY"; },
      () => { warm.remove(); document.title = "FAILED:WARM"; });
});
)";

}  // namespace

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

QByteArray FlashPageHtml() {
  QByteArray script(kPlayerScript);
  // Without the GPU the engine refuses WebGL, and the emulator would try it first.
  const bool software = CurrentFlashRendering() == FlashRendering::Software;
  script.replace("RENDERER", software ? "\"canvas\"" : "\"webgl\"");
  script.replace("READABLE", software ? "true" : "false");
  script.replace("PLAYING", kPlayingTitle);
  script.replace("FAILED", kFailedTitle);
  script.replace("READY", kReadyTitle);
  script.replace("WARM", kWarmMovieKey);
  const QByteArray nonce = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
  QByteArray page;
  page += "<!doctype html><html><head><meta charset=\"utf-8\">\n";
  page += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + ContentSecurityPolicy(nonce) + "\">\n";
  page += "<title></title>\n";
  page +=
      "<style>html,body{margin:0;padding:0;overflow:hidden;width:100%;height:100%;background:#000}"
      "#player{display:block;width:100%;height:100%}</style>\n";
  page += "<script nonce=\"" + nonce + "\">";
  page += kMemoryStorage;
  page += kNoClipboard;
  page += kFetchShim;
  page += script;
  page += "</script>\n<script src=\"/ruffle/ruffle.js\"></script>\n</head><body></body></html>\n";
  return page;
}

}  // namespace players::flashweb
