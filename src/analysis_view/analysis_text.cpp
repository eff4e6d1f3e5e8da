#include "analysis_view/analysis_text.h"

#include <QCoreApplication>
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
        return runActive ? QCoreApplication::translate("zv::AnalysisText", "This run")
                         : QCoreApplication::translate("zv::AnalysisText", "No run yet");
    }
    // As the readout and the notices show the run time, so that one instant reads alike.
    const QString seconds = RunNotices::runTime(time);
    //: Whose energies are shown: %1 the run time of the latest, in s
    return runActive
               ? QCoreApplication::translate("zv::AnalysisText", "This run, %1 s").arg(seconds)
               //: Whose energies are shown once stopped: %1 the run time of the latest, in s
               : QCoreApplication::translate("zv::AnalysisText", "Last run, %1 s").arg(seconds);
}

}  // namespace zv
