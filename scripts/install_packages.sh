#!/usr/bin/env bash
# Installs whichever packages of the list $1, by default packages.txt, are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
  echo "Not a Debian system: install the equivalents of packages.txt by hand." >&2
  exit 0
fi

installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
mapfile -t missing < <(grep -vE '^(#|$)' "${1:-packages.txt}" | grep -vxF "$installed")
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages, and no sudo to install them. As root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
# apt and dpkg speak a line for every package: that goes to a log, shown only when a step fails.
mkdir -p build
log=build/packages.log
: >"$log"
step() {
  echo "$1"
  shift
  if ! "$@" >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "Failed; the whole log is in $log" >&2
    exit 1
  fi
}
step "Updating the package lists" "${as_root[@]}" apt-get update -q
step "Installing ${missing[*]}" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
rm -f "$log"
