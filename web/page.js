// The window's form in the page: the five boxes, Calc., the list and the results,
// with the design read from and written to the address; below them the builder's
// numbers, the feed and the dish's pattern, the existing dish and the petals, each in
// its section. Every
// result shown belongs to the one dish of the last Calc., which the page names.
"use strict";

const boxIds = ["d", "fd", "step", "eff", "ghz"];

// The separator of the browser's language, as the window takes its locale's.
function browserDecimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(0.5);
  const decimal = parts.find((part) => part.type === "decimal");
  return decimal ? decimal.value : ".";
}

// The address always holds "." numbers, the boxes the browser's separator: the two
// swap places, so that any text, a wrong one too, reads back as it was typed.
function swapSeparator(text, separator) {
  if (separator === ".") return text;
  return text.split(separator).map((part) => part.split(".").join(separator)).join(".");
}

const element = (id) => document.getElementById(id);
const valueOf = (id) => element(id).value;
const checked = (id) => element(id).checked;
const boxTexts = () => boxIds.map(valueOf);
const errorText = (error) => (error ? `${error.kind}: ${Translation.message(error)}` : "");

// The inputs a link carries, by their name in the address: the five boxes, and
// each section's own under the section's name.
const dishParams = { d: "d", fd: "fd", step: "step", eff: "eff", ghz: "ghz" };
const sectionParams = {
  feed: { feedby: "feed-measure", feed: "feed-value" },
  pattern: { feedby: "feed-measure", feed: "feed-value", blockage: "pattern-blockage",
    struts: "pattern-strut-count", strutwidth: "pattern-strut-width",
    defocus: "pattern-defocus", rms: "pattern-rms" },
  measured: { md: "measured-diameter", mdepth: "measured-depth" },
  offset: { ow: "offset-width", oh: "offset-height", odepth: "offset-depth",
    ofeedby: "offset-feed-measure", ofeed: "offset-feed-value" },
  fit: { points: "fit-points", tilt: "fit-tilt", fitghz: "fit-ghz" },
  petals: { petals: "petal-count", hub: "petal-hub", margin: "petal-margin", flat: "petal-flat" },
};
// The sections whose results are of the five boxes' dish.
const dishSections = new Set(["feed", "pattern", "petals"]);

const page = {
  calculation: null,
  separator: ".",
  dish: null, // the five texts of the last Calc., or null before the first
  refused: false, // whether that Calc. ended in an error
  shown: new Set(), // the sections calculated for that dish, or at all
};

// A number box goes through the address with "." for its separator.
function paramOf(id) {
  const input = element(id);
  if (input.type === "checkbox") return input.checked ? "1" : null;
  return input.inputMode === "decimal" ? swapSeparator(input.value, page.separator) : input.value;
}

function setFromParam(id, text) {
  const input = element(id);
  if (input.type === "checkbox") input.checked = text === "1";
  else input.value = input.inputMode === "decimal" ? swapSeparator(text, page.separator) : text;
}

function readParams(params, names) {
  for (const [name, id] of Object.entries(names))
    if (params.has(name)) setFromParam(id, params.get(name));
}

// The link of what the page shows: the dish of the last Calc. and each section
// calculated.
function addressOfPage() {
  const params = new URLSearchParams();
  if (page.dish) {
    boxIds.forEach((id, box) => params.set(id, swapSeparator(page.dish[box], page.separator)));
    params.set("calc", "1");
  }
  for (const section of page.shown) {
    for (const [name, id] of Object.entries(sectionParams[section])) {
      const text = paramOf(id);
      if (text !== null) params.set(name, text);
    }
  }
  const current = new URLSearchParams(location.search);
  for (const kept of ["lang", "print"]) if (current.has(kept)) params.set(kept, current.get(kept));
  return `${location.pathname}?${params}`;
}

