#pragma once
// The range and the default of every input of a run's set-up: the one place the panel's limits,
// the set-up text's checks and the help's ranges come from. Plain constants, no Qt.

namespace zv {

template <typename T>
struct InputRange {
    T min;
    T max;
    T defaultValue;

    constexpr bool contains(T value) const { return min <= value && value <= max; }
};

namespace setup_ranges {

inline constexpr InputRange<int> SEGMENT_COUNT{1, 128, 3};
inline constexpr InputRange<float> SEGMENT_LENGTH{1.0f, 8.0f, 2.0f};   // m
inline constexpr InputRange<float> NODE_MASS{0.1f, 5.0f, 1.0f};        // kg
inline constexpr InputRange<float> NODE_RADIUS{0.05f, 0.5f, 0.25f};    // m
inline constexpr InputRange<float> ANG_FREQUENCY{0.0f, 50.0f, 20.0f};  // rad/s
inline constexpr InputRange<float> AMPLITUDE{0.0f, 0.5f, 0.0f};        // m
inline constexpr InputRange<float> VISCOSITY{0.0f, 5.0f, 0.0f};        // Pa·s
inline constexpr InputRange<float> DENSITY{0.0f, 200.0f, 0.0f};        // kg/m³
inline constexpr InputRange<int> STEP_EXP{6, 16, 9};                   // the step is 2^-k s

}  // namespace setup_ranges

}  // namespace zv
