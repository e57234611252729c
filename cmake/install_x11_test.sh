#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a package would lay it out, and uses it as a
# person would: the commands on the PATH answer, the man pages open, the desktop entry
# starts Tavrik through the desktop's own launcher, F1 opens the installed user guide,
# without a systemd user instance the Schedule button's question opens the guide's page on
# scheduling, and the installed translations speak German and French. Started from there,
# Tavrik writes no desktop entry or file type of its own into the user's folders: the
# installed ones serve.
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
  share/man/man1/tavrik.1.gz share/man/man1/tvx.1.gz share/tavrik/help/index.html lib/tavrik/tavrik.svg \
  share/bash-completion/completions/tavrik share/bash-completion/completions/tvx \
  share/metainfo/example.quorvane.tavrik.metainfo.xml share/doc/tavrik/copyright share/doc/tavrik/changelog.gz \
  lib/tavrik/tavrik-inputd lib/systemd/system/tavrik-inputd.socket "lib/systemd/system/tavrik-inputd@.service" \
  lib/udev/rules.d/70-tavrik-inputd.rules lib/sysusers.d/tavrik-inputd.conf \
  share/tavrik/translations/tavrik_en.qm share/tavrik/translations/tavrik_de.qm share/tavrik/translations/tavrik_fr.qm; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
# The input helper's service starts the installed helper, and systemd takes its units.
grep -qx "ExecStart=$prefix/lib/tavrik/tavrik-inputd" "$prefix/lib/systemd/system/tavrik-inputd@.service" ||
  fail "the input helper's service starts another program"
if command -v systemd-analyze >/dev/null; then
  (cd "$prefix/lib/systemd/system" && systemd-analyze verify ./tavrik-inputd.socket ./tavrik-inputd@1.service) ||
    fail "systemd refuses the input helper's units"
fi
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

# A fresh home whose PATH holds the installed commands, an xdg-open that notes what it was
# asked to open instead of starting a browser, and a systemctl that finds no user instance.
start_x_session
use_scratch_home
export HOME="$scratch/home"
mkdir -p "$HOME" "$scratch/tools"
cat >"$scratch/tools/xdg-open" <<TOOL
#!/bin/sh
printf '%s\n' "\$1" >>"$scratch/opened"
TOOL
printf '#!/bin/sh\nexit 1\n' >"$scratch/tools/systemctl"
chmod +x "$scratch/tools/xdg-open" "$scratch/tools/systemctl"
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
[ ! -e "$XDG_DATA_HOME/applications/tavrik.desktop" ] || fail "a user-level entry shadows the installed one"
[ ! -e "$XDG_DATA_HOME/mime/packages/tavrik.xml" ] || fail "a user-level mime package repeats the installed one"

# From the list, six Tabs go along Add, Edit, Delete, Disable and Run to Schedule. Without
# a user instance it asks about Calyx; Yes (the default button) opens the page that says
# what to do.
xdotool windowactivate --sync "$window" key --delay 80 Tab Tab Tab Tab Tab Tab Return
question=$(wait_window "^Tavrik$") || fail "Schedule asked nothing"
xdotool windowactivate --sync "$question" key Return
for _ in $(seq 100); do grep -q scheduling "$scratch/opened" && break; sleep 0.1; done
grep -qx "file://$prefix/share/tavrik/help/scheduling.html" "$scratch/opened" ||
  fail "Schedule's question opened: $(cat "$scratch/opened" 2>/dev/null)"
echo "install: the installed tree works"
