// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cues as the desktop sees them: streams of a game, under the game's own
// name and icon, with a volume of their own apart from the system sounds. Runs
// against a private PulseAudio or PipeWire server (PLIMBORA_SOUND_SERVER), reads
// the streams with pactl and sets role volumes through the server's
// stream-restore interface (plimbora-streamrestore), as a desktop's settings do.

#include "audioanalysis.h"
#include "pulseserver.h"
#include "sound/canberrasoundservice.h"
#include "sound/modulo1.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <utility>

using namespace AudioAnalysis;

namespace {

using Properties = QMap<QString, QString>;

constexpr char kAppName[] = "Plimbora?";

// The Icon= key of the game's desktop entry: the icon the mixer must show.
QString desktopIcon()
{
    QFile file(QStringLiteral(PLIMBORA_DESKTOP_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Icon="))
            return QString::fromUtf8(line.mid(5).trimmed());
    return {};
}

// The version of the WirePlumber that runs beside PipeWire, as {major, minor};
// {0, 0} when it cannot be told.
std::pair<int, int> wirePlumberVersion()
{
    QProcess wireplumber;
    wireplumber.start(QStringLiteral("wireplumber"), {QStringLiteral("--version")});
    if (!wireplumber.waitForFinished(5000))
        return {0, 0};
    static const QRegularExpression linked(
        QStringLiteral("Linked with libwireplumber (\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m =
        linked.match(QString::fromUtf8(wireplumber.readAllStandardOutput()));
    return m.hasMatch() ? std::pair(m.captured(1).toInt(), m.captured(2).toInt()) : std::pair(0, 0);
}

} // namespace

class TestGameSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void streamCarriesTheGamesRoleIconAndName_data();
    void streamCarriesTheGamesRoleIconAndName();
    void roleVolumesKeepTheGameApartFromSystemSounds_data();
    void roleVolumesKeepTheGameApartFromSystemSounds();

private:
    QString pathOf(const QString& name) const;
    // The properties of this program's sink inputs, read with pactl while
    // request plays; empty when none showed within two seconds.
    QList<Properties> streamsOf(const std::function<void()>& request, QString* listing);
    // The loudest 5 ms of what the null sink played for the request, in dBFS.
    double levelOf(const QString& name);
    bool setRoleVolume(const QString& role, double volume);

    PulseServer server;
    std::unique_ptr<CanberraSoundService> service;
    QTemporaryDir scratch;
    double stepLevel = 0;
    double bellLevel = 0;
};

QString TestGameSound::pathOf(const QString& name) const
{
    return name.isEmpty() ? scratch.filePath(QStringLiteral("bene9.wav"))
                          : QDir(Modulo1::SoundDirectory()).filePath(name);
}

QList<Properties> TestGameSound::streamsOf(const std::function<void()>& request, QString* listing)
{
    static const QRegularExpression property(QStringLiteral("^\\s+([\\w.-]+) = \"(.*)\"$"));
    request();
    const QDeadlineTimer deadline(2000);
    while (!deadline.hasExpired()) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(5000))
            return {};
        const QString text = QString::fromUtf8(pactl.readAllStandardOutput());
        QList<Properties> ours;
        for (const QString& block :
             text.split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts)) {
            Properties props;
            for (const QString& line : block.split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch m = property.match(line);
                if (m.hasMatch())
                    props.insert(m.captured(1), m.captured(2));
            }
            if (props.value(QStringLiteral("application.name")) == QLatin1String(kAppName))
                ours << props;
        }
        if (!ours.isEmpty()) {
            if (listing)
                *listing = text;
            return ours;
        }
        QThread::msleep(10);
    }
    return {};
}

double TestGameSound::levelOf(const QString& name)
{
    Samples heard;
    if (!server.record([&] { service->play(pathOf(name)); }, 1500, heard)) {
        qWarning("%s", qPrintable(server.error()));
        return 0;
    }
    return loudestDb(heard, 0, heard.size());
}

