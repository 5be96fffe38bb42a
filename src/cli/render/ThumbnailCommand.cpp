// `ebk thumbnail ALBUM OUT.png --size N`: the album's front cover view, scaled to fit N x N, for
// file managers (the installed ebk.thumbnailer names this command).
#include <iostream>
#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "bookview/ViewRenderer.h"
#include "cli/Commands.h"
#include "cli/DrawCommands.h"
#include "cli/RunCommand.h"
#include "cli/render/HeadlessGui.h"
#include "cli/render/PngOutput.h"

namespace cli {

namespace {

// The cover is drawn as on a common desktop screen, then scaled down.
constexpr bookview::ScreenSize kThumbnailScreen{1920, 1080};
constexpr int kLargestThumbnail = 2048;

struct ThumbnailOptions {
  std::string album;
  std::string output;
  int size = 256;
};

int RunThumbnail(const ThumbnailOptions& options) {
  StartHeadlessGui();
  const album::AlbumSource source = album::AlbumSource::FromFile(options.album);
  const bookview::ViewRenderer renderer(source, kThumbnailScreen);
  std::vector<std::string> faults;
  const QImage cover = renderer.Render(bookview::ViewOfPage(0, renderer.PageCount()).plan, faults);
  if (cover.isNull())
    throw std::runtime_error(faults.empty() ? "the album has no front cover" : faults.front());
  const QImage thumbnail =
      cover.scaled(options.size, options.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  WritePng(thumbnail, options.output);
  return kExitDone;
}

void AddThumbnailCommand(CLI::App& app) {
  static ThumbnailOptions options;
  CLI::App* command = app.add_subcommand("thumbnail", kThumbnailDescription);
  command->add_option("ALBUM", options.album, "album file (.ebk, or a program with an album appended)")
      ->required()
      ->check(CLI::ExistingFile);
  command->add_option("OUT", options.output, "the PNG file to write")->required();
  command->add_option("-s,--size", options.size, "the longest side of the picture, in pixels")
      ->capture_default_str()
      ->check(CLI::Range(1, kLargestThumbnail));
  command->callback([] { RunCommand("thumbnail", options.album, [] { return RunThumbnail(options); }); });
}

const CommandRegistration thumbnailCommandRegistration{57, AddThumbnailCommand};

}  // namespace

}  // namespace cli
