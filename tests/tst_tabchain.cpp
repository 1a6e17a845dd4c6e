// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/tabchain.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// A window with three controls and a board, its focus moved as a puzzle
// screen moves it.
class Window : public QWidget {
public:
    // Builds three buttons and a board, then links them so that the Tab test expects the order
    // control 0, control 1, control 2, board.
    Window()
    {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Each button's text is its index and its object name is "control N", which
            // focusName() reports.
            controls[i] = new QPushButton(QStringLiteral("%1").arg(i), this);
            controls[i]->setObjectName(QStringLiteral("control %1").arg(i));
            // Stacks the buttons 30 pixels apart so none covers another.
            controls[i]->move(0, int(i) * 30);
        }
        board = new QWidget(this);
        board->setObjectName(QStringLiteral("board"));
        // With TabFocus the board takes focus from the keyboard's Tab, not from a click.
        board->setFocusPolicy(Qt::TabFocus);
        board->setGeometry(100, 0, 50, 50);
        chain = new TabChain(
            this, board, [this] { return std::vector<QWidget*>(controls.begin(), controls.end()); },
            [this](bool next) { return focusNextPrevChild(next); });
        chain->link();
    }

    std::array<QWidget*, 3> controls{};
    QWidget* board = nullptr;
    TabChain* chain = nullptr;

protected:
    // A Tab press walks Qt's own focus chain, which takes in the board. Any other move goes to
    // focusNextControl, which the data rows expect to pass over the board and over hidden or
    // disabled controls.
    bool focusNextPrevChild(bool next) override
    {
        if (chain->tabKeyPressed())
            return QWidget::focusNextPrevChild(next);
        return chain->focusNextControl(focusWidget(), next);
    }
};

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    // Reports "none" when nothing has focus, so a lost focus fails the comparison and does not
    // crash.
    return focus ? focus->objectName() : QStringLiteral("none");
}

} // namespace

class TestTabChain : public QObject {
    Q_OBJECT
private slots:
    void tabWalksTheControlsThenTheBoard();
    void otherMovesSkipTheBoardAndHiddenControls_data();
    void otherMovesSkipTheBoardAndHiddenControls();
};

// Catches a board left out of the Tab chain, or reached out of order, in
// either direction, and Ctrl+Tab taken as a plain Tab.
void TestTabChain::tabWalksTheControlsThenTheBoard()
{
    Window window;
    window.show();
    window.activateWindow();
    // The window must be active before key clicks can reach a focus widget.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.controls[0]->setFocus(Qt::OtherFocusReason);

    QStringList forward;
    // Four Tabs from control 0 visit each control and the board once, then wrap back to the start.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, QStringList({QStringLiteral("control 1"), QStringLiteral("control 2"),
                                   QStringLiteral("board"), QStringLiteral("control 0")}));
    QStringList backward;
    // Going backward from control 0 reaches the board first, then the last control.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward << focusName();
    }
    QCOMPARE(backward, QStringList({QStringLiteral("board"), QStringLiteral("control 2")}));

    // Ctrl+Tab is expected to leave the focus on control 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("control 2"));
}

void TestTabChain::otherMovesSkipTheBoardAndHiddenControls_data()
{
    QTest::addColumn<int>("from"); // a control's index; -1 for the board
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("hidden"); // -1 for none
    // Like hidden, -1 for none.
    QTest::addColumn<int>("disabled");
    QTest::addColumn<QString>("expected");

    QTest::newRow("last control forward wraps past the board")
        << 2 << true << -1 << -1 << QStringLiteral("control 0");
    QTest::newRow("first control backward wraps past the board")
        << 0 << false << -1 << -1 << QStringLiteral("control 2");
    QTest::newRow("a hidden control is passed")
        << 0 << true << 1 << -1 << QStringLiteral("control 2");
    QTest::newRow("a disabled control is passed")
        << 2 << false << -1 << 1 << QStringLiteral("control 0");
    QTest::newRow("from the board forward: the first control")
        << -1 << true << -1 << -1 << QStringLiteral("control 0");
    // Control 2 is hidden, so the backward move from the board lands on control 1.
    QTest::newRow("from the board backward: the last shown control")
        << -1 << false << 2 << -1 << QStringLiteral("control 1");
}

// Catches a focus moved on by anything but Tab (a control hidden while it has
// the focus) landing on the board or on a control that cannot take it.
void TestTabChain::otherMovesSkipTheBoardAndHiddenControls()
{
    QFETCH(int, from);
    QFETCH(bool, next);
    QFETCH(int, hidden);
    QFETCH(int, disabled);
    QFETCH(QString, expected);

    Window window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (hidden >= 0)
        window.controls[std::size_t(hidden)]->hide();
    if (disabled >= 0)
        window.controls[std::size_t(disabled)]->setEnabled(false);
    QWidget* start = from >= 0 ? window.controls[std::size_t(from)] : window.board;
    start->setFocus(Qt::OtherFocusReason);
    // Confirms the starting widget really holds the focus, so the move below starts from it.
    QCOMPARE(focusName(), start->objectName());

    // Called directly, without a Tab press, so it tests the path for moves other than Tab.
    QVERIFY(window.chain->focusNextControl(start, next));
    QCOMPARE(focusName(), expected);
}

QTEST_MAIN(TestTabChain)
#include "tst_tabchain.moc"
