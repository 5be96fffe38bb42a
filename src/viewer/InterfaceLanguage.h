#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace viewer {

// The interface speaks the user's language where the viewer has it: Chinese, in which its texts are
// written, or a translation built into the program (English). The album's own text is never
// translated.
//
// The language for `uiLanguages` (the user's languages, most wanted first, as QLocale gives them
// from LANGUAGE, LC_ALL, LC_MESSAGES and LANG): "" for Chinese, else the name of a translation
// the program carries ("en"). The first language that is Chinese or has a translation decides;
// a list of other languages gets English, which more of their speakers read than Chinese; the
// bare "C" locale of a system without one gets Chinese.
QString InterfaceLanguageFor(const QStringList& uiLanguages);

// Installs the translation for the user's locale, and Qt's own (its dialogs and buttons) for the
// same language. Call once, after the application object exists and before the first window.
void InstallInterfaceLanguage();

// The interface's font (menus, dialogs, the keys help, tool tips): a sans-serif face that has the
// Chinese characters, in every locale, so that the desktop never picks a calligraphic face for
// the Chinese text. The book's own captions keep their designed font.
QFont InterfaceFont();

}  // namespace viewer
