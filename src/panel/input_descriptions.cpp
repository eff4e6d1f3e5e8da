#include "panel/input_descriptions.h"

#include <stdexcept>

namespace zv {

const QList<InputDescription>& inputDescriptions() {
    // The labels are the panel's own texts, as it has always shown them.
    static const QList<InputDescription> descriptions{
        {"Segment count", "Segment count",
         "Segment count: the number of segments in the chain; resonance presets are offered up "
         "to 9 segments"},
        {"Segment length", "Segment length",
         "Segment length in m: the distance between neighbouring nodes"},
        {"Node mass", "Node mass", "Node mass in kg: the mass of each node"},
        {"Node radius", "Node radius",
         "Node radius in m: the size of each node, which sets its drag in the fluid"},
        {"Angular frequency preset", "Angluar frequency",
         "Angular frequency preset: Custom, or a resonance of the chain for the current segment "
         "count and length, which sets the angular frequency"},
        {"Angular frequency", "Angluar frequency",
         "Angular frequency in rad/s: how fast the driver shakes the anchor"},
        {"Amplitude", "Amplitude",
         "Amplitude in m: how far the driver moves the anchor to either side"},
        {"Viscosity", "Viscosity",
         "Viscosity in Pa·s: the fluid's dynamic viscosity, a drag in proportion to speed"},
        {"Density", "Density",
         "Density in kg/m³: the fluid's density, a drag in proportion to speed squared"},
        {"Integrator", "Integrator",
         "Integrator: Euler (first order) or RK4 (classical fourth-order Runge-Kutta)"},
        {"Precision", "Precision",
         "Precision: the integration's arithmetic, Float (single) or Double"},
        // The input's own tooltip gives the current step in ms instead.
        {"Integration step", "Step",
         "Integration step 2^-k s, set by k from 6 (15.625 ms) to 16 (about 0.0153 ms): smaller "
         "steps are more accurate and cost more computing time"},
    };
    return descriptions;
}

namespace {

const InputDescription& described(const QString& name) {
    for (const InputDescription& d : inputDescriptions()) {
        if (d.name == name) {
            return d;
        }
    }
    throw std::out_of_range("inputDescription(): no input of that name.");
}

}  // namespace

QString inputDescription(const QString& name) {
    return described(name).text;
}

QString inputLabel(const QString& name) {
    return described(name).label;
}

}  // namespace zv
