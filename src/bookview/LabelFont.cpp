#include "bookview/LabelFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "album/CodePage.h"
#include "album/Limits.h"

namespace bookview {

namespace {

// Free fonts by kind, best first (Debian: fonts-noto-cjk, fonts-arphic-ukai, fonts-liberation2,
// fonts-droid-fallback). A font missing here is skipped by the font matcher.
const QStringList kSongFonts = {"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC",
                                "Droid Sans Fallback"};
const QStringList kHeiFonts = {"Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback"};
const QStringList kKaiFonts = {"AR PL UKai CN", "Noto Serif CJK SC", "Droid Sans Fallback"};
const QStringList kCjkFallback = {"Noto Sans CJK SC", "Droid Sans Fallback"};

QStringList Then(QStringList first, const QStringList& rest) {
  first << rest;
  return first;
}

struct Substitution {
  QStringList names;  // Windows names, Chinese and English
  QStringList fonts;
};

// Which installed fonts stand in for the fonts Windows albums name. Song (Ming) faces become a
// serif CJK face, Hei and the sans faces a sans CJK face, Kai and the calligraphic faces the
// Kai face; FangSong, for which no free face exists, takes the Song face, its nearest relative.
std::vector<Substitution> Substitutions() {
  return {
      {{"宋体", "SimSun", "新宋体", "NSimSun", "宋体-方正超大字符集", "华文宋体", "STSong", "华文中宋",
        "STZhongsong", "仿宋_GB2312", "仿宋", "FangSong", "FangSong_GB2312", "华文仿宋", "STFangsong",
        "MingLiU", "PMingLiU", "细明体", "新细明体"},
       kSongFonts},
      {{"黑体", "SimHei", "微软雅黑", "Microsoft YaHei", "华文细黑", "STXihei", "华文黑体", "STHeiti", "幼圆",
        "YouYuan", "方正姚体", "FZYaoTi", "华文彩云", "STCaiyun", "华文琥珀", "STHupo"},
       kHeiFonts},
      {{"楷体_GB2312", "楷体", "KaiTi", "KaiTi_GB2312", "华文楷体", "STKaiti", "隶书", "LiSu", "华文隶书",
        "STLiti", "华文行楷", "STXingkai", "华文新魏", "STXinwei", "方正舒体", "FZShuTi", "标楷体",
        "DFKai-SB"},
       kKaiFonts},
      {{"Arial", "Helvetica", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Verdana", "Segoe UI",
        "MS Shell Dlg", "MS Shell Dlg 2", "System"},
       Then({"Liberation Sans", "DejaVu Sans"}, kCjkFallback)},
      {{"Times New Roman", "Times", "MS Serif", "Georgia"},
       Then({"Liberation Serif", "DejaVu Serif"}, kSongFonts)},
      {{"Courier New", "Courier", "Fixedsys", "Lucida Console", "Consolas"},
       Then({"Liberation Mono", "DejaVu Sans Mono"}, kCjkFallback)},
  };
}

// The installed fonts that stand in for a font name, best first: the font itself when this
// machine has it, then the stand-ins of its kind.
QStringList InstalledFamilies(const QString& name) {
  static const std::vector<Substitution> substitutions = Substitutions();
  QStringList candidates;
  if (!name.isEmpty()) candidates << name;
  for (const Substitution& s : substitutions)
    if (s.names.contains(name, Qt::CaseInsensitive)) candidates << s.fonts;
  candidates << kCjkFallback;
  QStringList installed;
  for (const QString& family : candidates)
    if (QFontDatabase::hasFamily(family) && !installed.contains(family)) installed << family;
  return installed;
}

}  // namespace

int FontPixelSize(int32_t storedHeight) {
  // A height of 0 asks for the font's default size, that of a label's font when nothing is stored.
  if (storedHeight == 0) storedHeight = album::TLabelFont{}.Height;
  const int64_t height = storedHeight;  // negating the smallest int32 is fine in 64 bits
  const int64_t pixels = height < 0 ? -height : height * 5 / 6;
  return static_cast<int>(std::clamp<int64_t>(pixels, 1, album::kMaxFontPixels));
}

QFont LabelFont(const album::TLabelFont& font) {
  const QString name = QString::fromStdString(album::Utf8FromCp936(font.Name)).trimmed();
  QFont f;
  // The stand-ins of a Latin font end with Chinese faces, so the Chinese characters of its line
  // still show in a matching face.
  const QStringList families = InstalledFamilies(name);
  if (!families.isEmpty()) f.setFamilies(families);
  f.setPixelSize(FontPixelSize(font.Height));
  f.setBold((font.Style & album::kFsBold) != 0);
  f.setItalic((font.Style & album::kFsItalic) != 0);
  f.setUnderline((font.Style & album::kFsUnderline) != 0);
  f.setStrikeOut((font.Style & album::kFsStrikeOut) != 0);
  f.setKerning(false);
  return f;
}

}  // namespace bookview
