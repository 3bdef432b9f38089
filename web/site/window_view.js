// The window as a page: the controls of index.html driven as the desktop window drives its own.
//
// Every edit of a field and every choice in a list runs its handler, which reads the field into
// the classic engine (WebAssembly) and recalculates; a choice of a measure first applies the
// selection rules and shows the measure's definition; a click on a formula button first saves
// the choice. The formula choice lives in the browser's local storage under the settings file's
// name, holding the file's bytes and read by the file's rules.
// A classic script (so that the page also runs opened as a file): it adds kSettingsKey, TWindowView to the
// page's namespace globalThis.Humix.
(() => {
  "use strict";
  const Humix = (globalThis.Humix ??= {});

  const kSettingsKey = "Humix.ini";

  const kMeasureCount = 9;
  const kMassRatio = 7;
  const kAtmUnit = 4;
  const kInputSide = 1;
  const kOutputSide = 2;

  // What a line's own rule does with its temperature and its pressure, by measure index.
  const kSideRules = [
    { temperature: "show", pressure: "show" }, // relative humidity over water or ice
    { temperature: "show", pressure: "show" }, // relative humidity over water
    { temperature: "hide", pressure: "show" }, // dew or frost point
    { temperature: "hide", pressure: "show" }, // dew point
    { temperature: "show", pressure: "show" }, // mass concentration
    { temperature: "hide", pressure: "show" }, // partial pressure
    { temperature: "hide", pressure: "fix" }, // volume fraction: at one atmosphere
    { temperature: "hide", pressure: "leave" }, // mass ratio: the mass-ratio rule decides
    { temperature: "show", pressure: "show" }, // wet-bulb temperature
  ];

  // The page's two view links, Tab stops before the window's controls.
  const kViewLinks = ["WindowViewLink", "ReferenceViewLink"];
  // How long the note that the result was copied stays, ms.
  const kCopiedNoteMs = 2000;

  // The controls that take the focus, in the window's creation order (its Tab order).
  const kTabOrder = [
    "InputMeasureList", "InputTempEdit", "InputPressureEdit", "InputPressureUnitList",
    "InputValueEdit", "OutputMeasureList", "OutputTempEdit", "OutputPressureEdit",
    "OutputPressureUnitList", "WmoRadio", "GoffGratchRadio",
  ];

  function storageGet(key) {
    try {
      return window.localStorage.getItem(key);
    } catch {
      return null; // storage switched off: as a file that cannot be read
    }
  }

  function storageSet(key, value) {
    try {
      window.localStorage.setItem(key, value);
    } catch {
      // as a file that cannot be written: the choice holds for this visit
    }
  }

  class TWindowView {
    // module: the WebAssembly module; texts: the window's texts in the page's language (labels,
    // measures, pressureUnits and definition(index), which gives the empty text outside 0 to 8);
    // separator: the browser locale's decimal separator; contact: the maker's contact data.
    constructor(module, texts, separator, contact) {
      this.module = module;
      this.texts = texts;
      this.engine = new module.ClassicCalculator(separator);
      this.c = {};
      for (const element of document.querySelectorAll("#Form [id]")) this.c[element.id] = element;
      this.setTexts(contact);
      this.attachHandlers();
      this.init();
    }

    setTexts(contact) {
      const t = this.texts;
      const c = this.c;
      document.getElementById("Caption").textContent = t.caption;
      document.title = t.caption;
      c.InputIfLabel.textContent = t.inputIf;
      c.OutputThenLabel.textContent = t.outputThen;
      c.InputPressureLabel.textContent = t.andPressure;
      c.OutputPressureLabel.textContent = t.andPressure;
      c.InputTempLabel.textContent = t.atTemperature;
      c.OutputTempLabel.textContent = t.atTemperature;
      c.InputValueLabel.textContent = t.inputValue;
      c.OutputValueLabel.textContent = t.outputValue;
      c.FormulaGroupCaption.textContent = t.formulaGroup;
      c.WmoRadioLabel.querySelector("span").textContent = t.wmo;
      c.GoffGratchRadioLabel.querySelector("span").textContent = t.goffGratch;
      c.AddressLabel.textContent = contact.postalAddress;
      c.PhoneLabel.textContent = t.phonePrefix + contact.phoneNumbers;
      c.WebLinkLabel.textContent = contact.webAddress;
      c.WebLinkLabel.href = contact.webAddress;
      c.WebLinkLabel.title = t.webLink;
      c.LogoBox.href = contact.webAddress;
      c.LogoBox.title = t.webLink;
      c.LogoImage.alt = t.logo;
      c.ResultEdit.title = t.copy;
    }

    attachHandlers() {
      const c = this.c;
      // A list's handler runs for a choice by the user only; setting a selection by program runs
      // nothing. An edit's handler runs on every change of its text (the program's own changes
      // call it directly, see setEditText).
      c.InputMeasureList.addEventListener("change", () => this.inputMeasureChange());
      c.OutputMeasureList.addEventListener("change", () => this.outputMeasureChange());
      c.InputTempEdit.addEventListener("input", () => this.inputTempChange());
      c.OutputTempEdit.addEventListener("input", () => this.outputTempChange());
      c.InputValueEdit.addEventListener("input", () => this.inputValueChange());
      c.InputPressureEdit.addEventListener("input", () => this.inputPressureChange());
      c.InputPressureUnitList.addEventListener("change", () => this.inputPressureChange());
      c.OutputPressureEdit.addEventListener("input", () => this.outputPressureChange());
      c.OutputPressureUnitList.addEventListener("change", () => this.outputPressureChange());
      // The two buttons form one group, but each is a tab stop of its own, as in the window: the
      // page keeps them exclusive itself (different names), checking the clicked one first.
      c.WmoRadio.addEventListener("click", () => this.formulaClick(c.WmoRadio, c.GoffGratchRadio));
      c.GoffGratchRadio.addEventListener("click", () =>
        this.formulaClick(c.GoffGratchRadio, c.WmoRadio));
      c.ResultEdit.addEventListener("click", () => this.copyResult());
      c.ResultEdit.addEventListener("keydown", (event) => {
        if ((event.ctrlKey || event.metaKey) && event.key === "c") this.copyResult();
      });
      document.addEventListener("keydown", (event) => this.tabKey(event));
      // The window saves the choice once more when it closes.
      window.addEventListener("pagehide", () => this.saveSettings());
    }

    // Start-up: the lists filled and selected, every handler once, then the formula choice.
    init() {
      const c = this.c;
      const fill = (list, texts) => {
        list.replaceChildren(...texts.map((text, index) => new Option(text, String(index))));
      };
      fill(c.InputMeasureList, this.texts.measures);
      fill(c.OutputMeasureList, this.texts.measures);
      fill(c.InputPressureUnitList, this.texts.pressureUnits);
      fill(c.OutputPressureUnitList, this.texts.pressureUnits);
      c.InputMeasureList.selectedIndex = 0;
      c.OutputMeasureList.selectedIndex = 0;
      c.InputPressureUnitList.selectedIndex = kAtmUnit;
      c.OutputPressureUnitList.selectedIndex = kAtmUnit;
      this.inputMeasureChange();
      this.outputMeasureChange();
      this.inputValueChange();
      this.inputTempChange();
      this.outputTempChange();
      this.inputPressureChange();
      this.outputPressureChange();
      this.loadSettings();
    }

    // The window binding of every handler: both selected measures, the result text shown.
    recalculate() {
      const text = this.engine.recalculate(this.c.InputMeasureList.selectedIndex,
        this.c.OutputMeasureList.selectedIndex);
      this.c.ResultEdit.value = this.resultText(text);
      this.c.ResultEdit.scrollLeft = 0;
    }

    // The engine's two texts in the page's language; numbers as they are.
    resultText(text) {
      if (text === "Ошибка") return this.texts.error;
      if (text === "Вне диапазона") return this.texts.outOfRange;
      return text;
    }

    inputTempChange() {
      this.engine.inputTempChange(this.c.InputTempEdit.value);
      this.recalculate();
    }

    outputTempChange() {
      this.engine.outputTempChange(this.c.OutputTempEdit.value);
      this.recalculate();
    }

    inputValueChange() {
      this.engine.inputValueChange(this.c.InputValueEdit.value);
      this.recalculate();
    }

    inputPressureChange() {
      this.engine.inputPressureChange(this.c.InputPressureUnitList.selectedIndex,
        this.c.InputPressureEdit.value);
      this.recalculate();
    }

    outputPressureChange() {
      this.engine.outputPressureChange(this.c.OutputPressureUnitList.selectedIndex,
        this.c.OutputPressureEdit.value);
      this.recalculate();
    }

    // Setting an edit's text by program runs its handler, as a change of the text does.
    setEditText(edit, text, handler) {
      if (edit.value === text) return;
      edit.value = text;
      handler();
    }

    setShown(element, shown) {
      element.classList.toggle("hidden", !shown);
    }

    line(side) {
      const c = this.c;
      return side === kInputSide
        ? {
          list: c.InputMeasureList, tempLabel: c.InputTempLabel, tempEdit: c.InputTempEdit,
          pressureLabel: c.InputPressureLabel, pressureEdit: c.InputPressureEdit,
          unitList: c.InputPressureUnitList, pressureChange: () => this.inputPressureChange(),
        }
        : {
          list: c.OutputMeasureList, tempLabel: c.OutputTempLabel, tempEdit: c.OutputTempEdit,
          pressureLabel: c.OutputPressureLabel, pressureEdit: c.OutputPressureEdit,
          unitList: c.OutputPressureUnitList, pressureChange: () => this.outputPressureChange(),
        };
    }

    setTemperatureShown(side, shown) {
      const l = this.line(side);
      this.setShown(l.tempLabel, shown);
      this.setShown(l.tempEdit, shown);
      l.pressureLabel.textContent = shown ? this.texts.andPressure : this.texts.atPressure;
    }

    showPressure(side) {
      const l = this.line(side);
      this.setShown(l.pressureLabel, true);
      this.setShown(l.pressureEdit, true);
      this.setShown(l.unitList, true);
    }

    // The pressure hidden and fixed at one atmosphere: the text "1" runs the field's handler in
    // whatever unit is still selected; choosing "Атм" by program runs nothing, so the handler
    // runs once more at the end.
    fixPressure(side) {
      const l = this.line(side);
      this.setShown(l.pressureLabel, false);
      this.setShown(l.pressureEdit, false);
      this.setEditText(l.pressureEdit, "1", l.pressureChange);
      l.unitList.selectedIndex = kAtmUnit;
      this.setShown(l.unitList, false);
      l.pressureChange();
    }

    applySideRule(side) {
      const index = this.line(side).list.selectedIndex;
      if (index < 0 || index >= kMeasureCount) return;
      const rule = kSideRules[index];
      this.setTemperatureShown(side, rule.temperature === "show");
      if (rule.pressure === "show") this.showPressure(side);
      if (rule.pressure === "fix") this.fixPressure(side);
    }

    // Whenever either line selects the mass ratio, the input pressure is fixed and the output
    // pressure is shown, or fixed too when both lines select it.
    applyMassRatioRule() {
      const input = this.c.InputMeasureList.selectedIndex === kMassRatio;
      const output = this.c.OutputMeasureList.selectedIndex === kMassRatio;
      if (!input && !output) return;
      this.fixPressure(kInputSide);
      if (input && output) {
        this.fixPressure(kOutputSide);
      } else {
        this.showPressure(kOutputSide);
      }
    }

    showDefinition(side) {
      this.c.DefinitionMemo.textContent = this.texts.definition(this.line(side).list.selectedIndex);
    }

    measureChange(side) {
      this.applySideRule(side);
      this.applyMassRatioRule();
      this.showDefinition(side);
      this.recalculate();
    }

    inputMeasureChange() {
      this.measureChange(kInputSide);
    }

    outputMeasureChange() {
      this.measureChange(kOutputSide);
    }

    formulaClick(clicked, other) {
      clicked.checked = true;
      other.checked = false;
      this.saveSettings();
      this.recalculate();
    }

    // The choice from the stored bytes by the settings file's rules: 1 without any.
    loadSettings() {
      const stored = storageGet(kSettingsKey);
      const formula = stored === null ? 1 : this.module.formulaChoiceFromStored(stored);
      this.engine.setFormula(formula);
      this.c.WmoRadio.checked = formula === 0;
      this.c.GoffGratchRadio.checked = formula !== 0;
    }

    // The choice from WmoRadio alone, stored as the file's bytes.
    saveSettings() {
      const formula = this.c.WmoRadio.checked ? 0 : 1;
      this.engine.setFormula(formula);
      storageSet(kSettingsKey, this.module.storedFormulaChoice(formula));
    }

    // Copies the result and says so beside the window for a moment (a status that a screen
    // reader announces); a browser that refuses the clipboard leaves the result selected.
    copyResult() {
      const edit = this.c.ResultEdit;
      edit.select();
      if (!navigator.clipboard) return;
      const text = edit.value;
      navigator.clipboard.writeText(text).then(() => {
        document.getElementById("CopyStatus").textContent = this.texts.copied.replace("{text}", text);
        clearTimeout(this.copiedTimer);
        this.copiedTimer = setTimeout(() => {
          document.getElementById("CopyStatus").textContent = "";
        }, kCopiedNoteMs);
      }).catch(() => {});
    }

    // Tab and Shift+Tab cycle through the two view links and then the visible tab stops in the
    // window's order, wrapping.
    tabKey(event) {
      if (event.key !== "Tab" || document.getElementById("WindowView").hidden) return;
      const stops = [...kViewLinks.map((id) => document.getElementById(id)),
        ...kTabOrder.map((id) => this.c[id])].filter((e) => e.offsetParent !== null);
      if (stops.length === 0) return;
      const at = stops.indexOf(document.activeElement);
      const step = event.shiftKey ? -1 : 1;
      const next = at < 0 ? (event.shiftKey ? stops.length - 1 : 0)
        : (at + step + stops.length) % stops.length;
      stops[next].focus();
      event.preventDefault();
    }
  }

  Object.assign(Humix, { kSettingsKey, TWindowView });
})();
