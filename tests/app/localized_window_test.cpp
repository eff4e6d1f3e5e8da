// The program's window in each language it speaks, started as a user of that language starts it
// (ZV_TEST_LANGUAGE, one test entry per language): it speaks that language, shows the words its
// translation file gives, cuts no text at its smallest size with the analysis view docked, and
// copies out the same bytes, run and set-up, as it does for an English user.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "../view/gl_driver_pin.h"
#include "analysis_view/analysis_dock.h"
#include "app/application.h"
#include "app/central_widget.h"
#include "panel/interface.h"
#include "support/cut_texts.h"
#include "support/main_window_parts.h"
#include "support/manual_clock.h"
#include "view/canvas.h"

namespace {

// A generous bound on waits for the display and for the updater's ticks, which other suites
// share and the sanitizer builds slow down.
constexpr int TIMEOUT_MS = 30000;
constexpr int RUN_MS = 1000;
constexpr int CLOCK_STEP_MS = 250;

QString testLanguage() {
    const QString language = qEnvironmentVariable("ZV_TEST_LANGUAGE");
    return language.isEmpty() ? QStringLiteral("en") : language;
}

// Whatever the installed translations say: each text is its English source. Installed last, it
// is asked first, so that the window speaks English and no other translation is consulted.
class SourceTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return QString::fromUtf8(sourceText);
    }
};

// The translation file's messages: for each source text, the (context, disambiguation) pairs it
// is listed under. The build compiles exactly these into the program's .qm.
struct Catalogue {
    std::multimap<QString, std::pair<QByteArray, QByteArray>> keys;

    static Catalogue read(const QString& language) {
        Catalogue catalogue;
        QFile file(QStringLiteral(ZV_TS_DIR "/chain-pendulum_%1.ts").arg(language));
        if (!file.open(QIODevice::ReadOnly)) {
            return catalogue;
        }
        QXmlStreamReader reader(&file);
        QByteArray context;
        QString source;
        QByteArray comment;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                if (reader.name() == QLatin1String("name")) {
                    context = reader.readElementText().toUtf8();
                } else if (reader.name() == QLatin1String("message")) {
                    source.clear();
                    comment.clear();
                } else if (reader.name() == QLatin1String("source")) {
                    source = reader.readElementText();
                } else if (reader.name() == QLatin1String("comment")) {
                    comment = reader.readElementText().toUtf8();
                }
            } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
                catalogue.keys.emplace(source, std::pair{context, comment});
            }
        }
        return catalogue;
    }

    bool lists(const QString& source) const { return keys.count(source) > 0; }

    // What the translation shows for `source` in each context that lists it; empty where it
    // gives nothing (the source then shows).
    QStringList translations(const QTranslator& qm, const QString& source) const {
        QStringList found;
        const auto [from, to] = keys.equal_range(source);
        const QByteArray utf8 = source.toUtf8();
        for (auto it = from; it != to; ++it) {
            const QString t =
                qm.translate(it->second.first.constData(), utf8.constData(),
                             it->second.second.isEmpty() ? nullptr : it->second.second.constData());
            if (!t.isEmpty()) {
                found << t;
            }
        }
        return found;
    }
};

struct Window : zv::test::MainWindowParts {
    static Window find() { return {MainWindowParts::find()}; }

    bool complete() const { return main && canvas && run && panel && dock && bar().size() == 4; }

    // Start, Stop, Pause and Analysis, in the bar's order: told apart by place, since their
    // texts are the language's.
    QList<QPushButton*> bar() const {
        return panel->buttonWidget.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    }
    QPushButton* start() const { return bar().at(0); }
    QPushButton* stop() const { return bar().at(1); }
    QPushButton* analysis() const { return bar().at(3); }

    // The panel's groups from top to bottom.
    QList<QGroupBox*> groups() const {
        return panel->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    }
    // The labels that name an input, from top to bottom.
    QList<QLabel*> inputLabels() const {
        QList<QLabel*> labels;
        for (QLabel* label : panel->findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                labels << label;
            }
        }
        return labels;
    }

    QTabWidget* pages() const { return dock->findChild<QTabWidget*>(); }
};

// The window's run clock, built with the window (see main).
zv::test::ManualClock* runClock = nullptr;

// Moves the clock on to `ms` of run time in steps, each shown before the next.
void runFor(const Window& w, int ms) {
    for (int at = CLOCK_STEP_MS; at <= ms; at += CLOCK_STEP_MS) {
        runClock->advance(CLOCK_STEP_MS);
        QTRY_VERIFY_WITH_TIMEOUT(w.run->status().time >= at / 1000.0f, TIMEOUT_MS);
    }
}

