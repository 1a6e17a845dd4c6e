// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// The one line a message box shows; tests put their own in its place.
using MessageHook = std::function<void(const QString& line)>;

// Tells the teacher one line: in the status line, and through hook where a test
// set one, else in a warning box over parent.
void showNotice(QWidget* parent, QLabel* status, const MessageHook& hook, const QString& line);
