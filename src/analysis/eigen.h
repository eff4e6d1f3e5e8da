#pragma once
// Eigen, as the analysis uses it. Eigen is a system header, yet GCC 12 at -march=native still
// warns (-Wmaybe-uninitialized) inside the AVX-512 intrinsics that Eigen's vector code inlines:
// the warning is placed in those intrinsics' own headers, which Eigen reads first here, so it is
// silenced for their lines only and stays on for this program's code.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <Eigen/Core>
#include <Eigen/Eigenvalues>
#pragma GCC diagnostic pop
