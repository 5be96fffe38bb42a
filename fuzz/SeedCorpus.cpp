// Writes a few seed inputs for a fuzz target: `make_fuzz_seeds <target> <folder>`.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/CodePage.h"
#include "album/FlashControlData.h"
#include "album/ObjectStreamWriter.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "support/BookAlbums.h"

namespace {

using Bytes = std::vector<uint8_t>;

using testsupport::FakeJpeg;

// The text fields hold code page 936 bytes, hence the conversion from this file's UTF-8 literals.
album::TPageImage Image() {
  album::TPageImage image;
  image.Name = "limg1";
  image.Top = 38;
  image.Width = 633;
  image.Height = 474;
  image.Hint = album::Cp936FromUtf8("图片");
  // A real picture, so that the frame header walk of skimmed reads has something to find.
  image.Picture = album::Picture(testsupport::SolidJpeg(9, 7, gfx::MakePixel(200, 90, 30), 50));
  image.Stretch = true;
  image.Style = 1;
  image.FileName = album::Cp936FromUtf8("D:\\相册\\1.jpg");
  image.URL = "3";
  return image;
}

album::TPageLabel Label() {
  album::TPageLabel label;
  label.Name = "llbl1";
  label.Text.Lines = {album::Cp936FromUtf8("你好"), "line"};
  label.Font.Style = album::kFsBold;
  label.Font.Charset = 134;
  label.Text.FontEffect.Shadow.Enabled = true;
  // This texture is a placeholder and is not switched on here; DrawableAlbum swaps in a real JPEG
  // before enabling it.
  label.Text.FontEffect.Texture.Picture = album::Picture(FakeJpeg(16));
  return label;
}

album::TPageFlash Flash() {
  album::TPageFlash flash;
  flash.Name = "lflash1";
  flash.ControlData = album::MakeFlashControlData(u"C:\\m\\a.swf");
  return flash;
}

// With objects the album has three pages: front cover, one inner page and back cover. Without them
// only the two covers remain. Each page record is told its own index and the total, so pageCount
// must agree with the pages pushed below.
album::AlbumContent Album(bool withObjects) {
  album::AlbumContent album;
  // The parentheses matter: this is eight bytes of value 1, while braces would make two bytes, 8
  // and 1.
  album.header.turnSound = Bytes(8, 1);
  album.header.music = Bytes(8, 2);
  for (auto& picture : album.header.pictures) picture = FakeJpeg(8);
  const int pageCount = withObjects ? 3 : 2;
  album.pages.push_back({testsupport::BookPageRecord(0, pageCount), {}});
  if (withObjects) {
    album::PageContent inner{testsupport::BookPageRecord(1, pageCount), {}};
    // DrawableAlbum replaces the label by position, so the image must stay at index 0 and the
    // label at 1.
    inner.records.push_back(album::MakeRecord(album::TObjectType::otImage, Image()));
    inner.records.push_back(album::MakeRecord(album::TObjectType::otLabel, Label()));
    // One Flash object may need several records, so all that come back are added in their order.
    for (auto& record : album::MakeFlashRecords(Flash(), Bytes(16, 0x46))) inner.records.push_back(record);
    // Built by hand from a type name and four zero bytes, not from an object stream as the records
    // above are.
    inner.records.push_back({"otMovie", Bytes(4, 0)});
    album.pages.push_back(inner);
  }
  album.pages.push_back({testsupport::BookPageRecord(pageCount - 1, pageCount), {}});
  return album;
}

// An album whose views draw everything: real (tiny) skin pictures, a picture, and a label with
// its effects on, in a spread and on the front cover.
Bytes TinyJpeg(uint8_t shade) {
  return testsupport::SolidJpeg(6, 5, gfx::MakePixel(shade, 120, 200), 50);
}

// Starts from the album with objects and replaces its placeholder JPEGs, in the header and in the
// label's texture, with ones that decode. It depends on the page and record positions that
// Album(true) sets up.
album::AlbumContent DrawableAlbum() {
  album::AlbumContent album = Album(true);
  for (auto& picture : album.header.pictures) picture = TinyJpeg(40);
  album::TPageLabel label = Label();
  label.Text.FontEffect.Texture.Picture = album::Picture(TinyJpeg(90));
  label.Text.FontEffect.Outline = true;
  label.Text.FontEffect.Angle = 30;
  label.Text.FontEffect.Gradual.Enabled = true;
  label.Text.FontEffect.Texture.Enabled = true;
  label.Text.FontEffect.Blur = 20;
  label.AutoSize = true;
  album.pages[1].records[1] = album::MakeRecord(album::TObjectType::otLabel, label);
  album.pages[0].records.push_back(album::MakeRecord(album::TObjectType::otLabel, label));
  // The inner page is copied in before the back cover, giving four pages: front, inner, inner,
  // back. This has to follow the label replacement above, or the copy would carry the plain label.
  album.pages.insert(album.pages.end() - 1, album.pages[1]);
  return album;
}

// A stream for fuzz_object_stream: the model selector, then the stream.
Bytes Selected(uint8_t selector, const album::StreamObject& object) {
  // Braces make this a single byte holding the selector; parentheses would make that many zero
  // bytes.
  Bytes bytes{selector};
  const auto stream = album::WriteObjectStream(object);
  bytes.insert(bytes.end(), stream.begin(), stream.end());
  return bytes;
}

// Opened as binary so that no byte is translated as a line ending. The stream is a temporary, so
// the file is closed by the end of the statement.
void Save(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fuzz_seeds <target> <folder>\n");
    return 2;
  }
  const std::string target = argv[1];
  const std::filesystem::path folder = argv[2];
  // Creates missing parent folders too and accepts a folder that already exists, so the tool can
  // run again on the same one.
  std::filesystem::create_directories(folder);
  if (target == "fuzz_album") {
    Save(folder, "seed-album", album::BuildAlbum(Album(true)));
    Save(folder, "seed-covers-only", album::BuildAlbum(Album(false)));
    album::AlbumContent headerOnly = Album(false);
    // Even Album(false) brings two covers, so they are removed to leave an album with a header and
    // no pages.
    headerOnly.pages.clear();
    Save(folder, "seed-header-only", album::BuildAlbum(headerOnly));
  } else if (target == "fuzz_view") {
    Save(folder, "seed-drawable-album", album::BuildAlbum(DrawableAlbum()));
  } else if (target == "fuzz_page_block") {
    const album::AlbumContent content = Album(true);
    // Index 1 is the inner page with the objects; index 0 is the front cover, which has no records
    // here.
    Save(folder, "seed-page", album::BuildPageBlock(content.pages[1]));
    Save(folder, "seed-cover", album::BuildPageBlock(content.pages[0]));
  } else if (target == "fuzz_salvage") {
    // Damaged albums as salvage meets them: cut short, without an index, with a broken one.
    const Bytes whole = album::BuildAlbum(Album(true));
    Save(folder, "seed-whole", whole);
    // Keeps the first two thirds: of 9000 bytes, 6000 remain.
    Save(folder, "seed-cut",
         Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * 2 / 3)));
    Bytes broken = whole;
    // Only the last byte is overwritten, so the length and everything before it still match
    // seed-whole.
    broken[broken.size() - 1] = 0x7F;
    Save(folder, "seed-broken-index", broken);
  } else if (target == "fuzz_object_stream") {
    // The selectors must follow ModelForSelector, where 0 is an image, 1 a label and 2 Flash;
    // otherwise the stream would be read into the wrong model.
    Save(folder, "seed-image", Selected(0, Image()));
    Save(folder, "seed-label", Selected(1, Label()));
    Save(folder, "seed-flash", Selected(2, Flash()));
  }
  return 0;
}
