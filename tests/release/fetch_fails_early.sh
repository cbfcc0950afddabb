#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# A command that cannot download what it needs stops before it builds anything, with one line
# that names what it could not fetch and why: make test fetches first, and each fetch, sent to
# a dead proxy or an unreachable mirror (a port on 127.0.0.1 where nothing listens), ends by
# itself with that line. The caches are private, so that nothing is found in them.
#
#   tests/release/fetch_fails_early.sh SOURCE_DIR
set -euo pipefail
source=$1
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
make_work
dead=http://127.0.0.1:9

# make test's first commands fetch: the packages of all its parts, the toolchain's sources and
# the node modules, before the first cmake.
make -C "$source" -n test 2>/dev/null >"$work/test.commands"
first() { grep -n -m 1 -e "$1" "$work/test.commands" | cut -d: -f1; }
before_cmake() { [ "$(first "$1")" -lt "$(first '^cmake ')" ]; }
check "make test installs the packages of the Windows and web tests first" \
    sh -c "grep -m 1 install_packages.sh '$work/test.commands' | grep -qw nsis"
check "and fetches the toolchain's sources before the first cmake" \
    before_cmake 'windows_toolchain.sh --fetch-only'
check "and the node modules" before_cmake fetch_node_modules.sh

# apt's configuration with the machine's one mirror replaced by a dead one, its lists private;
# as it can install nothing, it takes no lock that another apt of the machine may hold.
mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/apt/archives/partial"
echo "deb $dead/debian bookworm main" >"$work/apt/sources.list"
cat >"$work/apt/apt.conf" <<CONF
Dir::Etc::SourceList "$work/apt/sources.list";
Dir::Etc::SourceParts "$work/apt/parts";
Dir::State::Lists "$work/apt/lists";
Dir::Cache::Archives "$work/apt/archives";
Debug::NoLocking "true";
CONF

# Runs a fetch, which must end by itself with status 1 and, on its last line, name what it could
# not fetch and the address it could not reach.
expect_one_line() { # what, a word of the line, then the command
    local what=$1 word=$2 status=0
    shift 2
    timeout 300 "$@" >"$work/out" 2>&1 || status=$?
    check "$what: ended by itself with status 1 (status $status)" [ "$status" -eq 1 ]
    tail -n 1 "$work/out" >"$work/line"
    check "and its last line names what: $(cat "$work/line")" grep -q "could not .*$word" "$work/line"
    check "and why" grep -qE '(connect|Connection refused).*127.0.0.1:9|127.0.0.1:9.*(connect|refused)' \
        "$work/line"
}

expect_one_line "the Windows toolchain's sources from an unreachable mirror" qt6-base= \
    env APT_CONFIG="$work/apt/apt.conf" "$source/tools/windows_toolchain.sh" --fetch-only
check "having kept no sources" [ ! -e "$XDG_CACHE_HOME/sweeplet/windows/sources/"*/complete ]
if command -v npm >/dev/null; then
    expect_one_line "the node modules through a dead proxy" package-lock.json \
        env npm_config_proxy=$dead npm_config_https_proxy=$dead \
        "$source/tools/fetch_node_modules.sh" "$work/no-build"
else
    echo "skipped: the node modules through a dead proxy (no npm here; make test-web installs it)"
fi
# apt installs as root alone; a name that no archive has keeps it from installing anything.
if [ "$(id -u)" = 0 ]; then
    expect_one_line "a Debian package from an unreachable mirror" sweeplet-no-such-package \
        env APT_CONFIG="$work/apt/apt.conf" "$source/tools/install_packages.sh" sweeplet-no-such-package
else
    echo "skipped: a Debian package from an unreachable mirror (apt installs as root alone)"
fi
exit $failed