// The printable pages' own address: the design's link with print=a4|letter, and for
// the petal its inputs.
function printAddress(petal) {
  const params = new URLSearchParams(addressOfPage().split("?")[1]);
  for (const [name, id] of Object.entries(sectionParams.petals)) {
    const text = petal ? paramOf(id) : null;
    if (text === null) params.delete(name);
    else params.set(name, text);
  }
  params.set("print", valueOf("paper"));
  return `${location.pathname}?${params}`;
}

function showPrintLinks() {
  element("print-template").href = printAddress(false);
  element("print-petal").href = printAddress(true);
}

// Each Calc. is a step of the history, so that Back gives the last design again;
// a section adds its inputs to the step it belongs to.
function writeAddress(push) {
  const address = addressOfPage();
  if (push) history.pushState(null, "", address);
  else history.replaceState(null, "", address);
  showPrintLinks();
}

// The error stands beside the box it is about, or beside Calc. for one of the
// calculation's own.
function showError(error) {
  const shown = element("error");
  for (const id of boxIds) {
    const input = element(id);
    input.removeAttribute("aria-invalid");
    input.removeAttribute("aria-describedby");
  }
  showErrorIn("error", error);
  if (!error) return;
  document.querySelector(`[data-box="${error.box}"]`).after(shown);
  if (error.box >= 0) {
    const input = element(boxIds[error.box]);
    input.setAttribute("aria-invalid", "true");
    input.setAttribute("aria-describedby", "error");
  }
}

// The console's lines stay in the element of the section's id, for scripts; beside
// them the same figures as a person reads them.
function showFigures(id, text) {
  element(id).textContent = text;
  const table = element(`${id}-figures`);
  table.replaceChildren();
  for (const figure of OrvessaFigures.figuresOf(text, Translation.language, page.separator)) {
    const row = table.insertRow();
    row.dataset.key = figure.key;
    row.dataset.value = figure.text;
    const caption = document.createElement("th");
    caption.scope = "row";
    caption.textContent = figure.caption;
    row.append(caption);
    row.insertCell().textContent = figure.value;
    row.insertCell().textContent = figure.unit;
  }
}

// The errors shown, by the element that shows them, for a change of language.
const shownErrors = new Map();

function showErrorIn(id, error) {
  shownErrors.set(id, error);
  element(id).textContent = errorText(error);
}

function showResult(id, result) {
  showFigures(id, result.error ? "" : result.text);
  showErrorIn(`${id}-error`, result.error);
}

