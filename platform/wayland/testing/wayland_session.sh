# shellcheck shell=bash
# shellcheck disable=SC2154 # scratch and pids come from begin_test of x_session.sh
# Sourced by the Wayland end-to-end tests, after x_session.sh (begin_test, fail, wait_until,
# use_scratch_home): a headless sway run by an unprivileged user of its own, stopped by
# its process id at exit, and the native text-log client the tests type into.

# The user the compositor runs as; made on first use (the tests run as root).
wayland_user=tavrik-wayland

# start_wayland_session [LAYOUT]: a headless sway whose keyboard layout is LAYOUT (us when
# left out), with its runtime folder in the scratch folder. Sets WAYLAND_DISPLAY (an
# absolute path, so that clients of any user find it), SWAYSOCK and XDG_SESSION_TYPE, and
# unsets DISPLAY: the programs under test see a Wayland session and nothing else.
start_wayland_session() {
  local layout=${1:-us}
  id -u "$wayland_user" >/dev/null 2>&1 \
    || useradd --system --no-create-home --shell /usr/sbin/nologin "$wayland_user" \
    || fail "could not make the user $wayland_user"
  wayland_run="$scratch/wayland"
  mkdir -p "$wayland_run"
  # The compositor reaches its folder through the scratch folder, and nothing else in it.
  chmod 711 "$scratch"
  chown "$wayland_user" "$wayland_run"
  chmod 700 "$wayland_run"
  cat >"$scratch/sway.config" <<EOF_CONFIG
output HEADLESS-1 resolution 1024x768 position 0 0
input type:keyboard xkb_layout $layout
default_border normal
focus_on_window_activation focus
EOF_CONFIG
  chmod 644 "$scratch/sway.config"
  # setpriv runs sway in its own process, so its id is the compositor's.
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin XDG_RUNTIME_DIR="$wayland_run" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    setpriv --reuid="$wayland_user" --regid="$(id -g "$wayland_user")" --clear-groups \
    sway -c "$scratch/sway.config" >"$scratch/sway.log" 2>&1 &
  pids+=("$!")
  wait_until 20 compositor_ready || fail "sway did not start"
  WAYLAND_DISPLAY="$wayland_run/wayland-1"
  SWAYSOCK=$(ls "$wayland_run"/sway-ipc.*.sock)
  XDG_SESSION_TYPE=wayland
  export WAYLAND_DISPLAY SWAYSOCK XDG_SESSION_TYPE
  unset DISPLAY QT_QPA_PLATFORM
}
compositor_ready() {
  [ -S "$wayland_run/wayland-1" ] && compgen -G "$wayland_run/sway-ipc.*.sock" >/dev/null
}

# The sway tree as JSON.
sway_tree() { swaymsg -t get_tree; }

# Succeeds when a window titled exactly $1 exists (and, with $2 = focused, has the focus).
sway_has_window() {
  sway_tree | python3 -c '
import json, sys
title, want_focus = sys.argv[1], sys.argv[2] == "focused"
def walk(node):
    if node.get("name") == title and node.get("type") == "con" and (node.get("focused") or not want_focus):
        return True
    return any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
sys.exit(0 if walk(json.load(sys.stdin)) else 1)
' "$1" "${2:-any}"
}
# Waits up to $2 seconds (default 20) for a window titled exactly $1.
wait_wayland_window() { wait_until "${2:-20}" sway_has_window "$1"; }
# Waits up to $2 seconds (default 20) until the window titled exactly $1 has the focus.
wait_wayland_focus() { wait_until "${2:-20}" sway_has_window "$1" focused; }
# Gives the window titled exactly $1 the focus through the compositor.
focus_wayland_window() {
  swaymsg "[title=\"^$1\$\"] focus" >/dev/null && wait_wayland_focus "$1"
}

# Starts the text-log client $1 with a window titled $2 that logs to $3 (Qt's Wayland
# platform), and waits until it has the focus (the client makes its log then).
start_text_log() {
  rm -f "$3"
  QT_QPA_PLATFORM=wayland "$1" "$2" "$3" >"$scratch/text-log-$$.log" 2>&1 &
  pids+=("$!")
  if ! wait_wayland_focus "$2" || ! wait_until 10 test -e "$3"; then
    fail "the client window '$2' did not come up with the focus"
  fi
}

# Succeeds when the log $1 holds exactly the text $2.
logged_is() { [ "$(cat "$1" 2>/dev/null)" = "$2" ]; }
# Waits up to $3 seconds (default 15) for the log $1 to hold exactly $2; says what it held
# when it does not.
wait_logged() {
  wait_until "${3:-15}" logged_is "$1" "$2" && return 0
  echo "logged: '$(cat "$1" 2>/dev/null)', wanted '$2'" >&2
  return 1
}

# Stops every process the test started, the compositor with them, so that the next
# start_wayland_session begins afresh.
end_wayland_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
  rm -rf "$wayland_run"
}
