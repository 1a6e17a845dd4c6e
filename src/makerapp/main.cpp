// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makercommands.h"

#include "makecommands.h"
#include "makerwindow.h"

#include "app/classroom.h"
#include "app/displaychoice.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/shutdownwatch.h"
#include "settings/settingsreader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The maker speaks the game's language: the classroom's settings, else the
// desktop's. Qt's own dialogs (the file and print dialogs, the message box's
// button) speak it too where Qt's translations are installed, Italian included.
void installLanguage()
{
    const LanguageChoice language =
        chooseLanguage(readSettings(SettingsSources::standard({})).settings);
    Language::install(language.code, {QStringLiteral("plimbora"), QStringLiteral("plimbora-maker")},
                      true);
}

// Without a command the maker opens its window, once it has found a display.
int openWindow(int argc, char* argv[])
{
    if (const QByteArray reason = prepareDisplay(); !reason.isEmpty()) {
        std::fprintf(stderr, "plimbora-maker: %s\n", reason.constData());
        return EXIT_FAILURE;
    }
    // Outlives the application, whose teardown it watches.
    ShutdownWatch shutdown;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plimbora-maker"));
    QApplication::setApplicationVersion(QStringLiteral(PLIMBORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.plimbora.plimbora.maker"));
    // The board's preview uses the game's faces, as the game does.
    installFontSubstitutes();
    installLanguage();
    MakerWindow window;
    window.show();
    return shutdown.leaving(QApplication::exec());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc <= 1)
        return openWindow(argc, argv);
    // Checking and exporting read and write files only: no display is needed.
    // Making, the dots and the worksheet draw (fonts, SVG), so they need a GUI
    // application, though still no display.
    const bool draws = argc > 1 && MakeCommands::handles(QString::fromLocal8Bit(argv[1]));
    if (draws && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (draws)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    installLanguage();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = runMakerCommand(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    // Output that could not be written (a closed pipe, a full disk) is a failure.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0)
        return 1;
    return status;
}
