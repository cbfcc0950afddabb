// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <emscripten/val.h>

// Takes the browser's events of an element, for as long as it lives: what it listens to is
// forgotten by the browser when it is destroyed, so that no event reaches a control that is gone.
class Listener {
public:
    Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener();

    // What the browser's event of a type this listens to does.
    virtual void HandleEvent(const emscripten::val& event) = 0;

protected:
    void Listen(const emscripten::val& element, const char* type);

private:
    // Ends every listening at once, through the signal each was given.
    emscripten::val abort_;
};
