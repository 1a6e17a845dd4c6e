// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/classroom.h"
#include "app/game.h"
#include "catalogue/puzzlecatalogue.h"
#include "library/puzzlelibrary.h"
#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/linecontrol.h"
#include "platform/picturebox.h"
#include "platform/shapemarker.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screenlayout.h"
#include "screen/screens.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QtMath>

namespace {

// The pixel of the window nearest to a point given in twips.
QPoint pixelAt(QPointF twips)
{
    return (twips / 15).toPoint();
}

// True when the grabbed window shows a dark (line) pixel within one pixel of p,
// a point in device-independent pixels, whatever the screen's scale factor.
bool darkNear(const QImage& image, QPoint p)
{
    const qreal ratio = image.devicePixelRatio();
    const int reach = qCeil(ratio);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q(qRound(p.x() * ratio) + dx, qRound(p.y() * ratio) + dy);
            if (image.rect().contains(q) && qGray(image.pixel(q)) < 100)
                return true;
        }
    return false;
}

int indexAmongSiblings(const QWidget* widget)
{
    return int(widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget)));
}

bool inFront(const QWidget* front, const QWidget* back)
{
    return indexAmongSiblings(front) > indexAmongSiblings(back);
}

} // namespace

// Builds real screens offscreen and checks the board the player sees when a
// puzzle starts and after the restart button.
class TestBoard : public GameTestCase {
    Q_OBJECT
private slots:
    void setUpNumbersPlacesAndJoinsTheFirstDots_data();
    void setUpNumbersPlacesAndJoinsTheFirstDots();
    void labelsShowTheCountingInEffect_data();
    void labelsShowTheCountingInEffect();
    void drawKeepsThePuzzlesWhoseLabelsCanBeHit_data();
    void drawKeepsThePuzzlesWhoseLabelsCanBeHit();
    void controlsStandWhereTheRowSays_data();
    void controlsStandWhereTheRowSays();
    void stackingAndFocusOrderFollowTheScreen_data();
    void stackingAndFocusOrderFollowTheScreen();
    void titleColoursComeFromTheirHalvesOfThePalette();
    void restartErasesTheFigureAndKeepsWhatItMust();
    void drawingSurvivesHidingAndResizing();
    void closingTheOnlyScreenEndsTheProgram();
    void aScreenOpenedAgainStartsAfresh();

private:
    // A bare screen, without the answer, peek and next-puzzle rooms.
    PuzzleScreen* open(int index);
};

PuzzleScreen* TestBoard::open(int index)
{
    PuzzleScreen* screen = Screens::open(index);
    if (!QTest::qWaitForWindowExposed(screen))
        qWarning("window not exposed");
    return screen;
}

void TestBoard::setUpNumbersPlacesAndJoinsTheFirstDots_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("Form1 crescendo")
        << 0 << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    QTest::newRow("Form10 two digits first")
        << 9 << QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"};
    QTest::newRow("Form11 decrescendo")
        << 10 << QStringList{"8", "7", "6", "5", "4", "3", "2", "1", "0"};
}

