// The page's sections under node against the console front on a table of cases with
// errors among them: byte for byte the feed's lines (--summary --feed), the pattern's
// (--pattern), the existing dish (--measured, --offset, --fit), the petals' lines
// (--summary --petals), the feed curve (--feed-curve) and the petal's CSV, SVG and DXF
// (--csv and --template with --petals); the pattern's curve (--pattern-curve) to
// 1e-9 dB, and the pattern's plot against both.
//   node sections_in_node.js PAGE_FOLDER ORVESSA_CALC LOCALES
"use strict";
const assert = require("assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const checks = require("./page_checks.js");

let plot; // the page's pattern_plot.js, once the page's folder is known

const dishes = [
  { texts: ["100", "0.5", "5", "50", "2.401"], separator: "." },
  { texts: ["120", "0,4", "7,5", "55", "10"], separator: "," },
  { texts: ["100", "0.5", "0", "50", "2.401"], separator: "." }, // a step of 0: no dish
];

const feeds = [
  { measure: "q", value: "2" },
  { measure: "bw10", value: "125" },
  { measure: "q", value: "0" },
  { measure: "bw10", value: "190" },
  { measure: "q", value: "zwei" },
  { measure: "bw3", value: "60" },
  { measure: "bw3", value: "180" },
];

const points = [
  "# r z\n-30 5.625\n-20 2.5\n-10 0.625\n0 0\n10 0.62\n20 2.51\n30 5.63\n",
  "r,z\r\n0,0\r\n10,0.7\r\n20,2.6\r\n30,5.9\r\n40,10.1\r\n",
  "0 0\n10 1,5\n",
  "0 0\n",
];

// The pattern's boxes as typed, "" or a count of 0 for none.
const patternBoxes = [
  { blockage: "", strutCount: "", strutWidth: "", defocus: "", rms: "" },
  { blockage: "18", strutCount: "3", strutWidth: "10", defocus: "-10", rms: "0.5" },
  { blockage: "9,2", strutCount: "4", strutWidth: "12,5", defocus: "2", rms: "" },
  { blockage: "200", strutCount: "0", strutWidth: "0", defocus: "0", rms: "0" },
  { blockage: "0", strutCount: "2.5", strutWidth: "10", defocus: "", rms: "" },
  { blockage: "", strutCount: "", strutWidth: "", defocus: "zehn", rms: "" },
];

const petals = [
  { count: "12", hub: "0", margin: "0", flat: false },
  { count: "8", hub: "5", margin: "10", flat: true },
  { count: "2", hub: "0", margin: "0", flat: false },
  { count: "12", hub: "80", margin: "0", flat: false },
];

// The page's result against a console run: its text (after `before`, the text the
// console writes ahead of it) on standard output, or its error on standard error.
function assertAsConsole(result, fromConsole, before = "") {
  assert.equal(result.error ? "" : before + result.text, fromConsole.stdout, "standard output");
  assert.ok(checks.sameAsConsoleError(checks.errorOf(result), fromConsole.stderr),
    `error ${checks.errorOf(result)} against ${fromConsole.stderr}`);
  assert.equal(fromConsole.status, result.error ? 1 : 0, "orvessa-calc's exit status");
}

function assertFileAsConsole(result, written, fromConsole, what) {
  assert.equal(result.error ? "" : result.text, written, what);
  assert.ok(checks.sameAsConsoleError(checks.errorOf(result), fromConsole.stderr),
    `${what}'s error ${checks.errorOf(result)} against ${fromConsole.stderr}`);
}

// The console refuses a FEED it cannot read before it designs the dish, quoting the
// very message the page shows.
const feedForm = (feed) => `${feed.measure}=${feed.value}`;

// The console refuses a feed it cannot read before anything else, as its usage; the
// page with the same message. `before()` is the text the console writes ahead.
function assertFeedAsConsole(result, fromConsole, feed, before) {
  const refusal = `orvessa-calc: --feed '${feedForm(feed)}': `;
  if (fromConsole.stderr.startsWith(refusal)) {
    assert.ok(result.error, "the page refuses the feed too");
    assert.ok(fromConsole.stderr.startsWith(`${refusal}${result.error.message} (`),
      `refusal ${fromConsole.stderr}`);
    return;
  }
  assertAsConsole(result, fromConsole, before());
}

function checkFeed(calculation, run, dish, feed) {
  const result = calculation.feed(dish.texts, feed.measure, feed.value, dish.separator);
  assertFeedAsConsole(result, run(dish, ["--summary", "--feed", feedForm(feed)]), feed,
    () => calculation.summary(dish.texts, dish.separator).text);
}

// The console's options for the page's boxes: a box left empty (or no struts) is an
// option not given.
function patternOptions(feed, boxes) {
  const given = (option, text) => (text.trim() && !(option === "--struts" && Number(text) === 0)
    ? [option, text] : []);
  return [`--feed`, `${feed.measure}=${feed.value}`, ...given("--blockage", boxes.blockage),
    ...given("--struts", boxes.strutCount && `${boxes.strutCount},${boxes.strutWidth}`),
    ...given("--defocus", boxes.defocus), ...given("--rms", boxes.rms)];
}

const curveTolerance = 1e-9;

function assertCurveClose(actual, expected) {
  const rows = (text) => text.trim().split("\r\n").map((row) => row.split(","));
  const [a, b] = [rows(actual), rows(expected)];
  assert.equal(a.length, b.length, "the same rows");
  assert.deepEqual(a[0], b[0], "the header");
  a.slice(1).forEach((row, index) => {
    const other = b[index + 1];
    assert.equal(row[0], other[0], "the angle");
    for (const column of [1, 2])
      assert.ok(Math.abs(Number(row[column]) - Number(other[column])) <= curveTolerance,
        `${row} against ${other}`);
  });
}

// The plot's marks where the console's figures put them, and its curve through the
// console's rows.
function assertPlotOf(curve, text) {
  const svg = plot.svg(curve, text);
  const figures = Object.fromEntries(text.trim().split("\n").map((line) => line.split(": ")));
  const rows = curve.trim().split("\r\n").slice(1).map((row) => row.split(",").map(Number));
  const last = rows[rows.length - 1][0];
  const { left, right, top, bottom } = plot.area;
  const at = (angle, db) => [left + (angle / last) * (right - left),
    top + (Math.max(db, plot.floorDb) / plot.floorDb) * (bottom - top)];
  const centre = (mark) => {
    const circle = svg.match(new RegExp(`data-mark="${mark}" cx="([^"]+)" cy="([^"]+)"`));
    if (circle) return circle.slice(1).map(Number);
    const square = svg.match(new RegExp(`data-mark="${mark}" x="([^"]+)" y="([^"]+)"`));
    return square.slice(1).map((value) => Number(value) + 5);
  };
  const expected = {
    bw3: at(figures.bw3_deg / 2, -3.0103), bw10: at(figures.bw10_deg / 2, -10),
    sidelobe: at(Number(figures.first_sidelobe_deg), Number(figures.first_sidelobe_db)),
  };
  for (const [mark, [x, y]] of Object.entries(expected)) {
    const [cx, cy] = centre(mark);
    assert.ok(Math.abs(cx - x) < 0.01 && Math.abs(cy - y) < 0.01, `${mark} at ${cx},${cy}`);
  }
  const points = svg.match(/data-curve="pattern" points="([^"]+)"/)[1].split(" ");
  assert.equal(points.length, rows.length, "a point a row");
  points.forEach((point, index) => {
    const [x, y] = point.split(",").map(Number);
    const [ex, ey] = at(...rows[index]);
    assert.ok(Math.abs(x - ex) < 1e-6 && Math.abs(y - ey) < 1e-6, `point ${index}`);
  });
}

