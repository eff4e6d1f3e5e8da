#include "app/setup_exchange.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cmath>

#include "panel/interface.h"
#include "run/setup_text.h"
#include "view/canvas.h"

namespace zv {

SetupExchange::SetupExchange(Canvas& canvas, Interface& panel, QWidget* window)
    : canvas(canvas), panel(panel), message(window) {
    message.setIcon(QMessageBox::Warning);
    message.setWindowTitle(tr("Paste a set-up"));
    message.setText(tr("The set-up was not pasted; nothing has changed."));
    message.setStandardButtons(QMessageBox::Ok);
    connect(&canvas, &Canvas::copySetupAsked, this, &SetupExchange::copy);
    connect(&canvas, &Canvas::pasteSetupAsked, this, &SetupExchange::paste);
}

Setup SetupExchange::current() const {
    const RunSetup shown = panel.setup();
    Setup s;
    s.segmentCount = shown.chain.segmentCount;
    s.segmentLength = static_cast<float>(shown.chain.segmentLength);
    s.nodeMass = static_cast<float>(shown.chain.nodeMass);
    s.nodeRadius = static_cast<float>(shown.chain.nodeRadius);
    s.angFrequency = static_cast<float>(shown.chain.angFrequency);
    s.amplitude = static_cast<float>(shown.chain.amplitude);
    s.viscosity = static_cast<float>(shown.chain.viscosity);
    s.density = static_cast<float>(shown.chain.density);
    s.method = shown.integratorKind == 1 ? Method::RK4 : Method::Euler;
    s.precision = shown.precisionKind == 1 ? Precision::Double : Precision::Float;
    s.stepExp = -std::ilogb(shown.step);  // the step is exactly 2^-k
    s.deflections = canvas.setupDeflections();
    return s;
}

void SetupExchange::apply(const Setup& setup) {
    if (canvas.running()) {
        return;
    }
    // The segment count resizes the set-up chain, so the deflections come after it.
    panel.showSetup(setup);
    canvas.setSetupDeflections(setup.deflections);
}

void SetupExchange::copy() {
    QGuiApplication::clipboard()->setText(SetupText::write(current()));
}

void SetupExchange::paste() {
    if (canvas.running()) {
        refuse(tr("A set-up can be pasted only while no run is active: stop the run first."));
        return;
    }
    // The clipboard's bytes as they are, so that a binary paste is told from text; else the
    // text Qt decoded.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    SetupText::Reading reading;
    if (data != nullptr && data->hasFormat(QStringLiteral("text/plain"))) {
        reading = SetupText::read(data->data(QStringLiteral("text/plain")));
    } else {
        reading = SetupText::read(data != nullptr ? data->text() : QString());
    }
    if (!reading.ok()) {
        refuse(reading.error);
        return;
    }
    apply(*reading.setup);
}

void SetupExchange::refuse(const QString& why) {
    message.setInformativeText(why);
    // Over the window without blocking the run's event loop; Ok or Escape closes it.
    message.open();
}

}  // namespace zv
