// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer/answerpanel.h"
#include "app/classroom.h"
#include "app/commandline.h"
#include "catalogue/answerwords.h"
#include "catalogue/dotcounting.h"
#include "catalogue/puzzlecatalogue.h"
#include "platform/graphicalbutton.h"
#include "platform/imagecontrol.h"
#include "platform/language.h"
#include "platform/picturebox.h"
#include "platform/twipslabel.h"
#include "puzzlefile/puzzlefile.h"
#include "screen/puzzlescreen.h"
#include "settings/settingsreader.h"
#include "support/commandargs.h"
#include "support/gametestcase.h"
#include "support/playing.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QFrame>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <limits>

// The language in effect, the game's texts and answers in each language, and
// the translations themselves: complete, and fitting their boxes.
class TestLanguage : public GameTestCase {
    Q_OBJECT
private slots:
    void chosenFromTheSources_data();
    void chosenFromTheSources();
    void screenSpeaksTheLanguage_data();
    void screenSpeaksTheLanguage();
    void answersInTheLanguage_data();
    void answersInTheLanguage();
    void revealNamesTheObjectInTheLanguage_data();
    void revealNamesTheObjectInTheLanguage();
    void terminalSpeaksTheLanguage_data();
    void terminalSpeaksTheLanguage();
    void noItalianLeftOnAnyScreen_data();
    void noItalianLeftOnAnyScreen();
    void translatedTextsFitTheirBoxes_data();
    void translatedTextsFitTheirBoxes();
    void shippedTranslationsAreComplete();
    void lettersOfTheLanguage_data();
    void lettersOfTheLanguage();
};

namespace {

const QStringList kTranslated = {"en", "fr", "de", "es"};

void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Every text of a screen that a child sees or hears: captions, tooltips,
// accessible names and descriptions, the window's title.
QStringList textsOf(PuzzleScreen* screen)
{
    QStringList texts{screen->windowTitle()};
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// Installs a language for one test, and the game's own again after it.
struct InLanguage {
    explicit InLanguage(const QString& code) { Language::install(code); }
    ~InLanguage() { Language::install(QString::fromLatin1(Language::kOwn)); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

} // namespace

void TestLanguage::chosenFromTheSources_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");     // LANG
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QStringList>("problems");

    const QString none;
    const QStringList noArguments;
    QTest::newRow("C locale: the game's own Italian")
        << none << none << noArguments << "C.UTF-8" << none << "it"
        << "default" << QStringList{};
    QTest::newRow("C locale: LANGUAGE counts for nothing, as with gettext")
        << none << none << noArguments << "C"
        << "fr:en"
        << "it"
        << "default" << QStringList{};
    QTest::newRow("LANGUAGE=fr:en gives French") << none << none << noArguments << "en_GB.UTF-8"
                                                 << "fr:en"
                                                 << "fr"
                                                 << "desktop: LANGUAGE=fr:en" << QStringList{};
    QTest::newRow("de_AT gives German")
        << none << none << noArguments << "de_AT.UTF-8" << none << "de"
        << "desktop: LANG=de_AT.UTF-8" << QStringList{};
    QTest::newRow("LANGUAGE=pt:es gives Spanish") << none << none << noArguments << "pt_BR.UTF-8"
                                                  << "pt:es"
                                                  << "es"
                                                  << "desktop: LANGUAGE=pt:es" << QStringList{};
    QTest::newRow("LANGUAGE=pt gives the game's Italian")
        << none << none << noArguments << "pt_BR.UTF-8"
        << "pt"
        << "it"
        << "default" << QStringList{};
    QTest::newRow("an Italian desktop")
        << none << none << noArguments << "it_IT.UTF-8" << none << "it"
        << "desktop: LANG=it_IT.UTF-8" << QStringList{};
    QTest::newRow("the system file over the desktop")
        << "language=de\n"
        << none << noArguments << "fr_FR.UTF-8" << none << "de"
        << "SYSTEM:1" << QStringList{};
    QTest::newRow("the user's file over the system's")
        << "language=de\n"
        << "sound=false\nlanguage=es\n"
        << noArguments << "fr_FR.UTF-8" << none << "es"
        << "USER:2" << QStringList{};
    QTest::newRow("--language over the files")
        << "language=de\n"
        << "language=es\n"
        << QStringList{"--language", "en"} << "C" << none << "en"
        << "command line" << QStringList{};
    QTest::newRow("a region and an encoding are taken: fr_FR.UTF-8, FR")
        << "language=FR\n"
        << "language=fr_FR.UTF-8\n"
        << noArguments << "C" << none << "fr"
        << "USER:1" << QStringList{};
    QTest::newRow("a bad code in the user's file: the system's language stands")
        << "language=de\n"
        << "language=klingon\n"
        << noArguments << "C" << none << "de"
        << "SYSTEM:1"
        << QStringList{"USER:1: language=klingon: not one of it, en, fr, de, es; ignored"};
    QTest::newRow("a bad code on the command line: the user's language stands")
        << none << "language=es\n"
        << QStringList{"--language=pt"} << "C" << none << "es"
        << "USER:1"
        << QStringList{"command line: --language=pt: not one of it, en, fr, de, es; ignored"};
    QTest::newRow("--language without a code")
        << none << none << QStringList{"--language"} << "fr_FR.UTF-8" << none << "fr"
        << "desktop: LANG=fr_FR.UTF-8"
        << QStringList{"command line: --language needs a language: it, en, fr, de, es"};
}

// Catches a source taken in the wrong order, a bad code that wins or that
// undoes a weaker source's good one, LANGUAGE taken in the C locale, a desktop
// language taken by its region, and a fallback that skips a later language of
// the list or lands anywhere but Italian.
void TestLanguage::chosenFromTheSources()
{
    QFETCH(QString, system);
    QFETCH(QString, user);
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, origin);
    QFETCH(QStringList, problems);

    QTemporaryDir dir;
    SettingsSources sources;
    sources.systemFiles = {dir.filePath("etc/plimbora/plimbora.conf")};
    sources.userFile = dir.filePath("home/plimbora/plimbora.conf");
    sources.arguments = arguments;
    if (!system.isNull())
        writeFile(sources.systemFiles[0], system);
    if (!user.isNull())
        writeFile(sources.userFile, user);
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", lang.toUtf8());
    if (language.isNull())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language.toUtf8());

