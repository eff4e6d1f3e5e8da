#include "run/setup_model.h"

#include <stdexcept>
#include <vector>

#include <QSignalSpy>
#include <QtTest>

// The model that the canvas's slots and mouse write and every view follows: a change is told
// once, an unchanged set-up never, and the starting shape always has one deflection per node.

namespace {

using zv::Setup;
using zv::SetupModel;

// A set-up whose every field differs from the defaults.
Setup edited() {
    Setup s;
    s.segmentCount = 2;
    s.segmentLength = 1.5f;
    s.nodeMass = 2.0f;
    s.nodeRadius = 0.3f;
    s.deflections = {0.0f, 0.1f, 0.2f};
    s.angFrequency = 3.0f;
    s.amplitude = 0.1f;
    s.viscosity = 0.5f;
    s.density = 1.2f;
    s.method = zv::Method::RK4;
    s.precision = zv::Precision::Double;
    s.stepExp = 12;
    return s;
}

class SetupModelTest : public QObject {
    Q_OBJECT

private slots:
    void setTellsEachChangeOnce_data() {
        QTest::addColumn<int>("field");  // which field of the default set-up is changed
        for (int field = 0; field <= 11; ++field) {
            QTest::addRow("field %d", field) << field;
        }
    }

    // Any one field changed is one signal; the same set-up again is none.
    void setTellsEachChangeOnce() {
        QFETCH(int, field);
        const Setup other = edited();
        Setup s;
        switch (field) {
            case 0:
                s.segmentCount = other.segmentCount;
                break;
            case 1:
                s.segmentLength = other.segmentLength;
                break;
            case 2:
                s.nodeMass = other.nodeMass;
                break;
            case 3:
                s.nodeRadius = other.nodeRadius;
                break;
            case 4:
                s.deflections[1] = 0.25f;
                break;
            case 5:
                s.angFrequency = other.angFrequency;
                break;
            case 6:
                s.amplitude = other.amplitude;
                break;
            case 7:
                s.viscosity = other.viscosity;
                break;
            case 8:
                s.density = other.density;
                break;
            case 9:
                s.method = other.method;
                break;
            case 10:
                s.precision = other.precision;
                break;
            default:
                s.stepExp = other.stepExp;
                break;
        }
        SetupModel model;
        QSignalSpy changed(&model, &SetupModel::changed);
        model.set(s);
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.setup() == s);
        model.set(s);
        QCOMPARE(changed.count(), 1);
    }

    void segmentCountStraightensTheChain_data() {
        QTest::addColumn<int>("count");
        QTest::addRow("fewer") << 1;
        QTest::addRow("the same") << 2;
        QTest::addRow("more") << 5;
        QTest::addRow("the longest") << 128;
    }

    // From a deflected chain: one zero per node, whatever the count, and one signal.
    void segmentCountStraightensTheChain() {
        QFETCH(int, count);
        SetupModel model;
        model.set(edited());
        QSignalSpy changed(&model, &SetupModel::changed);
        model.setSegmentCount(count);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.setup().segmentCount, count);
        QCOMPARE(model.setup().deflections,
                 std::vector<float>(static_cast<std::size_t>(count) + 1, 0.0f));
        QCOMPARE(model.setup().segmentLength, edited().segmentLength);
    }

    // A shape of another node count is refused and leaves the set-up as it was.
    void deflectionsTakeOneValuePerNode() {
        SetupModel model;
        model.set(edited());
        QSignalSpy changed(&model, &SetupModel::changed);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, model.setDeflections({0.0f, 0.1f}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 model.setDeflections({0.0f, 0.1f, 0.2f, 0.3f}));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.setup() == edited());
        model.setDeflections({0.0f, -0.1f, 0.4f});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.setup().deflections, std::vector<float>({0.0f, -0.1f, 0.4f}));
    }
};

}  // namespace

QTEST_GUILESS_MAIN(SetupModelTest)
#include "setup_model_test.moc"
