/*
 * Picks a language by probing the compiled-in resources, so there is no list of languages to keep
 * in step here. installTranslations() takes that choice, stops early for the source language, and
 * otherwise loads two catalogues independently: either can fail without holding back the other.
 */
#include "app/ui_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zv {

namespace {

const QString SOURCE_LANGUAGE = QStringLiteral("en");

QString programTranslation(const QString& language) {
    return QStringLiteral(":/i18n/chain-pendulum_%1.qm").arg(language);
}

}  // namespace

QString programLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        // QLocale names an unknown language C: a later entry may still be known.
        if (language == QLocale::C || language == QLocale::AnyLanguage) {
            continue;
        }
        // English has no resource to find, so it is matched before the lookup: {"en-GB", "de"}
        // gives "en" instead of falling through to German.
        if (language == QLocale::English) {
            return SOURCE_LANGUAGE;
        }
        // The territory drops out here: "de-AT" and "de-DE" both look for chain-pendulum_de.qm.
        const QString code = QLocale::languageToCode(language);
        if (QFile::exists(programTranslation(code))) {
            return code;
        }
    }
    return SOURCE_LANGUAGE;
}

QString installTranslations(const QStringList& uiLanguages, QTranslator& program, QTranslator& qt) {
    const QString language = programLanguage(uiLanguages);
    if (language == SOURCE_LANGUAGE) {
        return language;
    }
    if (program.load(programTranslation(language))) {
        QCoreApplication::installTranslator(&program);
    }
    // Without Qt's translations installed, Qt's few texts stay English beside the program's.
    if (qt.load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
    // The choice itself, whether or not the loads succeeded.
    return language;
}

}  // namespace zv