    const SettingsReading reading = readSettings(sources);
    QStringList found;
    for (const SettingsProblem& problem : reading.problems)
        found << problem.text()
                     .replace(sources.systemFiles[0], "SYSTEM")
                     .replace(sources.userFile, "USER");
    QCOMPARE(found, problems);
    // The desktop's list as Qt reads it, for this row's environment.
    const QStringList desktop = Language::desktopLanguages();
    if (!language.isNull() && lang != "C" && !lang.startsWith("C."))
        QVERIFY2(desktop.value(0).startsWith(language.section(':', 0, 0)),
                 qPrintable(desktop.join(':')));
    const LanguageChoice choice = chooseLanguage(reading.settings);
    QCOMPARE(choice.code, code);
    QString from = choice.origin;
    QCOMPARE(from.replace(sources.systemFiles[0], "SYSTEM").replace(sources.userFile, "USER"),
             origin);
    QCOMPARE(choice.qtItalian, origin != "default");
    qunsetenv("LANGUAGE");
    qputenv("LANG", "C.UTF-8");
}

void TestLanguage::screenSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    // Caption, answer caption, prompt, tooltip, then the accessible names of the
    // answer, restart, next and peek buttons and of the board.
    QTest::addColumn<QStringList>("texts");

    const QList<std::pair<QString, QStringList>> languages = {
        {"it",
         {"crescendo", "decrescendo", "Do la soluzione", "Il nome dell'oggetto è ...", "CANCELLA",
          "Do la soluzione", "Cancella", "Un'altra figura", "Sbircia il disegno", "Puntini"}},
        {"en",
         {"counting up", "counting down", "I know it!", "This thing is called ...", "ERASE",
          "I know it!", "Erase", "Another picture", "Peek at the picture", "Dots"}},
        {"fr",
         {"en montant", "en descendant", "Je sais !", "Cette chose s'appelle ...", "EFFACER",
          "Je sais !", "Effacer", "Une autre image", "Regarder le dessin", "Points"}},
        {"de",
         {"aufwärts", "abwärts", "Ich weiß es!", "Das Ding heißt ...", "LÖSCHEN", "Ich weiß es!",
          "Löschen", "Noch ein Bild", "Ins Bild gucken", "Punkte"}},
        {"es",
         {"hacia arriba", "hacia abajo", "¡Ya lo sé!", "Esta cosa se llama ...", "BORRAR",
          "¡Ya lo sé!", "Borrar", "Otro dibujo", "Mirar el dibujo", "Puntos"}},
    };
    // Form1 (the buttons first in the focus order) and Form2 (the answer box first).
    for (const auto& [language, texts] : languages) {
        QTest::addRow("%s Form1", qPrintable(language)) << language << 0 << texts;
        QStringList second = texts;
        second.swapItemsAt(0, 1); // Form2 counts down
        QTest::addRow("%s Form2", qPrintable(language)) << language << 1 << second;
    }
}

