// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerfields.h"
#include "makerwindow.h"

#include "catalogue/puzzlecatalogue.h"
#include "platform/fonts.h"
#include "puzzlefile/puzzlefile.h"
#include "support/programrun.h"
#include "support/testdoubles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

QString drawingPath(const QString& name)
{
    return QStringLiteral(PLIMBORA_MAKER_DRAWINGS "/") + name;
}

// Every file in folder, hidden ones included.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The maker's window driven as a teacher drives it, with its XDG folders in a
// temporary place and message boxes caught.
class TestMakerWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sliderRemakesThePreview();
    void saveWritesANewReadableFile();
    void badDrawingWritesNothing_data();
    void badDrawingWritesNothing();
    void everyControlIsNamedAndReachedByTab();
    void chosenPuzzleIsShownAndPrinted();
    void bookletHoldsTheChosenPuzzles();
    void bookletNamesTheFilesLeftOut_data();
    void bookletNamesTheFilesLeftOut();
    void unsavedPuzzleIsNotDroppedUnasked_data();
    void unsavedPuzzleIsNotDroppedUnasked();

private:
    // The game's sound and random draw, as in the game's own tests.
    std::unique_ptr<GameDoubles> doubles;
    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<MakerWindow> window;
    QStringList messages;
    QStringList questions; // "save the made puzzle first?" asked
    QMessageBox::StandardButton answer = QMessageBox::Discard;
};

void TestMakerWindow::initTestCase()
{
    installFontSubstitutes();
}

void TestMakerWindow::init()
{
    doubles = std::make_unique<GameDoubles>();
    data = std::make_unique<QTemporaryDir>();
    QVERIFY(data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data->filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data->filePath(QStringLiteral("system"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(data->filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(data->filePath(QStringLiteral("xdg"))));
    messages.clear();
    window = std::make_unique<MakerWindow>();
    window->setMessageHook([this](const QString& line) { messages << line; });
    questions.clear();
    answer = QMessageBox::Discard;
    window->setQuestionHook([this](const QString& line) {
        questions << line;
        return answer;
    });
}

void TestMakerWindow::cleanup()
{
    window.reset();
    data.reset();
    doubles.reset();
}

// A preview that stays on the first puzzle when the slider moves, or a slider
// that does not remake the puzzle with the number asked for, fails here.
void TestMakerWindow::sliderRemakesThePreview()
{
    QVERIFY(window->openDrawing(drawingPath(QStringLiteral("house-line.svg"))));
    QVERIFY(messages.isEmpty());
    QVERIFY(window->puzzle().has_value());
    const int first = window->puzzle()->lastIndex();
    QCOMPARE(window->dotsSlider()->value(), first);
    const QImage before = window->board();
    QVERIFY(!before.isNull());
    QVERIFY(!window->previewLabel()->pixmap().isNull());

    const int wanted = first > 12 ? first - 4 : first + 4;
    window->dotsSlider()->setValue(wanted);
    // Debounced: the puzzle is made once the slider rests.
    QCOMPARE(window->puzzle()->lastIndex(), first);
    QTRY_COMPARE(window->puzzle()->lastIndex(), wanted);
    QVERIFY(window->board() != before);
    QCOMPARE(window->board().size(), before.size());

    // The order changes the numbers on the board at once.
    const QImage crescendo = window->board();
    window->orderBox()->setCurrentIndex(1);
    QCOMPARE(window->puzzle()->numberingOrder, NumberingOrder::Decrescendo);
    QCOMPARE(window->puzzle()->lastIndex(), wanted);
    QVERIFY(window->board() != crescendo);
}

// Salva that writes somewhere else, leaves a half-written or temporary file
// behind, writes a file the game cannot read or with the wrong answers (a
// language's words lost or made up), or
// replaces a file already there, fails here.
void TestMakerWindow::saveWritesANewReadableFile()
{
    const QString folder = MakerWindow::puzzleFolder();
    QCOMPARE(folder, data->filePath(QStringLiteral("home/plimbora/puzzles")));
    QVERIFY(QDir().mkpath(folder));
    const QString taken = folder + QStringLiteral("/house-line.plimbora");
    {
        QFile other(taken);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("the teacher's other file");
    }

    QVERIFY(window->openDrawing(drawingPath(QStringLiteral("house-line.svg"))));
    // No answer yet: nothing is written.
    QVERIFY(window->save().isEmpty());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("house-line.plimbora")});

    window->answerEdit()->setText(QStringLiteral("  casa  casetta "));
    window->answerFields()
        ->languageEdit(QStringLiteral("en"))
        ->setText(QStringLiteral("house home"));
    const QString saved = window->save();
    QCOMPARE(saved, folder + QStringLiteral("/house-line-2.plimbora"));
    const QString again = window->save();
    QCOMPARE(again, folder + QStringLiteral("/house-line-3.plimbora"));
    QCOMPARE(filesIn(folder), QStringList({QStringLiteral("house-line-2.plimbora"),
                                           QStringLiteral("house-line-3.plimbora"),
                                           QStringLiteral("house-line.plimbora")}));
    QFile other(taken);
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("the teacher's other file"));

    PuzzleFileError error;
    const std::optional<PuzzleDefinition> read = readPuzzleFile(saved, &error);
    QVERIFY2(read, qPrintable(error.text()));
    QCOMPARE(read->answerWord, QStringLiteral("casa"));
    QCOMPARE(read->otherAnswers, QStringList{QStringLiteral("casetta")});
    QCOMPARE(read->answersByLanguage.value(QStringLiteral("en")),
             QStringList({QStringLiteral("house"), QStringLiteral("home")}));
    QVERIFY(!read->answersByLanguage.contains(QStringLiteral("fr")));
    QCOMPARE(read->dots, window->puzzle()->dots);
    QCOMPARE(messages.size(), 1);
    // The game's list shows the new files.
    QCOMPARE(window->puzzleList()->count(), 11 + 3);

    // A drawing's name with accents and spaces keeps its letters.
    const QString accented = data->filePath(QStringLiteral("la città è.svg"));
    QVERIFY(QFile::copy(drawingPath(QStringLiteral("house-line.svg")), accented));
    QVERIFY(window->openDrawing(accented));
    window->answerEdit()->setText(QStringLiteral("casa"));
    QCOMPARE(window->save(), folder + QStringLiteral("/la-città-è.plimbora"));
}

void TestMakerWindow::badDrawingWritesNothing_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::newRow("not a picture") << QStringLiteral("not-a-picture.txt");
    QTest::newRow("entities") << QStringLiteral("entities.svg");
    QTest::newRow("external file") << QStringLiteral("external.svg");
    QTest::newRow("too large") << QStringLiteral("huge-20000.png");
    QTest::newRow("blank") << QStringLiteral("blank.png");
    QTest::newRow("missing") << QStringLiteral("no-such-drawing.svg");
}

// A bad drawing that crashes the window, is taken silently, replaces the
// puzzle shown or leads to a file, fails here.
void TestMakerWindow::badDrawingWritesNothing()
{
    QFETCH(QString, drawing);
    QVERIFY(!window->openDrawing(drawingPath(drawing)));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(!messages.front().contains(QLatin1Char('\n')), qPrintable(messages.front()));
    QVERIFY(!window->puzzle().has_value());
    QVERIFY(!window->saveButton()->isEnabled());
    QVERIFY(window->save().isEmpty());
    QVERIFY(!QFileInfo::exists(MakerWindow::puzzleFolder()));

    // After a good drawing, a bad one leaves the good puzzle in place.
    QVERIFY(window->openDrawing(drawingPath(QStringLiteral("house-line.svg"))));
    const std::vector<QPoint> dots = window->puzzle()->dots;
    QVERIFY(!window->openDrawing(drawingPath(drawing)));
    QCOMPARE(window->puzzle()->dots, dots);
}

