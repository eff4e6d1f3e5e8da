#include "panel/step_spin_box.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

// The step's input as the user types over it: whatever part of "2^-9" the mouse selected, the
// text typed is read as a whole, and Return sets that k.

namespace {
class StepSpinBoxTest : public QObject {
    Q_OBJECT

private slots:
    void typedTextIsReadAsAWhole_data() {
        QTest::addColumn<bool>("withPrefix");  // the selection takes the "2^-" along
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("k");  // after Return
        QTest::addColumn<QString>("shown");
        QTest::addRow("all, 2^-12") << true << "2^-12" << 12 << "2^-12";
        QTest::addRow("all, 2^-6") << true << "2^-6" << 6 << "2^-6";
        QTest::addRow("all, 12") << true << "12" << 12 << "2^-12";
        QTest::addRow("all, -16") << true << "-16" << 16 << "2^-16";
        QTest::addRow("number, 12") << false << "12" << 12 << "2^-12";
        QTest::addRow("number, 7") << false << "7" << 7 << "2^-7";
        // Out of range: the keystroke that leaves the range is refused, and Return keeps k.
        QTest::addRow("all, 2^-17") << true << "2^-17" << 9 << "2^-9";
        QTest::addRow("all, 2^-5") << true << "2^-5" << 9 << "2^-9";
    }
    void typedTextIsReadAsAWhole() {
        QFETCH(bool, withPrefix);
        QFETCH(QString, typed);
        QFETCH(int, k);
        QFETCH(QString, shown);
        zv::StepSpinBox box;
        box.setRange(6, 16);
        box.setValue(9);
        box.resize(160, box.sizeHint().height());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY((box.activateWindow(), QTest::qWaitForWindowActive(&box)));
        QLineEdit* edit = box.findChild<QLineEdit*>();
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->text(), QString("2^-9"));
        // A drag of the mouse across the whole text, or the number taken with the keys.
        if (withPrefix) {
            const int y = edit->height() / 2;
            QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
            QTest::mouseMove(edit, QPoint(edit->width() - 2, y));
            QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 2, y));
        } else {
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        }
        QCOMPARE(edit->selectedText(), QString(withPrefix ? "2^-9" : "9"));

        QSignalSpy changes(&box, &QSpinBox::valueChanged);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(box.value(), k);
        QCOMPARE(edit->text(), shown);
        if (k != 9) {
            QVERIFY(!changes.isEmpty());
            QCOMPARE(changes.last().first().toInt(), k);
        }
    }

    // In the program's languages the box reads "2^-12" and "12" as k = 12, typed over the
    // whole text.
    void typedInTheUsersLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        for (const char* locale : {"C", "de_DE", "fr_FR", "es_ES"}) {
            for (const char* typed : {"2^-12", "12"}) {
                QTest::addRow("%s, %s", locale, typed) << locale << typed;
            }
        }
    }
    void typedInTheUsersLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        zv::StepSpinBox box;
        box.setLocale(QLocale(locale));
        box.setRange(6, 16);
        box.setValue(9);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY((box.activateWindow(), QTest::qWaitForWindowActive(&box)));
        QLineEdit* edit = box.findChild<QLineEdit*>();
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->text(), "2^-9");
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(box.value(), 12);
    }

    // Where the locale writes numbers in digits of its own, the box shows them and reads them
    // back, as well as 0 to 9.
    void readsTheLocalesOwnDigits_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        for (const char* locale : {"ar_EG", "fa_IR", "de_DE"}) {
            QTest::addRow("%s, own digits", locale)
                << locale << "2^-" + QLocale(locale).toString(12);
            QTest::addRow("%s, 0 to 9", locale) << locale << "2^-12";
        }
    }
    void readsTheLocalesOwnDigits() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        zv::StepSpinBox box;
        box.setLocale(QLocale(locale));
        box.setRange(6, 16);
        box.setValue(9);
        QLineEdit* edit = box.findChild<QLineEdit*>();
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->text(), "2^-" + QLocale(locale).toString(9));
        edit->setText(text);
        box.interpretText();
        QCOMPARE(box.value(), 12);
        QCOMPARE(edit->text(), "2^-" + QLocale(locale).toString(12));
    }
};

}  // namespace

QTEST_MAIN(StepSpinBoxTest)
#include "step_spin_box_test.moc"