// Catches wrong numbering, labels off their dots, a first segment between the
// wrong points (or rounded the wrong way), and controls visible too early.
void TestBoard::setUpNumbersPlacesAndJoinsTheFirstDots()
{
    QFETCH(int, index);
    QFETCH(QStringList, numbers);
    PuzzleScreen* screen = open(index);
    const PuzzleDefinition& row = screen->definition();
    const PuzzleScreen::BoardState& board = screen->board();

    QCOMPARE(screen->dotGame().lastIndex(), row.lastIndex());
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    QCOMPARE(board.loadIndex, row.lastIndex() + 1);
    QCOMPARE(screen->controls().lbl.size(), row.dots.size());
    QStringList shown;
    for (std::size_t i = 0; i < screen->controls().lbl.size(); ++i) {
        const TwipsLabel* label = screen->controls().lbl[i];
        shown << label->text();
        QCOMPARE(QPoint(label->leftTwips(), label->topTwips()), row.dots[i]);
        QVERIFY(label->isVisible());
        QCOMPARE(label->isEnabled(), i >= 2);
        QCOMPARE(label->font().pointSizeF(), 16.0);
        QVERIFY(!screen->controls().Shape1[i]->isVisible());
        QCOMPARE(label->widthTwips() % 15, 0);
        if (i >= 2)
            QVERIFY(!screen->dotGame().visited(int(i)));
    }
    QCOMPARE(shown, numbers);
    // Form10: "10" is wider than "9", and each centre comes from its own label.
    QVERIFY(screen->controls().lbl[0]->widthTwips() != screen->controls().lbl[1]->widthTwips() ||
            index != 9);

    const TwipsLabel* first = screen->controls().lbl[0];
    const TwipsLabel* second = screen->controls().lbl[1];
    QCOMPARE(board.lineStartX, float(first->leftTwips()) + float(first->widthTwips()) / 2.0f);
    QCOMPARE(board.lineEndX, float(second->leftTwips()) + float(second->widthTwips()) / 2.0f);
    const double rawY = second->topTwips() + second->heightTwips() / 2.0;
    QCOMPARE(double(board.lineEndY), std::nearbyint(rawY)); // halves go to the even neighbour

    const std::vector<DrawingSurface::Segment>& segments = screen->controls().surface->segments();
    QCOMPARE(segments.size(), std::size_t(1));
    QCOMPARE(segments[0].from, QPointF(board.lineStartX, board.lineStartY));
    QCOMPARE(segments[0].to, QPointF(board.lineEndX, board.lineEndY));
    QCOMPARE(screen->controls().surface->currentPoint(), segments[0].to);

    // The segment is really on the window: dark pixels at its middle.
    const QImage image = screen->grab().toImage();
    QVERIFY(darkNear(image, pixelAt((segments[0].from + segments[0].to) / 2)));

    QVERIFY(!screen->controls().Picture1->isVisible());
    QVERIFY(!screen->controls().Frame2->isVisible());
    QVERIFY(!screen->controls().Command2->isVisible());
    QVERIFY(!screen->controls().Image1->isVisible());
    QVERIFY(screen->controls().Frame1->isVisible());
    QVERIFY(screen->controls().Command3->isVisible());
    QVERIFY(screen->controls().Command1->isVisible());
    QVERIFY(screen->controls().Text1->text().isEmpty());
    QCOMPARE(screen->controls().Timer1->interval(), 0);
    QVERIFY(screen->controls().Timer1->isEnabled());
    QCOMPARE(screen->focusWidget(), index == 0 || index == 10
                                        ? static_cast<QWidget*>(screen->controls().Command3)
                                        : static_cast<QWidget*>(screen->controls().Command1));
    QVERIFY(screen->isMaximized());
    QCOMPARE(screen->windowTitle(), row.caption);
    // The window icon comes right after the first frame.
    QTRY_COMPARE(screen->windowIcon().isNull(), index != 0);
}

void TestBoard::labelsShowTheCountingInEffect_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("classroom"); // as counting= writes it
    QTest::addColumn<QString>("own");       // the puzzle's own counting; empty: none
    QTest::addColumn<QStringList>("captions");
    // Form1 starts its Tab order with the buttons, Form2 with the answer box.
    QTest::newRow("Form1 by 2") << 0 << "2" << QString()
                                << QStringList{"0",  "2",  "4",  "6",  "8",  "10", "12",
                                               "14", "16", "18", "20", "22", "24"};
    QTest::newRow("Form2 by 5, counting down")
        << 1 << "5" << QString()
        << QStringList{"55", "50", "45", "40", "35", "30", "25", "20", "15", "10", "5", "0"};
    QTest::newRow("Form1 by 10, three digits")
        << 0 << "10" << QString() << QStringList{"0",  "10", "20", "30",  "40",  "50", "60",
                                                 "70", "80", "90", "100", "110", "120"};
    QTest::newRow("Form2 in Italian letters, counting down")
        << 1 << "letters" << QString()
        << QStringList{"N", "M", "L", "I", "H", "G", "F", "E", "D", "C", "B", "A"};
    QTest::newRow("Form2's own 10 over the classroom's letters")
        << 1 << "letters"
        << "10"
        << QStringList{"110", "100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"};
    QTest::newRow("Form1's own letters over the classroom's 5")
        << 0 << "5"
        << "letters"
        << QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "L", "M", "N", "O"};
}

