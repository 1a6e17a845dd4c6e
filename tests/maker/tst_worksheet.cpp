// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/worksheet.h"
#include "support/programrun.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs program without a display, in environment.
ProgramRun run(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    return runProgram(program, arguments, offscreenEnvironment(environment), 60000);
}

QProcessEnvironment paperLocale(const QString& lcPaper,
                                const QString& lang = QStringLiteral("it_IT.UTF-8"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    if (!lcPaper.isEmpty())
        env.insert(QStringLiteral("LC_PAPER"), lcPaper);
    else
        env.remove(QStringLiteral("LC_PAPER"));
    return env;
}

} // namespace

// Prints worksheets as a teacher does: a sheet on the wrong paper, numbers
// drawn as shapes instead of text, a number missing, a name line not in the
// teacher's language, or a page that no longer looks like the reference would
// fail here.
class TestWorksheet : public QObject {
    Q_OBJECT
private slots:
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void printsEveryNumberAsText_data();
    void printsEveryNumberAsText();
    void looksLikeTheReference();
};

void TestWorksheet::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("Italy") << "it_IT.UTF-8" << int(QPageSize::A4);
    QTest::newRow("United Kingdom") << "en_GB.UTF-8" << int(QPageSize::A4);
    QTest::newRow("United States") << "en_US.UTF-8" << int(QPageSize::Letter);
    QTest::newRow("French Canada") << "fr_CA.UTF-8" << int(QPageSize::Letter);
    QTest::newRow("C") << "C.UTF-8" << int(QPageSize::A4);
}

void TestWorksheet::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, paper);
    QCOMPARE(int(Worksheet::pageSizeFor(locale).id()), paper);
}

void TestWorksheet::printsEveryNumberAsText_data()
{
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<QString>("lcPaper");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("nameLine");
    const QString italian = QStringLiteral("Il nome dell'oggetto è ...");
    QTest::newRow("the house on A4") << "1" << 12 << ""
                                     << "595 x 842 pts (A4)"
                                     << "it_IT.UTF-8" << italian;
    QTest::newRow("the extinguisher on Letter") << "6" << 17 << "en_US.UTF-8"
                                                << "612 x 792 pts (letter)"
                                                << "it_IT.UTF-8" << italian;
    QTest::newRow("in English") << "1" << 12 << ""
                                << "595 x 842 pts (A4)"
                                << "en_GB.UTF-8"
                                << "It's called ...";
    QTest::newRow("in French") << "1" << 12 << ""
                               << "595 x 842 pts (A4)"
                               << "fr_FR.UTF-8"
                               << "Ça s'appelle ...";
    QTest::newRow("in German") << "1" << 12 << ""
                               << "595 x 842 pts (A4)"
                               << "de_DE.UTF-8"
                               << "Das heißt ...";
    QTest::newRow("in Spanish") << "1" << 12 << ""
                                << "595 x 842 pts (A4)"
                                << "es_ES.UTF-8"
                                << "Se llama ...";
}

void TestWorksheet::printsEveryNumberAsText()
{
    QFETCH(QString, puzzle);
    QFETCH(int, lastIndex);
    QFETCH(QString, lcPaper);
    QFETCH(QString, pageSize);
    QFETCH(QString, lang);
    QFETCH(QString, nameLine);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const ProgramRun made = run(QStringLiteral(PLIMBORA_MAKER), {"worksheet", puzzle, "-o", pdf},
                                paperLocale(lcPaper, lang));
    QVERIFY2(made.status == 0, made.err.constData());

    const ProgramRun info = run(QStringLiteral("pdfinfo"), {pdf});
    QCOMPARE(info.status, 0);
    QVERIFY2(
        QString::fromUtf8(info.out).contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))),
        info.out.constData());
    QVERIFY2(info.out.contains(pageSize.toUtf8()), info.out.constData());

    const ProgramRun text = run(QStringLiteral("pdftotext"), {pdf, "-"});
    QCOMPARE(text.status, 0);
    const QString words = QString::fromUtf8(text.out);
    QVERIFY2(words.contains(nameLine), qPrintable(words));
    QSet<int> numbers;
    const QRegularExpression number(QStringLiteral("\\b\\d+\\b"));
    for (auto match = number.globalMatch(words); match.hasNext();)
        numbers.insert(match.next().captured().toInt());
    for (int n = 0; n <= lastIndex; ++n)
        QVERIFY2(numbers.contains(n), qPrintable(QStringLiteral("%1 is not on the sheet").arg(n)));
}

// Rendered by poppler and compared with the page as it looked when it was
// checked by eye: the numbers, dots, first segment and name line in their places.
void TestWorksheet::looksLikeTheReference()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(
        run(QStringLiteral(PLIMBORA_MAKER), {"worksheet", "1", "-o", pdf}, paperLocale({})).status,
        0);
    const QString stem = folder.filePath(QStringLiteral("page"));
    QCOMPARE(
        run(QStringLiteral("pdftoppm"), {"-r", "40", "-gray", "-png", "-singlefile", pdf, stem})
            .status,
        0);
    const QImage page =
        QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    const QImage reference = QImage(QStringLiteral(PLIMBORA_MAKER_DATA "/worksheet-form1.png"))
                                 .convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!page.isNull() && !reference.isNull());
    QCOMPARE(page.size(), reference.size());
    // A font's hinting may move a glyph's edge by a pixel; a moved or missing
    // number changes whole blocks. Compare the pictures blurred a little.
    const QImage a = page.scaled(page.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b =
        reference.scaled(reference.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x])) > 64)
                ++differing;
    QVERIFY2(
        differing <= a.width() * a.height() / 400,
        qPrintable(QStringLiteral("%1 pixels differ; the page is in %2").arg(differing).arg(stem)));
    folder.setAutoRemove(differing <= a.width() * a.height() / 400);
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
