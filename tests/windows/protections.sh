#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# sweeplet.exe is hardened as far as MinGW-w64 goes: Windows may load it at any address, high
# ones too (ASLR, with the relocations for it), and runs no data as code (DEP); each of its own
# compilation units was compiled with stack canaries and fortified libc calls, and the checks of
# both are linked in.
#
#   tests/windows/protections.sh BUILD_DIR
set -euo pipefail
build=$1
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
make_work
exe=$build/sweeplet.exe
debug=$build/sweeplet.exe.debug

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    check "sweeplet.exe asks Windows for $flag" grep -qw "$flag" <<<"$headers"
done
check "it carries the relocations that ASLR moves it by" \
    grep -qw '\.reloc' <(x86_64-w64-mingw32-objdump -h "$exe")
symbols=$(x86_64-w64-mingw32-nm "$debug")
for symbol in __stack_chk_fail __stack_chk_guard __chk_fail; do
    check "it links libssp's $symbol" grep -qw "$symbol" <<<"$symbols"
done

# The producer of each compilation unit of the build's own folder, which the build names "build".
timeout 300 x86_64-w64-mingw32-objdump --dwarf=info "$debug" 2>/dev/null | awk '
    /DW_TAG_compile_unit/ { if (producer != "" && dir ~ /^build(\/|$)/) print producer; producer = ""; dir = "" }
    /DW_AT_producer/ { sub(/.*DW_AT_producer *: *(\([^)]*\): *)?/, ""); producer = $0 }
    /DW_AT_comp_dir/ { sub(/.*DW_AT_comp_dir *: *(\([^)]*\): *)?/, ""); dir = $0 }
    END { if (producer != "" && dir ~ /^build(\/|$)/) print producer }' >"$work/producers.txt"
units=$(wc -l <"$work/producers.txt")
compiled_with() { [ "$units" -gt 0 ] && ! grep -qvE -- " $1( |\$)" "$work/producers.txt"; }
check "each of its $units own compilation units was compiled with -fstack-protector-strong" \
    compiled_with -fstack-protector-strong
# The compiler records no macro in the debug information: the build's commands show fortify.
commands=$build/compile_commands.json
fortified() {
    python3 - "$commands" <<'PYTHON'
import json, re, sys
commands = [c for c in json.load(open(sys.argv[1]))
            if re.search(r"/(window|world|vcl)/[^/]*\.cpp$", c["file"])]
bare = [c["file"] for c in commands
        if not re.search(r" -D_FORTIFY_SOURCE=[23]( |$)", c["command"])
        or not re.search(r" -O[123s]( |$)", c["command"])]
print(f"{len(commands)} compile commands of the program's sources, {len(bare)} without fortify")
sys.exit(0 if commands and not bare else 1)
PYTHON
}
check "every source of the program is compiled optimised with _FORTIFY_SOURCE" fortified
exit $failed
