// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classpage.h"
#include "notice.h"

#include "catalogue/puzzlecatalogue.h"
#include "puzzlefile/puzzlefile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <array>
#include <cstring>
#include <optional>

namespace {

// The eleven keys in the order of the page's rows. A key's position here is also its grid row, its
// slot in systemValues, its entry in showSystem's two arrays and its case in flagBox's switch, so
// adding or moving a key means changing all of these together.
constexpr std::array kKeys = {
    SettingsKey::kFullscreen, SettingsKey::kNoquit,   SettingsKey::kSound,   SettingsKey::kPuzzles,
    SettingsKey::kStart,      SettingsKey::kLanguage, SettingsKey::kLevel,   SettingsKey::kGuide,
    SettingsKey::kAnswer,     SettingsKey::kVoice,    SettingsKey::kCounting};
// The keys that take true or false, in the order of the page.
constexpr std::array kFlagKeys = {SettingsKey::kFullscreen, SettingsKey::kNoquit,
                                  SettingsKey::kSound, SettingsKey::kGuide, SettingsKey::kVoice};

// Compares by content with strcmp, so any string equal to a key's name matches, not only the
// SettingsKey constant itself.
int keyIndex(const char* key)
{
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (std::strcmp(kKeys[i], key) == 0)
            return int(i);
    }
    // An unknown key gives -1, which systemLabel turns into nullptr and flagBox into its default
    // nullptr.
    return -1;
}

// The choices of the puzzles and start boxes, as their items' data.
const QString kUnset;
// Data of the choices that need more than the choice itself. "folder" is never written: the path
// goes in its place. For start, neither "number" nor "file" is written: the spin box's number or
// the file's path is.
const QString kFolderChoice = QStringLiteral("folder");
const QString kNumberChoice = QStringLiteral("number");
const QString kFileChoice = QStringLiteral("file");

// A path as an INI value that QSettings reads back as it stands: quoted, with
// its backslashes and quotes escaped, unless it has only plain characters.
// None for no path, or one with control characters, which a line cannot hold.
std::optional<QString> iniValue(const QString& path)
{
    // No path means no value, so text() leaves the key out and update says that it will not be
    // written.
    if (path.isEmpty())
        return std::nullopt;
    bool plain = true;
    for (const QChar c : path) {
        // A character below 0x20 or DEL, such as a newline, would break the key=value line in two,
        // so the path is refused rather than written.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return std::nullopt;
        // Plain means only letters, digits and / . _ - + ~. So "~/puzzles/zoo" is written bare,
        // while a path with a space, a colon or a backslash is quoted.
        if (!c.isLetterOrNumber() && !QStringLiteral("/._-+~").contains(c))
            plain = false;
    }
    if (plain)
        return path;
    // Backslashes are doubled before quotes are escaped, so the backslashes added for the quotes
    // are not doubled again. For example, a\b"c becomes "a\\b\"c".
    QString quoted = path;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The item data is -1, 1 or 0. text() skips -1 and writes true for 1 and false for 0, and loadUser
// finds the item by int(value), or by -1 when the key is not the user's.
QComboBox* flagCombo(QWidget* parent, const QString& name)
{
    auto* box = new QComboBox(parent);
    box->addItem(QCoreApplication::translate("ClassPage", "come nel sistema"), -1);
    box->addItem(QCoreApplication::translate("ClassPage", "sì"), 1);
    box->addItem(QCoreApplication::translate("ClassPage", "no"), 0);
    box->setAccessibleName(name);
    return box;
}

// The text for the system column. A folder choice shows the folder itself, since that is what the
// key holds.
QString puzzlesText(const ClassroomSettings& settings)
{
    switch (settings.puzzles) {
    case PuzzleChoice::All:
        return QCoreApplication::translate("ClassPage", "tutti");
    case PuzzleChoice::Builtin:
        return QCoreApplication::translate("ClassPage", "solo quelli del gioco");
    case PuzzleChoice::Files:
        return QCoreApplication::translate("ClassPage", "solo i file");
    case PuzzleChoice::Folder:
        return settings.puzzleFolder;
    }
    // Reached only by a value outside the four cases, which shows as empty.
    return {};
}

} // namespace

