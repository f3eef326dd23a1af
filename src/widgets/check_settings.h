// The program's settings of the current code's check: the concrete's working condition factor
// γb1, kept in the per-user settings and told to whoever shows the check when it changes.
#pragma once

#include <QObject>

namespace zarkelon {

// Owned by the application and handed by reference to the windows that show the check.
class CheckSettings : public QObject {
    Q_OBJECT

public:
    // The two factors the code gives: 0.9 for long-term loads, 1.0 for short-term ones.
    static constexpr double kLongTerm = 0.9;
    static constexpr double kShortTerm = 1.0;

    // Reads γb1 from the per-user settings (0.9 when none, or another value is kept there).
    explicit CheckSettings(QObject* parent = nullptr);

    double GammaB1() const { return gammaB1_; }
    // Takes 0.9 or 1.0 (anything else is ignored), keeps it in the settings and tells it.
    void SetGammaB1(double gammaB1);

signals:
    void gammaB1Changed(double gammaB1);

private:
    double gammaB1_ = kLongTerm;
};

}  // namespace zarkelon