// Catches a text of the screen left in Italian or made before the language was
// installed, a translation put on the wrong control, and an Italian screen that
// is not the game's own byte for byte.
void TestLanguage::screenSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, index);
    QFETCH(QStringList, texts);

    const InLanguage inLanguage(language);
    QCOMPARE(Language::current(), language);
    PuzzleScreen* screen = openGameScreen(index);
    const PuzzleControls& ui = screen->controls();
    QCOMPARE(screen->windowTitle(), texts[0]);
    QCOMPARE(ui.Label3[0]->text(), texts[2]);
    QCOMPARE(ui.Label3[1]->text(), texts[2]);
    QCOMPARE(ui.Label2->text(), texts[3]);
    QCOMPARE(ui.Command1->toolTip(), texts[4]);
    QCOMPARE(ui.Command3->accessibleName(), texts[5]);
    QCOMPARE(ui.Command1->accessibleName(), texts[6]);
    QCOMPARE(ui.Command2->accessibleName(), texts[7]);
    QCOMPARE(ui.Picture1->accessibleName(), texts[8]);
    QWidget* board = screen->findChild<QWidget*>(QStringLiteral("board"));
    QVERIFY(board);
    QCOMPARE(board->accessibleName(), texts[9]);
    // What a screen reader reads: the accessibility interface's name.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ui.Command2);
    QVERIFY(button);
    QCOMPARE(button->text(QAccessible::Name), texts[7]);
}

void TestLanguage::answersInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // Italian: exactly as written or wholly in capitals, nothing else.
    QTest::newRow("it casa") << "it" << 0 << "casa" << true;
    QTest::newRow("it CASA") << "it" << 0 << "CASA" << true;
    QTest::newRow("it Casa refused") << "it" << 0 << "Casa" << false;
    QTest::newRow("it house refused") << "it" << 0 << "house" << false;
    // Each language: the first word, a synonym, capitals, no accents, a refusal.
    QTest::newRow("en house") << "en" << 0 << "house" << true;
    QTest::newRow("en synonym home") << "en" << 0 << "home" << true;
    QTest::newRow("en capitals Home") << "en" << 0 << "Home" << true;
    QTest::newRow("en casa refused") << "en" << 0 << "casa" << false;
    QTest::newRow("en hous refused") << "en" << 0 << "hous" << false;
    QTest::newRow("fr église") << "fr" << 3 << "église" << true;
    QTest::newRow("fr synonym chapelle") << "fr" << 3 << "chapelle" << true;
    QTest::newRow("fr capitals ÉGLISE") << "fr" << 3 << "ÉGLISE" << true;
    QTest::newRow("fr no accents eglise") << "fr" << 3 << "eglise" << true;
    QTest::newRow("fr chiesa refused") << "fr" << 3 << "chiesa" << false;
    QTest::newRow("de Feuerlöscher") << "de" << 5 << "Feuerlöscher" << true;
    QTest::newRow("de synonym Löscher") << "de" << 5 << "Löscher" << true;
    QTest::newRow("de small letters feuerlöscher") << "de" << 5 << "feuerlöscher" << true;
    QTest::newRow("de no accents FEUERLOSCHER") << "de" << 5 << "FEUERLOSCHER" << true;
    QTest::newRow("de a blank after refused") << "de" << 5 << "Löscher " << false;
    QTest::newRow("es champiñón") << "es" << 7 << "champiñón" << true;
    QTest::newRow("es synonym seta") << "es" << 7 << "seta" << true;
    QTest::newRow("es capitals HONGO") << "es" << 7 << "HONGO" << true;
    QTest::newRow("es no accents champinon") << "es" << 7 << "champinon" << true;
    QTest::newRow("es fungo refused") << "es" << 7 << "fungo" << false;
}

