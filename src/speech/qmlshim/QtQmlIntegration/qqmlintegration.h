// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for Qt's QML integration header where Qt Quick's development files
// are not installed: Debian 12's qt6-speech-dev includes it without depending on
// qt6-declarative-dev. The speech module registers nothing with QML, so the one
// macro the Qt TextToSpeech header uses may stand empty.
#pragma once

#ifndef QML_ELEMENT
#define QML_ELEMENT
#endif
