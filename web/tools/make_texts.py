#!/usr/bin/python3
"""Writes the web page's texts, texts.json, for both of its languages.

Usage: make_texts.py WEB_TEXTS_DIR OUT [TS_FILE]

The Russian texts of the window view are the window's: its labels here (web/texts/window_ru.json),
its list texts and definitions from the desktop window's own sources through the WebAssembly
module. The English ones come from the desktop window's translation (TS_FILE, Qt Linguist's
humix_en.ts) wherever it translates the same Russian text, so that the page and the window speak
the same English: texts.json carries that table as "translations", and the page looks every
Russian text up in it first. A text that the translation lacks keeps the page's own English
(web/texts/window_en.json)."""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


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
    folder, out_path = sys.argv[1], sys.argv[2]
    ts_path = sys.argv[3] if len(sys.argv) > 3 else None

    def load(name):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            return json.load(f)

    window_ru, window_en = load("window_ru.json"), load("window_en.json")
    table = translations(ts_path)
    # The labels: the window's translation where it has the text, else the page's own English.
    labels_en = dict(window_en)
    for key, russian in window_ru.items():
        if russian in table:
            labels_en[key] = table[russian]
    texts = {
        "ru": {"window": window_ru, "page": load("page_ru.json")},
        "en": {"window": labels_en, "page": load("page_en.json")},
        "translations": table,
    }
    with open(out_path, "w", encoding="utf-8") as f:
        json.dump(texts, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
