/*
 * Checks the binary form in which one object is stored: a signature, a class name, an object name,
 * a list of named and tagged property values, and a list of child objects. ObjectStreamWriter
 * builds the input, either from a model or call by call through the Stream helper, and
 * ReadObjectStream applies it to a model through that model's property table. Each value has to be
 * consumed to its exact end, because the next name starts right behind it. Several tests therefore
 * place a known property after a difficult one and check that it arrives.
 */
#include <gtest/gtest.h>

#include "TestAlbums.h"
#include "album/AlbumError.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectStreamWriter.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"

namespace album {
namespace {

using Bytes = std::vector<uint8_t>;

// Takes ints so that byte values above 127 can be listed without a cast at each one.
void Add(Bytes& out, std::initializer_list<int> bytes) {
  for (int b : bytes) out.push_back(static_cast<uint8_t>(b));
}
// One length byte and then the text, so `text` must not be longer than 255 bytes.
void AddShort(Bytes& out, std::string_view text) {
  out.push_back(static_cast<uint8_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// A typical picture object: a TPageImage on page 1 whose stream is 66,705 bytes.
TPageImage TypicalPictureImage() {
  TPageImage image;
  image.Name = "limg1612221540383348";
  image.Left = 0;
  image.Top = 38;
  image.Width = 633;
  image.Height = 474;
  image.Hint = test::Cp936("图片");
  image.ExactTiming = true;
  image.Picture = Picture(test::FakeJpeg(66503));
  image.Stretch = true;
  image.Style = 1;
  image.FileName = test::Cp936("C:\\Documents\\相册图片\\photo_00001.jpg");  // 41 bytes in UTF-8
  return image;
}

TEST(ObjectStream, TypicalPictureRebuiltByteForByte) {
  const auto image = TypicalPictureImage();
  // The size adds up as 128 bytes up to the JPEG, 66503 of JPEG, 31 of property names, tags and
  // the path's length, 41 of path and 2 closing zeros, which makes 66705.
  const Bytes stream = WriteObjectStream(image);
  ASSERT_EQ(stream.size(), 66705u);

  Bytes head;
  Add(head, {0x54, 0x50, 0x46, 0x30});
  AddShort(head, "TPageImage");
  AddShort(head, "limg1612221540383348");
  AddShort(head, "Left"), Add(head, {0x02, 0x00});
  // Tag 2 holds a one-byte integer and tag 3 a two-byte one: 38 fits in 0x26, while the width 633
  // is 0x0279 and is stored as 79 02.
  AddShort(head, "Top"), Add(head, {0x02, 0x26});
  AddShort(head, "Width"), Add(head, {0x03, 0x79, 0x02});
  AddShort(head, "Height"), Add(head, {0x03, 0xDA, 0x01});
  // The Hint leaves as a wide string: a count of 2 characters, not bytes, then U+56FE and U+7247
  // with the low byte first.
  AddShort(head, "Hint"), Add(head, {0x12, 0x02, 0x00, 0x00, 0x00, 0xFE, 0x56, 0x47, 0x72});
  AddShort(head, "ExactTiming"), Add(head, {0x09});
  // The byte block is 0x000103D6 = 66518 bytes long. That covers the class name with its length
  // byte (11), the JPEG length (4) and the 66503 bytes of JPEG, which is the 0x000103C7 on the
  // next line.
  AddShort(head, "Picture.Data"), Add(head, {0x0A, 0xD6, 0x03, 0x01, 0x00});
  AddShort(head, "TJPEGImage"), Add(head, {0xC7, 0x03, 0x01, 0x00, 0xFF, 0xD8});
  ASSERT_EQ(head.size(), 95u + 18 + 15 + 2);
  EXPECT_EQ(Bytes(stream.begin(), stream.begin() + static_cast<long>(head.size())), head);

  EXPECT_EQ(stream[66629], 0xFF);  // the JPEG ends right before "Stretch"
  EXPECT_EQ(stream[66630], 0xD9);
  Bytes tail;
  AddShort(tail, "Stretch"), Add(tail, {0x09});
  AddShort(tail, "Style"), Add(tail, {0x02, 0x01});
  // The path is stored as a UTF-8 string, so its length is 0x29 = 41 bytes, not the length in code
  // page 936.
  AddShort(tail, "FileName"), Add(tail, {0x14, 0x29, 0x00, 0x00, 0x00});
  EXPECT_EQ(Bytes(stream.begin() + 66631, stream.begin() + 66631 + static_cast<long>(tail.size())), tail);
  // The first zero ends the property list, the second the empty list of children.
  EXPECT_EQ(stream[66703], 0x00);
  EXPECT_EQ(stream[66704], 0x00);

  TPageImage read;
  // Set against the value in the stream, so that the true expected below can only come from
  // reading it.
  read.ExactTiming = false;
  ReadObjectStream(stream, read);
  EXPECT_EQ(read.Name, image.Name);
  EXPECT_EQ(read.Top, 38);
  EXPECT_EQ(read.Width, 633);
  EXPECT_EQ(read.Height, 474);
  EXPECT_EQ(read.Hint, "\xCD\xBC\xC6\xAC");  // 图片 in code page 936
  EXPECT_TRUE(read.ExactTiming);
  EXPECT_EQ(read.Picture.Compressed(), image.Picture.Compressed());
  EXPECT_TRUE(read.Stretch);
  EXPECT_EQ(read.Style, 1);
  EXPECT_EQ(read.FileName, image.FileName);
  // Writing the object just read must give the same bytes again, so nothing is lost or reordered
  // on the way.
  EXPECT_EQ(WriteObjectStream(read), stream);
}

// A stream of one object with the properties written by `body`.
template <class Body>
Bytes Stream(Body body, std::string_view name = "obj1") {
  ObjectStreamWriter w;
  w.WriteSignature();
  w.WriteShortString("TPageImage");
  w.WriteShortString(name);
  body(w);
  // The first call closes the properties that `body` wrote, the second the empty list of children.
  w.EndList();
  w.EndList();
  return w.Take();
}

// A class with one property that takes any value, to see every tag read past.
class AnyHolder : public StreamObject {
 public:
  int32_t Left = 0;
  std::string_view ClassName() const override { return "TAnyHolder"; }
  const PropertyTable& Properties() const override {
    static const PropertyTable table = [] {
      PropertyDef any;
      any.name = "Extra";
      any.kind = PropertyKind::Any;
      // Ignores the value. The reader still has to consume it in full to reach the next property
      // name.
      any.set = [](StreamObject&, const PropertyValue&) {};
      return PropertyTable(
          {any, FieldProperty<AnyHolder>(
                    "Left", PropertyKind::Integer, [](auto& m) -> auto& { return m.Left; }, std::nullopt)});
    }();
    return table;
  }
};

// Writes the Extra property once for each form of value and then Left. If any form were read one
// byte short or long, the reader would lose its place and 77 would not arrive. The stream names
// its class TPageImage while the holder is a TAnyHolder, and the read is still expected to
// succeed.
TEST(ObjectStream, EveryTagIsReadPast) {
  const uint8_t extended[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::string_view setNames[] = {"fsBold", "fsItalic"};
  const Bytes stream = Stream([&](ObjectStreamWriter& w) {
    auto extra = [&](auto write) {
      w.WritePropertyName("Extra");
      write();
    };
    extra([&] { w.WriteTag(ValueTag::Null); });
    extra([&] {
      w.BeginList();
      w.WriteInteger(5);
      w.BeginList();
      w.WriteString("nested");
      w.EndList();
      w.EndList();
    });
    // The three integers need one, two and four bytes, so each is stored under a tag of its own.
    extra([&] { w.WriteInteger(-5); });
    extra([&] { w.WriteInteger(-3000); });
    extra([&] { w.WriteInteger(100000); });
    extra([&] { w.WriteExtended(extended); });
    extra([&] { w.WriteString("text"); });
    extra([&] { w.WriteIdent("clRed"); });
    extra([&] { w.WriteBoolean(false); });
    extra([&] { w.WriteBoolean(true); });
    extra([&] { w.WriteBinary(extended); });
    extra([&] { w.WriteSet(setNames); });
    extra([&] { w.WriteLongString("long text"); });
    extra([&] { w.WriteTag(ValueTag::Nil); });
    extra([&] {
      // Each item of a collection is a property list, with or without an order number in front.
      // The last EndList closes the collection itself.
      w.BeginCollection();
      w.WriteInteger(0);  // order number of the first item
      w.BeginList();
      w.WritePropertyName("Caption");
      w.WriteString("a");
      w.EndList();
      w.BeginList();  // second item, no order number
      w.EndList();
      w.EndList();
    });
    extra([&] { w.WriteSingle(1.5f); });
    extra([&] { w.WriteCurrency(12345); });
    extra([&] { w.WriteDate(45000.25); });
    extra([&] { w.WriteWideString(u"wide"); });
    extra([&] { w.WriteInt64(1LL << 40); });
    extra([&] { w.WriteUtf8String("utf8"); });
    w.WritePropertyName("Left");
    w.WriteInteger(77);
  });
  AnyHolder holder;
  ReadObjectStream(stream, holder);
  EXPECT_EQ(holder.Left, 77);
}

TEST(ObjectStream, DottedNamesPropertyStoredTwiceAndCase) {
  auto labelStream = [](bool withStyle) {
    return Stream([withStyle](ObjectStreamWriter& w) {
      if (withStyle) {
        w.WritePropertyName("Style");
        w.WriteInteger(5);
      }
      w.WritePropertyName("text.fonteffect.shadow.BLUR");
      w.WriteInteger(12);
      w.WritePropertyName("Font.Style");
      // Set members are matched without regard to case, like the property names and the other
      // identifiers in this stream.
      const std::string_view bold[] = {"FSBOLD", "fsUnderline"};
      w.WriteSet(bold);
      w.WritePropertyName("Text.Alignment");
      w.WriteIdent("TACENTER");
      w.WritePropertyName("Font.Color");
      w.WriteIdent("clRed");
      w.WritePropertyName("Text.FontEffect.Shadow.Color");
      w.WriteInteger(0x123456);
      w.WritePropertyName("Text.Lines.Strings");
      w.BeginList();
      w.WriteString("ascii");
      w.WriteWideString(u"宽");
      w.WriteUtf8String("\xE5\xAD\x97");  // 字
      w.EndList();
      w.WritePropertyName("Font.Charset");
      w.WriteIdent("GB2312_CHARSET");
      w.WritePropertyName("Text.FontEffect.Shadow.Blur");  // stored twice: the later value wins
      w.WriteInteger(30);
    });
  };
  TPageLabel label;
  // "Style" is not a label property.
  EXPECT_THROW(ReadObjectStream(labelStream(true), label), AlbumError);

  TPageLabel read;
  ReadObjectStream(labelStream(false), read);
  EXPECT_EQ(read.Text.FontEffect.Shadow.Blur, 30);
  EXPECT_EQ(read.Font.Style, kFsBold | kFsUnderline);
  EXPECT_EQ(read.Text.Alignment, TAlignment::taCenter);
  // Red is in the lowest byte of a colour, so clRed is 0x0000FF.
  EXPECT_EQ(read.Font.Color, 0x0000FF);
  EXPECT_EQ(read.Text.FontEffect.Shadow.Color, 0x123456);
  EXPECT_EQ(read.Font.Charset, 134);
  // Three string forms mixed in one list all end up as code page 936 text.
  EXPECT_EQ(read.Text.Lines, (std::vector<std::string>{"ascii", test::Cp936("宽"), test::Cp936("字")}));
  EXPECT_EQ(read.Text.RowPitch, 20);  // absent: the class default stays
}

TEST(ObjectStream, TextFormsReadToTheSameValue) {
  for (int form = 0; form < 4; ++form) {
    const Bytes stream = Stream([form](ObjectStreamWriter& w) {
      w.WritePropertyName("FileName");
      if (form == 0) w.WriteString("C:\\a.jpg");
      if (form == 1) w.WriteUtf8String("C:\\a.jpg");
      if (form == 2) w.WriteWideString(u"C:\\a.jpg");
      if (form == 3) w.WriteLongString("C:\\a.jpg");
    });
    TPageImage image;
    ReadObjectStream(stream, image);
    EXPECT_EQ(image.FileName, "C:\\a.jpg") << form;
  }
}

TEST(ObjectStream, PictureData) {
  auto pictureStream = [](const Bytes& block) {
    return Stream([&](ObjectStreamWriter& w) {
      w.WritePropertyName("Picture.Data");
      w.WriteBinary(block);
      w.WritePropertyName("Style");
      w.WriteInteger(9);
    });
  };
  Bytes unregistered;
  // An image class that is not registered here. Its next four bytes read as a length of 16 with
  // only three bytes behind them, yet the read succeeds because nothing inside the block is
  // interpreted.
  AddShort(unregistered, "TBitmap");
  Add(unregistered, {0x10, 0, 0, 0, 1, 2, 3});
  Bytes emptyClass = {0};
  Bytes jpegWithSlack;
  AddShort(jpegWithSlack, "TJPEGImage");
  // The JPEG claims 4 bytes and two more follow within the block. They must be dropped from the
  // picture but still be passed over in the stream.
  Add(jpegWithSlack, {4, 0, 0, 0, 0xFF, 0xD8, 0xFF, 0xD9, 0xAA, 0xBB});
  struct Case {
    const char* name;
    Bytes block;
    size_t jpegSize;
  };
  const Case cases[] = {
      {"unregistered class: empty, whole block consumed", unregistered, 0},
      {"empty class name", emptyClass, 0},
      {"empty block", {}, 0},
      {"JPEG shorter than its block", jpegWithSlack, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPageImage image;
    // The image starts with a picture, so the cases that expect none show that reading replaces
    // the old one with an empty picture.
    image.Picture = Picture(test::FakeJpeg(10));
    ReadObjectStream(pictureStream(c.block), image);
    EXPECT_EQ(image.Picture.IsEmpty() ? 0u : image.Picture.Compressed().size(), c.jpegSize);
    EXPECT_EQ(image.Style, 9);  // read from the right place after the block
  }

  Bytes tooLong;
  AddShort(tooLong, "TJPEGImage");
  Add(tooLong, {5, 0, 0, 0, 0xFF, 0xD8, 0xFF, 0xD9});  // claims one byte more than the block holds
  TPageImage image;
  EXPECT_THROW(ReadObjectStream(pictureStream(tooLong), image), AlbumError);
}

TEST(ObjectStream, Failures) {
  struct Case {
    const char* name;
    Bytes stream;
    const char* message;
  };
  auto withProperty = [](auto write) { return Stream(write); };
  Bytes badSignature = Stream([](ObjectStreamWriter&) {});
  badSignature[3] = '1';
  Bytes truncated = Stream([](ObjectStreamWriter& w) {
    w.WritePropertyName("Left");
    w.WriteInteger(100000);
  });
  // The stream ends in the four bytes of 100000 (A0 86 01 00) and two closing zeros. Cutting four
  // bytes leaves A0 86, so the data runs out in the middle of the number.
  truncated.resize(truncated.size() - 4);
  const Case cases[] = {
      {"signature", badSignature, "Invalid stream format"},
      {"short signature", Bytes{'T', 'P'}, "Invalid stream format"},
      {"name not an identifier", Stream([](ObjectStreamWriter&) {}, "1abc"), "is not an identifier"},
      {"name taken", Stream([](ObjectStreamWriter&) {}, "TAKEN"), "already taken"},
      {"unknown property", withProperty([](ObjectStreamWriter& w) {
         w.WritePropertyName("Caption");
         w.WriteString("x");
       }),
       "TPageImage has no property \"Caption\""},
      {"text for an integer", withProperty([](ObjectStreamWriter& w) {
         w.WritePropertyName("Left");
         w.WriteString("1");
       }),
       "property \"Left\" cannot take a value of tag 6"},
      {"integer for a boolean", withProperty([](ObjectStreamWriter& w) {
         w.WritePropertyName("Stretch");
         w.WriteInteger(1);
       }),
       "cannot take"},
      {"boolean for StretchFine", withProperty([](ObjectStreamWriter& w) {
         w.WritePropertyName("StretchFine");
         w.WriteString("x");
       }),
       "cannot take"},
      {"unknown enumeration value", withProperty([](ObjectStreamWriter& w) {
         w.WritePropertyName("BgMode");
         w.WriteIdent("bmSideways");
       }),
       "\"bmSideways\" is not a value"},
      {"integer beyond 32 bits", withProperty([](ObjectStreamWriter& w) {
         w.WritePropertyName("Left");
         w.WriteInt64(1LL << 40);
       }),
       "too large"},
      {"unknown tag", withProperty([](ObjectStreamWriter& w) {
         w.WritePropertyName("Left");
         w.WriteRawU8(21);
       }),
       "unknown value tag 21"},
      {"data ends early", truncated, "data ends early"},
  };
  // The case below uses "TAKEN", so names that differ only in letter case count as the same.
  NameSet taken = {"taken"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPageImage image;
    try {
      ReadObjectStream(c.stream, image, taken, "page 2, record 1");
      ADD_FAILURE() << "no error";
    } catch (const AlbumError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // Searching backwards from position 0 can match only at the very start, so this checks that
      // the message begins with the caller's context and a byte offset.
      EXPECT_EQ(std::string(e.what()).rfind("page 2, record 1 at byte offset ", 0), 0u) << e.what();
    }
  }
}

TEST(ObjectStream, WrongSignatureMessageIsExact) {
  const Bytes stream = {'T', 'P', 'F', '1', 0, 0, 0, 0};
  TPageImage image;
  try {
    ReadObjectStream(stream, image, {}, "page 1, record 1");
    FAIL();
  } catch (const AlbumError& e) {
    EXPECT_EQ(e.Message(), "Invalid stream format");
    EXPECT_EQ(e.Where(), "page 1, record 1 at byte offset 0");
    // what() is Where(), a colon with a space, and Message().
    EXPECT_STREQ(e.what(), "page 1, record 1 at byte offset 0: Invalid stream format");
  }
}

TEST(ObjectStream, PropertiesReadBeforeAFailureStay) {
  const Bytes stream = Stream([](ObjectStreamWriter& w) {
    w.WritePropertyName("Left");
    w.WriteInteger(5);
    w.WritePropertyName("Bogus");
    w.WriteInteger(1);
  });
  TPageImage image;
  EXPECT_THROW(ReadObjectStream(stream, image), AlbumError);
  // Values go straight into the object as they are read, with no rollback, so after a failure the
  // caller holds a partly filled object.
  EXPECT_EQ(image.Left, 5);
}

TEST(ObjectStream, PrefixChildrenAndEmptyName) {
  ObjectStreamWriter w;
  w.WriteSignature();
  // This optional prefix comes before the class name, so the reader must look at the byte before
  // taking it as a name length.
  w.WriteRawU8(0xF2);  // child position follows
  w.WriteInteger(3);
  w.WriteShortString("TPageImage");
  w.WriteShortString("");
  w.WritePropertyName("Top");
  w.WriteInteger(12);
  // Closes only the properties of the outer object. Its list of children is still open, so the
  // class names that follow belong to that list.
  w.EndList();
  // One child object with a nested child, read past.
  w.WriteShortString("TPanel");
  w.WriteShortString("child");
  w.WritePropertyName("Caption");
  w.WriteString("x");
  w.EndList();
  w.WriteShortString("TLabel");
  w.WriteShortString("grandchild");
  // The four calls close, in order, the grandchild's properties, the grandchild's children, the
  // child's children and the outer object's children.
  w.EndList();
  w.EndList();
  w.EndList();
  w.EndList();
  TPageImage image;
  ReadObjectStream(w.Bytes(), image);
  EXPECT_EQ(image.Top, 12);
  EXPECT_EQ(image.Name, "");
}

TEST(ObjectStream, DeepNestingIsRefusedNotOverflowed) {
  ObjectStreamWriter w;
  w.WriteSignature();
  w.WriteShortString("TAnyHolder");
  w.WriteShortString("a");
  w.WritePropertyName("Extra");
  // The lists are opened and never closed. A reader that calls itself once per list with no limit
  // could use up the stack before it ran out of data, and a stack overflow cannot be caught as an
  // AlbumError.
  for (int i = 0; i < 100000; ++i) w.BeginList();
  AnyHolder holder;
  EXPECT_THROW(ReadObjectStream(w.Bytes(), holder), AlbumError);
}

}  // namespace
}  // namespace album
