// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classpage.h"

#include "settings/settingsreader.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The user's file alone, as the game reads it.
SettingsReading readUserFile()
{
    SettingsSources sources;
    sources.userFile = ClassPage::userFile();
    return readSettings(sources);
}

void choose(QComboBox* box, const QVariant& data)
{
    const int index = box->findData(data);
    QVERIFY2(index >= 0, qPrintable(data.toString()));
    box->setCurrentIndex(index);
}

} // namespace

// The page "Classe" with the user's and the system's settings files in a
// temporary place, and message boxes caught.
class TestClassPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheUserFileOverTheSystems_data();
    void showsTheUserFileOverTheSystems();
    void saveWritesThePreviewAndTheGameReadsItBack_data();
    void saveWritesThePreviewAndTheGameReadsItBack();
    void pathsTheGameWouldIgnoreAreSaid_data();
    void pathsTheGameWouldIgnoreAreSaid();
    void failedWriteKeepsWhatWasThere_data();
    void failedWriteKeepsWhatWasThere();
    void everyControlIsNamedAndReachedByTab();

private:
    QString systemFile() const
    {
        return dir->filePath(QStringLiteral("xdg/plimbora/plimbora.conf"));
    }
    std::unique_ptr<QTemporaryDir> dir;
    QStringList messages;
};

void TestClassPage::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir->filePath(QStringLiteral("xdg"))));
    messages.clear();
}

void TestClassPage::cleanup()
{
    dir.reset();
}

void TestClassPage::showsTheUserFileOverTheSystems_data()
{
    QTest::addColumn<QByteArray>("system"); // empty: no file
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("text"); // what Salva would write
    QTest::addColumn<QString>("fullscreenShown");
    QTest::addColumn<QString>("soundShown");
    QTest::addColumn<int>("problems");
    QTest::addColumn<QString>("dropped"); // the lines Salva does not write again

    const QString noDefault = QStringLiteral("nel sistema: no (predefinito)");
    const QString yesDefault = QStringLiteral("nel sistema: sì (predefinito)");
    QTest::newRow("system file, no user file")
        << QByteArray("; lab\nfullscreen=true\nsound=false\n") << QByteArray() << QString()
        << QStringLiteral("nel sistema: sì (SYS:2)") << QStringLiteral("nel sistema: no (SYS:3)")
        << 0 << QString();
    QTest::newRow("user values") << QByteArray()
                                 << QByteArray("noquit=yes\npuzzles=builtin\nstart=4\nlevel=2\n")
                                 << QStringLiteral(
                                        "noquit=true\npuzzles=builtin\nstart=4\nlevel=2\n")
                                 << noDefault << yesDefault << 0 << QString();
    QTest::newRow("user over system")
        << QByteArray("sound=false\n") << QByteArray("[General]\nsound=on\n")
        << QStringLiteral("sound=true\n") << noDefault << QStringLiteral("nel sistema: no (SYS:1)")
        << 0 << QString();
    QTest::newRow("lines the page cannot keep")
        << QByteArray() << QByteArray("; mine\nvolume=3\nfullscreen=maybe\nsound=off\nsound=0\n")
        << QStringLiteral("sound=false\n") << noDefault << yesDefault << 3
        << QStringLiteral("1, 2, 3, 4");
    QTest::newRow("a start the game does not have")
        << QByteArray() << QByteArray("start=15\n") << QString() << noDefault << yesDefault << 1
        << QStringLiteral("1");
    QTest::newRow("a system level, a user's all")
        << QByteArray("level=3\n") << QByteArray("level=all\n") << QStringLiteral("level=all\n")
        << noDefault << yesDefault << 0 << QString();
    QTest::newRow("bad system value") << QByteArray("fullscreen=si\n") << QByteArray() << QString()
                                      << noDefault << yesDefault << 1 << QString();
    // The language: the user's kept, the system's shown beside it, a bad one dropped.
    QTest::newRow("the user's language over the system's")
        << QByteArray("language=de\n") << QByteArray("language=fr_FR\nsound=false\n")
        << QStringLiteral("sound=false\nlanguage=fr\n") << noDefault << yesDefault << 0
        << QString();
    QTest::newRow("a language the game does not speak")
        << QByteArray() << QByteArray("language=pt\n") << QString() << noDefault << yesDefault << 1
        << QStringLiteral("1");
}

