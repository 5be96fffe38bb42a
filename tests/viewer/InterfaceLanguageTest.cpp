// The interface follows the user's locale: Chinese, in which it is written, or English from the
// translation built into the program; the album's own text is never translated.
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <fstream>

#include "ViewerFixture.h"
#include "ViewerProcess.h"
#include "viewer/InterfaceLanguage.h"

namespace viewertest {
namespace {

TEST(InterfaceLanguage, TheFirstLanguageTheViewerSpeaksDecides) {
  TestDirectory();
  struct Case {
    QStringList given;
    QString chosen;
  };
  for (const Case& c : {
           Case{{QStringLiteral("en-US"), QStringLiteral("en")}, QStringLiteral("en")},
           Case{{QStringLiteral("en_GB.UTF-8")}, QStringLiteral("en")},
           Case{{QStringLiteral("zh-CN")}, QString()},
           Case{{QStringLiteral("zh-TW"), QStringLiteral("en")}, QString()},
           Case{{QStringLiteral("fr-FR"), QStringLiteral("zh-CN")}, QString()},
           Case{{QStringLiteral("de-DE"), QStringLiteral("de")}, QStringLiteral("en")},
           Case{{QStringLiteral("C")}, QString()},
           Case{{}, QString()},
       }) {
    EXPECT_EQ(viewer::InterfaceLanguageFor(c.given), c.chosen) << c.given.join(u',').toStdString();
  }
}

// Every text of the interface has its English, with the same places for what is filled in: a text
// added to the source and gathered by update_translations but left untranslated fails here.
TEST(InterfaceLanguage, EveryTextHasItsEnglish) {
  QFile file(QStringLiteral(EBK_SOURCE_DIR "/src/viewer/translations/ebkview_en.ts"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader ts(&file);
  QString source;
  int messages = 0;
  const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
  while (!ts.atEnd()) {
    if (ts.readNext() != QXmlStreamReader::StartElement) continue;
    if (ts.name() == u"source") source = ts.readElementText();
    if (ts.name() != u"translation") continue;
    ++messages;
    const bool unfinished = ts.attributes().value(QStringLiteral("type")) == u"unfinished";
    const QString english = ts.readElementText();
    EXPECT_FALSE(unfinished || english.isEmpty()) << source.toStdString();
    QStringList wanted, given;
    for (const auto& match : placeholder.globalMatch(source)) wanted << match.captured();
    for (const auto& match : placeholder.globalMatch(english)) given << match.captured();
    wanted.sort();
    given.sort();
    EXPECT_EQ(given, wanted) << source.toStdString();
  }
  EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
  EXPECT_GT(messages, 100);
}

// Chinese text in a sans-serif face whatever the locale: the interface font is a CJK sans face.
TEST(InterfaceLanguage, TheInterfaceFontIsASansCjkFace) {
  TestDirectory();
  const QFont font = viewer::InterfaceFont();
  const QFontInfo face(font);
  // The face itself draws the Chinese, so that no fallback face of the desktop's choosing does.
  EXPECT_TRUE(QRawFont::fromFont(font).supportsCharacter(QChar(0x9875))) << face.family().toStdString();
  EXPECT_TRUE(face.family().contains(QStringLiteral("Sans")) || face.family().contains(QStringLiteral("Hei")))
      << face.family().toStdString();
  EXPECT_FALSE(face.family().contains(QStringLiteral("Kai"))) << face.family().toStdString();
}

// The program as started from a desktop in each locale: the box about an album it cannot read
// speaks the locale's language (its technical detail may stay as the reader wrote it).
TEST(InterfaceLanguage, TheProgramSpeaksTheLocalesLanguage) {
  const std::filesystem::path empty = TestDirectory() / "language-empty.ebk";
  { std::ofstream(empty, std::ios::binary | std::ios::trunc); }
  struct Case {
    std::map<QString, QString> settings;
    const char* expected;
    const char* absent;
  };
  const std::vector<Case> cases = {
      {{{QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8")}}, "Cannot read the album", "无法读取相册"},
      {{{QStringLiteral("LC_ALL"), QStringLiteral("zh_CN.UTF-8")}}, "无法读取相册", "Cannot read the album"},
      {{{QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8")},
        {QStringLiteral("LANGUAGE"), QStringLiteral("en")}},
       "Cannot read the album",
       "无法读取相册"},
      {{{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}}, "无法读取相册", "Cannot read the album"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ViewerProcess viewer;
    viewer.SetLanguage(c.settings);
    ASSERT_TRUE(viewer.Start(empty, "language-" + std::to_string(run++))) << viewer.Output().toStdString();
    const QString said = QString::fromUtf8(viewer.Output());
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.expected))) << said.toStdString();
    EXPECT_FALSE(said.contains(QString::fromUtf8(c.absent))) << said.toStdString();
    viewer.Stop();
  }
}

}  // namespace
}  // namespace viewertest
