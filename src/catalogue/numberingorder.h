#pragma once

// Which number each dot label shows: dot i shows i (Crescendo) or lastIndex - i
// (Decrescendo). The player always joins the dots in index order either way.
enum class NumberingOrder { Crescendo, Decrescendo };
