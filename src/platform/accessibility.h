// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// What assistive technology (a screen reader through AT-SPI) learns of the
// game's own widgets, which Qt would otherwise show as nameless fillers:
// - a plain top-level window is a frame named by its caption;
// - a Panel is a panel, not a frame;
// - a TwipsLabel made a push button is one, named by its text, with a press
//   action that clicks it, "checked" and described as "unito" (joined) while
//   it is set, or as "il prossimo" (the next one) while it is marked next;
// - the PictureBox is a push button with a press action;
// - the ImageControl is an image, nameless and not showing while it is hidden.
namespace Accessibility {

// Installs the interfaces above; once, before the first window is created.
void install();

// Makes a moment of the game (the figure complete, the right answer) heard by a
// screen reader, in the window of near. Where Qt can announce (6.8 on), it does
// so; before, a notification of no size, never seen, comes to show with the
// message as its name, which a screen reader speaks.
void announce(QWidget* near, const QString& message);
// Takes the last message back (the board starts again).
void clearAnnouncement(QWidget* near);

} // namespace Accessibility
