// The window's form in the page: the five boxes, Calc., the list and the results,
// with the design read from and written to the address; below them the builder's
// numbers, the feed and the dish's pattern, the existing dish and the petals, each in
// its section.
"use strict";

const boxIds = ["d", "fd", "step", "eff", "ghz"];

// The separator of the browser's language, as the window takes its locale's.
function browserDecimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(0.5);
  const decimal = parts.find((part) => part.type === "decimal");
  return decimal ? decimal.value : ".";
}

function writeDefaults(separator) {
  document.getElementById("fd").value = `0${separator}5`;
  document.getElementById("ghz").value = `2${separator}401`;
}

function readAddress(params) {
  for (const id of boxIds) {
    if (params.has(id)) document.getElementById(id).value = params.get(id);
  }
}

// The address keeps the boxes as typed, so that a link gives back the same design.
function writeAddress(texts) {
  const params = new URLSearchParams(location.search);
  boxIds.forEach((id, box) => params.set(id, texts[box]));
  params.delete("calc");
  history.replaceState(null, "", `${location.pathname}?${params}`);
}

// The error stands beside the box it is about, or beside Calc. for one of the
// calculation's own.
function showError(error) {
  const element = document.getElementById("error");
  for (const id of boxIds) {
    const input = document.getElementById(id);
    input.removeAttribute("aria-invalid");
    input.removeAttribute("aria-describedby");
  }
  if (!error) {
    element.textContent = "";
    return;
  }
  element.textContent = `${error.kind}: ${error.message}`;
  const row = document.querySelector(`[data-box="${error.box}"]`);
  row.after(element);
  if (error.box >= 0) {
    const input = document.getElementById(boxIds[error.box]);
    input.setAttribute("aria-invalid", "true");
    input.setAttribute("aria-describedby", "error");
  }
}

const boxTexts = () => boxIds.map((id) => document.getElementById(id).value);

// The builder's numbers need a dish one can build; for any other the section says
// why there are none.
function showSummary(calculation, texts, separator) {
  const summary = calculation.summary(texts, separator);
  document.getElementById("summary").textContent = summary.error ? "" : summary.text;
  document.getElementById("summary-error").textContent = summary.error
    ? `${summary.error.kind}: ${summary.error.message}` : "";
}

