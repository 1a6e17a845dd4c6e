// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makerwindow.h"
#include "notice.h"

#include "answerfields.h"
#include "bookletchoice.h"

#include "classpage.h"
#include "puzzlesaver.h"

#include "catalogue/answerwords.h"
#include "library/puzzlelibrary.h"
#include "maker/booklet.h"
#include "maker/puzzlemaker.h"
#include "maker/worksheet.h"
#include "platform/language.h"
#include "puzzlefile/picturecheck.h"
#include "puzzlefile/puzzlefile.h"
#include "screen/puzzlescreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each list picture is this size: the icons, the grid cells, the blank placeholders and every
// rendered thumbnail use it, so they all line up.
constexpr QSize kThumbnail(120, 90);
// The slider rests this long before the puzzle is made again: making takes
// about a tenth of a second, too long to do for every step of a drag.
constexpr int kDebounceMs = 150;

// The reveal picture of a puzzle on a white ground, as large as fits size.
QImage thumbnail(const PuzzleDefinition& puzzle)
{
    QImage image(kThumbnail, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Kept as the second source: a raster or SVG picture held in the puzzle itself, used only when
    // revealPicture is empty.
    const QByteArray bytes = puzzle.revealPictureData;
    QSvgRenderer svg;
    QImage raster;
    QSizeF natural;
    // A non-empty revealPicture is loaded as SVG and revealPictureData is not looked at, so raster
    // stays null and the SVG branch below draws.
    if (!puzzle.revealPicture.isEmpty())
        svg.load(puzzle.revealPicture);
    else if (!raster.loadFromData(bytes))
        PictureCheck::loadSvg(svg, bytes);
    // The natural size decides the fit: the raster's pixels, or the SVG view box when no raster
    // was loaded.
    if (!raster.isNull())
        natural = raster.size();
    else if (svg.isValid())
        natural = svg.viewBoxF().size();
    // A picture that could not be read, or has no size, leaves the thumbnail plain white rather
    // than failing.
    if (natural.isEmpty())
        return image;
    // For example, a 400×200 picture scales to 120×60 in the 120×90 box, and the offsets place it
    // at (0, 15), centred on the white.
    const QSizeF fitted = natural.scaled(QSizeF(kThumbnail), Qt::KeepAspectRatio);
    const QRectF target(QPointF((kThumbnail.width() - fitted.width()) / 2,
                                (kThumbnail.height() - fitted.height()) / 2),
                        fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!raster.isNull())
        painter.drawImage(target, raster);
    else
        svg.render(&painter, target);
    return image;
}

// The board of a puzzle at its full size, drawn by the game's own screen
// just as it is set up for a child.
QImage gameBoard(const PuzzleDefinition& puzzle)
{
    // The board comes from the same widget the game uses, so the preview cannot drift from what a
    // child sees.
    PuzzleScreen screen(puzzle, -1);
    // With this attribute show() lays the widget out at its full size without a window appearing,
    // and grab() then paints it off screen.
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    screen.SetUpBoard();
    screen.show();
    QImage image = screen.grab().toImage();
    screen.hide();
    return image;
}

} // namespace

