// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The production sound service heard for real: a private PulseAudio server with
// a null sink, its monitor recorded while the game's cues are requested.

#include "audioanalysis.h"
#include "pulseserver.h"
#include "sound/canberrasoundservice.h"
#include "sound/modulo1.h"
#include "sound/wavheader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <canberra.h>

#include <cmath>
#include <memory>

using namespace AudioAnalysis;

namespace {

constexpr size_t kMs = samplesPerMs();
// Stands for "a file that does not exist" in the tables below.
const QString kMissing = QStringLiteral("<missing>");

// The child run: the service without any sound server. Played things must
// neither block, crash nor print anything.
constexpr char kNoServerArgument[] = "--play-without-server";

int playWithoutServer()
{
    const QString dir = Modulo1::SoundDirectory();
    std::unique_ptr<SoundService> service = createSystemSoundService();
    service->prepare({dir + QStringLiteral("/harpup.wav")});
    service->play(dir + QStringLiteral("/harpup.wav"));
    service->play(dir + QStringLiteral("/nowhere.wav"));
    for (int i = 0; i < 20; ++i) {
        service->play(dir + QStringLiteral("/good2.wav"));
        QThread::msleep(5);
    }
    QThread::msleep(300);
    service.reset();
    return 0;
}

} // namespace

class TestRealAudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void cueIsHeardWholeWithItsFilesLength_data();
    void cueIsHeardWholeWithItsFilesLength();
    void newRequestCutsOffTheOneStillPlaying_data();
    void newRequestCutsOffTheOneStillPlaying();
    void missingFileSoundsTheAlert_data();
    void missingFileSoundsTheAlert();
    void cuePlaysOnWhileTheThreadIsHeld();
    void unplayableFileLeavesSilenceAndTheNextCuePlays_data();
    void unplayableFileLeavesSilenceAndTheNextCuePlays();
    void everyRequestOfAFastRunSounds();
    void withoutSoundServerTheGamePlaysOnQuietly();

private:
    // The waveform a request is expected to produce, and the path to request.
    Samples expectedSound(const QString& name) const;
    QString pathOf(const QString& name) const;
    void recordOrFail(const std::function<void()>& action, int tailMs, Samples& recording);

    PulseServer server;
    std::unique_ptr<CanberraSoundService> service;
    QTemporaryDir scratch;
    Samples alert;
};

Samples TestRealAudio::expectedSound(const QString& name) const
{
    return name == kMissing ? alert : readWav(pathOf(name));
}

QString TestRealAudio::pathOf(const QString& name) const
{
    return name == kMissing ? scratch.filePath(QStringLiteral("no such cue.wav"))
                            : QDir(Modulo1::SoundDirectory()).filePath(name);
}

void TestRealAudio::recordOrFail(const std::function<void()>& action, int tailMs,
                                 Samples& recording)
{
    QVERIFY2(server.record(action, tailMs, recording), qPrintable(server.error()));
}

void TestRealAudio::initTestCase()
{
    QVERIFY(scratch.isValid());
    QVERIFY2(server.start(), qPrintable(server.error()));
    // Everything in this process that talks to a sound server talks to ours.
    qputenv("HOME", QFile::encodeName(server.homeDir()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(server.runtimeDir()));
    qputenv("PULSE_SERVER", QFile::encodeName(server.address()));

    // The desktop's alert, played straight through libcanberra, is the reference
    // for what a missing file must sound like.
    ca_context* context = nullptr;
    QCOMPARE(ca_context_create(&context), int(CA_SUCCESS));
    Samples recording;
    recordOrFail(
        [&] {
            QCOMPARE(ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", nullptr),
                     int(CA_SUCCESS));
        },
        2500, recording);
    ca_context_destroy(context);
    const auto first = firstSound(recording);
    const auto last = lastSound(recording);
    QVERIFY2(first && last,
             "the sound theme's bell was not heard; is sound-theme-freedesktop installed?");
    alert.assign(recording.begin() + qsizetype(*first), recording.begin() + qsizetype(*last));
    QVERIFY(alert.size() > 20 * kMs);

    service = std::make_unique<CanberraSoundService>();
    Modulo1::setSoundService(service.get());
    Modulo1::prepareSounds();
}

void TestRealAudio::cleanupTestCase()
{
    Modulo1::setSoundService(nullptr);
    service.reset();
    server.stop();
}

void TestRealAudio::init()
{
    // The real wait, whatever another test left behind.
    Modulo1::setPauseFunction({});
}

void TestRealAudio::cueIsHeardWholeWithItsFilesLength_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("file");
    const QString awkward = scratch.filePath(QStringLiteral("Suoni di prova – àèìòù 日本"));
    QDir().mkpath(awkward);
    QFile::copy(pathOf(QStringLiteral("bene3.wav")), awkward + QStringLiteral("/bene3.wav"));
    QTest::newRow("step cue") << QString() << QStringLiteral("harpup.wav");
    QTest::newRow("right answer") << QString() << QStringLiteral("good2.wav");
    QTest::newRow("mistake 3") << QString() << QStringLiteral("sbaglio3.wav");
    QTest::newRow("well done 3 under an awkward directory name")
        << awkward + QStringLiteral("/bene3.wav") << QStringLiteral("bene3.wav");
}

