#!/usr/bin/env bash
# The solver benchmark: installs fc-solve (Debian package freecell-solver-bin) when missing, as
# the yardstick for FreeCell, then runs bench_solve_deals from the given build directory with the
# remaining arguments (see bench/solve_deals.cpp).
#
#   bash bench/solver.sh BUILD_DIR [bench_solve_deals options]
set -euo pipefail

build=${1:?usage: bench/solver.sh BUILD_DIR [options]}
shift

if ! command -v fc-solve >/dev/null 2>&1; then
  echo "Installing: freecell-solver-bin (fc-solve, the FreeCell yardstick)"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    freecell-solver-bin
fi

exec "$build/bench_solve_deals" "$@"
