#!/usr/bin/env bash
# How much of a built tree compiles again when one screen file is added to a feature: adds an
# empty page file to the feature's folder, builds, lists the objects compiled, then takes the file
# out and builds again (ccache gives the old batches back).
#   bench/feature_rebuild.sh [build folder] [feature folder below app/]
#   bench/feature_rebuild.sh build screens/shell
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
feature=${2:-screens/shell}
jobs=${OZ_JOBS:-$(nproc)}
probe=app/$feature/feature_rebuild_probe.cpp
restore() {
  rm -f "$probe"
  cmake --build "$build_dir" --parallel "$jobs" >/dev/null
}
trap restore EXIT
cmake --build "$build_dir" --parallel "$jobs" >/dev/null
echo '// An added page, for the rebuild count.' > "$probe"
steps=$(cmake --build "$build_dir" --parallel "$jobs" | grep -E 'Building CXX object' || true)
echo "adding $probe compiled $(grep -c . <<<"$steps" || true) objects:"
sed -E 's/.*Building CXX object ([^ ]+).*/  \1/' <<<"$steps"
