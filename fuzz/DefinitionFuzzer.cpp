// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Any bytes as a window definition: the reader either builds the window or says what is wrong.

#include "../tests/unit/TestForm.h"
#include "vcl/FormDefinition.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
std::string outcome;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "definition_fuzzer";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication application(argc, argv);
    return 0;
}

// The window the tests read definitions into: it has a field and a handler that uses it, as the
// program's own window has.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        TTestForm form;
        form.CreateFromDefinition(std::string_view(reinterpret_cast<const char*>(data), size));
        outcome = "built";
    } catch (const DefinitionError& error) {
        outcome = error.what();
    }
    return 0;
}

// "built", or the error that stopped the last input.
extern "C" const char* FuzzOutcome() {
    return outcome.c_str();
}
