// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QStringList>
#include <QTest>

#include <vector>

namespace {

enum class Expected { Start, Help, Version };

} // namespace

Q_DECLARE_METATYPE(Expected)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersTheTwoOptionsOnly_data();
    void answersTheTwoOptionsOnly();
};

void TestCommandLine::answersTheTwoOptionsOnly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("no argument") << QStringList{} << Expected::Start;
    QTest::newRow("--help") << QStringList{"--help"} << Expected::Help;
    QTest::newRow("--version") << QStringList{"--version"} << Expected::Version;
    QTest::newRow("Qt's own options pass through")
        << QStringList{"-platform", "offscreen"} << Expected::Start;
    QTest::newRow("unknown option ignored") << QStringList{"--fullscreen", "x"} << Expected::Start;
    QTest::newRow("near misses ignored")
        << QStringList{"--helpme", "-help", "--Version", "-h"} << Expected::Start;
    QTest::newRow("found after ignored ones")
        << QStringList{"--fullscreen", "--version"} << Expected::Version;
    QTest::newRow("first of the two wins")
        << QStringList{"--version", "--help"} << Expected::Version;
    QTest::newRow("nothing after --") << QStringList{"--", "--help"} << Expected::Start;
}

// Catches an option that is not recognised, a wrong text or status for it, and an
// argument the game used to ignore that now stops it from starting.
void TestCommandLine::answersTheTwoOptionsOnly()
{
    QFETCH(QStringList, arguments);
    QFETCH(Expected, expected);

    std::vector<QByteArray> storage{"plimbora"};
    storage.reserve(std::size_t(arguments.size()) + 1);
    for (const QString& argument : arguments)
        storage.push_back(argument.toUtf8());
    std::vector<const char*> argv;
    argv.reserve(storage.size() + 1);
    for (const QByteArray& argument : storage)
        argv.push_back(argument.constData());
    argv.push_back(nullptr);

    const std::optional<CommandLineAnswer> answer =
        answerCommandLine(int(storage.size()), argv.data());
    if (expected == Expected::Start) {
        QVERIFY2(!answer, answer ? answer->text.c_str() : "");
        return;
    }
    QVERIFY(answer);
    QCOMPARE(answer->exitStatus, 0);
    const QString text = QString::fromStdString(answer->text);
    QVERIFY(text.endsWith('\n'));
    if (expected == Expected::Help) {
        QVERIFY2(text.startsWith("Usage: plimbora"), qPrintable(text));
        QVERIFY(text.contains("--help"));
        QVERIFY(text.contains("--version"));
    } else {
        QCOMPARE(text.section('\n', 0, 0), QStringLiteral("plimbora " PLIMBORA_VERSION));
        QVERIFY(text.contains("GPL-3.0-or-later"));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
