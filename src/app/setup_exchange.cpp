#include "app/setup_exchange.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "panel/interface.h"
#include "run/run_driver.h"
#include "run/setup_model.h"
#include "run/setup_text.h"
#include "view/canvas.h"

namespace zv {

SetupExchange::SetupExchange(Canvas& canvas, Interface& panel, SetupModel& model,
                             const RunDriver& run, QWidget* window)
    : panel(panel), model(model), run(run), message(window) {
    message.setIcon(QMessageBox::Warning);
    message.setWindowTitle(tr("Paste a set-up"));
    message.setText(tr("The set-up was not pasted; nothing has changed."));
    message.setStandardButtons(QMessageBox::Ok);
    connect(&canvas, &Canvas::copySetupAsked, this, &SetupExchange::copy);
    connect(&canvas, &Canvas::pasteSetupAsked, this, &SetupExchange::paste);
}

const Setup& SetupExchange::current() const {
    return model.setup();
}

void SetupExchange::apply(const Setup& setup) {
    if (run.running()) {
        return;
    }
    // The segment count resizes the set-up chain, so the deflections come after it.
    panel.showSetup(setup);
    model.setDeflections(setup.deflections);
}

void SetupExchange::copy() {
    QGuiApplication::clipboard()->setText(SetupText::write(current()));
}

void SetupExchange::paste() {
    if (run.running()) {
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
