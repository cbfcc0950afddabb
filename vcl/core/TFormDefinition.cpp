// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// What every backend's window does with its definition, whichever backend's TForm it is.

#include "vcl/FormReader.h"
#include "vcl/TForm.h"

const PublishedClass& TForm::Published() const {
    static const PublishedClass nothing = {"TForm", {}, {}};
    return nothing;
}

void TForm::CreateFromDefinition(std::string_view definition) {
    ReadForm(*this, ParseFormDefinition(definition));
    if (onCreate_)
        onCreate_(this);
}
