#include "analysis_view/mode_bars.h"

#include <QTest>
#include <vector>

// Where the mode numbers go under the bars: every bar while they fit, thinned out to round
// steps when they do not, never overlapping one another or leaving the widget, the first and
// the last mode always numbered.

namespace {

using Places = std::vector<zv::ModeBars::Label>;

// The widget as the dock lays it out, its bars inside a 4-pixel margin.
constexpr double WIDGET_WIDTH = 320;
constexpr double AREA_LEFT = 4;
constexpr double AREA_WIDTH = 312;

QList<int> modesOf(const Places& places) {
    QList<int> modes;
    for (const auto& label : places) {
        modes << label.mode;
    }
    return modes;
}

class ModeBarsTest : public QObject {
    Q_OBJECT

private slots:
    void labelPlaces_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<QList<int>>("modes");
        QTest::addRow("3 modes") << 3 << 12.0 << QList<int>{1, 2, 3};
        QTest::addRow("9 modes") << 9 << 12.0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::addRow("32 modes") << 32 << 18.0 << QList<int>{1,  4,  6,  8,  10, 12, 14, 16,
                                                              18, 20, 22, 24, 26, 28, 30, 32};
        // "121" and "128" once overlapped here, and "128" was cut at the right edge.
        QTest::addRow("128 modes") << 128 << 25.0 << QList<int>{1, 20, 40, 60, 80, 100, 128};
        QTest::addRow("one mode") << 1 << 12.0 << QList<int>{1};
        QTest::addRow("none") << 0 << 12.0 << QList<int>{};
    }
    void labelPlaces() {
        QFETCH(int, count);
        QFETCH(double, labelWidth);
        QFETCH(QList<int>, modes);
        const Places places =
            zv::ModeBars::labelPlaces(count, AREA_LEFT, AREA_WIDTH, labelWidth, WIDGET_WIDTH);
        QCOMPARE(modesOf(places), modes);
    }

    // For every count and a range of label widths: apart, inside, first and last numbered.
    void labelsNeverOverlapOrLeaveTheWidget() {
        for (int count = 1; count <= 128; ++count) {
            for (double labelWidth : {8.0, 16.0, 25.0, 40.0}) {
                const Places places = zv::ModeBars::labelPlaces(count, AREA_LEFT, AREA_WIDTH,
                                                                labelWidth, WIDGET_WIDTH);
                const QByteArray where = QByteArray::number(count) + " modes, labels " +
                                         QByteArray::number(labelWidth) + " wide";
                QVERIFY2(!places.empty() && places.front().mode == 1, where);
                QVERIFY2(places.back().mode == count, where);
                for (std::size_t i = 0; i < places.size(); ++i) {
                    QVERIFY2(places[i].left >= 0 && places[i].left + labelWidth <= WIDGET_WIDTH,
                             where);
                    if (i > 0) {
                        QVERIFY2(places[i].left >= places[i - 1].left + labelWidth, where);
                    }
                }
            }
        }
    }
};

}  // namespace

QTEST_APPLESS_MAIN(ModeBarsTest)

#include "mode_bars_test.moc"
