// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window/TForm1.h"
#include "world/Rooms.h"

// The world has no variables of its own: the vacuum's room is where its picture stands, and the
// rubbish in a room is whether that room's rubbish picture shows.
namespace World {

inline int VacuumPosition(const TForm1& form) {
    return form.Image2->Left();
}
// The vacuum's picture also tells a screen reader which room it stands in.
inline void SetVacuumPosition(TForm1& form, int position) {
    form.Image2->SetLeft(position);
    form.Image2->SetAccessibleDescription(position == LeftRoom ? String("In the left room")
                                                               : String("In the right room"));
}

// Where the vacuum stands, as a screen reader's user hears it after a command.
inline String WhereTheVacuumIs(const TForm1& form) {
    return VacuumPosition(form) == LeftRoom ? String("The vacuum is in the left room.")
                                            : String("The vacuum is in the right room.");
}

inline bool LeftRubbish(const TForm1& form) {
    return form.Image4->Visible();
}
inline void SetLeftRubbish(TForm1& form, bool shown) {
    form.Image4->SetVisible(shown);
}

inline bool RightRubbish(const TForm1& form) {
    return form.Image5->Visible();
}
inline void SetRightRubbish(TForm1& form, bool shown) {
    form.Image5->SetVisible(shown);
}

} // namespace World
