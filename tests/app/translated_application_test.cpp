// The program started by a German user: the application picks German from the environment, as
// Qt reads it, and the window is built in it.

#include "app/application.h"

#include <QPushButton>
#include <QtTest>

#include "../view/gl_driver_pin.h"

namespace {

class TranslatedApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsBuiltInTheUsersLanguage() {
        auto* app = qobject_cast<zv::Application*>(qApp);
        QVERIFY(app != nullptr);
        QCOMPARE(app->language(), QString("de"));
        // A button that takes its text when built: built before the translation, it stays English.
        QStringList texts;
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            for (const auto* button : w->findChildren<QPushButton*>()) {
                texts << button->text();
            }
        }
        QVERIFY2(texts.contains("Gesamter Bereich"), qPrintable(texts.join(", ")));
        QVERIFY(!texts.contains("Whole range"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Before the application exists: Qt reads the user's languages once.
    qputenv("LANGUAGE", "de_DE:de");
    qputenv("LC_ALL", "de_DE.UTF-8");
    zv::Application app(argc, argv);
    TranslatedApplicationTest test;
    const int status = QTest::qExec(&test, argc, argv);
    zv::test::keepGlDriverLoaded();
    return status;
}

#include "translated_application_test.moc"