// Catches labels that show the plain numbers (or the classroom's counting over
// a puzzle's own), a wider label not sized to its text (its last character cut
// off), lines that start from a centre computed for the old text, and a screen
// reader that hears another name than the label shows.
void TestBoard::labelsShowTheCountingInEffect()
{
    QFETCH(int, index);
    QFETCH(QString, classroom);
    QFETCH(QString, own);
    QFETCH(QStringList, captions);
    PuzzleDefinition row = PuzzleCatalogue::row(index);
    if (!own.isEmpty())
        row.counting = DotCounting::fromText(own);
    Screens::setCounting(*DotCounting::fromText(classroom));
    PuzzleScreen* screen = Screens::open(row, index);
    Screens::setCounting({});
    QVERIFY(QTest::qWaitForWindowExposed(screen));

    QStringList shown;
    for (TwipsLabel* label : screen->dotLabels()) {
        shown << label->text();
        QCOMPARE(label->accessibleName().isEmpty() ? label->text() : label->accessibleName(),
                 label->text());
        // The label as the window shows it: ink in the last quarter of a label
        // of several characters, where the last one would be cut off in a label
        // too narrow for its text (a lone I has its ink in the middle).
        const QImage image = screen->grab(label->geometry()).toImage();
        bool inkAtTheEnd = false;
        const int from = label->text().size() > 1 ? image.width() * 3 / 4 : 0;
        for (int x = from; x < image.width() && !inkAtTheEnd; ++x) {
            for (int y = 0; y < image.height() && !inkAtTheEnd; ++y)
                inkAtTheEnd = qGray(image.pixel(x, y)) < 200;
        }
        QVERIFY2(inkAtTheEnd, qPrintable(label->text()));
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()) - 1);
    }
    QCOMPARE(shown, captions);
    const TwipsLabel* first = screen->dotLabels()[0];
    QCOMPARE(screen->board().lineStartX,
             float(first->leftTwips()) + float(first->widthTwips()) / 2.0f);

    // A step still draws its line to the middle of the label shown.
    const TwipsLabel* due = screen->dotLabels()[2];
    click(screen->dotLabels()[2]);
    const auto& segments = screen->controls().surface->segments();
    QCOMPARE(segments.back().to.x(), double(due->centreX()));
    screen->close();
}

void TestBoard::drawKeepsThePuzzlesWhoseLabelsCanBeHit_data()
{
    QTest::addColumn<QString>("counting");
    QTest::newRow("by 2") << "2";
    QTest::newRow("by 5") << "5";
    QTest::newRow("by 10") << "10";
    QTest::newRow("letters") << "letters";
}

// Catches a draw that keeps a puzzle whose labels, as the screen draws them,
// come closer than 24 pixels, overlap or lie across a line where its plain
// numbers do not, or leaves out one whose labels have room: the labels'
// widgets on each of the eleven screens are the measure.
void TestBoard::drawKeepsThePuzzlesWhoseLabelsCanBeHit()
{
    QFETCH(QString, counting);
    // What a child cannot hit on a screen, read from its label widgets.
    const auto faultsOn = [](PuzzleScreen* screen) {
        QSet<QString> faults;
        const auto& labels = screen->dotLabels();
        const auto box = [](const TwipsLabel* l) {
            return QRectF(l->leftTwips() / 15.0, l->topTwips() / 15.0, l->widthTwips() / 15.0,
                          l->heightTwips() / 15.0);
        };
        const auto centre = [](const TwipsLabel* l) {
            return QPointF(double(l->centreX()) / 15.0, double(l->centreY()) / 15.0);
        };
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                if (QLineF(centre(labels[i]), centre(labels[j])).length() < 24)
                    faults << QStringLiteral("near %1 %2").arg(i).arg(j);
                if (box(labels[i]).intersects(box(labels[j])))
                    faults << QStringLiteral("overlap %1 %2").arg(i).arg(j);
            }
        }
        // A line across a label: sampled every tenth of a pixel, inside its edge.
        for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
            const QLineF line(centre(labels[i]), centre(labels[i + 1]));
            for (std::size_t k = 0; k < labels.size(); ++k) {
                const QRectF inner = box(labels[k]).adjusted(0.25, 0.25, -0.25, -0.25);
                const int steps = int(line.length() * 10) + 1;
                for (int t = 0; k != i && k != i + 1 && t <= steps; ++t) {
                    if (inner.contains(line.pointAt(double(t) / steps))) {
                        faults << QStringLiteral("across %1 %2").arg(i).arg(k);
                        break;
                    }
                }
            }
        }
        return faults;
    };

    ClassroomSettings settings;
    settings.puzzles = PuzzleChoice::Builtin;
    settings.countBy = counting == QLatin1String("letters") ? 0 : counting.toInt();
    settings.countingOrigin = {QStringLiteral("plimbora.conf"), 1};
    PuzzleLibrary library;
    FirstPuzzle first = findPuzzles(library, {});
    choosePuzzles(first, settings);
    QVERIFY(first.fillLibrary);
    first.fillLibrary(library);
    QSet<int> drawn;
    for (int i = 0; i < library.count(); ++i)
        drawn << library.entry(i).catalogueIndex;
    QVERIFY(!drawn.isEmpty());

    int opened = -1;
    for (int index = 0; index < PuzzleCatalogue::count(); ++index) {
        Screens::setCounting({});
        PuzzleScreen* plain = Screens::open(index);
        const QSet<QString> own = faultsOn(plain);
        plain->close();
        Screens::setCounting(classroomCounting(settings));
        PuzzleScreen* counted = Screens::open(index);
        const QSet<QString> added = faultsOn(counted) - own;
        counted->close();
        QVERIFY2(drawn.contains(index) == added.isEmpty(),
                 qPrintable(QStringLiteral("built-in %1: %2")
                                .arg(index + 1)
                                .arg(QStringList(added.values()).join(QStringLiteral(", ")))));
        if (opened < 0 && added.isEmpty())
            opened = index;
    }
    Screens::setCounting({});
    // The first puzzle gives way to one whose labels have room.
    QVERIFY(first.beforeOpening);
    QCOMPARE(first.beforeOpening(0), opened);
    qInfo("%s: %lld of the eleven", qPrintable(counting), qlonglong(drawn.size()));
}