// A page that shows the system's values as the user's (or writes them into
// the user's file), loads the user's file wrongly, hides what the reader found
// wrong, or says nothing of the lines Salva will drop, fails here.
void TestClassPage::showsTheUserFileOverTheSystems()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(QString, text);
    QFETCH(QString, fullscreenShown);
    QFETCH(QString, soundShown);
    QFETCH(int, problems);
    QFETCH(QString, dropped);
    if (!system.isEmpty())
        QVERIFY(writeFile(systemFile(), system));
    if (!user.isEmpty())
        QVERIFY(writeFile(ClassPage::userFile(), user));

    ClassPage page;
    QCOMPARE(page.text(), text);
    QCOMPARE(page.preview()->toPlainText(), text);
    fullscreenShown.replace(QStringLiteral("SYS"), systemFile());
    soundShown.replace(QStringLiteral("SYS"), systemFile());
    QCOMPARE(page.systemLabel(SettingsKey::kFullscreen)->text(), fullscreenShown);
    QCOMPARE(page.systemLabel(SettingsKey::kSound)->text(), soundShown);
    // Said to a screen reader with the control.
    QCOMPARE(page.flagBox(SettingsKey::kFullscreen)->accessibleDescription(), fullscreenShown);
    // The language box holds the user's language, and the system's stands beside it by name.
    const QString language =
        QRegularExpression(QStringLiteral("language=(\\w+)")).match(text).captured(1);
    QCOMPARE(page.languageBox()->currentData().toString(), language);
    QCOMPARE(page.systemLabel(SettingsKey::kLanguage)->text(),
             system.contains("language=de")
                 ? QStringLiteral("nel sistema: Deutsch (%1:1)").arg(systemFile())
                 : QStringLiteral("nel sistema: quella del desktop (predefinito)"));

    QCOMPARE(!page.problemsLabel()->isHidden(), problems > 0);
    if (problems > 0) {
        // A heading, then one line each.
        const QStringList lines = page.problemsLabel()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 1 + problems);
    }
    QCOMPARE(!page.droppedLabel()->isHidden(), !dropped.isEmpty());
    if (!dropped.isEmpty())
        QVERIFY2(page.droppedLabel()->text().endsWith(QStringLiteral("): %1.").arg(dropped)),
                 qPrintable(page.droppedLabel()->text()));
}

void TestClassPage::saveWritesThePreviewAndTheGameReadsItBack_data()
{
    // The flags: -1 unset, 0 false, 1 true.
    QTest::addColumn<int>("fullscreen");
    QTest::addColumn<int>("noquit");
    QTest::addColumn<int>("sound");
    QTest::addColumn<QString>("puzzles"); // "", all, builtin, files or folder
    QTest::addColumn<QString>("folder");  // made inside the temporary folder
    QTest::addColumn<QString>("start");   // "", number or file
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file"); // made inside the temporary folder
    QTest::addColumn<int>("guide");
    QTest::addColumn<QString>("answer"); // "", type or pictures
    QTest::addColumn<int>("voice");

    const QString none;
    QTest::newRow("nothing set") << -1 << -1 << -1 << none << none << none << 0 << none << -1
                                 << none << -1;
    QTest::newRow("flags") << 1 << 0 << 0 << none << none << none << 0 << none << 0 << none << 1;
    QTest::newRow("the helps for the youngest") << -1 << -1 << -1 << none << none << none << 0
                                                << none << 1 << QStringLiteral("pictures") << 1;
    QTest::newRow("typed answers")
        << -1 << -1 << -1 << none << none << none << 0 << none << -1 << QStringLiteral("type") << 0;
    QTest::newRow("a folder with marks, a number")
        << -1 << 1 << -1 << QStringLiteral("folder")
        << QStringLiteral("I miei \"puzzle\"; a, b=c\\d è") << QStringLiteral("number") << 7
        << QString() << -1 << QString() << -1;
    QTest::newRow("builtin, a file")
        << -1 << -1 << 1 << QStringLiteral("builtin") << QString() << QStringLiteral("file") << 0
        << QStringLiteral("prima città #1.plimbora") << -1 << QString() << -1;
    QTest::newRow("files, first puzzle")
        << 0 << -1 << -1 << QStringLiteral("files") << QString() << QStringLiteral("number") << 1
        << QString() << -1 << QString() << -1;
}

