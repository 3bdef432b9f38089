"""humix-convert --format json read back by a JSON parser: the keys a program relies on, the
shares of the variance adding up to one, U = k·u, and the Monte Carlo figures beside them."""

import json
import math
import os
import subprocess

import pytest

CONVERTER = os.environ["HUMIX_CONVERT"]
HYGROMETER = ["--model", "reference", "--from", "rh-water", "--value", "50", "--u-value", "0.5",
              "--t-in", "23", "--u-t-in", "0.05", "--format", "json"]


def convert(*args):
    result = subprocess.run([CONVERTER, *HYGROMETER, *args], capture_output=True, text=True,
                            check=False)
    assert result.returncode == 0, result.stderr
    return [json.loads(line) for line in result.stdout.splitlines()]


@pytest.mark.parametrize("to, k", [("dew-point", "2"), ("mass-ratio", "2"), ("ppmv", "3")],
                         ids=["DewPoint", "MassRatio", "PpmvCoverageThree"])
def test_budget_object(to, k):
    (obj,) = convert("--to", to, "--coverage-factor", k)
    assert set(obj) == {"value", "u", "U", "k", "budget"}
    assert obj["k"] == float(k)
    assert math.isclose(obj["U"], obj["k"] * obj["u"], rel_tol=1e-15)
    # The formulation's output side evaluates a saturation pressure at the dew point only.
    out_side = ["formula-out"] if to == "dew-point" else []
    assert [line["input"] for line in obj["budget"]] == ["value", "t-in", "formulation",
                                                        *out_side, "enhancement"]
    for line in obj["budget"]:
        assert set(line) == {"input", "u", "c", "contribution", "share"}
        assert math.isclose(line["contribution"], line["c"] * line["u"], rel_tol=1e-12)
    assert math.isclose(sum(line["share"] for line in obj["budget"]), 1.0, rel_tol=1e-12)
    combined = math.sqrt(sum(line["contribution"] ** 2 for line in obj["budget"]))
    assert math.isclose(combined, obj["u"], rel_tol=1e-12)


def test_one_object_per_output_measure():
    objects = convert("--to", "dew-point,mass-ratio")
    assert [round(o["value"], 2) for o in objects] == [12.03, 8.78]


def test_monte_carlo_beside_the_budget():
    (obj,) = convert("--to", "dew-point", "--monte-carlo", "20000", "--seed", "7")
    mc = obj["monte_carlo"]
    assert set(mc) == {"trials", "failed", "mean", "sd", "low", "high", "agrees", "verdict"}
    # 20 000 draws do not know the interval's ends to two digits of u (JCGM 101:2008, 7.9.4).
    assert mc["trials"] == 20000 and mc["failed"] == 0 and mc["agrees"] is False
    assert mc["verdict"] == "cannot judge"
    assert mc["low"] < mc["mean"] < mc["high"]
    assert math.isclose(mc["sd"], obj["u"], rel_tol=0.05)
