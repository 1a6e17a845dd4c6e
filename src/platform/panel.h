// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// A frame that only groups other controls (the side panel, the answer panel).
// Assistive technology sees it as a panel: only the window is a frame.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr) : QFrame(parent) {}
};