// A key the canvas answers only with the focus, in the active window.
void pressOnCanvas(const Window& w, Qt::KeyboardModifiers modifiers) {
    QTRY_VERIFY_WITH_TIMEOUT((w.main->activateWindow(), w.main->isActiveWindow()), TIMEOUT_MS);
    w.canvas->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(w.canvas->hasFocus(), TIMEOUT_MS);
    QTest::keyClick(w.canvas, Qt::Key_C, modifiers);
}

QString copied(const Window& w, Qt::KeyboardModifiers modifiers) {
    QGuiApplication::clipboard()->clear();
    pressOnCanvas(w, modifiers);
    return QGuiApplication::clipboard()->text();
}

class LocalizedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const Window w = Window::find();
        QVERIFY(w.complete());
        QVERIFY(QTest::qWaitForWindowExposed(w.main));
    }

    // The checker itself, on a widget of each kind cut short and on the same widget with room:
    // a clean window below then means that nothing is cut.
    void checkerFindsEachCut_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("room");
        for (const char* kind : {"label", "wrapped label", "button", "check box", "group box",
                                 "tab", "combo box", "spin box", "label beyond its parent"}) {
            QTest::addRow("%s cut", kind) << QString(kind) << false;
            QTest::addRow("%s whole", kind) << QString(kind) << true;
        }
    }
    void checkerFindsEachCut() {
        QFETCH(QString, kind);
        QFETCH(bool, room);
        const QString text = QStringLiteral("A rather long text that needs its room");
        QWidget top;
        std::unique_ptr<QWidget> widget;
        if (kind == "label" || kind == "wrapped label" || kind == "label beyond its parent") {
            auto* label = new QLabel(text, &top);
            label->setWordWrap(kind == "wrapped label");
            widget.reset(label);
        } else if (kind == "button") {
            widget = std::make_unique<QPushButton>(text, &top);
        } else if (kind == "check box") {
            widget = std::make_unique<QCheckBox>(text, &top);
        } else if (kind == "group box") {
            widget = std::make_unique<QGroupBox>(text, &top);
        } else if (kind == "tab") {
            auto* bar = new QTabBar(&top);
            bar->addTab(text);
            bar->setElideMode(Qt::ElideRight);
            widget.reset(bar);
        } else if (kind == "combo box") {
            auto* combo = new QComboBox(&top);
            combo->addItem(text);
            widget.reset(combo);
        } else {
            auto* spin = new QSpinBox(&top);
            spin->setRange(0, 1000);
            spin->setSuffix(" " + text);
            widget.reset(spin);
        }
        const QSize whole = widget->sizeHint().expandedTo(widget->minimumSizeHint());
        const QSize size = room ? whole : QSize(whole.width() / 3, whole.height());
        if (kind == "wrapped label" && !room) {
            // Wrapped into lines, the text needs more than one line's height.
            widget->setGeometry(0, 0, 60, widget->fontMetrics().height());
        } else if (kind == "label beyond its parent") {
            // Room of its own, but its bottom half past its window's edge.
            widget->setGeometry(0, room ? 0 : whole.height() / 2 + 10, whole.width(),
                                whole.height());
        } else {
            widget->setGeometry(0, 0, size.width(), size.height());
        }
        top.resize(whole + QSize(10, 10));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        const QStringList cut = zv::test::cutTexts(top);
        if (room) {
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        } else {
            QCOMPARE(cut.size(), 1);
            QVERIFY2(cut.front().contains(widget->metaObject()->className()), qPrintable(cut[0]));
        }
        widget.reset();
    }

    // The language the user asked for, and in the window the words of its translation file,
    // exactly, for the bar, the panel's groups and its inputs' labels; English, the source
    // texts themselves. Where the translation file lists one of the words that differ in every
    // language of the program, its translation is not the English.
    void windowSpeaksTheUsersLanguage() {
        const Window w = Window::find();
        auto* app = qobject_cast<zv::Application*>(qApp);
        QVERIFY(app != nullptr);
        QCOMPARE(app->language(), testLanguage());

        struct Shown {
            QString source;
            QString text;
            bool differsEverywhere;
        };
        std::vector<Shown> shown;
        const QStringList barSources{"Start", "Stop", "Pause", "Analysis"};
        for (int i = 0; i < barSources.size(); ++i) {
            shown.push_back({barSources[i], w.bar().at(i)->text(), false});
        }
        const QStringList groupSources{"Pendulum properties", "Driver properties.",
                                       "Fluid properties", "Integrator properties"};
        QCOMPARE(w.groups().size(), groupSources.size());
        for (int i = 0; i < groupSources.size(); ++i) {
            shown.push_back({groupSources[i], w.groups().at(i)->title(), false});
        }
        // The inputs' labels, "differs" where no language of the program says it in English.
        const std::vector<std::pair<QString, bool>> labelSources{{"Segment count", true},
                                                                 {"Segment length", true},
                                                                 {"Node mass", true},
                                                                 {"Node radius", true},
                                                                 {"Angluar frequency", true},
                                                                 {"Amplitude", false},
                                                                 {"Viscosity", true},
                                                                 {"Density", true},
                                                                 {"Integrator", false},
                                                                 {"Precision", false},
                                                                 {"Step", false}};
        const QList<QLabel*> labels = w.inputLabels();
        QCOMPARE(labels.size(), static_cast<qsizetype>(labelSources.size()));
        for (std::size_t i = 0; i < labelSources.size(); ++i) {
            shown.push_back({labelSources[i].first, labels.at(static_cast<int>(i))->text(),
                             labelSources[i].second});
        }

        if (testLanguage() == "en") {
            for (const Shown& s : shown) {
                QCOMPARE(s.text, s.source);
            }
            return;
        }
        const Catalogue catalogue = Catalogue::read(testLanguage());
        QVERIFY2(!catalogue.keys.empty(), "no translation file for the language");
        QTranslator qm;
        QVERIFY(qm.load(QStringLiteral(":/i18n/chain-pendulum_%1.qm").arg(testLanguage())));
        QStringList faults;
        for (const Shown& s : shown) {
            QStringList expected = catalogue.translations(qm, s.source);
            if (expected.isEmpty()) {
                expected << s.source;
            }
            if (!expected.contains(s.text)) {
                faults << QStringLiteral("\"%1\" shows \"%2\", not \"%3\"")
                              .arg(s.source, s.text, expected.join("\" or \""));
            }
            if (s.differsEverywhere && catalogue.lists(s.source) && expected.contains(s.source)) {
                faults << QStringLiteral("\"%1\" is translated as itself").arg(s.source);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // No text anywhere in the window, on any page of the docked view, is an English source that
    // the translation file gives another text for: a text made before the translation was
    // installed, or one that bypasses it, shows as English.
    void noTranslatedTextShowsInEnglish() {
        if (testLanguage() == "en") {
            QSKIP("English has no translation");
        }
        const Window w = Window::find();
        const Catalogue catalogue = Catalogue::read(testLanguage());
        QTranslator qm;
        QVERIFY(qm.load(QStringLiteral(":/i18n/chain-pendulum_%1.qm").arg(testLanguage())));
        if (w.dock->isHidden()) {
            QTest::mouseClick(w.analysis(), Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible(), TIMEOUT_MS);
        QStringList english;
        const auto check = [&](const QString& text, const QWidget& where) {
            const QStringList translated = catalogue.translations(qm, text);
            if (!translated.isEmpty() && !translated.contains(text)) {
                english << QStringLiteral("%1 \"%2\": \"%3\" (\"%4\")")
                               .arg(where.metaObject()->className(), where.objectName(), text,
                                    translated.front());
            }
        };
        for (int page = 0; page < w.pages()->count(); ++page) {
            w.pages()->setCurrentIndex(page);
            QCoreApplication::processEvents();
            for (const QWidget* part : w.main->findChildren<QWidget*>()) {
                if (!part->isVisible()) {
                    continue;
                }
                if (const auto* label = qobject_cast<const QLabel*>(part)) {
                    check(label->text(), *part);
                } else if (const auto* button = qobject_cast<const QAbstractButton*>(part)) {
                    check(button->text(), *part);
                } else if (const auto* box = qobject_cast<const QGroupBox*>(part)) {
                    check(box->title(), *part);
                } else if (const auto* bar = qobject_cast<const QTabBar*>(part)) {
                    for (int i = 0; i < bar->count(); ++i) {
                        check(bar->tabText(i), *part);
                    }
                } else if (const auto* combo = qobject_cast<const QComboBox*>(part)) {
                    for (int i = 0; i < combo->count(); ++i) {
                        check(combo->itemText(i), *part);
                    }
                } else if (const auto* chart = qobject_cast<const QChartView*>(part)) {
                    for (const QString& text : zv::test::chartTexts(*chart)) {
                        check(text, *part);
                    }
                }
                if (!part->toolTip().isEmpty()) {
                    check(part->toolTip(), *part);
                }
            }
        }
        check(w.dock->windowTitle(), *w.dock);
        check(w.main->windowTitle(), *w.main);
        w.pages()->setCurrentIndex(0);
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
    }

    // At the window's smallest size with the view docked, every text on every page is whole:
    // before any run, and after a short one, which adds the last run's texts.
    void nothingIsCutAtTheSmallestDockedSize_data() {
        QTest::addColumn<bool>("afterARun");
        QTest::addRow("before any run") << false;
        QTest::addRow("after a run") << true;
    }
    void nothingIsCutAtTheSmallestDockedSize() {
        QFETCH(bool, afterARun);
        const Window w = Window::find();
        if (w.dock->isHidden()) {
            QTest::mouseClick(w.analysis(), Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w.dock->isVisible() && !w.dock->isFloating(), TIMEOUT_MS);
        if (afterARun) {
            QTest::mouseClick(w.start(), Qt::LeftButton);
            runFor(w, RUN_MS);
            QTest::mouseClick(w.stop(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w.run->running(), TIMEOUT_MS);
        }
        w.main->resize(1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(w.main->size() == w.main->minimumSize(), TIMEOUT_MS);
        QStringList cut;
        for (int page = 0; page < w.pages()->count(); ++page) {
            w.pages()->setCurrentIndex(page);
            // The page shown lays out, then its charts lay out their texts.
            for (int round = 0; round < 3; ++round) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            for (const QString& fault : zv::test::cutTexts(*w.main)) {
                cut << QStringLiteral("page %1: %2").arg(w.pages()->tabText(page), fault);
            }
        }
        w.pages()->setCurrentIndex(0);
        cut.removeDuplicates();
        QVERIFY2(
            cut.isEmpty(),
            qPrintable(
                QStringLiteral("%1x%2 px window:\n").arg(w.main->width()).arg(w.main->height()) +
                cut.join('\n')));
    }

    // The last run's CSV (Ctrl+Shift+C) and the set-up's text (Ctrl+Alt+C) are machine-readable:
    // byte for byte what an English user in the C locale copies, decimal points and column
    // names alike, whatever the language and locale of the user.
    void copiedTextsAreTheSameInEveryLanguage() {
        const Window w = Window::find();
        // A chain swinging from a bent shape, so that every row holds fractions.
        std::vector<float> bent(zv::Interface::DEFAULT_SEGMENT_COUNT + 1, 0.0f);
        for (std::size_t i = 1; i < bent.size(); ++i) {
            bent[i] = (i % 2 == 0 ? -0.3f : 0.45f) / static_cast<float>(i);
        }
        w.canvas->setSetupDeflections(bent);
        QTest::mouseClick(w.start(), Qt::LeftButton);
        runFor(w, RUN_MS);
        QTest::mouseClick(w.stop(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w.run->running(), TIMEOUT_MS);

        const QString csv = copied(w, Qt::ControlModifier | Qt::ShiftModifier);
        const QString setup = copied(w, Qt::ControlModifier | Qt::AltModifier);

        SourceTexts english;
        const QLocale userLocale;
        QLocale::setDefault(QLocale::c());
        QCoreApplication::installTranslator(&english);
        const QString csvC = copied(w, Qt::ControlModifier | Qt::ShiftModifier);
        const QString setupC = copied(w, Qt::ControlModifier | Qt::AltModifier);
        QCoreApplication::removeTranslator(&english);
        QLocale::setDefault(userLocale);

        // A real run was copied: a header and one row per tick at least.
        QVERIFY2(csvC.count('\n') > RUN_MS / CLOCK_STEP_MS, qPrintable(csvC));
        QVERIFY2(setupC.count('\n') > 10, qPrintable(setupC));
        QCOMPARE(csv.toUtf8(), csvC.toUtf8());
        QCOMPARE(setup.toUtf8(), setupC.toUtf8());
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Before the application exists: Qt reads the user's languages and locale once.
    const QString language = testLanguage();
    const QString locale = QLocale(language).name();  // "de_DE", "en_US", ...
    qputenv("LANGUAGE", (locale + ':' + language).toUtf8());
    qputenv("LC_ALL", (locale + ".UTF-8").toUtf8());
    auto clock = std::make_unique<zv::test::ManualClock>();
    runClock = clock.get();
    zv::RunDriver::Options options;
    options.clock = std::move(clock);
    options.tickBudget = std::chrono::milliseconds(TIMEOUT_MS);
    zv::Application app(argc, argv, std::move(options));
    LocalizedWindowTest test;
    const int status = QTest::qExec(&test, argc, argv);
    zv::test::keepGlDriverLoaded();
    return status;
}

#include "localized_window_test.moc"