// A control that Tab never reaches, or that a screen reader can only call by
// its kind, fails here; the answer's fields of each language, unfolded, too.
void TestMakerWindow::everyControlIsNamedAndReachedByTab()
{
    QVERIFY(window->openDrawing(drawingPath(QStringLiteral("house-line.svg"))));
    window->answerFields()->foldButton()->setChecked(true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    window->puzzleList()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window->puzzleList());
    // The focus in the list keeps the puzzle being made.
    QVERIFY(window->saveButton()->isEnabled());

    QSet<QWidget*> reached;
    for (int i = 0; i < 30; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    int focusable = 0;
    for (QWidget* widget : all) {
        if (!widget->isVisibleTo(window.get()) || !widget->isEnabled() ||
            !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        // The list's scroll bars and viewport are parts of the list; the
        // class page is not shown.
        if (!window->puzzlePage()->isAncestorOf(widget) ||
            (widget != window->puzzleList() && window->puzzleList()->isAncestorOf(widget)))
            continue;
        ++focusable;
        QVERIFY2(reached.contains(widget), qPrintable(widget->metaObject()->className()));
        QVERIFY2(!widget->accessibleName().isEmpty(),
                 qPrintable(widget->metaObject()->className()));
    }
    // The page's nine, the fold and the fields of the four other languages.
    QCOMPARE(focusable, 9 + 1 + 4);
    // And the tabs of the two pages.
    QVERIFY(reached.contains(window->pages()->tabBar()));
    QCOMPARE(reached.size(), 9 + 1 + 4 + 1);
}

// A click in the list that shows no board or the wrong one, lets a game's own
// puzzle be saved again as a teacher's, or a worksheet that is not drawn, fails here.
void TestMakerWindow::chosenPuzzleIsShownAndPrinted()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QListWidget* list = window->puzzleList();
    QCOMPARE(list->count(), 11);
    QListWidgetItem* third = list->item(2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(third).center());
    QVERIFY(window->puzzle().has_value());
    QCOMPARE(window->puzzle()->answerWord, QStringLiteral("scarpa"));
    QCOMPARE(window->answerEdit()->text(), QStringLiteral("scarpa"));
    QVERIFY(!window->board().isNull());
    QVERIFY(!window->saveButton()->isEnabled());
    QVERIFY(window->tryButton()->isEnabled());
    QVERIFY(window->save().isEmpty());

    const QString pdf = data->filePath(QStringLiteral("scheda.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(window->print(printer));
    QFile sheet(pdf);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QVERIFY(sheet.read(5) == "%PDF-");
    QVERIFY2(sheet.size() > 2000, qPrintable(QString::number(sheet.size())));
    QVERIFY(messages.isEmpty());
}

// A booklet of every puzzle where a few were chosen (or the reverse), a file
// written when the teacher cancels, or a booklet said to be saved that is not
// there, fails here.
void TestMakerWindow::bookletHoldsTheChosenPuzzles()
{
    QListWidget* list = window->puzzleList();
    QCOMPARE(list->count(), 11);
    QVERIFY(window->bookletButton()->isEnabled());
    QString target;
    QStringList suggested;
    window->setSaveHook([&](const QString& name) {
        suggested << name;
        return target;
    });
    const auto pagesAndText = [](const QString& pdf) {
        const QProcessEnvironment environment = offscreenEnvironment();
        const QByteArray info =
            runProgram(QStringLiteral("pdfinfo"), {pdf}, environment, 30000).out;
        const QByteArray text =
            runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, environment, 30000)
                .out;
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(QString::fromUtf8(info));
        return std::make_pair(pages.hasMatch() ? pages.captured(1).toInt() : -1,
                              QString::fromUtf8(text));
    };

    // Cancelled: nothing written.
    window->bookletButton()->click();
    QCOMPARE(suggested.size(), 1);
    QVERIFY(suggested.first().endsWith(QStringLiteral(".pdf")));
    QCOMPARE(QDir(data->path()).entryList({QStringLiteral("*.pdf")}), QStringList());

    // Two chosen: the cover, their two sheets, the answers.
    list->item(0)->setSelected(true);
    list->item(4)->setSelected(true);
    target = data->filePath(QStringLiteral("two.pdf"));
    window->bookletButton()->click();
    const auto [twoPages, twoText] = pagesAndText(target);
    QCOMPARE(twoPages, 4);
    QVERIFY2(twoText.contains(QStringLiteral(": casa")) &&
                 twoText.contains(QStringLiteral(": bottiglia")) &&
                 !twoText.contains(QStringLiteral(": nave")),
             qPrintable(twoText));

    // One chosen, as after a click: every puzzle shown.
    list->clearSelection();
    list->item(2)->setSelected(true);
    target = data->filePath(QStringLiteral("all.pdf"));
    window->bookletButton()->click();
    QCOMPARE(pagesAndText(target).first, 13);
    QVERIFY(messages.isEmpty());
}

void TestMakerWindow::bookletNamesTheFilesLeftOut_data()
{
    QTest::addColumn<QStringList>("chosen"); // "casa" is the first built-in, the rest files
    QTest::addColumn<QString>("said");       // after "Libretto di N puzzle salvato in PATH."
    QTest::addColumn<int>("puzzles");        // in the booklet; 0: none written
    QTest::newRow("all read") << QStringList{"casa", "bis.plimbora"} << QString() << 2;
    QTest::newRow("two left out")
        << QStringList{"rotto.plimbora", "bis.plimbora", "vuoto.plimbora"}
        << QStringLiteral(" Non si possono aprire: «rotto.plimbora», «vuoto.plimbora».") << 1;
    QTest::newRow("none read") << QStringList{"rotto.plimbora", "vuoto.plimbora"}
                               << QStringLiteral(
                                      "Nessuno dei puzzle scelti si può aprire: il libretto non è "
                                      "salvato.")
                               << 0;
}

// A booklet that drops a chosen file without naming it, names a file that was
// read, changes the line said when every puzzle was read, or is written although
// none of the chosen could be read, fails here.
void TestMakerWindow::bookletNamesTheFilesLeftOut()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, said);
    QFETCH(int, puzzles);

    const QDir folder(MakerWindow::puzzleFolder());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(
        writePuzzleFile(PuzzleCatalogue::row(1), folder.filePath(QStringLiteral("bis.plimbora"))));
    // Bytes that start like a puzzle's archive and go nowhere, and empty files.
    const QStringList broken{"rotto", "vuoto"};
    for (const QString& name : broken) {
        QFile file(folder.filePath(name + QStringLiteral(".plimbora")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (name != QLatin1String("vuoto"))
            QVERIFY(file.write("PK\x03\x04 rotto") > 0);
    }
    // The list is filled when the window opens: a window that finds the files.
    window = std::make_unique<MakerWindow>();
    window->setMessageHook([this](const QString& line) { messages << line; });
    const QString target = data->filePath(QStringLiteral("libretto.pdf"));
    window->setSaveHook(
        [this](const QString&) { return data->filePath(QStringLiteral("libretto.pdf")); });
    QListWidget* list = window->puzzleList();
    QCOMPARE(list->count(), 14);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const QString path = item->data(Qt::UserRole + 1).toString();
        const QString name = path.isEmpty() ? QStringLiteral("casa") : QFileInfo(path).fileName();
        item->setSelected((!path.isEmpty() || row == 0) && chosen.contains(name));
    }
    QCOMPARE(list->selectedItems().size(), chosen.size());

    window->bookletButton()->click();
    const QString status = window->statusLabel()->text();
    if (puzzles == 0) {
        QCOMPARE(messages, QStringList{said});
        QVERIFY(!QFile::exists(target));
        return;
    }
    QVERIFY(messages.isEmpty());
    QVERIFY(QFile::exists(target));
    QCOMPARE(status, QStringLiteral("Libretto di %1 puzzle salvato in %2.%3")
                         .arg(puzzles)
                         .arg(QDir::toNativeSeparators(target), said));
}

void TestMakerWindow::unsavedPuzzleIsNotDroppedUnasked_data()
{
    QTest::addColumn<QString>("action"); // open a drawing, choose in the list, close
    QTest::addColumn<bool>("savedFirst");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QMessageBox::StandardButton>("given");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("kept"); // the made puzzle is still shown, or the window open
    QTest::addColumn<int>("files");
    const auto save = QMessageBox::Save;
    const auto discard = QMessageBox::Discard;
    const auto cancel = QMessageBox::Cancel;
    const QString casa = QStringLiteral("casa");
    QTest::newRow("drawing, save") << "open" << false << casa << save << true << false << 1;
    QTest::newRow("drawing, discard") << "open" << false << casa << discard << true << false << 0;
    QTest::newRow("drawing, cancel") << "open" << false << casa << cancel << true << true << 0;
    QTest::newRow("drawing, save fails: no answer")
        << "open" << false << QString() << save << true << true << 0;
    QTest::newRow("list, save") << "list" << false << casa << save << true << false << 1;
    QTest::newRow("list, cancel") << "list" << false << casa << cancel << true << true << 0;
    QTest::newRow("list, saved before") << "list" << true << casa << cancel << false << false << 1;
    QTest::newRow("close, save") << "close" << false << casa << save << true << false << 1;
    QTest::newRow("close, discard") << "close" << false << casa << discard << true << false << 0;
    QTest::newRow("close, cancel") << "close" << false << casa << cancel << true << true << 0;
    QTest::newRow("close, saved before")
        << "close" << true << casa << cancel << false << false << 1;
}

// A made puzzle lost without a question when another drawing is opened, a
// listed puzzle chosen or the window closed, a question asked about a puzzle
// already saved, or a puzzle dropped although the teacher cancelled or its
// saving failed, fails here.
void TestMakerWindow::unsavedPuzzleIsNotDroppedUnasked()
{
    QFETCH(QString, action);
    QFETCH(bool, savedFirst);
    QFETCH(QString, words);
    QFETCH(QMessageBox::StandardButton, given);
    QFETCH(bool, asked);
    QFETCH(bool, kept);
    QFETCH(int, files);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->openDrawing(drawingPath(QStringLiteral("house-line.svg"))));
    window->answerEdit()->setText(words);
    if (savedFirst)
        QVERIFY(!window->save().isEmpty());
    const std::vector<QPoint> made = window->puzzle()->dots;
    answer = given;

    if (action == QLatin1String("open")) {
        QCOMPARE(window->openDrawing(drawingPath(QStringLiteral("rabbit-silhouette.svg"))), !kept);
    } else if (action == QLatin1String("list")) {
        QListWidget* list = window->puzzleList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
    } else {
        QCOMPARE(window->close(), !kept);
        QCOMPARE(window->isVisible(), kept);
    }
    QCOMPARE(questions.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(questions.front().contains(QStringLiteral("house-line")),
                 qPrintable(questions.front()));
    if (action != QLatin1String("close"))
        QCOMPARE(window->puzzle()->dots == made, kept);
    if (action == QLatin1String("list") && !kept)
        QCOMPARE(window->puzzle()->answerWord, QStringLiteral("scarpa"));
    QCOMPARE(filesIn(MakerWindow::puzzleFolder()).size(), files);
    // Only a failed saving has something to say.
    QCOMPARE(messages.size(), words.isEmpty() ? 1 : 0);
}

QTEST_MAIN(TestMakerWindow)
#include "tst_makerwindow.moc"
