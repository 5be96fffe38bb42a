// `ebk pack SOURCE -o OUT.ebk`: makes an album from a folder of pictures or from a manifest;
// `--exe OUT` makes a copy of the viewer that carries the album and opens it by itself.
#include <filesystem>
#include <iostream>
#include <string>

#include "album/AlbumWriter.h"
#include "cli/Commands.h"
#include "cli/FolderManifest.h"
#include "cli/ManifestPack.h"
#include "cli/OutputFolder.h"
#include "cli/RunCommand.h"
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
};

// --style as the manifest holds it: a number stays a number, a name a text.
Json StyleValue(const std::string& text) {
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() < 4)
    return std::stoi(text);
  return text;
}

void RunPack(const PackOptions& options) {
  const fs::path source = options.source;
  const bool folderMode = fs::is_directory(source);
  KnownJpegs known;  // the folder's JPEG files, whose headers are read once
  const Json manifest =
      folderMode ? ManifestForFolder(source, StyleValue(options.style), &known) : ReadManifestFile(source);
  const fs::path base = folderMode ? source : source.parent_path();
  const bool exe = !options.exe.empty();
  const fs::path target = exe ? options.exe : options.output;

  PendingFile output(target);
  album::AlbumFileWriter writer(output.TempPath());
  if (exe) writer.WritePrefix(ViewerImage(FindViewerProgram(options.viewer)));
  try {
    PackManifest(manifest, base, writer, &known);
  } catch (const ManifestError& e) {
    // Entries of a folder's manifest are files of the folder, which the message names already.
    throw std::runtime_error(folderMode ? std::string(e.what()) : source.string() + ": " + e.what());
  }
  writer.Finish();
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
  command->add_option("--style", options.style,
                      "transition style of the pictures of a folder, number or name (default 1)");
  output->excludes(exe);
  command->callback([output, exe] {
    RunCommand("pack", [&] {
      if (output->count() == 0 && exe->count() == 0) throw CLI::RequiredError("-o OUT.ebk or --exe OUT");
      RunPack(options);
      return kExitDone;
    });
  });
}

const CommandRegistration packCommandRegistration{60, AddPackCommand};

}  // namespace

}  // namespace cli
