#pragma once
// The vector instruction sets the batched engine has code for, and which of them the processor
// runs. The program is built for the baseline of its target, so that one package runs on every
// processor of it; the batch carries code for the wider sets too and picks one at run time.

#include <array>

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

}  // namespace zv