void TestRealAudio::cueIsHeardWholeWithItsFilesLength()
{
    // Catches a cue that is not heard, is clipped at either end, is played too
    // long or looped, is distorted, or whose path the backend cannot open.
    QFETCH(QString, request);
    QFETCH(QString, file);
    const Samples expected = readWav(pathOf(file));
    QVERIFY(!expected.empty());
    if (request.isEmpty())
        request = pathOf(file);

    Samples heard;
    recordOrFail([&] { service->play(request); }, int(expected.size() / kMs) + 600, heard);

    const auto onset = firstSound(heard);
    QVERIFY2(onset, "nothing was heard");
    const Match start = locate(heard, expected, 50 * kMs, *onset > 20 * kMs ? *onset - 20 * kMs : 0,
                               *onset + 20 * kMs);
    QVERIFY2(start.score > 0.95, qPrintable(QString::number(start.score)));
    QVERIFY(start.offset + expected.size() <= heard.size());
    const double whole = correlation(heard, start.offset, expected, 0, expected.size());
    QVERIFY2(whole > 0.95, qPrintable(QStringLiteral("whole-file similarity %1").arg(whole)));
    // The file's length and no more: silence after it, as there was before it.
    const double after = loudestDb(heard, start.offset + expected.size(), heard.size());
    QVERIFY2(after <= kSilenceDb, qPrintable(QStringLiteral("%1 dBFS after the cue").arg(after)));
    QVERIFY(loudestDb(heard, 0, start.offset) <= kSilenceDb);
}

void TestRealAudio::newRequestCutsOffTheOneStillPlaying_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("gapMs");
    QTest::newRow("a cue cuts off a cue")
        << QStringLiteral("good2.wav") << QStringLiteral("harpup.wav") << 300;
    QTest::newRow("the alert cuts off a cue") << QStringLiteral("bene4.wav") << kMissing << 250;
    QTest::newRow("a cue cuts off the alert") << kMissing << QStringLiteral("sbaglio1.wav") << 50;
    QTest::newRow("the same cue restarts")
        << QStringLiteral("good2.wav") << QStringLiteral("good2.wav") << 400;
}

