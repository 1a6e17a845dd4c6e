// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/commandargs.h"

// Storage gets room for the program name plus every argument up front, so it does not grow later.
CommandArgs::CommandArgs(const QStringList& arguments)
{
    storage.reserve(std::size_t(arguments.size()) + 1);
    storage.emplace_back("plimbora");
    for (const QString& argument : arguments)
        storage.push_back(argument.toUtf8());
    // The pointers are taken only once storage is complete; the extra slot holds the null that
    // ends argv, which argc() does not count.
    pointers.reserve(storage.size() + 1);
    for (const QByteArray& argument : storage)
        pointers.push_back(argument.constData());
    pointers.push_back(nullptr);
}
