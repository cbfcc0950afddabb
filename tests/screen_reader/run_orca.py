#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Runs Orca, Debian's /usr/bin/orca, as a test needs it:

    run_orca.py SPOKEN DEBUG

SPOKEN gets one line for each utterance Orca hands to its speech server (what it also logs as
"SPEECH OUTPUT"), a key's echo as "key: NAME", written at once; DEBUG gets Orca's debug log,
flushed a line at a time. Left to itself, Orca writes its log through an 8 KiB buffer, so that a
test reading it would wait on lines not yet written; it refuses to start while another Orca of
the same user runs, which another test on the same machine may be; and it names its process
"orca", which another Orca's --replace finds and ends. Here it keeps the name of this script and
starts beside other Orcas. A web page that has loaded is neither read aloud from its top nor
summarised (two of Orca's preferences): what Orca would read then depends on how far the page's
own script has come, and a reading under way keeps Orca from entering focus mode.
"""

import sys

ORCA = "/usr/bin/orca"


def main():
    spoken_path, debug_path = sys.argv[1], sys.argv[2]
    # Orca's launcher, loaded but not started, so that what it calls can be replaced first.
    with open(ORCA, encoding="utf-8") as source:
        code = compile(source.read(), ORCA, "exec")
    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    exec(code, launcher)

    from orca import debug, settings, speech

    settings.sayAllOnLoad = False
    settings.pageSummaryOnLoad = False

    spoken = open(spoken_path, "w", buffering=1, encoding="utf-8")

    def record(line):
        spoken.write(" ".join(line.split()) + "\n")

    shown = debug.println

    def println(level, text="", timestamp=False):
        shown(level, text, timestamp)
        if debug.debugFile:
            debug.debugFile.flush()

    debug.println = println

    speak = speech._speak

    def _speak(text, acss, interrupt):
        record(text)
        speak(text, acss, interrupt)

    speech._speak = _speak
    speak_key = speech.speakKeyEvent

    def speakKeyEvent(event, acss=None):
        record("key: " + event.getKeyName())
        speak_key(event, acss)

    speech.speakKeyEvent = speakKeyEvent
    speak_character = speech.speakCharacter

    def speakCharacter(character, acss=None):
        record(character)
        speak_character(character, acss)

    speech.speakCharacter = speakCharacter

    launcher["otherOrcas"] = lambda: []
    launcher["setProcessName"] = lambda name: None
    sys.argv = [ORCA, "--debug-file=" + debug_path]
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())
