// The page driven as a user would in headless chromium: typing into the boxes,
// Enter, Calc., an error beside its box, the browser's decimal separator and the
// SVG and CSV downloads, the existing dish, the feed, its pattern and plot and the
// petals, each checked against orvessa-calc, and the page offline.
//   node page_in_browser.js PAGE_FOLDER ORVESSA_CALC
// Chromium is the one on PATH, or CHROMIUM.
"use strict";
const assert = require("assert/strict");
const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const checks = require("./page_checks.js");

const [page, calc] = process.argv.slice(2);
const boxIds = ["d", "fd", "step", "eff", "ghz"];
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm" };

function serve(folder) {
  const server = http.createServer((request, response) => {
    const wanted = path.normalize(new URL(request.url, "http://x").pathname);
    // A folder's index, as static hosts serve it.
    const file = path.join(folder, wanted.endsWith("/") ? `${wanted}index.html` : wanted);
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { "Content-Type": types[path.extname(file)] || "text/plain" });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

function launch(language) {
  const args = ["--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--accept-lang=${language}`];
  // Chromium refuses to start as root with its sandbox.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium(), headless: true, args,
    protocolTimeout: 60000,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), "orvessa-chromium-")) });
}

async function open(browser, url) {
  const tab = await browser.newPage();
  await tab.goto(url);
  await tab.waitForSelector("body[data-ready]");
  return tab;
}

const textOf = (tab, id) => tab.$eval(`#${id}`, (element) => element.textContent);

async function typeInto(tab, id, text) {
  await tab.click(`#${id}`, { clickCount: 3 });
  await tab.keyboard.press("Backspace");
  await tab.type(`#${id}`, text);
}

async function typeDesign(tab, texts) {
  for (const [box, id] of boxIds.entries()) await typeInto(tab, id, texts[box]);
}

// What the console prints for the page's list and results, as printedOf does.
async function shownAsPrinted(tab) {
  return `${await textOf(tab, "profile")}gain: ${await textOf(tab, "gain")}\n` +
    `width: ${await textOf(tab, "width")}\n`;
}

const consoleRun = (args) =>
  execFileSync(calc, args, { encoding: "utf8", env: { ...process.env, LC_ALL: "C.UTF-8" } });

