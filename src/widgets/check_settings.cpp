// The current code's check's settings in the per-user settings.
#include "widgets/check_settings.h"

#include <QSettings>

namespace zarkelon {
namespace {

// The settings the recent files are kept in, under a key of their own.
QSettings Settings() {
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("zarkelon1"));
}

constexpr const char* kGammaKey = "Sp63/gammaB1";

bool IsCodeFactor(double value) {
    return value == CheckSettings::kLongTerm || value == CheckSettings::kShortTerm;
}

}  // namespace

CheckSettings::CheckSettings(QObject* parent) : QObject(parent) {
    bool read = false;
    const double kept = Settings().value(QString::fromLatin1(kGammaKey)).toDouble(&read);
    if (read && IsCodeFactor(kept)) gammaB1_ = kept;
}

void CheckSettings::SetGammaB1(double gammaB1) {
    if (!IsCodeFactor(gammaB1) || gammaB1 == gammaB1_) return;
    gammaB1_ = gammaB1;
    Settings().setValue(QString::fromLatin1(kGammaKey), gammaB1_);
    emit gammaB1Changed(gammaB1_);
}

}  // namespace zarkelon
