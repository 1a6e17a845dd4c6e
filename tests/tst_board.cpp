// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/puzzlecatalogue.h"
#include "platform/drawingsurface.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/intervaltimer.h"
#include "platform/linecontrol.h"
#include "platform/picturebox.h"
#include "platform/shapemarker.h"
#include "platform/twipslabel.h"
#include "screen/puzzlescreen.h"
#include "screen/screens.h"
#include "support/testdoubles.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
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
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void init() { doubles = std::make_unique<GameDoubles>(); }
    void cleanup();

    void setUpNumbersPlacesAndJoinsTheFirstDots_data();
    void setUpNumbersPlacesAndJoinsTheFirstDots();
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
    PuzzleScreen* open(int index);
    std::unique_ptr<GameDoubles> doubles;
};

void TestBoard::cleanup()
{
    for (PuzzleScreen* screen : Screens::openScreens())
        screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    doubles.reset();
}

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

    QCOMPARE(board.lastIndex, row.lastIndex());
    QCOMPARE(board.nextIndex, 2);
    QCOMPARE(board.loadIndex, row.lastIndex() + 1);
    QCOMPARE(screen->lbl.size(), row.dots.size());
    QStringList shown;
    for (std::size_t i = 0; i < screen->lbl.size(); ++i) {
        const TwipsLabel* label = screen->lbl[i];
        shown << label->text();
        QCOMPARE(QPoint(label->left(), label->top()), row.dots[i]);
        QVERIFY(label->isVisible());
        QCOMPARE(label->isEnabled(), i >= 2);
        QCOMPARE(label->font().pointSizeF(), 16.0);
        QVERIFY(!screen->Shape1[i]->isVisible());
        QCOMPARE(label->widthTwips() % 15, 0);
        if (i >= 2)
            QVERIFY(!board.visited[i]);
    }
    QCOMPARE(shown, numbers);
    // Form10: "10" is wider than "9", and each centre comes from its own label.
    QVERIFY(screen->lbl[0]->widthTwips() != screen->lbl[1]->widthTwips() || index != 9);

    const TwipsLabel* first = screen->lbl[0];
    const TwipsLabel* second = screen->lbl[1];
    QCOMPARE(board.lineStartX, float(first->left()) + float(first->widthTwips()) / 2.0f);
    QCOMPARE(board.lineEndX, float(second->left()) + float(second->widthTwips()) / 2.0f);
    const double rawY = second->top() + second->heightTwips() / 2.0;
    QCOMPARE(double(board.lineEndY), std::nearbyint(rawY)); // halves go to the even neighbour

    const std::vector<DrawingSurface::Segment>& segments = screen->surface->segments();
    QCOMPARE(segments.size(), std::size_t(1));
    QCOMPARE(segments[0].from, QPointF(board.lineStartX, board.lineStartY));
    QCOMPARE(segments[0].to, QPointF(board.lineEndX, board.lineEndY));
    QCOMPARE(screen->surface->currentPoint(), segments[0].to);

    // The segment is really on the window: dark pixels at its middle.
    const QImage image = screen->grab().toImage();
    QVERIFY(darkNear(image, pixelAt((segments[0].from + segments[0].to) / 2)));

    QVERIFY(!screen->Picture1->isVisible());
    QVERIFY(!screen->Frame2->isVisible());
    QVERIFY(!screen->Command2->isVisible());
    QVERIFY(!screen->Image1->isVisible());
    QVERIFY(screen->Frame1->isVisible());
    QVERIFY(screen->Command3->isVisible());
    QVERIFY(screen->Command1->isVisible());
    QVERIFY(screen->Text1->text().isEmpty());
    QCOMPARE(screen->Timer1->interval(), 0);
    QVERIFY(screen->Timer1->isEnabled());
    QCOMPARE(screen->focusWidget(), index == 0 || index == 10
                                        ? static_cast<QWidget*>(screen->Command3)
                                        : static_cast<QWidget*>(screen->Command1));
    QVERIFY(screen->isMaximized());
    QCOMPARE(screen->windowTitle(), row.caption);
    QCOMPARE(screen->windowIcon().isNull(), index != 0);
}

void TestBoard::controlsStandWhereTheRowSays_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < PuzzleCatalogue::count(); ++i)
        QTest::newRow(qPrintable(PuzzleCatalogue::row(i).screenName)) << i;
}

