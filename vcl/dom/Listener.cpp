// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Listener.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

using emscripten::EM_VAL;
using emscripten::val;

extern "C" EMSCRIPTEN_KEEPALIVE void vcl_handle_event(Listener* listener, EM_VAL event) {
    listener->HandleEvent(val::take_ownership(event));
}

// The one function of the layer written in JavaScript: the browser calls a function for an event,
// which calls back into the program with the listener and the event.
EM_JS(void, vcl_listen, (EM_VAL element, const char* type, EM_VAL signal, Listener* listener), {
    Emval.toValue(element).addEventListener(
        UTF8ToString(type), function(event) { _vcl_handle_event(listener, Emval.toHandle(event)); },
        {signal : Emval.toValue(signal)});
});

Listener::Listener() : abort_(val::global("AbortController").new_()) {}

Listener::~Listener() {
    abort_.call<void>("abort");
}

void Listener::Listen(const val& element, const char* type) {
    vcl_listen(element.as_handle(), type, abort_["signal"].as_handle(), this);
}
