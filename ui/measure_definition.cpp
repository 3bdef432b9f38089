#include "ui/measure_definition.h"

#include <QCoreApplication>
#include <array>

namespace humix::ui {

namespace {

constexpr std::string_view kRelativeHumidity = QT_TRANSLATE_NOOP(
    "MeasureDefinition",
    "Относительная влажность воздуха - это отношение мольной доли влаги в газе к мольной доле "
    "насыщенного водяного пара над водой (льдом) при том же значении температуры и давления.");
constexpr std::string_view kDewPoint = QT_TRANSLATE_NOOP(
    "MeasureDefinition",
    "Температура точки росы (инея) - это значение температуры газа, при достижении которой "
    "водяной пар, содержащейся в газе, охлаждаемом изобарически, становится насыщенным над "
    "поверхностью воды (льда).");
constexpr std::string_view kMassConcentration = QT_TRANSLATE_NOOP(
    "MeasureDefinition",
    "Массовая концентрация влаги - это массовое содержание воды в единице объема газа.");
constexpr std::string_view kPartialPressure = QT_TRANSLATE_NOOP(
    "MeasureDefinition",
    "Парциальное давление - это давление, которое имел бы водяной пар, находящийся во влажном "
    "газе, если бы он один занимал весь объем этого газа при той же температуре.");
// This one ends without a full stop.
constexpr std::string_view kVolumeFraction = QT_TRANSLATE_NOOP(
    "MeasureDefinition",
    "Объемная доля влаги - это отношение объема, содержащейся в газе влаги к общему объему газа");
constexpr std::string_view kMassRatio = QT_TRANSLATE_NOOP(
    "MeasureDefinition",
    "Содержание воды по массе - это отношение массы паров воды к массе сухого воздуха, в котором "
    "эти пары содержаться.");
constexpr std::string_view kWetBulb = QT_TRANSLATE_NOOP(
    "MeasureDefinition",
    "Температура \"мокрого термометра\" - это температура смоченного водой термометра "
    "аспирационного психрометра. (v=2м/с)");

// By measure index: relative humidity (both kinds), dew point (both kinds), and one each.
constexpr std::array<std::string_view, 9> kDefinitions = {
    kRelativeHumidity, kRelativeHumidity, kDewPoint,  kDewPoint, kMassConcentration,
    kPartialPressure,  kVolumeFraction,   kMassRatio, kWetBulb,
};

}  // namespace

std::string_view MeasureDefinition(std::int32_t index) {
  const auto low = static_cast<std::uint8_t>(index);  // the low 8 bits
  return low < kDefinitions.size() ? kDefinitions[low] : std::string_view();
}

QString MeasureDefinitionText(std::int32_t index) {
  const std::string definition(MeasureDefinition(index));
  return definition.empty() ? QString()
                            : QCoreApplication::translate("MeasureDefinition", definition.c_str());
}

}  // namespace humix::ui
