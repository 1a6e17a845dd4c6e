// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/audioanalysis.h"
#include "sound/modulo1.h"
#include "sound/pulseserver.h"
#include "sound/wavheader.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <unistd.h>

namespace {

// Each test copies every cue named here from GOOD_SOUNDS into the program directory it builds, and
// the format faults overwrite every one of them with the same tone.
const QStringList kCues = Modulo1::cueFileNames();

// The cue played most (on every dot joined), so a fault in it is met at once.
const QString kFaultyCue = QStringLiteral("harpup.wav");

// Appends the low `bytes` bytes of value, least significant first, as WAV fields are stored: value
// 0x1234 with bytes 2 appends 0x34 then 0x12.
void putLE(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A short tone as a WAV file: format 1 (integer PCM) or 3 (IEEE float).
QByteArray toneWav(int format, int bits, int rate, int channels)
{
    // Three tenths of a second of frames: at 22050 Hz that is 6615 frames, at 48000 Hz 14400.
    const int frames = rate * 3 / 10;
    QByteArray data;
    for (int f = 0; f < frames; ++f) {
        // A 660 Hz sine at 0.4 of full scale, so no encoding below can clip; the same value goes
        // to every channel of the frame.
        const double v = 0.4 * std::sin(2 * M_PI * 660.0 * f / rate);
        for (int c = 0; c < channels; ++c) {
            // For IEEE float the four bytes of the float are copied unchanged into an integer, so
            // that putLE can write them little-endian.
            if (format == 3) {
                const float x = float(v);
                quint32 raw;
                std::memcpy(&raw, &x, 4);
                putLE(data, raw, 4);
            } else if (bits == 8) {
                // 8-bit PCM is unsigned around 128: v = 0.4 gives 128 + 51 = 179, and v = -0.4
                // gives 77.
                data.append(char(quint8(128 + std::lround(v * 127))));
            } else {
                // Going through qint16 first keeps negative samples right: -13107 becomes
                // 0xFFFFCCCD, and its low two bytes, 0xCD 0xCC, are the 16-bit two's complement.
                putLE(data, quint32(qint16(std::lround(v * 32767))), 2);
            }
        }
    }
    // For the float row the bit depth passed in is 32, matching the four bytes written per sample.
    const WavFormat wav{quint16(format), quint16(channels), quint32(rate), quint16(bits)};
    return QByteArray::fromStdString(wavHeader(wav, quint32(data.size()))) + data;
}

// Succeeds only if every byte was written; with no bytes the file is left existing and empty,
// which the "empty" fault and the signal files both rely on.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Everything under a directory with size and time, to tell whether anything was written.
QStringList snapshot(const QString& dir)
{
    // Hidden and system entries are included and subdirectories are walked, so any file the game
    // creates, anywhere under the directory, changes the list.
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << QStringLiteral("%1 %2 %3")
                       .arg(it.filePath())
                       .arg(it.fileInfo().size())
                       .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    // Sorted, so the order in which the iterator happens to walk the tree does not make two equal
    // trees compare unequal.
    entries.sort();
    return entries;
}

void makeReadOnly(const QString& dir)
{
    // The directory itself is listed first, then everything under it; each entry loses the write
    // bit for owner, user, group and others, and keeps its other bits.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList paths{dir};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        QFile::Permissions p = QFile::permissions(path);
        p &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
        QFile::setPermissions(path, p);
    }
}

// Root ignores write permissions; in a private mount namespace a read-only bind
// mount holds for root too. Whether this machine allows it is found out once.
bool canMountReadOnly()
{
    // Worked out on the first call only; a non-root user gets false at once, because ordinary
    // permission bits already stop that user writing.
    static const bool can = [] {
        if (geteuid() != 0)
            return false;
        QTemporaryDir probe;
        QProcess p;
        // In a private mount namespace the probe directory is bind-mounted onto itself and
        // remounted read-only; the shell exits 0 only if all of that works and writing a file into
        // it then fails. The path arrives as $0 of the sh -c script.
        p.start(QStringLiteral("unshare"),
                {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && "
                                "! touch \"$0/x\" 2>/dev/null"),
                 probe.path()});
        // A probe that takes longer than ten seconds, crashes or exits non-zero counts as no.
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }();
    return can;
}

} // namespace