// Catches a control in the wrong place or container, or a row value not used.
void TestBoard::controlsStandWhereTheRowSays()
{
    QFETCH(int, index);
    PuzzleScreen screen(index);
    QCOMPARE(screen.size(), QSize(792, 573)); // the restored client area
    screen.SetUpBoard();
    const PuzzleDefinition& row = screen.definition();
    auto px = [](int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); };

    QCOMPARE(screen.Picture1->geometry(),
             px(row.peekButtonPosition.x(), row.peekButtonPosition.y(), 855, 855));
    QCOMPARE(screen.Frame1->geometry(),
             px(row.sidePanelPosition.x(), row.sidePanelPosition.y(), 3375, 5895));
    QCOMPARE(screen.Image1->geometry(), px(row.revealRect.x(), row.revealRect.y(),
                                           row.revealRect.width(), row.revealRect.height()));
    QCOMPARE(screen.Command3->parentWidget(), screen.Frame1);
    QCOMPARE(screen.Command3->geometry(), px(1080, 600, 1215, 615));
    QCOMPARE(screen.Frame2->geometry(), px(240, 2280, 3015, 1455));
    QCOMPARE(screen.Text1->parentWidget(), screen.Frame2);
    QCOMPARE(screen.Text1->geometry(), px(120, 720, 2775, 495));
    QCOMPARE(screen.Command1->geometry(), px(480, 4680, 975, 735));
    QCOMPARE(screen.Command2->geometry(), px(2040, 4800, 975, 615));
    QCOMPARE(screen.Command1->toolTip(), QStringLiteral("CANCELLA"));
    QVERIFY(screen.Command2->toolTip().isEmpty() && screen.Command3->toolTip().isEmpty());
    QCOMPARE(screen.Label2->text(), QStringLiteral("Il nome dell'oggetto è ..."));
    QCOMPARE(QPoint(screen.Label1[0]->left(), screen.Label1[0]->top()), row.titlePosition);
    QCOMPARE(screen.Label1[1]->left(), row.titlePosition.x() + 25);
    QCOMPARE(screen.Label1[1]->top(), row.titlePosition.y() + 25);
    QCOMPARE(screen.Label3[1]->left(), screen.Label3[0]->left() + 15);
    QCOMPARE(screen.Label3[1]->top(), screen.Label3[0]->top() + 15);
    for (TwipsLabel* caption : screen.Label3)
        QCOMPARE(caption->text(), QStringLiteral("Do la soluzione"));
    QCOMPARE(screen.Line1 != nullptr, index == 3);
    QCOMPARE(screen.Line2 != nullptr, index == 3);
    for (std::size_t i = 0; i < row.dots.size(); ++i)
        QCOMPARE(QPoint(screen.Shape1[i]->left(), screen.Shape1[i]->top()), row.dots[i]);
    // The windowed controls lie above everything windowless.
    QVERIFY(inFront(screen.Frame1, screen.Image1));
    QVERIFY(inFront(screen.Picture1, screen.lbl.back()));
    QVERIFY(inFront(screen.Image1, screen.surface));
    if (screen.Line1)
        QVERIFY(inFront(screen.Line1, screen.Image1) && inFront(screen.Line2, screen.Image1));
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

    QCOMPARE(inFront(screen->Label1[0], screen->Label1[1]), firstTitleOnTop);
    QCOMPARE(inFront(screen->Label3[1], screen->Label3[0]), greyCaptionOnTop);
    QCOMPARE(inFront(screen->lbl[0], screen->Image1), labelsOverPicture);
    QCOMPARE(inFront(screen->lbl[1], screen->Image1), labelsOverPicture);

    // Tab walks the visible focusable controls in the screen's order.
    screen->Frame2->show();
    screen->Command2->show();
    screen->Picture1->show();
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
        const QColor c0 = screen->Label1[0]->palette().color(QPalette::WindowText);
        const QColor c1 = screen->Label1[1]->palette().color(QPalette::WindowText);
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
    const std::size_t labels = screen->lbl.size();
    screen->surface->lineTo({5000, 5000});
    screen->surface->lineTo({6000, 2000});
    screen->Picture1->show();
    screen->Frame2->show();
    screen->Command2->show();
    screen->Image1->show();
    screen->Timer1->setInterval(400);
    screen->Timer1->setEnabled(false);
    screen->Text1->setText(QStringLiteral("casa"));

    screen->RestartBoard();

    QCOMPARE(screen->surface->segments().size(), std::size_t(1));
    QCOMPARE(screen->surface->segments()[0].to,
             QPointF(screen->board().lineEndX, screen->board().lineEndY));
    QCOMPARE(screen->lbl.size(), labels);
    QVERIFY(screen->Picture1->isVisible());
    QVERIFY(!screen->Frame2->isVisible());
    QVERIFY(!screen->Command2->isVisible());
    QVERIFY(!screen->Image1->isVisible());
    QVERIFY(screen->Timer1->isEnabled());
    QCOMPARE(screen->Timer1->interval(), 400);
    QVERIFY(screen->Text1->text().isEmpty());
    QCOMPARE(screen->board().nextIndex, 2);
    QVERIFY(!screen->lbl[0]->isEnabled() && !screen->lbl[1]->isEnabled() &&
            screen->lbl[2]->isEnabled());
    QCOMPARE(screen->lbl[2]->text(), QStringLiteral("2"));

    const QImage image = screen->grab().toImage();
    QVERIFY(!darkNear(image, pixelAt({5500, 3500})));
    QVERIFY(doubles->sound.requests.isEmpty()); // a restart starts no sound of its own
}

// Catches a drawing that is painted once and lost when the window is covered,
// minimised, restored or resized.
void TestBoard::drawingSurvivesHidingAndResizing()
{
    PuzzleScreen* screen = open(0);
    screen->surface->lineTo({6000, 6000});
    const QPointF middle =
        (screen->surface->segments()[1].from + screen->surface->segments()[1].to) / 2;
    QVERIFY(darkNear(screen->grab().toImage(), pixelAt(middle)));

    screen->showMinimized();
    screen->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QVERIFY(darkNear(screen->grab().toImage(), pixelAt(middle)));

    const QRect frameBefore = screen->Frame1->geometry();
    screen->resize(400, 300);
    screen->resize(1200, 900);
    QCOMPARE(screen->Frame1->geometry(), frameBefore);
    QCOMPARE(screen->surface->size(), QSize(1200, 900));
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
    first->surface->lineTo({1000, 1000});
    first->Picture1->show();
    first->Text1->setText(QStringLiteral("x"));
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    PuzzleScreen* again = open(4);
    QCOMPARE(again->surface->segments().size(), std::size_t(1));
    QVERIFY(!again->Picture1->isVisible());
    QVERIFY(again->Text1->text().isEmpty());
    QCOMPARE(again->Timer1->interval(), 0);
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
