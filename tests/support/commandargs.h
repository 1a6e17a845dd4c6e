// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

// The argc and argv that main() is given for a command line: the program's
// name, the arguments in UTF-8, and the null pointer that ends argv. Holds the
// bytes argv points into, so it lives as long as argv is used.
class CommandArgs {
public:
    explicit CommandArgs(const QStringList& arguments);
    CommandArgs(const CommandArgs&) = delete;
    CommandArgs& operator=(const CommandArgs&) = delete;

    int argc() const { return int(storage.size()); }
    const char* const* argv() const { return pointers.data(); }

private:
    std::vector<QByteArray> storage;
    std::vector<const char*> pointers;
};
