// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

// The world's two rooms, each as where the vacuum's picture stands in it, in the window's client
// area.
namespace World {

inline constexpr int LeftRoom = 100;
inline constexpr int RightRoom = 300;

} // namespace World
