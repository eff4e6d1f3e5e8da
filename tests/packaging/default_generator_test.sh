#!/usr/bin/env bash
# Builds the project as packagers and most users do, `cmake -S . -B build && cmake --build build`,
# with CMake's default generator here (Unix Makefiles) rather than the presets' Ninja, which makes
# output folders and orders custom commands in ways Makefiles do not. Tests off, so that the
# build is what installing needs and no more: the program and its icons, from a fresh tree. Then
# install_test.sh installs that build and checks the installed tree.
# Usage: default_generator_test.sh SOURCE-DIR CXX-COMPILER INSTALL-TEST [INSTALL-TEST-ARGUMENT ...]
set -euo pipefail
source=$1 compiler=$2 install_test=$3
shift 3

fail() {
    echo "default_generator_test: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build
# A developer's environment may name another generator or flags for every build.
unset CMAKE_GENERATOR CMAKE_BUILD_PARALLEL_LEVEL

cmake -S "$source" -B "$build" -G "Unix Makefiles" -DCMAKE_CXX_COMPILER="$compiler" \
    -DZV_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log" >&2
    fail "configuring with Unix Makefiles failed"
}
# Two jobs: the test is registered as taking two processors.
cmake --build "$build" --parallel 2 >"$work/build.log" 2>&1 || {
    tail -n 40 "$work/build.log" >&2
    fail "building with Unix Makefiles failed"
}
"$install_test" "$build" "$@"
echo "default_generator_test: passed"
