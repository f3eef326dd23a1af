// The program's per-user settings emptied, so that a window test starts as a first run does.
#pragma once

#include <QSettings>
#include <QString>

#include "app/recent_files.h"

namespace zarkelon::testing {

// Clears the settings when made: a member of a fixture, before the window it is for.
struct ClearedSettings {
    ClearedSettings() {
        QSettings(QString::fromLatin1(kSettingsOrganisation),
                  QString::fromLatin1(kSettingsApplication))
            .clear();
    }
};

}  // namespace zarkelon::testing