// Salva that writes other text than the page shows, writes a key left to the
// system, quotes a path so that the game reads another one, or keeps lines of
// the old file, fails here.
void TestClassPage::saveWritesThePreviewAndTheGameReadsItBack()
{
    QFETCH(int, fullscreen);
    QFETCH(int, noquit);
    QFETCH(int, sound);
    QFETCH(QString, puzzles);
    QFETCH(QString, folder);
    QFETCH(QString, start);
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(int, guide);
    QFETCH(QString, answer);
    QFETCH(int, voice);
    // An old file with every key, a comment and an unknown key.
    QVERIFY(writeFile(ClassPage::userFile(), "; old\nfullscreen=false\nnoquit=false\nsound=true\n"
                                             "puzzles=all\nstart=2\nvolume=3\n"));
    QVERIFY(writeFile(systemFile(), "fullscreen=true\n"));
    const QString folderPath = folder.isEmpty() ? QString() : dir->filePath(folder);
    if (!folderPath.isEmpty())
        QVERIFY(QDir().mkpath(folderPath));
    const QString filePath = file.isEmpty() ? QString() : dir->filePath(file);
    if (!filePath.isEmpty())
        QVERIFY(writeFile(filePath, "a puzzle"));

    ClassPage page;
    page.setMessageHook([this](const QString& line) { messages << line; });
    QVERIFY(!page.droppedLabel()->isHidden());
    choose(page.flagBox(SettingsKey::kFullscreen), fullscreen);
    choose(page.flagBox(SettingsKey::kNoquit), noquit);
    choose(page.flagBox(SettingsKey::kSound), sound);
    choose(page.flagBox(SettingsKey::kGuide), guide);
    choose(page.answerBox(), answer);
    choose(page.flagBox(SettingsKey::kVoice), voice);
    choose(page.puzzlesBox(), puzzles);
    page.folderEdit()->setText(folderPath);
    choose(page.startBox(), start);
    page.startNumberBox()->setValue(number);
    page.startFileEdit()->setText(filePath);
    const QString shown = page.preview()->toPlainText();
    QCOMPARE(shown, page.text());

    QVERIFY(page.save());
    QVERIFY(messages.isEmpty());
    QCOMPARE(readFile(ClassPage::userFile()), shown.toUtf8());
    QCOMPARE(QDir(QFileInfo(ClassPage::userFile()).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("plimbora.conf")});

    const SettingsReading read = readUserFile();
    QVERIFY2(read.problems.isEmpty(), qPrintable(read.problems.value(0).text()));
    const ClassroomSettings& got = read.settings;
    const auto mine = [](const SettingsOrigin& origin) {
        return origin.file == ClassPage::userFile();
    };
    const auto checkFlag = [&](const char* key, int wanted, const SettingsOrigin& origin) {
        QCOMPARE(mine(origin), wanted >= 0);
        QCOMPARE(shown.contains(QLatin1String(key) + QLatin1Char('=')), wanted >= 0);
        if (wanted >= 0)
            QCOMPARE(got.valueText(key), wanted ? QStringLiteral("true") : QStringLiteral("false"));
    };
    checkFlag(SettingsKey::kFullscreen, fullscreen, got.fullscreenOrigin);
    checkFlag(SettingsKey::kNoquit, noquit, got.noquitOrigin);
    checkFlag(SettingsKey::kSound, sound, got.soundOrigin);
    checkFlag(SettingsKey::kGuide, guide, got.guideOrigin);
    checkFlag(SettingsKey::kVoice, voice, got.voiceOrigin);
    QCOMPARE(mine(got.answerOrigin), !answer.isEmpty());
    if (!answer.isEmpty())
        QCOMPARE(got.valueText(SettingsKey::kAnswer), answer);
    QCOMPARE(mine(got.puzzlesOrigin), !puzzles.isEmpty());
    if (!puzzles.isEmpty())
        QCOMPARE(got.valueText(SettingsKey::kPuzzles),
                 puzzles == QLatin1String("folder") ? folderPath : puzzles);
    QCOMPARE(mine(got.startOrigin), !start.isEmpty());
    if (!start.isEmpty())
        QCOMPARE(got.valueText(SettingsKey::kStart),
                 start == QLatin1String("file") ? filePath : QString::number(number));

    // Read again, the page shows what it wrote, and has no line to drop.
    QCOMPARE(page.text(), shown);
    QVERIFY(page.droppedLabel()->isHidden());
    QVERIFY(page.problemsLabel()->isHidden());
}

