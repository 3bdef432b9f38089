"""The classic engine's fixed expected values evaluated again, independently, at 40 digits.

The saturation formulas and the conversions are written here from their definitions (the
constants as the engine states them: 0 °C = 273.16 K, 1013.246 mbar, 217.6 g·K/(m³·mbar),
621.97 g/kg, 0.662 mbar/K), each search solved as the equation it brackets rather than by its
1000 halvings, with mpmath at 40 significant digits. Every row of the table of
tests/calc/recalculate_test.cpp (INSTANTIATE_TEST_SUITE_P(Measures, Conversions, ...)) and of
tests/calc/sat_pressure_test.cpp (FormulaTable and Dispatcher) is read from the C++ source and
checked: a number to its last printed digit, "Вне диапазона" and "Ошибка" by the engine's rules
(a dew or frost point outside -150..50 °C; a logarithm of 0 K or less, a division by zero, a
value beyond the rounding's 64-bit integer). A value within 1e-9 of a rounding boundary is
reported, not judged: 40 digits cannot speak for the engine's 80 bits there.

Usage: python3 classic_check_values.py recalculate_test.cpp sat_pressure_test.cpp
Prints one line per row; exits 1 when a row disagrees.
"""

import re
import sys

import mpmath as mp

mp.mp.dps = 40

ZERO_C = mp.mpf("273.16")
ATM = mp.mpf("1013.246")
PSYCHROMETER = mp.mpf("0.662")
MASS_CONC = mp.mpf("217.6")
MASS_RATIO = mp.mpf("621.97")
OUT_OF_RANGE = "Вне диапазона"
ERROR = "Ошибка"


class Failure(Exception):
    """The engine's "Ошибка": no value."""


def log(x):
    if x <= 0:
        raise Failure("logarithm of %s" % x)
    return mp.log(x)


def divide(a, b):
    if b == 0:
        raise Failure("division by zero")
    return a / b


WMO_WATER = ("-6094.4692", "21.1249952", "-0.027245552", "1.6853396e-5", "2.4575506")
WMO_ICE = ("-5504.4088", "-3.5704628", "-0.017337458", "6.5204209e-6", "6.1295027")


def wmo(coefficients, t):
    a, b, c, d, f = (mp.mpf(k) for k in coefficients)
    return mp.exp(divide(a, t) + b + c * t + d * t * t + f * log(t)) / 100


def goff_gratch_water(t):
    ts = mp.mpf("373.16")
    r = divide(ts, t)
    s = (mp.mpf("5.02808") * log(r) / mp.log(10) - mp.mpf("7.90298") * (r - 1)
         - mp.mpf("1.3816e-7") * (mp.power(10, mp.mpf("11.344") * (1 - t / ts)) - 1)
         + mp.mpf("8.1328e-3") * (mp.power(10, mp.mpf("-3.49149") * (r - 1)) - 1))
    return mp.power(10, s) * ATM


def goff_gratch_ice(t):
    r = divide(ZERO_C, t)
    s = (mp.mpf("-3.56654") * log(r) / mp.log(10) - mp.mpf("9.09718") * (r - 1)
         + mp.mpf("0.876793") * (1 - t / ZERO_C))
    return mp.power(10, s) * mp.mpf("6.112")


def saturation(formula, water_only, t):
    """SatPressure: mbar at t kelvin; over ice below 273.16 K unless water_only."""
    over_ice = t < ZERO_C and not water_only
    if formula == 0:
        return wmo(WMO_ICE if over_ice else WMO_WATER, t)
    if formula == 1:
        return goff_gratch_ice(t) if over_ice else goff_gratch_water(t)
    return mp.mpf(0)


def bracketed_root(f, target, low, high, low_moves=lambda value, target: value <= target):
    """Where the increasing f reaches target in [low, high], by halvings to 40 digits (f may
    jump, as at the ice point): the point the engine's search closes on, an end when target lies
    beyond it."""
    low, high = mp.mpf(low), mp.mpf(high)
    for _ in range(160):
        mid = (low + high) / 2
        if low_moves(f(mid), target):
            low = mid
        else:
            high = mid
    return (low + high) / 2


def dew_point(formula, water_only, e):
    return bracketed_root(lambda c: saturation(formula, water_only, c + ZERO_C), e, -151, 51)


def wet_bulb(formula, e, dry_k):
    # The engine's target is the saturation pressure at the dew point it found.
    target = saturation(formula, True, dew_point(formula, True, e) + ZERO_C)
    dry_c = dry_k - ZERO_C
    return bracketed_root(
        lambda c: saturation(formula, True, c + ZERO_C) - (dry_c - c) * PSYCHROMETER, target,
        -100, 100, lambda value, target: value < target)


def vapour_pressure(measure, value, t_in, p_in, formula):
    if measure == 0:
        return saturation(formula, False, t_in) * value / 100
    if measure == 1:
        return saturation(formula, True, t_in) * value / 100
    if measure == 2:
        return saturation(formula, False, value + ZERO_C)
    if measure == 3:
        return saturation(formula, True, value + ZERO_C)
    if measure == 4:
        return value * t_in / MASS_CONC
    if measure == 5:
        return value
    if measure == 6:
        x = value / 10**6
        return divide(x, x + 1) * 1000
    if measure == 7:
        return divide(p_in * value, MASS_RATIO + value)
    if measure == 8:
        return saturation(formula, True, value + ZERO_C) - ((t_in - ZERO_C) - value) * PSYCHROMETER
    return mp.mpf(0)


