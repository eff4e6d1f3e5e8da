#pragma once
// The language the program speaks, and the translators that make it speak it.
//
// English is the source language: its texts are those in the code, so it has no translation.
// Every other language has one compiled into the program's resources,
// :/i18n/chain-pendulum_<language>.qm, so that the program reads no file of its own. Qt's own
// texts (standard buttons, dialogs) come from Qt's qtbase_<language>.qm where Qt's translations
// are installed.

#include <QString>
#include <QStringList>

class QTranslator;

namespace zv {

// The program's language for the user's interface languages, most wanted first, as
// QLocale::uiLanguages() lists them ("de-DE", "fr", "es-419"): the language of the first of them
// that is English or has a translation, as its two-letter code; "en" if none is.
QString programLanguage(const QStringList& uiLanguages);

// Loads the program's translation and Qt's own for programLanguage(uiLanguages) into `program`
// and `qt` and installs them in the application, which must exist; for English, neither. Widgets
// take their texts when they are built, so this runs before the first of them. The translators
// stay the caller's and must outlive every text they give. Returns the language chosen.
QString installTranslations(const QStringList& uiLanguages, QTranslator& program, QTranslator& qt);

}  // namespace zv