function checkPattern(calculation, run, dish, boxes) {
  const feed = { measure: "q", value: dish.separator === "," ? "2,1059" : "2.1059" };
  const options = patternOptions(feed, boxes);
  const result = calculation.pattern(dish.texts, feed, boxes, dish.separator);
  const fromConsole = run(dish, ["--pattern", ...options]);
  if (fromConsole.status === 2) {
    // What the console reads as an option, the page reads as a box.
    assert.ok(result.error, `the page refuses ${options} too`);
    return;
  }
  assertAsConsole(result, fromConsole);
  const curve = calculation.patternCurve(dish.texts, feed, boxes, dish.separator);
  const curveFromConsole = run(dish, ["--pattern-curve", ...options]);
  assert.equal(Boolean(curve.error), Boolean(result.error), "the curve as the lines");
  if (curve.error) return;
  assertCurveClose(curve.text, curveFromConsole.stdout);
  assertPlotOf(curve.text, result.text);
}

function petalOptions(request) {
  return ["--petals", request.count, "--hub", request.hub, "--margin", request.margin,
    ...(request.flat ? ["--flat"] : [])];
}

function checkPetalSummary(calculation, run, dish, request) {
  const result = calculation.petalSummary(dish.texts, request, dish.separator);
  const summary = calculation.summary(dish.texts, dish.separator);
  assertAsConsole(result, run(dish, ["--summary", ...petalOptions(request)]), summary.text);
}

function checkPetalCsv(calculation, run, dish, request) {
  const result = calculation.petalCsv(dish.texts, request, dish.separator);
  const fromConsole = run(dish, ["--csv", ...petalOptions(request)]);
  assertFileAsConsole(result, fromConsole.stdout, fromConsole, "petal CSV");
}

function checkPetalTemplate(kind, folder) {
  return (calculation, run, dish, request) => {
    const call = kind === "svg" ? "petalSvg" : "petalDxf";
    const result = calculation[call](dish.texts, request, dish.separator);
    const file = path.join(folder, `petal.${kind}`);
    fs.rmSync(file, { force: true });
    const fromConsole = run(dish, ["--template", file, ...petalOptions(request)]);
    const written = fs.existsSync(file) ? fs.readFileSync(file, "utf8") : "";
    assertFileAsConsole(result, written, fromConsole, kind);
  };
}

