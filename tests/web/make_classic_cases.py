#!/usr/bin/python3
"""Writes random cases for the classic engine's fidelity check (classic_cases.cpp reads them).

Usage: make_classic_cases.py COUNT SEED OUT

The cases cover every measure pair and both formula sets (now and then another settings byte or
no selection), values across each measure's range and far beyond it, the ends of the search
brackets and of the shown dew-point range, inputs that fail, and temperatures within 1e-20 of
the ice point, all as typed texts (both separators, exponents, spaces)."""
import random
import sys

# A plausible range of values per input measure, in its unit.
VALUE_RANGES = {
    0: (0, 150), 1: (0, 150), 2: (-160, 60), 3: (-160, 60), 4: (0, 600),
    5: (-10, 300), 6: (-1e5, 1.2e6), 7: (-700, 3000), 8: (-110, 110),
}
# Values at the edges: bracket ends, the shown range, the ice point, failures.
EDGE_VALUES = [
    "0", "-0", "50", "50.0005", "50.0004999", "50.001", "-150", "-150.0005", "-150.001", "51",
    "-151", "100", "-100", "-273.16", "-273.15", "1e-20", "-1e-20", "1e-30", "-1e-30",
    "-0.00000000000000000001", "0.01", "-0.01", "129.766", "129.650", "1013.246", "-1000000",
    "-621.97", "1234567890123456", "1e16", "9.2e15", "1e4931", "1e-4940", "5e-4951", "20.0005",
    "-20.0005", "1e", ".", "", "-", "1 000", "abc", "1e5000", " 12,5 ", "+3.", "2E+1",
]
ICE_POINT_TEMPS = ["0", "-1e-20", "1e-20", "-1e-21", "-5e-21", "-0.00000000000000000001",
                   "0.000000000000000000009", "-1e-30", "1e-30", "-0.01", "0.01", "-1e-17",
                   "-3e-17", "-2.8e-17", "1.4e-17", "-1.5e-17"]
TEMP_EDGES = ["-273.16", "-273.15", "-300", "-100", "-150", "-151", "51", "100", "1000", "10000",
              "25000", "30000", "1e6", "-1e6", "abc", ""]
PRESSURE_EDGES = ["0", "-1", "1e-30", "1e30", "1e4000", "760", "1013.246", "abc", ""]


def number_text(value, rng):
    """A text for value: fixed or exponent notation, some digits, either separator."""
    style = rng.random()
    if style < 0.55:
        text = repr(round(value, rng.randint(0, 6)))
    elif style < 0.8:
        text = "%.*g" % (rng.randint(1, 17), value)
    elif style < 0.9:
        text = "%.*e" % (rng.randint(0, 18), value)
    else:
        text = "%.20g" % value
    if rng.random() < 0.3:
        text = text.replace(".", ",")
    if rng.random() < 0.05:
        text = " " + text + " "
    return text


def wild_value(rng):
    """Far beyond any range: any sign, any exponent that the extended type reads."""
    return "%s%.*ge%d" % (rng.choice(["", "-"]), rng.randint(1, 19), rng.random() * 10,
                          rng.randint(-40, 40) if rng.random() < 0.9 else rng.randint(-4950, 4940))


def value_text(measure, rng):
    r = rng.random()
    if r < 0.12:
        return rng.choice(EDGE_VALUES)
    if r < 0.22:
        return wild_value(rng)
    low, high = VALUE_RANGES.get(measure, (-100, 100))
    return number_text(rng.uniform(low, high), rng)


def temperature_text(rng):
    r = rng.random()
    if r < 0.15:
        return rng.choice(ICE_POINT_TEMPS)
    if r < 0.22:
        return rng.choice(TEMP_EDGES)
    if r < 0.26:
        return wild_value(rng)
    return number_text(rng.uniform(-110, 110), rng)


def pressure(rng):
    unit = rng.choice([0, 1, 2, 3, 4, 4, 4]) if rng.random() > 0.01 else -1
    r = rng.random()
    if r < 0.4:
        text = "1"
    elif r < 0.48:
        text = rng.choice(PRESSURE_EDGES)
    elif r < 0.52:
        text = wild_value(rng)
    else:
        text = number_text(rng.uniform(0.05, 20) * {0: 1, 1: 760, 2: 1000, 3: 100, 4: 1, -1: 1}[unit], rng)
    return unit, text


def main():
    count, seed, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rng = random.Random(seed)
    with open(path, "w", encoding="utf-8") as out:
        for i in range(count):
            formula = rng.choice([0, 1]) if rng.random() > 0.01 else rng.choice([2, 255])
            # Every pair in turn, so that each of the 81 appears count/81 times.
            pair = i % 81
            in_measure, out_measure = pair // 9, pair % 9
            if rng.random() < 0.005:
                in_measure = -1
            if rng.random() < 0.005:
                out_measure = -1
            in_unit, in_pressure = pressure(rng)
            out_unit, out_pressure = pressure(rng)
            if rng.random() < 0.5:
                out_unit, out_pressure = in_unit, in_pressure
            fields = [formula, in_measure, out_measure, value_text(in_measure, rng),
                      temperature_text(rng), in_unit, in_pressure, temperature_text(rng),
                      out_unit, out_pressure]
            out.write("\t".join(str(f) for f in fields) + "\n")


if __name__ == "__main__":
    main()
