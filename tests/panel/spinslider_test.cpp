/*
 * Tests a layout that couples a slider having positions 0 to 99 with a two-decimal spin box,
 * driving it through setValue, setRange and simulated keys. Qt Test runs the private slots,
 * calling a test once for each row of its _data function, and each run builds a fresh Pair, so no
 * state passes between rows. A QSignalSpy is attached only after Pair has set range and value, so
 * the emissions counted come from the action under test. Expected numbers follow two mappings:
 * value to position truncates, while position to value interpolates without rounding.
 */
#include "panel/spinslider.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWidget>

namespace {

// A spin-slider laid out in a window of its own, reached through its layout items as the
// panel's users see it: slider on the left, spin box on the right.
struct Pair {
    // setLayout makes window the parent of pair, and a QWidget deletes its layout when destroyed.
    // Members are destroyed in reverse order, so pair detaches itself first; declared the other
    // way round, window would delete an object that is not on the heap.
    QWidget window;
    zv::SpinSlider pair;  // after window: it must go before the widget hosting its controls
    QSlider* slider = nullptr;
    QDoubleSpinBox* spinBox = nullptr;

    Pair(double minimum, double maximum, double value) {
        window.setLayout(&pair);
        // The cast gives null if the item holds another kind of widget;
        // controlsAreLaidOutAsSliderThenSpinBox checks for that.
        slider = qobject_cast<QSlider*>(pair.itemAt(0)->widget());
        spinBox = qobject_cast<QDoubleSpinBox*>(pair.itemAt(1)->widget());
        // Range before value, because setValue clamps to the range in force.
        pair.setRange(minimum, maximum);
        pair.setValue(value);
        window.show();
    }
};

// Collects the first argument of each recorded signal in order, so one list comparison checks both
// the number of emissions and their values. An empty list means nothing was emitted.
QList<double> emitted(const QSignalSpy& spy) {
    QList<double> values;
    for (const auto& arguments : spy) {
        values.append(arguments.at(0).toDouble());
    }
    return values;
}

// Ctrl+A selects the old text so that the keys replace it instead of being inserted into it. No
// Enter follows, so callers rely on the value changing while typing.
void typeInto(QDoubleSpinBox* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

}  // namespace

class SpinSliderTest : public QObject {
    Q_OBJECT

private slots:
    // Must run before any widget exists: the tests compare text such as "1.99", and a locale with
    // a decimal comma would show it differently.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void controlsAreLaidOutAsSliderThenSpinBox() {
        Pair p(1, 8, 2);
        // A failed QVERIFY returns from the test, so the pointers are not dereferenced below when
        // null.
        QVERIFY(p.slider);
        QVERIFY(p.spinBox);
        QCOMPARE(p.slider->orientation(), Qt::Horizontal);
        QCOMPARE(p.slider->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(p.spinBox->decimals(), 2);
        QCOMPARE(p.slider->parentWidget(), &p.window);
    }

    // Position is (value - minimum) / (maximum - minimum) * 99, cut to an integer: 1/7 * 99 =
    // 14.14 gives 14. Only the half way row tells truncation from rounding, as 49.5 would round to
    // 50.
    void valueSetsSliderPosition_data() {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::addRow("one seventh, truncated") << 1.0 << 8.0 << 2.0 << 14;
        QTest::addRow("minimum") << 1.0 << 8.0 << 1.0 << 0;
        QTest::addRow("maximum") << 1.0 << 8.0 << 8.0 << 99;
        QTest::addRow("half way truncates 49.5") << 0.0 << 50.0 << 25.0 << 49;
    }
    void valueSetsSliderPosition() {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(int, position);
        Pair p(minimum, maximum, value);
        QCOMPARE(p.slider->value(), position);
    }

    // The slider's move to 14 must not feed back into the value: position 14 stands for 197/99,
    // about 1.99, which would cause a second emission and overwrite the typed 2.
    void typingMovesSliderAndEmitsOnce() {
        Pair p(1, 8, 1);
        QSignalSpy spy(&p.pair, &zv::SpinSlider::valueChanged);
        typeInto(p.spinBox, "2");
        QCOMPARE(emitted(spy), QList<double>{2.0});
        QCOMPARE(p.slider->value(), 14);
        QCOMPARE(p.pair.value(), 2.0);
    }

