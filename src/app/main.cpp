// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/classroom.h"
#include "app/commandline.h"
#include "app/displaychoice.h"
#include "app/game.h"
#include "library/puzzlelibrary.h"
#include "platform/diagnostics.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/shutdownwatch.h"
#include "settings/settingsreader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <optional>

int main(int argc, char* argv[])
{
    // One heap for every thread. The sound library's threads would otherwise each
    // get a heap of their own, and what they free there stays resident (about
    // 0.2 MB after the first figure); the game's few threads hardly allocate, so
    // sharing costs them nothing.
    mallopt(M_ARENA_MAX, 1);
    Language::adoptEnvironmentLocale();
    // A puzzle's picture from clip art may hold an element Qt's SVG renderer
    // cannot read (a gradient it does not know); it draws the rest and says so
    // on the console. The picture shows as it would in any viewer: the line is
    // noise, said under plimbora.pictures, which QT_LOGGING_RULES turns on.
    Diagnostics::catchPictureWarnings();
    // The language first, so that every text after it is made in that language.
    // The settings' own problems are read again once it is in effect.
    SettingsReading raw = readSettings(SettingsSources::standard(argumentList(argc, argv)));
    const LanguageChoice language = chooseLanguage(raw.settings);
    const bool translated = language.code != QLatin1String(Language::kOwn);
    // Until the game's own application object, a plain one holds the
    // translations (it costs a tenth of a millisecond); in Italian there are
    // none to hold.
    std::unique_ptr<QCoreApplication> early;
    if (asksForList(argc, argv) && raw.settings.countBy != 1) {
        // --list measures the dot labels where the classroom counts otherwise
        // than by one: the fonts need a graphical application, which needs no
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        early = std::make_unique<QGuiApplication>(argc, argv);
        installFontSubstitutes();
    } else if (translated) {
        early = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (translated)
        Language::install(language.code, {QStringLiteral("plimbora")}, language.qtItalian);
    if (int status = 0; handleCommandLine(argc, argv, status))
        return status;
    // Read once, before anything else: what cannot be read is said on standard
    // error, and the game starts all the same.
    const SettingsReading settings =
        translated ? readClassroomSettings(argc, argv) : checkClassroomSettings(std::move(raw));
    logSettingsProblems(settings.problems);
    // The puzzle folders are listed now, and the command line's file read, so
    // that a file that cannot be played is reported with or without a display.
    // Without one, the settings may name the first puzzle's file; it has been
    // tried already, and one that cannot be played has been left out.
    const QString file =
        QFile::decodeName(QByteArray::fromStdString(puzzleFileArgument(argc, argv)));
    PuzzleLibrary library;
    FirstPuzzle first = findPuzzles(library, file.isEmpty() ? settings.settings.startFile : file);
    choosePuzzles(first, settings.settings);
    const bool fault = !file.isEmpty() && !first.puzzle;
    if (fault) {
        std::fprintf(stderr, "plimbora: %s: %s\n",
                     QFile::encodeName(QDir::toNativeSeparators(file)).constData(),
                     first.fault.text().toLocal8Bit().constData());
    }
    if (const QByteArray reason = prepareDisplay(); !reason.isEmpty()) {
        if (!fault)
            std::fprintf(stderr, "plimbora: %s\n", reason.constData());
        return EXIT_FAILURE;
    }
    early.reset();
    // Outlives the application, whose teardown it watches.
    ShutdownWatch shutdown;
    QApplication app(argc, argv);
    Language::install(language.code, {QStringLiteral("plimbora")}, language.qtItalian);
    setUpApplication();
    if (fault) {
        showPuzzleFault(file, first.fault);
        return shutdown.leaving(EXIT_FAILURE);
    }
    applyClassroomSettings(settings.settings, &app);
    installGame(gameHelps(settings.settings));
    startGame(first);
    return shutdown.leaving(QApplication::exec());
}
