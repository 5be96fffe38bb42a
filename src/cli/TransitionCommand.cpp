// `ebk transition`: frames of a transition between two pictures (any kind `ebk pack` takes), as
// PNG files or an animated GIF, drawn by the same control the viewer uses.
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
#include "cli/OutputFolder.h"
#include "cli/RunCommand.h"
#include "cli/SizeArgument.h"
#include "cli/StyleArgument.h"
#include "gfx/Blit.h"
#include "gfx/Gif.h"
#include "gfx/PictureFile.h"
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
  // Both numbers are optional because 0 is a valid seed and a valid progress, so a plain 0 could
  // not show that the option was left out.
  std::optional<uint32_t> seed;
  std::optional<int> progress;
  std::string output;
  std::string framesDir;
  std::string gif;
};

gfx::Bitmap Scaled(const gfx::Bitmap& picture, int width, int height) {
  // A picture that already has the size is returned as a plain copy, without resampling.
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
  // Set before the second Execute, so that the callers pick the frames of this run themselves
  // through SetProgress.
  show.SetManual(true);
  show.Execute();
}

// The run as an animation that loops: the old picture for a moment, every frame of a default
// run at the control's frame delay, and the new picture for a moment.
void WriteGif(transitions::TImageShow& show, const std::string& path) {
  constexpr int kHoldCentiseconds = 100;
  // The division gives hundredths of a second, the unit of GIF delays; a delay under 10 would come
  // out as 0, so 1 is the least.
  const int frameCentiseconds = std::max(1, show.Delay() / 10);
  gfx::GifAnimation animation;
  show.SetProgress(0);
  animation.AddFrame(show.DisplayBitmap(), kHoldCentiseconds);
  // Progress 0 is already in as the held first frame, so the loop starts one step on. With the
  // step of 4 that the help of --frames names, it adds 25 frames and lands exactly on 100, the
  // frame with the long hold; a step that does not divide 100 would miss it.
  for (int progress = transitions::TImageShow::kDefaultStep; progress <= 100;
       progress += transitions::TImageShow::kDefaultStep) {
    show.SetProgress(progress);
    animation.AddFrame(show.DisplayBitmap(), progress == 100 ? kHoldCentiseconds : frameCentiseconds);
  }
  WriteWholeFile(path, animation.Encode());
}

// Style and size are parsed first, so that a usage error shows before any picture is read. The
// pictures are then brought to one size and given to the control, and one kind of output is
// written: a single frame, a GIF or a folder of frames.
void RunTransition(const TransitionOptions& options) {
  const int style = ParseStyleArgument(options.style);
  const std::optional<SizeArgument> requested =
      options.size.empty() ? std::nullopt
                           : std::optional<SizeArgument>(ParseSizeArgument(options.size, "--size"));
  gfx::Bitmap from = gfx::ReadPictureFile(options.from);
  gfx::Bitmap to = gfx::ReadPictureFile(options.to);
  // A number within the range can still lack a procedure in the style table; this ends the command
  // before the control runs or a file is written.
  if (transitions::StyleProcedure(style) == nullptr)
    throw std::runtime_error("style " + std::to_string(style) + " \"" +
                             std::string(transitions::StyleName(style)) + "\" has no effect procedure yet");
  // Without --size the first picture sets the size, so its own Scaled call below returns it
  // unchanged.
  const SizeArgument size = requested.value_or(SizeArgument{from.Width(), from.Height()});
  from = Scaled(from, size.width, size.height);
  to = Scaled(to, size.width, size.height);

  transitions::TImageShow show;
  // With a seed the generator is reset before every new frame, so the random numbers of a frame do
  // not depend on how many frames came before it. Without one it is seeded once from the clock.
  // Either way this comes before PrepareRun, which already runs the control.
  if (options.seed)
    show.OnBeforeNewFrame = [seed = *options.seed](transitions::TImageShow&, const gfx::Bitmap&,
                                                   gfx::Bitmap&) { transitions::SetRandomSeed(seed); };
  else
    transitions::SeedRandomFromClock();
  PrepareRun(show, from, to, style);

  if (options.progress) {
    show.SetProgress(*options.progress);
    WriteWholeFile(options.output, gfx::EncodePng(show.DisplayBitmap()));
    return;
  }
  if (!options.gif.empty()) return WriteGif(show, options.gif);
  // Only --frames is left here: the command's callback asks for one of the three outputs, and the
  // option rules allow no two together.
  const OutputFolder frames(options.framesDir);
  for (int progress = transitions::TImageShow::kDefaultStep; progress <= 100;
       progress += transitions::TImageShow::kDefaultStep) {
    show.SetProgress(progress);
    char name[32];
    // Padding to three digits makes the order by name the order of the run: frame_096.png comes
    // before frame_100.png.
    std::snprintf(name, sizeof name, "frame_%03d.png", progress);
    frames.Write(name, gfx::EncodePng(show.DisplayBitmap()));
  }
}

void AddTransitionCommand(CLI::App& app) {
  // Static because CLI11 keeps references to these fields and fills them while parsing, after this
  // function has returned.
  static TransitionOptions options;
  CLI::App* command = app.add_subcommand(
      "transition",
      "Draw frames of a transition from one picture (JPEG, PNG, GIF, BMP or PPM) to another as PNG "
      "files or an animated GIF.\n"
      "Without --size the second picture is scaled (nearest neighbour) to the size of the first.");
  command->add_option("--style", options.style, "style number (1-171) or name, as `ebk styles` lists them")
      ->required();
  command->add_option("--from", options.from, "the old picture")->required()->check(CLI::ExistingFile);
  command->add_option("--to", options.to, "the new picture")->required()->check(CLI::ExistingFile);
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
  // --progress and -o must come together. As --progress also rules out --frames and --gif, -o
  // cannot be combined with those two either.
  progress->needs(output);
  output->needs(progress);
  progress->excludes(frames);
  gif->excludes(progress);
  gif->excludes(frames);
  // The option pointers are copied because these locals are gone when the callback runs; the
  // options themselves belong to CLI11 and live on with the command.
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
