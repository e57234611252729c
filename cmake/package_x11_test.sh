#!/usr/bin/env bash
# Builds the Debian package from a build folder whose programs are built, and treats it as
# Debian and a person would: lintian finds no error or warning (beyond the overrides the
# package ships), the AppStream metadata and the desktop entry are valid, apt installs it,
# the installed /usr/bin/tavrik starts on its sample macros under Xvfb without writing a
# desktop entry of its own into the user's folders, and a purge leaves nothing of it in
# /usr. The machine is left as it was found, also when a step fails: the package is
# purged, and so is any package its installation brought in.
# Leaves a screenshot of the installed program's window in $TAVRIK_SCREENSHOT_DIR when set.
# Usage: package_x11_test.sh BUILD_FOLDER SCREENSHOT_TOOL
set -euo pipefail
build=$(cd "$1" && pwd)
screenshot_tool=$2

# shellcheck source=../platform/x11/testing/x_session.sh
source "$(dirname "$0")/../platform/x11/testing/x_session.sh"
begin_test tavrik-package

installed() { dpkg-query -W -f='${Status}' tavrik 2>/dev/null | grep -q "install ok installed"; }
installed_packages() { dpkg-query -W -f='${Package}\n' | sort; }
# What of Tavrik the system folders hold: files named after it, and the desktop's caches
# that the package's triggers fill.
traces_in_usr() {
  find /usr -iname '*tavrik*' | sort
  grep -l tavrik /usr/share/applications/mimeinfo.cache 2>/dev/null || true
}
# Without the syncs of dpkg and of the mime database's trigger: a crash of the machine
# during the test is no worry, and the syncs take most of the installation's time.
apt() {
  DEBIAN_FRONTEND=noninteractive PKGSYSTEM_ENABLE_FSYNC=0 apt-get -y -q -o DPkg::Lock::Timeout=300 \
    -o DPkg::Options::=--force-unsafe-io "$@"
}

installed && fail "tavrik is installed on this machine already; the test would remove it"
installed_packages >"$scratch/packages-before"
traces_in_usr >"$scratch/usr-before"

# Purges the package and whatever its installation added, when it is there.
remove_package() {
  installed || return 0
  local added
  mapfile -t added < <(comm -13 "$scratch/packages-before" <(installed_packages) | grep -vx tavrik)
  apt purge tavrik "${added[@]}" >>"$scratch/purge.log" 2>&1
}
trap 'remove_package || true; end_test' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 || fail "cpack"
cd "$scratch/package"
deb=$(echo tavrik_*.deb)
[ -f "$deb" ] || fail "cpack made no tavrik_*.deb"

lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || fail "lintian"
dpkg-deb -x "$deb" "$scratch/tree"
appstreamcli validate --no-net "$scratch"/tree/usr/share/metainfo/*.metainfo.xml >"$scratch/appstream.log" 2>&1 ||
  fail "appstreamcli validate"
desktop-file-validate "$scratch/tree/usr/share/applications/tavrik.desktop" >"$scratch/desktop-entry.log" 2>&1 ||
  fail "desktop-file-validate"

apt install --no-install-recommends "./$deb" >"$scratch/install.log" 2>&1 || fail "apt-get install"
installed || fail "tavrik is not installed after apt-get install"
[ "$(/usr/bin/tavrik --version)" = "Tavrik 5.0" ] || fail "/usr/bin/tavrik --version"
# The triggers of the desktop's caches took the package's file type and entry in.
[ -e /usr/share/mime/application/x-tavrik-macros.xml ] || fail "the mime database lacks the .tvx type"
grep -q '^application/x-tavrik-macros=.*tavrik.desktop' /usr/share/applications/mimeinfo.cache ||
  fail "the desktop's mime cache does not name tavrik.desktop"

start_x_session
use_scratch_home
export HOME="$scratch/home"
mkdir -p "$HOME"
/usr/bin/tavrik >"$scratch/tavrik.log" 2>&1 &
pid=$!
pids+=("$pid")
wait_window "Sample Macros - Tavrik" >/dev/null || fail "the installed program showed no main window"
[ "$(readlink "/proc/$pid/exe")" = /usr/lib/tavrik/tavrik ] || fail "started $(readlink "/proc/$pid/exe")"
if [ -n "${TAVRIK_SCREENSHOT_DIR:-}" ]; then
  "$screenshot_tool" "$TAVRIK_SCREENSHOT_DIR/installed-main-window.png" 2>/dev/null || true
fi
# The desktop entry is written at start-up, before the window shows.
for folder in "$XDG_DATA_HOME" "$HOME/.local/share"; do
  [ ! -e "$folder/applications/tavrik.desktop" ] || fail "a user-level tavrik.desktop shadows the installed one"
  [ ! -e "$folder/mime/packages/tavrik.xml" ] || fail "a user-level mime package repeats the installed one"
done
kill "$pid"
wait "$pid" 2>/dev/null || true

apt purge tavrik >"$scratch/purge.log" 2>&1 || fail "apt-get purge"
installed && fail "tavrik is still installed after apt-get purge"
traces_in_usr >"$scratch/usr-after"
diff "$scratch/usr-before" "$scratch/usr-after" >"$scratch/left-in-usr.log" || fail "the purge left files in /usr"
diff "$scratch/packages-before" <(installed_packages) >"$scratch/packages.log" ||
  fail "the installation changed other packages"
echo "package: lintian-clean, valid metadata, installs, starts and purges without a trace"