// Catches a language's words not taken, a synonym dropped, kindness leaking
// into Italian (or missing elsewhere), and another language's word taken.
void TestLanguage::answersInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QCOMPARE(AnswerPanel::isRightAnswer(typed, PuzzleCatalogue::row(index), language), right);
    // ß is ss, either way round, outside Italian alone.
    QVERIFY(AnswerWords::matches("STRASSE", "Straße", "de"));
    QVERIFY(AnswerWords::matches("straße", "Strasse", "de"));
    QVERIFY(!AnswerWords::matches("Strasse", "strasse", "it"));
}

void TestLanguage::revealNamesTheObjectInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("it") << "it"
                        << "CASA"
                        << "casa";
    QTest::newRow("en, by a synonym") << "en"
                                      << "HOME"
                                      << "house";
    QTest::newRow("fr") << "fr"
                        << "Maison"
                        << "maison";
    QTest::newRow("de") << "de"
                        << "haus"
                        << "Haus";
    QTest::newRow("es") << "es"
                        << "Casa"
                        << "casa";
}

// Catches a reveal that names the object in Italian (or by the word typed)
// where another language is in effect, and a right answer that the running
// game does not take.
void TestLanguage::revealNamesTheObjectInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    const InLanguage inLanguage(language);
    PuzzleScreen* screen = openGameScreen(0);
    const PuzzleControls& ui = screen->controls();
    click(ui.Command3);
    QTRY_VERIFY(ui.Text1->isVisible());
    ui.Text1->setText(typed);
    QTRY_VERIFY(ui.Image1->isVisibleTo(screen));
    QCOMPARE(ui.Image1->accessibleName(), named);
}

void TestLanguage::terminalSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("help");      // the first line of --help
    QTest::addColumn<QString>("problem");   // --check-settings --start=0
    QTest::addColumn<QString>("fileError"); // a file that is no puzzle, on the terminal
    QTest::addColumn<QString>("shown");     // the same, in the message box
    QTest::newRow("it") << "it"
                        << "Usage: plimbora [OPTION]... [FILE]"
                        << "command line: --start=0: puzzles are numbered from 1; ignored"
                        << "is not a Plimbora puzzle file"
                        << "non è un gioco di Plimbora";
    QTest::newRow("en") << "en"
                        << "Usage: plimbora [OPTION]... [FILE]"
                        << "command line: --start=0: puzzles are numbered from 1; ignored"
                        << "is not a Plimbora puzzle file"
                        << "is not a Plimbora puzzle file";
    QTest::newRow("fr") << "fr"
                        << "Utilisation : plimbora [OPTION]... [FICHIER]"
                        << "ligne de commande: --start=0 : les puzzles sont numérotés à partir "
                           "de 1 ; ignoré"
                        << "n'est pas un jeu de Plimbora"
                        << "n'est pas un jeu de Plimbora";
    QTest::newRow("de") << "de"
                        << "Aufruf: plimbora [OPTION]... [DATEI]"
                        << "Befehlszeile: --start=0: die Spiele sind ab 1 nummeriert; übergangen"
                        << "ist kein Plimbora-Spiel"
                        << "ist kein Plimbora-Spiel";
    QTest::newRow("es") << "es"
                        << "Uso: plimbora [OPCIÓN]... [ARCHIVO]"
                        << "línea de órdenes: --start=0: los juegos se numeran desde 1; ignorado"
                        << "no es un juego de Plimbora"
                        << "no es un juego de Plimbora";
}