void TestRealAudio::newRequestCutsOffTheOneStillPlaying()
{
    // Catches a backend that mixes the new cue over the old one, queues it behind
    // the old one, or drops it while the old one plays.
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, gapMs);
    const Samples one = expectedSound(first);
    const Samples two = expectedSound(second);
    // The first must still be playing when the second is asked for.
    QVERIFY(one.size() > size_t(gapMs + 40) * kMs);

    Samples heard;
    recordOrFail(
        [&] {
            service->play(pathOf(first));
            QThread::msleep(gapMs);
            service->play(pathOf(second));
        },
        int(two.size() / kMs) + 600, heard);

    const auto onset = firstSound(heard);
    QVERIFY2(onset, "nothing was heard");
    const Match a =
        locate(heard, one, 40 * kMs, *onset > 20 * kMs ? *onset - 20 * kMs : 0, *onset + 20 * kMs);
    QVERIFY2(a.score > 0.95, qPrintable(QString::number(a.score)));
    // The second starts about gapMs later; the scheduler may shift it a little.
    const Match b = locate(heard, two, 40 * kMs, a.offset + size_t(gapMs - 40) * kMs,
                           a.offset + size_t(gapMs + 60) * kMs);
    QVERIFY2(b.score > 0.95,
             qPrintable(QStringLiteral("second cue start similarity %1").arg(b.score)));
    // The first is heard up to the switch, the second alone and whole after it.
    // The server may leave a moment of silence between the two while it opens
    // the second's stream: a hand-over, not a fault. Seen: 15-20 ms with six
    // busy loops on two cores, and once 34 ms in a whole test run on Debian 12
    // with nothing else running (the same build passed alone five times).
    const float quiet = float(std::pow(10.0, kSilenceDb / 20.0));
    size_t end = b.offset;
    while (end > a.offset && std::abs(heard[end - 1]) <= quiet)
        --end;
    const double handOverMs = double(b.offset - end) / double(kMs);
    QVERIFY2(handOverMs <= 50.0,
             qPrintable(QStringLiteral("%1 ms of silence between the two").arg(handOverMs)));
    QVERIFY2(end >= a.offset + 10 * kMs, "the first was hardly heard");
    const double heardFirst = correlation(heard, a.offset, one, 0, end - a.offset - 5 * kMs);
    QVERIFY2(heardFirst > 0.95,
             qPrintable(QStringLiteral("first cue similarity %1").arg(heardFirst)));
    const double whole = correlation(heard, b.offset, two, 0, two.size());
    QVERIFY2(whole > 0.95, qPrintable(QStringLiteral("second cue similarity %1").arg(whole)));
    QVERIFY(loudestDb(heard, b.offset + two.size(), heard.size()) <= kSilenceDb);
}

void TestRealAudio::missingFileSoundsTheAlert_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing file") << scratch.filePath(QStringLiteral("bene9.wav"));
    QTest::newRow("missing sound directory")
        << scratch.filePath(QStringLiteral("no dir/files/sounds/bene1.wav"));
}

void TestRealAudio::missingFileSoundsTheAlert()
{
    // Catches a backend that stays silent, or plays something else, when the
    // file is not there.
    QFETCH(QString, path);
    Samples heard;
    recordOrFail([&] { service->play(path); }, int(alert.size() / kMs) + 600, heard);
    const auto onset = firstSound(heard);
    QVERIFY2(onset, "nothing was heard");
    const Match m = locate(heard, alert, std::min<size_t>(alert.size(), 40 * kMs),
                           *onset > 20 * kMs ? *onset - 20 * kMs : 0, *onset + 20 * kMs);
    QVERIFY2(m.score > 0.95, qPrintable(QString::number(m.score)));
    QVERIFY(correlation(heard, m.offset, alert, 0,
                        std::min(alert.size(), heard.size() - m.offset)) > 0.95);
}

void TestRealAudio::cuePlaysOnWhileTheThreadIsHeld()
{
    // Catches a backend fed from the calling thread's event loop: while the peek
    // holds that thread for a second the cue would stall or break up.
    const Samples expected = readWav(pathOf(QStringLiteral("good2.wav")));
    QVERIFY(expected.size() > 1300 * kMs);
    Samples heard;
    recordOrFail(
        [&] {
            Modulo1::PlayRightAnswerSound();
            Modulo1::Pause(100);
        },
        int(expected.size() / kMs) - 1000 + 600, heard);
    const auto onset = firstSound(heard);
    QVERIFY2(onset, "nothing was heard");
    const Match start = locate(heard, expected, 50 * kMs, *onset > 20 * kMs ? *onset - 20 * kMs : 0,
                               *onset + 20 * kMs);
    QVERIFY2(start.score > 0.95, qPrintable(QString::number(start.score)));
    const double fileGap = longestSilenceMs(expected, 0, expected.size());
    const double heardGap = longestSilenceMs(heard, start.offset, start.offset + expected.size());
    QVERIFY2(heardGap <= fileGap + 5, qPrintable(QStringLiteral("gap of %1 ms").arg(heardGap)));
    const double whole = correlation(heard, start.offset, expected, 0, expected.size());
    QVERIFY2(whole > 0.95, qPrintable(QStringLiteral("whole-file similarity %1").arg(whole)));
}

