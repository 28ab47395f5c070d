#!/usr/bin/env bash
# How much of a built tree compiles again when one screen file is added to a feature: adds an
# empty page file to the feature's folder, lets CMake glob it, lists what ninja would then build
# (a dry run: nothing is compiled) and takes the file out again.
#   bench/feature_rebuild.sh [build folder] [feature folder below app/]
#   bench/feature_rebuild.sh build screens/shell
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
feature=${2:-screens/shell}
probe=app/$feature/feature_rebuild_probe.cpp
trap 'rm -f "$probe"; cmake "$build_dir" >/dev/null' EXIT
cmake --build "$build_dir" --parallel "${OZ_JOBS:-$(nproc)}" >/dev/null
echo '// An added page, for the rebuild count.' > "$probe"
cmake "$build_dir" >/dev/null
steps=$(ninja -C "$build_dir" -n | grep -E 'Building CXX object' || true)
compiles=$(grep -c . <<<"$steps" || true)
echo "adding $probe compiles $compiles objects:"
sed -E 's/.*Building CXX object ([^ ]+).*/  \1/' <<<"$steps"