// Catches --help, a settings problem or a puzzle file's fault left in the
// source language, and the terminal's English lost where Italian is in effect.
void TestLanguage::terminalSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, help);
    QFETCH(QString, problem);
    QFETCH(QString, fileError);
    QFETCH(QString, shown);
    const InLanguage inLanguage(language);

    const CommandArgs helpCommand(QStringList{"--help"});
    const auto helpAnswer = answerCommandLine(helpCommand.argc(), helpCommand.argv());
    QVERIFY(helpAnswer);
    QCOMPARE(QString::fromStdString(helpAnswer->text).section('\n', 0, 0), help);

    QTemporaryDir dir;
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("etc")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("home")));
    const CommandArgs check(QStringList{"--check-settings", "--start=0"});
    const auto checked = answerCommandLine(check.argc(), check.argv());
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(checked);
    QCOMPARE(checked->exitStatus, 1);
    QCOMPARE(QString::fromStdString(checked->text).section('\n', 0, 0), problem);

    PuzzleFileError fault;
    fault.code = PuzzleFileError::Code::NotAPuzzle;
    QCOMPARE(fault.text(), fileError);
    QCOMPARE(fault.italianText(), shown);
}

void TestLanguage::noItalianLeftOnAnyScreen_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : kTranslated)
        QTest::newRow(qPrintable(language)) << language;
}

// Catches a text of any of the eleven screens, its answer panel or its
// accessibility tree that was never marked for translation: whatever shows the
// same in Italian and in another language is left over, but for the game's
// name and the numbers.
void TestLanguage::noItalianLeftOnAnyScreen()
{
    QFETCH(QString, language);
    const auto everyText = [](const QString& code) {
        const InLanguage inLanguage(code);
        QStringList texts;
        for (int index = 0; index < PuzzleCatalogue::count(); ++index) {
            PuzzleScreen* screen = openGameScreen(index);
            click(screen->controls().Command3);
            texts << textsOf(screen);
            closeAllScreens();
        }
        texts.removeDuplicates();
        return texts;
    };
    const QStringList italian = everyText(QStringLiteral("it"));
    const QStringList translated = everyText(language);
    static const QRegularExpression ownName(QStringLiteral("^(Plimbora\\?|[0-9]+)$"));
    QStringList left;
    for (const QString& text : italian) {
        if (translated.contains(text) && !ownName.match(text).hasMatch())
            left << text;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
    QVERIFY(italian.contains(QStringLiteral("Do la soluzione")));
}

void TestLanguage::translatedTextsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringList{"it"} + kTranslated)
        QTest::newRow(qPrintable(language)) << language;
}

// Catches a translation longer than the box the layout gives it, on any of the
// eleven screens at the screen's fit: the answer caption within its fixed
// label, the prompt within the answer panel. Measured with the fonts' metrics;
// the narrowest margin is printed.
void TestLanguage::translatedTextsFitTheirBoxes()
{
    QFETCH(QString, language);
    const InLanguage inLanguage(language);
    qreal narrowest = std::numeric_limits<qreal>::max();
    QString where;
    for (int index = 0; index < PuzzleCatalogue::count(); ++index) {
        PuzzleScreen* screen = openGameScreen(index);
        const PuzzleControls& ui = screen->controls();
        click(ui.Command3);
        QTRY_VERIFY(ui.Frame2->isVisible());
        const auto measure = [&](const QLabel* label, qreal room, const char* name) {
            const qreal width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
            if (room - width < narrowest) {
                narrowest = room - width;
                where = QStringLiteral("%1 of %2")
                            .arg(QLatin1String(name), screen->definition().screenName);
            }
            QVERIFY2(width <= room,
                     qPrintable(QStringLiteral("%1 on %2: \"%3\" is %4 px in %5 px")
                                    .arg(QLatin1String(name), screen->definition().screenName,
                                         label->text())
                                    .arg(width)
                                    .arg(room)));
        };
        for (const TwipsLabel* caption : ui.Label3)
            measure(caption, caption->width(), "answer caption");
        // The prompt sizes itself to its text: it must end inside the panel's border.
        measure(ui.Label2, ui.Frame2->contentsRect().right() - ui.Label2->x(), "prompt");
        closeAllScreens();
    }
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    qInfo("%s at %dx%d: narrowest margin %.1f px (%s)", qPrintable(language), room.width(),
          room.height(), narrowest, qPrintable(where));
}

