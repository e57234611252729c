# Sourced by the end-to-end test scripts: a private Xvfb display with openbox and a
# scratch home for the program's settings. The caller defines `fail` and an array `pids`
# that its exit trap kills; `scratch` is the test's scratch folder.

# start_x_session FIRST LAST: Xvfb on the first free display number in FIRST..LAST, then
# openbox; sets DISPLAY.
start_x_session() {
  local display= n
  for n in $(seq "$1" "$2"); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || fail "no free display number"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.out" 2>&1 &
  pids+=($!)
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
  openbox >"$scratch/openbox.out" 2>&1 &
  pids+=($!)
  # Windows mapped before the window manager runs may stay unmanaged; wait for it.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

# Settings, data and runtime folders in the scratch folder; the introduction already seen.
use_scratch_home() {
  export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
  mkdir -p "$XDG_CONFIG_HOME/Quorvane" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf '[Settings]\nIntroMsg=0\n' >"$XDG_CONFIG_HOME/Quorvane/Tavrik.ini"
}
