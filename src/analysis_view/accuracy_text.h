#pragma once
// The texts of a run's error, each of a bounded width whatever the error: lengths in powers of
// ten as a learner writes them ("3.2·10⁻⁷ m"), and the line that shows the run's error at a
// glance. Plain text, no widgets: checked with numbers alone.

#include <QString>

#include "analysis/run_accuracy.h"

namespace zv {

class AccuracyText {
public:
    // Two significant digits times a power of ten, "3.2·10⁻⁷", "1.0·10⁰"; "0" for 0, "∞" for an
    // infinite value, "–" for NaN. At most 11 characters.
    static QString power(double value);
    // power() in metres: "3.2·10⁻⁷ m".
    static QString metres(double value);
    // The run's latest error against its truth: "Error 3.2·10⁻⁷ m, 1.4·10⁻⁵ of the largest
    // deflection", "Error against the reference 3.2·10⁻⁷ m, …", or what is missing.
    static QString glance(const RunAccuracy::Snapshot& snapshot);
};

}  // namespace zv