// The game run from a program directory of our making, with its real sound
// backend: broken or strange sound files, no sound server, a read-only or
// oddly named directory, and the window closed at awkward moments. In every
// case the game must play on, show no other window, end when its window is
// closed, and do so within a bounded time.
class TestFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gamePlaysOnThroughTheFault_data();
    void gamePlaysOnThroughTheFault();
    void firstCueAfterTheServerIsBackIsHeard_data();
    void firstCueAfterTheServerIsBackIsHeard();

private:
    // Started once in initTestCase and shared by every row of gamePlaysOnThroughTheFault; its
    // home, runtime directory and address go into the game's environment. The server-restart test
    // uses one of its own instead.
    PulseServer server;
};

void TestFaults::initTestCase()
{
    // Checking the driver and one good cue here turns a missing build into one clear failure
    // instead of one failure per row.
    QVERIFY2(QFileInfo::exists(QStringLiteral(FAULT_DRIVER)), FAULT_DRIVER);
    QVERIFY2(QFileInfo::exists(QStringLiteral(GOOD_SOUNDS "/harpup.wav")),
             "the cues are not built");
    QVERIFY2(server.start(), qPrintable(server.error()));
}

void TestFaults::gamePlaysOnThroughTheFault_data()
{
    // The fault values are matched against the if-chain in the test; "none" matches none of them
    // and leaves the good cues in place.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("directory"); // the program directory's name
    QTest::addColumn<bool>("soundServer");
    QTest::addColumn<bool>("readOnly");
    // False for the rows where not hearing anything is acceptable: unusual WAV formats, no server
    // and no sound library.
    QTest::addColumn<bool>("mustHear"); // some cue or the alert must reach the sound server

    const QString plain = QStringLiteral("plimbora");
    // The slash makes the program directory a subdirectory of one whose name has spaces; the last
    // part mixes accented, Spanish and Japanese letters.
    const QString odd = QStringLiteral("Giochi per bambini/Plimbora è già qui ✓ ñ 日本");
    const QString play = QStringLiteral("play");
    QTest::newRow("all cues present") << "none" << play << plain << true << false << true;
    QTest::newRow("sound directory missing")
        << "no-sound-dir" << play << plain << true << false << true;
    QTest::newRow("one file missing") << "missing" << play << plain << true << false << true;
    QTest::newRow("one file empty") << "empty" << play << plain << true << false << true;
    QTest::newRow("one file truncated") << "truncated" << play << plain << true << false << true;
    QTest::newRow("one file cut inside its header")
        << "header-only" << play << plain << true << false << true;
    QTest::newRow("a text file named .wav") << "text" << play << plain << true << false << true;
    QTest::newRow("a directory named like a sound file")
        << "directory" << play << plain << true << false << true;
    QTest::newRow("8-bit WAVs") << "8bit" << play << plain << true << false << false;
    QTest::newRow("48 kHz stereo WAVs") << "48k-stereo" << play << plain << true << false << false;
    QTest::newRow("float WAVs") << "float" << play << plain << true << false << false;
    QTest::newRow("no sound server") << "none" << play << plain << false << false << false;
    QTest::newRow("sound library cannot be loaded")
        << "no-sound-library" << play << plain << true << false << false;
    QTest::newRow("read-only program directory") << "none" << play << plain << true << true << true;
    QTest::newRow("spaces and non-ASCII letters") << "none" << play << odd << true << false << true;
    // Three faults at once: write protection, the odd path and a missing cue.
    QTest::newRow("read-only, spaces and non-ASCII")
        << "missing" << play << odd << true << true << true;
    QTest::newRow("closed during the peek's wait")
        << "none"
        << "close-during-peek" << plain << true << false << true;
    QTest::newRow("closed as the peek pumps")
        << "none"
        << "close-waiting-for-peek" << plain << true << false << true;
    QTest::newRow("new window closed as the move ends")
        << "none"
        << "close-during-move" << plain << true << false << true;
    QTest::newRow("old window closed during the move")
        << "none"
        << "close-old-during-move" << plain << true << false << true;
}