function existingDishChecks(folder) {
  const measured = [["100", "15.625"], ["100", "0"], ["100", "1x"], ["46", "4,3"]];
  const offsets = [["46", "50", "4.3"], ["50", "46", "4.3"], ["46", "50", "-1"]];
  const fits = [];
  points.forEach((text, index) => {
    for (const tilt of [false, true])
      for (const gigahertz of ["", "10"]) fits.push({ text, index, tilt, gigahertz });
  });
  const separatorOf = (texts) => (texts.some((t) => t.includes(",")) ? "," : ".");
  return [
    ...measured.map((texts) => [`--measured ${texts}`, (calculation, run) => {
      const c = { texts, separator: separatorOf(texts) };
      assertAsConsole(calculation.measured(...texts, c.separator), run(c, ["--measured"]));
    }]),
    ...offsets.map((texts) => [`--offset ${texts}`, (calculation, run) => {
      const c = { texts, separator: "." };
      assertAsConsole(calculation.offset(...texts, "."), run(c, ["--offset"]));
      for (const feed of feeds) {
        assertFeedAsConsole(calculation.offset(...texts, ".", feed),
          run(c, ["--offset", "--feed", feedForm(feed)]), feed, () => "");
      }
    }]),
    ...fits.map((fit) => [`--fit points ${fit.index} tilt ${fit.tilt} ghz ${fit.gigahertz}`,
      (calculation, run) => {
        const file = path.join(folder, "points.txt");
        fs.writeFileSync(file, fit.text);
        const options = ["--fit", file, ...(fit.tilt ? ["--tilt"] : []),
          ...(fit.gigahertz ? ["--ghz", fit.gigahertz] : [])];
        assertAsConsole(calculation.fit(fit.text, fit.tilt, fit.gigahertz, "."),
          run({ texts: [], separator: "." }, options));
        // The console refuses --ghz with --csv: the table holds no loss.
        const table = run({ texts: [], separator: "." },
          ["--fit", file, ...(fit.tilt ? ["--tilt"] : []), "--csv"]);
        assertFileAsConsole(calculation.fitCsv(fit.text, fit.tilt, fit.gigahertz, "."),
          table.stdout, table, "fit CSV");
      }]),
  ];
}

function dishChecks(folder) {
  const perDish = [];
  for (const dish of dishes) {
    const name = JSON.stringify(dish.texts);
    for (const feed of feeds)
      perDish.push([`feed ${feed.measure}=${feed.value} ${name}`,
        (calculation, run) => checkFeed(calculation, run, dish, feed)]);
    for (const boxes of patternBoxes)
      perDish.push([`--pattern ${JSON.stringify(boxes)} ${name}`,
        (calculation, run) => checkPattern(calculation, run, dish, boxes)]);
    perDish.push([`--feed-curve ${name}`, (calculation, run) => {
      const fromConsole = run(dish, ["--feed-curve"]);
      assertFileAsConsole(calculation.feedCurve(dish.texts, dish.separator), fromConsole.stdout,
        fromConsole, "feed curve");
    }]);
    const petalChecks = {
      summary: checkPetalSummary, csv: checkPetalCsv,
      svg: checkPetalTemplate("svg", folder), dxf: checkPetalTemplate("dxf", folder),
    };
    for (const request of petals)
      for (const [kind, check] of Object.entries(petalChecks))
        perDish.push([`petals ${kind} ${JSON.stringify(request)} ${name}`,
          (calculation, run) => check(calculation, run, dish, request)]);
  }
  return perDish;
}

async function main() {
  const [page, calc, locales] = process.argv.slice(2);
  const orvessa = require(path.resolve(page, "orvessa.js"));
  plot = require(path.resolve(page, "pattern_plot.js"));
  const calculation = await orvessa.load({
    wasmBinary: fs.readFileSync(path.join(page, "orvessa_core.wasm")),
  });
  const run = (c, options) => checks.consoleRun(calc, locales, c, options);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "orvessa-sections-"));
  // A measure the console has no name for is the script's mistake, said as one.
  const unknownMeasure = ["feed bw4", () => assert.throws(
    () => calculation.feed(["100", "0.5", "5", "50", "10"], "bw4", "60", "."), RangeError)];
  const toRun = [...dishChecks(folder), ...existingDishChecks(folder), unknownMeasure];
  let failures = 0;
  for (const [name, check] of toRun) {
    try {
      check(calculation, run);
    } catch (failure) {
      ++failures;
      console.error(`${name}: ${failure.message}`);
    }
  }
  fs.rmSync(folder, { recursive: true });
  console.log(`${toRun.length - failures} of ${toRun.length} runs as the console's`);
  process.exitCode = failures === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
