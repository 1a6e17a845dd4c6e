// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Handles every event already waiting (repaints, clicks, key presses, timer
// ticks) and returns once none is left.
void pumpEvents();
