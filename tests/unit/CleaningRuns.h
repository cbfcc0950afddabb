// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "world/WorldState.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A cleaning run of tests/data/cleaning_runs.txt, embedded in the tests as a resource.
struct CleaningRunRow {
    std::string name; // such as RightRoomRubbishLeft
    int start;
    bool leftRubbish;
    bool rightRubbish;
    QString log;
    int end;
};

// The eight runs, read once. A file that cannot be read ends the test program with a line that
// says why: the tests would otherwise run none.
inline std::vector<CleaningRunRow> ReadCleaningRuns() {
    // Ends the program with status 1 and does not return, so the checks below need no return after
    // calling it.
    const auto fail = [](const QString& why) {
        std::fprintf(stderr, "tests/data/cleaning_runs.txt: %s\n", qPrintable(why));
        std::exit(1);
    };
    QFile file(QStringLiteral(":/data/cleaning_runs.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("not embedded in the tests"));
    const auto room = [&](const QString& word) {
        if (word != "left" && word != "right")
            fail(QStringLiteral("%1 is no room").arg(word));
        return word == "left" ? World::LeftRoom : World::RightRoom;
    };
    const auto rubbish = [&](const QString& word) {
        if (word != "yes" && word != "no")
            fail(QStringLiteral("%1 is neither yes nor no").arg(word));
        return word == "yes";
    };
    std::vector<CleaningRunRow> runs;
    // A newline at the end of the file leaves an empty last piece here, which the test for blank
    // lines drops.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        // Several spaces in a row count as one, so columns may be padded. No word can be empty,
        // which is why "-" stands for the empty log below.
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.size() != 5)
            fail(QStringLiteral("the line '%1' has not five words").arg(line));
        // The words are the starting room, rubbish on the left, rubbish on the right, the log and
        // the final room. The name is filled in afterwards from the parsed values.
        CleaningRunRow run{{},
                           room(words[0]),
                           rubbish(words[1]),
                           rubbish(words[2]),
                           words[3] == "-" ? QString() : words[3],
                           room(words[4])};
        // The name follows from the starting state alone: "right yes no" gives
        // RightRoomRubbishLeft. Different starting states get different names, as GoogleTest needs
        // for the cases of one suite.
        run.name = (run.start == World::LeftRoom ? "LeftRoom" : "RightRoom");
        run.name += run.leftRubbish && run.rightRubbish ? "RubbishBoth"
                    : run.leftRubbish                   ? "RubbishLeft"
                    : run.rightRubbish                  ? "RubbishRight"
                                                        : "NoRubbish";
        runs.push_back(run);
    }
    // Two starting rooms, and rubbish or none in each of the two rooms: 2 x 2 x 2 = 8.
    if (runs.size() != 8)
        fail(QStringLiteral("%1 runs, not eight").arg(runs.size()));
    return runs;
}

inline const std::vector<CleaningRunRow>& CleaningRuns() {
    // Filled at the first call and kept until the program ends, so the references that RunFrom
    // hands out stay valid.
    static const std::vector<CleaningRunRow> runs = ReadCleaningRuns();
    return runs;
}

// The run from that room with that rubbish.
inline const CleaningRunRow& RunFrom(int start, bool leftRubbish, bool rightRubbish) {
    for (const CleaningRunRow& run : CleaningRuns())
        if (run.start == start && run.leftRubbish == leftRubbish &&
            run.rightRubbish == rightRubbish)
            return run;
    std::fprintf(stderr, "tests/data/cleaning_runs.txt: a run is missing\n");
    std::exit(1);
}

inline QString LogOf(int start, bool leftRubbish, bool rightRubbish) {
    return RunFrom(start, leftRubbish, rightRubbish).log;
}