def result_value(measure, e, t_out, p_in, p_out, formula):
    if measure == 7:
        return divide(e * MASS_RATIO, p_out - e)
    if measure < 0 or measure > 8:
        return mp.mpf(0)  # a fresh state's ResultValue, shown again
    e = divide(p_out, p_in) * e
    if measure == 0:
        return divide(e, saturation(formula, False, t_out)) * 100
    if measure == 1:
        return divide(e, saturation(formula, True, t_out)) * 100
    if measure == 2:
        return dew_point(formula, False, e)
    if measure == 3:
        return dew_point(formula, True, e)
    if measure == 4:
        return divide(MASS_CONC * e, t_out)
    if measure == 5:
        return e
    if measure == 6:
        return divide(e, ATM - e) * 10**6
    return wet_bulb(formula, e, t_out)


def text(thousandths):
    """The engine's number text of n/1000: at most 15 significant digits, "E" from 10^15."""
    value = mp.mpf(thousandths) / 1000
    if abs(value) >= mp.mpf(10)**15:
        digits = mp.nstr(value, 15, min_fixed=-1, max_fixed=0)  # "d.dddde+15"
        mantissa, exponent = digits.split("e")
        if "." in mantissa:
            mantissa = mantissa.rstrip("0").rstrip(".")
        return "%sE%d" % (mantissa, int(exponent))
    sign = "-" if thousandths < 0 else ""
    whole, fraction = divmod(abs(int(thousandths)), 1000)
    fraction_text = ("%03d" % fraction).rstrip("0")
    shown = sign + str(whole) + ("." + fraction_text if fraction_text else "")
    return "0" if shown == "-0" else shown


def recalculate(row, formula):
    """The result text and whether it lies within 1e-9 of a rounding boundary."""
    try:
        e = vapour_pressure(row["in"], row["value"], row["t_in"], row["p_in"], formula)
        v = result_value(row["out"], e, row["t_out"], row["p_in"], row["p_out"], formula)
    except Failure:
        return ERROR, False
    scaled = v * 1000 + mp.mpf("0.5")
    n = int(mp.floor(scaled))
    if not -2**63 <= n < 2**63:
        return ERROR, False
    near = abs(scaled - mp.nint(scaled)) < mp.mpf("1e-6") and scaled != mp.nint(scaled)
    if row["out"] in (2, 3) and not mp.mpf(-150) <= mp.mpf(n) / 1000 <= 50:
        return OUT_OF_RANGE, near
    return text(n), near


def number(token, constants):
    token = token.strip()
    if token in constants:
        return constants[token]
    return mp.mpf(token.rstrip("L").replace("'", ""))


def string(token):
    token = token.strip()
    if token == "nullptr":
        return None
    if token == "kOut":
        return OUT_OF_RANGE
    if token == "kErr":
        return ERROR
    return token.strip('"')


def table_rows(source, struct, suite):
    """The brace-enclosed rows of struct in the INSTANTIATE_TEST_SUITE_P(suite, ...) block."""
    block = source[source.index("INSTANTIATE_TEST_SUITE_P(\n    " + suite):]
    block = block[:block.index("[](const auto& info)")]
    rows = []
    for match in re.finditer(re.escape(struct) + r"\{(.*?)\}", block, re.S):
        fields = [f for f in re.split(r",\s*", match.group(1).replace("\n", " ")) if f]
        rows.append(fields)
    return rows


def check_recalculate(path):
    source = open(path, encoding="utf-8").read()
    constants = {"kAtm": ATM}
    bad = 0
    for fields in table_rows(source, "TConversionRow", "Measures"):
        name = string(fields[0])
        numbers = [number(f, constants) for f in fields[6:]]
        t_in, t_out, p_in, p_out = (numbers + [20, 20, ATM, ATM][len(numbers):])[:4]
        row = {"in": int(fields[1]), "value": number(fields[2], constants), "out": int(fields[3]),
               "t_in": t_in + ZERO_C, "t_out": t_out + ZERO_C, "p_in": p_in, "p_out": p_out}
        for formula, expected in ((0, string(fields[4])), (1, string(fields[5]))):
            if expected is None:
                continue
            got, near = recalculate(row, formula)
            verdict = "near a rounding boundary" if near else ("ok" if got == expected else "DIFFERS")
            if verdict == "DIFFERS":
                bad += 1
            print("%-45s formula %d: %-22s %-22s %s" % (name, formula, expected, got, verdict))
    return bad


def check_sat_pressure(path):
    source = open(path, encoding="utf-8").read()
    bad = 0

    def agree(name, got, expected):
        nonlocal bad
        ok = abs(got - expected) <= abs(expected) * mp.mpf("5e-7")
        bad += 0 if ok else 1
        print("%-45s %-12s %-14s %s" % (name, mp.nstr(expected, 7), mp.nstr(got, 10),
                                        "ok" if ok else "DIFFERS"))

    for fields in table_rows(source, "TFormulaRow", "Temperatures"):
        t = number(fields[1], {})
        for column, (formula, water_only) in zip(fields[2:], ((0, True), (0, False), (1, True),
                                                              (1, False))):
            # The formula table evaluates each formula itself, whatever the temperature.
            if formula == 0:
                got = wmo(WMO_WATER if water_only else WMO_ICE, t)
            else:
                got = goff_gratch_water(t) if water_only else goff_gratch_ice(t)
            agree("%s formula %d %s" % (string(fields[0]), formula,
                                        "water" if water_only else "ice"), got, number(column, {}))
    for fields in table_rows(source, "TDispatchRow", "PhaseChoice"):
        got = saturation(int(fields[1]), int(fields[2]) != 0, number(fields[3], {}))
        agree(string(fields[0]), got, number(fields[4], {}))
    return bad


def main():
    bad = check_recalculate(sys.argv[1]) + check_sat_pressure(sys.argv[2])
    print("%d rows differ" % bad)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
