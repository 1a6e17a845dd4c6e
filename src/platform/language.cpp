// SPDX-FileCopyrightText: 2026 The Plimbora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <memory>
#include <vector>

namespace {

struct Installed {
    QString code = QLatin1String(Language::kOwn);
    QStringList catalogues;
    bool qtItalian = false;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed& installed()
{
    static Installed state;
    return state;
}

QString resourceFile(const QString& catalogue, const QString& code)
{
    return QStringLiteral(":/i18n/%1_%2.qm").arg(catalogue, code);
}

// The variable that names the messages' locale, as the C library takes it, with
// its value; none: the C locale.
QByteArray messagesVariable()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QByteArray value = qgetenv(variable); !value.isEmpty())
            return QByteArray(variable) + '=' + value;
    }
    return {};
}

QByteArray messagesLocale()
{
    const QByteArray variable = messagesVariable();
    return variable.isEmpty() ? QByteArray("C") : variable.mid(variable.indexOf('=') + 1);
}

} // namespace

bool Language::isAvailable(const QString& code)
{
    return code == QLatin1String(kOwn) ||
           (!code.isEmpty() && QFile::exists(resourceFile(QStringLiteral("plimbora"), code)));
}

QStringList Language::desktopLanguages()
{
    const QByteArray locale = messagesLocale();
    if (locale == "C" || locale.startsWith("C.") || locale == "POSIX")
        return {};
    // As Qt reads them for QLocale::uiLanguages(), but afresh at each call.
    QStringList languages;
    if (const QByteArray list = qgetenv("LANGUAGE"); !list.isEmpty())
        languages = QString::fromLocal8Bit(list).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    else
        languages << QString::fromLocal8Bit(locale);
    for (QString& language : languages) {
        // "de_AT.UTF-8@euro" is de-AT.
        language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
    }
    return languages;
}

QString Language::desktopSource()
{
    if (desktopLanguages().isEmpty())
        return {};
    if (const QByteArray list = qgetenv("LANGUAGE"); !list.isEmpty())
        return QStringLiteral("LANGUAGE=") + QString::fromLocal8Bit(list);
    return QString::fromLocal8Bit(messagesVariable());
}

QString Language::firstAvailable(const QStringList& languages)
{
    for (const QString& name : languages) {
        // "de-AT", "de_AT.UTF-8", "de": the language is what comes first.
        QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        code = code.section(QLatin1Char('.'), 0, 0).toLower();
        if (isAvailable(code))
            return code;
    }
    return {};
}

void Language::install(const QString& code, const QStringList& catalogues, bool qtItalian)
{
    Installed& state = installed();
    for (const auto& translator : state.translators)
        QCoreApplication::removeTranslator(translator.get());
    // The same language for a new application object: what is loaded serves again.
    if (code == state.code && catalogues == state.catalogues && qtItalian == state.qtItalian &&
        !state.translators.empty()) {
        for (const auto& translator : state.translators)
            QCoreApplication::installTranslator(translator.get());
        return;
    }
    state.translators.clear();
    state.catalogues = catalogues;
    state.qtItalian = qtItalian;
    state.code = isAvailable(code) ? code : QString::fromLatin1(kOwn);
    const bool own = state.code == QLatin1String(kOwn);
    const auto take = [&](std::unique_ptr<QTranslator> translator) {
        QCoreApplication::installTranslator(translator.get());
        state.translators.push_back(std::move(translator));
    };
    if (!own) {
        for (const QString& catalogue : catalogues) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(resourceFile(catalogue, state.code)))
                take(std::move(translator));
        }
    }
    // Qt's own texts: the answer box's menu, the buttons of a message box, the
    // file and print dialogs. Where Debian's qt6-translations-l10n is missing,
    // they stay Qt's English.
    if (!own || qtItalian) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLocale(state.code), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            take(std::move(translator));
    }
}

QString Language::current()
{
    return installed().code;
}

void Language::adoptEnvironmentLocale()
{
    if (std::setlocale(LC_ALL, "") == nullptr)
        std::setlocale(LC_CTYPE, "");
}
