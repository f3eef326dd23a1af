// Qt's own texts (the file and print dialogs, the standard buttons) in the user's language.
#pragma once

class QCoreApplication;
class QLocale;

namespace zarkelon {

// Loads the translation of Qt's texts for `locale` from where Qt's translations are installed
// and hands it to the application, which keeps it. False, and Qt speaks English, when there is
// none for that language.
bool InstallQtTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace zarkelon
