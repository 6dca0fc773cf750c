#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the Debian package need,
# when any is missing. Another install that holds the package manager's locks is
# waited for (up to 20 minutes), not taken as a failure.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation2 nlohmann-json3-dev libcsv-dev dpkg-dev file appstream desktop-file-utils)

# apt-get waits for dpkg's lock by itself (DPkg::Lock::Timeout), but fails at
# once on the locks of the package lists and of the download folder: those
# tries are repeated.
apt_get() {
  local errors attempt
  errors=$(mktemp)
  for attempt in $(seq 240); do
    if apt-get -o DPkg::Lock::Timeout=1200 "$@" 2>"$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return 0
    fi
    if ! grep -q "Could not get lock" "$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    ((attempt > 1)) || echo "setup.sh: another install holds the package manager's lock; waiting for it" >&2
    sleep 5
  done
  cat "$errors" >&2
  rm -f "$errors"
  return 1
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi
