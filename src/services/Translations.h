#pragma once
// The program's texts in the user's language. The English texts in the code are the source
// texts; a translation is a .qm file in the program's resources (":/i18n/kvfedit_LANG.qm",
// compiled from translations/kvfedit_LANG.ts by the build), and Qt's own texts (the standard
// buttons, the file dialog) come from Qt's translations (qtbase_LANG.qm) in the same language.
#include <QLocale>
#include <QString>
#include <QStringList>

// Installs the translators of the first of languages (as QLocale::uiLanguages() gives them:
// "de-DE", "de", "en-US") that the program has a translation for, Qt's own translation of
// that language when Qt has one, and routes the messages of the layout-file core through them.
// A language the program has no translation for is passed over; English (or "C"), the
// language of the texts themselves, ends the search: the program stays in English and nothing
// is installed, as it does when no language is left. A later call replaces what an earlier one
// installed. Returns the language installed ("de"), or an empty string. Needs the application
// object.
QString InstallTranslations(const QStringList &languages = QLocale().uiLanguages());
