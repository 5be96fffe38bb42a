/*
 * Finds the emulator's folder, vets the names of files requested from it and reads its version
 * from package.json. A folder counts only when it holds the player script, and an empty path
 * stands for no player. The other two functions accept that empty path, so the result of
 * FlashPlayerFolder can be passed to them unchecked.
 */
#include "players/FlashPlayerFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstdlib>

namespace players {

namespace {

const char* const kPlayerScript = "ruffle.js";

bool HoldsPlayer(const std::filesystem::path& folder) {
  std::error_code ignored;
  return !folder.empty() && std::filesystem::is_regular_file(folder / kPlayerScript, ignored);
}

}  // namespace

std::filesystem::path FlashPlayerFolder() {
  // A set variable is final: when its folder lacks the script the result is empty and no other
  // place is tried.
  if (const char* chosen = std::getenv("EBKVIEW_FLASH_PLAYER"); chosen != nullptr)
    return HoldsPlayer(chosen) ? std::filesystem::path(chosen) : std::filesystem::path();
  std::vector<std::filesystem::path> candidates;
  // applicationDirPath needs the application object.
  if (QCoreApplication::instance() != nullptr) {
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    candidates.push_back(programFolder.parent_path() / "share" / "ebkview" / "ruffle");
  }
#ifdef EBK_FLASH_PLAYER_BUILD_DIR
  candidates.emplace_back(EBK_FLASH_PLAYER_BUILD_DIR);
#endif
  for (const auto& folder : candidates)
    if (HoldsPlayer(folder)) return folder;
  return {};
}

std::filesystem::path FlashPlayerFile(const std::filesystem::path& folder, const QString& name) {
  // The first character cannot be a dot and separators are not allowed: "../a.js" is refused,
  // "a.b.js" passes.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*\\.(js|wasm)$"));
  if (folder.empty() || !plain.match(name).hasMatch()) return {};
  const std::filesystem::path file = folder / name.toStdString();
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored) ? file : std::filesystem::path();
}

uint32_t FlashVersionOf(const std::filesystem::path& folder) {
  if (folder.empty()) return 0;
  QFile description(QString::fromStdString((folder / "package.json").string()));
  if (!description.open(QIODevice::ReadOnly)) return 0;
  const QString version =
      QJsonDocument::fromJson(description.read(64 * 1024)).object()[u"version"].toString();
  static const QRegularExpression numbers(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)"));
  const QRegularExpressionMatch match = numbers.match(version);
  if (!match.hasMatch()) return 0;
  const auto part = [&](int i) { return std::min(match.captured(i).toUInt(), 255u); };
  // Capping at 255 keeps a number out of its neighbour's bits; 1.2.3 gives 0x02010003.
  return part(2) << 24 | part(1) << 16 | part(3);
}

}  // namespace players
