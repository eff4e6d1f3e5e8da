#pragma once
// The resonances of the chain, the presets that the panel offers: the chain equations' normal
// modes oscillate at ω_k = √(x_k·9.81 / L), where x_k is the k-th zero, ascending, of the
// Laguerre polynomial L_n of the segment count n. Tabulated to twelve decimals up to n = 9; the
// analysis computes the modes of any chain and agrees with this table.

#include <array>
#include <cmath>
#include <vector>

#include "numerics/chain_coefficients.h"

namespace zv::chain_resonances {

// The largest segment count with a row in the table.
inline constexpr int MAX_SEGMENT_COUNT = 9;

// Row n (1 … MAX_SEGMENT_COUNT): the zeros of L_n, smallest first. Row 0 is empty.
inline const std::array<std::vector<double>, MAX_SEGMENT_COUNT + 1> LAGUERRE_ZEROS{{
    {},
    {1.0},
    {0.585786437627, 3.414213562373},
    {0.415774556783, 2.294280360279, 6.289945082937},
    {0.322547689619, 1.745761101158, 4.536620296921, 9.395070912301},
    {0.263560319718, 1.413403059107, 3.596425771041, 7.085810005859, 12.640800844276},
    {0.222846604179, 1.188932101673, 2.992736326059, 5.775143569105, 9.837467418383,
     15.982873980602},
    {0.193043676560, 1.026664895339, 2.567876744951, 4.900353084526, 8.182153444563,
     12.734180291798, 19.395727862263},
    {0.170279632305, 0.903701776799, 2.251086629866, 4.266700170288, 7.045905402393,
     10.758516010181, 15.740678641278, 22.863131736889},
    {0.152322227732, 0.807220022742, 2.005135155619, 3.783473973331, 6.204956777877, 9.372985251688,
     13.466236911092, 18.833597788992, 26.374071890927},
}};

// Resonance k (1 … n) of n segments (1 … MAX_SEGMENT_COUNT) of length L, in rad/s.
inline double angFrequency(int segmentCount, int k, double segmentLength) {
    const double x = LAGUERRE_ZEROS[segmentCount][k - 1];
    const double a = x * ChainCoefficients<double>::GRAVITY;
    return std::sqrt(a / segmentLength);
}

}  // namespace zv::chain_resonances
