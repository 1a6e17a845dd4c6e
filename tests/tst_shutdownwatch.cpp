// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The watch over a program's last steps, run in a child process (this program,
// started again with a scene to play) so that the end it forces can be seen.

#include "platform/shutdownwatch.h"
#include "support/programrun.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The child: SCENE PATIENCE_MS STATUS.
//   stuck     leaves with STATUS, then its teardown hangs for good
//   slow      leaves with STATUS, and its teardown takes half a second
//   unarmed   returns STATUS without ever saying it is leaving
int playScene(const char* scene, int patienceMs, int status)
{
    ShutdownWatch watch{std::chrono::milliseconds(patienceMs)};
    if (std::strcmp(scene, "unarmed") == 0)
        return status;
    const int leaving = watch.leaving(status);
    if (std::strcmp(scene, "stuck") == 0) {
        for (;;)
            std::this_thread::sleep_for(1h);
    }
    std::this_thread::sleep_for(500ms);
    std::puts("torn down");
    std::fflush(stdout);
    return leaving;
}

} // namespace

class TestShutdownWatch : public QObject {
    Q_OBJECT
private slots:
    void programEndsWithItsStatus_data();
    void programEndsWithItsStatus();
};

void TestShutdownWatch::programEndsWithItsStatus_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<int>("patienceMs");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("tornDown");
    // The hang is cut short once the patience is out, with the status given.
    QTest::newRow("teardown hangs") << "stuck" << 200 << 7 << false;
    // A teardown in time is neither cut short nor made to wait for the patience.
    QTest::newRow("teardown in time") << "slow" << 60000 << 3 << true;
    QTest::newRow("teardown in time, status 0") << "slow" << 60000 << 0 << true;
    // Returning early, before the event loop, needs nothing of the watch.
    QTest::newRow("never armed") << "unarmed" << 200 << 4 << false;
}

void TestShutdownWatch::programEndsWithItsStatus()
{
    QFETCH(QString, scene);
    QFETCH(int, patienceMs);
    QFETCH(int, status);
    QFETCH(bool, tornDown);
    const ProgramRun run = runProgram(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--scene"), scene, QString::number(patienceMs), QString::number(status)},
        QProcessEnvironment::systemEnvironment(), 30000);
    QVERIFY2(run.finished, "the program is still running after 30 s");
    QCOMPARE(run.status, status);
    QCOMPARE(run.out.contains("torn down"), tornDown);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
}

int main(int argc, char* argv[])
{
    if (argc == 5 && std::strcmp(argv[1], "--scene") == 0)
        return playScene(argv[2], std::stoi(argv[3]), std::stoi(argv[4]));
    QCoreApplication app(argc, argv);
    TestShutdownWatch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shutdownwatch.moc"