const tests = {
  async typedDesignAfterCalc(browser, base) {
    const tab = await open(browser, `${base}/index.html`);
    const design = ["60", "0.4", "10", "55", "10.45"];
    await typeDesign(tab, design);
    await tab.keyboard.press("Enter"); // does nothing, as in the window
    assert.equal(await textOf(tab, "profile"), "");
    await tab.click("#calc");
    assert.equal(await shownAsPrinted(tab), consoleRun(design));
    assert.equal(await textOf(tab, "error"), "");
    const query = new URL(tab.url()).searchParams;
    assert.deepEqual(boxIds.map((id) => query.get(id)), design);
  },

  async badBoxShowsItsErrorBesideIt(browser, base) {
    const tab = await open(browser, `${base}/index.html?calc=1`);
    const gain = await textOf(tab, "gain");
    await typeInto(tab, "eff", "x1");
    await tab.click("#calc");
    assert.equal(await textOf(tab, "error"), "EConvertError: 'x1' は浮動小数点数ではありません");
    const beside = await tab.$eval("#error", (element) => element.previousElementSibling.dataset.box);
    assert.equal(beside, "3");
    assert.equal(await tab.$eval("#eff", (input) => input.getAttribute("aria-invalid")), "true");
    assert.equal(await textOf(tab, "gain"), gain, "the results stay as they were");
    const printed = checks.printedOf({ cleared: true, lines: await textOf(tab, "profile"),
      error: {} });
    assert.equal(printed, consoleRun(["100", "0.5", "5", "50", "2.401"]).split("gain:")[0]);
    await typeInto(tab, "eff", "50");
    await tab.click("#calc");
    assert.equal(await textOf(tab, "error"), "");
  },

  async linkPressesCalc(browser, base) {
    const design = ["136.84", "0.57", "16.8", "65", "21.67"];
    const query = new URLSearchParams([...boxIds.map((id, box) => [id, design[box]]),
      ["calc", "1"]]);
    const tab = await open(browser, `${base}/index.html?${query}`);
    assert.equal(await shownAsPrinted(tab), consoleRun(design));
    assert.deepEqual(await Promise.all(boxIds.map((id) => tab.$eval(`#${id}`, (i) => i.value))),
      design);
  },

  // Its own server, which is gone once the page is loaded.
  async worksOfflineOnceLoaded(browser) {
    const server = await serve(page);
    const base = `http://127.0.0.1:${server.address().port}`;
    const tab = await open(browser, `${base}/index.html`);
    await tab.evaluate(() => navigator.serviceWorker.ready);
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await tab.goto(`${base}/index.html?calc=1`);
    await tab.waitForSelector("body[data-ready]");
    assert.equal(await shownAsPrinted(tab), consoleRun(["100", "0.5", "5", "50", "2.401"]));
  },

  async downloadsAreNamedAfterTheDesign(browser, base) {
    const design = ["60", "0.4", "10", "55", "10"];
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "orvessa-download-"));
    const tab = await open(browser, `${base}/index.html?d=60&fd=0.4&step=10&eff=55&ghz=10`);
    const session = await tab.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    const downloaded = async (button, name) => {
      await tab.click(button);
      const file = path.join(folder, name);
      for (let tries = 0; tries < 100 && !fs.existsSync(file); ++tries)
        await new Promise((resolve) => setTimeout(resolve, 50));
      return fs.readFileSync(file, "utf8");
    };
    const svg = await downloaded("#download-svg", "dish-60cm-fd0.4.svg");
    const consoleSvg = path.join(folder, "console.svg");
    consoleRun(["--template", consoleSvg, ...design]);
    assert.equal(svg, fs.readFileSync(consoleSvg, "utf8"), "the SVG, byte for byte");
    // Only the CSV's size and header: some of its columns wait for the builder's
    // figures to stop depending on long double.
    const rows = (await downloaded("#download-csv", "dish-60cm-fd0.4.csv")).split("\r\n");
    const points = consoleRun(design).split("\n").filter((line) => line.includes(" : "));
    assert.equal(rows[0], consoleRun(["--csv", ...design]).split("\r\n")[0]);
    assert.equal(rows.length - 2, points.length, "a row per point, a header and the last CRLF");
    // The petal's DXF, as the console writes it.
    const petal = await downloaded("#download-petal-dxf", "dish-60cm-fd0.4.petals12.dxf");
    const consoleDxf = path.join(folder, "console.dxf");
    consoleRun(["--template", consoleDxf, "--petals", "12", ...design]);
    assert.equal(petal, fs.readFileSync(consoleDxf, "utf8"), "the petal DXF, byte for byte");
  },

  // Enter in a section's box calculates that section, as in the window's dialogs.
  async existingDishByEnter(browser, base) {
    const tab = await open(browser, `${base}/index.html`);
    await typeInto(tab, "measured-diameter", "100");
    await typeInto(tab, "measured-depth", "15.625");
    await tab.keyboard.press("Enter");
    assert.equal(await textOf(tab, "measured"), consoleRun(["--measured", "100", "15.625"]));
    assert.equal(await textOf(tab, "measured-error"), "");
    await typeInto(tab, "offset-width", "46");
    await typeInto(tab, "offset-height", "50");
    await typeInto(tab, "offset-depth", "4.3");
    await tab.click('[data-calculate="offset"]');
    assert.equal(await textOf(tab, "offset"), consoleRun(["--offset", "46", "50", "4.3"]));
  },

  async feedErrorAndPetals(browser, base) {
    const design = ["120", "0.4", "5", "50", "10"];
    const tab = await open(browser, `${base}/index.html?d=120&fd=0.4&step=5&eff=50&ghz=10`);
    await tab.select("#feed-measure", "bw10");
    await typeInto(tab, "feed-value", "x");
    await tab.click('[data-calculate="feed"]');
    assert.equal(await textOf(tab, "feed-error"), "EConvertError: 'x' は浮動小数点数ではありません");
    assert.equal(await textOf(tab, "feed"), "");
    await typeInto(tab, "feed-value", "125");
    await tab.keyboard.press("Enter");
    assert.equal(await textOf(tab, "feed-error"), "");
    const summary = consoleRun(["--summary", ...design]);
    assert.equal(summary + await textOf(tab, "feed"),
      consoleRun(["--summary", "--feed", "bw10=125", ...design]));
    await typeInto(tab, "petal-count", "8");
    await tab.click("#petal-flat");
    await tab.click('[data-calculate="petals"]');
    assert.equal(summary + await textOf(tab, "petals"),
      consoleRun(["--summary", "--petals", "8", "--flat", ...design]));
  },
};

