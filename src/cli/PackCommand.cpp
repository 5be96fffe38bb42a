// `ebk pack SOURCE -o OUT.ebk`: makes an album from a folder of pictures or from a manifest;
// `--exe OUT` makes a copy of the viewer that carries the album and opens it by itself.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "cli/Commands.h"
#include "cli/FolderManifest.h"
#include "cli/ManifestPack.h"
#include "cli/OutputFolder.h"
#include "cli/RunCommand.h"
#include "cli/StyleArgument.h"
#include "cli/TerminalText.h"
#include "cli/ViewerProgram.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

struct PackOptions {
  std::string source;
  std::string output;
  std::string exe;
  std::string viewer;
  std::string style = "1";
  std::string title;
  std::string cover;
  std::string autoTurn = "off";
  int interval = 5;
};

// Seconds per page of automatic turning and the slide show that --interval accepts.
constexpr int kShortestInterval = 1;
constexpr int kLongestInterval = 3600;

// Photos turned upright by their EXIF orientation, one line each, as the album holds them now.
void TellTurnedPictures(const KnownPictures& known) {
  for (const auto& [path, jpeg] : known.jpegs) {
    if (!jpeg.turnedLosslessly) continue;
    std::cout << TerminalText(path.filename().string()) << ": turned upright (EXIF orientation "
              << jpeg.orientation << ") "
              << (*jpeg.turnedLosslessly
                      ? "losslessly"
                      : "by encoding it again at quality " + std::to_string(kUprightJpegQuality) +
                            " (its size is not a whole number of JPEG blocks)")
              << "\n";
  }
}

void RunPack(const PackOptions& options) {
  const int style = ParseStyleArgument(options.style);
  const fs::path source = options.source;
  const bool exe = !options.exe.empty();
  const fs::path target = exe ? options.exe : options.output;
  // A place the album cannot be written is told before any picture is read.
  PendingFile output(target);

  const bool folderMode = fs::is_directory(source);
  KnownPictures known;  // the folder's JPEG files, whose headers are read once
  const FolderOptions folderOptions{style, options.title, options.cover, options.autoTurn == "on",
                                    options.interval};
  const Json manifest =
      folderMode ? ManifestForFolder(source, folderOptions, &known) : ReadManifestFile(source);
  const fs::path base = folderMode ? source : source.parent_path();
  album::AlbumFileWriter writer(output.TempPath());
  if (exe) writer.WritePrefix(ViewerImage(FindViewerProgram(options.viewer)));
  try {
    PackManifest(manifest, base, writer, &known, "packing " + target.string());
  } catch (const ManifestError& e) {
    // Entries of a folder's manifest are files of the folder, which the message names already.
    throw std::runtime_error(folderMode ? std::string(e.what()) : source.string() + ": " + e.what());
  }
  writer.Finish();
  TellTurnedPictures(known);
  output.Commit(exe ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec
                    : fs::perms::none);
  std::cout << target.string() << ": " << writer.PageCount() << " pages, " << fs::file_size(target)
            << " bytes\n";
}

void AddPackCommand(CLI::App& app) {
  static PackOptions options;
  CLI::App* command = app.add_subcommand(
      "pack",
      "Make an album from a folder of pictures (one inner page each, in natural name order; optional "
      "music.mp3, turn.wav and skin pictures named cover, back-cover, left-page, right-page, slide-show) "
      "or from a manifest.json as `ebk extract` writes it");
  command->add_option("SOURCE", options.source, "folder of pictures, or manifest file")
      ->required()
      ->check(CLI::ExistingPath);
  auto* output = command->add_option("-o,--output", options.output, "the album file to write (.ebk)");
  auto* exe = command->add_option("--exe", options.exe,
                                  "write a copy of the viewer with the album appended instead; it opens "
                                  "the album when started without arguments");
  command
      ->add_option("--viewer", options.viewer, "the viewer program for --exe (default: ebkview beside ebk)")
      ->check(CLI::ExistingFile);
  std::vector<CLI::Option*> folderOnly;
  folderOnly.push_back(command->add_option(
      "--style", options.style, "transition style of the pictures of a folder, number or name (default 1)"));
  folderOnly.push_back(command->add_option(
      "--title", options.title,
      "the title on the front cover of an album made from a folder (default: the folder's "
      "name)"));
  folderOnly.push_back(
      command
          ->add_option("--cover", options.cover,
                       "the picture on the front cover (default: the folder's first picture)")
          ->check(CLI::ExistingFile));
  folderOnly.push_back(command
                           ->add_option("--auto-turn", options.autoTurn,
                                        "turn the pages by themselves from the start: on or off")
                           ->check(CLI::IsMember({"on", "off"}))
                           ->capture_default_str());
  folderOnly.push_back(command
                           ->add_option("--interval", options.interval,
                                        "seconds per page, turning automatically and in the slide show")
                           ->check(CLI::Range(kShortestInterval, kLongestInterval))
                           ->capture_default_str());
  output->excludes(exe);
  command->callback([output, exe, folderOnly] {
    RunCommand("pack", [&] {
      if (output->count() == 0 && exe->count() == 0) throw CLI::RequiredError("-o OUT.ebk or --exe OUT");
      // A manifest holds its own styles, cover and settings: what is said for a folder would be lost.
      if (!fs::is_directory(options.source))
        for (const CLI::Option* option : folderOnly)
          if (option->count() > 0)
            throw CLI::ValidationError(option->get_name(),
                                       "is for a folder of pictures; a manifest holds its own");
      RunPack(options);
      return kExitDone;
    });
  });
}

const CommandRegistration packCommandRegistration{60, AddPackCommand};

}  // namespace

}  // namespace cli
