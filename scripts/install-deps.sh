#!/usr/bin/env bash
# Installs the Debian packages that are missing: with --run those that building and
# running need (scripts/packages-run.txt), else those and the ones the tests need too
# (scripts/packages.txt).
# Usage: install-deps.sh [--run]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages-run.txt")
tests=yes
if [ "${1:-}" = --run ]; then
  tests=no
else
  lists+=("$here/packages.txt")
fi
mapfile -t wanted < <(cat "${lists[@]}" | grep -v '^\s*#' | grep -v '^\s*$')
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# The date tests run once under a locale with other month names; it is generated once.
ensure_test_locale() {
  [ "$tests" = yes ] || return 0
  if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    return 0
  fi
  echo "Generating the de_DE.UTF-8 locale"
  if ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen >/dev/null
}

if [ ${#missing[@]} -eq 0 ]; then
  ensure_test_locale
  exit 0
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
# The mail tests run their own dovecot on a free loopback port; the system's dovecot
# service must not start (it would listen on the POP3 and IMAP ports of the machine).
# Where no policy exists yet, one is put in place for the installation that refuses
# every service start.
policy=/usr/sbin/policy-rc.d
own_policy=no
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee "$policy" >/dev/null
  "${sudo_cmd[@]}" chmod 755 "$policy"
  own_policy=yes
  trap '"${sudo_cmd[@]}" rm -f "$policy"' EXIT
fi
status=0
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || status=$?
if [ "$own_policy" = yes ]; then
  "${sudo_cmd[@]}" rm -f "$policy"
fi
if printf '%s\n' "${missing[@]}" | grep -q '^dovecot' && [ -d /run/systemd/system ]; then
  "${sudo_cmd[@]}" systemctl disable --now dovecot.service dovecot.socket >/dev/null 2>&1 || true
fi
[ "$status" -ne 0 ] || ensure_test_locale || status=$?
exit "$status"
