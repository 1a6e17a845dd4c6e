#include "app/game.h"
#include "screen/screens.h"
#include "sound/modulo1.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("plimbora: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    setUpApplication();
    installGame();
    Screens::open(0);
    // The cues are first needed on the first click: get them ready once the first
    // frame is on the screen.
    QTimer::singleShot(0, &app, [] { Modulo1::prepareSounds(); });
    return app.exec();
}
