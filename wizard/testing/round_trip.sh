# shellcheck shell=bash
# Sourced by the round-trip tests after x_session.sh: macros made through the wizard by
# keys, the program closed and started again on the same file, and each macro opened with
# Edit and finished unchanged. `tavrik`, `macros` (the file), `main_title` (the main
# window's title) and, for recordings, `client` (the client window's title) are the
# sourcing script's.
# shellcheck disable=SC2154

shot() {
  [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ] || return 0
  sleep 0.3
  "${TAVRIK_SCREENSHOT_TOOL:-screenshot}" "$TAVRIK_SCREENSHOT_DIR/$1.png" 2>/dev/null || true
}

# Keys that only move within the focused control (no mnemonic, so no button clicks a
# moment later): pressed in one go.
keys_in_place() {
  xdotool key --clearmodifiers --delay 40 "$@"
  sleep 0.1
}

# Starts the program on the macro file; `program` is its process id.
start_program() {
  "$tavrik" "$macros" >>"$scratch/tavrik.log" 2>&1 &
  program=$!
  pids+=("$program")
  wait_window "$main_title" >/dev/null || fail "the main window did not appear"
  focus_window "$main_title" || fail "the main window cannot be focused"
}

# File > Save, then File > Exit; the program must end.
save_and_exit() {
  focus_window "$main_title" || fail "the main window went away"
  key ctrl+s
  key alt+f
  key x
  wait_exit "$program" || fail "File > Exit did not end the program"
}

# Add from the main window: the keys $@ on the type page, then Next to the trigger page.
add_macro() {
  focus_window "$main_title" || fail "the main window went away"
  key alt+d
  wait_window "Macro Wizard" >/dev/null || fail "Add did not open the wizard"
  # One at a time: a mnemonic clicks its button a moment later.
  for type_key in "$@"; do key "$type_key"; done
  key alt+n
}

# Finish on the description page.
finish() {
  key Return
  wait_gone "Macro Wizard" || fail "Finish did not close the wizard"
}

# Create/Edit on the record page, then $1 typed into the editor (nothing when empty), a
# screenshot named $2 when given, then OK.
edit_text() {
  key alt+e
  wait_window "Edit Macro" >/dev/null || fail "Create/Edit did not open the editor"
  [ -z "$1" ] || xdotool type --delay 8 "$1"
  [ -z "${2:-}" ] || shot "$2"
  keys_in_place Tab Tab
  key Return
  wait_gone "Edit Macro" || fail "OK did not close the editor"
  focus_window "Macro Wizard" || fail "the wizard went away"
}

# Records what the command $@ types into the client window $client (named so), up to
# the stop key; the wizard is on the record page.
record() {
  key space
  wait_gone "Macro Wizard" || fail "the wizard stayed visible while recording"
  focus_window "$client" || fail "the client window went away"
  sleep 0.5
  "$@"
  sleep 0.3
  xdotool key Pause
  wait_window "Macro Wizard" >/dev/null || fail "the wizard did not come back after the stop key"
  focus_window "Macro Wizard" || fail "the wizard cannot be focused"
}

# Edit on row $1 of the list (counted from 0), then the keys $2... pressed one at a time
# (the word "editor" for Create/Edit and OK unchanged, "no" to answer No to a question
# box), then Finish.
edit_row() {
  local row=$1
  shift
  focus_window "$main_title" || fail "the main window went away"
  local moves=(Home)
  for _ in $(seq "$row"); do moves+=(Down); done
  keys_in_place "${moves[@]}"
  key alt+e
  wait_window "Macro Wizard" >/dev/null || fail "Edit did not open the wizard on row $row"
  for step in "$@"; do
    case $step in
    editor) edit_text "" "edit-row-$row" ;;
    no)
      wait_window "Tavrik" >/dev/null || fail "no question on row $row"
      key Escape
      wait_gone "Tavrik" || fail "the question stayed open on row $row"
      ;;
    *) key "$step" ;;
    esac
  done
  finish
}

# The saved file must be the one made before the restart, byte for byte.
same_file() {
  cmp "$1" "$macros" >&2 && return 0
  diff "$1" "$macros" | head -40 >&2 || true
  fail "Edit and Finish without a change changed the file"
}
