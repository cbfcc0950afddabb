// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/FormDefinition.h"

class TForm;

// Builds the window's controls from its definition, in the order given, and sets every property
// by name. The form's own class publishes its fields as QObject-pointer properties and its
// handlers as invokable methods taking QObject*; each field is filled with the object of its
// name (a control needs no field) and each event bound to the handler of its name. Anything it
// cannot resolve throws a DefinitionError that names it.
void ReadForm(TForm& form, const ObjectDefinition& definition);
