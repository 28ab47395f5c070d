#!/usr/bin/env bash
# Start-up figures of the real program, each beside the same figure of a minimal Qt Widgets
# program built in this run (bench/startup_baseline.cpp), as a ratio:
#   - launch line: process start to "🔥 App launched";
#   - first paint: process start to the first paint of the sign-in screen (of the window, for
#     the minimal program);
#   - RSS a second after that paint;
#   - idle CPU over 5 s from 3 s after that paint, in % of one core.
# Medians of RUNS runs (default 5), the two programs alternating. The program runs in a home
# and an assets folder of its own, with a ".env" pointing at a local server that answers every
# request (bench/answering_server.py), so that it really reaches its sign-in screen.
# It takes a built program (with its assets folder beside it, as the build leaves them) and
# builds nothing in the tree. Offscreen by default; under X with PLATFORM=xcb:
#   bench/startup.sh build/bin/ozmira
#   RUNS=9 bench/startup.sh build-release/bin/ozmira
#   xvfb-run -a -s "-screen 0 1920x1080x24" env PLATFORM=xcb bench/startup.sh build/bin/ozmira
set -euo pipefail
if [[ $# -ne 1 || ! -x $1 ]]; then
  echo "usage: bench/startup.sh <built program>, such as build/bin/ozmira" >&2
  exit 2
fi
program=$(realpath "$1")
program_assets=$(dirname "$program")/assets
if [[ ! -d $program_assets ]]; then
  echo "startup: no assets folder beside $program" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
platform=${PLATFORM:-offscreen}
idle_seconds=5

work=$(mktemp -d)
server_pid=
cleanup() {
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The minimal program, built now with the same compiler and Qt.
c++ -O2 -std=c++17 -fPIC bench/startup_baseline.cpp $(pkg-config --cflags --libs Qt6Widgets) -o "$work/baseline"

# The local server, and the program's own assets with a ".env" naming it.
python3 bench/answering_server.py >"$work/port" &
server_pid=$!
for _ in $(seq 50); do [[ -s $work/port ]] && break; sleep 0.1; done
port=$(<"$work/port")
assets=$work/assets
mkdir -p "$assets"
cp -r "$program_assets/." "$assets/"
printf 'API_URL=http://127.0.0.1:%s\n' "$port" >"$assets/.env"
clock_ticks=$(getconf CLK_TCK)

# measure NAME COMMAND...: one run; appends to NAME_launch, NAME_paint (µs), NAME_rss (kB) and
# NAME_cpu (hundredths of a percent of a core).
measure() {
  local name=$1
  shift
  local home
  home=$(mktemp -d -p "$work")
  mkdir -p "$home/config" "$home/data" "$home/cache"
  local started launched= painted= line
  started=$(date +%s%N)
  coproc RUN {
    exec env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
      XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home" OZMIRA_ASSETS="$assets" QT_QPA_PLATFORM="$platform" \
      QT_LOGGING_RULES="ozmira.startup.debug=true" QT_MESSAGE_PATTERN="%{message}" "$@" 2>&1
  }
  local pid=$RUN_PID
  while [[ -z $launched || -z $painted ]] && IFS= read -r -t 20 line <&"${RUN[0]}"; do
    case $line in
    "🔥 App launched") launched=$(date +%s%N) ;;
    "first paint"*) painted=$(date +%s%N) ;;
    esac
  done
  if [[ -z $launched || -z $painted ]]; then
    kill "$pid" 2>/dev/null || true
    echo "startup: $name gave no launch line or no first paint" >&2
    exit 1
  fi
  sleep 1
  local rss
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  # Idle means past the sign-in screen's 1.2 s entrance.
  sleep 2
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$idle_seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  eval "${name}_launch+=($(((launched - started) / 1000)))"
  eval "${name}_paint+=($(((painted - started) / 1000)))"
  eval "${name}_rss+=($rss)"
  eval "${name}_cpu+=($(((after - before) * 10000 / (clock_ticks * idle_seconds))))"
}

median() {
  printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# row LABEL UNIT SCALE NAME: the medians of ozmira and of the baseline, in UNIT after dividing
# by SCALE, and their ratio.
row() {
  local label=$1 unit=$2 scale=$3 name=$4
  local ours theirs
  eval "ours=\$(median \"\${ozmira_${name}[@]}\")"
  eval "theirs=\$(median \"\${baseline_${name}[@]}\")"
  awk -v label="$label" -v unit="$unit" -v scale="$scale" -v ours="$ours" -v theirs="$theirs" 'BEGIN {
    ratio = theirs > 0 ? sprintf("%.2f", ours / theirs) : "n/a (minimal program at 0)"
    printf "  %-22s %9.2f %-3s  minimal Qt program %9.2f %-3s  ratio %s\n", label, ours / scale, unit, theirs / scale, unit, ratio
  }'
}

ozmira_launch=() ozmira_paint=() ozmira_rss=() ozmira_cpu=()
baseline_launch=() baseline_paint=() baseline_rss=() baseline_cpu=()
for ((run = 1; run <= runs; run++)); do
  measure baseline "$work/baseline"
  measure ozmira "$program"
done

echo "startup: $platform, median of $runs runs each, ozmira beside a minimal Qt Widgets program"
row "launch line" ms 1000 launch
row "first paint (sign-in)" ms 1000 paint
row "RSS at sign-in" MB 1024 rss
row "idle CPU over ${idle_seconds} s" % 100 cpu
