#include "panel/input_descriptions.h"

#include <QCoreApplication>
#include <iterator>
#include <stdexcept>

namespace zv {

namespace {

// The table holds the English source texts; translate() turns them into the shown ones when
// read, so that nothing is translated before the translator is installed.
constexpr const char* CONTEXT = "zv::InputDescriptions";

struct Entry {
    const char* name;  // the key and the source of the accessible name
    const char* label;
    const char* text;
};

// The labels are the panel's own texts, as it has always shown them.
constexpr Entry ENTRIES[] = {
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Segment count"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Segment count"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Segment count: the number of segments in the chain; resonance presets "
                       "are offered up to 9 segments")},
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Segment length"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Segment length"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Segment length in m: the distance between neighbouring nodes")},
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Node mass"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Node mass"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Node mass in kg: the mass of each node")},
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Node radius"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Node radius"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Node radius in m: the size of each node, which sets its drag in the "
                       "fluid")},
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Angular frequency preset"),
     //: The label of the driver's angular frequency, over its presets and its value.
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Angluar frequency"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Angular frequency preset: Custom, or a resonance of the chain for the "
                       "current segment count and length, which sets the angular frequency")},
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Angular frequency"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Angluar frequency"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Angular frequency in rad/s: how fast the driver shakes the anchor")},
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Amplitude"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Amplitude"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Amplitude in m: how far the driver moves the anchor to either side")},
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Viscosity"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Viscosity"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Viscosity in Pa·s: the fluid's dynamic viscosity, a drag in proportion "
                       "to speed")},
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Density"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Density"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Density in kg/m³: the fluid's density, a drag in proportion to speed "
                       "squared")},
    {//: The integration method, Euler or RK4.
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Integrator"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Integrator"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Integrator: Euler (first order) or RK4 (classical fourth-order "
                       "Runge-Kutta)")},
    {//: The floating-point precision of the integration, Float or Double.
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Precision"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Precision"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Precision: the integration's arithmetic, Float (single) or Double")},
    // The input's own tooltip gives the current step in ms instead.
    {QT_TRANSLATE_NOOP("zv::InputDescriptions", "Integration step"),
     //: The label of the integration step 2^-k s, not a step of the run.
     QT_TRANSLATE_NOOP("zv::InputDescriptions", "Step"),
     QT_TRANSLATE_NOOP("zv::InputDescriptions",
                       "Integration step 2^-k s, set by k from 6 (15.625 ms) to 16 (about "
                       "0.0153 ms): smaller steps are more accurate and cost more computing "
                       "time")},
};

QString translated(const char* source) {
    return QCoreApplication::translate(CONTEXT, source);
}

const Entry& entryOf(const QString& name) {
    for (const Entry& e : ENTRIES) {
        if (name == QLatin1String(e.name)) {
            return e;
        }
    }
    throw std::out_of_range("inputDescription(): no input of that name.");
}

}  // namespace

QList<InputDescription> inputDescriptions() {
    QList<InputDescription> descriptions;
    descriptions.reserve(static_cast<qsizetype>(std::size(ENTRIES)));
    for (const Entry& e : ENTRIES) {
        descriptions.append({QString::fromUtf8(e.name), translated(e.name), translated(e.label),
                             translated(e.text)});
    }
    return descriptions;
}

QString inputDescription(const QString& name) {
    return translated(entryOf(name).text);
}

QString inputLabel(const QString& name) {
    return translated(entryOf(name).label);
}

QString inputAccessibleName(const QString& name) {
    return translated(entryOf(name).name);
}

}  // namespace zv
