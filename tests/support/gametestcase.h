// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testdoubles.h"

#include <QObject>

#include <memory>

// Base of the test cases that play real screens: fresh doubles for every test
// function, and every screen closed and gone after it.
class GameTestCase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<GameDoubles> doubles;
};
