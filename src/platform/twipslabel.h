// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label placed in twips, transparent, that can size itself to its text and
// delivers one clicked() per Click (a double-click is one Click; a disabled
// label takes none).
class TwipsLabel : public QLabel {
    Q_OBJECT
public:
    explicit TwipsLabel(QWidget* parent = nullptr);

    // Position in twips inside the parent (x() and y() give it in pixels).
    int leftTwips() const { return leftTw; }
    int topTwips() const { return topTw; }
    // Size in twips: that of the text when sizing to it, else the fixed size.
    int widthTwips() const { return widthTw; }
    int heightTwips() const { return heightTw; }

    void setLeftTwips(int twips);
    void setTopTwips(int twips);
    void setFixedTwipsSize(int width, int height);
    // Sizes the label to its text from now on, at once on every change.
    void setAutoSize(bool on);
    void setCaption(const QString& text);
    // Give the font through LayoutFit::setFont(), so that it shrinks with the layout.
    void setFontPointSize(double points);
    // While held, a label sized to its text measures it only when released or
    // first shown: a label whose font and text are replaced before anyone sees it
    // never loads the font it was made with.
    void holdFit();
    void releaseFit();

    // The centre where lines between dots start and end: x in single precision,
    // y rounded to the nearest whole twip, halves to the even neighbour.
    float centreX() const;
    qint16 centreY() const;

    // Does what a Click does: clicked(), unless the label is disabled. The
    // keyboard and assistive technology press the label through this.
    void click();

    // A label that takes clicks as a push button does (a dot): assistive
    // technology sees it as one, with a press action, and "checked" when set.
    void setPushButton(bool on) { pushButton = on; }
    bool isPushButton() const { return pushButton; }
    void setChecked(bool on);
    bool isChecked() const { return checked; }
    // The keyboard focus stands on this label, though another widget holds it.
    void setFocusShown(bool on);
    bool isFocusShown() const { return focusShown; }
    // The label is the one to press next, and assistive technology says so.
    void setMarkedNext(bool on);
    bool isMarkedNext() const { return markedNext; }

signals:
    void clicked();
    // The keyboard's focus has come to stand on this label.
    void focusShownOn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToText();
    void place();

    int leftTw = 0;
    int topTw = 0;
    int widthTw = 0;
    int heightTw = 0;
    bool autoSize = false;
    bool fitHeld = false;
    bool fitDue = false;
    bool pushButton = false;
    bool checked = false;
    bool focusShown = false;
    bool markedNext = false;
};
