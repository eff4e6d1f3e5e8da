/*
 * Edits change a copy and pass it to set(), which alone stores it and signals.
 */
#include "run/setup_model.h"

#include <stdexcept>

namespace zv {

void SetupModel::set(const Setup& setup) {
    if (setup == current) {
        return;
    }
    // Stored before the signal, so that a directly connected slot reads the new set-up.
    current = setup;
    emit changed();
}

void SetupModel::setSegmentCount(int count) {
    Setup s = current;
    s.segmentCount = count;
    // Sized with the count, because setDeflections() checks against this size.
    s.deflections.assign(static_cast<std::size_t>(count) + 1, 0.0f);
    set(s);
}

void SetupModel::setDeflections(const std::vector<float>& deflections) {
    if (deflections.size() != current.deflections.size()) {
        throw std::invalid_argument("SetupModel::setDeflections(): One deflection per node.");
    }
    Setup s = current;
    s.deflections = deflections;
    set(s);
}

}  // namespace zv
