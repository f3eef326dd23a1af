// The units the dialogs, the page and the reports show, against the job record's own: the
// record keeps kgf, kgf·cm and cm²/cm²; engineers read tonnes, tonne-metres and cm²/m².
#pragma once

namespace zarkelon {

inline constexpr double kKgfPerTonne = 1000;
inline constexpr double kKgfCmPerTonneMetre = 100000;
inline constexpr double kCm2PerM2 = 10000;  // cm²/cm² times this is cm²/m²

inline constexpr double ToTonnes(double kgf) {
    return kgf / kKgfPerTonne;
}
inline constexpr double ToTonneMetres(double kgfCm) {
    return kgfCm / kKgfCmPerTonneMetre;
}
inline constexpr double ToPerSquareMetre(double perSquareCm) {
    return perSquareCm * kCm2PerM2;
}

inline constexpr double FromTonnes(double tonnes) {
    return tonnes * kKgfPerTonne;
}
inline constexpr double FromTonneMetres(double tonneMetres) {
    return tonneMetres * kKgfCmPerTonneMetre;
}

}  // namespace zarkelon
