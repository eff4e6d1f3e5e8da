#pragma once
// The analysis view's texts, each of a bounded width whatever a run does: energies, which an
// unstable integration drives past 10^300 J, and the line that says whose numbers they are.
// Plain text, no widgets: checked with numbers alone.

#include <QString>

namespace zv {

class AnalysisText {
public:
    // Below this magnitude an energy reads with four decimals, from it on in scientific
    // notation with four decimals in the mantissa.
    static constexpr double SCIENTIFIC_FROM = 1e5;

    // "1.0854 J", "-0.0321 J", "4.5123e+22 J"; "–" for a value that is not finite. A value that
    // rounds to zero reads "0.0000 J", never with a minus sign. At most 14 characters.
    static QString energy(double joules);
    // A text as wide as the widest energy() gives, in a font whose digits share one width.
    static QString widestEnergy();

    // Whose numbers the view shows: "No run yet" before any run; "This run, 12.34 s" during one,
    // going or paused; "Last run, 12.34 s" once stopped. The time is that of the latest sample,
    // written as the readout writes the run time (RunNotices::runTime).
    static QString runCaption(bool runActive, bool hasSamples, double time);
};

}  // namespace zv
