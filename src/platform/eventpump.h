#pragma once

// Handles every event already waiting (repaints, clicks, key presses, timer
// ticks) and returns once none is left.
void pumpEvents();