    // Each key moves the slider by whole positions; every new position emits once.
    void sliderMoveEmitsInterpolatedValue_data() {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("emissions");
        QTest::addColumn<double>("carried");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        // Page Up adds 10 positions and each Right adds 1, giving 14 in five emissions. Its value
        // is 1 + 7 * 14/99 = 197/99.
        const QList<int> toFourteen{Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                                    Qt::Key_Right};
        QTest::addRow("position 14 carries 197/99 unrounded")
            << 1.0 << 8.0 << 1.0 << toFourteen << 5 << 197.0 / 99 << "1.99" << 1.99;
        QTest::addRow("last position is exactly the maximum")
            << 1.0 << 8.0 << 1.0 << QList<int>{Qt::Key_End} << 1 << 8.0 << "8.00" << 8.0;
        QTest::addRow("first position is exactly the minimum")
            << 1.0 << 8.0 << 8.0 << QList<int>{Qt::Key_Home} << 1 << 1.0 << "1.00" << 1.0;
        // 0.05 has no exact binary form, so computing minimum plus width could miss the maximum by
        // a last bit; the end position must still give exactly 0.5.
        QTest::addRow("non-representable range ends")
            << 0.05 << 0.5 << 0.05 << QList<int>{Qt::Key_End} << 1 << 0.5 << "0.50" << 0.5;
        QTest::addRow("one page of 0..200") << 0.0 << 200.0 << 0.0 << QList<int>{Qt::Key_PageUp}
                                            << 1 << 2000.0 / 99 << "20.20" << 20.2;
    }
    void sliderMoveEmitsInterpolatedValue() {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, start);
        QFETCH(QList<int>, keys);
        QFETCH(int, emissions);
        QFETCH(double, carried);
        QFETCH(QString, shown);
        QFETCH(double, value);
        Pair p(minimum, maximum, start);
        QSignalSpy spy(&p.pair, &zv::SpinSlider::valueChanged);
        for (int key : keys) {
            QTest::keyClick(p.slider, static_cast<Qt::Key>(key));
        }
        // Checked first, since a failure returns before spy.last() could be called on an empty
        // spy.
        QCOMPARE(spy.count(), emissions);
        // Bit for bit: the interpolation must not round to the spin box's two decimals.
        QVERIFY2(spy.last().at(0).toDouble() == carried,
                 qPrintable(QString::number(spy.last().at(0).toDouble(), 'g', 17)));
        // The spin box and value() hold the rounded number, though the signal carried the
        // unrounded one: 1.99 against 1.98989...
        QCOMPARE(p.spinBox->text(), shown);
        QCOMPARE(p.pair.value(), value);
    }

    // One arrow press is worth one slider step: a ninety-ninth of the range.
    void arrowStepsOneSliderStep_data() {
        // The 0..200 row is sensitive to rounding: the step is 2.0202, and a rounded 2.02 would
        // map to 2.02/200 * 99 = 0.9999, which truncates to position 0 instead of 1.
        QTest::addColumn<double>("maximum");
        QTest::addRow("0..50") << 50.0;
        QTest::addRow("0..200") << 200.0;
    }
    void arrowStepsOneSliderStep() {
        QFETCH(double, maximum);
        Pair p(0, maximum, 0);
        QSignalSpy spy(&p.pair, &zv::SpinSlider::valueChanged);
        QTest::keyClick(p.spinBox, Qt::Key_Up);
        QCOMPARE(emitted(spy), QList<double>{maximum / 99});
        QCOMPARE(p.slider->value(), 1);
        QTest::keyClick(p.spinBox, Qt::Key_Down);
        QCOMPARE(p.pair.value(), 0.0);
        QCOMPARE(p.slider->value(), 0);
    }

