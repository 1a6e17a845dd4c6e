// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/diagnostics.h"
#include "platform/svgpicture.h"
#include "sound/canberrasoundservice.h"

#include <QApplication>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Every message of a plimbora.* category or of none (a plain qWarning()), from
// whatever thread it comes.
QMutex heardMutex;
QStringList heard;

void recordMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    const QString category = QString::fromLatin1(context.category);
    if (!category.startsWith(QLatin1String("plimbora.")) && category != QLatin1String("default"))
        return;
    const QMutexLocker lock(&heardMutex);
    heard << category + QStringLiteral(": ") + message;
}

QStringList heardSoFar()
{
    const QMutexLocker lock(&heardMutex);
    return heard;
}

bool heardOne(const QString& category, const QString& part)
{
    for (const QString& line : heardSoFar())
        if (line.startsWith(category + QLatin1Char(':')) && line.contains(part))
            return true;
    return false;
}

// A real WAV file: a tenth of a second of a quiet 440 Hz tone, 8-bit mono at
// 4000 samples a second, a few hundred bytes.
QByteArray toneWav()
{
    constexpr int kRate = 4000;
    QByteArray samples;
    for (int i = 0; i < kRate / 10; ++i)
        samples += char(128 + std::lround(20 * std::sin(2 * std::numbers::pi * 440 * i / kRate)));
    QByteArray wav;
    const auto put = [&wav](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav += char((value >> (8 * i)) & 0xff);
    };
    wav += "RIFF";
    put(36 + quint32(samples.size()), 4);
    wav += "WAVEfmt ";
    put(16, 4); // the format chunk's size
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate, 4); // bytes a second
    put(1, 2);     // bytes a frame
    put(8, 2);     // bits a sample
    wav += "data";
    put(quint32(samples.size()), 4);
    return wav + samples;
}

} // namespace

// The diagnostics a developer turns on with QT_LOGGING_RULES: silent in normal
// play, and each failure named once they are on.
class TestDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void silentByDefault();
    void failuresAreNamedWhenTurnedOn_data();
    void failuresAreNamedWhenTurnedOn();

private:
    QtMessageHandler previous = nullptr;
};

void TestDiagnostics::init()
{
    heard.clear();
    QLoggingCategory::setFilterRules(QString());
    previous = qInstallMessageHandler(recordMessage);
    // As the game and the maker start: Qt's own warnings about pictures go
    // to plimbora.pictures.
    Diagnostics::catchPictureWarnings();
}

void TestDiagnostics::cleanup()
{
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    qunsetenv("CANBERRA_DRIVER");
    qunsetenv("PULSE_SERVER");
}

// Catches a category that prints in normal play: declared at the default level,
// a failure reported through qWarning() instead of its category, or Qt's own
// warnings about a picture printed where they are not asked for.
void TestDiagnostics::silentByDefault()
{
    for (const QLoggingCategory* category : {&lcSound(), &lcPictures(), &lcLayout()}) {
        QVERIFY2(!category->isWarningEnabled(), category->categoryName());
        QVERIFY2(!category->isDebugEnabled(), category->categoryName());
        QVERIFY2(category->isCriticalEnabled(), category->categoryName());
    }
    QImage canvas(16, 16, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    SvgPicture(QStringLiteral(":/no/such/picture.svg")).paint(painter, canvas.rect());
    // Qt warns of a link to nothing and of path data it cannot read.
    SvgPicture odd;
    odd.loadData("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                 "<use href='#nothing'/><path d='M0 0 L1 x'/></svg>");
    odd.paint(painter, canvas.rect());
    QCOMPARE(heardSoFar(), QStringList());

    // Asked for, they are heard under the program's category.
    QLoggingCategory::setFilterRules(QStringLiteral("plimbora.pictures=true"));
    SvgPicture again;
    again.loadData("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                   "<use href='#nothing'/></svg>");
    again.paint(painter, canvas.rect());
    QVERIFY2(heardOne(QStringLiteral("plimbora.pictures"), QStringLiteral("qt.svg")),
             qPrintable(heardSoFar().join('\n')));
}

void TestDiagnostics::failuresAreNamedWhenTurnedOn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("category");
    // What the line that names the failure says, and what no line may say.
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("never");

    QTest::newRow("picture that fails to parse")
        << "broken.svg" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect")
        << "plimbora.pictures"
        << "broken.svg" << QString();
    QTest::newRow("missing sound file") << "gone.wav" << QByteArray() << "plimbora.sound"
                                        << "missing sound file" << QString();
    // No sound server at that address: the file is fine, the server is not,
    // and the file is not blamed for it.
    QTest::newRow("sound server out of reach") << "fine.wav" << toneWav() << "plimbora.sound"
                                               << "cannot reach the sound server"
                                               << "fine.wav";
}

// Catches a failure that stays silent even when a developer asks, that is
// reported under the wrong category, or that blames the wrong thing (a sound
// file for a server that is not there).
void TestDiagnostics::failuresAreNamedWhenTurnedOn()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, category);
    QFETCH(QString, says);
    QFETCH(QString, never);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString path = scratch.filePath(file);
    if (!content.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(content) == content.size());
    }

    QLoggingCategory::setFilterRules(QStringLiteral("plimbora.*=true"));
    if (file.endsWith(QLatin1String(".svg"))) {
        QImage canvas(16, 16, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        SvgPicture(path).paint(painter, canvas.rect());
    } else {
        if (QTest::currentDataTag() == QByteArrayView("sound server out of reach")) {
            // The one driver, so that no other backend stands in for the server.
            qputenv("CANBERRA_DRIVER", "pulse");
            qputenv("PULSE_SERVER", QFile::encodeName(scratch.filePath(QStringLiteral("none"))));
        }
        auto sound = std::make_unique<CanberraSoundService>();
        sound->play(path);
        QTRY_VERIFY2(heardOne(category, says), qPrintable(heardSoFar().join('\n')));
        // Its worker done with the request, nothing more is to come.
        sound.reset();
    }
    QTRY_VERIFY2(heardOne(category, says), qPrintable(heardSoFar().join('\n')));
    if (!never.isEmpty())
        QVERIFY2(!heardOne(category, never), qPrintable(heardSoFar().join('\n')));
}

int main(int argc, char* argv[])
{
    // The test sets the logging rules itself, whatever the environment says.
    qunsetenv("QT_LOGGING_RULES");
    QApplication app(argc, argv);
    TestDiagnostics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diagnostics.moc"
