#include "analysis_view/analysis_dock.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/motion_trace.h"
#include "analysis/run_accuracy.h"
#include "analysis_view/accuracy_text.h"
#include "analysis_view/analysis_text.h"
#include "analysis_view/energy_chart.h"
#include "analysis_view/mode_bars.h"
#include "analysis_view/motion_chart.h"
#include "analysis_view/response_chart.h"
#include "analysis_view/response_page.h"
#include "run/chain_parameters.h"
#include "run/frame_rate.h"
#include "run/run_driver.h"
#include "run/setup_model.h"
#include "support/analysis_pages.h"
#include "support/bracketing_translator.h"

// Every text the analysis view shows, or tells accessibility tools, goes through Qt's
// translation in a context of the program's: built under a translator that brackets each text
// it translates, no text of the view is left bare or glued from bare pieces.

namespace {

using zv::test::BracketingTranslator;

// A generous bound on waits for the curve's thread and the measurement's workers, which other
// suites share and the sanitizer builds slow down.
constexpr int TIMEOUT_MS = 120000;

// A text and where it is shown, for the failure message.
using Shown = std::pair<QString, QString>;

// What the program formats itself and shows as it is: a number, with its unit or not, or the dash
// for none.
bool isValue(const QString& text) {
    static const QRegularExpression value(QStringLiteral("^[-+–0-9.e]+( J)?$"));
    return value.match(text).hasMatch();
}

QString where(const QObject& object, const char* what) {
    return QString("%1 %2 of %3")
        .arg(object.metaObject()->className(), what,
             object.objectName().isEmpty() ? QStringLiteral("?") : object.objectName());
}

// The texts the widget and its children show: labels, buttons, group boxes, tabs, list entries,
// chart axes and legends, and every tooltip, accessible name and description.
std::vector<Shown> shownTexts(QWidget& root) {
    std::vector<Shown> texts;
    const auto add = [&](const QString& text, const QString& place) {
        if (!text.isEmpty()) {
            texts.emplace_back(text, place);
        }
    };
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* w : widgets) {
        // Qt's own parts, as a dock's close button or a tab bar's scroll buttons, carry Qt's own
        // translations.
        if (w->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QTabBar*>(w->parentWidget()) != nullptr) {
            continue;
        }
        add(w->toolTip(), where(*w, "tooltip"));
        add(w->accessibleName(), where(*w, "accessible name"));
        add(w->accessibleDescription(), where(*w, "accessible description"));
        if (w->isWindow()) {
            add(w->windowTitle(), where(*w, "title"));
        }
        if (auto* label = qobject_cast<QLabel*>(w); label && !isValue(label->text())) {
            add(label->text(), where(*w, "text"));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(button->text(), where(*w, "text"));
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            add(box->title(), where(*w, "title"));
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i), where(*w, "tab"));
            }
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                add(list->item(i)->text(), where(*w, "entry"));
            }
        }
        if (auto* view = qobject_cast<QChartView*>(w)) {
            add(view->chart()->title(), where(*w, "chart title"));
            for (const QAbstractAxis* axis : view->chart()->axes()) {
                add(axis->titleText(), where(*w, "axis title"));
            }
            for (const QAbstractSeries* series : view->chart()->series()) {
                add(series->name(), where(*w, "series name"));
            }
        }
    }
    return texts;
}

void verifyTranslated(const std::vector<Shown>& texts) {
    QVERIFY(!texts.empty());
    for (const auto& [text, place] : texts) {
        QVERIFY2(BracketingTranslator::translated(text), qPrintable(place + ": " + text));
    }
}

// Node `node` swinging as nodeAmplitude·sin(ω·t + phase), the driver as driverAmplitude·sin(ω·t),
// over the plot's 10 s at 30 samples a second.
zv::MotionTrace::Snapshot trace(double driverAmplitude, double nodeAmplitude, double phase,
                                int node) {
    const double omega = std::sqrt(zv::ChainParameters::GRAVITY);
    zv::MotionTrace::Snapshot s;
    s.version = 1;
    s.node = node;
    for (int k = 0; k <= 300; ++k) {
        const double t = 20 + k / 30.0;
        s.time.push_back(t);
        s.anchor.push_back(driverAmplitude * std::sin(omega * t));
        s.deflection.push_back(nodeAmplitude * std::sin(omega * t + phase));
    }
    return s;
}