// The drawing a template file holds, shown where people would rather look than read:
// its lines, 0.1 mm for the cutter, as some 1/400 of its width, a pixel or so here.
function showPicture(id, file) {
  const picture = element(id);
  if (picture.src) URL.revokeObjectURL(picture.src);
  picture.hidden = !file || Boolean(file.error);
  if (picture.hidden) {
    picture.removeAttribute("src");
    return;
  }
  const width = Number(file.text.match(/viewBox="0 0 ([\d.e+]+) /)[1]);
  const shown = file.text.replaceAll('stroke-width="0.1"', `stroke-width="${width / 400}"`);
  picture.src = URL.createObjectURL(new Blob([shown], { type: "image/svg+xml" }));
}

// Which dish the results are of, and whether the boxes still hold it.
function showDish() {
  const line = element("dish");
  const changed = page.dish !== null && boxTexts().some((text, box) => text !== page.dish[box]);
  const state = page.dish === null ? "none" : page.refused ? "refused"
    : changed ? "changed" : "current";
  line.dataset.state = state;
  line.textContent = page.dish === null ? "" : Translation.dishLine(page.dish, state);
}

function clearDishResults() {
  element("profile").textContent = "";
  element("gain").textContent = "xxxx";
  element("width").textContent = "xxxx";
  showError(null);
  showResult("summary", { text: "", error: null });
  for (const section of dishSections) showResult(section, { text: "", error: null });
  showPicture("summary-picture", null);
  showPicture("petals-picture", null);
  element("feed-plot").hidden = true;
}

// Calc.: the list, the results and the summary of the boxes' dish, and the sections
// shown so far calculated again for it.
function press(push = true) {
  const texts = boxTexts();
  const { calculation, separator } = page;
  page.dish = texts;
  const result = calculation.profile(texts, separator);
  page.refused = Boolean(result.error);
  if (result.cleared) element("profile").textContent = result.lines;
  if (!result.error) {
    element("gain").textContent = result.gain;
    element("width").textContent = result.width;
  }
  showError(result.error);
  // The builder's numbers need a dish one can build; for any other the section says
  // why there are none.
  const summary = calculation.summary(texts, separator);
  showResult("summary", summary);
  showPicture("summary-picture", summary.error ? null : calculation.svg(texts, separator));
  for (const section of page.shown) if (dishSections.has(section)) calculateSection(section);
  showDish();
  writeAddress(push);
}

// A section of the dish, or a file of it, is of the boxes' dish: Calc. first when
// they no longer hold the one calculated.
function currentDish() {
  const texts = boxTexts();
  if (!page.dish || texts.some((text, box) => text !== page.dish[box])) press();
  return page.dish;
}

// Named after the design, as typed: dish-100cm-fd0.5.svg.
function fileName(texts, extension) {
  const part = (text) => text.trim().split(page.separator).join(".")
    .replace(/[^0-9A-Za-z.+-]/g, "_");
  return `dish-${part(texts[0])}cm-fd${part(texts[1])}.${extension}`;
}

function download(name, text, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// The button names the file's kind, which is also the calculation's mode.
function downloadFile(button) {
  const texts = currentDish();
  const kind = button.dataset.file;
  const file = page.calculation[kind](texts, page.separator);
  if (file.error) showError(file.error);
  else download(fileName(texts, kind), file.text, button.dataset.type);
}

function petalRequest() {
  return {
    count: valueOf("petal-count"),
    hub: valueOf("petal-hub"),
    margin: valueOf("petal-margin"),
    flat: checked("petal-flat"),
  };
}

// The feed section's feed, and what stands in front of the dish.
const feedOfPage = () => ({ measure: valueOf("feed-measure"), value: valueOf("feed-value") });
const patternBoxes = () => ({
  blockage: valueOf("pattern-blockage"),
  strutCount: valueOf("pattern-strut-count"),
  strutWidth: valueOf("pattern-strut-width"),
  defocus: valueOf("pattern-defocus"),
  rms: valueOf("pattern-rms"),
});
const patternCurve = () =>
  page.calculation.patternCurve(page.dish, feedOfPage(), patternBoxes(), page.separator);

// Each section's calculation, named as the element that holds its lines.
const sectionCalls = {
  feed: (calculation, separator) => calculation.feed(page.dish, valueOf("feed-measure"),
    valueOf("feed-value"), separator),
  pattern: (calculation, separator) =>
    calculation.pattern(page.dish, feedOfPage(), patternBoxes(), separator),
  measured: (calculation, separator) => calculation.measured(valueOf("measured-diameter"),
    valueOf("measured-depth"), separator),
  offset: (calculation, separator) => calculation.offset(valueOf("offset-width"),
    valueOf("offset-height"), valueOf("offset-depth"), separator, valueOf("offset-feed-value")
      ? { measure: valueOf("offset-feed-measure"), value: valueOf("offset-feed-value") } : null),
  fit: (calculation, separator) => calculation.fit(valueOf("fit-points"), checked("fit-tilt"),
    valueOf("fit-ghz"), separator),
  petals: (calculation, separator) =>
    calculation.petalSummary(page.dish, petalRequest(), separator),
};

// The section's lines, or its error under them as the window shows it.
// The feed's curve with the feed chosen and the best marked; a click on it chooses.
function showFeedPlot(result) {
  const plot = element("feed-plot");
  plot.hidden = Boolean(result.error);
  if (plot.hidden) return;
  const value = Object.fromEntries(OrvessaFigures.figuresOf(result.text, "ja", ".")
    .map((figure) => [figure.key, Number(figure.text)]));
  const curve = page.calculation.feedCurve(page.dish, page.separator);
  OrvessaFeedPlot.draw(plot, curve.text,
    [value.feed_bw10_deg, value.aperture_efficiency_pct],
    [value.best_feed_bw10_deg, value.best_aperture_efficiency_pct], Translation.language,
    (width) => {
      element("feed-measure").value = "bw10";
      element("feed-value").value = swapSeparator(width.toFixed(1), page.separator);
      pressSection("feed");
    });
}

function fitTable() {
  return page.calculation.fitCsv(valueOf("fit-points"), checked("fit-tilt"), valueOf("fit-ghz"),
    page.separator);
}

// The pattern's plot beside its figures, empty when there are none.
function showPatternPlot(result) {
  const curve = result.error ? result : patternCurve();
  element("pattern-plot").innerHTML =
    curve.error ? "" : PatternPlot.svg(curve.text, result.text, Translation.language);
}

const sectionPictures = {
  feed: showFeedPlot,
  pattern: showPatternPlot,
  fit: (result) => {
    const plot = element("fit-plot");
    plot.hidden = Boolean(result.error);
    if (!plot.hidden) OrvessaFitPlot.draw(plot, fitTable().text, Translation.language);
  },
  petals: (result) => showPicture("petals-picture", result.error ? null
    : page.calculation.petalSvg(page.dish, petalRequest(), page.separator)),
};

function calculateSection(section) {
  page.shown.add(section);
  const result = sectionCalls[section](page.calculation, page.separator);
  showResult(section, result);
  if (sectionPictures[section]) sectionPictures[section](result);
}

// A section's 計算: of the boxes' dish for the feed and the petals.
function pressSection(section) {
  if (dishSections.has(section)) currentDish();
  calculateSection(section);
  writeAddress(false);
}

// A file of a section goes out whole or its error shows where its lines would.
function downloadSectionFile(section, result, name, type) {
  showErrorIn(`${section}-error`, result.error);
  if (!result.error) download(name, result.text, type);
}

const petalFileCalls = { csv: "petalCsv", svg: "petalSvg", dxf: "petalDxf" };

function startSections() {
  const { calculation, separator } = page;
  for (const button of document.querySelectorAll("[data-calculate]")) {
    const section = button.dataset.calculate;
    button.addEventListener("click", () => pressSection(section));
  }
  // Enter in a section's box calculates that section, as in the window's dialogs.
  for (const fields of document.querySelectorAll("[data-section]")) {
    fields.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.target.tagName !== "INPUT") return;
      event.preventDefault();
      pressSection(fields.dataset.section);
    });
  }
  element("download-feed-curve").addEventListener("click", () => {
    const texts = currentDish();
    downloadSectionFile("feed", calculation.feedCurve(texts, separator),
      fileName(texts, "feed.csv"), "text/csv");
  });
  element("download-pattern-curve").addEventListener("click", () => {
    const texts = currentDish();
    downloadSectionFile("pattern", patternCurve(), fileName(texts, "pattern.csv"), "text/csv");
  });
  element("download-fit-csv").addEventListener("click", () => {
    downloadSectionFile("fit", fitTable(), "fit-points.csv", "text/csv");
  });
  for (const button of document.querySelectorAll(".petal-downloads button")) {
    button.addEventListener("click", () => {
      const texts = currentDish();
      const petals = petalRequest();
      const kind = button.dataset.file;
      downloadSectionFile("petals", calculation[petalFileCalls[kind]](texts, petals, separator),
        fileName(texts, `petals${petals.count}.${kind}`), button.dataset.type);
    });
  }
}

