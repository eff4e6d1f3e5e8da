#!/usr/bin/env bash
# Fails on any C++ source of the tree that differs from what clang-format makes of it with the
# committed .clang-format. Other major versions of clang-format lay out some constructs
# differently, so the check runs with the version the tree is kept in and is skipped otherwise.
# Usage: check_format.sh SOURCE_DIR EXPECTED_MAJOR_VERSION
set -uo pipefail
root=$1
expected=$2
format=$(command -v "clang-format-$expected" || command -v clang-format) || {
  echo "clang-format not found"
  exit 77
}
major=$("$format" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$major" != "$expected" ]; then
  echo "clang-format $major found; the tree is kept in the layout of version $expected"
  exit 77
fi
cd "$root" || exit 1
mapfile -t files < <(find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
[ ${#files[@]} -gt 0 ] || { echo "no sources found under $root"; exit 1; }
if ! "$format" --dry-run --Werror "${files[@]}"; then
  echo "Not formatted: run clang-format -i on the files above"
  exit 1
fi
echo "${#files[@]} files formatted"
