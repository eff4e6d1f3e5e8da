/*
 * Checks how a user's ordered list of interface languages becomes one program language, and that
 * the matching translations take effect. One table-driven test looks only at the choice, as a pure
 * function of the list. The other installs two translators into the running application and reads
 * texts back through QCoreApplication::translate, so it depends on the catalogues being found at
 * run time.
 */
#include "app/ui_language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

class UiLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void languageFollowsTheUserList_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");

        QTest::addRow("German of Germany") << QStringList{"de-DE"} << "de";
        QTest::addRow("French of Canada") << QStringList{"fr-CA"} << "fr";
        QTest::addRow("Spanish") << QStringList{"es"} << "es";
        // The region may be a number: only the part before the hyphen decides, so es-419 gives es.
        QTest::addRow("Latin American Spanish") << QStringList{"es-419"} << "es";
        QTest::addRow("Italian, untranslated") << QStringList{"it"} << "en";
        QTest::addRow("none") << QStringList{} << "en";
        QTest::addRow("the C locale") << QStringList{"C"} << "en";
        // Entries without a translation are skipped, not answered with English at once: it-IT and
        // pt are passed over, and de-AT gives de.
        QTest::addRow("untranslated, then Austrian German")
            << QStringList{"it-IT", "pt", "de-AT"} << "de";
        // English ends the search like a translated language, so en-GB wins and de-DE is not
        // reached.
        QTest::addRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::addRow("French before Spanish") << QStringList{"fr", "es"} << "fr";
        QTest::addRow("an unknown name, then Spanish") << QStringList{"", "es-MX"} << "es";
    }

    void languageFollowsTheUserList() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(zv::programLanguage(uiLanguages), language);
    }

    // The translations come from the program's resources and from Qt's installed ones: a text of
    // the program and one of Qt's standard buttons in the chosen language, English for a language
    // without a translation.
    void installedTranslatorsSpeakTheLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("programText");
        QTest::addColumn<QString>("qtText");

        QTest::addRow("German") << QStringList{"de-DE"} << "de"
                                << "Gesamter Bereich"
                                << "Abbrechen";
        QTest::addRow("French") << QStringList{"fr-CA"} << "fr"
                                << "Plage entière"
                                << "Annuler";
        QTest::addRow("Spanish") << QStringList{"es"} << "es"
                                 << "Rango completo"
                                 << "Cancelar";
        QTest::addRow("Italian") << QStringList{"it"} << "en"
                                 << "Whole range"
                                 << "Cancel";
    }

    void installedTranslatorsSpeakTheLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QFETCH(QString, programText);
        QFETCH(QString, qtText);
        // Destroyed at the end of the row, they remove themselves from the application.
        QTranslator program;
        QTranslator qt;
        QCOMPARE(zv::installTranslations(uiLanguages, program, qt), language);
        // translate() returns its source text when no installed translator knows it, so the
        // Italian row expects "Whole range" unchanged.
        QCOMPARE(QCoreApplication::translate("zv::ResponsePage", "Whole range"), programText);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtText);
        // Texts in the source language need no catalogue: the program's translator stays empty for
        // en and must be loaded for de, fr and es.
        QCOMPARE(program.isEmpty(), language == "en");
    }
};

}  // namespace

// Creates a QCoreApplication, which installing translators requires, without needing a display.
QTEST_GUILESS_MAIN(UiLanguageTest)
#include "ui_language_test.moc"