// The plot as the browser lays it out: its marks and its curve's points.
const plotOf = (tab) => tab.$eval("#pattern-plot", (svg) => ({
  marks: [...svg.querySelectorAll("[data-mark]")].map((mark) => {
    const box = mark.getBBox();
    return { mark: mark.dataset.mark, x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }),
  points: svg.querySelector("[data-curve]")?.points.numberOfItems ?? 0,
}));

tests.patternAndItsPlot = async (browser, base) => {
  const design = ["120", "0.4", "10", "55", "10.368"];
  const tab = await open(browser, `${base}/index.html?d=120&fd=0.4&step=10&eff=55&ghz=10.368`);
  await typeInto(tab, "feed-value", "2.1059");
  await typeInto(tab, "pattern-blockage", "18");
  await typeInto(tab, "pattern-strut-count", "3");
  await typeInto(tab, "pattern-strut-width", "10");
  await typeInto(tab, "pattern-defocus", "10");
  await tab.click('[data-calculate="pattern"]');
  const options = ["--feed", "q=2.1059", "--blockage", "18", "--struts", "3,10", "--defocus", "10"];
  const printed = consoleRun(["--pattern", ...options, ...design]);
  assert.equal(await textOf(tab, "pattern"), printed);
  assert.equal(await textOf(tab, "pattern-error"), "");
  const rows = consoleRun(["--pattern-curve", ...options, ...design]).trim().split("\r\n");
  const plot = await plotOf(tab);
  assert.equal(plot.points, rows.length - 1, "a point a row of --pattern-curve");
  assert.deepEqual(plot.marks.map((mark) => mark.mark), ["bw3", "bw10", "sidelobe"]);
  // The -3 dB mark left of the -10 dB one, the sidelobe beyond both and lower.
  const [bw3, bw10, sidelobe] = plot.marks;
  assert.ok(bw3.x < bw10.x && bw10.x < sidelobe.x, JSON.stringify(plot.marks));
  assert.ok(bw3.y < bw10.y && bw10.y < sidelobe.y, JSON.stringify(plot.marks));
  // Enter in a box calculates it again; a box it cannot take empties the plot.
  await typeInto(tab, "pattern-blockage", "120");
  await tab.keyboard.press("Enter");
  assert.equal(await textOf(tab, "pattern-error"),
    "ENotPhysical: ブロッキングの直径 (--blockage) は 0 以上で皿の直径未満でなければなりません");
  assert.equal(await textOf(tab, "pattern"), "");
  assert.equal((await plotOf(tab)).marks.length, 0);
};

async function germanDefaults(base) {
  const browser = await launch("de-DE");
  try {
    const tab = await open(browser, `${base}/index.html?calc=1`);
    assert.equal(await tab.$eval("#fd", (input) => input.value), "0,5");
    assert.equal(await tab.$eval("#ghz", (input) => input.value), "2,401");
    assert.equal(await textOf(tab, "error"), "");
    assert.match(await textOf(tab, "profile"), /^ {3}0,0 : {4}0,0\n/);
  } finally {
    await browser.close();
  }
}

async function main() {
  const server = await serve(page);
  const base = `http://127.0.0.1:${server.address().port}`;
  let failures = 0;
  const report = (name, failure) => {
    ++failures;
    console.error(`${name}: ${failure.stack || failure}`);
  };
  const browser = await launch("en-US");
  try {
    for (const [name, test] of Object.entries(tests))
      await test(browser, base).catch((failure) => report(name, failure));
  } finally {
    await browser.close();
  }
  await germanDefaults(base).catch((failure) => report("germanDefaults", failure));
  server.close();
  const count = Object.keys(tests).length + 1;
  console.log(`${count - failures} of ${count} browser checks passed`);
  process.exitCode = failures === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
