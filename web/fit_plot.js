// The measured points against the fitted parabola (--fit --csv): the parabola laid
// straight as the zero line, each point at its normal error, in mm, from it.
"use strict";
(function (root) {
  const { make, rowsOf } = root.OrvessaSvg;
  const size = { width: 600, height: 220, left: 55, right: 15, top: 15, bottom: 40 };
  const captions = {
    ja: { x: "r (cm)", y: "法線誤差 (mm)", curve: "当てはめた放物線" },
    en: { x: "r (cm)", y: "Normal error (mm)", curve: "the fitted parabola" },
  };

  function scales(rows) {
    const radii = rows.map((row) => row.r_cm);
    const low = Math.min(...radii);
    const high = Math.max(...radii);
    const reach = Math.max(...rows.map((row) => Math.abs(row.normal_error_mm))) || 1;
    const plotWidth = size.width - size.left - size.right;
    const plotHeight = size.height - size.top - size.bottom;
    const across = high > low ? high - low : 1;
    return {
      reach,
      x: (r) => size.left + (r - low) / across * plotWidth,
      y: (error) => size.top + (1 - error / reach) / 2 * plotHeight,
    };
  }

  function axes(svg, scale, words) {
    const zero = scale.y(0);
    make("line", { x1: size.left, y1: zero, x2: size.width - size.right, y2: zero,
      stroke: "#1a3c6e", "stroke-width": 2, "data-curve": "fit" }, svg);
    make("text", { x: size.width - size.right, y: zero - 5, "text-anchor": "end",
      "font-size": 11, fill: "#1a3c6e" }, svg).textContent = words.curve;
    for (const error of [-scale.reach, scale.reach]) {
      make("text", { x: size.left - 6, y: scale.y(error) + 4, "text-anchor": "end",
        "font-size": 11 }, svg).textContent = error.toPrecision(2);
    }
    make("text", { x: (size.left + size.width) / 2, y: size.height - 6, "text-anchor": "middle",
      "font-size": 12 }, svg).textContent = words.x;
    make("text", { x: 12, y: size.top + 120, "font-size": 12,
      transform: `rotate(-90 12 ${size.top + 120})` }, svg).textContent = words.y;
  }

  function draw(svg, csv, language) {
    const rows = rowsOf(csv);
    const scale = scales(rows);
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${size.width} ${size.height}`);
    axes(svg, scale, captions[language] || captions.ja);
    for (const row of rows) {
      const x = scale.x(row.r_cm);
      const y = scale.y(row.normal_error_mm);
      make("line", { x1: x, y1: scale.y(0), x2: x, y2: y, stroke: "#c03020",
        "stroke-width": 1 }, svg);
      const point = make("circle", { cx: x, cy: y, r: 4, fill: "#c03020",
        "data-r": row.r_cm, "data-error": row.normal_error_mm }, svg);
      make("title", {}, point).textContent = `r ${row.r_cm} cm: ${row.normal_error_mm} mm`;
    }
  }

  root.OrvessaFitPlot = { draw };
})(globalThis);