// Where the browser allows it (https, or 127.0.0.1), the page is kept for offline use.
function keepForOffline() {
  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("sw.js").catch(() => {});
}

// The page as its address gives it: the boxes and the sections' inputs, then, with
// calc=1, the dish and the sections the link names.
function showAddress() {
  const params = new URLSearchParams(location.search);
  readParams(params, dishParams);
  page.shown.clear();
  for (const [section, names] of Object.entries(sectionParams)) {
    readParams(params, names);
    if (Object.keys(names).some((name) => params.has(name))) page.shown.add(section);
  }
  page.dish = null;
  clearDishResults();
  if (params.get("calc") === "1") press(false);
  for (const section of page.shown) if (!dishSections.has(section)) calculateSection(section);
  if (params.get("calc") !== "1")
    for (const section of dishSections) page.shown.delete(section);
  showDish();
}

// A band's frequency goes into fGHz as if typed, with the page's separator.
function startBands() {
  const band = element("band");
  band.addEventListener("change", () => {
    if (!band.value) return;
    element("ghz").value = swapSeparator(band.value, page.separator);
    band.value = "";
    showDish();
  });
}

function startLanguage() {
  const choice = element("language");
  choice.value = Translation.language;
  choice.addEventListener("change", () => {
    Translation.choose(choice.value);
    const params = new URLSearchParams(location.search);
    params.set("lang", choice.value);
    history.replaceState(null, "", `${location.pathname}?${params}`);
    showFigures("summary", element("summary").textContent);
    for (const [id, error] of shownErrors) element(id).textContent = errorText(error);
    // The sections' figures and pictures, in the new language.
    for (const section of page.shown) calculateSection(section);
    showDish();
  });
}

