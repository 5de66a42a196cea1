#!/usr/bin/env bash
# What the window's solver costs the player: the game restored on a saved Sol 1, FreeCell 4 and
# Spider 4 table, and the minimal Qt window beside it, each under Xvfb 1920x1080 on one core:
# CPU time in the first 10 s and in the first 30 s (the search gives up after 3 s of processor
# time, however long a busy machine keeps it waiting), CPU time from 30 s to 35 s (the verdict
# is shown by then: idle), memory resident at 35 s and at its peak. The game's memory before its
# search is its peak at the first frame (the start-up probe ends it there).
# Usage: bench/solver_window.sh [build-dir]
set -euo pipefail
BUILD=${1:-build-bench}
GAME=$BUILD/ziduzezov
MINIMAL=$BUILD/minimal_qt_window
MAKESTATE=$BUILD/makestate
for program in "$GAME" "$MINIMAL" "$MAKESTATE"; do
  [ -x "$program" ] || { echo "solver_window.sh: $program is not built" >&2; exit 1; }
done

scratch=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "solver_window.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$scratch/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

tick=$(getconf CLK_TCK)
cpu_ms() { awk -v t="$tick" '{print ($14 + $15) * 1000 / t}' "/proc/$1/stat"; }
kib() { awk -v f="$2:" '$1 == f {print $2}' "/proc/$1/status"; }

# label, state home: one start of the program (the rest of the arguments) on one core.
measure() {
  local label=$1 home=$2
  shift 2
  XDG_STATE_HOME=$home XDG_CONFIG_HOME=$scratch/config taskset -c 0 "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 10
  local first total held
  first=$(cpu_ms "$pid")
  sleep 20
  total=$(cpu_ms "$pid")
  sleep 5
  held=$(kib "$pid" VmRSS)
  printf '  %-18s CPU 0-10 s %5.0f ms, 0-30 s %5.0f ms, 30-35 s %3.0f ms; held %5.1f MiB, peak %5.1f MiB\n' \
    "$label" "$first" "$total" "$(awk -v a="$(cpu_ms "$pid")" -v b="$total" 'BEGIN {print a - b}')" \
    "$(awk -v k="$held" 'BEGIN {print k / 1024}')" \
    "$(awk -v k="$(kib "$pid" VmHWM)" 'BEGIN {print k / 1024}')"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Peak memory at the first frame: the game before its search.
framed_peak() {
  XDG_STATE_HOME=$1 XDG_CONFIG_HOME=$scratch/config ZIDUZEZOV_STARTUP_PROBE=1 \
    /usr/bin/time -f "peak %M" "$GAME" 2>&1 >/dev/null | awk '/^peak/ {print $2 / 1024}'
}

measure "minimal Qt window" "$scratch/none" "$MINIMAL"
for entry in Sol11:"Sol 1" Freecell1:"FreeCell 4" Spider1:"Spider 4"; do
  name=${entry%%:*}
  home=$scratch/$name
  mkdir -p "$home/ziduzezov"
  "$MAKESTATE" "$name" "${NUMBER:-4711}" "${ACTIONS:-40}" "$home/ziduzezov/DAXLOSOLITAIRE.INI" \
    >/dev/null
  measure "${entry#*:}" "$home" "$GAME"
  printf '  %-22s peak at the first frame %6.1f MiB\n' "" "$(framed_peak "$home")"
done
