#pragma once
// Bit-for-bit equality of the engine's numbers, for the suites that compare one path of the
// engine with another.

#include <cmath>
#include <cstring>

namespace zv::test {

// Equal bit for bit, so -0 differs from +0; any NaN equals any NaN, since which operand's NaN
// an operation passes on is the compiler's choice of operand order, not arithmetic.
template <typename T>
bool same(T a, T b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace zv::test
