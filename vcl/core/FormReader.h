// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/FormDefinition.h"

class TForm;

// Builds the window's controls from its definition, in the order given, and sets every property
// by name. The form's class publishes its control fields and its handlers (vcl/Published.h); each
// field is filled with the control of its name (a control needs no field) and each event bound
// to the handler of its name, once the whole window is built. Anything it cannot resolve throws a
// DefinitionError that names it.
void ReadForm(TForm& form, const ObjectDefinition& definition);
