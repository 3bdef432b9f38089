// The page's start: starts the WebAssembly module with the site's texts, picks the language and the decimal separator from the browser, builds both views and switches between
// them by the address's fragment (#window, #reference).
// A classic script (so that the page also runs opened as a file): it adds pageLanguage, localeDecimalSeparator to the
// page's namespace globalThis.Humix.
(() => {
  "use strict";
  const Humix = (globalThis.Humix ??= {});
  const { TWindowView, TReferenceView } = Humix;

  // Russian when the browser's preferred language is Russian, English otherwise.
  function pageLanguage(languages) {
    const first = (languages && languages[0]) || "ru";
    return first.toLowerCase().split("-")[0] === "ru" ? "ru" : "en";
  }

  // The decimal separator of the browser's locale; a point where the locale gives none.
  function localeDecimalSeparator(locale) {
    try {
      const part = new Intl.NumberFormat(locale).formatToParts(1.5).find((p) => p.type === "decimal");
      return part ? part.value : ".";
    } catch {
      return ".";
    }
  }

  // The window view's texts in language, with definition(index) by the window's rule: only the
  // index's low 8 bits count, and an index outside 0 to 8 gives the empty text.
  function windowTexts(all, language) {
    const texts = all[language].window;
    return {
      ...texts,
      definition: (index) => texts.definitions[index & 0xff] ?? "",
    };
  }

  // At a width narrower than the window, the window view is scaled down to fit (CSS uses
  // --window-scale under its phone rule); its height follows, so that nothing overlaps.
  // Run whenever the width changes and whenever the window view is shown (hidden, it has no
  // height to measure).
  const kWindowWidth = 551; // px, the window's client area
  const kBodyPadding = 16; // px, both sides
  function fitWindowView() {
    const view = document.getElementById("WindowView");
    if (view.hidden) return;
    const room = document.documentElement.clientWidth - kBodyPadding;
    const scale = Math.min(1, room / kWindowWidth);
    view.style.setProperty("--window-scale", String(scale));
    view.style.removeProperty("--window-height");
    view.style.setProperty("--window-height", `${view.scrollHeight}px`);
  }

  // Served over HTTP, the site is an installable app that works offline: its manifest and its
  // service worker, which keeps the site's files. Opened as a file, neither applies.
  function offerApp() {
    if (!/^https?:$/.test(location.protocol)) return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("service_worker.js").catch((error) =>
        console.warn(`No offline copy: ${error}`));
    }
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
      fitWindowView();
    }
  }

  async function start() {
    // The texts and the maker's contact data (site_data.js), the module with its WebAssembly
    // inside (humix_web.js): nothing is fetched, so the page runs from a file as from a server.
    const { texts, contact } = globalThis.HumixSiteData;
    const module = await globalThis.HumixModule();
    const language = pageLanguage(navigator.languages);
    const locale = (navigator.languages && navigator.languages[0]) || navigator.language;
    const separator = localeDecimalSeparator(locale);
    document.documentElement.lang = language;
    const page = texts[language].page;
    document.getElementById("WindowViewLink").textContent = page.windowView;
    document.getElementById("ReferenceViewLink").textContent = page.referenceView;

    window.humix = {
      language, separator,
      window: new TWindowView(module, windowTexts(texts, language), separator, contact),
      reference: new TReferenceView(module, page, separator),
    };
    showView(location.hash);
    window.addEventListener("hashchange", () => showView(location.hash));
    window.addEventListener("resize", fitWindowView);
    offerApp();
    // The first result is on the page: the browser tests wait for it, and the time it took since
    // the navigation began is kept for the load-time measurement.
    document.body.dataset.firstResultMs = performance.now().toFixed(1);
    document.body.dataset.ready = "true";
  }

  start().catch((error) => {
    console.error(`The page could not start: ${error?.stack ?? error}`);
    document.body.dataset.ready = "failed";
  });

  Object.assign(Humix, { pageLanguage, localeDecimalSeparator, fitWindowView });
})();