bool TestGameSound::setRoleVolume(const QString& role, double volume)
{
    QProcess helper;
    helper.setProcessChannelMode(QProcess::MergedChannels);
    helper.start(QStringLiteral(PLIMBORA_STREAMRESTORE), {role, QString::number(volume)});
    if (!helper.waitForFinished(10000) || helper.exitCode() != 0) {
        qWarning("plimbora-streamrestore: %s", helper.readAll().constData());
        return false;
    }
    // The server applies it to the next stream of that role; give a session
    // manager (WirePlumber) the moment it takes to read it.
    QThread::msleep(300);
    return true;
}

void TestGameSound::initTestCase()
{
    QVERIFY(scratch.isValid());
    QVERIFY2(!desktopIcon().isEmpty(), PLIMBORA_DESKTOP_FILE);
    QVERIFY2(server.start(), qPrintable(server.error()));
    qputenv("HOME", QFile::encodeName(server.homeDir()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(server.runtimeDir()));
    qputenv("PULSE_SERVER", QFile::encodeName(server.address()));
    service = std::make_unique<CanberraSoundService>();
    Modulo1::setSoundService(service.get());
    Modulo1::prepareSounds();

    // The levels with every role at the server's default volume.
    stepLevel = levelOf(QStringLiteral("harpup.wav"));
    bellLevel = levelOf(QString());
    qInfo("%s, default volumes: step cue %.1f dBFS, alert %.1f dBFS",
          qPrintable(server.serverName()), stepLevel, bellLevel);
    QVERIFY2(stepLevel > -20, "the step cue was not heard");
    QVERIFY2(bellLevel > -30, "the alert was not heard; is sound-theme-freedesktop installed?");
}

void TestGameSound::cleanupTestCase()
{
    Modulo1::setSoundService(nullptr);
    service.reset();
    server.stop();
}

void TestGameSound::streamCarriesTheGamesRoleIconAndName_data()
{
    QTest::addColumn<QString>("file"); // empty: a file that is not there
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name"); // media.name; empty: not checked
    QTest::newRow("step") << "harpup.wav"
                          << "game"
                          << "Plimbora? – passo";
    QTest::newRow("well done 2") << "bene2.wav"
                                 << "game"
                                 << "Plimbora? – bravo";
    QTest::newRow("mistake 5") << "sbaglio5.wav"
                               << "game"
                               << "Plimbora? – errore";
    QTest::newRow("right answer") << "good2.wav"
                                  << "game"
                                  << "Plimbora? – risposta giusta";
    QTest::newRow("missing file: the alert") << QString() << "event" << QString();
}

// Catches cues that the desktop files under its system sounds (the role libcanberra
// gives a stream without one), that show a file path or a generic icon in the
// mixer, and an alert for a missing file that stops being the desktop's alert.
void TestGameSound::streamCarriesTheGamesRoleIconAndName()
{
    QFETCH(QString, file);
    QFETCH(QString, role);
    QFETCH(QString, name);
    QString listing;
    const QList<Properties> streams = streamsOf([&] { service->play(pathOf(file)); }, &listing);
    QVERIFY2(!streams.isEmpty(), "no stream of the game showed while the cue played");
    qInfo("pactl list sink-inputs on %s:\n%s", qPrintable(server.serverName()),
          qPrintable(listing));
    const Properties& props = streams.first();
    QCOMPARE(props.value(QStringLiteral("media.role")), role);
    QCOMPARE(props.value(QStringLiteral("application.icon_name")), desktopIcon());
    QCOMPARE(props.value(QStringLiteral("application.id")), desktopIcon());
    if (!name.isEmpty())
        QCOMPARE(props.value(QStringLiteral("media.name")), name);
    else
        QCOMPARE(props.value(QStringLiteral("event.id")), QStringLiteral("bell"));
    QTest::qWait(1500); // the cue ends before the next row
}

void TestGameSound::roleVolumesKeepTheGameApartFromSystemSounds_data()
{
    // The volumes the desktop keeps for the alerts and for games, and the change
    // to a level in dB that each sound must show; -100: silent.
    QTest::addColumn<double>("eventVolume");
    QTest::addColumn<double>("gameVolume");
    QTest::addColumn<double>("stepChange");
    QTest::addColumn<double>("alertChange");
    // The volume scale is cubic: 0.5 on the slider is 1/8 of the amplitude, -18 dB.
    QTest::newRow("system sounds muted") << 0.0 << 1.0 << 0.0 << -100.0;
    QTest::newRow("system sounds at half") << 0.5 << 1.0 << 0.0 << -18.0;
    QTest::newRow("the game at half") << 1.0 << 0.5 << -18.0 << 0.0;
}

// Catches a game that a parent silences by muting the desktop's alerts, or cannot
// turn down without turning down the alerts too, and an alert for a missing file
// that stops following the alerts' volume.
void TestGameSound::roleVolumesKeepTheGameApartFromSystemSounds()
{
    QFETCH(double, eventVolume);
    QFETCH(double, gameVolume);
    QFETCH(double, stepChange);
    QFETCH(double, alertChange);
    // Beside WirePlumber 0.5 (Debian 13) a role volume written through
    // stream-restore was seen unapplied: the bell still at full level 8 s after
    // the alerts' volume was set to 0, and on another run a later write not
    // taken. There the rows run on PulseAudio only; beside WirePlumber 0.4
    // (Debian 12) they run on PipeWire too.
    if (server.serverName() == QLatin1String("pipewire") && wirePlumberVersion() >= std::pair(0, 5))
        QSKIP("WirePlumber 0.5 leaves a role volume written through stream-restore unapplied; "
              "the rows run on PulseAudio");
    const auto nudged = [](double volume) { return volume >= 0.5 ? volume - 0.05 : volume + 0.05; };
    const auto matches = [](double level, double reference, double change) {
        if (change <= -100)
            return level <= kSilenceDb;
        return std::abs(level - (reference + change)) <= 1.5;
    };
    // A session manager (WirePlumber) applies a stored volume in its own time,
    // and was seen to keep a role at the volume its last stream had instead of a
    // new one written just before: write both roles' volumes again and listen
    // again for a few seconds before judging, as a level that is wrong for good
    // stays wrong. On a loaded machine WirePlumber 0.4 was also seen to keep a
    // role at its old volume through 8 s of writing the new one again, and to
    // drop a write now and then. So each further try first moves each role a
    // little off its target, so that the target is a change again, and the
    // tries go on for up to 20 s; a game that follows the wrong role never
    // gets there.
    double step = 0;
    double alert = 0;
    QDeadlineTimer settled(20000);
    bool retry = false;
    do {
        if (retry) {
            QVERIFY(setRoleVolume(QStringLiteral("event"), nudged(eventVolume)));
            QVERIFY(setRoleVolume(QStringLiteral("game"), nudged(gameVolume)));
        }
        retry = true;
        QVERIFY(setRoleVolume(QStringLiteral("event"), eventVolume));
        QVERIFY(setRoleVolume(QStringLiteral("game"), gameVolume));
        step = levelOf(QStringLiteral("harpup.wav"));
        alert = levelOf(QString());
    } while (!(matches(step, stepLevel, stepChange) && matches(alert, bellLevel, alertChange)) &&
             !settled.hasExpired());
    qInfo("%s, event volume %.2f, game volume %.2f: step cue %.1f dBFS (%+.1f dB), alert %.1f "
          "dBFS (%+.1f dB)",
          qPrintable(server.serverName()), eventVolume, gameVolume, step, step - stepLevel, alert,
          alert - bellLevel);
    QVERIFY2(matches(step, stepLevel, stepChange),
             qPrintable(QStringLiteral("step cue at %1 dBFS").arg(step)));
    QVERIFY2(matches(alert, bellLevel, alertChange),
             qPrintable(QStringLiteral("alert at %1 dBFS").arg(alert)));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestGameSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gamesound.moc"
