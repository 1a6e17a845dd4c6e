// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notice.h"

#include <QLabel>
#include <QMessageBox>

void showNotice(QWidget* parent, QLabel* status, const MessageHook& hook, const QString& line)
{
    status->setText(line);
    // The status line is set in every case. With a hook set, no modal box opens and the call
    // returns at once.
    if (hook) {
        hook(line);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Plimbora?"), line, QMessageBox::Ok,
                    parent);
    box.exec();
}
