// The page's start: loads the WebAssembly module and the texts (all from this site), picks the
// language and the decimal separator from the browser, builds both views and switches between
// them by the address's fragment (#window, #reference).
import HumixModule from "./humix_web.js";
import { TWindowView } from "./window_view.js";
import { TReferenceView } from "./reference_view.js";

// Russian when the browser's preferred language is Russian, English otherwise.
export function pageLanguage(languages) {
  const first = (languages && languages[0]) || "ru";
  return first.toLowerCase().split("-")[0] === "ru" ? "ru" : "en";
}

// The decimal separator of the browser's locale; a point where the locale gives none.
export function localeDecimalSeparator(locale) {
  try {
    const part = new Intl.NumberFormat(locale).formatToParts(1.5).find((p) => p.type === "decimal");
    return part ? part.value : ".";
  } catch {
    return ".";
  }
}

async function fetchJson(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  return response.json();
}

// The window view's texts in language: the labels, and the lists and definitions of the desktop
// window's sources (Russian), put into English through the window's translation where it has
// them, else through the page's own English.
function windowTexts(module, all, language) {
  const labels = all[language].window;
  const lists = module.windowListTexts();
  const translate = (russian, fallback) =>
    language === "ru" ? russian : (all.translations[russian] ?? fallback);
  const english = all.en.window;
  return {
    ...labels,
    measures: lists.measures.map((text, i) => translate(text, english.measures[i])),
    pressureUnits: lists.pressureUnits.map((text, i) => translate(text, english.pressureUnits[i])),
    definition: (index) => {
      const russian = module.measureDefinition(index);
      return russian === "" ? "" : translate(russian, english.definitions[index & 0xff]);
    },
  };
}

function showView(name) {
  const reference = name === "#reference";
  document.getElementById("WindowView").hidden = reference;
  document.getElementById("ReferenceView").hidden = !reference;
  if (reference) {
    document.getElementById("WindowViewLink").removeAttribute("aria-current");
    document.getElementById("ReferenceViewLink").setAttribute("aria-current", "page");
  } else {
    document.getElementById("ReferenceViewLink").removeAttribute("aria-current");
    document.getElementById("WindowViewLink").setAttribute("aria-current", "page");
  }
}

async function start() {
  const [module, texts, contact] = await Promise.all([
    HumixModule(), fetchJson("texts.json"), fetchJson("contact.json"),
  ]);
  const language = pageLanguage(navigator.languages);
  const locale = (navigator.languages && navigator.languages[0]) || navigator.language;
  const separator = localeDecimalSeparator(locale);
  document.documentElement.lang = language;
  const page = texts[language].page;
  document.getElementById("WindowViewLink").textContent = page.windowView;
  document.getElementById("ReferenceViewLink").textContent = page.referenceView;

  window.humix = {
    language, separator,
    window: new TWindowView(module, windowTexts(module, texts, language), separator, contact),
    reference: new TReferenceView(module, page, separator),
  };
  showView(location.hash);
  window.addEventListener("hashchange", () => showView(location.hash));
  // The first result is on the page: the browser tests and the load-time measurement wait for it.
  document.body.dataset.ready = "true";
}

start().catch((error) => {
  console.error(`The page could not start: ${error?.stack ?? error}`);
  document.body.dataset.ready = "failed";
});
