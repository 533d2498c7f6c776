// The feed section's pattern plot: --pattern-curve's curve in dB against the angle off
// the axis, from 0 dB down to -50 dB, with --pattern's -3 and -10 dB half-widths (a
// dot on the curve and a dashed upright) and its first sidelobe (a square) marked, as
// SVG markup, for the page and for node alike.
"use strict";
(function (root) {
  const size = { width: 440, height: 280 };
  // Room for the level labels at the left, and under the axis for the angle's labels
  // and the axis title, as the window's plot has it.
  const area = { left: 56, top: 10, right: 426, bottom: 236 };
  const floorDb = -50;
  const markRadius = 5;
  const colours = { pattern: "#000000", widths: "#1f77b4", sidelobe: "#d62728", grid: "#d9d9d9" };

  // The CSV's rows as [angle, level], the header left out.
  const curveOf = (csv) => csv.trim().split(/\r?\n/).slice(1)
    .map((row) => row.split(",").slice(0, 2).map(Number));

  // --pattern's "key: value" lines as numbers.
  const figuresOf = (text) => Object.fromEntries(text.trim().split("\n")
    .map((line) => line.split(": ")).map(([key, value]) => [key, Number(value)]));

  // A round step for about `ticks` labels over `span`: 1, 2 or 5 times a power of ten.
  function tickStep(span, ticks) {
    const rough = span / ticks;
    const unit = 10 ** Math.floor(Math.log10(rough));
    return [1, 2, 5, 10].map((m) => m * unit).find((step) => step >= rough);
  }

  const captions = {
    ja: { x: "軸からの角度", sidelobe: "第 1 サイドローブ" },
    en: { x: "Angle off the axis", sidelobe: "first sidelobe" },
  };

  // The marks' centres in the plot's coordinates, each with its name.
  function marksOf(figures, x, y, words) {
    return [
      { mark: "bw3", name: "-3 dB", at: [x(figures.bw3_deg / 2), y(-10 * Math.log10(2))] },
      { mark: "bw10", name: "-10 dB", at: [x(figures.bw10_deg / 2), y(-10)] },
      { mark: "sidelobe", name: words.sidelobe,
        at: [x(figures.first_sidelobe_deg), y(figures.first_sidelobe_db)] },
    ];
  }

  function axes(last, x, y, words) {
    const parts = [];
    for (let db = 0; db >= floorDb; db -= 10) {
      parts.push(`<line x1="${area.left}" y1="${y(db)}" x2="${area.right}" y2="${y(db)}" ` +
        `stroke="${colours.grid}"/>`,
      `<text x="${area.left - 4}" y="${y(db)}" text-anchor="end" dominant-baseline="middle">` +
        `${db} dB</text>`);
    }
    const step = tickStep(last, 5);
    for (let i = 0; i * step <= last; ++i) {
      const angle = Number((i * step).toPrecision(12));
      parts.push(`<line x1="${x(angle)}" y1="${area.top}" x2="${x(angle)}" y2="${area.bottom}" ` +
        `stroke="${colours.grid}"/>`,
      `<text x="${x(angle)}" y="${area.bottom + 16}" text-anchor="middle">${angle}°</text>`);
    }
    parts.push(`<text x="${(area.left + area.right) / 2}" y="${area.bottom + 34}" ` +
      `text-anchor="middle">${words.x}</text>`,
    `<rect x="${area.left}" y="${area.top}" width="${area.right - area.left}" ` +
      `height="${area.bottom - area.top}" fill="none" stroke="#000000"/>`);
    return parts;
  }

  function markParts(marks) {
    return marks.flatMap(({ mark, name, at: [cx, cy] }) => {
      const colour = mark === "sidelobe" ? colours.sidelobe : colours.widths;
      const shape = mark === "sidelobe"
        ? `<rect data-mark="${mark}" x="${cx - markRadius}" y="${cy - markRadius}" ` +
          `width="${2 * markRadius}" height="${2 * markRadius}" fill="${colour}"/>`
        : `<line x1="${cx}" y1="${area.top}" x2="${cx}" y2="${area.bottom}" stroke="${colour}" ` +
          `stroke-dasharray="4 3"/><circle data-mark="${mark}" cx="${cx}" cy="${cy}" ` +
          `r="${markRadius}" fill="${colour}"/>`;
      const labelY = mark === "sidelobe" ? cy - 18 : cy;
      return [shape, `<text x="${cx + 2 * markRadius}" y="${labelY}" fill="${colour}" ` +
        `dominant-baseline="middle">${name}</text>`];
    });
  }

  // csv: --pattern-curve's text; text: --pattern's, for the same dish and feed;
  // language: "ja" or "en", Japanese unless known.
  function patternPlotSvg(csv, text, language) {
    const words = captions[language] || captions.ja;
    const curve = curveOf(csv);
    const figures = figuresOf(text);
    const last = curve[curve.length - 1][0];
    const x = (angle) => area.left + (angle / last) * (area.right - area.left);
    const y = (db) => area.top + (Math.min(Math.max(db, floorDb), 0) / floorDb) *
      (area.bottom - area.top);
    const points = curve.map(([angle, db]) => `${x(angle)},${y(db)}`).join(" ");
    return [
      `<g font-size="12">`,
      `<rect width="${size.width}" height="${size.height}" fill="#ffffff"/>`,
      ...axes(last, x, y, words),
      `<polyline data-curve="pattern" points="${points}" fill="none" ` +
        `stroke="${colours.pattern}" stroke-width="2"/>`,
      ...markParts(marksOf(figures, x, y, words)),
      `</g>`,
    ].join("");
  }

  const exported = { svg: patternPlotSvg, area, floorDb, size };
  if (typeof module === "object" && module.exports) module.exports = exported;
  else root.PatternPlot = exported;
})(globalThis);
