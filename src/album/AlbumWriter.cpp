/*
 * Builds albums from the inside out: objects become records, records become blocks, and the block
 * sizes become the index at the end. Each block ends in a text listing its parts' sizes, followed
 * by that text's length, and the index has the same form. BuildAlbum assembles everything in
 * memory, while AlbumFileWriter writes the same layout to a file as it goes. A record may leave
 * out data held in other files, which is spliced in at the recorded positions. AlbumFileWriter
 * needs its calls in order: prefix, header, pages, Finish.
 */
#include "album/AlbumWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "album/Limits.h"
#include "album/ObjectStreamWriter.h"

namespace album {
namespace {

void Append(std::vector<uint8_t>& out, std::span<const uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void AppendText(std::vector<uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

void AppendInt32(std::vector<uint8_t>& out, int64_t value) {
  // Lengths are stored as signed 32-bit values, so larger ones are refused rather than cut. 300 is
  // stored as 2C 01 00 00.
  if (value < 0 || value > INT32_MAX) throw std::length_error("an album length does not fit in 32 bits");
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// Ends a block: the sub-index text, then its length.
void AppendSubIndex(std::vector<uint8_t>& block, const std::string& text) {
  AppendText(block, text);
  AppendInt32(block, static_cast<int64_t>(text.size()));
}

// Calls `bytes` and `file` for the parts of the record in order.
template <class OnBytes, class OnFile>
void ForEachPart(const RecordContent& record, OnBytes bytes, OnFile file) {
  // `done` is the position in record.bytes up to which bytes were handed out. With 10 bytes and a
  // part at 4, the calls are bytes 0 to 4, the file, then bytes 4 to 10. Two parts may share a
  // position; the span between them is then empty.
  size_t done = 0;
  for (const FilePart& part : record.fileParts) {
    if (part.at < done || part.at > record.bytes.size())
      throw std::logic_error("the file parts of a record are out of order");
    bytes(std::span(record.bytes).subspan(done, part.at - done));
    file(part);
    done = part.at;
  }
  // The rest after the last part, or the whole record when it has no file parts.
  bytes(std::span(record.bytes).subspan(done));
}

// Reads a file part into `buffer` a piece at a time, calling `take` for each piece; raises
// std::runtime_error when the file does not hold exactly the part's bytes (it changed since).
template <class Take>
void ReadFilePart(const FilePart& part, std::vector<uint8_t>& buffer, Take take) {
  constexpr int64_t kPieceBytes = 1 << 20;
  // Closes the descriptor on every way out, including an exception thrown by `take`.
  struct File {
    int fd;
    ~File() {
      if (fd >= 0) close(fd);
    }
  } const file{open(part.path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0)
    throw std::runtime_error("cannot read " + part.path.string() + ": " + std::strerror(errno));
  // Reads up to `size` bytes; fewer only at the end of the file.
  auto readUpTo = [&](uint8_t* out, size_t size) {
    size_t done = 0;
    // read may return less than asked before the end of the file, so a short count from this
    // helper means the end was reached.
    while (done < size) {
      const ssize_t n = read(file.fd, out + done, size - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw std::runtime_error("cannot read " + part.path.string() + ": " + std::strerror(errno));
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    return done;
  };
  const std::string changed = part.path.string() + ": the file changed while the album was written";
  // The buffer only grows, so a caller that passes the same one for several parts saves
  // allocations.
  if (buffer.size() < static_cast<size_t>(std::min(part.size, kPieceBytes)))
    buffer.resize(static_cast<size_t>(std::min(part.size, kPieceBytes)));
  // A part of 2.5 MiB is taken as pieces of 1, 1 and 0.5 MiB. Pieces already passed to `take` are
  // not undone if a later read fails.
  for (int64_t done = 0; done < part.size;) {
    const auto want = static_cast<size_t>(std::min(part.size - done, kPieceBytes));
    if (readUpTo(buffer.data(), want) != want) throw std::runtime_error(changed);
    take(std::span<const uint8_t>(buffer.data(), want));
    done += static_cast<int64_t>(want);
  }
  uint8_t more;
  // One byte beyond the expected size shows that the file has grown. This also runs for a part of
  // size zero, whose file must be empty.
  if (readUpTo(&more, 1) != 0) throw std::runtime_error(changed);
}

}  // namespace

// The full length with the file parts filled in, which is the number the sub-index must give, not
// bytes.size().
int64_t RecordContent::Size() const {
  int64_t size = static_cast<int64_t>(bytes.size());
  for (const FilePart& part : fileParts) size += part.size;
  return size;
}

RecordContent MakeRecord(TObjectType type, const StreamObject& object) {
  return RecordContent{std::string(ObjectTypeName(type)), WriteObjectStream(object)};
}

RecordContent MakeRecord(
    TObjectType type, const StreamObject& object,
    const std::function<std::filesystem::path(const std::string& property)>& pictureFile) {
  std::vector<PictureGap> gaps;
  RecordContent record{std::string(ObjectTypeName(type)), WriteObjectStream(object, gaps)};
  // Gap positions count in the stream written without the pictures' data, which is what
  // FilePart::at refers to, so they carry over unchanged.
  for (const PictureGap& gap : gaps)
    record.fileParts.push_back(FilePart{gap.at, pictureFile(gap.property), static_cast<int64_t>(gap.size)});
  return record;
}

// The movie is not part of the object's stream: it follows as a second record with its own type
// name. The two are returned in the order they belong in the page.
std::array<RecordContent, 2> MakeFlashRecords(const StreamObject& flash, std::vector<uint8_t> movie) {
  return {MakeRecord(TObjectType::otFlash, flash),
          RecordContent{std::string(ObjectTypeName(TObjectType::otFlashStream)), std::move(movie)}};
}

std::vector<uint8_t> BuildHeaderBlock(const HeaderContent& header) {
  std::vector<uint8_t> block;
  std::string subIndex;
  // Adds an item and its size line together so that the two stay in step. An empty item adds no
  // bytes but still gets a "0" line, which keeps the later items at their places.
  auto addItem = [&](std::span<const uint8_t> item) {
    Append(block, item);
    subIndex += std::to_string(item.size()) + "\r\n";
  };
  // The order is fixed: settings, turn sound, music, then the pictures from item 3 on.
  addItem(SerializeSettings(header.settings));
  addItem(header.turnSound);
  addItem(header.music);
  for (const auto& picture : header.pictures) addItem(picture);
  subIndex += "\r\n";  // the writer's extra empty line, never read
  AppendSubIndex(block, subIndex);
  return block;
}

std::vector<uint8_t> BuildPageBlock(const PageContent& page) {
  std::vector<uint8_t> block;
  Append(block, SerializePageRecord(page.record));
  // The first line gives the page record's size alone; the lines after it give size and type name.
  std::string subIndex = std::to_string(kPageRecordSize) + "\r\n";
  std::vector<uint8_t> buffer;
  for (const auto& record : page.records) {
    ForEachPart(
        record, [&](std::span<const uint8_t> bytes) { Append(block, bytes); },
        [&](const FilePart& part) { ReadFilePart(part, buffer, [&](auto bytes) { Append(block, bytes); }); });
    // Size() relies on the stated part sizes. ReadFilePart has raised by now if a file held more
    // or fewer bytes, so the line matches what was appended.
    subIndex += std::to_string(record.Size()) + "," + record.typeName + "\r\n";
  }
  AppendSubIndex(block, subIndex);
  return block;
}

// Sizes 1000 and 250 give the text "1000\r\n250\r\n", 11 bytes, followed by 0B 00 00 00. With no
// blocks, only four zero bytes remain.
std::vector<uint8_t> BuildBlockIndex(std::span<const int64_t> blockSizes) {
  std::vector<uint8_t> index;
  std::string text;
  for (int64_t size : blockSizes) text += std::to_string(size) + "\r\n";
  AppendSubIndex(index, text);
  return index;
}

std::vector<uint8_t> BuildAlbum(const AlbumContent& album, std::span<const uint8_t> prefix) {
  // The prefix is copied in before the blocks and gets no entry in the index.
  std::vector<uint8_t> out(prefix.begin(), prefix.end());
  std::vector<int64_t> sizes;
  auto addBlock = [&](const std::vector<uint8_t>& block) {
    Append(out, block);
    sizes.push_back(static_cast<int64_t>(block.size()));
  };
  addBlock(BuildHeaderBlock(album.header));
  for (const auto& page : album.pages) addBlock(BuildPageBlock(page));
  Append(out, BuildBlockIndex(sizes));
  return out;
}

void WriteAlbumFile(const std::filesystem::path& path, const AlbumContent& album) {
  // Built before the file is opened, so a failure while building leaves an existing file
  // untouched.
  const auto bytes = BuildAlbum(album);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // Tested after close, which flushes, so this one check covers opening, writing and closing.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

AlbumFileWriter::AlbumFileWriter(const std::filesystem::path& path) : path_(path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) throw std::runtime_error("cannot write " + path.string());
}

AlbumFileWriter::~AlbumFileWriter() {
  // Reached with an open file only when Finish did not close it. Errors are not reported here.
  if (file_ != nullptr) std::fclose(file_);
}

void AlbumFileWriter::Write(std::span<const uint8_t> bytes) {
  if (file_ == nullptr) throw std::logic_error("the album file is already finished");
  // Subtracting from the limit keeps the sum from overflowing. The check comes before fwrite, so a
  // refused call writes nothing.
  if (static_cast<int64_t>(bytes.size()) > kMaxAlbumSize - written_)
    throw std::length_error(path_.string() + ": an album file must stay under 2 GiB");
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    throw std::runtime_error("cannot write " + path_.string());
  written_ += static_cast<int64_t>(bytes.size());
}

void AlbumFileWriter::WriteFilePart(const FilePart& part) {
  // Checked for the whole part first, so one that is too large fails before any of it is read or
  // written. Write checks each piece again.
  if (part.size > kMaxAlbumSize - written_)
    throw std::length_error(path_.string() + ": an album file must stay under 2 GiB");
  ReadFilePart(part, buffer_, [this](std::span<const uint8_t> bytes) { Write(bytes); });
}

void AlbumFileWriter::WritePrefix(std::span<const uint8_t> bytes) {
  // An empty sizes_ means that no block was written yet. The prefix adds no entry, so it does not
  // count as a block.
  if (!sizes_.empty()) throw std::logic_error("the prefix goes before the header block");
  Write(bytes);
}

void AlbumFileWriter::AddBlock(const std::vector<uint8_t>& block) {
  Write(block);
  // Recorded only after the write succeeded; the index is made from these sizes in this order.
  sizes_.push_back(static_cast<int64_t>(block.size()));
}

void AlbumFileWriter::AddHeader(const HeaderContent& header) {
  if (!sizes_.empty()) throw std::logic_error("the header block comes first");
  AddBlock(BuildHeaderBlock(header));
}

void AlbumFileWriter::AddPage(const PageContent& page) {
  if (sizes_.empty()) throw std::logic_error("the header block comes before the pages");
  // The same bytes as BuildPageBlock, written part by part: the records, pictures and movies
  // mostly, are not copied into a block first.
  const auto record = SerializePageRecord(page.record);
  std::string subIndex = std::to_string(kPageRecordSize) + "\r\n";
  for (const auto& item : page.records)
    subIndex += std::to_string(item.Size()) + "," + item.typeName + "\r\n";
  // The tail is made before the records are written, from their stated sizes. WriteFilePart raises
  // if a file differs, so a page that completes has a true sub-index.
  std::vector<uint8_t> tail(subIndex.begin(), subIndex.end());
  AppendInt32(tail, static_cast<int64_t>(subIndex.size()));
  // Adds up to the length of the finished block: page record, sub-index with its length, and
  // below, each record with its file parts.
  int64_t size = kPageRecordSize + static_cast<int64_t>(tail.size());
  Write(record);
  for (const auto& item : page.records) {
    ForEachPart(
        item, [this](std::span<const uint8_t> bytes) { Write(bytes); },
        [this](const FilePart& part) { WriteFilePart(part); });
    size += item.Size();
  }
  Write(tail);
  sizes_.push_back(size);
}

void AlbumFileWriter::Finish() {
  // After an earlier Finish file_ is null, so Write raises here and fclose is not reached again.
  Write(BuildBlockIndex(sizes_));
  const bool failed = std::fclose(file_) != 0;
  // fclose gives up the stream even when it fails, so the pointer is cleared before the throw to
  // keep the destructor from closing it twice.
  file_ = nullptr;
  if (failed) throw std::runtime_error("cannot write " + path_.string());
}

}  // namespace album
