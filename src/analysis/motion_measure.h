#pragma once
// What the motion plot's samples tell about the chosen node and the driver over their last whole
// periods: the period, the angular frequency 2π / T it gives, the amplitude, and the node's phase
// against the driver, so that ω at a resonance or the quarter-period lag can be read off a run and
// set beside the exact response.
//
// Method, for each series: the upward crossings of its midline (the midpoint of its extremes),
// interpolated linearly between samples, with a hysteresis of a tenth of the swing so that noise
// near the midline counts no crossing twice; the span from the first to the last crossing holds
// the whole periods, and the period is that span over their number. A least-squares fit of
// c + a·cos ωτ + b·sin ωτ at the measured ω over those samples gives the amplitude √(a² + b²) and
// the midline c. (A midline off the true one shifts every crossing of a steady swing alike, so the
// period does not suffer from it.) The phase follows the convention of
// FrequencyResponse: a series R·sin(ωt + φ); the node's phase is φ_node − φ_driver, both fitted at
// the driver's measured ω over the node's whole periods, in degrees in (−180, 180]: 0 in phase,
// −90 a quarter period behind.
//
// A series yields no figures ("not enough motion") when it is at rest (it swings by less than
// REST_SWING), when the samples hold less than one whole period of it, or when a period spans
// fewer than MIN_SAMPLES_PER_PERIOD samples (too fast for the display's sampling: slower runs
// sample it more finely), or when a sample is no longer finite. A motion far faster still than the
// sampling shows as a slower one, as it does in the plot.
//
// Plain functions of their arguments: any thread.

#include <QString>
#include <optional>
#include <vector>

#include "analysis/motion_trace.h"

namespace zv {

class MotionMeasure {
public:
    // Swings (largest minus smallest deflection) below a micrometre are rest: far below a pixel at
    // any magnification, and below the rounding of a float run's deflections of a metre or so.
    static constexpr double REST_SWING = 1e-6;  // m
    static constexpr double MIN_SAMPLES_PER_PERIOD = 3;
    // Periods of node and driver this close (relative) mean the node swings with the driver.
    static constexpr double SAME_PERIOD = 0.01;

    enum class Shortfall {
        None,           // measured
        AtRest,         // swings by less than REST_SWING
        NoWholePeriod,  // fewer than two upward crossings in the samples
        TooFast,        // a period spans fewer than MIN_SAMPLES_PER_PERIOD samples
        NotFinite,      // a sample is infinite or NaN: the run diverged
    };

    // One series over its whole periods.
    struct Oscillation {
        Shortfall shortfall = Shortfall::NoWholePeriod;
        int periods = 0;          // whole periods measured over
        double from = 0;          // s, the first upward crossing
        double to = 0;            // s, the last
        double period = 0;        // T, s
        double angFrequency = 0;  // 2π / T, rad/s
        double amplitude = 0;     // m
        double midline = 0;       // m, the fit's c

        bool measured() const { return shortfall == Shortfall::None; }
    };

    struct Measurement {
        Oscillation node;
        Oscillation driver;
        // Degrees in (−180, 180], when both node and driver are measured.
        std::optional<double> phase;
        // Whether the node swings with the driver's period (within SAME_PERIOD), as in a steady
        // state; a phase against the driver means little otherwise.
        bool followsDriver = false;
    };

    // The node and the driver of a snapshot of the motion plot.
    static Measurement measure(const MotionTrace::Snapshot& snapshot);
    // One series, values[k] at time[k], the times increasing.
    static Oscillation measure(const std::vector<double>& time, const std::vector<double>& values);

    // The plot's words for a shortfall of the node or of the driver; empty for None.
    static QString nodeShortfall(Shortfall shortfall);
    static QString driverShortfall(Shortfall shortfall);
};

}  // namespace zv
