// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Modulo1: which file each cue asks for, from wherever the program lies, and
// how Pause holds the thread.

#include "sound/modulo1.h"
#include "sound/soundservice.h"
#include "support/testdoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

enum class Cue { WellDone, Mistake, Step, RightAnswer };

void playCue(Cue cue, double n)
{
    switch (cue) {
    case Cue::WellDone:
        Modulo1::PlayWellDoneSound(n);
        break;
    case Cue::Mistake:
        Modulo1::PlayMistakeSound(n);
        break;
    case Cue::Step:
        Modulo1::PlayStepSound();
        break;
    case Cue::RightAnswer:
        Modulo1::PlayRightAnswerSound();
        break;
    }
}

struct CueCase {
    const char* row;
    Cue cue;
    double n;
    const char* file;
};

constexpr CueCase kCueCases[] = {
    {"well done 1", Cue::WellDone, 1, "bene1.wav"},
    {"well done 3", Cue::WellDone, 3, "bene3.wav"},
    {"well done 5", Cue::WellDone, 5, "bene5.wav"},
    {"mistake 1", Cue::Mistake, 1, "sbaglio1.wav"},
    {"mistake 2", Cue::Mistake, 2, "sbaglio2.wav"},
    {"mistake 5", Cue::Mistake, 5, "sbaglio5.wav"},
    {"step", Cue::Step, 0, "harpup.wav"},
    {"right answer", Cue::RightAnswer, 0, "good2.wav"},
};

// The child run: open the file behind each cue's path and print what it holds.
constexpr char kReadCuesArgument[] = "--read-cue-files";

int readCueFiles()
{
    RecordingSoundService recorder;
    Modulo1::setSoundService(&recorder);
    for (const CueCase& c : kCueCases) {
        recorder.requests.clear();
        playCue(c.cue, c.n);
        QFile file(recorder.requests.value(0));
        const QByteArray content =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot open>");
        std::printf("%s\n", content.constData());
    }
    Modulo1::setSoundService(nullptr);
    return 0;
}

class PostedEventProbe : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        handled = true;
        return true;
    }
    bool handled = false;
};

} // namespace

class TestModulo1 : public QObject {
    Q_OBJECT

private slots:
    void init() { Modulo1::setSoundService(&recorder); }
    void cleanup()
    {
        Modulo1::setSoundService(nullptr);
        recorder.requests.clear();
    }

    void cueAsksForItsFileInTheSoundDirectory_data();
    void cueAsksForItsFileInTheSoundDirectory();
    void cuesFindTheirFilesUnderAnAwkwardDirectoryName();
    void everyCallAsksAgain();

    void pauseHoldsForItsDuration_data();
    void pauseHoldsForItsDuration();
    void pauseHandlesNoEventMeanwhile();
    void pauseOfNothingReturnsAtOnce_data();
    void pauseOfNothingReturnsAtOnce();

private:
    RecordingSoundService recorder;
};

void TestModulo1::cueAsksForItsFileInTheSoundDirectory_data()
{
    QTest::addColumn<int>("cue");
    QTest::addColumn<double>("n");
    QTest::addColumn<QString>("file");
    for (const CueCase& c : kCueCases)
        QTest::newRow(c.row) << int(c.cue) << c.n << QString::fromLatin1(c.file);
}

void TestModulo1::cueAsksForItsFileInTheSoundDirectory()
{
    // Catches a wrong file name, a number written as "3.0", a missing separator
    // or a directory other than files/sounds beside the program.
    QFETCH(int, cue);
    QFETCH(double, n);
    QFETCH(QString, file);
    playCue(Cue(cue), n);
    const QString expected =
        QCoreApplication::applicationDirPath() + QStringLiteral("/files/sounds/") + file;
    QCOMPARE(recorder.requests, QStringList{expected});
    QCOMPARE(Modulo1::SoundDirectory(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/files/sounds"));
}

void TestModulo1::cuesFindTheirFilesUnderAnAwkwardDirectoryName()
{
    // Catches a path that is joined or encoded so that a directory name with
    // spaces and non-ASCII letters no longer leads to the files: a copy of this
    // program is run from such a directory and opens the file behind each cue.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString appDir = root.filePath(QStringLiteral("Giochi di Ànna – però ß 日本"));
    QVERIFY(QDir().mkpath(appDir + QStringLiteral("/files/sounds")));
    for (const CueCase& c : kCueCases) {
        QFile marker(appDir + QStringLiteral("/files/sounds/") + QString::fromLatin1(c.file));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(c.file);
    }
    const QString copy = appDir + QStringLiteral("/tst_modulo1");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(copy, {QString::fromLatin1(kReadCuesArgument)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);

    QStringList expected;
    for (const CueCase& c : kCueCases)
        expected << QString::fromLatin1(c.file);
    const QStringList heard =
        QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(heard, expected);
}

void TestModulo1::everyCallAsksAgain()
{
    // Catches a module that remembers a cue and skips the request on a repeat:
    // every click must reach the sound service, or a repeated cue is not restarted.
    Modulo1::PlayStepSound();
    Modulo1::PlayStepSound();
    Modulo1::PlayWellDoneSound(2);
    Modulo1::PlayWellDoneSound(2);
    QCOMPARE(recorder.requests.size(), 4);
    QCOMPARE(recorder.requests.at(0), recorder.requests.at(1));
    QCOMPARE(recorder.requests.at(2), recorder.requests.at(3));
}

void TestModulo1::pauseHoldsForItsDuration_data()
{
    QTest::addColumn<double>("hundredths");
    QTest::newRow("one second, as the peek asks") << 100.0;
    QTest::newRow("a fraction") << 12.5;
}

void TestModulo1::pauseHoldsForItsDuration()
{
    // Catches a pause that returns early: one counting in the wrong unit, or one
    // that takes the first wake-up of a sleep as the end.
    QFETCH(double, hundredths);
    QElapsedTimer clock;
    clock.start();
    Modulo1::Pause(hundredths);
    const qint64 elapsedNs = clock.nsecsElapsed();
    QVERIFY2(elapsedNs >= qint64(hundredths * 1e7), qPrintable(QString::number(elapsedNs)));
    // Far beyond its duration would mean a unit error the other way.
    QVERIFY2(elapsedNs < qint64(hundredths * 1e7) * 10, qPrintable(QString::number(elapsedNs)));
}

void TestModulo1::pauseHandlesNoEventMeanwhile()
{
    // Catches a pause that pumps events (as a wait loop easily does): a click
    // made during the peek's second must wait until the handler has ended.
    PostedEventProbe probe;
    bool timerFired = false;
    QTimer::singleShot(0, &probe, [&] { timerFired = true; });
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
    Modulo1::Pause(100);
    QVERIFY(!probe.handled);
    QVERIFY(!timerFired);
    QCoreApplication::sendPostedEvents(&probe);
    QVERIFY(probe.handled);
    QTRY_VERIFY(timerFired);
}

void TestModulo1::pauseOfNothingReturnsAtOnce_data()
{
    QTest::addColumn<double>("hundredths");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -100.0;
    QTest::newRow("hugely negative") << -1e12;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestModulo1::pauseOfNothingReturnsAtOnce()
{
    // Catches a pause that takes the size of its argument (so -100 waits a second)
    // or that never ends on a value it cannot compare. The bound is loose: this is
    // about returning, not about speed.
    QFETCH(double, hundredths);
    QElapsedTimer clock;
    clock.start();
    Modulo1::Pause(hundredths);
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kReadCuesArgument) == 0)
        return readCueFiles();
    TestModulo1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modulo1.moc"