// Builds every control, lays them out in rows that follow kKeys, wires each change to update, and
// ends with reload, so the page opens showing the files as the game reads them.
ClassPage::ClassPage(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Classe"));

    fullscreen = flagCombo(this, tr("Schermo intero"));
    noquit = flagCombo(this, tr("Non si chiude"));
    sound = flagCombo(this, tr("Suoni"));
    guide = flagCombo(this, tr("Segna il prossimo punto"));
    answer = new QComboBox(this);
    answer->addItem(tr("come nel sistema"), kUnset);
    answer->addItem(tr("scritta"), QStringLiteral("type"));
    answer->addItem(tr("scelta fra tre disegni"), QStringLiteral("pictures"));
    answer->setAccessibleName(tr("Risposta"));
    voice = flagCombo(this, tr("Voce"));

    puzzles = new QComboBox(this);
    puzzles->addItem(tr("come nel sistema"), kUnset);
    puzzles->addItem(tr("tutti: del gioco e file"), QStringLiteral("all"));
    puzzles->addItem(tr("solo quelli del gioco"), QStringLiteral("builtin"));
    puzzles->addItem(tr("solo i file dei puzzle"), QStringLiteral("files"));
    puzzles->addItem(tr("solo una cartella"), kFolderChoice);
    puzzles->setAccessibleName(tr("Puzzle da giocare"));
    folder = new QLineEdit(this);
    folder->setAccessibleName(tr("Cartella dei puzzle"));
    folder->setPlaceholderText(tr("la cartella dei file .plimbora"));
    pickFolder = new QPushButton(tr("Carte&lla…"), this);
    pickFolder->setAccessibleName(tr("Scegli la cartella dei puzzle"));

    start = new QComboBox(this);
    start->addItem(tr("come nel sistema"), kUnset);
    start->addItem(tr("un puzzle del gioco"), kNumberChoice);
    start->addItem(tr("un file"), kFileChoice);
    start->setAccessibleName(tr("Primo puzzle"));
    startNumber = new QSpinBox(this);
    // Numbers above the catalogue's count cannot be shown here. This is why reload reports such a
    // start as a problem and loadUser leaves start unset.
    startNumber->setRange(1, PuzzleCatalogue::count());
    startNumber->setAccessibleName(tr("Numero del primo puzzle"));
    startFile = new QLineEdit(this);
    startFile->setAccessibleName(tr("File del primo puzzle"));
    startFile->setPlaceholderText(tr("un file .plimbora"));
    pickFile = new QPushButton(tr("&File…"), this);
    pickFile->setAccessibleName(tr("Scegli il file del primo puzzle"));

    // Each language by its own name, as a teacher who speaks it looks for it.
    language = new QComboBox(this);
    language->addItem(tr("come nel sistema"), kUnset);
    // The array's size is taken from kLanguageCodes, so a list with more names than codes does not
    // compile. Each item's data is the code that loadUser looks for and text() writes.
    const std::array<std::pair<const char*, const char*>, kLanguageCodes.size()> names = {{
        {"it", "italiano"},
        {"en", "English"},
        {"fr", "français"},
        {"de", "Deutsch"},
        {"es", "español"},
    }};
    for (const auto& [code, name] : names)
        language->addItem(QString::fromUtf8(name), QLatin1String(code));
    language->setAccessibleName(tr("Lingua"));

    level = new QComboBox(this);
    level->addItem(tr("come nel sistema"), kUnset);
    level->addItem(tr("tutti i puzzle"), QStringLiteral("all"));
    level->addItem(tr("1: quattro e cinque anni"), QStringLiteral("1"));
    level->addItem(tr("2: sei e sette anni"), QStringLiteral("2"));
    level->addItem(tr("3: otto anni e più"), QStringLiteral("3"));
    level->setAccessibleName(tr("Livello"));

    counting = new QComboBox(this);
    counting->addItem(tr("come nel sistema"), kUnset);
    counting->addItem(tr("per uno: 0, 1, 2, 3…"), QStringLiteral("1"));
    counting->addItem(tr("per due: 0, 2, 4, 6…"), QStringLiteral("2"));
    counting->addItem(tr("per cinque: 0, 5, 10, 15…"), QStringLiteral("5"));
    counting->addItem(tr("per dieci: 0, 10, 20, 30…"), QStringLiteral("10"));
    counting->addItem(tr("lettere: A, B, C, D…"), QStringLiteral("letters"));
    counting->setAccessibleName(tr("Conta"));

    auto* grid = new QGridLayout;
    // index is both the grid row and the systemValues slot, so each call must use the key's
    // position in kKeys. The label's buddy is the combo box even when a whole row of controls is
    // laid out, so the mnemonic focuses the choice first.
    const auto row = [&](int index, const QString& label, QWidget* control, QLayout* controls) {
        auto* name = new QLabel(label, this);
        name->setBuddy(control);
        grid->addWidget(name, index, 0);
        if (controls)
            grid->addLayout(controls, index, 1);
        else
            grid->addWidget(control, index, 1);
        systemValues[index] = new QLabel(this);
        systemValues[index]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(systemValues[index], index, 2);
    };
    auto* puzzlesRow = new QHBoxLayout;
    puzzlesRow->addWidget(puzzles);
    puzzlesRow->addWidget(folder, 1);
    puzzlesRow->addWidget(pickFolder);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(start);
    startRow->addWidget(startNumber);
    startRow->addWidget(startFile, 1);
    startRow->addWidget(pickFile);
    // Rows 0 to 10 in kKeys' order. showSystem fills systemValues by the same indexes.
    row(0, tr("Schermo &intero:"), fullscreen, nullptr);
    row(1, tr("Non si c&hiude:"), noquit, nullptr);
    row(2, tr("S&uoni:"), sound, nullptr);
    row(3, tr("Puzzle &da giocare:"), puzzles, puzzlesRow);
    row(4, tr("Pri&mo puzzle:"), start, startRow);
    row(5, tr("Lin&gua:"), language, nullptr);
    row(6, tr("Li&vello:"), level, nullptr);
    row(7, tr("Segna il &prossimo punto:"), guide, nullptr);
    row(8, tr("&Risposta:"), answer, nullptr);
    row(9, tr("&Voce che dice i numeri:"), voice, nullptr);
    row(10, tr("&Conta:"), counting, nullptr);
    grid->setColumnStretch(1, 1);

    auto* intro = new QLabel(tr("Le impostazioni del gioco per questo account. Dove "
                                "resta «come nel sistema» vale il file di sistema, "
                                "indicato a destra."),
                             this);
    intro->setWordWrap(true);

    // Plain text, since the problem lines quote file names and values that rich text would
    // otherwise read as markup.
    problems = new QLabel(this);
    problems->setAccessibleName(tr("Problemi nei file delle impostazioni"));
    problems->setTextFormat(Qt::PlainText);
    problems->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dropped = new QLabel(this);
    dropped->setAccessibleName(tr("Righe che Salva non riscrive"));
    dropped->setTextFormat(Qt::PlainText);
    dropped->setWordWrap(true);

    filePath = new QLabel(this);
    filePath->setTextFormat(Qt::PlainText);
    filePath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileText = new QPlainTextEdit(this);
    fileText->setReadOnly(true);
    fileText->setTabChangesFocus(true);
    fileText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    fileText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    fileText->setPlaceholderText(tr("(vuoto: per ogni chiave vale il file di sistema)"));
    fileText->setAccessibleName(tr("Testo del file delle impostazioni"));
    filePath->setBuddy(fileText);

    saveNow = new QPushButton(tr("&Salva"), this);
    saveNow->setAccessibleName(tr("Salva le impostazioni"));
    status = new QLabel(this);
    status->setAccessibleName(tr("Stato"));
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status, 1);
    buttons->addWidget(saveNow);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(intro);
    whole->addLayout(grid);
    whole->addWidget(problems);
    whole->addWidget(dropped);
    whole->addWidget(filePath);
    whole->addWidget(fileText, 1);
    whole->addLayout(buttons);

    // Tab order follows the page from top to bottom, including the folder and file controls that
    // sit inside their rows.
    setTabOrder(fullscreen, noquit);
    setTabOrder(noquit, sound);
    setTabOrder(sound, puzzles);
    setTabOrder(puzzles, folder);
    setTabOrder(folder, pickFolder);
    setTabOrder(pickFolder, start);
    setTabOrder(start, startNumber);
    setTabOrder(startNumber, startFile);
    setTabOrder(startFile, pickFile);
    setTabOrder(pickFile, language);
    setTabOrder(language, level);
    setTabOrder(level, guide);
    setTabOrder(guide, answer);
    setTabOrder(answer, voice);
    setTabOrder(voice, counting);
    setTabOrder(counting, fileText);
    setTabOrder(fileText, saveNow);

    // Any change of choice, path or number runs update, which keeps the previewed text and the
    // status line in step with the controls.
    for (QComboBox* box : {fullscreen, noquit, sound, puzzles, start, language, level, guide,
                           answer, voice, counting})
        connect(box, &QComboBox::currentIndexChanged, this, &ClassPage::update);
    connect(folder, &QLineEdit::textChanged, this, &ClassPage::update);
    connect(startFile, &QLineEdit::textChanged, this, &ClassPage::update);
    connect(startNumber, &QSpinBox::valueChanged, this, &ClassPage::update);
    connect(pickFolder, &QPushButton::clicked, this, &ClassPage::chooseFolder);
    connect(pickFile, &QPushButton::clicked, this, &ClassPage::chooseStartFile);
    // The lambda drops save's bool, which only callers such as tests use.
    connect(saveNow, &QPushButton::clicked, this, [this] { save(); });

    // Called last because it fills and reads every control built above; it ends with update.
    reload();
}

