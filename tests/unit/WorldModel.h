// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "CleaningRuns.h"

#include <QString>

// What the window should show, worked out from how the program is meant to behave and without
// calling any of its code (a cleaning run is the one of tests/data/cleaning_runs.txt): the world
// (where the vacuum stands, the rubbish in each room) and the user's choices (the room choice, the
// rubbish marks and the text box).
struct WorldModel {
    static constexpr int left = 100;
    static constexpr int right = 300;

    int vacuum = right;
    bool leftRubbish = false;
    bool rightRubbish = false;
    bool leftroom = false;
    bool rightroom = false;
    bool lAshghal = false;
    bool rAshghal = false;
    QString text;

    bool operator==(const WorldModel&) const = default;

    void Clean() {
        const CleaningRunRow& run = RunFrom(vacuum, leftRubbish, rightRubbish);
        text = run.log;
        vacuum = run.end;
        leftRubbish = rightRubbish = false;
    }

    // A mark that is cleared hides its room's rubbish; clearing the room choice moves nothing.
    void Start() {
        if (lAshghal)
            leftRubbish = lAshghal = false;
        if (rAshghal)
            rightRubbish = rAshghal = false;
        leftroom = rightroom = false;
    }

    // Choosing a room moves the vacuum there only when the choice was not already selected.
    void ChooseLeftroom() {
        if (leftroom)
            return;
        leftroom = true;
        rightroom = false;
        vacuum = left;
    }

    void ChooseRightroom() {
        if (rightroom)
            return;
        rightroom = true;
        leftroom = false;
        vacuum = right;
    }

    void ToggleLAshghal() { leftRubbish = lAshghal = !lAshghal; }
    void ToggleRAshghal() { rightRubbish = rAshghal = !rAshghal; }
    void Type(const QString& typed) { text += typed; }
};
