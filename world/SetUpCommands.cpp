// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "world/WorldState.h"

using namespace World;

// The controls are all clear when the window is built, so these assignments fire nothing; the
// vacuum starts in the right room wherever the window definition placed its picture.
void TForm1::FormCreate(TObject*) {
    SetVacuumPosition(*this, RightRoom);
    RadioButton1->SetChecked(false);
    RadioButton2->SetChecked(false);
    CheckBox1->SetChecked(false);
    CheckBox2->SetChecked(false);
}

void TForm1::RadioButton2Click(TObject*) {
    SetVacuumPosition(*this, RightRoom);
}

void TForm1::RadioButton1Click(TObject*) {
    SetVacuumPosition(*this, LeftRoom);
}

void TForm1::CheckBox2Click(TObject*) {
    SetRightRubbish(*this, CheckBox2->Checked());
}

void TForm1::CheckBox1Click(TObject*) {
    SetLeftRubbish(*this, CheckBox1->Checked());
}

// Clearing a checked mark fires its OnClick, which hides that room's rubbish; clearing the room
// choice fires nothing, so the vacuum stays where it is. No room choice tells it then, so a screen
// reader's user hears where it is.
void TForm1::Button2Click(TObject*) {
    CheckBox1->SetChecked(false);
    CheckBox2->SetChecked(false);
    RadioButton1->SetChecked(false);
    RadioButton2->SetChecked(false);
    Announce(String("Choices cleared. ") + WhereTheVacuumIs(*this));
}