QString ClassPage::userFile()
{
    // The user's file from the standard sources built with no arguments. reload and showDropped
    // use the same file, so the page, the preview and Salva all agree.
    return SettingsSources::standard({}).userFile;
}

QComboBox* ClassPage::flagBox(const char* key) const
{
    // The cases are positions in kKeys: 0 fullscreen, 1 noquit, 2 sound, 7 guide, 9 voice. Every
    // key in kFlagKeys has a case, so text() can use the result without checking for null.
    switch (keyIndex(key)) {
    case 0:
        return fullscreen;
    case 1:
        return noquit;
    case 2:
        return sound;
    case 7:
        return guide;
    case 9:
        return voice;
    default:
        return nullptr;
    }
}

QLabel* ClassPage::systemLabel(const char* key) const
{
    const int index = keyIndex(key);
    // Unknown keys give nullptr instead of reading outside systemValues.
    return index < 0 ? nullptr : systemValues[index];
}

void ClassPage::reload()
{
    // The two layers apart, each read by the game's own reader: what the
    // system-wide files give, and what the user's file sets over it.
    const SettingsSources all = SettingsSources::standard({});
    // Each reading has a single layer, so an origin in the user reading that names the user file
    // means the value came from that file alone, and the system reading holds only the system-wide
    // files' values.
    SettingsSources systemOnly;
    systemOnly.systemFiles = all.systemFiles;
    SettingsSources userOnly;
    userOnly.userFile = all.userFile;
    const SettingsReading system = readSettings(systemOnly);
    const SettingsReading user = readSettings(userOnly);

    QStringList lines;
    // The system's problems are listed first, then the user's.
    for (const SettingsProblem& problem : system.problems + user.problems)
        lines << problem.text();
    const ClassroomSettings& set = user.settings;
    // A start number above the catalogue's count that comes from the user's file is reported here,
    // with its file and line, because the page drops it. loadUser shows start as unset, and
    // showDropped lists the line as lost.
    if (set.startOrigin.file == all.userFile && set.startFile.isEmpty() &&
        set.startNumber > PuzzleCatalogue::count())
        lines << SettingsProblem{set.startOrigin,
                                 tr("the game has only %1 puzzles").arg(PuzzleCatalogue::count())}
                     .text();
    // The heading is set even when there are no lines, but the label is then hidden.
    problems->setText(tr("Problemi (la riga è ignorata dal gioco):\n") +
                      lines.join(QLatin1Char('\n')));
    problems->setVisible(!lines.isEmpty());

    // showSystem only reads item texts, not current indexes, so its order against loadUser does
    // not matter. update runs at the end in case no index changed, because then no signal would
    // have refreshed the preview.
    showSystem(system.settings);
    loadUser(set, all.userFile);
    showDropped(set, all.userFile);
    update();
}