void TestBoard::controlsStandWhereTheRowSays_data()
{
    addRowPerPuzzle();
}

// Catches a control in the wrong place or container, or a row value not used.
void TestBoard::controlsStandWhereTheRowSays()
{
    QFETCH(int, index);
    PuzzleScreen screen(index);
    QCOMPARE(screen.size(), QSize(792, 573)); // the restored client area
    screen.SetUpBoard();
    const PuzzleDefinition& row = screen.definition();
    const PuzzleControls& ui = screen.controls();
    auto px = [](const QRect& twips) {
        return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    };
    using namespace ScreenLayout;

    QCOMPARE(ui.Picture1->geometry(), px(QRect(row.peekButtonPosition, kPeekButton)));
    QCOMPARE(ui.Frame1->geometry(), px(QRect(row.sidePanelPosition, kSidePanel)));
    QCOMPARE(ui.Image1->geometry(), px(row.revealRect));
    QCOMPARE(ui.Command3->parentWidget(), ui.Frame1);
    QCOMPARE(ui.Command3->geometry(), px(kAnswerButton));
    QCOMPARE(ui.Frame2->geometry(), px(kAnswerPanel));
    QCOMPARE(ui.Text1->parentWidget(), ui.Frame2);
    QCOMPARE(ui.Text1->geometry(), px(kAnswerBox));
    QCOMPARE(ui.Command1->geometry(), px(kRestartButton));
    QCOMPARE(ui.Command2->geometry(), px(kNextButton));
    QCOMPARE(QPoint(ui.Label2->leftTwips(), ui.Label2->topTwips()), kAnswerPrompt);
    QCOMPARE(QPoint(ui.Label3[0]->leftTwips(), ui.Label3[0]->topTwips()), kCaption.topLeft());
    for (std::size_t i = 0; i < 2; ++i) {
        QCOMPARE(ui.Label1[i]->widthTwips(), kTitle[i].width());
        QCOMPARE(ui.Label1[i]->heightTwips(), kTitle[i].height());
    }
    QCOMPARE(ui.Command1->toolTip(), QStringLiteral("CANCELLA"));
    QVERIFY(ui.Command2->toolTip().isEmpty() && ui.Command3->toolTip().isEmpty());
    QCOMPARE(ui.Label2->text(), QStringLiteral("Il nome dell'oggetto è ..."));
    QCOMPARE(QPoint(ui.Label1[0]->leftTwips(), ui.Label1[0]->topTwips()), row.titlePosition);
    QCOMPARE(ui.Label1[1]->leftTwips(), row.titlePosition.x() + kTitleShadowOffset);
    QCOMPARE(ui.Label1[1]->topTwips(), row.titlePosition.y() + kTitleShadowOffset);
    QCOMPARE(ui.Label3[1]->leftTwips(), ui.Label3[0]->leftTwips() + kCaptionShadowOffset);
    QCOMPARE(ui.Label3[1]->topTwips(), ui.Label3[0]->topTwips() + kCaptionShadowOffset);
    for (TwipsLabel* caption : ui.Label3)
        QCOMPARE(caption->text(), QStringLiteral("Do la soluzione"));
    QCOMPARE(ui.Line1 != nullptr, index == 3);
    QCOMPARE(ui.Line2 != nullptr, index == 3);
    for (std::size_t i = 0; i < row.dots.size(); ++i)
        QCOMPARE(QPoint(ui.Shape1[i]->leftTwips(), ui.Shape1[i]->topTwips()), row.dots[i]);
    // The windowed controls lie above everything windowless.
    QVERIFY(inFront(ui.Frame1, ui.Image1));
    QVERIFY(inFront(ui.Picture1, ui.lbl.back()));
    QVERIFY(inFront(ui.Image1, ui.surface));
    if (ui.Line1)
        QVERIFY(inFront(ui.Line1, ui.Image1) && inFront(ui.Line2, ui.Image1));
}

