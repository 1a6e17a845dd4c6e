// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which number each dot label shows: dot i shows i (Crescendo) or lastIndex - i
// (Decrescendo). The player always joins the dots in index order either way.
enum class NumberingOrder { Crescendo, Decrescendo };