void ClassPage::loadUser(const ClassroomSettings& settings, const QString& file)
{
    // A key counts as set on this page only when the reader took it from the user's file.
    // Otherwise its control shows item 0, "come nel sistema".
    const auto mine = [&](const SettingsOrigin& origin) { return origin.file == file; };
    const auto flag = [&](QComboBox* box, bool value, const SettingsOrigin& origin) {
        box->setCurrentIndex(box->findData(mine(origin) ? int(value) : -1));
    };
    flag(fullscreen, settings.fullscreen, settings.fullscreenOrigin);
    flag(noquit, settings.noquit, settings.noquitOrigin);
    flag(sound, settings.sound, settings.soundOrigin);
    flag(guide, settings.guide, settings.guideOrigin);
    flag(voice, settings.voice, settings.voiceOrigin);
    answer->setCurrentIndex(mine(settings.answerOrigin)
                                ? answer->findData(settings.valueText(SettingsKey::kAnswer))
                                : 0);

    // Cleared first, so a folder from an earlier reload does not stay behind once puzzles is no
    // longer a folder choice.
    folder->clear();
    if (!mine(settings.puzzlesOrigin))
        puzzles->setCurrentIndex(0);
    else if (settings.puzzles == PuzzleChoice::Folder) {
        puzzles->setCurrentIndex(puzzles->findData(kFolderChoice));
        folder->setText(settings.puzzleFolder);
    } else {
        // The other choices are found by their item data ("all", "builtin" or "files") matched
        // against the key's text.
        puzzles->setCurrentIndex(puzzles->findData(settings.valueText(SettingsKey::kPuzzles)));
    }

    // Both start fields are reset, so only the kind of start the file gives fills in a value.
    startFile->clear();
    startNumber->setValue(1);
    // The same out-of-range check as in reload and showDropped, so the three agree on what is
    // dropped.
    if (!mine(settings.startOrigin) || settings.startNumber > PuzzleCatalogue::count()) {
        start->setCurrentIndex(0);
    } else if (!settings.startFile.isEmpty()) {
        start->setCurrentIndex(start->findData(kFileChoice));
        startFile->setText(settings.startFile);
    } else {
        start->setCurrentIndex(start->findData(kNumberChoice));
        startNumber->setValue(settings.startNumber);
    }

    // The item data is the language code, so the code read from the file selects its item.
    language->setCurrentIndex(mine(settings.languageOrigin) ? language->findData(settings.language)
                                                            : 0);
    // Level and counting are matched by the text their keys would have, against the same data
    // text() writes back.
    level->setCurrentIndex(
        mine(settings.levelOrigin) ? level->findData(settings.valueText(SettingsKey::kLevel)) : 0);
    counting->setCurrentIndex(mine(settings.countingOrigin)
                                  ? counting->findData(settings.valueText(SettingsKey::kCounting))
                                  : 0);
}

