// The texts of the measure lists and the pressure unit lists, as the window shows them. Each is
// marked for translation: context "MeasureList" or "PressureUnitList".
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/pressure_unit.h"

namespace humix::ui {

// The list texts of the nine measures, index 0 to 8 ("mBar", "ppmV" and the C of "°C" Latin).
inline constexpr std::array<std::string_view, calc::kMeasureCount> kMeasureTexts = {
    QT_TRANSLATE_NOOP("MeasureList", "Относит. влажность по воде/льду, %"),
    QT_TRANSLATE_NOOP("MeasureList", "Относит. влажность по воде, %"),
    QT_TRANSLATE_NOOP("MeasureList", "Точка росы/инея, °C"),
    QT_TRANSLATE_NOOP("MeasureList", "Точка росы, °C"),
    QT_TRANSLATE_NOOP("MeasureList", "Массовая концентрация влаги, г/куб.м."),
    QT_TRANSLATE_NOOP("MeasureList", "Парциальное давление, mBar"),
    QT_TRANSLATE_NOOP("MeasureList", "Объемная доля влаги, ppmV"),
    QT_TRANSLATE_NOOP("MeasureList", "Содержание воды по массе, г/кг. сух.в."),
    QT_TRANSLATE_NOOP("MeasureList", "Температура мокрого термометра, °C"),
};

// The list texts of the five pressure units, index 0 to 4. The fifth character of "кгс/cм^2" is the
// Latin letter c.
inline constexpr std::array<std::string_view, calc::kPressureUnitCount> kPressureUnitTexts = {
    QT_TRANSLATE_NOOP("PressureUnitList", "кгс/cм^2"),
    QT_TRANSLATE_NOOP("PressureUnitList", "мм.рт.ст."),
    QT_TRANSLATE_NOOP("PressureUnitList", "mBar"),
    QT_TRANSLATE_NOOP("PressureUnitList", "kPa"),
    QT_TRANSLATE_NOOP("PressureUnitList", "Атм"),
};

}  // namespace humix::ui
