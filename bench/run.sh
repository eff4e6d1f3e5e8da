#!/usr/bin/env bash
# Builds the benchmarks for this machine and runs them: the engine against its two baselines,
# the pipeline, the analysis's cost per tick, the frequency response (the batched engine, the
# measurement's workers, the exact curve), the convergence table, then the program itself at
# the worst case (on a virtual X server when there is no display). Extra arguments go to the engine and the
# frequency response benchmarks, e.g. --benchmark_repetitions=3.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zv_install_packages "${ZV_BUILD_PACKAGES[@]}" "${ZV_BENCH_PACKAGES[@]}"

cmake --preset bench >/dev/null
cmake --build --preset bench --target engine_bench analysis_bench response_bench convergence_bench \
  program_bench

build/bench/bench/engine_bench "$@"
build/bench/bench/analysis_bench
build/bench/bench/response_bench "$@"
build/bench/bench/convergence_bench
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/bench/program_bench
else
  build/bench/bench/program_bench
fi
