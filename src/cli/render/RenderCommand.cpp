// `ebk render ALBUM --view cover|back|N -o OUT.png` and `ebk render ALBUM --all DIR`: draws views
// of an album as the viewer shows them on a screen of a given size, without a window.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "bookview/ViewRenderer.h"
#include "cli/Commands.h"
#include "cli/DrawCommands.h"
#include "cli/OutputFolder.h"
#include "cli/Progress.h"
#include "cli/RunCommand.h"
#include "cli/SizeArgument.h"
#include "cli/render/HeadlessGui.h"
#include "cli/render/PngOutput.h"

namespace cli {

namespace {

// An empty string stands for an option not given; which of `view` and `allFolder` is empty decides
// between one view and all of them.
struct RenderOptions {
  std::string album;
  std::string view;
  std::string screen = "1920x1080";
  std::string output;
  std::string allFolder;
};

// "cover", "back", or an inner page number: the view that shows it.
bookview::BookView ChooseView(const std::string& text, int pageCount) {
  int page = -1;
  if (text == "cover") {
    page = 0;
  } else if (text == "back") {
    // Page 0 is the cover and the last page the back, which leaves 1 to pageCount - 2 as inner
    // pages: with 10 pages the back is 9 and --view takes 1 to 8.
    page = pageCount - 1;
  } else {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (error != std::errc{} || end != text.data() + text.size() || page < 1 || page > pageCount - 2)
      throw CLI::ValidationError("--view", "expected cover, back or an inner page from 1 to " +
                                               std::to_string(pageCount - 2) + ", got \"" + text + "\"");
  }
  // Inner pages can share a view, so --view 1 and --view 2 both lead to pages-001-002.
  return bookview::ViewOfPage(page, pageCount);
}

// Draws one view; the faults of damaged pages, which are drawn up to their fault, are reported
// one a line (below the progress line, when there is one) and counted in `faults`.
QImage RenderOne(const bookview::ViewRenderer& renderer, const bookview::BookView& view, int& faults,
                 Progress* progress = nullptr) {
  std::vector<std::string> found;
  QImage image = renderer.Render(view.plan, found);
  // The progress line is cleared only when there are faults to print in its place.
  if (progress != nullptr && !found.empty()) progress->Clear();
  for (const std::string& fault : found) PrintError("render", view.name + ": " + fault);
  // Added to, not set: with --all one counter runs through every view, and its total decides the
  // exit code.
  faults += static_cast<int>(found.size());
  // Tested after the faults are printed, so that the user sees them even when the view cannot be
  // drawn at all.
  if (image.isNull()) throw std::runtime_error("the view " + view.name + " has nothing to draw");
  return image;
}

int RunRender(const RenderOptions& options) {
  const SizeArgument screen = ParseSizeArgument(options.screen, "--screen");
  // The two are equal when both options are given or neither is, and both cases are wrong.
  if (options.allFolder.empty() == options.view.empty())
    throw CLI::ValidationError("give either --view with -o, or --all");
  if (!options.view.empty() && options.output.empty())
    throw CLI::ValidationError("-o", "--view needs -o OUT.png");
  // Must come before the renderer draws anything with Qt; the option checks above need no Qt and
  // come first.
  StartHeadlessGui();
  const album::AlbumSource source = album::AlbumSource::FromFile(options.album);
  const bookview::ViewRenderer renderer(source, {screen.width, screen.height});

  int faults = 0;
  if (!options.view.empty()) {
    // The page can only be checked now, since its upper limit comes from the album; a wrong page
    // is still reported as a usage error.
    const QImage image = RenderOne(renderer, ChooseView(options.view, renderer.PageCount()), faults);
    WritePng(image, options.output);
    std::cout << options.output << ": " << image.width() << " x " << image.height() << "\n";
    // A view with faults has been written all the same, drawn as far as its pages allowed; the
    // exit code tells it from a whole one.
    return faults == 0 ? kExitDone : kExitFailed;
  }
  const OutputFolder folder(options.allFolder);
  const std::vector<bookview::BookView> views = bookview::AllViews(renderer.PageCount());
  Progress progress("drawing " + options.album, "views", static_cast<int>(views.size()));
  for (size_t i = 0; i < views.size(); ++i) {
    WritePng(RenderOne(renderer, views[i], faults, &progress), folder, views[i].name + ".png");
    // Counts finished views, hence i + 1: the last step equals the total given to the progress
    // line.
    progress.Step(static_cast<int>(i + 1));
  }
  progress.Finish();
  std::cout << options.allFolder << ": " << views.size() << " views\n";
  return faults == 0 ? kExitDone : kExitFailed;
}

void AddRenderCommand(CLI::App& app) {
  // Static for CLI11, which stores references to the fields and fills them when the command line
  // is parsed.
  static RenderOptions options;
  CLI::App* command = app.add_subcommand("render", kRenderDescription);
  command->add_option("ALBUM", options.album, "album file (.ebk, or a program with an album appended)")
      ->required()
      ->check(CLI::ExistingFile);
  command->add_option("--view", options.view, "the view to draw: cover, back, or an inner page number");
  command->add_option("--screen", options.screen, "the screen the viewer runs on, WxH")
      ->capture_default_str();
  command->add_option("-o,--output", options.output, "the PNG file to write (with --view)");
  command->add_option("--all", options.allFolder,
                      "draw every view into this folder: cover.png, pages-001-002.png ..., back.png");
  command->callback([] { RunCommand("render", options.album, [] { return RunRender(options); }); });
}

const CommandRegistration renderCommandRegistration{55, AddRenderCommand};

}  // namespace

}  // namespace cli