// Catches a crash, a hang, a message box, a write into the program directory or
// a game that stops responding when its sounds are broken, missing or
// unplayable, when no sound server runs, or when its window is closed mid-peek
// or mid-move.
void TestFaults::gamePlaysOnThroughTheFault()
{
    QFETCH(QString, fault);
    QFETCH(QString, scenario);
    QFETCH(QString, directory);
    QFETCH(bool, soundServer);
    QFETCH(bool, readOnly);
    QFETCH(bool, mustHear);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    // The driver is copied under the game's name into a directory laid out as a program directory,
    // with its cues in files/sounds.
    const QString programDir = base.filePath(directory);
    const QString soundDir = programDir + QStringLiteral("/files/sounds");
    const QString program = programDir + QStringLiteral("/plimbora");
    QVERIFY(QDir().mkpath(programDir));
    QVERIFY(QFile::copy(QStringLiteral(FAULT_DRIVER), program));
    // Without a sound directory the cue copies are skipped, and good stays empty below, because
    // the faulty file cannot be opened.
    if (fault != QLatin1String("no-sound-dir")) {
        QVERIFY(QDir().mkpath(soundDir));
        for (const QString& cue : kCues)
            QVERIFY(QFile::copy(QStringLiteral(GOOD_SOUNDS "/") + cue,
                                soundDir + QLatin1Char('/') + cue));
    }

    const QString faulty = soundDir + QLatin1Char('/') + kFaultyCue;
    QByteArray good;
    {
        QFile file(faulty);
        if (file.open(QIODevice::ReadOnly))
            good = file.readAll();
    }
    if (fault == QLatin1String("missing")) {
        QVERIFY(QFile::remove(faulty));
    } else if (fault == QLatin1String("empty")) {
        QVERIFY(writeFile(faulty, {}));
    } else if (fault == QLatin1String("truncated")) {
        // A third of the file: the header still declares the full data length, so a reader finds
        // less data than promised.
        QVERIFY(writeFile(faulty, good.left(good.size() / 3))); // the header promises more data
    } else if (fault == QLatin1String("header-only")) {
        // Only the first 22 bytes, so the file ends inside the WAV header.
        QVERIFY(writeFile(faulty, good.left(22)));
    } else if (fault == QLatin1String("text")) {
        QVERIFY(writeFile(faulty, "Questo non è un suono, è un file di testo.\n"));
    } else if (fault == QLatin1String("directory")) {
        // The cue's path is now a directory, which exists but cannot be read as a file.
        QVERIFY(QFile::remove(faulty));
        QVERIFY(QDir().mkpath(faulty));
    } else if (fault == QLatin1String("8bit") || fault == QLatin1String("48k-stereo") ||
               fault == QLatin1String("float")) {
        // 8-bit mono at 22050 Hz, 16-bit stereo at 48000 Hz, or 32-bit float mono at 44100 Hz.
        const QByteArray wav = fault == QLatin1String("8bit")         ? toneWav(1, 8, 22050, 1)
                               : fault == QLatin1String("48k-stereo") ? toneWav(1, 16, 48000, 2)
                                                                      : toneWav(3, 32, 44100, 1);
        for (const QString& cue : kCues)
            QVERIFY(writeFile(soundDir + QLatin1Char('/') + cue, wav));
    }

    QProcess game;
    QStringList arguments{scenario};
    QString command = program;
    bool enforcedReadOnly = false;
    // Three cases. Root with mount namespaces runs the game inside a read-only bind mount, with
    // $0, $1 and $2 being the directory, the program and the scenario, and exec so that the
    // waited-for process is the game itself. Root without them is checked only by the snapshot
    // comparison. Anyone else is stopped by the permission bits.
    if (readOnly) {
        makeReadOnly(programDir);
        if (canMountReadOnly()) {
            command = QStringLiteral("unshare");
            arguments = QStringList{
                QStringLiteral("-m"),
                QStringLiteral("sh"),
                QStringLiteral("-c"),
                QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && "
                               "exec \"$1\" \"$2\""),
                programDir,
                program,
                scenario};
            enforcedReadOnly = true;
        } else if (geteuid() == 0) {
            qInfo("running as root without a private mount namespace: write protection is not "
                  "enforced, "
                  "only checked by comparing the directory before and after");
        } else {
            enforcedReadOnly = true;
        }
    }
    // Taken after makeReadOnly, which changes only permissions and not sizes or times, so any
    // difference later comes from the game.
    const QStringList before = snapshot(programDir);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), server.homeDir());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), server.runtimeDir());
    env.insert(QStringLiteral("PULSE_SERVER"), server.address());
    QTemporaryDir nowhere;
    // A socket path inside an empty directory answers nothing, and autospawn = no stops the client
    // library from starting a server itself; home and runtime directory move there as well, away
    // from the shared server's files.
    if (!soundServer) {
        // A server address that answers nothing, and no server started on demand.
        const QString config = nowhere.filePath(QStringLiteral("client.conf"));
        QVERIFY(writeFile(config, "autospawn = no\n"));
        env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config);
        env.insert(QStringLiteral("PULSE_SERVER"),
                   QStringLiteral("unix:") + nowhere.filePath(QStringLiteral("native")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), nowhere.path());
        env.insert(QStringLiteral("HOME"), nowhere.path());
    }
    // LD_LIBRARY_PATH is searched before the system paths; the logging rule turns on the
    // plimbora.sound category, so that the reason checked below reaches the output.
    if (fault == QLatin1String("no-sound-library")) {
        // What the dynamic loader finds first under libcanberra's name is no library.
        const QString libraryDir = base.filePath(QStringLiteral("lib"));
        QVERIFY(QDir().mkpath(libraryDir));
        QVERIFY(writeFile(libraryDir + QStringLiteral("/libcanberra.so.0"), "not a library\n"));
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryDir);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("plimbora.sound=true"));
    }
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(base.path());
    // Merged, so that logs the game writes to standard error are in the output checked below.
    game.setProcessChannelMode(QProcess::MergedChannels);

    bool finished = false;
    std::vector<float> heard;
    auto run = [&] {
        game.start(command, arguments);
        // Twice the driver's own one-minute limit, so the driver normally reports a hang itself;
        // past this limit the process is killed.
        finished = game.waitForFinished(120000); // a hang is a failure, not a stuck test run
        if (!finished) {
            game.kill();
            game.waitForFinished(5000);
        }
    };
    // With a server, what reaches it while run runs is captured in heard; without one there is
    // nothing to record.
    if (soundServer)
        QVERIFY2(server.record(run, 300, heard), qPrintable(server.error()));
    else
        run();

    const QString output = QString::fromUtf8(game.readAll());
    QVERIFY2(finished, qPrintable(QStringLiteral("the game hung:\n") + output));
    QVERIFY2(game.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("the game crashed:\n") + output));
    QVERIFY2(game.exitCode() == 0,
             qPrintable(QStringLiteral("exit code %1:\n%2").arg(game.exitCode()).arg(output)));
    QVERIFY2(output.contains(QLatin1String("done: the game played on and ended")),
             qPrintable(output));
    // Sanitizer and undefined-behaviour reports do not change the exit code on their own, so they
    // are searched for in the output.
    QVERIFY2(!output.contains(QLatin1String("ERROR: AddressSanitizer")) &&
                 !output.contains(QLatin1String("runtime error:")),
             qPrintable(output));
    // Any created, removed, resized or rewritten entry makes the lists differ.
    QCOMPARE(snapshot(programDir), before);
    // Exactly once: a message repeated for every cue asked for would fail this.
    if (fault == QLatin1String("no-sound-library"))
        QVERIFY2(output.count(QLatin1String("cannot load the sound library")) == 1,
                 qPrintable(QStringLiteral("the log should say why, once:\n") + output));
    if (readOnly && !enforcedReadOnly)
        qInfo("(write protection not enforced for root here)");

    // The peak absolute sample of the whole recording; 0.02 of full scale separates a played cue
    // or alert from silence.
    float loudest = 0;
    for (float s : heard)
        loudest = std::max(loudest, std::abs(s));
    qInfo("loudest sample at the sound server: %.3f", double(loudest));
    if (mustHear)
        QVERIFY2(loudest > 0.02f, "no cue and no alert reached the sound server");
}