void ClassPage::showSystem(const ClassroomSettings& settings)
{
    // A value no file gave is shown as "predefinito"; any other shows its origin's own text.
    const auto where = [](const SettingsOrigin& origin) {
        return origin.isDefault() ? tr("predefinito") : origin.text();
    };
    const auto flag = [](bool value) { return value ? tr("sì") : tr("no"); };
    // Entries must follow kKeys' order, because the loop below pairs shown[i] with systemValues[i]
    // and controls[i].
    const std::array<std::pair<QString, SettingsOrigin>, kKeys.size()> shown = {{
        {flag(settings.fullscreen), settings.fullscreenOrigin},
        {flag(settings.noquit), settings.noquitOrigin},
        {flag(settings.sound), settings.soundOrigin},
        {puzzlesText(settings), settings.puzzlesOrigin},
        {settings.valueText(SettingsKey::kStart), settings.startOrigin},
        {settings.language.isEmpty() ? tr("quella del desktop")
                                     : language->itemText(language->findData(settings.language)),
         settings.languageOrigin},
        {settings.level == 0 ? tr("tutti i puzzle")
                             : level->itemText(level->findData(QString::number(settings.level))),
         settings.levelOrigin},
        {flag(settings.guide), settings.guideOrigin},
        {settings.answer == AnswerInput::Pictures ? tr("scelta fra tre disegni") : tr("scritta"),
         settings.answerOrigin},
        {flag(settings.voice), settings.voiceOrigin},
        {counting->itemText(counting->findData(settings.valueText(SettingsKey::kCounting))),
         settings.countingOrigin},
    }};
    // The control of each row, in kKeys' order, for the accessible description.
    const std::array controls = {static_cast<QWidget*>(fullscreen), static_cast<QWidget*>(noquit),
                                 static_cast<QWidget*>(sound),      static_cast<QWidget*>(puzzles),
                                 static_cast<QWidget*>(start),      static_cast<QWidget*>(language),
                                 static_cast<QWidget*>(level),      static_cast<QWidget*>(guide),
                                 static_cast<QWidget*>(answer),     static_cast<QWidget*>(voice),
                                 static_cast<QWidget*>(counting)};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        // For example, "nel sistema: sì (predefinito)".
        const QString text = tr("nel sistema: %1 (%2)").arg(shown[i].first, where(shown[i].second));
        systemValues[i]->setText(text);
        // A screen reader says it with the control.
        controls[i]->setAccessibleDescription(text);
    }
}

