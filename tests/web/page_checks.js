// What the page's tests share: the oracle cases, the console front's own output for
// them, and the text a run of the profile mode prints, console-wise.
"use strict";
const { execFileSync, spawnSync } = require("child_process");

// The cases as the C++ tests hold them, written out by oracle_cases_json: the
// oracle's and the template tests' dishes.
function testCases(casesProgram, calcTestData) {
  return JSON.parse(execFileSync(casesProgram, [calcTestData], { encoding: "utf8" }));
}

// orvessa-calc's standard output and error for the case, with the options before
// the texts, in the locale whose separator the case reads with.
function consoleRun(calc, locales, c, options = []) {
  // The test's own environment too: a sanitizer build's suppressions are in it.
  const env = c.separator === ","
    ? { ...process.env, LC_ALL: "de_DE.UTF-8", LOCPATH: locales }
    : { ...process.env, LC_ALL: "C.UTF-8" };
  const run = spawnSync(calc, [...options, ...c.texts],
    { env, encoding: "utf8", maxBuffer: 1 << 26 });
  if (run.error) throw run.error;
  return { stdout: run.stdout, stderr: run.stderr, status: run.status };
}

// What the console prints on standard output for the page's result: the lines once
// the list was cleared, then the results unless the run failed.
function printedOf(result) {
  const lines = result.cleared ? result.lines : "";
  return result.error ? lines : `${lines}gain: ${result.gain}\nwidth: ${result.width}\n`;
}

function errorOf(result) {
  return result.error ? `${result.error.kind}: ${result.error.message}` : "";
}

// The console's standard error for an error text: its line, unless the console
// escaped some of it.
function sameAsConsoleError(error, stderr) {
  return hasControlCharacters(error) || (error ? `${error}\n` : "") === withoutOptions(stderr);
}

// The page names a field as its box does; the console names its option beside it.
function withoutOptions(stderr) {
  return stderr.replace(/^(ENotPhysical: [^\n]*?) \(--[a-z, -]+\) は/, "$1は");
}

// The console writes control characters in an echoed text escaped; the others
// come out as they are.
function hasControlCharacters(text) {
  return /[\u0000-\u001f\u007f]/.test(text);
}

module.exports = {
  testCases, consoleRun, printedOf, errorOf, hasControlCharacters, sameAsConsoleError,
  withoutOptions,
};