    // Unlike a slider move, setValue emits the rounded value: 1.428 becomes 1.43, at position
    // 0.43/7 * 99 = 6.08, cut to 6. Rounding and clamping come before the comparison with the
    // current value, so 9.5 is silent when the value is already 8.
    void setValueRoundsClampsAndEmitsOnlyOnChange_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("input");
        QTest::addColumn<QList<double>>("emissions");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::addRow("rounds to two decimals")
            << 2.0 << 1.428 << QList<double>{1.43} << "1.43" << 1.43 << 6;
        QTest::addRow("same value after rounding")
            << 1.43 << 1.43 << QList<double>{} << "1.43" << 1.43 << 6;
        QTest::addRow("beyond the maximum clamps")
            << 2.0 << 9.5 << QList<double>{8.0} << "8.00" << 8.0 << 99;
        QTest::addRow("below the minimum clamps")
            << 2.0 << -3.0 << QList<double>{1.0} << "1.00" << 1.0 << 0;
        QTest::addRow("beyond the maximum already there")
            << 8.0 << 9.5 << QList<double>{} << "8.00" << 8.0 << 99;
    }
    void setValueRoundsClampsAndEmitsOnlyOnChange() {
        QFETCH(double, start);
        QFETCH(double, input);
        QFETCH(QList<double>, emissions);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QFETCH(int, position);
        Pair p(1, 8, start);
        QSignalSpy spy(&p.pair, &zv::SpinSlider::valueChanged);
        p.pair.setValue(input);
        QCOMPARE(emitted(spy), emissions);
        QCOMPARE(p.spinBox->text(), shown);
        QCOMPARE(p.pair.value(), value);
        QCOMPARE(p.slider->value(), position);
    }

    // setRange emits even when the value stays the same, because its position may shift: 2 moves
    // from 14 to 19 (19.8 truncated) in 0..10. Clamping adds a second emission, and both carry the
    // clamped value, never the old one.
    void setRangeEmitsCurrentValue_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QList<double>>("emissions");
        QTest::addColumn<int>("position");
        QTest::addRow("inside: once, unchanged") << 2.0 << 0.0 << 10.0 << QList<double>{2.0} << 19;
        QTest::addRow("above: twice, clamped")
            << 7.0 << 1.0 << 5.0 << QList<double>{5.0, 5.0} << 99;
        QTest::addRow("below: twice, clamped") << 2.0 << 3.0 << 8.0 << QList<double>{3.0, 3.0} << 0;
    }
    void setRangeEmitsCurrentValue() {
        QFETCH(double, start);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QList<double>, emissions);
        QFETCH(int, position);
        Pair p(1, 8, start);
        QSignalSpy spy(&p.pair, &zv::SpinSlider::valueChanged);
        p.pair.setRange(minimum, maximum);
        QCOMPARE(emitted(spy), emissions);
        QCOMPARE(p.slider->value(), position);
        // The arrow step follows the new range.
        p.pair.setValue(minimum);
        // Going to the minimum may itself have emitted, which must not count towards the arrow
        // press. For 1..5 that press then gives 1 + 4/99.
        spy.clear();
        QTest::keyClick(p.spinBox, Qt::Key_Up);
        QCOMPARE(emitted(spy), QList<double>{minimum + (maximum - minimum) / 99});
    }

    void disabledRefusesInputButFollowsSetValue() {
        Pair p(1, 8, 2);
        QSignalSpy spy(&p.pair, &zv::SpinSlider::valueChanged);
        p.pair.setEnabled(false);
        QVERIFY(!p.slider->isEnabled());
        QVERIFY(!p.spinBox->isEnabled());
        QVERIFY(p.pair.isEnabled());  // the layout itself is left alone

        // Four kinds of user input, each of which must leave value, position and signal count
        // untouched.
        QTest::keyClick(p.slider, Qt::Key_End);
        QTest::mouseClick(p.slider, Qt::LeftButton, {}, p.slider->rect().center());
        QTest::keyClick(p.spinBox, Qt::Key_Up);
        typeInto(p.spinBox, "5");
        QCOMPARE(spy.count(), 0);
        QCOMPARE(p.pair.value(), 2.0);
        QCOMPARE(p.slider->value(), 14);

        // Disabling blocks only the user; a value set from code still emits and moves the slider.
        p.pair.setValue(8);
        QCOMPARE(emitted(spy), QList<double>{8.0});
        QCOMPARE(p.slider->value(), 99);

        // Home takes the slider from 99 to 0, showing that input works again after enabling.
        p.pair.setEnabled(true);
        QTest::keyClick(p.slider, Qt::Key_Home);
        QCOMPARE(p.pair.value(), 1.0);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(SpinSliderTest)
#include "spinslider_test.moc"
