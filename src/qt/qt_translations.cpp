// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace ct
{

namespace
{

void install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// English is the program's own language: an English or C session has no catalogue of the
// program's to look for, and start-up does no more than it did before there were any.
bool speaksEnglish(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    return languages.isEmpty() || languages.front() == QLatin1String("C") || languages.front().startsWith(QLatin1String("en"));
}

} // namespace

void installTranslations()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const QLocale locale;
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!speaksEnglish(locale))
        install(locale, QStringLiteral("cardtrainer"), QStringLiteral(":/i18n"));
}

QString translated(const char *context, std::string_view text)
{
    if (text.empty())
        return {};
    // The core's texts are literals, but a view of one need not end where the literal does.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

} // namespace ct