zv::ChainParameters oneSegment() {
    zv::ChainParameters chain;
    chain.segmentCount = 1;
    chain.segmentLength = 1;
    chain.nodeMass = 1;
    chain.nodeRadius = 0.25;
    chain.angFrequency = std::sqrt(zv::ChainParameters::GRAVITY);
    chain.amplitude = 0.01;
    chain.viscosity = 1;
    return chain;
}

zv::Setup driven(float amplitude, float viscosity, float density) {
    zv::Setup s;
    s.amplitude = amplitude;
    s.viscosity = viscosity;
    s.density = density;
    return s;
}

template <typename T = QPushButton>
T* named(QWidget& root, const QString& name) {
    for (T* widget : root.findChildren<T*>()) {
        if (widget->accessibleName() == BracketingTranslator::bracketed(name)) {
            return widget;
        }
    }
    return nullptr;
}

QString labelTexts(QWidget& root) {
    QString text;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        text += label->text() + '\n';
    }
    return text;
}

class AnalysisViewTextsTest : public QObject {
    Q_OBJECT

private slots:
    // The dock's pages, each shown in turn, for set-ups that bring each page's notes out.
    void everyPageIsTranslated_data() {
        QTest::addColumn<zv::Setup>("setup");
        QTest::addRow("driver at rest") << zv::Setup{};
        QTest::addRow("undamped") << driven(0.1f, 0, 0);
        QTest::addRow("peaks cut off") << driven(0.1f, 0.01f, 0);
        QTest::addRow("with density") << driven(0.1f, 1, 100);
    }
    void everyPageIsTranslated() {
        QFETCH(zv::Setup, setup);
        BracketingTranslator translator;
        zv::SetupModel model;
        model.set(setup);
        zv::RunDriver run(zv::FRAME_RATE);
        zv::AnalysisDock dock(run, model);
        dock.resize(420, 1000);
        dock.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        auto* pages = dock.findChild<QTabWidget*>();
        QVERIFY(pages != nullptr);
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QVERIFY(QTest::qWaitForWindowExposed(&dock));
        }
        // The curve, computed on a thread of its own once the page is shown, names the node.
        zv::test::showPage(*pages, &dock.responsePage());
        zv::ResponseChart* chart = dock.responsePage().responseChart();
        QTRY_COMPARE_WITH_TIMEOUT(
            chart->pickedSeries()->name(),
            BracketingTranslator::bracketed(QString("Node %1").arg(setup.segmentCount)),
            TIMEOUT_MS);
        verifyTranslated(shownTexts(dock));
    }

    // What Measure says, from a refusal to the count of what it measured.
    void measurementSaysSoTranslated_data() {
        QTest::addColumn<zv::Setup>("setup");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("says");  // English, within the status
        QTest::addRow("driver at rest") << zv::Setup{} << false << "The driver stands still";
        QTest::addRow("undamped") << driven(0.1f, 0, 0) << false << "cannot reach a steady state";
        // The finest step: its slowest frequencies take far longer than the click to Cancel.
        zv::Setup slow = driven(0.1f, 0.05f, 0);
        slow.segmentCount = 9;
        slow.stepExp = 16;
        QTest::addRow("cancelled") << slow << true << "Cancelled after";
        // Euler at the coarsest step cannot hold the fast modes of a long chain.
        zv::Setup diverging = driven(0.1f, 1, 0);
        diverging.segmentCount = 64;
        diverging.stepExp = 6;
        QTest::addRow("diverged") << diverging << false << "diverged: choose RK4";
    }
    void measurementSaysSoTranslated() {
        QFETCH(zv::Setup, setup);
        QFETCH(bool, cancel);
        QFETCH(QString, says);
        BracketingTranslator translator;
        zv::ResponsePage page;
        page.setSetup(setup);
        page.resize(420, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QPushButton* measure = named(page, "Measure");
        QPushButton* cancelButton = named(page, "Cancel");
        QVERIFY(measure != nullptr && cancelButton != nullptr);
        QTest::mouseClick(measure, Qt::LeftButton);
        if (cancel) {
            QVERIFY(cancelButton->isEnabled());
            QTest::mouseClick(cancelButton, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(measure->isEnabled() && labelTexts(page).contains(says),
                                 TIMEOUT_MS);
        verifyTranslated(shownTexts(page));
    }

    // The texts the view's plain classes make, and the motion plot's words and legend, whatever
    // the run and its accuracy.
    void madeTextsAreTranslated() {
        BracketingTranslator translator;
        std::vector<Shown> texts;
        for (const bool active : {false, true}) {
            for (const bool samples : {false, true}) {
                texts.emplace_back(
                    zv::AnalysisText::runCaption(active, samples, 12.34),
                    QString("caption, active %1, samples %2").arg(active).arg(samples));
            }
        }
        for (int i = 0; i < zv::EnergyChart::SERIES_COUNT; ++i) {
            texts.emplace_back(zv::EnergyChart::seriesName(i), zv::EnergyChart::SERIES_NAMES[i]);
        }
        texts.emplace_back(zv::AccuracyText::metres(3.2e-7), "metres");
        using Truth = zv::RunAccuracy::Truth;
        for (const Truth truth : {Truth::None, Truth::Exact, Truth::Reference}) {
            for (const int runs : {0, 1}) {
                for (const bool sample : {false, true}) {
                    zv::RunAccuracy::Snapshot s;
                    s.truth = truth;
                    s.runs = static_cast<std::uint64_t>(runs);
                    s.hasSample = sample;
                    s.latest.error = 3.2e-7;
                    s.latest.relative = 1.4e-5;
                    texts.emplace_back(zv::AccuracyText::glance(s),
                                       QString("glance, truth %1, runs %2, sample %3")
                                           .arg(static_cast<int>(truth))
                                           .arg(runs)
                                           .arg(sample));
                }
            }
        }
        const std::pair<const char*, zv::MotionTrace::Snapshot> motions[] = {
            {"following the driver", trace(0.01, 0.2, -1.5, 1)},
            {"driver at rest", trace(0, 0.2, 0, 1)},
            {"node at rest", trace(0.01, 0, 0, 1)},
        };
        zv::MotionChart chart;
        for (const auto& [name, motion] : motions) {
            for (const bool lastRun : {false, true}) {
                const QString place = QString("%1, last run %2").arg(name).arg(lastRun);
                texts.emplace_back(zv::MotionChart::readout(motion, oneSegment(), lastRun),
                                   "readout, " + place);
                chart.setMotion(motion, lastRun);
                texts.emplace_back(chart.anchorSeries()->name(), "driver's legend, " + place);
                texts.emplace_back(chart.nodeSeries()->name(), "node's legend, " + place);
            }
        }
        for (const auto& [text, place] : texts) {
            QVERIFY2(BracketingTranslator::translated(text), qPrintable(place + ": " + text));
        }
    }

    // The bars' words are painted, not held by a widget: the picture changes with the language.
    void modeBarsPaintTheirWordsTranslated_data() {
        QTest::addColumn<std::vector<double>>("energies");
        QTest::addRow("no run") << std::vector<double>{};
        QTest::addRow("largest") << std::vector<double>{0.5, 1.25};
    }
    void modeBarsPaintTheirWordsTranslated() {
        QFETCH(std::vector<double>, energies);
        zv::ModeBars bars;
        bars.resize(320, 120);
        bars.setEnergies(energies);
        const QImage english = bars.grab().toImage();
        BracketingTranslator translator;
        QVERIFY(bars.grab().toImage() != english);
    }
};

}  // namespace

QTEST_MAIN(AnalysisViewTextsTest)
#include "analysis_view_texts_test.moc"
