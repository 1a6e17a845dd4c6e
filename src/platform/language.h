// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The language the program speaks. Italian is its own: every text is written in
// Italian in the code and shows as it stands where no other language applies.
// Another language comes from a translation built into the program (Qt
// Linguist's .qm files under :/i18n), with Qt's own translation for its
// dialogs and menus beside it.
namespace Language {

// The program's own language, which needs no translation.
inline constexpr char kOwn[] = "it";

// Whether the program speaks code ("it", "fr", ...): its own language, or one
// whose translation of the game is built in.
bool isAvailable(const QString& code);

// The desktop's languages, most wanted first, as QLocale::uiLanguages() reads
// them: LANGUAGE's list, else the first of LC_ALL, LC_MESSAGES and LANG ("fr",
// "de-AT", ...). Empty where the messages' locale is C or POSIX, in which
// LANGUAGE counts for nothing, as in every program that uses gettext.
QStringList desktopLanguages();

// Where desktopLanguages() comes from, as the user set it: "LANGUAGE=fr:en",
// "LANG=de_AT.UTF-8"; empty in the C locale.
QString desktopSource();

// The first of languages that the program speaks, by its language alone
// ("de-AT" is German), or empty when it speaks none of them.
QString firstAvailable(const QStringList& languages);

// Makes code the language in effect: loads the translations of the given
// catalogues ("plimbora", "plimbora-maker") and Qt's own, and installs them in
// the application object. Called once at start, before any text is made, and
// again for a new application object (they are kept for the whole run).
// Italian loads Qt's translation alone, and only where qtItalian is true: the
// game in a C locale stays exactly as it always was.
void install(const QString& code, const QStringList& catalogues = {QStringLiteral("plimbora")},
             bool qtItalian = false);

// The language in effect: "it" until install() has made another one.
QString current();

// Takes the locale the environment asks for, as Qt would. Where one of its
// categories names a locale this machine has not made (LANG=fr_FR.UTF-8 with
// only C.UTF-8 installed), the C library refuses them all; the characters'
// own category is then taken alone, so that a UTF-8 LC_CTYPE still counts
// and Qt has no reason to warn. Call it first thing in main().
void adoptEnvironmentLocale();

} // namespace Language