void TestClassPage::pathsTheGameWouldIgnoreAreSaid_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("said"); // a part of the status line; empty: nothing said
    QTest::addColumn<bool>("written"); // the path is in the text Salva writes
    QTest::newRow("both there") << "puzzles"
                                << "puzzles/a.plimbora" << QString() << true;
    QTest::newRow("relative, from the settings file's folder")
        << "../../puzzles"
        << "../../puzzles/a.plimbora" << QString() << true;
    QTest::newRow("no folder") << "nowhere"
                               << "puzzles/a.plimbora"
                               << QStringLiteral("ignorerà la chiave puzzles") << true;
    QTest::newRow("no file") << "puzzles"
                             << "puzzles/b.plimbora" << QStringLiteral("ignorerà la chiave start")
                             << true;
    QTest::newRow("nothing typed") << ""
                                   << "" << QStringLiteral("Manca la cartella") << false;
}

// A folder or file that the game will not find, or a chosen folder left
// empty, taken without a word, fails here.
void TestClassPage::pathsTheGameWouldIgnoreAreSaid()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, said);
    QFETCH(bool, written);
    // The settings file's folder is config/plimbora; the puzzles stand beside config.
    QVERIFY(writeFile(dir->filePath(QStringLiteral("puzzles/a.plimbora")), "a puzzle"));
    const auto typed = [&](const QString& path) {
        return path.isEmpty() || path.startsWith(QLatin1String("..")) ? path : dir->filePath(path);
    };
    ClassPage page;
    choose(page.puzzlesBox(), QStringLiteral("folder"));
    choose(page.startBox(), QStringLiteral("file"));
    page.folderEdit()->setText(typed(folder));
    page.startFileEdit()->setText(typed(file));
    const QString status = page.statusLabel()->text();
    QVERIFY2(said.isEmpty() ? status.isEmpty() : status.contains(said), qPrintable(status));
    QCOMPARE(page.text().contains(QStringLiteral("puzzles=")), written);
}

void TestClassPage::failedWriteKeepsWhatWasThere_data()
{
    QTest::addColumn<bool>("homeIsAFile");
    QTest::newRow("XDG_CONFIG_HOME is a file") << true;
    QTest::newRow("plimbora.conf is a folder") << false;
}

// A Salva that cannot write and says nothing, or damages what stands in the
// way, fails here.
void TestClassPage::failedWriteKeepsWhatWasThere()
{
    QFETCH(bool, homeIsAFile);
    const QString home = dir->filePath(QStringLiteral("config"));
    const QString blocking = homeIsAFile ? home : ClassPage::userFile();
    if (homeIsAFile) {
        QVERIFY(writeFile(home, "not a folder"));
    } else {
        QVERIFY(QDir().mkpath(blocking));
        QVERIFY(writeFile(blocking + QStringLiteral("/inside"), "kept"));
    }

    ClassPage page;
    page.setMessageHook([this](const QString& line) { messages << line; });
    choose(page.flagBox(SettingsKey::kNoquit), 1);
    QVERIFY(!page.save());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(!messages.front().contains(QLatin1Char('\n')), qPrintable(messages.front()));
    if (homeIsAFile) {
        QCOMPARE(readFile(home), QByteArray("not a folder"));
    } else {
        QCOMPARE(readFile(blocking + QStringLiteral("/inside")), QByteArray("kept"));
        // No temporary file left beside it.
        QCOMPARE(QDir(home + QStringLiteral("/plimbora"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("plimbora.conf")});
    }
}

// A control that Tab never reaches, or that a screen reader can only call by
// its kind, fails here.
void TestClassPage::everyControlIsNamedAndReachedByTab()
{
    ClassPage page;
    choose(page.puzzlesBox(), QStringLiteral("folder"));
    choose(page.startBox(), QStringLiteral("number"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    page.flagBox(SettingsKey::kFullscreen)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), page.flagBox(SettingsKey::kFullscreen));

    QSet<QWidget*> reached;
    for (int i = 0; i < 30; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    int focusable = 0;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        if (widget->parentWidget() != &page || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        QVERIFY2(!widget->accessibleName().isEmpty(),
                 qPrintable(widget->metaObject()->className()));
        if (!widget->isEnabled())
            continue;
        ++focusable;
        QVERIFY2(reached.contains(widget), qPrintable(widget->accessibleName()));
    }
    // Three flags, the puzzles with their folder and its button, the start with
    // its number, the language, the level, the halo, the answer, the voice and
    // the counting, the file's text and Salva.
    QCOMPARE(focusable, 16);
    QCOMPARE(reached.size(), 16);
}

QTEST_MAIN(TestClassPage)
#include "tst_classpage.moc"