void TestRealAudio::unplayableFileLeavesSilenceAndTheNextCuePlays_data()
{
    QTest::addColumn<QByteArray>("content");
    // A loud body, so that a backend that plays it anyway is heard doing so.
    QByteArray noise;
    for (int i = 0; i < 48000; ++i) {
        const int16_t v = int16_t((i * 7919) % 40000 - 20000);
        noise.append(char(v & 0xff)).append(char(v >> 8));
    }
    const auto header = [&](uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                            uint32_t dataBytes) {
        return QByteArray::fromStdString(
            wavHeader(WavFormat{format, channels, rate, bits}, dataBytes));
    };
    const QByteArray good = header(1, 1, 48000, 16, uint32_t(noise.size()));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a WAV at all") << QByteArray("Questo non è un suono.\n").repeated(100);
    QTest::newRow("header cut short") << good.left(22);
    QTest::newRow("float samples") << header(3, 1, 48000, 32, uint32_t(noise.size())) + noise;
    QTest::newRow("24-bit samples") << header(1, 1, 48000, 24, uint32_t(noise.size())) + noise;
    QTest::newRow("no channels") << header(1, 0, 48000, 16, uint32_t(noise.size())) + noise;
    QTest::newRow("sample rate zero") << header(1, 1, 0, 16, uint32_t(noise.size())) + noise;
    QTest::newRow("absurd sample rate")
        << header(1, 1, 4000000, 16, uint32_t(noise.size())) + noise;
    QTest::newRow("compressed format")
        << header(0x55, 1, 48000, 16, uint32_t(noise.size())) + noise;
}

void TestRealAudio::unplayableFileLeavesSilenceAndTheNextCuePlays()
{
    // Catches a backend that hangs, crashes, plays garbage or gets stuck on a file
    // it cannot play, so that the next cue is not heard.
    QFETCH(QByteArray, content);
    const QString path = scratch.filePath(QStringLiteral("broken.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const Samples next = readWav(pathOf(QStringLiteral("harpup.wav")));

    Samples heard;
    recordOrFail(
        [&] {
            service->play(path);
            QThread::msleep(400);
            Modulo1::PlayStepSound();
        },
        int(next.size() / kMs) + 600, heard);

    const auto onset = firstSound(heard);
    QVERIFY2(onset, "the next cue was not heard");
    const Match m =
        locate(heard, next, 50 * kMs, *onset > 20 * kMs ? *onset - 20 * kMs : 0, *onset + 20 * kMs);
    QVERIFY2(m.score > 0.95,
             qPrintable(QStringLiteral("the first sound is not the next cue (%1)").arg(m.score)));
    QVERIFY2(m.offset > 300 * kMs, "a sound started before the next cue was asked for");
    QVERIFY(correlation(heard, m.offset, next, 0, next.size()) > 0.95);
    QVERIFY(loudestDb(heard, m.offset + next.size(), heard.size()) <= kSilenceDb);
}

void TestRealAudio::everyRequestOfAFastRunSounds()
{
    // Catches lost or queued requests when a child clicks fast: each request must
    // restart the cue at once, never wait for the one before.
    constexpr int kRequests = 10;
    constexpr int kSpacingMs = 120;
    const Samples cue = readWav(pathOf(QStringLiteral("harpup.wav")));
    Samples heard;
    recordOrFail(
        [&] {
            for (int i = 0; i < kRequests; ++i) {
                Modulo1::PlayStepSound();
                QThread::msleep(kSpacingMs);
            }
        },
        int(cue.size() / kMs) + 400, heard);

    const auto onset = firstSound(heard);
    QVERIFY2(onset, "nothing was heard");
    size_t expectedAt = *onset > 20 * kMs ? *onset - 20 * kMs : 0;
    for (int i = 0; i < kRequests; ++i) {
        const size_t slack = i == 0 ? 40 * kMs : 60 * kMs;
        const Match m = locate(heard, cue, 30 * kMs,
                               expectedAt > slack ? expectedAt - slack / 2 : 0, expectedAt + slack);
        QVERIFY2(m.score > 0.95,
                 qPrintable(QStringLiteral("request %1 not heard (%2)").arg(i + 1).arg(m.score)));
        expectedAt = m.offset + kSpacingMs * kMs;
    }
}

void TestRealAudio::withoutSoundServerTheGamePlaysOnQuietly()
{
    // Catches a backend that blocks, crashes or prints to the console when there is
    // no sound server at all (a machine without sound, a CI runner).
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"),
               scratch.filePath(QStringLiteral("no-server/native")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A UTF-8 locale, as every desktop session sets one: Qt 6.8 and later warn on
    // standard error under any other, whatever the tester's own locale.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kNoServerArgument)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardError()), QString());
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()), QString());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kNoServerArgument) == 0)
        return playWithoutServer();
    TestRealAudio test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realaudio.moc"
