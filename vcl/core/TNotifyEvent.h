// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Text.h"

#include <functional>

// An event handler: a method of the window that takes the control that fired the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;