void ClassPage::showDropped(const ClassroomSettings& settings, const QString& file)
{
    // The lines Salva rewrites are the keys the reader took from this file;
    // everything else in it (comments, unknown keys, values that cannot be
    // read, keys given twice) is not written again.
    QList<int> kept;
    // Origin lines are 1-based, as the comparison with i + 1 below relies on.
    for (const SettingsOrigin& origin :
         {settings.fullscreenOrigin, settings.noquitOrigin, settings.soundOrigin,
          settings.puzzlesOrigin, settings.startOrigin, settings.languageOrigin,
          settings.levelOrigin, settings.guideOrigin, settings.answerOrigin, settings.voiceOrigin,
          settings.countingOrigin}) {
        if (origin.file == file)
            kept << origin.line;
    }
    // A start beyond the game's puzzles is not loaded, so not written again.
    if (settings.startFile.isEmpty() && settings.startNumber > PuzzleCatalogue::count())
        kept.removeAll(settings.startOrigin.line);
    QStringList lost;
    QFile existing(file);
    // A missing file or a folder gives no lost lines. Only the first kMaxSettingsFileSize bytes
    // are read, so lines beyond them are not listed.
    if (QFileInfo(file).isFile() && existing.open(QIODevice::ReadOnly)) {
        const QStringList lines =
            QString::fromUtf8(existing.read(kMaxSettingsFileSize)).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (!line.isEmpty() && line != QLatin1String("[General]") && !kept.contains(i + 1))
                lost << QString::number(i + 1);
        }
    }
    dropped->setText(tr("Attenzione: Salva riscrive il file con le sole chiavi impostate qui. "
                        "Del file attuale andranno perse le righe che il gioco non usa "
                        "(commenti, chiavi sconosciute o ripetute, valori non validi): %1.")
                         .arg(lost.join(QStringLiteral(", "))));
    // The warning shows only when there is some line to lose.
    dropped->setVisible(!lost.isEmpty());
}

