#pragma once
// The vector instruction sets the engine has code for, which of them the processor runs, and a
// call of a loop compiled for one of them. The program is built for the baseline of its target,
// so that one package runs on every processor of it; the engine's loops carry code for the wider
// sets too and pick one at run time.

#include <array>
#include <cstddef>

namespace zv {

// Portable: the target's baseline, 128-bit vectors (SSE2 on x86-64). Avx2: 256-bit vectors.
// Avx512: 512-bit vectors (AVX-512 F). None of them contracts or reorders an operation, so all
// give the same bits.
enum class InstructionSet { Portable, Avx2, Avx512 };

inline constexpr std::array<InstructionSet, 3> INSTRUCTION_SETS{
    InstructionSet::Portable, InstructionSet::Avx2, InstructionSet::Avx512};

// The width of a set's vectors in bytes.
constexpr int vectorBytes(InstructionSet set) {
    switch (set) {
        case InstructionSet::Avx512:
            return 64;
        case InstructionSet::Avx2:
            return 32;
        case InstructionSet::Portable:
            break;
    }
    return 16;
}

inline const char* instructionSetName(InstructionSet set) {
    switch (set) {
        case InstructionSet::Avx512:
            return "avx512";
        case InstructionSet::Avx2:
            return "avx2";
        case InstructionSet::Portable:
            break;
    }
    return "portable";
}

// Whether this processor (and its operating system, which must save the wider registers) runs
// the set's code.
inline bool isSupported(InstructionSet set) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    switch (set) {
        case InstructionSet::Avx512:
            return __builtin_cpu_supports("avx512f");
        case InstructionSet::Avx2:
            return __builtin_cpu_supports("avx2");
        case InstructionSet::Portable:
            break;
    }
    return true;
#else
    return set == InstructionSet::Portable;
#endif
}

// The widest set this processor runs.
inline InstructionSet bestInstructionSet() {
    static const InstructionSet best = isSupported(InstructionSet::Avx512) ? InstructionSet::Avx512
                                       : isSupported(InstructionSet::Avx2)
                                           ? InstructionSet::Avx2
                                           : InstructionSet::Portable;
    return best;
}

// Calls body() compiled for the set. flatten inlines all that body calls (but library functions
// such as std::cos), so the whole of it is compiled for the set and no shared inline function
// is; body is a lambda, unique to its caller. The set must be one the processor runs.
#if defined(__x86_64__) || defined(__i386__)
template <typename Body>
__attribute__((target("avx512f"), flatten)) void runAvx512(const Body& body) {
    body();
}
template <typename Body>
__attribute__((target("avx2"), flatten)) void runAvx2(const Body& body) {
    body();
}
#endif
template <typename Body>
__attribute__((flatten)) void runPortable(const Body& body) {
    body();
}

template <typename Body>
void runFor(InstructionSet set, const Body& body) {
    switch (set) {
#if defined(__x86_64__) || defined(__i386__)
        case InstructionSet::Avx512:
            runAvx512(body);
            return;
        case InstructionSet::Avx2:
            runAvx2(body);
            return;
#endif
        default:
            runPortable(body);
            return;
    }
}

// body() compiled for the widest set the processor runs.
template <typename Body>
void runWidest(const Body& body) {
    runFor(bestInstructionSet(), body);
}

// runWidest for a loop over this many values; a short one runs inline as compiled, for which
// the call and the choice cost more than wider vectors save (measured: up to 20 % slower steps
// at 3 segments and no faster ones at 32).
inline constexpr std::size_t WIDEST_FROM_VALUES = 128;
template <typename Body>
void runWidest(std::size_t values, const Body& body) {
    if (values < WIDEST_FROM_VALUES) {
        body();
    } else {
        runWidest(body);
    }
}

}  // namespace zv
