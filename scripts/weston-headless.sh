# shellcheck shell=bash
# Sourced by the checks and benchmarks that run the game on Wayland. start_weston DIR starts
# weston with its headless backend (an output of 1920 x 1080, no input devices) and a runtime
# directory of its own under DIR (mode 0700, as Wayland asks), exports XDG_RUNTIME_DIR and
# WAYLAND_DISPLAY for the programs started after it, and sets weston_pid. Further arguments go
# to weston (--use-pixman to draw the output, for screenshots; --debug for the screenshooter).
# WESTON_SOCKET names the socket (default wayland-zdz); stop_weston ends it.
start_weston() {
  local dir=$1
  shift
  export XDG_RUNTIME_DIR=$dir/runtime
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=${WESTON_SOCKET:-wayland-zdz}
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1920 --height=1080 \
    --idle-time=0 --no-config --log="$dir/weston.log" "$@" >/dev/null 2>&1 &
  weston_pid=$!
  # The shell's own client (the panel) is up once the output has its layout: wait for it, so
  # that a window opened next is placed and maximised as on a desktop.
  for _ in $(seq 200); do
    if [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && grep -q "launching '.*weston-desktop-shell'" \
      "$dir/weston.log" 2>/dev/null; then
      return 0
    fi
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "weston did not start; its log:" >&2
  cat "$dir/weston.log" >&2 2>/dev/null || true
  return 1
}

stop_weston() {
  [ -n "${weston_pid:-}" ] || return 0
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  weston_pid=
}
