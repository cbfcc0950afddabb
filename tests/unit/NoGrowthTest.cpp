// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "UserActions.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace {

// The heap the process has in use, in bytes, as its allocator counts it, with the window back at
// its own size and painted, since the backing store that holds its pixels follows its size.
size_t HeapInUse(TForm1& form) {
    form.SetWidth(475);
    form.SetHeight(480);
    form.repaint();
    QApplication::processEvents();
    return mallinfo2().uordblks;
}

TEST(NoGrowth, AHundredThousandUserActionsLeaveTheHeapWhereTheFirstThousandPutIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator keeps its own books";
#endif
    auto form = ShownForm();
    ASSERT_TRUE(form);
    WorldModel model;
    // One run of the program: "exit" would end it, so the burst has none.
    std::vector<UserAction> actions = RandomActions(42, 110000);
    std::erase_if(actions, PressesExit);
    actions.resize(100000);
    size_t afterFirstThousand = 0;
    size_t halfway = 0;
    for (size_t step = 0; step < actions.size(); ++step) {
        Perform(*form, model, actions[step]);
        if (step % 500 == 0)
            QApplication::processEvents(); // paints and delivers what is posted, as the loop would
        if (step == 999)
            afterFirstThousand = HeapInUse(*form);
        if (step == 49999)
            halfway = HeapInUse(*form);
    }
    const size_t atEnd = HeapInUse(*form);
    RecordProperty("heap_after_1000", std::to_string(afterFirstThousand));
    RecordProperty("heap_after_50000", std::to_string(halfway));
    RecordProperty("heap_after_100000", std::to_string(atEnd));

    // Qt's own caches (glyphs of typed letters, style states, window sizes met) go on filling
    // for some thousands of actions and then stop: about 40 KiB in all, about 1 KiB of it in the
    // second half. A leak of a byte and a half an action would pass 128 KiB over the run, and one
    // of a third of a byte an action 16 KiB over the second half.
    EXPECT_LE(atEnd, afterFirstThousand + 128 * 1024)
        << "heap grew from " << afterFirstThousand << " to " << atEnd << " bytes";
    EXPECT_LE(atEnd, halfway + 16 * 1024)
        << "heap grew from " << halfway << " to " << atEnd << " bytes in the second half";
}

} // namespace
