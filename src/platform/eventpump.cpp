// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eventpump.h"

#include <QCoreApplication>

void pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
