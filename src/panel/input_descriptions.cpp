/*
 * Holds one fixed table pairing each input's name with its descriptive text, and looks a text up
 * by name. The lookup walks the same list that callers can take whole, so both give the same
 * wording.
 */
#include "panel/input_descriptions.h"

#include <stdexcept>

namespace zv {

const QList<InputDescription>& inputDescriptions() {
    // Built on the first call and kept from then on, so the returned reference stays valid between
    // calls and no QString is constructed during static initialisation.
    static const QList<InputDescription> descriptions{
        {"Segment count",
         "Segment count: the number of segments in the chain; resonance presets are offered up "
         "to 9 segments"},
        {"Segment length", "Segment length in m: the distance between neighbouring nodes"},
        {"Node mass", "Node mass in kg: the mass of each node"},
        {"Node radius",
         "Node radius in m: the size of each node, which sets its drag in the fluid"},
        {"Angular frequency preset",
         "Angular frequency preset: Custom, or a resonance of the chain for the current segment "
         "count and length, which sets the angular frequency"},
        {"Angular frequency", "Angular frequency in rad/s: how fast the driver shakes the anchor"},
        {"Amplitude", "Amplitude in m: how far the driver moves the anchor to either side"},
        {"Viscosity",
         "Viscosity in Pa·s: the fluid's dynamic viscosity, a drag in proportion to speed"},
        {"Density", "Density in kg/m³: the fluid's density, a drag in proportion to speed squared"},
        {"Integrator",
         "Integrator: Euler (first order) or RK4 (classical fourth-order Runge-Kutta)"},
        {"Precision", "Precision: the integration's arithmetic, Float (single) or Double"},
        // The input's own tooltip gives the current step in ms instead.
        {"Integration step",
         "Integration step 2^-k s, set by k from 6 (15.625 ms) to 16 (about 0.0153 ms): smaller "
         "steps are more accurate and cost more computing time"},
    };
    return descriptions;
}

QString inputDescription(const QString& name) {
    for (const InputDescription& d : inputDescriptions()) {
        // The whole name must match, case included: "Angular frequency" passes over the earlier
        // "Angular frequency preset" entry and stops at its own.
        if (d.name == name) {
            return d.text;
        }
    }
    // An unknown name throws instead of giving an empty text, so a name changed in the table must
    // change at its callers too.
    throw std::out_of_range("inputDescription(): no input of that name.");
}

}  // namespace zv
