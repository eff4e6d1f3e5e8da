#!/usr/bin/env bash
# Builds the benchmarks for this machine and runs them: the engine against its two baselines,
# the pipeline, the analysis's cost per tick, the frequency response (the batched engine, the
# measurement's workers, the exact curve), then the program itself at the worst case (on a
# virtual X server when there is no display). Extra arguments go to the engine and the
# frequency response benchmarks, e.g. --benchmark_repetitions=3.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zv_install_packages "${ZV_BUILD_PACKAGES[@]}" "${ZV_TEST_PACKAGES[@]}"

cmake --preset native >/dev/null
cmake --build --preset native --target engine_bench analysis_bench response_bench program_bench

build/native/bench/engine_bench "$@"
build/native/bench/analysis_bench
build/native/bench/response_bench "$@"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1600x1200x24" build/native/bench/program_bench
else
  build/native/bench/program_bench
fi
