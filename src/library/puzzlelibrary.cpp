// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlelibrary.h"

#include "catalogue/puzzlecatalogue.h"
#include "platform/diagnostics.h"
#include "puzzlefile/puzzlefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Set only by setShared() and not owned here; while it is null, shared() falls back to the
// built-in eleven.
PuzzleLibrary* installedLibrary = nullptr;

// Native separators make the paths in rejection reasons and warnings read as the platform writes
// them.
QString plain(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

PuzzleLibrary::PuzzleLibrary()
{
    // A built-in's key equals its catalogue index. nextKey then starts at kRowCount, so file keys
    // never meet built-in ones.
    entries.reserve(std::size_t(PuzzleCatalogue::count()));
    for (int i = 0; i < PuzzleCatalogue::count(); ++i)
        entries.push_back({i, i, {}});
    nextKey = PuzzleCatalogue::count();
}

QStringList PuzzleLibrary::standardFolders()
{
    QStringList folders;
    for (const QString& dataDir :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << dataDir + QLatin1Char('/') + QLatin1String(kFolder);
    return folders;
}

PuzzleLibrary PuzzleLibrary::scan(const QStringList& folders, const QString& extraFile,
                                  PuzzleReader reader)
{
    PuzzleLibrary library;
    // An empty reader leaves the member empty, and load() then falls back to readPuzzleFile().
    if (reader)
        library.reader = std::move(reader);
    library.addFolders(folders);
    if (!extraFile.isEmpty())
        library.addFile(extraFile);
    return library;
}

void PuzzleLibrary::addFolders(const QStringList& folders)
{
    QSet<QString> seenFolders;
    QHash<QString, QString> seenNames; // file name -> the path that has it
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // canonicalPath() is empty for a folder that does not exist, so a missing folder is
        // skipped without a rejection.
        const QString canonical = dir.canonicalPath();
        // A folder named twice (XDG_DATA_DIRS repeats one, or a link to another)
        // is listed once.
        if (canonical.isEmpty() || seenFolders.contains(canonical))
            continue;
        seenFolders.insert(canonical);
        const QStringList names =
            dir.entryList({QLatin1String("*") + QLatin1String(kSuffix)}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            const QString path = dir.absoluteFilePath(name);
            // Names are compared across all folders, so the first folder wins: a.plimbora in the
            // second folder is rejected, and its reason names the first one's path.
            if (const auto earlier = seenNames.constFind(name); earlier != seenNames.cend()) {
                notTaken.push_back(
                    {path, QCoreApplication::translate("PuzzleLibrary",
                                                       "hidden by %1, which has the same name")
                               .arg(plain(*earlier))});
                continue;
            }
            seenNames.insert(name, path);
            // The name is still recorded above, so the addFile() file keeps hiding same-named
            // files in later folders. It does not count toward kMaxFiles.
            if (canonical == extraFolder && name == extraName)
                continue; // there already
            // files counts across every addFolders() call. A file over the limit still has its
            // name recorded, so it hides later namesakes.
            if (files >= kMaxFiles) {
                notTaken.push_back(
                    {path, QCoreApplication::translate(
                               "PuzzleLibrary", "more than %1 puzzle files; this one is left out")
                               .arg(kMaxFiles)});
                continue;
            }
            ++files;
            // Keyed by canonical folder and name, so a later addFile() of the same file finds this
            // key.
            listed.insert(canonical + QLatin1Char('/') + name, nextKey);
            entries.push_back({nextKey++, -1, path});
        }
    }
}

int PuzzleLibrary::addFile(const QString& path)
{
    const QFileInfo file(path);
    extraFolder = file.absoluteDir().canonicalPath();
    extraName = file.fileName();
    // A listed file that has since left the library is not reused; it is added again under a fresh
    // key.
    if (const auto there = listed.constFind(extraFolder + QLatin1Char('/') + extraName);
        there != listed.cend() && positionOf(*there) >= 0)
        return extraKey = *there;
    extraKey = nextKey++;
    entries.push_back({extraKey, -1, file.absoluteFilePath()});
    return extraKey;
}

int PuzzleLibrary::positionOf(int key) const
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [key](const LibraryEntry& e) { return e.key == key; });
    return found != entries.end() ? int(found - entries.begin()) : -1;
}

std::optional<PuzzleDefinition> PuzzleLibrary::load(int position, PuzzleFileError* error)
{
    const LibraryEntry& found = entry(position);
    if (found.isBuiltIn())
        return PuzzleCatalogue::row(found.catalogueIndex);
    PuzzleFileError fault;
    std::optional<PuzzleDefinition> puzzle =
        reader ? reader(found.path, &fault) : readPuzzleFile(found.path, &fault);
    if (puzzle)
        return puzzle;
    // A reader that returns nothing without setting a code is reported as CannotRead.
    if (fault.code == PuzzleFileError::Code::None)
        fault.code = PuzzleFileError::Code::CannotRead;
    const QString reason = fault.text();
    qCWarning(lcPuzzles).noquote() << "puzzle file left out:" << plain(found.path) << "-" << reason;
    if (error)
        *error = fault;
    // After removal, position points at the next entry, which is why callers keep keys and look
    // positions up again.
    remove(position, reason);
    return std::nullopt;
}

void PuzzleLibrary::remove(int position, const QString& reason)
{
    notTaken.push_back({entry(position).path, reason});
    entries.erase(entries.begin() + position);
}

bool PuzzleLibrary::dropBuiltIns()
{
    // An empty library, or one holding only built-ins, stays as it is and returns false.
    if (std::all_of(entries.begin(), entries.end(),
                    [](const LibraryEntry& e) { return e.isBuiltIn(); }))
        return false;
    std::erase_if(entries, [](const LibraryEntry& e) { return e.isBuiltIn(); });
    return true;
}

bool PuzzleLibrary::keepLevel(int level)
{
    return keepOnly(
        [level](const PuzzleDefinition& puzzle) { return puzzle.levelInEffect() == level; });
}

bool PuzzleLibrary::keepOnly(const std::function<bool(const PuzzleDefinition&)>& wanted)
{
    // Keys are copied first because load() can remove failing entries and shift positions; each
    // key is then looked up again.
    std::vector<int> keys;
    keys.reserve(entries.size());
    for (const LibraryEntry& e : entries)
        keys.push_back(e.key);
    QSet<int> others;
    for (const int key : keys) {
        const int position = positionOf(key);
        // A file that fails has already left by way of load() and is not in others.
        const std::optional<PuzzleDefinition> puzzle = load(position);
        if (puzzle && !wanted(*puzzle))
            others.insert(key);
    }
    // If every remaining puzzle is unwanted, nothing is removed and false is returned. Files that
    // failed to load stay gone.
    if (std::ssize(entries) == others.size())
        return false;
    std::erase_if(entries, [&](const LibraryEntry& e) { return others.contains(e.key); });
    return true;
}

PuzzleLibrary& PuzzleLibrary::shared()
{
    // Built on the first call to shared(). It is never replaced, so setShared(nullptr) returns to
    // it.
    static PuzzleLibrary eleven;
    return installedLibrary ? *installedLibrary : eleven;
}

void PuzzleLibrary::setShared(PuzzleLibrary* library)
{
    // The caller must keep the library alive for as long as it stays installed.
    installedLibrary = library;
}
