// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/displaychoice.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// How the program picks its display before Qt starts: Wayland or X11, and the
// one-line reason when there is none.
class TestDisplayChoice : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void waylandSocketIsReallyAsked();
};

namespace {

// A compositor that answers with Qt's plugin installed, one that answers
// without the plugin, and one that is not there.
enum class Wayland { None, Usable, NoPlugin, Dead };

DisplayFacts facts(const QByteArray& requested, Wayland wayland, const QByteArray& x, bool xUp)
{
    DisplayFacts f;
    f.requestedPlatform = requested;
    if (wayland != Wayland::None)
        f.waylandDisplay = "wayland-0";
    f.waylandReachable = wayland == Wayland::Usable || wayland == Wayland::NoPlugin;
    f.waylandPluginInstalled = wayland != Wayland::NoPlugin;
    f.xDisplay = x;
    f.xReachable = xUp;
    return f;
}

// A Unix socket that listens at path, as a compositor's does; closed on scope exit.
class ListeningSocket {
public:
    explicit ListeningSocket(const QByteArray& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        listening = fd >= 0 &&
                    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    listen(fd, 4) == 0;
    }
    ~ListeningSocket()
    {
        if (fd >= 0)
            close(fd);
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    bool listening = false;

private:
    int fd = -1;
};

} // namespace

void TestDisplayChoice::choice_data()
{
    QTest::addColumn<DisplayFacts>("given");
    QTest::addColumn<QByteArray>("platform");   // what QT_QPA_PLATFORM is set to
    QTest::addColumn<QByteArray>("failureHas"); // empty: a window can open

    const QByteArray none;
    QTest::newRow("Wayland session")
        << facts(none, Wayland::Usable, ":0", true) << QByteArray("wayland") << none;
    QTest::newRow("Wayland beside a stale DISPLAY")
        << facts(none, Wayland::Usable, ":7", false) << QByteArray("wayland") << none;
    QTest::newRow("Wayland without the plugin: XWayland")
        << facts(none, Wayland::NoPlugin, ":0", true) << QByteArray("xcb") << none;
    QTest::newRow("dead compositor: XWayland")
        << facts(none, Wayland::Dead, ":0", true) << QByteArray("xcb") << none;
    QTest::newRow("X11 session") << facts(none, Wayland::None, ":0", true) << QByteArray("xcb")
                                 << none;
    QTest::newRow("Wayland without the plugin, no X")
        << facts(none, Wayland::NoPlugin, none, false) << none << QByteArray("qt6-wayland");
    QTest::newRow("dead compositor, no X") << facts(none, Wayland::Dead, none, false) << none
                                           << QByteArray("Wayland display wayland-0");
    QTest::newRow("both dead") << facts(none, Wayland::Dead, ":3", false) << none
                               << QByteArray("wayland-0, and cannot connect to the X display :3");
    QTest::newRow("no X server") << facts(none, Wayland::None, ":3", false) << none
                                 << QByteArray("cannot connect to the X display :3");
    QTest::newRow("nothing") << facts(none, Wayland::None, none, false) << none
                             << QByteArray("DISPLAY and WAYLAND_DISPLAY are not set");
    // What the user asked for is kept, and checked when it is one of the two.
    QTest::newRow("offscreen asked")
        << facts("offscreen", Wayland::None, none, false) << none << none;
    QTest::newRow("X11 asked on Wayland")
        << facts("xcb", Wayland::Usable, ":0", true) << none << none;
    QTest::newRow("X11 asked, no X server")
        << facts("xcb", Wayland::Usable, ":3", false) << none << QByteArray("X display :3");
    QTest::newRow("Wayland asked")
        << facts("wayland", Wayland::Usable, none, false) << none << none;
    QTest::newRow("Wayland asked, no plugin")
        << facts("wayland", Wayland::NoPlugin, ":0", true) << none << QByteArray("qt6-wayland");
    QTest::newRow("Wayland asked, no WAYLAND_DISPLAY")
        << facts("wayland", Wayland::None, ":0", true) << none
        << QByteArray("WAYLAND_DISPLAY is not set");
}

// Catches a program that takes a stale or dead display over a working one, that
// aborts in Qt for want of the Wayland plugin, that overrides the user's choice,
// or that fails with no reason or the wrong one.
void TestDisplayChoice::choice()
{
    QFETCH(DisplayFacts, given);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, failureHas);

    const DisplayChoice chosen = chooseDisplay(given);
    QCOMPARE(chosen.platform, platform);
    if (failureHas.isEmpty())
        QVERIFY2(chosen.failure.isEmpty(), chosen.failure.constData());
    else
        QVERIFY2(chosen.failure.contains(failureHas), chosen.failure.constData());
    QVERIFY(!chosen.failure.contains('\n'));
}

// Catches a program that trusts WAYLAND_DISPLAY without asking the socket, that
// looks for it in the wrong directory, or that cannot find Qt's Wayland plugin
// where Debian installs it.
void TestDisplayChoice::waylandSocketIsReallyAsked()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const ListeningSocket compositor(
        QFile::encodeName(runtime.filePath(QStringLiteral("wayland-test"))));
    QVERIFY(compositor.listening);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qunsetenv("WAYLAND_SOCKET");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");

    const struct {
        QByteArray display;
        bool reachable;
    } cases[] = {
        {"wayland-test", true},
        {QFile::encodeName(runtime.filePath(QStringLiteral("wayland-test"))), true},
        {"wayland-absent", false},
        {QFile::encodeName(runtime.path()), false}, // a directory, not a socket
    };
    for (const auto& c : cases) {
        qputenv("WAYLAND_DISPLAY", c.display);
        const DisplayFacts seen = lookAtDisplays();
        QVERIFY2(seen.waylandReachable == c.reachable, c.display.constData());
        QVERIFY2(seen.waylandPluginInstalled, "qt6-wayland is one of the game's packages");
    }
}

QTEST_GUILESS_MAIN(TestDisplayChoice)
#include "tst_displaychoice.moc"
