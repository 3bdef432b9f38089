#!/usr/bin/python3
"""Writes the web page's data, site_data.js: its texts in both languages and the maker's contact
data, as a script that sets globalThis.HumixSiteData = {"texts": ..., "contact": ...} (a script,
not a JSON file to fetch, so that the page also runs opened as a file).

Usage: make_texts.py WEB_TEXTS_DIR WINDOW_LISTS CONTACT_JSON OUT [TS_FILE]

The Russian texts of the window view are the window's: its labels here (web/texts/window_ru.json),
its list texts and definitions from the desktop window's own sources (WINDOW_LISTS, written by
humix_web_window_texts). The English ones come from the desktop window's translation (TS_FILE,
Qt Linguist's humix_en.ts) wherever it translates the same Russian text, so that the page and the
window speak the same English; a text that the translation lacks keeps the page's own English
(web/texts/window_en.json)."""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


PREFIX = "globalThis.HumixSiteData = "


def translations(ts_path):
    """Russian source text -> English translation, over every context of the .ts file."""
    table = {}
    if not ts_path or not os.path.exists(ts_path):
        return table
    for message in ElementTree.parse(ts_path).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is None or translation is None or not translation.text:
            continue
        if translation.get("type") in ("unfinished", "obsolete", "vanished"):
            continue
        table[source] = translation.text
    return table


def main():
    folder, lists_path, contact_path, out_path = sys.argv[1:5]
    ts_path = sys.argv[5] if len(sys.argv) > 5 else None

    def load(name):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            return json.load(f)

    window_ru, window_en = load("window_ru.json"), load("window_en.json")
    with open(lists_path, encoding="utf-8") as f:
        window_ru.update(json.load(f))
    table = translations(ts_path)

    def english(russian, fallback):
        """The window's translation where it has the text, else the page's own English."""
        if isinstance(russian, list):
            return [english(r, f) for r, f in zip(russian, fallback)]
        return table.get(russian, fallback)

    texts = {
        "ru": {"window": window_ru, "page": load("page_ru.json")},
        "en": {"window": {key: english(value, window_en[key]) for key, value in window_ru.items()},
               "page": load("page_en.json")},
    }
    with open(contact_path, encoding="utf-8") as f:
        contact = json.load(f)
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(PREFIX)
        json.dump({"texts": texts, "contact": contact}, f, ensure_ascii=False, indent=1)
        f.write(";\n")


if __name__ == "__main__":
    main()
