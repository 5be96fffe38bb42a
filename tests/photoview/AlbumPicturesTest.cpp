// The album's pictures in the order of the book, across pages, past labels and damaged records.
#include "PhotoFixture.h"
#include "photoview/AlbumPictures.h"

namespace phototest {
namespace {

using photoview::PictureRef;

struct Trip {
  std::filesystem::path file;
  std::vector<uint8_t> first, second, third, last;
};

// Page 1: a picture; page 2: a label and two pictures; page 3: a label alone; page 4: a picture
// record whose stream is broken; page 5: a picture.
Trip WriteTrip() {
  Trip trip;
  trip.first = GradientJpeg(40, 30, 10);
  trip.second = GradientJpeg(41, 31, 20);
  trip.third = GradientJpeg(42, 32, 30);
  trip.last = GradientJpeg(43, 33, 40);
  album::AlbumContent content = BookOfPages(7);
  content.pages[1].records = {Picture("A", trip.first)};
  content.pages[2].records = {Label("L"), Picture("B", trip.second), Picture("C", trip.third)};
  content.pages[3].records = {Label("M")};
  album::RecordContent broken = Picture("D", GradientJpeg(8, 8));
  broken.bytes.resize(broken.bytes.size() / 2);
  content.pages[4].records = {broken};
  content.pages[5].records = {Picture("E", trip.last)};
  trip.file = Write(content, "Trip.ebk");
  return trip;
}

TEST(AlbumPictures, NextAndPreviousGoAcrossPagesAndPastWhatIsNoPicture) {
  const Trip trip = WriteTrip();
  const photoview::AlbumPictures pictures(trip.file);
  const std::vector<PictureRef> order = {{1, 0}, {2, 1}, {2, 2}, {5, 0}};
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    EXPECT_EQ(pictures.Next(order[i]), order[i + 1]) << i;
    EXPECT_EQ(pictures.Previous(order[i + 1]), order[i]) << i;
  }
  EXPECT_EQ(pictures.Next({5, 0}), std::nullopt) << "the last picture";
  EXPECT_EQ(pictures.Previous({1, 0}), std::nullopt) << "the first picture";
  EXPECT_EQ(pictures.Next({0, 0}), (PictureRef{1, 0})) << "from the front cover";
  EXPECT_EQ(pictures.Previous({6, 0}), (PictureRef{5, 0})) << "from the back cover";
}

TEST(AlbumPictures, BytesAreThePictureAsStoredAndNamesTellThePage) {
  const Trip trip = WriteTrip();
  const photoview::AlbumPictures pictures(trip.file);
  EXPECT_EQ(pictures.Bytes({1, 0}), trip.first);
  EXPECT_EQ(pictures.Bytes({2, 2}), trip.third);
  EXPECT_EQ(pictures.FileName({1, 0}), "Trip-page001.jpg");
  EXPECT_EQ(pictures.FileName({2, 1}), "Trip-page002.jpg") << "the page's first picture";
  EXPECT_EQ(pictures.FileName({2, 2}), "Trip-page002-2.jpg");
  EXPECT_THROW(pictures.Bytes({2, 0}), std::exception) << "a label";
  EXPECT_THROW(pictures.Bytes({4, 0}), std::exception) << "a broken record";
  EXPECT_THROW(pictures.Bytes({9, 0}), std::exception) << "no such page";
}

// A picture is saved under the name the album stores with it when that name can safely name a
// file in the folder chosen; otherwise under the album's name and the page.
TEST(AlbumPictures, SavedNamesAreTheStoredNamesWhereSafe) {
  album::AlbumContent content = BookOfPages(6);
  content.pages[1].records = {Picture("A", GradientJpeg(8, 8), "D:\\相片\\海边 1.JPG")};
  content.pages[2].records = {Picture("B", GradientJpeg(8, 8), "../../.bashrc")};
  content.pages[3].records = {Picture("C", GradientJpeg(8, 8), "/home/someone/sunset")};
  content.pages[4].records = {Picture("D", GradientJpeg(8, 8), "..")};
  const photoview::AlbumPictures pictures(Write(content, "Named.ebk"));
  EXPECT_EQ(pictures.FileName({1, 0}), "海边 1.JPG") << "the folders of the packing machine are dropped";
  EXPECT_EQ(pictures.FileName({2, 0}), "Named-page002.jpg") << "a hidden file is not made";
  EXPECT_EQ(pictures.FileName({3, 0}), "sunset.jpg") << "the bytes are a JPEG";
  EXPECT_EQ(pictures.FileName({4, 0}), "Named-page004.jpg");
}

}  // namespace
}  // namespace phototest
