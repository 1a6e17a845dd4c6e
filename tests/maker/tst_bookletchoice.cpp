// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookletchoice.h"

#include "catalogue/puzzlecatalogue.h"
#include "puzzlefile/puzzlefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The puzzles a booklet is made of, chosen among the entries of the maker's
// list: built-in rows and files, some that cannot be read.
class TestBookletChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void choosesInListOrderAndNamesWhatIsLeftOut_data();
    void choosesInListOrderAndNamesWhatIsLeftOut();
    void leftOutSentenceStaysShort_data();
    void leftOutSentenceStaysShort();

private:
    // An entry "bN" is built-in row N; "NAME.plimbora" is that file in folder.
    BookletChoice::Entry entry(const QString& token) const;
    // The answer word a token's puzzle must come back with.
    QString answerOf(const QString& token) const;

    QTemporaryDir folder;
};

namespace {

// The answer of the one readable file, found in no built-in row.
const QString kFileAnswer = QStringLiteral("aquilone");

} // namespace

void TestBookletChoice::initTestCase()
{
    QVERIFY(folder.isValid());
    // A readable puzzle written by the maker's own writer, under another answer
    // than the built-in row it is made of.
    PuzzleDefinition puzzle = PuzzleCatalogue::row(6);
    puzzle.answerWord = kFileAnswer;
    puzzle.otherAnswers.clear();
    PuzzleFileError error;
    QVERIFY2(writePuzzleFile(puzzle, folder.filePath(QStringLiteral("good.plimbora")), &error),
             qPrintable(error.text()));
    // Bytes that look like the start of an archive and go nowhere, and an
    // empty file; "missing.plimbora" is never written.
    const std::pair<const char*, QByteArray> bad[] = {
        {"garbage.plimbora", QByteArrayLiteral("PK\x03\x04 this is no puzzle")},
        {"empty.plimbora", QByteArray()},
    };
    for (const auto& [name, bytes] : bad) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
}

BookletChoice::Entry TestBookletChoice::entry(const QString& token) const
{
    if (token.startsWith(QLatin1Char('b')) && !token.contains(QLatin1Char('.')))
        return {token.mid(1).toInt(), QString()};
    return {-1, folder.filePath(token)};
}

QString TestBookletChoice::answerOf(const QString& token) const
{
    if (token == QLatin1String("good.plimbora"))
        return kFileAnswer;
    return PuzzleCatalogue::row(entry(token).builtIn).answerWord;
}

void TestBookletChoice::choosesInListOrderAndNamesWhatIsLeftOut_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("chosen");    // indexes into entries, in the order chosen
    QTest::addColumn<QStringList>("expected"); // the tokens of the puzzles, in order
    QTest::addColumn<QStringList>("leftOut");
    const QStringList builtIns{"b0", "b1", "b2", "b3", "b4"};

    QTest::newRow("none chosen: every entry")
        << builtIns << QList<int>{} << builtIns << QStringList{};
    QTest::newRow("one chosen: every entry")
        << builtIns << QList<int>{3} << builtIns << QStringList{};
    QTest::newRow("several chosen: list order, whatever the order chosen")
        << builtIns << QList<int>{4, 0, 2} << QStringList{"b0", "b2", "b4"} << QStringList{};
    QTest::newRow("a file read among the built-ins")
        << QStringList{"b0", "good.plimbora", "b1"} << QList<int>{}
        << QStringList{"b0", "good.plimbora", "b1"} << QStringList{};
    QTest::newRow("unreadable files named, the rest kept")
        << QStringList{"garbage.plimbora", "b2", "missing.plimbora", "good.plimbora",
                       "empty.plimbora"}
        << QList<int>{} << QStringList{"b2", "good.plimbora"}
        << QStringList{"garbage.plimbora", "missing.plimbora", "empty.plimbora"};
    QTest::newRow("only a chosen unreadable file named")
        << QStringList{"garbage.plimbora", "b1", "empty.plimbora", "b3"} << QList<int>{3, 2}
        << QStringList{"b3"} << QStringList{"empty.plimbora"};
    QTest::newRow("none of the chosen readable")
        << QStringList{"garbage.plimbora", "missing.plimbora", "b0"} << QList<int>{1, 0}
        << QStringList{} << QStringList{"garbage.plimbora", "missing.plimbora"};
    QTest::newRow("an empty list")
        << QStringList{} << QList<int>{} << QStringList{} << QStringList{};
    QTest::newRow("indexes repeated or outside the list")
        << builtIns << QList<int>{2, 9, 2, -1} << QStringList{"b2"} << QStringList{};
}

// A booklet in the order of choosing rather than the list's, one puzzle where
// the teacher clicked one (not every puzzle), a file's puzzle lost or taken for
// a built-in one, an unreadable file dropped unnamed or named by its whole path,
// or an unchosen file named, fails here.
void TestBookletChoice::choosesInListOrderAndNamesWhatIsLeftOut()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, chosen);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, leftOut);

    std::vector<BookletChoice::Entry> list;
    for (const QString& token : std::as_const(entries))
        list.push_back(entry(token));
    const BookletChoice::Puzzles result =
        BookletChoice::choose(list, std::vector<int>(chosen.cbegin(), chosen.cend()));

    QStringList answers;
    for (const PuzzleDefinition& puzzle : result.puzzles)
        answers << puzzle.answerWord;
    QStringList wanted;
    for (const QString& token : std::as_const(expected))
        wanted << answerOf(token);
    QCOMPARE(answers, wanted);
    QCOMPARE(result.leftOut, leftOut);
    // The file's puzzle is the one written, dots and all.
    const qsizetype file = expected.indexOf(QStringLiteral("good.plimbora"));
    if (file >= 0)
        QVERIFY(result.puzzles[std::size_t(file)].dots == PuzzleCatalogue::row(6).dots);
}

void TestBookletChoice::leftOutSentenceStaysShort_data()
{
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{"a.plimbora"}
                         << QStringLiteral("Non si può aprire: «a.plimbora».");
    QTest::newRow("a name with a place marker")
        << QStringList{"%1.plimbora"} << QStringLiteral("Non si può aprire: «%1.plimbora».");
    QTest::newRow("two") << QStringList{"a.plimbora", "b.plimbora"}
                         << QStringLiteral("Non si possono aprire: «a.plimbora», «b.plimbora».");
    QTest::newRow("four, all named")
        << QStringList{"a", "b", "c", "d"}
        << QStringLiteral("Non si possono aprire: «a», «b», «c», «d».");
    QTest::newRow("five, three named")
        << QStringList{"a", "b", "c", "d", "e"}
        << QStringLiteral("Non si possono aprire: «a», «b», «c» e altri 2.");
    QTest::newRow("many, three named")
        << QStringList(500, QStringLiteral("x"))
        << QStringLiteral("Non si possono aprire: «x», «x», «x» e altri 497.");
}

// A sentence said where nothing was left out, the singular for many files or
// the plural for one, a file counted twice or not at all, a name taken for a
// place marker, or a line that grows with every file of a large folder, fails
// here.
void TestBookletChoice::leftOutSentenceStaysShort()
{
    QFETCH(QStringList, leftOut);
    QFETCH(QString, sentence);
    QCOMPARE(BookletChoice::leftOutSentence(leftOut), sentence);
}

QTEST_GUILESS_MAIN(TestBookletChoice)
#include "tst_bookletchoice.moc"
