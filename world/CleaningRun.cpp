// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "world/WorldState.h"

using namespace World;

// One run of the vacuum. The four rules are tried in turn, each on the world as the earlier ones
// left it, so a run may clean the room it starts in, move once, and clean the other.
void TForm1::Button1Click(TObject*) {
    String log;
    if (VacuumPosition(*this) == RightRoom && RightRubbish(*this)) {
        SetRightRubbish(*this, false);
        log += "Clean-";
    }
    if (VacuumPosition(*this) == RightRoom && LeftRubbish(*this)) {
        SetVacuumPosition(*this, LeftRoom);
        log += "Left-";
        SetLeftRubbish(*this, false);
        log += "Clean-";
    }
    if (VacuumPosition(*this) == LeftRoom && LeftRubbish(*this)) {
        SetLeftRubbish(*this, false);
        log += "clean-";
    }
    if (VacuumPosition(*this) == LeftRoom && RightRubbish(*this)) {
        SetVacuumPosition(*this, RightRoom);
        log += "Right-";
        SetRightRubbish(*this, false);
        log += "clean-";
    }
    Edit1->SetText(log);
    // A screen reader's user hears what the vacuum did, word by word, and where it now stands,
    // which its picture tells only to one who goes to it; the focus stays on "clean".
    const StringList steps = log.split(u'-', SkipEmptyParts);
    Announce((steps.isEmpty() ? String("Nothing to clean") : steps.join(String(", "))) +
             String(". ") + WhereTheVacuumIs(*this));
}
