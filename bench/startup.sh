#!/usr/bin/env bash
# Start-up of the game against a minimal Qt window, both under Xvfb 1920x1080 in the same run:
# time from exec to the main window mapped and to its first painted frame (median of RUNS), and
# peak resident memory. Once with no state file, once with a saved Spider table with a long history.
# Usage: bench/startup.sh [build-dir]
set -euo pipefail
BUILD=${1:-build-bench}
RUNS=${RUNS:-10}
GAME=$BUILD/ziduzezov
MINIMAL=$BUILD/minimal_qt_window
MAKESTATE=$BUILD/makestate

display=:97
Xvfb $display -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do xdpyinfo -display $display >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# One start: prints "mapped_us painted_us peak_kib".
one_run() {
  local start out
  start=$(date +%s%N)
  out=$(ZIDUZEZOV_STARTUP_PROBE=1 /usr/bin/time -f "peak %M" "$@" 2>&1)
  local mapped painted peak
  mapped=$(awk '/^startup-mapped/ {print $2}' <<<"$out")
  painted=$(awk '/^startup-painted/ {print $2}' <<<"$out")
  peak=$(awk '/^peak/ {print $2}' <<<"$out")
  echo $(((mapped - start) / 1000)) $(((painted - start) / 1000)) "$peak"
}

measure() {  # label, program...
  local label=$1
  shift
  local rows
  rows=$(for _ in $(seq "$RUNS"); do one_run "$@"; done)
  printf '%-34s mapped %7.1f ms  painted %7.1f ms  peak %6.1f MiB\n' "$label" \
    "$(cut -d' ' -f1 <<<"$rows" | median | awk '{print $1/1000}')" \
    "$(cut -d' ' -f2 <<<"$rows" | median | awk '{print $1/1000}')" \
    "$(cut -d' ' -f3 <<<"$rows" | sort -n | tail -1 | awk '{print $1/1024}')"
}

export XDG_STATE_HOME=$scratch/empty
measure "minimal Qt window" "$MINIMAL"
measure "game, no state file" env XDG_STATE_HOME="$scratch/empty" "$GAME"

mkdir -p "$scratch/spider/ziduzezov"
"$MAKESTATE" Spider1 4711 4000 "$scratch/spider/ziduzezov/DAXLOSOLITAIRE.INI" >/dev/null
measure "minimal Qt window" "$MINIMAL"
measure "game, Spider with long history" env XDG_STATE_HOME="$scratch/spider" "$GAME"