// With print=a4|letter the page is the template's pages, for the browser to print:
// the petal's with petals, else the profile's.
function showPrint(paper, params) {
  document.body.classList.add("print-view");
  document.querySelector(".print-note").hidden = false;
  const back = new URLSearchParams(params);
  back.delete("print");
  element("print-back").href = `${location.pathname}?${back}`;
  element("print-now").addEventListener("click", () => window.print());
  const petals = params.has("petals") ? petalRequest() : null;
  if (!page.dish) press(false);
  const result = page.calculation.print(page.dish, petals, paper === "letter", page.separator);
  showErrorIn("print-error", result.error);
  if (result.error) return;
  const sheets = element("sheets");
  sheets.hidden = false;
  sheets.dataset.pages = OrvessaPrint.show(result.text, sheets);
}

function startPaper() {
  const paper = element("paper");
  paper.value = OrvessaPrint.defaultPaper();
  paper.addEventListener("change", showPrintLinks);
  for (const id of Object.values(sectionParams.petals))
    element(id).addEventListener("change", showPrintLinks);
}

// The offset dish's feed is given as the prime-focus dish's is.
function copyFeedMeasures() {
  for (const option of element("feed-measure").options)
    element("offset-feed-measure").append(option.cloneNode(true));
}

async function start() {
  keepForOffline();
  copyFeedMeasures();
  Translation.start(new URLSearchParams(location.search).get("lang"));
  page.separator = browserDecimalSeparator();
  element("fd").value = `0${page.separator}5`;
  element("ghz").value = `2${page.separator}401`;
  page.calculation = await Orvessa.load();
  element("calc").addEventListener("click", () => press());
  for (const id of boxIds) element(id).addEventListener("input", showDish);
  for (const button of document.querySelectorAll(".downloads button"))
    button.addEventListener("click", () => downloadFile(button));
  startSections();
  startBands();
  startLanguage();
  startPaper();
  showAddress();
  showPrintLinks();
  window.addEventListener("popstate", showAddress);
  const paper = new URLSearchParams(location.search).get("print");
  if (paper === "a4" || paper === "letter") showPrint(paper, new URLSearchParams(location.search));
  document.body.dataset.ready = "true";
}

start();