// Catches a shipped translation with a message left unfinished, a message of the
// code missing from it (lupdate would add it as unfinished), or one the code no
// longer has.
void TestLanguage::shippedTranslationsAreComplete()
{
    QTemporaryDir dir;
    const QStringList tsFiles =
        QString::fromUtf8(PLIMBORA_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QVERIFY(tsFiles.size() >= 8);
    for (const QString& shipped : tsFiles) {
        const QString copy = dir.filePath(QFileInfo(shipped).fileName());
        QVERIFY(QFile::copy(shipped, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        const bool maker = QFileInfo(shipped).fileName().startsWith("plimbora-maker");
        const QString src = QStringLiteral(PLIMBORA_SOURCE_DIR) + "/src/";
        const QStringList names =
            maker ? QStringList{"maker", "makerapp"}
                  : QStringList{"app",      "answer",     "catalogue", "library",  "navigation",
                                "platform", "puzzlefile", "screen",    "settings", "sound"};
        QStringList folders;
        for (const QString& name : names)
            folders << src + name;
        QProcess lupdate;
        lupdate.start(QStringLiteral(PLIMBORA_LUPDATE),
                      folders + QStringList{"-source-language", "it", "-locations", "none",
                                            "-no-obsolete", "-silent", "-ts", copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        for (const QString& path : {shipped, copy}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            int messages = 0;
            QStringList unfinished;
            QString source;
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("message"))
                    ++messages;
                else if (xml.name() == QLatin1String("source"))
                    source = xml.readElementText();
                else if (xml.name() == QLatin1String("translation") &&
                         !xml.attributes().value("type").isEmpty())
                    unfinished << source;
            }
            QVERIFY(!xml.hasError());
            QVERIFY2(unfinished.isEmpty(),
                     qPrintable(QStringLiteral("%1: %2 unfinished or missing: %3")
                                    .arg(QFileInfo(shipped).fileName())
                                    .arg(unfinished.size())
                                    .arg(unfinished.join(" | "))));
            if (path == shipped)
                qInfo("%s: %d messages, 0 unfinished", qPrintable(QFileInfo(shipped).fileName()),
                      messages);
        }
    }
}

void TestLanguage::lettersOfTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number"); // the dot's number, from 0
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("name");
    QTest::newRow("Italian skips J") << "it" << 9 << "L"
                                     << "elle";
    QTest::newRow("Italian ends at Z") << "it" << 20 << "Z"
                                       << "zeta";
    QTest::newRow("Italian has no 22nd") << "it" << 21 << QString() << QString();
    QTest::newRow("English") << "en" << 14 << "O"
                             << "oh";
    QTest::newRow("Spanish has \u00d1 after N") << "es" << 14 << "\u00d1"
                                                << "e\u00f1e";
    QTest::newRow("Spanish ends at Z, 27th") << "es" << 26 << "Z"
                                             << "zeta";
    QTest::newRow("German ends at Z, 26th") << "de" << 25 << "Z"
                                            << "zet";
}

// Catches a letter taken from another language's alphabet (a J in Italian, no
// \u00d1 in Spanish), or a letter said otherwise than by its name there.
void TestLanguage::lettersOfTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    QFETCH(QString, letter);
    QFETCH(QString, name);
    const DotCounting letters = *DotCounting::fromText(QStringLiteral("letters"));
    QCOMPARE(letters.caption(number, code), letter);
    if (!letter.isEmpty())
        QCOMPARE(DotCounting::letterName(letter, code), name);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
