// The panel under a translator: every text it shows is a translation, from its own context, and
// the choices it sends stay the English keys that the canvas compares, whatever the combo boxes
// show.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "app/central_widget.h"
#include "panel/input_descriptions.h"
#include "panel/interface.h"
#include "support/bracketing_translator.h"
#include "support/canvas_rig.h"

namespace {

using zv::test::BracketingTranslator;

// Whether `text` came out of one of the panel's two contexts.
bool translated(const QString& text) {
    return text.startsWith(BracketingTranslator::OPEN);
}

// The panel as its owner builds it, the translator installed first, as the application does.
struct TranslatedPanel {
    BracketingTranslator translator{{"zv::Interface", "zv::InputDescriptions"}};
    QWidget host;
    zv::Interface panel{&host};

    TranslatedPanel() {
        panel.setGeometry(0, 0, 300, 770);
        panel.buttonWidget.setGeometry(300, 0, 300, 50);
        host.resize(600, 770);
        host.show();
    }

    // The combo box that the label of the input `key` names.
    QComboBox* combo(const QString& key) const {
        const QString label = zv::inputLabel(key);
        for (QLabel* l : panel.findChildren<QLabel*>()) {
            if (l->text() == label) {
                return qobject_cast<QComboBox*>(l->buddy());
            }
        }
        return nullptr;
    }
};

}  // namespace

class PanelTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // Titles, labels, buttons, entries, tooltips, accessible names and descriptions: each one a
    // translation. A text left out of the translation system shows here in English.
    void everyShownTextIsTranslated() {
        TranslatedPanel p;
        QStringList shown;
        QList<QWidget*> widgets = p.panel.findChildren<QWidget*>();
        widgets += p.panel.buttonWidget.findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (auto* group = qobject_cast<QGroupBox*>(w)) {
                shown << group->title();
            }
            if (auto* label = qobject_cast<QLabel*>(w)) {
                shown << label->text();
            }
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                shown << button->text();
            }
            if (auto* box = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < box->count(); ++i) {
                    shown << box->itemText(i);
                }
            }
            for (const QString& text :
                 {w->toolTip(), w->accessibleName(), w->accessibleDescription()}) {
                if (!text.isEmpty()) {
                    shown << text;
                }
            }
        }
        // 4 group titles, 12 labels, 4 buttons and the 8 entries of the default set-up at least.
        QVERIFY2(shown.size() > 28 + 3 * 16, qPrintable(QString::number(shown.size())));
        for (const QString& text : shown) {
            QVERIFY2(translated(text), qPrintable(text));
        }
        // The presets' entries are one translatable text with the number in it.
        QCOMPARE(p.combo("Angular frequency preset")->itemText(2),
                 BracketingTranslator::bracketed("Resonance 2"));
    }

    // The canvas gets its method and precision by the English keys while the entries show
    // other words: chosen with the keyboard, and sent again by broadcast.
    void canvasGetsTheKeysWhateverTheEntriesShow_data() {
        QTest::addColumn<int>("integrator");
        QTest::addColumn<int>("precision");
        QTest::addColumn<int>("method");      // zv::Method
        QTest::addColumn<int>("arithmetic");  // zv::Precision
        QTest::addRow("Euler, Float")
            << 0 << 0 << int(zv::Method::Euler) << int(zv::Precision::Float);
        QTest::addRow("RK4, Float") << 1 << 0 << int(zv::Method::RK4) << int(zv::Precision::Float);
        QTest::addRow("Euler, Double")
            << 0 << 1 << int(zv::Method::Euler) << int(zv::Precision::Double);
        QTest::addRow("RK4, Double")
            << 1 << 1 << int(zv::Method::RK4) << int(zv::Precision::Double);
    }
    void canvasGetsTheKeysWhateverTheEntriesShow() {
        QFETCH(int, integrator);
        QFETCH(int, precision);
        QFETCH(int, method);
        QFETCH(int, arithmetic);
        TranslatedPanel p;
        zv::test::CanvasStack stack;
        zv::CentralWidget::connectInputs(p.panel, stack.canvas);
        QComboBox* integrators = p.combo("Integrator");
        QComboBox* precisions = p.combo("Precision");
        QVERIFY(integrators && precisions);
        // Words that are no key, not even the translated English one.
        const QStringList words{"Erster", "Zweiter"};
        for (QComboBox* box : {integrators, precisions}) {
            for (int i = 0; i < box->count(); ++i) {
                box->setItemText(i, words[i]);
            }
        }
        // The opposite first, so that the choice is a change the canvas must see.
        integrators->setCurrentIndex(1 - integrator);
        precisions->setCurrentIndex(1 - precision);
        QSignalSpy methods(&p.panel, &zv::Interface::integratorChanged);
        QSignalSpy precisionsSent(&p.panel, &zv::Interface::precisionChanged);
        for (const auto& [box, index] :
             {std::pair{integrators, integrator}, std::pair{precisions, precision}}) {
            box->setFocus();
            QTest::keyClick(box, index == 1 ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(box->currentIndex(), index);
        }
        QCOMPARE(methods.size(), 1);
        QCOMPARE(methods.first().first().toString(), integrator == 1 ? "RK4" : "Euler");
        QCOMPARE(precisionsSent.first().first().toString(), precision == 1 ? "Double" : "Float");
        QCOMPARE(int(stack.model.setup().method), method);
        QCOMPARE(int(stack.model.setup().precision), arithmetic);

        // broadcast sends what the boxes hold, after the canvas was told otherwise.
        stack.canvas.setIntegrator(integrator == 1 ? "Euler" : "RK4");
        stack.canvas.setPrecision(precision == 1 ? "Float" : "Double");
        p.panel.broadcast();
        QCOMPARE(int(stack.model.setup().method), method);
        QCOMPARE(int(stack.model.setup().precision), arithmetic);
    }

    // The inputs' texts are translated when read, not once for good: a list read before the
    // translator came is English, one read after it translated, the keys English throughout.
    void inputTextsFollowTheTranslatorInstalledNow() {
        const QList<zv::InputDescription> before = zv::inputDescriptions();
        QList<zv::InputDescription> during;
        {
            BracketingTranslator translator{{"zv::InputDescriptions"}};
            during = zv::inputDescriptions();
            QCOMPARE(zv::inputLabel("Integration step"), BracketingTranslator::bracketed("Step"));
        }
        const QList<zv::InputDescription> after = zv::inputDescriptions();
        QCOMPARE(during.size(), before.size());
        const auto mark = &BracketingTranslator::bracketed;
        for (qsizetype i = 0; i < before.size(); ++i) {
            QCOMPARE(during[i].name, before[i].name);
            QCOMPARE(during[i].accessibleName, mark(before[i].accessibleName));
            QCOMPARE(during[i].label, mark(before[i].label));
            QCOMPARE(during[i].text, mark(before[i].text));
            QCOMPARE(after[i].label, before[i].label);
            QVERIFY(!BracketingTranslator::anyTranslated(before[i].label));
        }
        QCOMPARE(before.first().name, "Segment count");
        QCOMPARE(before.last().label, "Step");
    }
};

QTEST_MAIN(PanelTranslationTest)
#include "panel_translation_test.moc"
