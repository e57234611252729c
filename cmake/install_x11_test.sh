#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a package would lay it out, and uses it as a
# person would: the commands on the PATH answer, the man pages open, the desktop entry
# starts Tavrik through the desktop's own launcher, F1 opens the installed user guide, and the
# installed translations speak German and French.
# Usage: install_x11_test.sh BUILD_FOLDER
set -euo pipefail
build=$1

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-install
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || fail "cmake --install"

for file in bin/tavrik bin/tvx lib/tavrik/tavrik lib/tavrik/welkin lib/tavrik/tavrik-crash-report \
  lib/tavrik/tavrik-call-library lib/tavrik/libtolk.so lib/tavrik/librunel.so "lib/tavrik/Sample Macros.tvx" \
  share/applications/tavrik.desktop share/mime/packages/tavrik.xml share/icons/hicolor/scalable/apps/tavrik.svg \
  share/man/man1/tavrik.1 share/man/man1/tvx.1 share/tavrik/help/index.html share/tavrik/translations/tavrik_de.qm \
  share/tavrik/translations/tavrik_fr.qm; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
[ "$(readlink "$prefix/bin/tavrik")" = ../lib/tavrik/tavrik ] || fail "bin/tavrik is not a link into lib/tavrik"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tavrik.desktop" || fail "desktop entry invalid"
fi

"$prefix/bin/tavrik" --version | grep -qx "Tavrik 5.0" || fail "tavrik --version"
"$prefix/bin/tvx" dump "$prefix/lib/tavrik/Sample Macros.tvx" | grep -q '"version"' || fail "tvx dump"
# The installed translations are found from the installed programs.
LANGUAGE=de "$prefix/bin/tavrik" --help | grep -q "^Aufruf: tavrik" || fail "tavrik --help in German"
LANGUAGE=fr "$prefix/bin/tvx" --help | grep -qx "usage :" || fail "tvx --help in French"
MANPATH="$prefix/share/man" MANWIDTH=80 man -P cat tavrik 2>/dev/null | grep -q "record and play keyboard and mouse macros" ||
  fail "man tavrik"
MANPATH="$prefix/share/man" man -P cat tvx 2>/dev/null | grep -q "convert" || fail "man tvx"

# A fresh home whose PATH holds the installed commands, and an xdg-open that notes what
# it was asked to open instead of starting a browser.
start_x_session
use_scratch_home
export HOME="$scratch/home"
mkdir -p "$HOME" "$scratch/tools"
cat >"$scratch/tools/xdg-open" <<TOOL
#!/bin/sh
printf '%s\n' "\$1" >>"$scratch/opened"
TOOL
chmod +x "$scratch/tools/xdg-open"
export PATH="$scratch/tools:$prefix/bin:$PATH"
export XDG_DATA_DIRS="$prefix/share:/usr/share"

gio launch "$prefix/share/applications/tavrik.desktop" >"$scratch/launch.log" 2>&1 || fail "gio launch"
window=$(wait_window "Sample Macros - Tavrik") || fail "the desktop entry did not start Tavrik"
pid=$(xdotool getwindowpid "$window")
pids+=("$pid")
[ "$(readlink "/proc/$pid/exe")" = "$prefix/lib/tavrik/tavrik" ] || fail "started $(readlink "/proc/$pid/exe")"

# The first start offers to run the sample macro; decline it.
if offer=$(wait_window "Sample Macros\\?"); then
  xdotool windowactivate --sync "$offer" key Escape
fi
xdotool windowactivate --sync "$window" key F1
for _ in $(seq 100); do [ -s "$scratch/opened" ] && break; sleep 0.1; done
grep -qx "file://$prefix/share/tavrik/help/index.html" "$scratch/opened" ||
  fail "F1 opened: $(cat "$scratch/opened" 2>/dev/null)"
echo "install: the installed tree works"
