// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlescreen.h"

#include "catalogue/puzzlecatalogue.h"
#include "platform/drawingsurface.h"
#include "platform/fonts.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/linecontrol.h"
#include "platform/picturebox.h"
#include "platform/randomsource.h"
#include "platform/shapemarker.h"
#include "platform/twips.h"
#include "platform/twipslabel.h"
#include "sound/modulo1.h"

#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>

#include <limits>

namespace {

// The title palette, by number: only 0 to 6 and 8 to 14 are ever drawn.
constexpr std::array<QRgb, 16> kTitlePalette{
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

constexpr int kMarkerSizeTwips = 255;
constexpr int kExtraLineWidthPixels = 3;
constexpr double kDotFontInitialPoints = 9.75;
constexpr double kDotFontPoints = 16;

void placeInTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(QRect(left, top, width, height)));
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

PuzzleScreen::PuzzleScreen(int catalogueIndex, QWidget* parent)
    : QWidget(parent, Qt::Window), index(catalogueIndex), row(PuzzleCatalogue::row(catalogueIndex)),
      variant(ScreenVariant::forCatalogueIndex(catalogueIndex))
{
    setObjectName(row.screenName);
    setWindowTitle(row.caption);
    if (!row.windowIcon.isEmpty())
        setWindowIcon(QIcon(row.windowIcon));
    setBackground(this, bgrColor(0x00FFFFFF));
    // The restored size is the design client area; nothing moves on resize.
    resize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    createControls();
}

PuzzleScreen::~PuzzleScreen() = default;

void PuzzleScreen::createControls()
{
    surface = new DrawingSurface(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setGeometry(rect());

    Timer1 = new IntervalTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // Windowless controls: markers, reveal picture, dot labels, titles, lines.
    for (std::size_t i = 0; i < row.dots.size(); ++i) {
        const QPoint dot = row.dots[i];
        auto* marker =
            new ShapeMarker(QRect(dot.x(), dot.y(), kMarkerSizeTwips, kMarkerSizeTwips), this);
        marker->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        Shape1.push_back(marker);
    }

    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsToPixels(row.revealRect));
    Image1->setPicture(row.revealPicture, row.revealPictureSize, row.revealStretch);

    lbl.reserve(row.dots.size());
    createDotLabel(0);
    createDotLabel(1);

    for (int i = 0; i < 2; ++i) {
        auto* title = new TwipsLabel(this);
        title->setObjectName(QStringLiteral("Label1_%1").arg(i));
        title->setFont(gameFont(QStringLiteral("Arial"), 24, QFont::Bold));
        title->setText(QStringLiteral("Plimbora?"));
        title->setFixedTwipsSize(i == 0 ? 4815 : 4455, 615);
        title->setLeft(row.titlePosition.x());
        title->setTop(row.titlePosition.y());
        Label1[std::size_t(i)] = title;
    }

    if (row.extraLines.size() >= 2) {
        Line1 = new LineControl(row.extraLines[0], kExtraLineWidthPixels, this);
        Line1->setObjectName(QStringLiteral("Line1"));
        Line2 = new LineControl(row.extraLines[1], kExtraLineWidthPixels, this);
        Line2->setObjectName(QStringLiteral("Line2"));
    }

    // Windowed controls: the peek button and the side panel with its contents.
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeInTwips(Picture1, row.peekButtonPosition.x(), row.peekButtonPosition.y(), 855, 855);
    Picture1->setPicture(QStringLiteral(":/buttons/peek.svg"), QSize(55, 55));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    setBackground(Frame1, bgrColor(0x00000000));
    placeInTwips(Frame1, row.sidePanelPosition.x(), row.sidePanelPosition.y(), 3375, 5895);

    const std::array<unsigned int, 2> captionColours{0x000080FF, 0x00C0C0C0};
    for (int i = 0; i < 2; ++i) {
        auto* caption = new TwipsLabel(Frame1);
        caption->setObjectName(QStringLiteral("Label3_%1").arg(i));
        caption->setFont(gameFont(QStringLiteral("Arial Black"), 12, QFont::Black));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setText(QStringLiteral("Do la soluzione"));
        caption->setFixedTwipsSize(2415, 375);
        caption->setLeft(480);
        caption->setTop(1320);
        setTextColour(caption, bgrColor(captionColours[std::size_t(i)]));
        Label3[std::size_t(i)] = caption;
    }

    Command3 = new GraphicalButton(Frame1);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setFaceColour(bgrColor(0x00C0C000));
    Command3->setPicture(QStringLiteral(":/buttons/bulb.svg"));
    Command3->setDownPicture(QStringLiteral(":/buttons/bulb-lit.svg"));
    placeInTwips(Command3, 1080, 600, 1215, 615);

    Frame2 = new QFrame(Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBackground(Frame2, bgrColor(0x000000C0));
    placeInTwips(Frame2, 240, 2280, 3015, 1455);

    Label2 = new TwipsLabel(Frame2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(gameFont(QStringLiteral("MS Sans Serif"), 9.75, QFont::Bold));
    setTextColour(Label2, bgrColor(0x00C0E0FF));
    Label2->setLeft(120);
    Label2->setTop(360);
    Label2->setAutoSize(true);
    Label2->setCaption(QStringLiteral("Il nome dell'oggetto è ..."));

    Text1 = new QLineEdit(Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    Text1->setMaxLength(std::numeric_limits<int>::max());
    placeInTwips(Text1, 120, 720, 2775, 495);

    Command1 = new GraphicalButton(Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFaceColour(bgrColor(0x00FFFFFF));
    Command1->setPicture(QStringLiteral(":/buttons/pencil.svg"));
    Command1->setToolTip(QStringLiteral("CANCELLA"));
    placeInTwips(Command1, 480, 4680, 975, 735);

    Command2 = new GraphicalButton(Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFaceColour(bgrColor(0x00FFFFFF));
    Command2->setPicture(QStringLiteral(":/buttons/hand.svg"));
    placeInTwips(Command2, 2040, 4800, 975, 615);

    connect(Command1, &QAbstractButton::clicked, this, &PuzzleScreen::RestartBoard);

    restack();
    setUpFocusOrder();
}

void PuzzleScreen::createDotLabel(int labelIndex)
{
    auto* label = new TwipsLabel(this);
    label->setObjectName(QStringLiteral("lbl_%1").arg(labelIndex));
    if (lbl.empty()) {
        label->setFont(
            gameFont(QStringLiteral("MS Sans Serif"), kDotFontInitialPoints, QFont::Bold));
        label->setAutoSize(true);
        label->setCaption(QStringLiteral("1"));
    } else {
        // A new member of the array takes the look of the first one.
        label->setFont(lbl.front()->font());
        label->setAutoSize(true);
        label->setCaption(lbl.front()->text());
    }
    connect(label, &TwipsLabel::clicked, this, [this, labelIndex] { DotClicked(labelIndex); });
    lbl.push_back(label);
}

void PuzzleScreen::restack()
{
    // Back to front: the drawing, the windowless controls, the windowed ones.
    surface->lower();
    for (ShapeMarker* marker : Shape1)
        marker->raise();
    if (!variant.dotLabelsOverPicture)
        for (TwipsLabel* label : lbl)
            label->raise();
    Image1->raise();
    if (variant.dotLabelsOverPicture)
        for (TwipsLabel* label : lbl)
            label->raise();
    if (Line1)
        Line1->raise();
    if (Line2)
        Line2->raise();
    Label1[variant.firstTitleOnTop ? 1 : 0]->raise();
    Label1[variant.firstTitleOnTop ? 0 : 1]->raise();
    Picture1->raise();
    Frame1->raise();

    // Inside the side panel the caption pair lies beneath the buttons and the answer panel.
    Label3[variant.greyCaptionOnTop ? 0 : 1]->raise();
    Label3[variant.greyCaptionOnTop ? 1 : 0]->raise();
    Command3->raise();
    Frame2->raise();
    Command1->raise();
    Command2->raise();
}

std::vector<QWidget*> PuzzleScreen::focusOrder() const
{
    if (variant.buttonsFirstInTabOrder)
        return {Command3, Command1, Command2, Text1, Picture1};
    return {Text1, Command2, Command1, Command3, Picture1};
}

void PuzzleScreen::setUpFocusOrder()
{
    const std::vector<QWidget*> order = focusOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void PuzzleScreen::focusFirstControl()
{
    for (QWidget* widget : focusOrder()) {
        if (widget->isVisibleTo(this)) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void PuzzleScreen::SetUpBoard()
{
    runSetUp(false);
}

void PuzzleScreen::RestartBoard()
{
    runSetUp(true);
}

void PuzzleScreen::runSetUp(bool restart)
{
    if (restart)
        surface->clear();

    RandomSource& random = sharedRandom();
    random.reseedFromClock();
    if (!restart)
        Picture1->hide();
    state.lastIndex = static_cast<qint16>(Shape1.size() - 1);
    state.nextIndex = 2;
    const bool crescendo = row.numberingOrder == NumberingOrder::Crescendo;
    state.captionNumber = crescendo ? 0 : state.lastIndex;
    for (int i = 2; i <= state.lastIndex; ++i)
        state.visited[std::size_t(i)] = false;
    const int c0 = drawBelow(7);
    const int c1 = drawBelow(7) + 8;
    state.loadIndex = 2;
    Label1[1]->setLeft(Label1[0]->left() + 25);
    Label1[1]->setTop(Label1[0]->top() + 25);
    setTextColour(Label1[0], QColor(kTitlePalette[std::size_t(c0)]));
    setTextColour(Label1[1], QColor(kTitlePalette[std::size_t(c1)]));

    if (!restart) {
        for (; state.loadIndex <= state.lastIndex; ++state.loadIndex) {
            createDotLabel(state.loadIndex);
            lbl.back()->show();
        }
        restack();
    }

    for (int i = 0; i <= state.lastIndex; ++i) {
        TwipsLabel* label = lbl[std::size_t(i)];
        Shape1[std::size_t(i)]->hide();
        if (!restart)
            label->setFontPointSize(kDotFontPoints);
        label->setLeft(Shape1[std::size_t(i)]->left());
        label->setTop(Shape1[std::size_t(i)]->top());
        label->setCaption(QString::number(state.captionNumber));
        state.captionNumber = static_cast<qint16>(state.captionNumber + (crescendo ? 1 : -1));
    }

    lbl[0]->setEnabled(false);
    Frame2->hide();
    Command2->hide();
    Label3[1]->setLeft(Label3[0]->left() + 15);
    Label3[1]->setTop(Label3[0]->top() + 15);
    Image1->hide();

    state.lineStartX = lbl[0]->centreX();
    state.lineStartY = lbl[0]->centreY();
    state.lineEndX = lbl[1]->centreX();
    state.lineEndY = lbl[1]->centreY();
    surface->line({state.lineStartX, state.lineStartY}, {state.lineEndX, double(state.lineEndY)});
    for (int i = 0; i <= 1; ++i)
        lbl[std::size_t(i)]->setEnabled(false);

    if (restart) {
        Timer1->setEnabled(true);
        Text1->clear();
    }
}

void PuzzleScreen::DotClicked(int labelIndex)
{
    if (labelIndex == state.nextIndex) {
        state.visited[std::size_t(labelIndex)] = true;
        Modulo1::PlayStepSound();
        ++state.nextIndex;
    } else {
        const int n = drawBelow(5) + 1;
        Modulo1::PlayMistakeSound(n);
        RestartBoard();
        return;
    }

    const TwipsLabel* label = lbl[std::size_t(labelIndex)];
    state.lineEndX = label->centreX();
    state.lineEndY = label->centreY();
    surface->lineTo({state.lineEndX, double(state.lineEndY)});

    // Completion scan: the figure is complete once every dot from 2 on is joined.
    int count = 1;
    for (int i = 2; i <= state.lastIndex; ++i) {
        if (!state.visited[std::size_t(i)])
            continue;
        ++count;
        if (count >= state.lastIndex) {
            Picture1->show();
            const int n = drawBelow(5) + 1;
            Modulo1::PlayWellDoneSound(n);
            if (openAnswerPanel)
                openAnswerPanel();
            return;
        }
    }
}

void PuzzleScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    surface->setGeometry(rect());
}

void PuzzleScreen::closeEvent(QCloseEvent* event)
{
    closed = true;
    Timer1->setEnabled(false);
    // Clicks and keys that were still waiting when the window closed (those of a
    // peek's wait, say) must not reach a screen that is gone: a late click on the
    // next-puzzle button would open a window after the player closed the game.
    setEnabled(false);
    event->accept();
    emit screenClosed();
}
