#include "webbook/WebBook.h"

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "album/BlockIndex.h"
#include "album/HeaderBlock.h"
#include "webbook/WebFiles.h"

namespace webbook {

namespace {

std::string Base64(const QByteArray& bytes) {
  return bytes.toBase64().toStdString();
}

std::string Base64(std::string_view bytes) {
  return Base64(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string PngDataUrl(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("a view could not be encoded as PNG");
  return "data:image/png;base64," + Base64(bytes);
}

// The value a Content-Security-Policy gives to allow exactly this inline script or style.
std::string HashSource(std::string_view text) {
  const QByteArray digest = QCryptographicHash::hash(
      QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), QCryptographicHash::Sha256);
  return "'sha256-" + Base64(digest) + "'";
}

std::string ShellFile(std::string_view name) {
  const std::string_view bytes = WebFile(name);
  if (bytes.empty()) throw std::logic_error("the web book's " + std::string(name) + " is not built in");
  return std::string(bytes);
}

// JSON inside a script element: "<" only occurs inside strings, where \u003c says the same without
// any chance of closing the element.
std::string ScriptSafeJson(const nlohmann::json& value) {
  const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string safe;
  safe.reserve(text.size());
  for (char c : text) {
    if (c == '<')
      safe += "\\u003c";
    else
      safe += c;
  }
  return safe;
}

// Fills the template's placeholders in the order they appear in it, each searched after the
// value put before it, so that a value holding a placeholder's name (an album named "{{SCRIPT}}")
// is never taken for one.
std::string FillTemplate(std::string text,
                         std::initializer_list<std::pair<std::string_view, std::string>> values) {
  size_t from = 0;
  for (const auto& [placeholder, value] : values) {
    const size_t at = text.find(placeholder, from);
    if (at == std::string::npos)
      throw std::logic_error("the page template lacks " + std::string(placeholder));
    text.replace(at, placeholder.size(), value);
    from = at + value.size();
  }
  return text;
}

// Where the view's turn buttons are, in its pixels: {"back": [x, y, w, h], "forward": ...}, each
// only when the window shows it.
nlohmann::json TurnButtons(const book::BookLayout& layout) {
  nlohmann::json buttons = nlohmann::json::object();
  const book::LayoutInput designed;  // the buttons keep their designed size
  const auto box = [&designed](gfx::Point at) {
    return nlohmann::json::array({at.x, at.y, designed.turnButtonWidth, designed.turnButtonHeight});
  };
  if (layout.leftTurnVisible) buttons["back"] = box(layout.leftTurnPosition);
  if (layout.rightTurnVisible) buttons["forward"] = box(layout.rightTurnPosition);
  return buttons;
}

std::string DataUrl(std::string_view type, const std::vector<uint8_t>& bytes) {
  return "data:" + std::string(type) + ";base64," +
         Base64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The page-turn sound and the music as data: URLs, each only when the album has it.
void AddSounds(const album::AlbumSource& source, nlohmann::json& description) {
  const album::BlockIndex index = album::ReadBlockIndex(source);
  const album::HeaderBlock header = album::ReadHeaderBlock(source, index);
  if (header.HasTurnSound())
    description["turnSound"] =
        DataUrl("audio/wav", album::ReadHeaderItem(source, header, album::kItemTurnSound));
  if (header.HasMusic())
    description["music"] = DataUrl("audio/mpeg", album::ReadHeaderItem(source, header, album::kItemMusic));
}

}  // namespace

WebBook MakeWebBook(const album::AlbumSource& source, const WebBookRequest& request) {
  const bookview::ViewRenderer renderer(source, request.screen);
  WebBook book;
  nlohmann::json views = nlohmann::json::array();
  for (const bookview::BookView& view : bookview::AllViews(renderer.PageCount())) {
    std::vector<std::string> faults;
    book::BookLayout layout;
    const QImage image = renderer.Render(view.plan, faults, &layout);
    for (const std::string& fault : faults) book.faults.push_back(view.name + ": " + fault);
    if (image.isNull()) throw std::runtime_error("the view " + view.name + " has nothing to draw");
    nlohmann::json pages = nlohmann::json::array();
    for (const book::PageLoad& load : view.plan.loads) pages.push_back(load.page);
    views.push_back({{"name", view.name},
                     {"pages", pages},
                     {"turnButtons", TurnButtons(layout)},
                     {"picture", PngDataUrl(image)}});
  }
  book.views = static_cast<int>(views.size());
  nlohmann::json description = {
      {"name", request.name},
      {"turnStyles", {{"forward", kForwardTurnStyle}, {"back", kBackTurnStyle}}},
      {"views", views},
  };
  AddSounds(source, description);

  const std::string script = ShellFile("book.js");
  const std::string style = ShellFile("book.css");
  const std::string policy = "default-src 'none'; script-src " + HashSource(script) +
                             " 'wasm-unsafe-eval'; style-src " + HashSource(style) +
                             "; img-src data:; media-src data:; base-uri 'none'; form-action 'none'";
  book.html = FillTemplate(ShellFile("index.html"), {{"{{POLICY}}", policy},
                                                     {"{{STYLE}}", style},
                                                     {"{{BOOK}}", ScriptSafeJson(description)},
                                                     {"{{ENGINE}}", Base64(ShellFile("ebk-engine.wasm"))},
                                                     {"{{SCRIPT}}", script}});
  return book;
}

}  // namespace webbook