// The constructor builds the puzzle page and the class page, wires the controls, then fills the
// list; with no drawing open, only the list, the new-puzzle button and the booklet button start
// out usable.
MakerWindow::MakerWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Plimbora? – crea un puzzle"));
    setAccessibleName(tr("Crea un puzzle"));

    list = new QListWidget(this);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(kThumbnail);
    // Each cell is 144×126: room around the picture and two lines of wrapped name under it.
    list->setGridSize(kThumbnail + QSize(24, 36));
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setWordWrap(true);
    list->setUniformItemSizes(true);
    // Wide enough for two columns of thumbnails plus the frame and scroll bar: 120 × 2 + 80 = 320
    // pixels.
    list->setMinimumWidth(kThumbnail.width() * 2 + 80);
    list->setAccessibleName(tr("Puzzle del gioco"));
    // Several puzzles are chosen for a booklet with Ctrl or Shift.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* listLabel = new QLabel(tr("Puzzle del &gioco:"), this);
    listLabel->setBuddy(list);

    newPuzzle = new QPushButton(tr("&Nuovo puzzle da un disegno…"), this);
    newPuzzle->setAccessibleName(tr("Nuovo puzzle da un disegno"));

    preview = new QLabel(this);
    preview->setAlignment(Qt::AlignCenter);
    // Low enough that the page, the answer's languages unfolded, fits a
    // screen 600 pixels high.
    preview->setMinimumSize(400, 220);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    preview->setAccessibleName(tr("Anteprima del puzzle"));
    preview->setText(tr("Scegli un puzzle o apri un disegno."));
    preview->installEventFilter(this);

    dots = new QSlider(Qt::Horizontal, this);
    dots->setRange(PuzzleMaker::kMinLastIndex, PuzzleMaker::kMaxLastIndex);
    dots->setPageStep(5);
    dots->setAccessibleName(tr("Numero dei puntini"));
    dotsValue = new QLabel(this);
    // Sized for the widest text the label can show, so the slider does not shift as the number
    // grows from one digit to several.
    dotsValue->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0–000")));
    auto* dotsRow = new QHBoxLayout;
    dotsRow->addWidget(dots);
    dotsRow->addWidget(dotsValue);

    order = new QComboBox(this);
    // The combo box's data holds the NumberingOrder as an int; choices() turns it back into the
    // enum.
    order->addItem(tr("crescendo"), int(NumberingOrder::Crescendo));
    order->addItem(tr("decrescendo"), int(NumberingOrder::Decrescendo));
    order->setAccessibleName(tr("Ordine dei numeri"));

    answers = new AnswerFields(this);

    auto* form = new QFormLayout;
    auto* dotsLabel = new QLabel(tr("&Puntini:"), this);
    dotsLabel->setBuddy(dots);
    auto* orderLabel = new QLabel(tr("&Ordine:"), this);
    orderLabel->setBuddy(order);
    auto* answersLabel = new QLabel(tr("&Risposta:"), this);
    answersLabel->setBuddy(answers->ownEdit());
    form->addRow(dotsLabel, dotsRow);
    form->addRow(orderLabel, order);
    form->addRow(answersLabel, answers);

    saveNow = new QPushButton(tr("&Salva"), this);
    saveNow->setAccessibleName(tr("Salva"));
    tryNow = new QPushButton(tr("Pro&va"), this);
    tryNow->setAccessibleName(tr("Prova"));
    printNow = new QPushButton(tr("S&tampa"), this);
    printNow->setAccessibleName(tr("Stampa"));
    bindNow = new QPushButton(tr("Li&bretto…"), this);
    bindNow->setAccessibleName(tr("Libretto"));
    bindNow->setToolTip(tr("Un libretto da stampare, in PDF: i puzzle scelti nell'elenco "
                           "(con Ctrl o Maiusc), o tutti, con le soluzioni in fondo"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveNow);
    buttons->addWidget(tryNow);
    buttons->addWidget(printNow);
    buttons->addWidget(bindNow);

    status = new QLabel(this);
    status->setAccessibleName(tr("Stato"));
    status->setWordWrap(true);

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(list);
    left->addWidget(newPuzzle);
    auto* right = new QVBoxLayout;
    right->addWidget(preview, 1);
    right->addLayout(form);
    right->addLayout(buttons);
    right->addWidget(status);
    makePage = new QWidget(this);
    auto* whole = new QHBoxLayout(makePage);
    whole->addLayout(left);
    whole->addLayout(right, 1);
    classroom = new ClassPage(this);
    tabs = new QTabWidget(this);
    tabs->setAccessibleName(tr("Pagine"));
    tabs->addTab(makePage, tr("Cr&ea un puzzle"));
    tabs->addTab(classroom, tr("&Classe"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(tabs);

    setTabOrder(list, newPuzzle);
    setTabOrder(newPuzzle, dots);
    setTabOrder(dots, order);
    setTabOrder(order, answers->ownEdit());
    setTabOrder(answers->ownEdit(), answers->foldButton());
    // The answer fields own several controls; focus runs from their edit into their fold button
    // and leaves from their last control.
    setTabOrder(answers->lastControl(), saveNow);
    setTabOrder(saveNow, tryNow);
    setTabOrder(tryNow, printNow);
    setTabOrder(printNow, bindNow);

    debounce = new QTimer(this);
    debounce->setSingleShot(true);
    debounce->setInterval(kDebounceMs);
    connect(debounce, &QTimer::timeout, this, &MakerWindow::remake);
    // Every step of a drag restarts the single-shot timer, so remake() runs once, kDebounceMs
    // after the last change; with no drawing the slider only updates its label.
    connect(dots, &QSlider::valueChanged, this, [this](int value) {
        showDotsValue(value);
        if (session.drawing())
            debounce->start();
    });
    // The order is chosen rarely and in one step, so it remakes at once without the debounce.
    connect(order, &QComboBox::currentIndexChanged, this, [this] {
        if (session.drawing())
            remake();
    });
    // Typing an answer changes the made puzzle without remaking it: the session is marked edited
    // so mayDropMade() asks before losing the words.
    answers->setEditedHook([this] {
        session.edited();
        updateButtons();
    });
    connect(newPuzzle, &QPushButton::clicked, this, &MakerWindow::chooseDrawing);
    connect(saveNow, &QPushButton::clicked, this, [this] { save(); });
    connect(tryNow, &QPushButton::clicked, this, &MakerWindow::tryInGame);
    connect(printNow, &QPushButton::clicked, this, &MakerWindow::printDialog);
    connect(bindNow, &QPushButton::clicked, this, &MakerWindow::bookletDialog);
    // A click or Enter chooses a puzzle; the keyboard focus arriving in the
    // list, which makes its first item current, does not replace the puzzle
    // being made.
    const auto choose = [this](QListWidgetItem* item) { chooseListed(list->row(item)); };
    connect(list, &QListWidget::itemClicked, this, choose);
    connect(list, &QListWidget::itemActivated, this, choose);

    // showDotsValue() is also called directly, because setValue() emits nothing when the slider
    // already holds that value.
    dots->setValue(PuzzleMaker::kMinLastIndex);
    showDotsValue(dots->value());
    fillList();
    updateButtons();
    resize(1000, 640);
}

MakerWindow::~MakerWindow() = default;

QLineEdit* MakerWindow::answerEdit() const
{
    return answers->ownEdit();
}

QString MakerWindow::puzzleFolder()
{
    return PuzzleSaver::puzzleFolder();
}

QString MakerWindow::gameProgram()
{
    // Installed, the game's command stands beside this one, as both programs
    // stand side by side in the build tree; else the one on the PATH.
    const QFileInfo beside(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plimbora")));
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("plimbora"));
}

void MakerWindow::fillList()
{
    // Clearing the list also drops any selection, so a booklet made right after a refill takes
    // every puzzle.
    list->clear();
    // Every item has a picture of the same size from the start, so that the
    // grid does not move as the pictures come in.
    QPixmap blank(kThumbnail);
    blank.fill(Qt::white);
    const QIcon placeholder(blank);
    // The order and names the game itself draws from: its eleven, then the
    // files of the puzzle folders.
    const PuzzleLibrary library = PuzzleLibrary::scan(PuzzleLibrary::standardFolders());
    // Built-in entries keep their catalogue index under UserRole and files their path under
    // UserRole + 1; an empty path is how later code tells the two kinds apart.
    for (int i = 0; i < library.count(); ++i) {
        const LibraryEntry& entry = library.entry(i);
        auto* item = new QListWidgetItem(placeholder, QString(), list);
        // A built-in item starts with no text: its name depends on the teacher's language and is
        // set when its thumbnail loads.
        if (entry.isBuiltIn()) {
            item->setData(Qt::UserRole, entry.catalogueIndex);
        } else {
            item->setData(Qt::UserRole + 1, entry.path);
            item->setText(QFileInfo(entry.path).completeBaseName());
            item->setToolTip(entry.path);
        }
    }
    // The pictures come one at a time, after the window is up: a folder of a
    // teacher's files must not hold the window back.
    nextThumbnail = 0;
    QTimer::singleShot(0, this, &MakerWindow::loadNextThumbnail);
}

void MakerWindow::loadNextThumbnail()
{
    // The chain ends here once every row has been handled.
    if (nextThumbnail >= list->count())
        return;
    // The counter is advanced before the load, so an item that fails to read is never tried twice.
    QListWidgetItem* item = list->item(nextThumbnail++);
    PuzzleLibrary library;
    std::optional<PuzzleDefinition> puzzle;
    PuzzleFileError error;
    const QString path = item->data(Qt::UserRole + 1).toString();
    if (path.isEmpty())
        puzzle = library.load(item->data(Qt::UserRole).toInt());
    else
        puzzle = readPuzzleFile(path, &error);
    // The level shown is the one in effect for the puzzle, so the teacher sees which children it
    // suits.
    if (puzzle) {
        item->setIcon(QIcon(QPixmap::fromImage(thumbnail(*puzzle))));
        // By its name (a built-in one's in the teacher's language), with the
        // children it suits.
        const QString name = path.isEmpty()
                                 ? AnswerWords::forLanguage(*puzzle, Language::current()).value(0)
                                 : item->text();
        item->setText(tr("%1 · livello %2").arg(name).arg(puzzle->levelInEffect()));
    } else {
        // An unreadable file stays listed, marked invalid, with the reason in its tooltip rather
        // than vanishing silently.
        item->setText(tr("%1 (non valido)").arg(item->text()));
        item->setToolTip(path + QStringLiteral(": ") + error.italianText());
    }
    // Each call handles one item and queues the next behind pending events, so the window stays
    // responsive between pictures.
    QTimer::singleShot(0, this, &MakerWindow::loadNextThumbnail);
}

void MakerWindow::chooseListed(int row)
{
    QListWidgetItem* item = list->item(row);
    if (!item)
        return;
    // Read before asking: saving the made puzzle fills the list again.
    const QString path = item->data(Qt::UserRole + 1).toString();
    const int builtIn = item->data(Qt::UserRole).toInt();
    // When the teacher cancels or saving fails, the made puzzle stays shown; the current row is
    // cleared with signals blocked so no item looks chosen.
    if (!mayDropMade()) {
        list->blockSignals(true);
        list->setCurrentRow(-1);
        list->blockSignals(false);
        return;
    }
    std::optional<PuzzleDefinition> puzzle;
    PuzzleFileError error;
    if (path.isEmpty()) {
        PuzzleLibrary library;
        puzzle = library.load(builtIn);
    } else {
        puzzle = readPuzzleFile(path, &error);
    }
    // A puzzle that cannot be read leaves the one shown in place.
    if (!puzzle) {
        tell(tr("Non si può aprire «%1»: %2").arg(QFileInfo(path).fileName(), error.italianText()));
        return;
    }
    session.choose(std::move(*puzzle), path);
    // The answer field lists the main answer first, then the other accepted answers, the same
    // order answerWords() gives back.
    QStringList words = session.puzzle()->otherAnswers;
    words.prepend(session.puzzle()->answerWord);
    // A built-in puzzle's words in the other languages come with the game.
    answers->setWords(words, AnswerWords::everyLanguage(*session.puzzle()));
    status->setText(path.isEmpty() ? tr("Un puzzle del gioco.") : path);
    showBoard();
}

void MakerWindow::chooseDrawing()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Nuovo puzzle da un disegno"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        tr("Disegni (*.svg *.png *.jpg *.jpeg)"));
    // An empty path means the dialog was cancelled; nothing changes.
    if (!path.isEmpty())
        openDrawing(path);
}

bool MakerWindow::openDrawing(const QString& path)
{
    QString error;
    // The drawing is read before the teacher is asked about unsaved work, so a bad file never
    // brings up the question.
    std::optional<Drawing> read = Drawing::fromFile(path, &error);
    if (!read) {
        tell(tr("Non si può usare il disegno «%1»: %2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    if (!mayDropMade())
        return false;
    // The first time, the number of dots suits the figure.
    QString why;
    QString note;
    // A lastIndex of 0 leaves the number of dots to the figure; later remakes pass the slider's
    // value instead.
    if (!session.openDrawing(std::move(*read), QFileInfo(path).completeBaseName(), choices(0), &why,
                             &note)) {
        tell(tr("Non si può fare un puzzle di «%1»: %2")
                 .arg(QFileInfo(path).completeBaseName(), why));
        return false;
    }
    showMade(note);
    // The list selection is cleared without emitting, since the puzzle shown no longer belongs to
    // any listed item.
    list->blockSignals(true);
    list->setCurrentRow(-1);
    list->blockSignals(false);
    // The words of an earlier drawing are not this one's.
    answers->clear();
    return true;
}

void MakerWindow::remake()
{
    // Stopping the timer keeps a pending debounce from remaking a second time when remake() is
    // reached another way.
    debounce->stop();
    remakeWith(dots->value());
}

MakingSession::Choices MakerWindow::choices(int lastIndex) const
{
    return {lastIndex, NumberingOrder(order->currentData().toInt()), answerWords()};
}

bool MakerWindow::remakeWith(int lastIndex)
{
    QString error;
    QString note;
    // When making fails the session's puzzle is not replaced by this call, so the board shown
    // stays as it was.
    if (!session.remake(choices(lastIndex), &error, &note)) {
        // A slider pulled past what the figure has room for keeps the last
        // puzzle; a new drawing that cannot be made is said in a box.
        if (lastIndex > 0)
            status->setText(tr("Troppi puntini per questo disegno: %1").arg(error));
        else
            tell(tr("Non si può fare un puzzle di «%1»: %2").arg(session.drawingName(), error));
        return false;
    }
    showMade(note);
    return true;
}

void MakerWindow::showMade(const QString& note)
{
    const int lastIndex = session.puzzle()->lastIndex();
    // Signals are blocked so setting the slider to the made count does not restart the debounce
    // and remake the same puzzle.
    dots->blockSignals(true);
    dots->setValue(lastIndex);
    dots->blockSignals(false);
    showDotsValue(lastIndex);
    // The maker's note is in English, for the command line: here it is said in
    // the window's words.
    const QString count = tr("%1 puntini.").arg(lastIndex + 1);
    // A non-empty note only switches on the fixed Italian sentence; the note's own English text is
    // never shown here.
    status->setText(note.isEmpty()
                        ? count
                        : count + QLatin1Char(' ') +
                              tr("I puntini seguono il contorno meno da vicino del dovuto: il "
                                 "disegno è troppo fine o intricato per tanti puntini."));
    showBoard();
}

void MakerWindow::showDotsValue(int lastIndex)
{
    // The numbers a child will join, as the board shows them.
    dotsValue->setText(QStringLiteral("0–%1").arg(lastIndex));
}

void MakerWindow::showBoard()
{
    // With no puzzle the image is null, and showPreview() then leaves the label as it stands.
    boardImage = session.puzzle() ? gameBoard(*session.puzzle()) : QImage();
    showPreview();
    updateButtons();
}

void MakerWindow::showPreview()
{
    if (boardImage.isNull())
        return;
    QPixmap pixmap = QPixmap::fromImage(boardImage);
    // Never larger than the game draws it; smaller where the window has less room.
    if (pixmap.width() > preview->width() || pixmap.height() > preview->height())
        pixmap = pixmap.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    preview->setPixmap(pixmap);
}

bool MakerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The preview changes size with the window, and when the answer's
    // languages unfold under it: the board is fitted to it again each time.
    if (watched == preview && event->type() == QEvent::Resize)
        showPreview();
    // The event is always passed on, so the preview still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void MakerWindow::updateButtons()
{
    // The slider and order act on a drawing, so a built-in puzzle cannot be remade; answers and
    // saving need a made puzzle, while trying and printing work for any puzzle shown.
    dots->setEnabled(session.drawing().has_value());
    order->setEnabled(session.drawing().has_value());
    answers->setEnabled(session.isMade());
    saveNow->setEnabled(session.isMade());
    tryNow->setEnabled(session.puzzle().has_value());
    printNow->setEnabled(session.puzzle().has_value());
}

QStringList MakerWindow::answerWords() const
{
    return answers->words();
}

QString MakerWindow::save()
{
    // An empty return means nothing was saved; mayDropMade() relies on that.
    if (!session.isMade() || !session.puzzle())
        return {};
    const QStringList words = answerWords();
    if (words.isEmpty()) {
        tell(tr("Scrivi la risposta prima di salvare: il nome dell'oggetto."));
        answers->setFocus();
        return {};
    }
    // The puzzle is serialised before the folder is touched, so a puzzle that cannot be written
    // creates no folder or file.
    const PuzzleDefinition puzzle = session.withAnswers(words, answers->wordsByLanguage());
    PuzzleFileError fault;
    const std::optional<QByteArray> bytes = serialisePuzzle(puzzle, &fault);
    if (!bytes) {
        tell(tr("Non si può salvare il puzzle: %1").arg(fault.italianText()));
        return {};
    }
    const QString folder = puzzleFolder();
    PuzzleSaver::Fault saveFault = PuzzleSaver::Fault::None;
    // saveNew picks a name no other file in the folder has, starting from the drawing's name.
    QString target = PuzzleSaver::saveNew(*bytes, folder,
                                          PuzzleSaver::fileStem(session.drawingName()), &saveFault);
    switch (saveFault) {
    case PuzzleSaver::Fault::None:
        break;
    case PuzzleSaver::Fault::NoFolder:
        tell(tr("Non si può creare la cartella «%1».").arg(folder));
        return {};
    case PuzzleSaver::Fault::CannotWrite:
        tell(tr("Non si può scrivere nella cartella «%1».").arg(folder));
        return {};
    case PuzzleSaver::Fault::NoName:
        tell(tr("Non si può salvare il puzzle nella cartella «%1».").arg(folder));
        return {};
    }
    // The session records the puzzle exactly as written, so a later edit is seen as unsaved again;
    // the list is refilled so the new file appears among the teacher's.
    session.markSaved(puzzle, target);
    status->setText(tr("Salvato in %1").arg(target));
    fillList();
    updateButtons();
    return target;
}

void MakerWindow::tryInGame()
{
    if (!session.puzzle())
        return;
    const QString game = gameProgram();
    if (game.isEmpty()) {
        tell(tr("Il gioco «plimbora» non è installato."));
        return;
    }
    // The game is given the puzzle as a file: the saved one, or one written
    // only for trying, as it stands now.
    QString file = session.isSaved() ? session.path() : QString();
    if (file.isEmpty()) {
        // The temporary folder is made on the first try and kept in the window, so later tries
        // write into the same one.
        if (!tryFolder)
            tryFolder = std::make_unique<QTemporaryDir>();
        PuzzleDefinition puzzle =
            session.isMade() ? session.withAnswers(answerWords(), answers->wordsByLanguage())
                             : *session.puzzle();
        // A placeholder answer is put in when none is typed, since the saving refuses a puzzle
        // without one.
        if (puzzle.answerWord.isEmpty())
            puzzle.answerWord = QStringLiteral("prova");
        const QString& name = session.drawingName();
        file =
            tryFolder->filePath(PuzzleSaver::fileStem(name.isEmpty() ? puzzle.screenName : name) +
                                QStringLiteral(".plimbora"));
        PuzzleFileError fault;
        if (!tryFolder->isValid() || !writePuzzleFile(puzzle, file, &fault)) {
            tell(tr("Non si può provare il puzzle: %1").arg(fault.italianText()));
            return;
        }
    }
    // The game runs on its own; the maker does not wait for it or watch how it ends.
    if (!QProcess::startDetached(game, {file}))
        tell(tr("Non si può avviare il gioco «%1».").arg(game));
}

bool MakerWindow::print(QPrinter& printer)
{
    if (!session.puzzle())
        return false;
    QPainter painter;
    // begin() fails when the printer cannot be opened; nothing is drawn then.
    if (!painter.begin(&printer))
        return false;
    // The printed sheet carries the answers as typed, even ones not yet saved.
    const PuzzleDefinition puzzle = session.withAnswers(answerWords(), answers->wordsByLanguage());
    // The sheet fills the printable area, in device pixels at the printer's resolution, with its
    // origin at the top left of that area.
    Worksheet::draw(
        painter,
        QRectF(QPointF(0, 0),
               QSizeF(printer.pageLayout().paintRectPixels(printer.resolution()).size())),
        puzzle);
    // The result of end() is returned, so a failure while finishing the job also reaches
    // printDialog().
    return painter.end();
}

void MakerWindow::printDialog()
{
    // The paper size is set before the dialog, so the teacher starts from the local size and can
    // still change it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(Worksheet::localPageSize());
    printer.setDocName(session.drawingName().isEmpty() ? QStringLiteral("Plimbora?")
                                                       : session.drawingName());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Stampa la scheda"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!print(printer))
        tell(tr("Non si può stampare la scheda."));
}

BookletChoice::Puzzles MakerWindow::bookletPuzzles() const
{
    std::vector<BookletChoice::Entry> entries;
    entries.reserve(std::size_t(list->count()));
    // Every row goes in, with both its catalogue index and its path, so BookletChoice can load
    // built-in and file puzzles alike.
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        entries.push_back(
            {item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).toString()});
    }
    std::vector<int> chosen;
    // The selection is given as row numbers into entries.
    for (const QListWidgetItem* item : list->selectedItems())
        chosen.push_back(list->row(item));
    return BookletChoice::choose(entries, chosen);
}

bool MakerWindow::writeBooklet(const QString& path)
{
    BookletChoice::Puzzles chosen = bookletPuzzles();
    if (chosen.puzzles.empty()) {
        tell(tr("Nessuno dei puzzle scelti si può aprire: il libretto non è salvato."));
        return false;
    }
    Booklet::Contents contents;
    // The count is taken before the puzzles are moved into contents, for the sentence written
    // after the PDF.
    const int count = int(chosen.puzzles.size());
    contents.puzzles = std::move(chosen.puzzles);
    const QPageSize paper = Worksheet::localPageSize();
    QString error;
    // The wait cursor is put back before any message box, so the box does not appear with a busy
    // cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = Booklet::writePdf(contents, path, paper, &error);
    QGuiApplication::restoreOverrideCursor();
    if (!written) {
        tell(tr("Non si può salvare il libretto «%1»: %2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    // %n picks the singular or plural form for the number of puzzles.
    const QString line = tr("Libretto di %n puzzle salvato in %1.", nullptr, count)
                             .arg(QDir::toNativeSeparators(path));
    // The booklet holds the puzzles that could be read; the teacher learns
    // which files were left out of it.
    const QString leftOut = BookletChoice::leftOutSentence(chosen.leftOut);
    status->setText(leftOut.isEmpty() ? line : line + QLatin1Char(' ') + leftOut);
    return true;
}

void MakerWindow::bookletDialog()
{
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(tr("libretto-plimbora.pdf"));
    QString path;
    // A save hook stands in for the dialog, so a test can write a booklet without a window to
    // click.
    if (saveAs) {
        path = saveAs(suggested);
    } else {
        // The dialog adds the suffix before it asks whether to replace a file.
        QFileDialog dialog(this, tr("Salva il libretto"), suggested, tr("PDF (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    if (!path.isEmpty())
        writeBooklet(path);
}

void MakerWindow::setMessageHook(MessageHook hook)
{
    message = std::move(hook);
    // The class page receives the same hook, so both pages show their messages the same way.
    classroom->setMessageHook(message);
}

bool MakerWindow::mayDropMade()
{
    // Nothing unsaved means nothing to ask: choosing, opening or closing goes ahead.
    if (!session.hasUnsaved())
        return true;
    const QString line =
        tr("Il puzzle fatto da «%1» non è salvato. Salvarlo?").arg(session.drawingName());
    // Cancel is the fallback answer: anything that is neither Save nor Discard keeps the made
    // puzzle.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    if (question) {
        answer = question(line);
    } else {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Plimbora?"), line,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Save);
        box.button(QMessageBox::Save)->setText(tr("Salva"));
        box.button(QMessageBox::Discard)->setText(tr("Non salvare"));
        box.button(QMessageBox::Cancel)->setText(tr("Annulla"));
        answer = QMessageBox::StandardButton(box.exec());
    }
    if (answer == QMessageBox::Discard)
        return true;
    if (answer == QMessageBox::Save)
        return !save().isEmpty();
    return false;
}

void MakerWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the close event keeps the window open with the unsaved puzzle in it.
    if (mayDropMade())
        event->accept();
    else
        event->ignore();
}

void MakerWindow::tell(const QString& line)
{
    showNotice(this, status, message, line);
}
