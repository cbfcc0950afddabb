#!/bin/sh
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Installs those of the Debian packages named that are missing, through sudo when not root.
# Another apt may hold its lock (on a freshly installed desktop the system's updater often does):
# then this says so and waits for it, up to 10 minutes.
#
#   tools/install_packages.sh PACKAGE...
set -eu
missing=
for package in "$@"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0
sudo=
if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "these Debian packages are missing; install them as root:$missing" >&2
        exit 1
    fi
    sudo=sudo
fi
errors=$(mktemp)
said=$(mktemp)
trap 'rm -f "$errors" "$said"' EXIT

# apt-get with these arguments. While another apt holds the lock it says so, and waits: apt-get
# install itself (DPkg::Lock::Timeout), apt-get update, which waits for no lock, by asking again.
apt_get() {
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors" && status=0 || status=$?
    if [ "$status" -ne 0 ] && locked; then
        echo "another apt holds the package lock$(holder); waiting for it, up to 10 minutes"
        if [ "$1" = update ]; then
            deadline=$(($(date +%s) + 600))
            while sleep 2; do
                $sudo apt-get "$@" 2>"$errors" && status=0 || status=$?
                if [ "$status" -eq 0 ] || ! locked || [ "$(date +%s)" -ge "$deadline" ]; then
                    break
                fi
            done
        else
            $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" \
                2>"$errors" && status=0 || status=$?
        fi
    fi
    cat "$errors" >&2
    cat "$errors" >>"$said"
    return "$status"
}
locked() { grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock' "$errors"; }
holder() { grep -Eo 'held by process [0-9]+( \([^)]*\))?' "$errors" | head -n 1 | sed 's/.*/ (&)/'; }

# An index that cannot be fetched is often why a package cannot be: the first error apt gave
# ends the one line that names the packages.
failed() {
    echo "${0##*/}: could not install the Debian packages$missing" \
        "($(grep -m 1 -E '^(E|W): Failed to fetch' "$said" || grep -m 1 '^E: ' "$said" ||
            echo "apt-get $1 failed"))" >&2
    exit 1
}

echo "installing:$missing"
apt_get update -qq || failed update
# shellcheck disable=SC2086 # one word for each package
apt_get install -y -qq --no-install-recommends $missing || failed install
