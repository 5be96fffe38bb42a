/*
 * Builds the texts that tell the reader about damaged albums and pages. DamageReport gathers
 * faults through Add, and TakeMessage hands them to DamageMessage, marks their pages as told and
 * empties the list. DamageMessage groups the faults by page and lets PageLines write each group,
 * using the small helpers above it for names and causes. UnreadableAlbumMessage stands apart and
 * keeps no state. SetAlbum has to come first for a new album, because the page count decides which
 * page is named as the back cover.
 */
#include "viewer/DamageReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <map>

#include "album/Limits.h"

namespace viewer {

namespace {

// A page with many faults (a page of hundreds of objects over the budget) is told in a few lines.
constexpr size_t kMostObjectLines = 6;
constexpr size_t kMostDetails = 3;

// Page 0 is the front cover and the last index the back cover: with a pageCount of 10, page 9 is
// the back cover and pages 1 to 8 are named by their number.
QString PageName(int page, int pageCount) {
  if (page == 0) return QCoreApplication::translate("DamageReport", "封面");
  if (page == pageCount - 1) return QCoreApplication::translate("DamageReport", "封底");
  return QCoreApplication::translate("DamageReport", "第 %1 页").arg(page);
}

QString WhatHappened(book::FaultKind kind) {
  switch (kind) {
    case book::FaultKind::DamagedPicture:
      return QCoreApplication::translate("DamageReport", "图片数据已损坏");
    case book::FaultKind::DamagedObject:
      return QCoreApplication::translate("DamageReport", "数据已损坏或不完整");
    case book::FaultKind::OverBudget:
      return QCoreApplication::translate("DamageReport", "所需内存超过一页可用的 %1 MB")
          .arg(album::kMaxViewObjectBytes / (1024 * 1024));
    case book::FaultKind::UnreadablePage:
      return QCoreApplication::translate("DamageReport", "这一页的数据无法读取，整页空白显示");
  }
  // Reached only by a value outside the cases above; the switch has no default, so a compiler can
  // warn when a new kind is not handled.
  return {};
}

QString ObjectLine(const book::PageFault& fault) {
  const QString name = QString::fromStdString(fault.objectName);
  const QString what = WhatHappened(fault.kind);
  if (name.isEmpty())
    return QCoreApplication::translate("DamageReport", "  · 第 %1 项：%2").arg(fault.record).arg(what);
  // The record number goes in first, then name and text together in one call: a name that itself
  // contains "%3" is then not taken for a place marker.
  return QCoreApplication::translate("DamageReport", "  · 第 %1 项“%2”：%3")
      .arg(fault.record)
      .arg(name, what);
}

// The faults of one page: the page itself, or its objects one a line; objects over the budget
// are counted, not listed.
QStringList PageLines(const std::vector<const book::PageFault*>& faults, int pageCount) {
  QStringList lines;
  // Needs a list that is not empty, with all faults from the same page; DamageMessage makes a
  // group only when it has a fault to put in it.
  const int page = faults.front()->page;
  const auto whole = std::find_if(faults.begin(), faults.end(), [](const book::PageFault* f) {
    return f->kind == book::FaultKind::UnreadablePage;
  });
  // An unreadable page is shown blank as a whole, so this one line replaces the lines for its
  // objects.
  if (whole != faults.end()) {
    lines << QCoreApplication::translate("DamageReport", "%1：%2")
                 .arg(PageName(page, pageCount), WhatHappened((*whole)->kind));
    return lines;
  }
  lines << QCoreApplication::translate("DamageReport", "%1有些内容无法显示，已用标记代替：")
               .arg(PageName(page, pageCount));
  size_t overBudget = 0;
  size_t listed = 0;
  size_t unlisted = 0;
  // Faults over the budget do not use up the listed lines. With 9 damaged objects and 20 over the
  // budget, 6 are listed, one line counts the other 3 and another counts the 20.
  for (const book::PageFault* fault : faults) {
    if (fault->kind == book::FaultKind::OverBudget) {
      ++overBudget;
    } else if (listed < kMostObjectLines) {
      lines << ObjectLine(*fault);
      ++listed;
    } else {
      ++unlisted;
    }
  }
  if (unlisted > 0)
    lines << QCoreApplication::translate("DamageReport", "  · 另有 %1 项已损坏").arg(unlisted);
  if (overBudget > 0)
    lines << QCoreApplication::translate("DamageReport", "  · %1 项%2")
                 .arg(overBudget)
                 .arg(WhatHappened(book::FaultKind::OverBudget));
  return lines;
}

}  // namespace

// Page numbers mean nothing across albums, so both the told pages and the waiting faults are
// dropped.
void DamageReport::SetAlbum(const std::filesystem::path& file, int pageCount) {
  album_ = file;
  pageCount_ = pageCount;
  toldPages_.clear();
  waiting_.clear();
}

void DamageReport::Add(book::PageFault fault) {
  if (toldPages_.count(fault.page) != 0) return;
  // A page loaded again before the reader was told meets the same faults again.
  const bool waiting = std::any_of(waiting_.begin(), waiting_.end(), [&](const book::PageFault& w) {
    return w.page == fault.page && w.record == fault.record && w.kind == fault.kind;
  });
  if (!waiting) waiting_.push_back(std::move(fault));
}

QString DamageReport::TakeMessage() {
  if (waiting_.empty()) return {};
  // Whole pages are marked, not single faults: a different fault found later on one of these pages
  // is dropped by Add.
  for (const book::PageFault& fault : waiting_) toldPages_.insert(fault.page);
  // The message is built before the list is cleared, as DamageMessage reads the faults from it.
  const QString message = DamageMessage(album_, waiting_, pageCount_);
  waiting_.clear();
  return message;
}

QString UnreadableAlbumMessage(const std::filesystem::path& file, AlbumFault fault,
                               const std::string& detail) {
  const QString path = QFile::decodeName(file.string().c_str());
  QStringList lines;
  lines << QCoreApplication::translate("DamageReport", "无法读取相册“%1”。").arg(path);
  switch (fault) {
    case AlbumFault::CannotOpen:
      lines << QCoreApplication::translate("DamageReport", "文件无法打开。");
      break;
    case AlbumFault::NoIndex:
      lines << QCoreApplication::translate(
          "DamageReport",
          "文件末尾的相册目录缺失或已损坏：文件可能没有下载或复制完整（被截断），也可能不是相册。");
      break;
    case AlbumFault::NoHeader:
      lines << QCoreApplication::translate("DamageReport", "相册开头的设置、声音和封面图片已损坏。");
      break;
  }
  // Salvaging needs a file that can be read, so the command is not offered when the file could not
  // be opened. The empty string in the list becomes a blank line when the lines are joined.
  if (fault != AlbumFault::CannotOpen)
    lines << QString()
          << QCoreApplication::translate("DamageReport",
                                         "要把文件里仍然完好的图片、音乐和页面取出来，可以在终端运行：")
          << QCoreApplication::translate("DamageReport", "  ebk salvage \"%1\" 文件夹").arg(path);
  lines << QString() << QCoreApplication::translate("DamageReport", "详情：")
        << QString::fromStdString(detail);
  return lines.join(u'\n');
}

QString DamageMessage(const std::filesystem::path& file, const std::vector<book::PageFault>& faults,
                      int pageCount) {
  const QString name = QFile::decodeName(file.filename().string().c_str());
  QStringList lines;
  lines << QCoreApplication::translate("DamageReport", "相册“%1”有损坏的内容。").arg(name) << QString();
  // The map puts the pages in ascending order, whatever order they were visited in; within a page
  // the faults keep the order they were added. The pointers refer into `faults`, which must not
  // change while the map is in use.
  std::map<int, std::vector<const book::PageFault*>> byPage;
  for (const book::PageFault& fault : faults) byPage[fault.page].push_back(&fault);
  for (const auto& [page, pageFaults] : byPage) lines << PageLines(pageFaults, pageCount);
  lines << QString() << QCoreApplication::translate("DamageReport", "其余的页面照常显示，可以继续翻页。");
  const bool damaged = std::any_of(faults.begin(), faults.end(),
                                   [](const book::PageFault& f) { return book::IsDamage(f.kind); });
  if (damaged) {
    const QString path = QFile::decodeName(file.string().c_str());
    lines << QCoreApplication::translate("DamageReport",
                                         "要把相册里仍然完好的图片、音乐和页面取出来，可以在终端运行：")
          << QCoreApplication::translate("DamageReport", "  ebk salvage \"%1\" 文件夹").arg(path);
  }
  QStringList details;
  // Takes the first kMostDetails different texts and skips empty ones: details A, A, B, C, D give
  // A, B, C.
  for (const book::PageFault& fault : faults) {
    const QString detail = QString::fromStdString(fault.detail);
    if (!detail.isEmpty() && !details.contains(detail) &&
        details.size() < static_cast<qsizetype>(kMostDetails))
      details << detail;
  }
  if (!details.isEmpty())
    lines << QString() << QCoreApplication::translate("DamageReport", "详情：") << details;
  return lines.join(u'\n');
}

}  // namespace viewer
