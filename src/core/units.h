// The units the dialogs, the page and the reports show, against the job record's own: the
// record keeps cm, kgf, kgf·cm, kgf/cm² and cm²/cm²; engineers read tonnes, tonne-metres and
// cm²/m². One row per quantity: the factor between the two, the label the page writes after a
// number, the ending of the CSV's column name, the record's own unit, and the decimals a result
// is shown with. Another set of units is one table more.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zarkelon {

inline constexpr double kKgfPerTonne = 1000;
inline constexpr double kKgfCmPerTonneMetre = 100000;
inline constexpr double kCm2PerM2 = 10000;  // cm²/cm² times this is cm²/m²

enum class Quantity {
    Length,     // cm
    Force,      // kgf in the record, t shown
    Moment,     // kgf·cm in the record, t·m shown
    Stress,     // kgf/cm², the resistances
    Area,       // cm², the reinforcement
    Intensity,  // cm²/cm² in the record, cm²/m² shown
    Inertia,    // cm³, the contour's moments of inertia (the contour is a line)
    Modulus,    // cm², the contour's section moduli
    Share,      // per cent, the usages
    LineForce,  // kgf per cm of a contour, the bars' qsw
};

struct Unit {
    Quantity quantity;
    // A shown value is the record's divided by `factor`, or multiplied by it where `multiplies`.
    double factor;
    bool multiplies;
    std::string_view label;        // as the page writes it after a number: "т"
    std::string_view csvSuffix;    // how the CSV's column names of the quantity end: "t"
    std::string_view recordLabel;  // the job file's unit, for messages: "кгс"
    int decimals;                  // a result as the page shows it
};

inline constexpr std::array<Unit, 10> kUnits = {{
    {Quantity::Length, 1, false, "см", "cm", "см", 1},
    {Quantity::Force, kKgfPerTonne, false, "т", "t", "кгс", 1},
    {Quantity::Moment, kKgfCmPerTonneMetre, false, "т*м", "tm", "кгс·см", 1},
    {Quantity::Stress, 1, false, "кг/см2", "kgf_cm2", "кгс/см²", 1},
    {Quantity::Area, 1, false, "см2", "cm2", "см²", 1},
    {Quantity::Intensity, kCm2PerM2, true, "см2/м2", "cm2_m2", "см²/см²", 1},
    {Quantity::Inertia, 1, false, "см**3", "cm3", "см³", 1},
    {Quantity::Modulus, 1, false, "см**2", "cm2", "см²", 1},
    {Quantity::Share, 1, false, "%", "pct", "%", 1},
    {Quantity::LineForce, 1, false, "кг/см", "kgf_cm", "кгс/см", 1},
}};

// The same quantities in SI, as the current code's check shows them: mm, kN, kN·m, MPa; areas
// of bars stay in cm², as engineers give them. 1 tonne-force is 9.80665 kN.
inline constexpr double kKnPerKgf = 0.00980665;
inline constexpr std::array<Unit, 10> kSiUnits = {{
    {Quantity::Length, 10, true, "мм", "mm", "см", 0},
    {Quantity::Force, kKnPerKgf, true, "кН", "kN", "кгс", 1},
    {Quantity::Moment, kKnPerKgf / 100, true, "кН·м", "kNm", "кгс·см", 2},
    {Quantity::Stress, kKnPerKgf * 10, true, "МПа", "MPa", "кгс/см²", 3},
    {Quantity::Area, 1, true, "см²", "cm2", "см²", 2},
    {Quantity::Intensity, kCm2PerM2, true, "см²/м²", "cm2_m2", "см²/см²", 1},
    {Quantity::Inertia, 1000, true, "мм³", "mm3", "см³", 0},
    {Quantity::Modulus, 100, true, "мм²", "mm2", "см²", 0},
    {Quantity::Share, 1, true, "%", "pct", "%", 1},
    {Quantity::LineForce, kKnPerKgf * 100, true, "кН/м", "kN_m", "кгс/см", 1},
}};

constexpr const Unit& SiUnitOf(Quantity quantity) {
    return kSiUnits[static_cast<std::size_t>(quantity)];
}

// A record's value of `quantity` in SI.
constexpr double ToSi(Quantity quantity, double record) {
    const Unit& unit = SiUnitOf(quantity);
    return unit.multiplies ? record * unit.factor : record / unit.factor;
}

constexpr const Unit& UnitOf(Quantity quantity) {
    return kUnits[static_cast<std::size_t>(quantity)];
}

// The label the page writes after a value of `quantity`.
constexpr std::string_view Label(Quantity quantity) {
    return UnitOf(quantity).label;
}

// A record's value of `quantity` in the shown unit, and back.
constexpr double ToShown(Quantity quantity, double record) {
    const Unit& unit = UnitOf(quantity);
    return unit.multiplies ? record * unit.factor : record / unit.factor;
}
constexpr double FromShown(Quantity quantity, double shown) {
    const Unit& unit = UnitOf(quantity);
    return unit.multiplies ? shown / unit.factor : shown * unit.factor;
}

// The places a record's decimal point moves to the left to give the shown value: the power
// of ten its unit's factor is (3 from kgf to tonnes, 5 from kgf·cm to tonne-metres), negative
// where the shown value multiplies (-4 from cm²/cm² to cm²/m²). Moving the point in the
// digits gives the value exactly, where a division or a multiplication would round.
constexpr int ShownShift(Quantity quantity) {
    const Unit& unit = UnitOf(quantity);
    int shift = 0;
    for (double f = unit.factor; f >= 10; f /= 10) ++shift;
    return unit.multiplies ? -shift : shift;
}

static_assert(
    [] {
        for (const Unit& unit : kUnits) {
            double power = 1;
            for (int k = 0;
                 k < (ShownShift(unit.quantity) < 0 ? -1 : 1) * ShownShift(unit.quantity); ++k)
                power *= 10;
            if (power != unit.factor) return false;
        }
        return true;
    }(),
    "every shown unit is the record's times a power of ten");

inline constexpr double ToTonnes(double kgf) {
    return ToShown(Quantity::Force, kgf);
}
inline constexpr double ToTonneMetres(double kgfCm) {
    return ToShown(Quantity::Moment, kgfCm);
}
inline constexpr double ToPerSquareMetre(double perSquareCm) {
    return ToShown(Quantity::Intensity, perSquareCm);
}

inline constexpr double FromTonnes(double tonnes) {
    return FromShown(Quantity::Force, tonnes);
}
inline constexpr double FromTonneMetres(double tonneMetres) {
    return FromShown(Quantity::Moment, tonneMetres);
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kUnits.size(); ++i)
            if (static_cast<std::size_t>(kUnits[i].quantity) != i ||
                static_cast<std::size_t>(kSiUnits[i].quantity) != i)
                return false;
        return true;
    }(),
    "the tables of units are indexed by the quantity");

}  // namespace zarkelon
