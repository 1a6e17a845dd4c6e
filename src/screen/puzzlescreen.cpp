// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlescreen.h"

#include "boardfocus.h"
#include "catalogue/puzzlecatalogue.h"
#include "dotlabelfit.h"
#include "platform/accessibility.h"
#include "platform/afterfirstpaint.h"
#include "platform/drawingsurface.h"
#include "platform/focusring.h"
#include "platform/fonts.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/language.h"
#include "platform/layoutfit.h"
#include "platform/linecontrol.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/randomsource.h"
#include "platform/shapemarker.h"
#include "platform/svgiconengine.h"
#include "platform/twips.h"
#include "platform/twipslabel.h"
#include "screenlayout.h"
#include "sound/modulo1.h"
#include "tabchain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace {

// The title palette, by number: only 0 to 6 and 8 to 14 are ever drawn.
constexpr std::array<QRgb, 16> kTitlePalette{
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

constexpr int kExtraLineWidthPixels = 3;
constexpr double kDotFontInitialPoints = 9.75;

// A graphical button of the side panel: its face colour (as 0x00BBGGRR), its
// picture and its place in twips.
GraphicalButton* makeButton(QWidget* parent, const QString& name, unsigned int face,
                            const QString& picture, const QRect& twips)
{
    auto* button = new GraphicalButton(parent);
    button->setObjectName(name);
    button->setFaceColour(bgrColor(face));
    button->setPicture(picture);
    LayoutFit::place(button, twips);
    return button;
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
    : PuzzleScreen(PuzzleCatalogue::row(catalogueIndex), catalogueIndex, parent)
{
}

PuzzleScreen::PuzzleScreen(PuzzleDefinition definition, int puzzleIndex, QWidget* parent)
    : QWidget(parent, Qt::Window), index(puzzleIndex), row(std::move(definition)),
      variant(row.variant), counting(row.countingIn({}))
{
    Accessibility::install();
    setObjectName(row.screenName);
    setWindowTitle(tr(row.caption.toUtf8().constData()));
    setBackground(this, bgrColor(0x00FFFFFF));
    // Where the desktop gives the window less room than its client area, the
    // whole layout shrinks evenly to fit; elsewhere nothing moves on resize.
    const QSize client = ScreenLayout::kClient;
    const auto* fit =
        new LayoutFit(this, {twipsToPixels(client.width()), twipsToPixels(client.height())});
    // The restored size is the client area the layout is drawn for.
    resize(fittedPixels(client.width(), fit->factor()),
           fittedPixels(client.height(), fit->factor()));
    createControls();
}

PuzzleScreen::~PuzzleScreen() = default;

void PuzzleScreen::createControls()
{
    ui.surface = new DrawingSurface(this);
    ui.surface->setObjectName(QStringLiteral("surface"));
    ui.surface->setGeometry(rect());

    ui.Timer1 = new IntervalTimer(this);
    ui.Timer1->setObjectName(QStringLiteral("Timer1"));

    // Windowless controls: markers, reveal picture, dot labels, titles, lines.
    for (std::size_t i = 0; i < row.dots.size(); ++i) {
        const QPoint dot = row.dots[i];
        auto* marker = new ShapeMarker(
            QRect(dot, QSize(ScreenLayout::kMarkerSize, ScreenLayout::kMarkerSize)), this);
        marker->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        ui.Shape1.push_back(marker);
    }

    ui.Image1 = new ImageControl(this);
    ui.Image1->setObjectName(QStringLiteral("Image1"));
    LayoutFit::place(ui.Image1, row.revealRect);
    if (row.revealPictureData.isEmpty())
        ui.Image1->setPicture(row.revealPicture, row.revealPictureSize, row.revealStretch);
    else
        ui.Image1->setPictureData(row.revealPictureData, row.revealPictureSize, row.revealStretch);

    ui.lbl.reserve(row.dots.size());
    createDotLabel(0);
    createDotLabel(1);

    // One font for the title and its shadow, so that Qt resolves it once.
    const QFont titleFont = gameFont(QStringLiteral("Arial"), 24, QFont::Bold);
    for (int i = 0; i < 2; ++i) {
        auto* title = new TwipsLabel(this);
        title->setObjectName(QStringLiteral("Label1_%1").arg(i));
        LayoutFit::setFont(title, titleFont);
        title->setText(QStringLiteral("Plimbora?"));
        const QSize size = ScreenLayout::kTitle[std::size_t(i)];
        title->setFixedTwipsSize(size.width(), size.height());
        title->setLeftTwips(row.titlePosition.x());
        title->setTopTwips(row.titlePosition.y());
        ui.Label1[std::size_t(i)] = title;
    }

    for (std::size_t i = 0; i < row.extraLines.size(); ++i) {
        auto* line = new LineControl(row.extraLines[i], kExtraLineWidthPixels, this);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        ui.lines.push_back(line);
    }
    ui.Line1 = ui.lines.empty() ? nullptr : ui.lines[0];
    ui.Line2 = ui.lines.size() < 2 ? nullptr : ui.lines[1];

    // Windowed controls: the peek button and the side panel with its contents.
    ui.Picture1 = new PictureBox(this);
    ui.Picture1->setObjectName(QStringLiteral("Picture1"));
    LayoutFit::place(ui.Picture1, QRect(row.peekButtonPosition, ScreenLayout::kPeekButton));
    ui.Picture1->setPicture(QStringLiteral(":/buttons/peek.svg"), QSize(55, 55));

    createSidePanel();

    connect(ui.Command1, &QAbstractButton::clicked, this, &PuzzleScreen::RestartBoard);
    connect(ui.Command2, &QAbstractButton::clicked, this, &PuzzleScreen::nextButtonClicked);
    connect(ui.Command3, &QAbstractButton::clicked, this, &PuzzleScreen::answerButtonClicked);
    for (TwipsLabel* caption : ui.Label3)
        connect(caption, &TwipsLabel::clicked, this, &PuzzleScreen::answerButtonClicked);
    connect(ui.Picture1, &PictureBox::clicked, this, &PuzzleScreen::peekButtonClicked);

    // Names a screen reader speaks, in the game's own words.
    ui.Command3->setAccessibleName(tr("Do la soluzione"));
    ui.Command1->setAccessibleName(tr("Cancella"));
    ui.Command2->setAccessibleName(tr("Un'altra figura"));
    ui.Picture1->setAccessibleName(tr("Sbircia il disegno"));

    boardStop = new BoardFocus(this);
    boardStop->setDots(&ui.lbl,
                       [this] { return std::min(game.nextIndex() - 1, game.lastIndex()); });
    ringWidget = new FocusRing(this);
    tabs = new TabChain(
        this, boardStop, [this] { return focusOrder(); },
        [this](bool next) { return focusNextPrevChild(next); });

    restack();
    tabs->link();

    // The answer panel is hidden until a figure is complete: its prompt and box
    // are made once the window's first frame is up, or sooner if they are needed.
    // A line edit lays out its text as soon as it is made, in the desktop's font
    // and then in its own, and that was most of what the fonts cost before the
    // first frame on a desktop with many faces.
    // The window icon is not in the window either: the window system asks for it
    // at four sizes, each drawn from the vector picture, which cost the first
    // frame a few milliseconds; it comes straight after. Before the panel: what
    // drawing it takes for a moment, the panel then reuses, where the other way
    // round it would raise the game's peak memory by some 200 kB.
    new AfterFirstPaint(this, [screen = QPointer<PuzzleScreen>(this)] {
        if (!screen)
            return;
        if (!screen->row.windowIconData.isEmpty())
            screen->setWindowIcon(SvgIconEngine::iconFromData(screen->row.windowIconData));
        else if (!screen->row.windowIcon.isEmpty())
            screen->setWindowIcon(SvgIconEngine::icon(screen->row.windowIcon));
        screen->createAnswerPanel();
    });
}

void PuzzleScreen::createAnswerPanel()
{
    if (ui.Text1)
        return;
    ui.Label2 = new TwipsLabel(ui.Frame2);
    ui.Label2->setObjectName(QStringLiteral("Label2"));
    LayoutFit::setFont(ui.Label2, gameFont(QStringLiteral("MS Sans Serif"), 9.75, QFont::Bold));
    setTextColour(ui.Label2, bgrColor(0x00C0E0FF));
    ui.Label2->setLeftTwips(ScreenLayout::kAnswerPrompt.x());
    ui.Label2->setTopTwips(ScreenLayout::kAnswerPrompt.y());
    ui.Label2->setAutoSize(true);
    ui.Label2->setCaption(tr("Il nome dell'oggetto è ..."));

    ui.Text1 = new QLineEdit(ui.Frame2);
    ui.Text1->setObjectName(QStringLiteral("Text1"));
    LayoutFit::setFont(ui.Text1, gameFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    ui.Text1->setMaxLength(std::numeric_limits<int>::max());
    LayoutFit::place(ui.Text1, ScreenLayout::kAnswerBox);
    ui.Label2->setBuddy(ui.Text1);
    // Made inside a panel that is already showing, they show with it.
    if (ui.Frame2->isVisible()) {
        ui.Label2->show();
        ui.Text1->show();
    }
    tabs->link();
}

const PuzzleControls& PuzzleScreen::controls() const
{
    // Making the prompt and the box only brings forward what is due after the
    // first frame anyway: the screen is the same to anyone who looks at it.
    const_cast<PuzzleScreen*>(this)->createAnswerPanel();
    return ui;
}

void PuzzleScreen::createSidePanel()
{
    ui.Frame1 = new Panel(this);
    ui.Frame1->setObjectName(QStringLiteral("Frame1"));
    ui.Frame1->setFrameShape(QFrame::NoFrame);
    setBackground(ui.Frame1, bgrColor(0x00000000));
    LayoutFit::place(ui.Frame1, QRect(row.sidePanelPosition, ScreenLayout::kSidePanel));

    const std::array<unsigned int, 2> captionColours{0x000080FF, 0x00C0C0C0};
    const QFont captionFont = gameFont(QStringLiteral("Arial Black"), 12, QFont::Black);
    for (int i = 0; i < 2; ++i) {
        auto* caption = new TwipsLabel(ui.Frame1);
        caption->setObjectName(QStringLiteral("Label3_%1").arg(i));
        LayoutFit::setFont(caption, captionFont);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setText(tr("Do la soluzione"));
        caption->setFixedTwipsSize(ScreenLayout::kCaption.width(), ScreenLayout::kCaption.height());
        caption->setLeftTwips(ScreenLayout::kCaption.x());
        caption->setTopTwips(ScreenLayout::kCaption.y());
        setTextColour(caption, bgrColor(captionColours[std::size_t(i)]));
        ui.Label3[std::size_t(i)] = caption;
    }

    ui.Command3 = makeButton(ui.Frame1, QStringLiteral("Command3"), 0x00C0C000,
                             QStringLiteral(":/buttons/bulb.svg"), ScreenLayout::kAnswerButton);
    ui.Command3->setDownPicture(QStringLiteral(":/buttons/bulb-lit.svg"));

    ui.Frame2 = new Panel(ui.Frame1);
    ui.Frame2->setObjectName(QStringLiteral("Frame2"));
    ui.Frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBackground(ui.Frame2, bgrColor(0x000000C0));
    LayoutFit::place(ui.Frame2, ScreenLayout::kAnswerPanel);

    ui.Command1 = makeButton(ui.Frame1, QStringLiteral("Command1"), 0x00FFFFFF,
                             QStringLiteral(":/buttons/pencil.svg"), ScreenLayout::kRestartButton);
    ui.Command1->setToolTip(tr("CANCELLA"));

    ui.Command2 = makeButton(ui.Frame1, QStringLiteral("Command2"), 0x00FFFFFF,
                             QStringLiteral(":/buttons/hand.svg"), ScreenLayout::kNextButton);
}

void PuzzleScreen::createDotLabel(int labelIndex)
{
    auto* label = new TwipsLabel(this);
    label->setObjectName(QStringLiteral("lbl_%1").arg(labelIndex));
    label->setPushButton(true);
    // The set-up gives every dot label its font and number before the window
    // shows: the label is measured once, then.
    label->holdFit();
    if (ui.lbl.empty()) {
        LayoutFit::setFont(
            label, gameFont(QStringLiteral("MS Sans Serif"), kDotFontInitialPoints, QFont::Bold));
        label->setAutoSize(true);
        label->setCaption(QStringLiteral("1"));
    } else {
        // A new member of the array takes the look of the first one.
        LayoutFit::setFont(label, LayoutFit::designFont(ui.lbl.front()));
        label->setAutoSize(true);
        label->setCaption(ui.lbl.front()->text());
    }
    connect(label, &TwipsLabel::clicked, this, [this, labelIndex] { DotClicked(labelIndex); });
    ui.lbl.push_back(label);
}

void PuzzleScreen::restack()
{
    // Back to front: the drawing, the windowless controls, the windowed ones.
    ui.surface->lower();
    for (ShapeMarker* marker : ui.Shape1)
        marker->raise();
    if (!variant.dotLabelsOverPicture)
        for (TwipsLabel* label : ui.lbl)
            label->raise();
    ui.Image1->raise();
    if (variant.dotLabelsOverPicture)
        for (TwipsLabel* label : ui.lbl)
            label->raise();
    for (LineControl* line : ui.lines)
        line->raise();
    ui.Label1[variant.firstTitleOnTop ? 1 : 0]->raise();
    ui.Label1[variant.firstTitleOnTop ? 0 : 1]->raise();
    ui.Picture1->raise();
    ui.Frame1->raise();

    // Inside the side panel the caption pair lies beneath the buttons and the answer panel.
    ui.Label3[variant.greyCaptionOnTop ? 0 : 1]->raise();
    ui.Label3[variant.greyCaptionOnTop ? 1 : 0]->raise();
    ui.Command3->raise();
    ui.Frame2->raise();
    ui.Command1->raise();
    ui.Command2->raise();
}

std::vector<QWidget*> PuzzleScreen::focusOrder() const
{
    std::vector<QWidget*> order =
        variant.buttonsFirstInTabOrder
            ? std::vector<QWidget*>{ui.Command3, ui.Command1, ui.Command2, ui.Text1, ui.Picture1}
            : std::vector<QWidget*>{ui.Text1, ui.Command2, ui.Command1, ui.Command3, ui.Picture1};
    // Before the answer box is made, the chain goes round without it.
    std::erase(order, nullptr);
    return order;
}

bool PuzzleScreen::focusNextPrevChild(bool next)
{
    if (tabs->tabKeyPressed())
        return QWidget::focusNextPrevChild(next);
    return tabs->focusNextControl(focusWidget(), next);
}

void PuzzleScreen::focusFirstControl()
{
    tabs->focusFirstControl();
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
        ui.surface->clear();

    RandomSource& random = sharedRandom();
    random.reseedFromClock();
    if (!restart)
        ui.Picture1->hide();
    game.reset(int(ui.Shape1.size()) - 1);
    const int lastIndex = game.lastIndex();
    const bool crescendo = row.numberingOrder == NumberingOrder::Crescendo;
    state.captionNumber = static_cast<qint16>(crescendo ? 0 : lastIndex);
    const int c0 = drawBelow(7);
    const int c1 = drawBelow(7) + 8;
    state.loadIndex = 2;
    ui.Label1[1]->setLeftTwips(ui.Label1[0]->leftTwips() + ScreenLayout::kTitleShadowOffset);
    ui.Label1[1]->setTopTwips(ui.Label1[0]->topTwips() + ScreenLayout::kTitleShadowOffset);
    setTextColour(ui.Label1[0], QColor(kTitlePalette[std::size_t(c0)]));
    setTextColour(ui.Label1[1], QColor(kTitlePalette[std::size_t(c1)]));

    if (!restart) {
        // The counter is one of the screen's 16-bit fields; lastIndex is at most 50.
        // NOLINTNEXTLINE(bugprone-too-small-loop-variable)
        for (; state.loadIndex <= lastIndex; ++state.loadIndex) {
            createDotLabel(state.loadIndex);
            ui.lbl.back()->show();
        }
        restack();
    }

    for (int i = 0; i <= lastIndex; ++i) {
        TwipsLabel* label = ui.lbl[std::size_t(i)];
        ui.Shape1[std::size_t(i)]->hide();
        if (!restart)
            label->setFontPointSize(DotLabelFit::kDotFontPoints);
        label->setLeftTwips(ui.Shape1[std::size_t(i)]->leftTwips());
        label->setTopTwips(ui.Shape1[std::size_t(i)]->topTwips());
        label->setCaption(counting.isPlain()
                              ? QString::number(state.captionNumber)
                              : counting.caption(state.captionNumber, Language::current()));
        label->releaseFit();
        state.captionNumber = static_cast<qint16>(state.captionNumber + (crescendo ? 1 : -1));
    }

    ui.lbl[0]->setEnabled(false);
    ui.Frame2->hide();
    ui.Command2->hide();
    ui.Label3[1]->setLeftTwips(ui.Label3[0]->leftTwips() + ScreenLayout::kCaptionShadowOffset);
    ui.Label3[1]->setTopTwips(ui.Label3[0]->topTwips() + ScreenLayout::kCaptionShadowOffset);
    ui.Image1->hide();

    state.lineStartX = ui.lbl[0]->centreX();
    state.lineStartY = ui.lbl[0]->centreY();
    state.lineEndX = ui.lbl[1]->centreX();
    state.lineEndY = ui.lbl[1]->centreY();
    ui.surface->line({state.lineStartX, state.lineStartY},
                     {state.lineEndX, double(state.lineEndY)});
    for (int i = 0; i <= 1; ++i)
        ui.lbl[std::size_t(i)]->setEnabled(false);

    if (restart) {
        ui.Timer1->setEnabled(true);
        if (ui.Text1)
            ui.Text1->clear();
    }
    nameReveal({});
    Accessibility::clearAnnouncement(ui.Frame2);
    showJoinedDots();
    boardStop->restart();
    // While the window is not active Qt moves no focus off a hidden control;
    // it would, once the window is active again, take the next stop of the Tab
    // chain, the board among them. The focus goes on through the controls now.
    if (QWidget* focus = restart ? focusWidget() : nullptr; focus && !focus->isVisibleTo(this))
        tabs->focusNextControl(focus, true);
    emit boardChanged();
}

void PuzzleScreen::showJoinedDots()
{
    for (int i = 0; i <= game.lastIndex(); ++i)
        ui.lbl[std::size_t(i)]->setChecked(i < 2 || game.visited(i));
}

void PuzzleScreen::nameReveal(const QString& name)
{
    ui.Image1->setAccessibleName(name);
}

void PuzzleScreen::DotClicked(int labelIndex)
{
    const DotGame::Click click = game.judgeClick(labelIndex);
    if (click == DotGame::Click::Nothing)
        return;
    if (click == DotGame::Click::WrongClick) {
        const int n = drawBelow(5) + 1;
        Modulo1::PlayMistakeSound(n);
        RestartBoard();
        return;
    }

    Modulo1::PlayStepSound();
    TwipsLabel* label = ui.lbl[std::size_t(labelIndex)];
    label->setChecked(true);
    state.lineEndX = label->centreX();
    state.lineEndY = label->centreY();
    ui.surface->lineTo({state.lineEndX, double(state.lineEndY)});

    if (click == DotGame::Click::Completion) {
        ui.Picture1->show();
        const int n = drawBelow(5) + 1;
        Modulo1::PlayWellDoneSound(n);
        createAnswerPanel();
        if (openAnswerPanel)
            openAnswerPanel();
        Accessibility::announce(ui.Text1, tr("Figura completa"));
    }
    emit boardChanged();
}

void PuzzleScreen::showAnswerPanel()
{
    createAnswerPanel();
    ui.Frame2->show();
    ui.Text1->setFocus(Qt::OtherFocusReason);
}

QString PuzzleScreen::answerText() const
{
    return ui.Text1 ? ui.Text1->text() : QString();
}

void PuzzleScreen::setRevealVisible(bool visible)
{
    ui.Image1->setVisible(visible);
}

void PuzzleScreen::repaintReveal()
{
    ui.Image1->repaint();
}

void PuzzleScreen::showNextButton()
{
    ui.Command2->show();
}

void PuzzleScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ui.surface->setGeometry(rect());
}

void PuzzleScreen::closeEvent(QCloseEvent* event)
{
    closed = true;
    ui.Timer1->setEnabled(false);
    // Clicks and keys that were still waiting when the window closed (those of a
    // peek's wait, say) must not reach a screen that is gone: a late click on the
    // next-puzzle button would open a window after the player closed the game.
    setEnabled(false);
    event->accept();
}