void TestBoard::stackingAndFocusOrderFollowTheScreen_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("firstTitleOnTop");
    QTest::addColumn<bool>("greyCaptionOnTop");
    QTest::addColumn<bool>("labelsOverPicture");
    QTest::addColumn<QStringList>("tabOrder");
    const QStringList buttonsFirst{"Command3", "Command1", "Command2", "Text1", "Picture1"};
    const QStringList answerFirst{"Text1", "Command2", "Command1", "Command3", "Picture1"};
    QTest::newRow("Form1") << 0 << true << true << true << buttonsFirst;
    QTest::newRow("Form2") << 1 << false << false << false << answerFirst;
    QTest::newRow("Form7") << 6 << false << false << false << answerFirst;
    QTest::newRow("Form11") << 10 << false << true << false << buttonsFirst;
}

// Catches overlapping labels stacked the wrong way round and a wrong Tab order.
void TestBoard::stackingAndFocusOrderFollowTheScreen()
{
    QFETCH(int, index);
    QFETCH(bool, firstTitleOnTop);
    QFETCH(bool, greyCaptionOnTop);
    QFETCH(bool, labelsOverPicture);
    QFETCH(QStringList, tabOrder);
    PuzzleScreen* screen = open(index);

    QCOMPARE(inFront(screen->controls().Label1[0], screen->controls().Label1[1]), firstTitleOnTop);
    QCOMPARE(inFront(screen->controls().Label3[1], screen->controls().Label3[0]), greyCaptionOnTop);
    QCOMPARE(inFront(screen->controls().lbl[0], screen->controls().Image1), labelsOverPicture);
    QCOMPARE(inFront(screen->controls().lbl[1], screen->controls().Image1), labelsOverPicture);

    // Tab walks the visible focusable controls in the screen's order.
    screen->controls().Frame2->show();
    screen->controls().Command2->show();
    screen->controls().Picture1->show();
    QStringList walked;
    QWidget* widget = screen->findChild<QWidget*>(tabOrder.first());
    for (int i = 0; i < tabOrder.size(); ++i) {
        walked << widget->objectName();
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(screen) ||
               widget->objectName().isEmpty())
            widget = widget->nextInFocusChain();
    }
    QCOMPARE(walked, tabOrder);
}

// Catches title colours drawn from the wrong halves of the palette (light grey
// and white must never appear) or not drawn anew at each set-up.
void TestBoard::titleColoursComeFromTheirHalvesOfThePalette()
{
    const QList<QColor> dark{QColor(0, 0, 0),     QColor(0, 0, 128), QColor(0, 128, 0),
                             QColor(0, 128, 128), QColor(128, 0, 0), QColor(128, 0, 128),
                             QColor(128, 128, 0)};
    const QList<QColor> bright{QColor(128, 128, 128), QColor(0, 0, 255), QColor(0, 255, 0),
                               QColor(0, 255, 255),   QColor(255, 0, 0), QColor(255, 0, 255),
                               QColor(255, 255, 0)};
    PuzzleScreen* screen = open(0);
    QSet<QRgb> seenDark;
    QSet<QRgb> seenBright;
    for (int i = 0; i < 200; ++i) {
        screen->RestartBoard();
        const QColor c0 = screen->controls().Label1[0]->palette().color(QPalette::WindowText);
        const QColor c1 = screen->controls().Label1[1]->palette().color(QPalette::WindowText);
        QVERIFY2(dark.contains(c0), qPrintable(c0.name()));
        QVERIFY2(bright.contains(c1), qPrintable(c1.name()));
        seenDark.insert(c0.rgb());
        seenBright.insert(c1.rgb());
    }
    QCOMPARE(seenDark.size(), 7);
    QCOMPARE(seenBright.size(), 7);
}

