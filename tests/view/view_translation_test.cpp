// The canvas, its menu and its readout under a translator: every text they show is a
// translation from their own context.

#include <QSlider>
#include <QtTest>

#include "support/bracketing_translator.h"
#include "support/canvas_rig.h"
#include "view/canvas_menu.h"
#include "view/status_readout.h"

using zv::test::BracketingTranslator;

class ViewTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // Every line of the readout in each state it can show, but the run time's number, which
    // stays as the program formats it.
    void readoutLinesAreTranslated_data() {
        using State = zv::RunStatus::State;
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<int>("magnification");
        QTest::addColumn<int>("lines");
        QTest::addRow("stopped") << int(State::Stopped) << false << false << 1 << 3;
        QTest::addRow("running, magnified") << int(State::Running) << false << false << 10 << 4;
        QTest::addRow("paused") << int(State::Paused) << false << false << 1 << 2;
        QTest::addRow("frozen") << int(State::Running) << false << true << 1 << 2;
        QTest::addRow("replay") << int(State::Paused) << true << false << 1 << 2;
    }
    void readoutLinesAreTranslated() {
        QFETCH(int, state);
        QFETCH(bool, replay);
        QFETCH(bool, frozen);
        QFETCH(int, magnification);
        QFETCH(int, lines);
        const BracketingTranslator translator{{"zv::StatusReadout"}};
        zv::RunStatus status;
        status.state = static_cast<zv::RunStatus::State>(state);
        status.replay = replay;
        status.limitReached = frozen;
        status.time = 12.344f;
        status.realTimeFactor = 1.0f;
        const QStringList shown = zv::StatusReadout(status, magnification).lines();
        QCOMPARE(shown.size(), lines);
        for (const QString& line : shown) {
            QVERIFY2(BracketingTranslator::translated(line), qPrintable(line));
        }
        QCOMPARE(shown[1], BracketingTranslator::bracketed("12.34 s"));
    }

    // The menu's entries, and what the canvas tells a pointer and a screen reader.
    void menuAndCanvasTextsAreTranslated() {
        {
            const BracketingTranslator menu{{"zv::CanvasMenu"}};
            using M = zv::CanvasMenu;
            for (const QString& entry :
                 {M::straightenText(), M::magnifyText(), M::reduceText(), M::trueSizeText(),
                  M::copySetupText(), M::pasteSetupText(), M::stepText()}) {
                QVERIFY2(BracketingTranslator::translated(entry), qPrintable(entry));
            }
        }
        const BracketingTranslator canvas{{"zv::Canvas"}};
        zv::test::CanvasStack stack;
        QSlider* slider = stack.canvas.replaySlider();
        for (const QString& text :
             {stack.canvas.toolTip(), stack.canvas.accessibleName(),
              stack.canvas.accessibleDescription(), slider->toolTip(), slider->accessibleName()}) {
            QVERIFY2(BracketingTranslator::translated(text), qPrintable(text));
        }
    }
};

QTEST_MAIN(ViewTranslationTest)
#include "view_translation_test.moc"
