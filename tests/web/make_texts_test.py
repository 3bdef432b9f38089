"""The page's texts: the window's Russian, and the desktop window's English translation wherever
it has a finished translation of the same Russian text, the page's own English otherwise."""
import json
import os
import subprocess
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "web", "tools", "make_texts.py")
TEXTS = os.path.join(HERE, "..", "..", "web", "texts")

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context><name>MainWindow</name>
  <message><source>Если</source><translation>Provided</translation></message>
  <message><source>То</source><translation type="unfinished">Thus</translation></message>
  <message><source>составит</source><translation type="obsolete">makes</translation></message>
</context>
<context><name>MeasureList</name>
  <message><source>Точка росы, °C</source><translation>Dewpoint, °C</translation></message>
</context>
</TS>
"""

LISTS = {
    "measures": ["Относит. влажность по воде/льду, %", "Относит. влажность по воде, %",
                 "Точка росы/инея, °C", "Точка росы, °C", "Массовая концентрация влаги, г/куб.м.",
                 "Парциальное давление, mBar", "Объемная доля влаги, ppmV",
                 "Содержание воды по массе, г/кг. сух.в.", "Температура мокрого термометра, °C"],
    "pressureUnits": ["кгс/cм^2", "мм.рт.ст.", "mBar", "kPa", "Атм"],
    "definitions": ["d"] * 9,
}


@pytest.fixture(name="site_data")
def fixture_site_data(tmp_path):
    (tmp_path / "humix_en.ts").write_text(TS, encoding="utf-8")
    (tmp_path / "lists.json").write_text(json.dumps(LISTS), encoding="utf-8")
    (tmp_path / "contact.json").write_text('{"webAddress": "https://example.org/"}', encoding="utf-8")
    out = tmp_path / "site_data.js"
    subprocess.run([sys.executable, TOOL, TEXTS, str(tmp_path / "lists.json"),
                    str(tmp_path / "contact.json"), str(out), str(tmp_path / "humix_en.ts")],
                   check=True)
    text = out.read_text(encoding="utf-8")
    prefix = "globalThis.HumixSiteData = "
    assert text.startswith(prefix) and text.endswith(";\n")
    return json.loads(text[len(prefix):-2])


with open(os.path.join(TEXTS, "window_en.json"), encoding="utf-8") as _f:
    OWN_ENGLISH = json.load(_f)


@pytest.mark.parametrize("key, index, english", [
    pytest.param("inputIf", None, "Provided", id="finished-translation"),
    pytest.param("outputThen", None, OWN_ENGLISH["outputThen"], id="unfinished-keeps-own"),
    pytest.param("outputValue", None, OWN_ENGLISH["outputValue"], id="obsolete-keeps-own"),
    pytest.param("measures", 3, "Dewpoint, °C", id="list-text-translated"),
    pytest.param("measures", 2, OWN_ENGLISH["measures"][2], id="list-text-without-translation"),
])
def test_english_text(site_data, key, index, english):
    value = site_data["texts"]["en"]["window"][key]
    assert (value if index is None else value[index]) == english


def test_russian_is_the_windows_and_contact_passes_through(site_data):
    russian = site_data["texts"]["ru"]["window"]
    assert russian["measures"] == LISTS["measures"]
    assert russian["inputIf"] == "Если"
    assert site_data["contact"] == {"webAddress": "https://example.org/"}
