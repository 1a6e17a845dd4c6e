// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop panel for the whole-program tests: a dock window along the top of
// the screen, magenta unless told otherwise. It prints its X window id and
// stays until it is stopped; the test then reserves its strip of the screen
// with _NET_WM_STRUT_PARTIAL (xprop), as a real panel does.
//
// usage: strutpanel HEIGHT [COLOUR]

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int height = argc > 1 ? QByteArray(argv[1]).toInt() : 40;
    QWidget panel(nullptr, Qt::FramelessWindowHint);
    panel.setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    panel.setWindowTitle(QStringLiteral("test panel"));
    const QString colour = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("#ff00ff");
    panel.setStyleSheet(QStringLiteral("background: %1").arg(colour));
    panel.setAutoFillBackground(true);
    panel.setGeometry(0, 0, QGuiApplication::primaryScreen()->geometry().width(), height);
    panel.show();
    std::printf("0x%llx\n", static_cast<unsigned long long>(panel.winId()));
    std::fflush(stdout);
    return QApplication::exec();
}
