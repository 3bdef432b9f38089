<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]
Окно метрологического калькулятора влажности: пересчёт влажности газа из одной
величины в другую при заданных температуре и давлении.

Параметры:
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию программы и выйти

Принимаются и стандартные параметры Qt, например -platform.
Выбор формулы хранится в файле Humix.ini в текущей папке.
</source>
        <translation>Usage: %1 [options]
The window of a metrological humidity calculator: converts the humidity of a gas from
one measure to another at given temperatures and pressures.

Options:
  -h, --help     show this help and exit
  -v, --version  show the program&apos;s version and exit

Qt&apos;s standard options, such as -platform, are accepted too.
The formula choice is kept in the file Humix.ini in the current folder.
</translation>
    </message>
    <message>
        <source>Справка: %1 --help
</source>
        <translation>Help: %1 --help
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>MeasureDefinition</name>
    <message>
        <source>Относительная влажность воздуха - это отношение мольной доли влаги в газе к мольной доле насыщенного водяного пара над водой (льдом) при том же значении температуры и давления.</source>
        <translation>Relative humidity of air is the ratio of the mole fraction of water vapour in the gas to the mole fraction of saturated water vapour over water (ice) at the same temperature and pressure.</translation>
    </message>
    <message>
        <source>Температура точки росы (инея) - это значение температуры газа, при достижении которой водяной пар, содержащейся в газе, охлаждаемом изобарически, становится насыщенным над поверхностью воды (льда).</source>
        <translation>The dew (frost) point is the temperature at which the water vapour in a gas cooled at constant pressure becomes saturated over a surface of water (ice).</translation>
    </message>
    <message>
        <source>Массовая концентрация влаги - это массовое содержание воды в единице объема газа.</source>
        <translation>Mass concentration of water is the mass of water in a unit volume of the gas.</translation>
    </message>
    <message>
        <source>Парциальное давление - это давление, которое имел бы водяной пар, находящийся во влажном газе, если бы он один занимал весь объем этого газа при той же температуре.</source>
        <translation>Partial pressure is the pressure that the water vapour in a moist gas would have if it alone filled the whole volume of the gas at the same temperature.</translation>
    </message>
    <message>
        <source>Объемная доля влаги - это отношение объема, содержащейся в газе влаги к общему объему газа</source>
        <translation>Volume fraction of water is the ratio of the volume of the water in the gas to the total volume of the gas.</translation>
    </message>
    <message>
        <source>Содержание воды по массе - это отношение массы паров воды к массе сухого воздуха, в котором эти пары содержаться.</source>
        <translation>Water content by mass is the ratio of the mass of water vapour to the mass of the dry air that holds it.</translation>
    </message>
    <message>
        <source>Температура &quot;мокрого термометра&quot; - это температура смоченного водой термометра аспирационного психрометра. (v=2м/с)</source>
        <translation>Wet-bulb temperature is the temperature of the wetted thermometer of an aspirated psychrometer (v = 2 m/s).</translation>
    </message>
</context>
<context>
    <name>MeasureList</name>
    <message>
        <source>Относит. влажность по воде/льду, %</source>
        <translation>Relative humidity over water/ice, %</translation>
    </message>
    <message>
        <source>Относит. влажность по воде, %</source>
        <translation>Relative humidity over water, %</translation>
    </message>
    <message>
        <source>Точка росы/инея, °C</source>
        <translation>Dew/frost point, °C</translation>
    </message>
    <message>
        <source>Точка росы, °C</source>
        <translation>Dew point, °C</translation>
    </message>
    <message>
        <source>Массовая концентрация влаги, г/куб.м.</source>
        <translation>Mass concentration of water, g/m³</translation>
    </message>
    <message>
        <source>Парциальное давление, mBar</source>
        <translation>Partial pressure, mBar</translation>
    </message>
    <message>
        <source>Объемная доля влаги, ppmV</source>
        <translation>Volume fraction of water, ppmV</translation>
    </message>
    <message>
        <source>Содержание воды по массе, г/кг. сух.в.</source>
        <translation>Water content by mass, g/kg dry air</translation>
    </message>
    <message>
        <source>Температура мокрого термометра, °C</source>
        <translation>Wet-bulb temperature, °C</translation>
    </message>
</context>
<context>
    <name>PressureUnitList</name>
    <message>
        <source>кгс/cм^2</source>
        <translation>kgf/cm^2</translation>
    </message>
    <message>
        <source>мм.рт.ст.</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>mBar</source>
        <translation>mBar</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>Атм</source>
        <translation>atm</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Вне диапазона</source>
        <translation>Out of range</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>ООО НПК &quot;КАЛИДРОН&quot; Тел./факс: </source>
        <translation>NPK &quot;KALIDRON&quot; LLC Tel./fax: </translation>
    </message>
    <message>
        <source>Если</source>
        <translation>If</translation>
    </message>
    <message>
        <source>и давлении</source>
        <translation>and pressure</translation>
    </message>
    <message>
        <source>при T, °C</source>
        <translation>at T, °C</translation>
    </message>
    <message>
        <source>составляет</source>
        <translation>is</translation>
    </message>
    <message>
        <source>То</source>
        <translation>Then</translation>
    </message>
    <message>
        <source>составит</source>
        <translation>will be</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Принятая ВМО</source>
        <translation>WMO-adopted</translation>
    </message>
    <message>
        <source>Гоффа-Грэтча</source>
        <translation>Goff-Gratch</translation>
    </message>
    <message>
        <source>Метрологический калькулятор ООО НПК &quot;КАЛИДРОН&quot;</source>
        <translation>Metrological calculator of NPK &quot;KALIDRON&quot; LLC</translation>
    </message>
    <message>
        <source>при давлении</source>
        <translation>at pressure</translation>
    </message>
    <message>
        <source>Входная строка</source>
        <translation>Input line</translation>
    </message>
    <message>
        <source>Выходная строка</source>
        <translation>Output line</translation>
    </message>
    <message>
        <source>Единица давления</source>
        <translation>Pressure unit</translation>
    </message>
    <message>
        <source>Исходная величина</source>
        <translation>Measure given</translation>
    </message>
    <message>
        <source>Искомая величина</source>
        <translation>Measure wanted</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Определение величины</source>
        <translation>Definition of the measure</translation>
    </message>
    <message>
        <source>Открывает веб-адрес производителя</source>
        <translation>Opens the maker&apos;s web address</translation>
    </message>
    <message>
        <source>Логотип</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
</context>
</TS>