// Catches a restart that leaves lines behind, hides the peek button, forgets to
// enable the answer timer or empty the box, or creates labels twice.
void TestBoard::restartErasesTheFigureAndKeepsWhatItMust()
{
    PuzzleScreen* screen = open(0);
    const std::size_t labels = screen->controls().lbl.size();
    screen->controls().surface->lineTo({5000, 5000});
    screen->controls().surface->lineTo({6000, 2000});
    screen->controls().Picture1->show();
    screen->controls().Frame2->show();
    screen->controls().Command2->show();
    screen->controls().Image1->show();
    screen->controls().Timer1->setInterval(400);
    screen->controls().Timer1->setEnabled(false);
    screen->controls().Text1->setText(QStringLiteral("casa"));

    screen->RestartBoard();

    QCOMPARE(screen->controls().surface->segments().size(), std::size_t(1));
    QCOMPARE(screen->controls().surface->segments()[0].to,
             QPointF(screen->board().lineEndX, screen->board().lineEndY));
    QCOMPARE(screen->controls().lbl.size(), labels);
    QVERIFY(screen->controls().Picture1->isVisible());
    QVERIFY(!screen->controls().Frame2->isVisible());
    QVERIFY(!screen->controls().Command2->isVisible());
    QVERIFY(!screen->controls().Image1->isVisible());
    QVERIFY(screen->controls().Timer1->isEnabled());
    QCOMPARE(screen->controls().Timer1->interval(), 400);
    QVERIFY(screen->controls().Text1->text().isEmpty());
    QCOMPARE(screen->dotGame().nextIndex(), 2);
    QVERIFY(!screen->controls().lbl[0]->isEnabled() && !screen->controls().lbl[1]->isEnabled() &&
            screen->controls().lbl[2]->isEnabled());
    QCOMPARE(screen->controls().lbl[2]->text(), QStringLiteral("2"));

    const QImage image = screen->grab().toImage();
    QVERIFY(!darkNear(image, pixelAt({5500, 3500})));
    QVERIFY(doubles->sound.requests.isEmpty()); // a restart starts no sound of its own
}

// Catches a drawing that is painted once and lost when the window is covered,
// minimised, restored or resized.
void TestBoard::drawingSurvivesHidingAndResizing()
{
    PuzzleScreen* screen = open(0);
    screen->controls().surface->lineTo({6000, 6000});
    const QPointF middle = (screen->controls().surface->segments()[1].from +
                            screen->controls().surface->segments()[1].to) /
                           2;
    QVERIFY(darkNear(screen->grab().toImage(), pixelAt(middle)));

    screen->showMinimized();
    screen->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QVERIFY(darkNear(screen->grab().toImage(), pixelAt(middle)));

    const QRect frameBefore = screen->controls().Frame1->geometry();
    screen->resize(400, 300);
    screen->resize(1200, 900);
    QCOMPARE(screen->controls().Frame1->geometry(), frameBefore);
    QCOMPARE(screen->controls().surface->size(), QSize(1200, 900));
    QVERIFY(darkNear(screen->grab().toImage(), pixelAt(middle)));
}

// Catches a program that keeps running with no window, or one that closes
// without ending.
void TestBoard::closingTheOnlyScreenEndsTheProgram()
{
    QPointer<PuzzleScreen> screen = open(0);
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QTimer::singleShot(0, screen, [&] { screen->close(); });
    QTimer guard;
    bool timedOut = false;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    const int status = QCoreApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(status, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(screen.isNull());
    QVERIFY(Screens::openScreens().isEmpty());
}

// Catches state surviving from an earlier opening of the same puzzle.
void TestBoard::aScreenOpenedAgainStartsAfresh()
{
    QPointer<PuzzleScreen> first = open(4);
    first->controls().surface->lineTo({1000, 1000});
    first->controls().Picture1->show();
    first->controls().Text1->setText(QStringLiteral("x"));
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    PuzzleScreen* again = open(4);
    QCOMPARE(again->controls().surface->segments().size(), std::size_t(1));
    QVERIFY(!again->controls().Picture1->isVisible());
    QVERIFY(again->controls().Text1->text().isEmpty());
    QCOMPARE(again->controls().Timer1->interval(), 0);
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
