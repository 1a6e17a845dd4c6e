// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Says short texts aloud: a number, the name of an object. Implementations must
// honour what the game relies on: say() returns at once and the speech goes on in
// the background; what is still being said is cut off by the next text; a
// service that cannot speak stays silent; nothing is reported back.
class SpeechService {
public:
    virtual ~SpeechService() = default;

    // Says text, in the language the service was made for.
    virtual void say(const QString& text) = 0;
};
