// The calculation's modes over the wasm module, for the page and for node alike.
"use strict";
(function (root) {
  const boxCount = 5;
  const feedMeasures = ["q", "bw10", "bw3"];

  function wrap(core) {
    const text = (name) => core.ccall(name, "string", [], []);
    const number = (name) => core.ccall(name, "number", [], []);
    const lastError = () => ({
      kind: text("orvessa_error_kind"),
      message: text("orvessa_error_message"),
      box: number("orvessa_error_box"),
    });
    const run = (name, texts, separator) => {
      if (texts.length !== boxCount) throw new RangeError("five texts are needed");
      return core.ccall(name, "number", new Array(boxCount + 1).fill("string"),
        [...texts, separator]) !== 0;
    };
    // The call's text, or the error that refused it; a number is passed as one.
    const textOf = (name, args) => {
      const types = args.map((arg) => (typeof arg === "number" ? "number" : "string"));
      const succeeded = core.ccall(name, "number", types, args) !== 0;
      return { text: text("orvessa_text"), error: succeeded ? null : lastError() };
    };
    const measureIndex = (measure) => {
      const index = feedMeasures.indexOf(measure);
      if (index < 0) throw new RangeError(`no feed measure ${measure}: ${feedMeasures}`);
      return index;
    };
    const fiveBoxes = (texts) => {
      if (texts.length !== boxCount) throw new RangeError("five texts are needed");
      return texts;
    };
    // The builder's text of the design, or the error that refused it.
    const design = (name, texts, separator) => textOf(name, [...fiveBoxes(texts), separator]);
    // petals: { count, hub (cm), margin (mm), flat }, the count, hub and margin as typed.
    const petalCall = (name) => (texts, petals, separator) =>
      textOf(name, [...fiveBoxes(texts), petals.count, petals.hub, petals.margin,
        petals.flat ? 1 : 0, separator]);
    // curve: 0 for --pattern's lines, 1 for --pattern-curve's CSV.
    const patternCall = (texts, feed, boxes, curve, separator) => textOf("orvessa_pattern",
      [...fiveBoxes(texts), measureIndex(feed.measure), feed.value, boxes.blockage,
        boxes.strutCount, boxes.strutWidth, boxes.defocus, boxes.rms, curve, separator]);
    // texts: the five boxes' texts; separator: the decimal separator they are read
    // (and the list is written) with.
    return {
      profile(texts, separator) {
        const succeeded = run("orvessa_profile", texts, separator);
        return {
          cleared: number("orvessa_profile_cleared") !== 0,
          lines: text("orvessa_text"),
          gain: text("orvessa_profile_gain"),
          width: text("orvessa_profile_width"),
          error: succeeded ? null : lastError(),
        };
      },
      summary: (texts, separator) => design("orvessa_summary", texts, separator),
      csv: (texts, separator) => design("orvessa_csv", texts, separator),
      svg: (texts, separator) => design("orvessa_svg", texts, separator),
      dxf: (texts, separator) => design("orvessa_dxf", texts, separator),
      // measure: "q", "bw10" or "bw3" (the -10 or -3 dB width in degrees); value: its
      // box's text.
      feed: (texts, measure, value, separator) => textOf("orvessa_feed",
        [...fiveBoxes(texts), measureIndex(measure), value, separator]),
      feedCurve: (texts, separator) => design("orvessa_feed_curve", texts, separator),
      // feed: { measure, value } as for feed; boxes: { blockage (cm), strutCount,
      // strutWidth (mm), defocus (mm), rms (mm) } as typed, "" for none.
      pattern: (texts, feed, boxes, separator) => patternCall(texts, feed, boxes, 0, separator),
      patternCurve: (texts, feed, boxes, separator) =>
        patternCall(texts, feed, boxes, 1, separator),
      measured: (diameter, depth, separator) =>
        textOf("orvessa_measured", [diameter, depth, separator]),
      // feed: null, or { measure, value } for the feed's lines too.
      offset: (width, height, depth, separator, feed = null) =>
        textOf("orvessa_offset", [width, height, depth, feed ? measureIndex(feed.measure) : -1,
          feed ? feed.value : "", separator]),
      // points: a points file's text; gigahertz: "" for no Ruze loss.
      fit: (points, tilt, gigahertz, separator) =>
        textOf("orvessa_fit", [points, tilt ? 1 : 0, gigahertz, separator]),
      // The points with their errors, as --fit --csv writes them.
      fitCsv: (points, tilt, gigahertz, separator) =>
        textOf("orvessa_fit_csv", [points, tilt ? 1 : 0, gigahertz, separator]),
      petalSummary: petalCall("orvessa_petal_summary"),
      petalCsv: petalCall("orvessa_petal_csv"),
      petalSvg: petalCall("orvessa_petal_svg"),
      petalDxf: petalCall("orvessa_petal_dxf"),
      // The tiled pages' plan as JSON text: the profile's template, or with petals
      // the petal's, on Letter when letter is true, else A4.
      print: (texts, petals, letter, separator) => textOf("orvessa_print",
        [...fiveBoxes(texts), petals ? petals.count : "", petals ? petals.hub : "0",
          petals ? petals.margin : "0", petals && petals.flat ? 1 : 0, letter ? 1 : 0, separator]),
    };
  }

  // options go to emscripten's factory: node passes the .wasm's bytes as wasmBinary.
  async function load(options) {
    const factory = root.createOrvessaCore || require("./orvessa_core.js");
    return wrap(await factory(options || {}));
  }

  if (typeof module === "object" && module.exports) module.exports = { load };
  else root.Orvessa = { load };
})(globalThis);
