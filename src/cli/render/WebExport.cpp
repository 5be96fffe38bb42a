/*
 * Turns an album file into one index.html in the output folder, reporting the faults met on the
 * way without holding back the page.
 */
#include "cli/render/WebExport.h"

#include <filesystem>
#include <iostream>

#include "album/AlbumSource.h"
#include "cli/Commands.h"
#include "cli/OutputFolder.h"
#include "cli/RunCommand.h"
#include "cli/SizeArgument.h"
#include "cli/render/HeadlessGui.h"
#include "webbook/WebBook.h"

namespace cli {

int RunWebExport(const std::string& album, const std::string& folder, const std::string& screen, bool quiet) {
  const SizeArgument size = ParseSizeArgument(screen, "--screen");
  StartHeadlessGui();
  const album::AlbumSource source = album::AlbumSource::FromFile(album);
  webbook::WebBookRequest request;
  // The stem drops the folders and the last extension, so trips/alps.ebk names the book alps.
  request.name = std::filesystem::path(album).stem().string();
  request.screen = {size.width, size.height};
  const webbook::WebBook book = webbook::MakeWebBook(source, request);
  const OutputFolder output(folder);
  output.WriteText("index.html", book.html);
  for (const std::string& fault : book.faults) PrintError("export", fault);
  if (!quiet)
    std::cout << (output.Path() / "index.html").string() << ": " << book.views << " views at " << size.width
              << " x " << size.height << ", " << book.html.size() << " bytes\n";
  // The page is already written here, so kExitFailed can come with an index.html on disk.
  return book.faults.empty() ? kExitDone : kExitFailed;
}

}  // namespace cli
