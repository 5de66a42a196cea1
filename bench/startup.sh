#!/usr/bin/env bash
# Start-up of the game against a minimal Qt window, both under Xvfb 1920x1080 in the same run:
# time from exec to the main window mapped and to its first painted frame (median of RUNS), and
# peak resident memory (the largest of the runs). Once with no state file, once with a saved
# Spider table with a long history. The game starts as a player's first start does: no settings
# file, so the table is fitted to the window. The two programs take turns, so a busy moment of
# the machine falls on both alike. PLATFORM=wayland runs both natively on weston's headless
# backend (1920x1080, software rendering) instead of Xvfb.
# Usage: [PLATFORM=xcb|wayland] bench/startup.sh [build-dir]
set -euo pipefail
BUILD=${1:-build-bench}
PLATFORM=${PLATFORM:-xcb}
RUNS=${RUNS:-10}
GAME=$BUILD/ziduzezov
MINIMAL=$BUILD/minimal_qt_window
MAKESTATE=$BUILD/makestate
# The targets: mapped within 1.15 times the minimal program's time, at most 25 MiB more memory
# (the fitted table's cards are drawn larger than the game's own).
MAPPED_RATIO=1.15
EXTRA_MIB=25

for program in "$GAME" "$MINIMAL"; do
  [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 1; }
done

scratch=$(mktemp -d)
xvfb=
source "$(dirname "$0")/../scripts/weston-headless.sh"
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; stop_weston; rm -rf "$scratch"' EXIT
if [ "$PLATFORM" = wayland ]; then
  start_weston "$scratch" || exit 1
  export QT_QPA_PLATFORM=wayland
  unset DISPLAY
else
  # Xvfb picks a free display itself (other builders on this machine may run their own) and
  # never resets between clients, which could refuse a start that comes just as the last one
  # ended.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$scratch/display" \
    >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$scratch/display")
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
echo "Start-up on $PLATFORM"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# One start of a program with the probe on: appends "mapped_us painted_us peak_kib" to file.
one_run() {
  local file=$1
  shift
  local start out mapped painted peak
  start=$(date +%s%N)
  out=$(ZIDUZEZOV_STARTUP_PROBE=1 /usr/bin/time -f "peak %M" "$@" 2>&1) || true
  mapped=$(awk '/^startup-mapped/ {print $2}' <<<"$out")
  painted=$(awk '/^startup-painted/ {print $2}' <<<"$out")
  peak=$(awk '/^peak/ {print $2}' <<<"$out")
  if [ -z "$mapped" ] || [ -z "$painted" ] || [ -z "$peak" ]; then
    echo "startup.sh: '$*' gave no start-up times (is the probe called?); it printed:" >&2
    echo "$out" >&2
    exit 1
  fi
  echo $(((mapped - start) / 1000)) $(((painted - start) / 1000)) "$peak" >>"$file"
}

# Median mapped ms, median painted ms and peak MiB of a file of runs.
summary() {
  echo "$(cut -d' ' -f1 "$1" | median | awk '{print $1/1000}')" \
    "$(cut -d' ' -f2 "$1" | median | awk '{print $1/1000}')" \
    "$(cut -d' ' -f3 "$1" | sort -n | tail -1 | awk '{print $1/1024}')"
}

# label, state home: RUNS starts of each program, taking turns, then both lines and the verdict.
compare() {
  local label=$1 home=$2
  : >"$scratch/minimal" && : >"$scratch/game"
  for _ in $(seq "$RUNS"); do
    XDG_STATE_HOME=$home XDG_CONFIG_HOME=$scratch/config one_run "$scratch/minimal" "$MINIMAL"
    XDG_STATE_HOME=$home XDG_CONFIG_HOME=$scratch/config one_run "$scratch/game" "$GAME"
  done
  read -r m_mapped m_painted m_peak <<<"$(summary "$scratch/minimal")"
  read -r g_mapped g_painted g_peak <<<"$(summary "$scratch/game")"
  echo "$label ($RUNS runs each, median times, largest peak)"
  printf '  %-20s mapped %7.1f ms  painted %7.1f ms  peak %6.1f MiB\n' \
    "minimal Qt window" "$m_mapped" "$m_painted" "$m_peak" \
    "game" "$g_mapped" "$g_painted" "$g_peak"
  awk -v g="$g_mapped" -v m="$m_mapped" -v r="$MAPPED_RATIO" -v gp="$g_peak" -v mp="$m_peak" \
    -v x="$EXTRA_MIB" 'BEGIN {
      printf "  mapped %.2f x minimal (target <= %s): %s\n", g / m, r, (g <= r * m ? "ok" : "MISSED")
      printf "  peak +%.1f MiB over minimal (target <= %s): %s\n", gp - mp, x,
        (gp - mp <= x ? "ok" : "MISSED")
    }'
}

mkdir -p "$scratch/empty"
compare "No state file" "$scratch/empty"

if [ -x "$MAKESTATE" ]; then
  mkdir -p "$scratch/spider/ziduzezov"
  "$MAKESTATE" Spider1 4711 4000 "$scratch/spider/ziduzezov/DAXLOSOLITAIRE.INI" >/dev/null
  compare "Saved Spider table with a long history" "$scratch/spider"
else
  echo "Saved Spider table: skipped, $MAKESTATE is not built"
fi
