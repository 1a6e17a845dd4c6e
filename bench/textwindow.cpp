// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The second yardstick: a Qt 6 Widgets window of the game's size that shows
// text as any small program would, a bold label and a line edit in the
// desktop's own font. It pays for Qt's font database as the game does, so the
// game's lead over it is what the game's own fonts cost.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(792, 573);
    auto* label = new QLabel(QStringLiteral("Plimbora?"), &window);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(20, 20, 300, 40);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(20, 80, 300, 30);
    window.showMaximized();
    return app.exec();
}