void TestFaults::firstCueAfterTheServerIsBackIsHeard_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atStart"); // the server runs when the game starts
    // Kind chooses the server that a PulseServer starts; atStart chooses between a server killed
    // mid-game and one that was never there until later.
    QTest::newRow("PulseAudio killed mid-game and restarted") << "pulseaudio" << true;
    QTest::newRow("PipeWire killed mid-game and restarted") << "pipewire" << true;
    QTest::newRow("no server at start, PulseAudio appears later") << "pulseaudio" << false;
    QTest::newRow("no server at start, PipeWire appears later") << "pipewire" << false;
}

// Catches a game that goes quiet for a while after its sound server went away or
// was not there yet: a cue asked for once the server is back is lost, because a
// failed connection is not tried again at once, or the dead one is kept.
void TestFaults::firstCueAfterTheServerIsBackIsHeard()
{
    using namespace AudioAnalysis;
    QFETCH(QString, kind);
    QFETCH(bool, atStart);

    // A server of its own, so that killing it leaves the shared server of the other test running.
    PulseServer restarted(kind);
    if (atStart)
        QVERIFY2(restarted.start(), qPrintable(restarted.error()));

    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString programDir = base.filePath(QStringLiteral("plimbora"));
    const QString soundDir = programDir + QStringLiteral("/files/sounds");
    const QString signalDir = base.filePath(QStringLiteral("signalDir"));
    QVERIFY(QDir().mkpath(soundDir) && QDir().mkpath(signalDir));
    QVERIFY(QFile::copy(QStringLiteral(FAULT_DRIVER), programDir + QStringLiteral("/plimbora")));
    for (const QString& cue : kCues)
        QVERIFY(
            QFile::copy(QStringLiteral(GOOD_SOUNDS "/") + cue, soundDir + QLatin1Char('/') + cue));
    // Without autospawn = no the client library could start a server itself while this one is
    // away, and the outage would never happen.
    const QString config = base.filePath(QStringLiteral("client.conf"));
    QVERIFY(writeFile(config, "autospawn = no\n"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), restarted.homeDir());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), restarted.runtimeDir());
    env.insert(QStringLiteral("PULSE_SERVER"), restarted.address());
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), config);
    env.insert(QStringLiteral("PLIMBORA_FAULT_SIGNALS"), signalDir);
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(base.path());
    game.setProcessChannelMode(QProcess::MergedChannels);
    QString output;
    // Reads in 100 ms steps until the line appears, 30 s pass or the game ends; output keeps
    // everything read so far, so a line printed earlier also counts, and a last read catches text
    // written just before exit.
    const auto waitForLine = [&](const char* line) {
        QDeadlineTimer deadline(30000);
        while (!output.contains(QLatin1String(line)) && !deadline.hasExpired() &&
               game.state() == QProcess::Running) {
            game.waitForReadyRead(100);
            output += QString::fromUtf8(game.readAll());
        }
        output += QString::fromUtf8(game.readAll());
        return output.contains(QLatin1String(line));
    };
    // An empty file is the whole signal: the driver only checks that the name exists.
    const auto give = [&](const char* name) {
        return writeFile(QDir(signalDir).filePath(QLatin1String(name)), {});
    };

    // Runs on every return, including a failed QVERIFY, so a driver still waiting for a signal is
    // never left running.
    const auto endGame = qScopeGuard([&] {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished(5000);
        }
    });
    game.start(programDir + QStringLiteral("/plimbora"), {QStringLiteral("server-comes-back")});
    QVERIFY(game.waitForStarted(10000));
    QVERIFY2(waitForLine("step: ready for the sound server to go"), qPrintable(output));
    // Without a server at start there is nothing to kill: the game has been failing to connect
    // from the first cue.
    if (atStart)
        QVERIFY2(restarted.killServers(), qPrintable(restarted.error()));
    QVERIFY(give("gone"));
    QVERIFY2(waitForLine("step: asked for a cue while the sound server is gone"),
             qPrintable(output));
    // From here the game has just failed to reach the server; the cue asked for
    // next is the first one since the server is back.
    QElapsedTimer outage;
    outage.start();
    // Started again before the recording, so that the cue asked for inside it is the first one the
    // running server can receive.
    QVERIFY2(restarted.start(), qPrintable(restarted.error()));
    Samples heard;
    bool asked = false;
    QVERIFY2(restarted.record(
                 [&] {
                     qInfo("%s is back; the cue is asked for %lld ms after the failed one",
                           qPrintable(kind), static_cast<long long>(outage.elapsed()));
                     asked = give("back") &&
                             waitForLine("step: asked for the first cue since the sound server "
                                         "is back");
                 },
                 1200, heard),
             qPrintable(restarted.error()));
    // Checked after record returns, because a QVERIFY inside the lambda could not end the test
    // function.
    QVERIFY2(asked, qPrintable(output));
    QVERIFY2(game.waitForFinished(30000), qPrintable(output));
    output += QString::fromUtf8(game.readAll());
    QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("done: the game played on and ended")),
             qPrintable(output));

    // The step cue, whole: as loud as its file, and as long as the file is audible.
    const Samples cue = readWav(QStringLiteral(GOOD_SOUNDS "/harpup.wav"));
    // The first and last audible samples of the file itself; what is heard is measured the same
    // way, so the two are comparable.
    const auto cueFirst = firstSound(cue);
    const auto cueLast = lastSound(cue);
    QVERIFY(cueFirst && cueLast);
    const auto first = firstSound(heard);
    const auto last = lastSound(heard);
    QVERIFY2(first && last, "the first cue after the server is back was not heard");
    const double level = loudestDb(heard, 0, heard.size());
    const double cueLevel = loudestDb(cue, 0, cue.size());
    // Sample counts turn into milliseconds: for instance 13230 samples at 44.1 samples per ms is
    // 300 ms.
    const double heardMs = double(*last - *first) / samplesPerMs();
    const double cueMs = double(*cueLast - *cueFirst) / samplesPerMs();
    qInfo("first cue after the server is back: %.1f dBFS, audible for %.0f ms (the file: %.1f "
          "dBFS, %.0f ms)",
          level, heardMs, cueLevel, cueMs);
    // Within 6 dB of the file and within 60 ms of its length: a cue cut short or played at a
    // fraction of its level is taken as lost.
    QVERIFY(std::abs(level - cueLevel) < 6);
    QVERIFY(std::abs(heardMs - cueMs) < 60);
}

// Creates the application object and runs initTestCase and then every slot, each once per data
// row.
QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