// Lines come in a fixed order: the flags in kFlagKeys' order, then puzzles, start, language,
// level, answer and counting. The text has no section header, and it is empty when every key is
// left to the system.
QString ClassPage::text() const
{
    QString text;
    const auto line = [&](const char* key, const QString& value) {
        text += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
    };
    for (const char* key : kFlagKeys) {
        // -1 is "come nel sistema", so nothing is written for it.
        const int value = flagBox(key)->currentData().toInt();
        if (value >= 0)
            line(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    const QString choice = puzzles->currentData().toString();
    // A folder choice with no usable path writes no puzzles key at all, and update explains this
    // in the status line.
    if (choice == kFolderChoice) {
        if (const auto value = iniValue(folder->text()); value)
            line(SettingsKey::kPuzzles, *value);
    } else if (!choice.isEmpty()) {
        line(SettingsKey::kPuzzles, choice);
    }
    const QString first = start->currentData().toString();
    if (first == kNumberChoice) {
        // A built-in start is written as its number, which the spin box keeps within 1 to the
        // catalogue's count.
        line(SettingsKey::kStart, QString::number(startNumber->value()));
    } else if (first == kFileChoice) {
        if (const auto value = iniValue(startFile->text()); value)
            line(SettingsKey::kStart, *value);
    }
    if (const QString code = language->currentData().toString(); !code.isEmpty())
        line(SettingsKey::kLanguage, code);
    if (const QString value = level->currentData().toString(); !value.isEmpty())
        line(SettingsKey::kLevel, value);
    if (const QString how = answer->currentData().toString(); !how.isEmpty())
        line(SettingsKey::kAnswer, how);
    if (const QString value = counting->currentData().toString(); !value.isEmpty())
        line(SettingsKey::kCounting, value);
    return text;
}

void ClassPage::update()
{
    // Disabled fields keep their text, but text() ignores them, so switching back brings the
    // earlier value again.
    const bool inFolder = puzzles->currentData().toString() == kFolderChoice;
    folder->setEnabled(inFolder);
    pickFolder->setEnabled(inFolder);
    const QString first = start->currentData().toString();
    startNumber->setEnabled(first == kNumberChoice);
    startFile->setEnabled(first == kFileChoice);
    pickFile->setEnabled(first == kFileChoice);

    // A "&" in the path is no mnemonic.
    filePath->setText(tr("&Testo del file %1:")
                          .arg(QString(userFile()).replace(QLatin1Char('&'), QLatin1String("&&"))));
    const QString now = text();
    // Set only when the text differs, so a selection in the read-only view is not lost on every
    // change.
    if (fileText->toPlainText() != now)
        fileText->setPlainText(now);

    // A path is taken as the game takes it: "~/" is the home folder, and a
    // relative one starts from the settings file's folder.
    const auto resolved = [](const QString& path) {
        // For example, "~" becomes the home folder, "~/p" becomes home + "/p", and "p" is taken
        // from the settings file's folder.
        QString full = path;
        if (full == QLatin1String("~") || full.startsWith(QLatin1String("~/")))
            full = QDir::homePath() + full.mid(1);
        return QFileInfo(
            QDir::cleanPath(QDir(QFileInfo(userFile()).path()).absoluteFilePath(full)));
    };
    QStringList missing;
    // Two cases for each path. One the page refuses (empty, or with control characters) means no
    // key is written. One written but not found on disk only warns that the game will ignore it.
    if (inFolder && !iniValue(folder->text()))
        missing << tr("Manca la cartella dei puzzle: la chiave puzzles non sarà "
                      "scritta.");
    else if (inFolder && !resolved(folder->text()).isDir())
        missing << tr("La cartella «%1» non c'è: il gioco ignorerà la chiave puzzles.")
                       .arg(folder->text());
    if (first == kFileChoice && !iniValue(startFile->text()))
        missing << tr("Manca il file del primo puzzle: la chiave start non sarà "
                      "scritta.");
    else if (first == kFileChoice && !resolved(startFile->text()).isFile())
        missing << tr("Il file «%1» non c'è: il gioco ignorerà la chiave start.")
                       .arg(startFile->text());
    // An empty list clears the status line. This is why save sets "Salvato" only after reload has
    // run update.
    status->setText(missing.join(QLatin1Char(' ')));
}

void ClassPage::chooseFolder()
{
    // The dialog opens at the folder typed, or at home when none is.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Cartella dei puzzle"),
        folder->text().isEmpty() ? QDir::homePath() : folder->text());
    // Cancelling gives an empty path and leaves the field as it was.
    if (!chosen.isEmpty())
        folder->setText(chosen);
}

void ClassPage::chooseStartFile()
{
    // The dialog starts in the typed file's folder and shows only puzzle files.
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Primo puzzle"),
        startFile->text().isEmpty() ? QDir::homePath() : QFileInfo(startFile->text()).path(),
        tr("Puzzle (*.%1)").arg(QLatin1String(PuzzleFile::kSuffix)));
    if (!chosen.isEmpty())
        startFile->setText(chosen);
}

bool ClassPage::save()
{
    const QString path = userFile();
    const QString dir = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir)) {
        tell(tr("Non si può creare la cartella «%1».").arg(dir));
        return false;
    }
    // The whole text goes to a temporary file beside it, which then takes the
    // file's name: the game never reads half a file, and a failed write leaves
    // the old one as it was.
    const QByteArray bytes = text().toUtf8();
    QSaveFile file(path);
    // A short write counts as a failure. Without commit, the temporary file is discarded and the
    // old file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        tell(tr("Non si può scrivere «%1»: %2").arg(path, file.errorString()));
        return false;
    }
    // Reading again shows the file as the game now reads it, and clears the lost lines and
    // problems that the write replaced. The status is set after, because reload's update would
    // otherwise clear it.
    reload();
    status->setText(tr("Salvato in %1").arg(path));
    return true;
}

void ClassPage::tell(const QString& line)
{
    // The notice goes through showNotice, with the status line and the hook set by setMessageHook.
    showNotice(this, status, message, line);
}
