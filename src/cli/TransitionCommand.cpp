// `ebk transition`: frames of a transition between two JPEG pictures, as PNG files, drawn by the
// same control the viewer uses.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/RunCommand.h"
#include "cli/SizeArgument.h"
#include "gfx/Blit.h"
#include "gfx/Gif.h"
#include "gfx/Jpeg.h"
#include "gfx/Png.h"
#include "transitions/ImageShow.h"
#include "transitions/Random.h"
#include "transitions/StyleTable.h"

namespace cli {

namespace {

struct TransitionOptions {
  std::string style;
  std::string from;
  std::string to;
  std::string size;
  std::optional<uint32_t> seed;
  std::optional<int> progress;
  std::string output;
  std::string framesDir;
  std::string gif;
};

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// A style number, or a name as the table spells it (letter case ignored).
int ParseStyle(const std::string& text) {
  int style = 0;
  if (ParseInt(text, style)) {
    if (style < 1 || style > transitions::kStyleCount)
      throw CLI::ValidationError("--style",
                                 "style numbers run from 1 to " + std::to_string(transitions::kStyleCount));
    return style;
  }
  const std::optional<int> byName = transitions::StyleByName(text);
  if (!byName || *byName == 0)
    throw CLI::ValidationError("--style", "no transition style is named \"" + text + "\"");
  return *byName;
}

gfx::Bitmap ReadJpegFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    return gfx::DecodeJpeg(bytes);
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

gfx::Bitmap Scaled(const gfx::Bitmap& picture, int width, int height) {
  if (picture.Width() == width && picture.Height() == height) return picture;
  gfx::Bitmap scaled(width, height);
  gfx::Stretch(scaled, 0, 0, width, height, picture, 0, 0, picture.Width(), picture.Height());
  return scaled;
}

// A control in manual mode whose old picture is 'from' and whose new picture is 'to'.
void PrepareRun(transitions::TImageShow& show, const gfx::Bitmap& from, const gfx::Bitmap& to, int style) {
  // Showing 'from' without a transition makes it the frame on show, which the next run starts from.
  show.SetPicture(from);
  show.SetStyle(0);
  show.Execute();
  show.SetPicture(to);
  show.SetStyle(style);
  show.SetManual(true);
  show.Execute();
}

// The run as an animation that loops: the old picture for a moment, every frame of a default
// run at the control's frame delay, and the new picture for a moment.
void WriteGif(transitions::TImageShow& show, const std::string& path) {
  constexpr int kHoldCentiseconds = 100;
  const int frameCentiseconds = std::max(1, show.Delay() / 10);
  gfx::GifAnimation animation;
  show.SetProgress(0);
  animation.AddFrame(show.DisplayBitmap(), kHoldCentiseconds);
  for (int progress = transitions::TImageShow::kDefaultStep; progress <= 100;
       progress += transitions::TImageShow::kDefaultStep) {
    show.SetProgress(progress);
    animation.AddFrame(show.DisplayBitmap(), progress == 100 ? kHoldCentiseconds : frameCentiseconds);
  }
  const std::vector<uint8_t> bytes = animation.Encode();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

void RunTransition(const TransitionOptions& options) {
  const int style = ParseStyle(options.style);
  const std::optional<SizeArgument> requested =
      options.size.empty() ? std::nullopt
                           : std::optional<SizeArgument>(ParseSizeArgument(options.size, "--size"));
  gfx::Bitmap from = ReadJpegFile(options.from);
  gfx::Bitmap to = ReadJpegFile(options.to);
  if (transitions::StyleProcedure(style) == nullptr)
    throw std::runtime_error("style " + std::to_string(style) + " \"" +
                             std::string(transitions::StyleName(style)) + "\" has no effect procedure yet");
  const SizeArgument size = requested.value_or(SizeArgument{from.Width(), from.Height()});
  from = Scaled(from, size.width, size.height);
  to = Scaled(to, size.width, size.height);

  transitions::TImageShow show;
  if (options.seed)
    show.OnBeforeNewFrame = [seed = *options.seed](transitions::TImageShow&, const gfx::Bitmap&,
                                                   gfx::Bitmap&) { transitions::SetRandomSeed(seed); };
  else
    transitions::SeedRandomFromClock();
  PrepareRun(show, from, to, style);

  if (options.progress) {
    show.SetProgress(*options.progress);
    gfx::WritePng(options.output, show.DisplayBitmap());
    return;
  }
  if (!options.gif.empty()) return WriteGif(show, options.gif);
  std::filesystem::create_directories(options.framesDir);
  for (int progress = transitions::TImageShow::kDefaultStep; progress <= 100;
       progress += transitions::TImageShow::kDefaultStep) {
    show.SetProgress(progress);
    char name[32];
    std::snprintf(name, sizeof name, "frame_%03d.png", progress);
    gfx::WritePng(std::filesystem::path(options.framesDir) / name, show.DisplayBitmap());
  }
}

void AddTransitionCommand(CLI::App& app) {
  static TransitionOptions options;
  CLI::App* command = app.add_subcommand(
      "transition",
      "Draw frames of a transition from one JPEG picture to another as PNG files.\n"
      "Without --size the second picture is scaled (nearest neighbour) to the size of the first.");
  command->add_option("--style", options.style, "style number (1-171) or name, as `ebk styles` lists them")
      ->required();
  command->add_option("--from", options.from, "the old picture (JPEG)")->required()->check(CLI::ExistingFile);
  command->add_option("--to", options.to, "the new picture (JPEG)")->required()->check(CLI::ExistingFile);
  command->add_option("--size", options.size, "scale both pictures to WxH first (nearest neighbour)");
  command->add_option("--seed", options.seed, "seed of the pseudo-random generator, set before every frame");
  auto* progress =
      command->add_option("--progress", options.progress, "draw the one frame at this progress (0-100)")
          ->check(CLI::Range(0, 100));
  auto* output = command->add_option("-o,--output", options.output, "the PNG file for --progress");
  auto* frames =
      command->add_option("--frames", options.framesDir,
                          "write every frame of a default run (progress 4, 8, ... 100) into this folder "
                          "as frame_004.png ... frame_100.png");
  auto* gif = command->add_option("--gif", options.gif,
                                  "write a default run as an animated GIF that loops (the old picture, "
                                  "every frame, the new picture)");
  progress->needs(output);
  output->needs(progress);
  progress->excludes(frames);
  gif->excludes(progress);
  gif->excludes(frames);
  command->callback([frames, progress, gif] {
    RunCommand("transition", [&] {
      if (frames->count() == 0 && progress->count() == 0 && gif->count() == 0)
        throw CLI::RequiredError("--progress with -o, --frames, or --gif");
      RunTransition(options);
      return kExitDone;
    });
  });
}

const CommandRegistration transitionCommandRegistration{40, AddTransitionCommand};

}  // namespace

}  // namespace cli
