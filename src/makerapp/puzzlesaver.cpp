// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzlesaver.h"

#include "library/puzzlelibrary.h"
#include "puzzlefile/puzzlefile.h"
#include "puzzlefile/puzzlelimits.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <unistd.h>

namespace {

// Names tried after "NAME.plimbora" before Salva gives up: NAME-2 ... NAME-999.
constexpr int kMaxNameTries = 999;

} // namespace

namespace PuzzleSaver {

QString puzzleFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + QLatin1String(PuzzleLibrary::kFolder);
}

QString fileStem(const QString& name)
{
    QString stem = name;
    static const QRegularExpression unsafe(QStringLiteral("[^\\w.-]+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    stem.replace(unsafe, QStringLiteral("-"));
    stem = stem.left(PuzzleLimits::kNameLength);
    while (stem.startsWith(QLatin1Char('.')) || stem.startsWith(QLatin1Char('-')))
        stem.remove(0, 1);
    return stem.isEmpty() ? QStringLiteral("puzzle") : stem;
}

QString saveNew(const QByteArray& bytes, const QString& folder, const QString& stem, Fault* fault)
{
    *fault = Fault::None;
    if (!QDir().mkpath(folder)) {
        *fault = Fault::NoFolder;
        return {};
    }
    // The whole file is written under a temporary name, then linked under its
    // own: link() takes a name only where there is no file, so another file is
    // never replaced, and the name appears only once the file is whole.
    QTemporaryFile part(folder + QStringLiteral("/.salva-XXXXXX"));
    if (!part.open() ||
        !part.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                             QFile::ReadOther) ||
        part.write(bytes) != bytes.size() || !part.flush() || ::fsync(part.handle()) != 0) {
        *fault = Fault::CannotWrite;
        return {};
    }
    const QByteArray from = QFile::encodeName(part.fileName());
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(n);
        QString target =
            QDir(folder).filePath(name + QLatin1Char('.') + QLatin1String(PuzzleFile::kSuffix));
        if (::link(from.constData(), QFile::encodeName(target).constData()) == 0)
            return target;
        if (errno != EEXIST)
            break;
    }
    *fault = Fault::NoName;
    return {};
}

} // namespace PuzzleSaver
