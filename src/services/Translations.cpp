#include "Translations.h"

#include "kvf/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The translators installed: the program's own and Qt's. They belong to the application
// object and go with it.
QPointer<QTranslator> g_own;
QPointer<QTranslator> g_qt;

std::string translateForCore(const char *context, const char *source, const char *disambiguation, int n)
{
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

void removeTranslator(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace

QString InstallTranslations(const QStringList &languages)
{
    removeTranslator(g_own);
    removeTranslator(g_qt);
    kvf::SetTranslateHook(nullptr);
    auto *own = new QTranslator(QCoreApplication::instance());
    for (const QString &language : languages) {
        // English is the language of the texts themselves; "C" asks for them too. A name Qt
        // does not know is passed over.
        const QLocale locale(language);
        if (locale.language() == QLocale::English || language == QLatin1String("C") ||
            language == QLatin1String("POSIX"))
            break;
        if (locale.language() == QLocale::C)
            continue;
        // "de-DE" is looked for as kvfedit_de_DE.qm, then as kvfedit_de.qm.
        if (own->load(locale, QStringLiteral("kvfedit"), QStringLiteral("_"), QStringLiteral(":/i18n")))
            break;
    }
    if (own->isEmpty()) {
        delete own;
        return QString();
    }
    g_own = own;
    QCoreApplication::installTranslator(g_own);
    // Qt's own texts in the language the program speaks, not in another of the user's list.
    const QString language = g_own->language();
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        g_qt = qt;
        QCoreApplication::installTranslator(g_qt);
    } else {
        delete qt;
    }
    kvf::SetTranslateHook(translateForCore);
    return language;
}
