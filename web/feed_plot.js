// The feed's efficiency against its -10 dB beamwidth (--feed-curve), with the chosen
// feed and the best one marked; a click on the plot chooses the feed of that width.
"use strict";
(function (root) {
  const { make, rowsOf } = root.OrvessaSvg;
  const size = { width: 600, height: 260, left: 50, right: 15, top: 15, bottom: 40 };
  const curves = [
    ["aperture_efficiency_pct", "#1a3c6e", 2, 0],
    ["illumination_efficiency_pct", "#6a8caf", 1, 1],
    ["spillover_efficiency_pct", "#b07030", 1, 2],
  ];
  const captions = {
    ja: { x: "給電の -10 dB ビーム幅 (°)", y: "効率 (%)", chosen: "選んだ給電", best: "最適な給電",
      curves: ["開口", "照射", "スピルオーバー"] },
    en: { x: "Feed -10 dB beam width (°)", y: "Efficiency (%)", chosen: "chosen feed",
      best: "best feed", curves: ["aperture", "illumination", "spillover"] },
  };

  function scales(rows) {
    const widths = rows.map((row) => row.feed_bw10_deg);
    const low = Math.min(...widths);
    const high = Math.max(...widths);
    const plotWidth = size.width - size.left - size.right;
    const plotHeight = size.height - size.top - size.bottom;
    return {
      low, high,
      x: (width) => size.left + (width - low) / (high - low) * plotWidth,
      y: (percent) => size.top + (100 - percent) / 100 * plotHeight,
      width: (x) => low + (x - size.left) / plotWidth * (high - low),
    };
  }

  function axes(svg, scale, words) {
    const line = { stroke: "#888", "stroke-width": 0.5 };
    for (let percent = 0; percent <= 100; percent += 20) {
      const y = scale.y(percent);
      make("line", { x1: size.left, y1: y, x2: size.width - size.right, y2: y, ...line }, svg);
      make("text", { x: size.left - 6, y: y + 4, "text-anchor": "end", "font-size": 11 }, svg)
        .textContent = String(percent);
    }
    for (let width = Math.ceil(scale.low / 20) * 20; width <= scale.high; width += 20) {
      const x = scale.x(width);
      make("line", { x1: x, y1: size.top, x2: x, y2: scale.y(0), ...line }, svg);
      make("text", { x, y: scale.y(0) + 14, "text-anchor": "middle", "font-size": 11 }, svg)
        .textContent = String(width);
    }
    make("text", { x: (size.left + size.width) / 2, y: size.height - 6, "text-anchor": "middle",
      "font-size": 12 }, svg).textContent = words.x;
    make("text", { x: 12, y: size.top + 90, "font-size": 12,
      transform: `rotate(-90 12 ${size.top + 90})` }, svg).textContent = words.y;
  }

  function mark(svg, scale, name, [width, percent], caption, colour) {
    const x = scale.x(width);
    const y = scale.y(percent);
    const point = make("circle", { cx: x, cy: y, r: 5, fill: colour, "data-mark": name,
      "data-bw10": width, "data-percent": percent }, svg);
    make("title", {}, point).textContent = `${caption}: ${width}°, ${percent} %`;
    make("text", { x: x + 7, y: y - 7, "font-size": 11, fill: colour }, svg).textContent = caption;
  }

  // chosen and best: [bw10 in degrees, aperture efficiency in %]; choose gets the
  // width clicked, in degrees.
  function draw(svg, csv, chosen, best, language, choose) {
    const rows = rowsOf(csv);
    const scale = scales(rows);
    const words = captions[language] || captions.ja;
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${size.width} ${size.height}`);
    axes(svg, scale, words);
    for (const [key, colour, width, order] of curves) {
      const points = rows.map((row) => `${scale.x(row.feed_bw10_deg)},${scale.y(row[key])}`);
      make("polyline", { points: points.join(" "), fill: "none", stroke: colour,
        "stroke-width": width, "data-key": key }, svg);
      const y = scale.y(8) - order * 14;
      make("text", { x: size.width - size.right - 4, y, "text-anchor": "end", "font-size": 11,
        fill: colour }, svg).textContent = words.curves[order];
    }
    mark(svg, scale, "best", best, words.best, "#2a8a2a");
    mark(svg, scale, "chosen", chosen, words.chosen, "#c03020");
    svg.onclick = (event) => {
      const box = svg.getBoundingClientRect();
      const x = (event.clientX - box.left) / box.width * size.width;
      const width = scale.width(x);
      if (width >= scale.low && width <= scale.high) choose(width);
    };
  }

  root.OrvessaFeedPlot = { draw };
})(globalThis);
