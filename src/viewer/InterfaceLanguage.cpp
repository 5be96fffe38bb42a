#include "viewer/InterfaceLanguage.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace viewer {

namespace {

// Where the build puts the program's translations (qt_add_translations in src/viewer).
const char* const kOwnTranslations = ":/i18n/ebkview_%1.qm";
const char* const kEnglish = "en";

bool IsChinese(const QString& language) {
  return language == u"zh" || language.startsWith(u"zh_");
}

bool HasTranslation(const QString& language) {
  return QFile::exists(QString::fromLatin1(kOwnTranslations).arg(language));
}

// "en-US" and "en_US.UTF-8" as "en_US".
QString Normalised(QString language) {
  language.replace(u'-', u'_');
  return language.section(u'.', 0, 0).section(u'@', 0, 0);
}

bool Install(QTranslator* translator, const QString& file) {
  if (!translator->load(file)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

QString InterfaceLanguageFor(const QStringList& uiLanguages) {
  bool otherLanguage = false;
  for (const QString& given : uiLanguages) {
    const QString language = Normalised(given);
    if (IsChinese(language)) return {};
    if (language.isEmpty() || language == u"C" || language == u"POSIX") continue;
    if (HasTranslation(language)) return language;
    const QString base = language.section(u'_', 0, 0);
    if (HasTranslation(base)) return base;
    otherLanguage = true;
  }
  return otherLanguage ? QString::fromLatin1(kEnglish) : QString();
}

void InstallInterfaceLanguage() {
  const QStringList languages = QLocale::system().uiLanguages();
  const QString language = InterfaceLanguageFor(languages);
  auto* app = QCoreApplication::instance();
  if (!language.isEmpty()) {
    Install(new QTranslator(app), QString::fromLatin1(kOwnTranslations).arg(language));
    return;  // Qt's own texts are written in English
  }
  // Chinese: Qt's dialogs in the Chinese the user asked for (zh_CN, zh_TW ...), simplified when
  // the locale does not say.
  QString chinese = QStringLiteral("zh_CN");
  for (const QString& given : languages)
    if (IsChinese(Normalised(given))) {
      if (Normalised(given).contains(u'_')) chinese = Normalised(given);
      break;
    }
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* catalogue : {"qtbase_", "qtwebengine_"}) {
    const QString file = folder + u'/' + QString::fromLatin1(catalogue) + chinese + QStringLiteral(".qm");
    Install(new QTranslator(app), file);
  }
}

QFont InterfaceFont() {
  QFont font = QApplication::font();
  // Noto Sans CJK and Droid Sans Fallback are installed with the viewer; WenQuanYi and Source Han
  // Sans serve the same on other systems.
  font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                    QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback"),
                    QStringLiteral("sans-serif")});
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace viewer
