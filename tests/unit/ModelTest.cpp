// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "UserActions.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

QString Show(const WorldModel& world) {
    return QStringLiteral("vacuum %1, rubbish %2/%3, Leftroom %4, Rightroom %5, LAshghal %6, "
                          "RAshghal %7, text '%8'")
        .arg(world.vacuum)
        .arg(world.leftRubbish)
        .arg(world.rightRubbish)
        .arg(world.leftroom)
        .arg(world.rightroom)
        .arg(world.lAshghal)
        .arg(world.rAshghal)
        .arg(world.text);
}

struct Divergence {
    size_t step;
    WorldModel expected;
    WorldModel shown;
};

// Plays the actions on a new window and compares it with the model after every step.
std::optional<Divergence> Replay(const std::vector<UserAction>& actions) {
    auto form = ShownForm();
    if (!form)
        return Divergence{0, {}, {}};
    WorldModel model;
    for (size_t step = 0; step < actions.size(); ++step) {
        Perform(*form, model, actions[step]);
        const WorldModel shown = Observe(*form);
        if (shown != model)
            return Divergence{step, model, shown};
    }
    return std::nullopt;
}

// The actions up to the first divergence, with every run of actions left out that the fault does
// not need: runs of half the sequence first, then ever shorter ones, down to single actions.
std::vector<UserAction> Shrink(std::vector<UserAction> actions) {
    for (size_t run = std::max<size_t>(actions.size() / 2, 1);; run /= 2) {
        for (size_t skip = 0; skip < actions.size();) {
            std::vector<UserAction> shorter = actions;
            shorter.erase(shorter.begin() + qsizetype(skip),
                          shorter.begin() + qsizetype(std::min(skip + run, shorter.size())));
            if (const auto divergence = Replay(shorter)) {
                shorter.resize(divergence->step + 1);
                actions = shorter;
            } else {
                skip += run;
            }
        }
        if (run == 1)
            return actions;
    }
}

class ModelBased : public testing::TestWithParam<quint32> {};

// SWEEPLET_MODEL_STEPS shortens each seed's run where every action costs more, as under Wine.
TEST_P(ModelBased, TheWindowFollowsTheModelAfterEveryUserAction) {
    const int steps = qEnvironmentVariableIntValue("SWEEPLET_MODEL_STEPS") > 0
                          ? qEnvironmentVariableIntValue("SWEEPLET_MODEL_STEPS")
                          : 12500;
    std::vector<UserAction> actions = RandomActions(GetParam(), steps);
    const auto divergence = Replay(actions);
    if (!divergence)
        return;
    actions.resize(divergence->step + 1);
    const std::vector<UserAction> shortest = Shrink(actions);
    QString report =
        QStringLiteral("seed %1 diverges at step %2 of %3\n  expected: %4\n  shown:    "
                       "%5\nshortest failing sequence found (%6 actions):\n")
            .arg(GetParam())
            .arg(divergence->step)
            .arg(steps)
            .arg(Show(divergence->expected), Show(divergence->shown))
            .arg(shortest.size());
    for (const UserAction& action : shortest)
        report += "  " + Describe(action) + '\n';
    ADD_FAILURE() << report.toStdString();
}

// A seed that ever failed joins this list, so that its sequence stays a fixed case.
INSTANTIATE_TEST_SUITE_P(FixedSeeds, ModelBased, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u));

// And one new seed each run, or the one in SWEEPLET_SEED to replay a failure: eight seeds of
// 12,500 steps make the standard run of 100,000.
quint32 ThisRunsSeed() {
    bool given = false;
    const quint32 seed = qEnvironmentVariable("SWEEPLET_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
}
INSTANTIATE_TEST_SUITE_P(ThisRun, ModelBased, testing::Values(ThisRunsSeed()));

} // namespace
