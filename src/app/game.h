#pragma once

// Wires the answer panel, the peek and the next-puzzle button into every
// puzzle screen that is opened from now on.
void installGame();

// Application-wide set-up that must precede the first window: names and fonts.
void setUpApplication();
