// The texts of the measure lists and the pressure unit lists, as the window shows them.
#pragma once

#include <array>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/pressure_unit.h"

namespace humix::ui {

// The list texts of the nine measures, index 0 to 8 ("mBar", "ppmV" and the C of "°C" Latin).
inline constexpr std::array<std::string_view, calc::kMeasureCount> kMeasureTexts = {
    "Относит. влажность по воде/льду, %",
    "Относит. влажность по воде, %",
    "Точка росы/инея, °C",
    "Точка росы, °C",
    "Массовая концентрация влаги, г/куб.м.",
    "Парциальное давление, mBar",
    "Объемная доля влаги, ppmV",
    "Содержание воды по массе, г/кг. сух.в.",
    "Температура мокрого термометра, °C",
};

// The list texts of the five pressure units, index 0 to 4. The fifth character of "кгс/cм^2" is the
// Latin letter c.
inline constexpr std::array<std::string_view, calc::kPressureUnitCount> kPressureUnitTexts = {
    "кгс/cм^2", "мм.рт.ст.", "mBar", "kPa", "Атм",
};

}  // namespace humix::ui
