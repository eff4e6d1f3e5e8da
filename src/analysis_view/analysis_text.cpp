#include "analysis_view/analysis_text.h"

#include <cmath>

#include "run/run_notices.h"

namespace zv {

namespace {

// Fixed decimals below the bound, scientific from it on: at most 12 characters either way.
QString bounded(double value, double scientificFrom, int decimals) {
    if (std::abs(value) >= scientificFrom) {
        return QString::number(value, 'e', decimals);
    }
    const QString text = QString::number(value, 'f', decimals);
    // A tiny negative value rounds to "-0.0…", which reads as if it meant something.
    const QString zero = QString::number(0.0, 'f', decimals);
    return text == QLatin1Char('-') + zero ? zero : text;
}

}  // namespace

QString AnalysisText::energy(double joules) {
    if (!std::isfinite(joules)) {
        return QStringLiteral("–");
    }
    return bounded(joules, SCIENTIFIC_FROM, 4) + QStringLiteral(" J");
}

QString AnalysisText::widestEnergy() {
    return QStringLiteral("-8.8888e+888 J");
}

QString AnalysisText::runCaption(bool runActive, bool hasSamples, double time) {
    if (!hasSamples) {
        return runActive ? QStringLiteral("This run") : QStringLiteral("No run yet");
    }
    // As the readout and the notices show the run time, so that one instant reads alike.
    const QString seconds = RunNotices::runTime(time);
    return (runActive ? QStringLiteral("This run, %1 s") : QStringLiteral("Last run, %1 s"))
        .arg(seconds);
}

}  // namespace zv