// Named after the design, as typed: dish-100cm-fd0.5.svg.
function fileName(texts, separator, extension) {
  const part = (text) => text.trim().split(separator).join(".").replace(/[^0-9A-Za-z.+-]/g, "_");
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
function downloadFile(calculation, separator, button) {
  const texts = boxTexts();
  const kind = button.dataset.file;
  const file = calculation[kind](texts, separator);
  if (file.error) showError(file.error);
  else download(fileName(texts, separator, kind), file.text, button.dataset.type);
}

function press(calculation, separator) {
  const texts = boxTexts();
  writeAddress(texts);
  const result = calculation.profile(texts, separator);
  if (result.cleared) document.getElementById("profile").textContent = result.lines;
  if (!result.error) {
    document.getElementById("gain").textContent = result.gain;
    document.getElementById("width").textContent = result.width;
  }
  showError(result.error);
  showSummary(calculation, texts, separator);
}

const valueOf = (id) => document.getElementById(id).value;
const checked = (id) => document.getElementById(id).checked;

function petalRequest() {
  return {
    count: Number.parseInt(valueOf("petal-count"), 10) || 0,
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
const patternCurveOf = (calculation, separator) =>
  calculation.patternCurve(boxTexts(), feedOfPage(), patternBoxes(), separator);

// Each section's calculation, named as the element that holds its lines.
const sectionCalls = {
  feed: (calculation, separator) => calculation.feed(boxTexts(), valueOf("feed-measure"),
    valueOf("feed-value"), separator),
  pattern: (calculation, separator) =>
    calculation.pattern(boxTexts(), feedOfPage(), patternBoxes(), separator),
  measured: (calculation, separator) => calculation.measured(valueOf("measured-diameter"),
    valueOf("measured-depth"), separator),
  offset: (calculation, separator) => calculation.offset(valueOf("offset-width"),
    valueOf("offset-height"), valueOf("offset-depth"), separator),
  fit: (calculation, separator) => calculation.fit(valueOf("fit-points"), checked("fit-tilt"),
    valueOf("fit-ghz"), separator),
  petals: (calculation, separator) =>
    calculation.petalSummary(boxTexts(), petalRequest(), separator),
};

// The pattern's plot beside its lines, empty when there are none.
function drawPattern(calculation, separator, result) {
  const curve = result.error ? result : patternCurveOf(calculation, separator);
  document.getElementById("pattern-plot").innerHTML =
    curve.error ? "" : PatternPlot.svg(curve.text, result.text);
}

const sectionDrawings = { pattern: drawPattern };

// The section's lines, or its error under them as the window shows it.
function calculateSection(calculation, separator, section) {
  const result = sectionCalls[section](calculation, separator);
  document.getElementById(section).textContent = result.error ? "" : result.text;
  document.getElementById(`${section}-error`).textContent = result.error
    ? `${result.error.kind}: ${result.error.message}` : "";
  sectionDrawings[section]?.(calculation, separator, result);
}

// A file of a section goes out whole or its error shows where its lines would.
function downloadSectionFile(section, result, name, type) {
  document.getElementById(`${section}-error`).textContent = result.error
    ? `${result.error.kind}: ${result.error.message}` : "";
  if (!result.error) download(name, result.text, type);
}

const petalFileCalls = { csv: "petalCsv", svg: "petalSvg", dxf: "petalDxf" };

function startSections(calculation, separator) {
  for (const button of document.querySelectorAll("[data-calculate]")) {
    const section = button.dataset.calculate;
    button.addEventListener("click", () => calculateSection(calculation, separator, section));
  }
  // Enter in a section's box calculates that section, as in the window's dialogs.
  for (const fields of document.querySelectorAll("[data-section]")) {
    fields.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.target.tagName !== "INPUT") return;
      event.preventDefault();
      calculateSection(calculation, separator, fields.dataset.section);
    });
  }
  document.getElementById("download-feed-curve").addEventListener("click", () => {
    const texts = boxTexts();
    downloadSectionFile("feed", calculation.feedCurve(texts, separator),
      fileName(texts, separator, "feed.csv"), "text/csv");
  });
  document.getElementById("download-pattern-curve").addEventListener("click", () => {
    const texts = boxTexts();
    downloadSectionFile("pattern", patternCurveOf(calculation, separator),
      fileName(texts, separator, "pattern.csv"), "text/csv");
  });
  for (const button of document.querySelectorAll(".petal-downloads button")) {
    button.addEventListener("click", () => {
      const texts = boxTexts();
      const petals = petalRequest();
      const kind = button.dataset.file;
      downloadSectionFile("petals", calculation[petalFileCalls[kind]](texts, petals, separator),
        fileName(texts, separator, `petals${petals.count}.${kind}`), button.dataset.type);
    });
  }
}

// Where the browser allows it (https, or 127.0.0.1), the page is kept for offline use.
function keepForOffline() {
  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("sw.js").catch(() => {});
}

async function start() {
  keepForOffline();
  const separator = browserDecimalSeparator();
  writeDefaults(separator);
  const params = new URLSearchParams(location.search);
  readAddress(params);
  const calculation = await Orvessa.load();
  document.getElementById("calc").addEventListener("click", () => press(calculation, separator));
  for (const button of document.querySelectorAll(".downloads button"))
    button.addEventListener("click", () => downloadFile(calculation, separator, button));
  startSections(calculation, separator);
  if (params.get("calc") === "1") press(calculation, separator);
  document.body.dataset.ready = "true";
}

start();
