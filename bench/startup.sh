#!/usr/bin/env bash
# Start-up figures of the real program, offscreen: the time from starting the process to its
# launch line (median of RUNS, default 10) and the peak memory of the running program (VmHWM,
# read a second after launch, largest over the runs). Builds first.
#   bench/startup.sh
#   RUNS=20 BUILD_DIR=build-release bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
runs=${RUNS:-10}
scripts/build >/dev/null
program=$build_dir/bin/ozmira

# The program gets a home of its own, so that it neither reads nor writes the user's files.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

times=()
peak_kb=0
for ((run = 1; run <= runs; run++)); do
  started=$(date +%s%N)
  coproc APP { HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen exec "$program" 2>/dev/null; }
  pid=$APP_PID
  if ! IFS= read -r -t 10 line <&"${APP[0]}" || [[ $line != "🔥 App launched" ]]; then
    kill "$pid" 2>/dev/null || true
    echo "startup: run $run gave no launch line" >&2
    exit 1
  fi
  launched=$(date +%s%N)
  times+=($(((launched - started) / 1000)))
  sleep 1
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  ((hwm > peak_kb)) && peak_kb=$hwm
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
middle=$((runs / 2))
if ((runs % 2)); then
  median_us=${sorted[$middle]}
else
  median_us=$(((sorted[middle - 1] + sorted[middle]) / 2))
fi
printf 'startup: process start to launch line, median of %d runs: %d.%03d ms (fastest %d.%03d ms, slowest %d.%03d ms)\n' \
  "$runs" $((median_us / 1000)) $((median_us % 1000)) $((sorted[0] / 1000)) $((sorted[0] % 1000)) \
  $((sorted[runs - 1] / 1000)) $((sorted[runs - 1] % 1000))
printf 'startup: peak memory of the running program: %d.%d MB\n' $((peak_kb / 1024)) $(((peak_kb % 1024) * 10 / 1024))
