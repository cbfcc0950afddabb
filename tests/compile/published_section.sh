#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The tables a window class publishes are written from its declaration: a field and a handler
# reach them, a member after the section does not, and any other line in the section, or a class
# with no section, stops the build with a message that names the place.
set -euo pipefail
writer=$1
. "$(dirname "$0")/../lib/checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/sweeplet-published.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Whether CMake's message, which it wraps, says this.
said() { tr -s ' \n' ' ' <"$work/out" | grep -qF "$1"; }

# Writes the tables of a class whose section holds these lines; its output is in $work/out.
publish() {
    printf 'class TSmall : public TForm {\n    VCL_PUBLISHED\n\n%s\n\npublic:\n    int clicks = 0;\n    void Helper(TObject* Sender);\n};\n' \
        "$1" >"$work/TSmall.h"
    timeout 60 cmake -DHEADER="$work/TSmall.h" -DNAME=TSmall.h -DOUTPUT="$work/out.cpp" \
        -P "$writer" >"$work/out" 2>&1
}

publish '    // the clean button
    TButton* Button1 = nullptr;
    TEdit *Edit1;
    void Button1Click(TObject* Sender);
    void FormCreate(TObject*);'
tables=$(cat "$work/out.cpp")
check "a field is published with its type" grep -q '{"Button1", "TButton\*",' <<<"$tables"
check "a field without an initialiser too" grep -q '{"Edit1", "TEdit\*",' <<<"$tables"
check "a handler is published" grep -q '{"Button1Click", ' <<<"$tables"
check "one with an unnamed sender too" grep -q '{"FormCreate", ' <<<"$tables"
check "a member after the section is not" bash -c '! grep -q "Helper\|clicks" "$0"' "$work/out.cpp"
check "the class is named" grep -q 'TSmall::publishedClass = {"TSmall", fields, handlers}' \
    <<<"$tables"

# Each line that is neither a control field nor a handler taking the sender.
while IFS= read -r line; do
    status=0
    publish "    $line" || status=$?
    check "'$line' stops the build" test "$status" -ne 0
    check "naming its line" said "TSmall.h:4: a published section holds"
done <<'LINES'
int clicks = 0;
TButton Button1;
void Button1Click(QObject* Sender);
void Button1Click();
bool Button1Click(TObject* Sender);
LINES

printf 'class TSmall : public TForm {\npublic:\n    TButton* Button1 = nullptr;\n};\n' >"$work/TSmall.h"
status=0
timeout 60 cmake -DHEADER="$work/TSmall.h" -DNAME=TSmall.h -DOUTPUT="$work/out.cpp" -P "$writer" \
    >"$work/out" 2>&1 || status=$?
check "a class with no section stops the build" test "$status" -ne 0
check "saying so" said "TSmall.h: no class with a VCL_PUBLISHED section"
exit $failed
