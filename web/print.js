// The template on A4 or Letter pages for the browser to print at 100 %, as the
// console's PDF has them: the assembly map first, then each tile, one page-sized SVG
// each, in mm, looking through its window onto the one drawing.
"use strict";
(function (root) {
  const { make } = root.OrvessaSvg;
  const gridPen = 0.2; // mm
  const outlinePen = 0.3; // mm, as the PDF's outlines
  const outlines = new Set(["profile", "petal-cut", "petal-net"]);
  const mapNumberHeight = 3.5; // mm

  // Where paper is Letter by custom; A4 elsewhere.
  const letterRegions = new Set(["US", "CA", "MX", "PH", "CL", "CO", "VE", "PR", "GT", "CR",
    "PA", "DO", "SV", "NI", "HN", "BO"]);

  function defaultPaper() {
    try {
      const region = new Intl.Locale(navigator.language).maximize().region;
      return letterRegions.has(region) ? "letter" : "a4";
    } catch (unknown) {
      return "a4";
    }
  }

  // The drawing once for every page, without its ids, which the page's own keep.
  function keepDrawing(svg, into) {
    const parsed = new DOMParser().parseFromString(svg, "image/svg+xml").documentElement;
    const holder = make("svg", { width: 0, height: 0, "aria-hidden": "true", class: "print-defs" },
      into);
    const drawing = make("g", { id: "print-drawing" }, make("defs", {}, holder));
    for (const child of [...parsed.childNodes]) drawing.append(document.importNode(child, true));
    // Pens as the PDF's, the same on the paper at any scale of the window.
    for (const group of drawing.querySelectorAll("g[stroke-width]")) {
      group.removeAttribute("stroke-width");
      group.style.strokeWidth = outlines.has(group.id) ? "var(--outline)" : "var(--guide)";
    }
    for (const named of drawing.querySelectorAll("[id]")) named.removeAttribute("id");
  }

  // The drawing's SVG puts the plane (z up) with its bounds 10 mm inside its corner.
  const drawingMargin = 10;
  function viewBoxOf(plan, [left, bottom, right, top]) {
    const [boundsLeft, , , boundsTop] = plan.bounds;
    return `${left - boundsLeft + drawingMargin} ${boundsTop + drawingMargin - top} ` +
      `${right - left} ${top - bottom}`;
  }

  // A window onto the drawing: the plane's rectangle shown in the page's box.
  function throughWindow(plan, page, plane, [x, y, width, height], scale = 1) {
    const view = make("svg", { x, y, width, height, viewBox: viewBoxOf(plan, plane),
      preserveAspectRatio: "none" }, page);
    const use = make("use", { href: "#print-drawing" }, view);
    use.style.setProperty("--outline", outlinePen / scale);
    use.style.setProperty("--guide", plan.pen / scale);
  }

  function text(page, line, fits) {
    const [left, top, width, height] = line.box;
    const along = line.upward ? height : width;
    const size = (line.upward ? width : height) * 0.7;
    const attributes = { "font-size": size, "font-family": "sans-serif",
      "font-weight": line.bold ? "bold" : "normal" };
    if (line.upward) {
      attributes.transform = `translate(${left + width / 2} ${top + height / 2}) rotate(-90)`;
      Object.assign(attributes, { x: 0, y: size * 0.35, "text-anchor": "middle" });
    } else if (line.centred) {
      Object.assign(attributes, { x: left + width / 2, y: top + height * 0.75,
        "text-anchor": "middle" });
    } else {
      Object.assign(attributes, { x: left, y: top + height * 0.75 });
    }
    const shown = make("text", attributes, page);
    shown.textContent = line.text;
    fits.push([shown, along]);
  }

  function strips(page, plan, sheet, fits) {
    for (const [x, y, width, height] of sheet.bars) make("rect", { x, y, width, height }, page);
    for (const [x1, y1, x2, y2] of sheet.ticks)
      make("line", { x1, y1, x2, y2, stroke: "#000", "stroke-width": plan.pen }, page);
    for (const line of sheet.texts) text(page, line, fits);
  }

  function newPage(plan, into) {
    const [width, height] = plan.paper;
    const sheet = document.createElement("div");
    sheet.className = "sheet";
    sheet.style.width = `${width}mm`;
    sheet.style.height = `${height}mm`;
    into.append(sheet);
    return make("svg", { width: `${width}mm`, height: `${height}mm`,
      viewBox: `${-plan.margin} ${-plan.margin} ${width} ${height}` }, sheet);
  }

  // The plane onto a page: the rectangle's top left at (x, y), `scale` mm to the mm.
  const onto = (plane, x, y, scale) => ([r, z]) =>
    [x + (r - plane[0]) * scale, y + (plane[3] - z) * scale];

  function mapPage(plan, map, into, fits) {
    const page = newPage(plan, into);
    for (const line of plan.header) text(page, line, fits);
    const [areaLeft, areaTop, areaWidth] = plan.mapArea;
    const [left, bottom, right, top] = map.covered;
    const x = areaLeft + areaWidth / 2 - (right - left) * map.scale / 2;
    throughWindow(plan, page, map.covered,
      [x, areaTop, (right - left) * map.scale, (top - bottom) * map.scale], map.scale);
    const place = onto(map.covered, x, areaTop, map.scale);
    for (const [cellLeft, cellBottom, cellRight, cellTop, number] of map.cells) {
      const [cx, cy] = place([cellLeft, cellTop]);
      const width = (cellRight - cellLeft) * map.scale;
      const height = (cellTop - cellBottom) * map.scale;
      make("rect", { x: cx, y: cy, width, height, fill: "none",
        stroke: number ? "#000" : "#888", "stroke-width": gridPen,
        "stroke-dasharray": number ? "none" : "0.5 0.5" }, page);
      if (number) {
        text(page, { box: [cx, cy + height / 2 - mapNumberHeight / 2, width, mapNumberHeight],
          text: String(number), centred: true }, fits);
      }
    }
    strips(page, plan, map, fits);
  }

  // Towards each printed neighbour: the dashed line and its two marks, a ring and a
  // bar across the line.
  function joins(page, plan, tile, place) {
    const style = { stroke: "#000", "stroke-width": plan.pen, fill: "none" };
    for (const [fromR, fromZ, toR, toZ, ...marks] of tile.joins) {
      const [x1, y1] = place([fromR, fromZ]);
      const [x2, y2] = place([toR, toZ]);
      make("line", { x1, y1, x2, y2, ...style, "stroke-dasharray": "2 1" }, page);
      const down = fromR === toR;
      for (let i = 0; i < marks.length; i += 2) {
        const [cx, cy] = place([marks[i], marks[i + 1]]);
        make("circle", { cx, cy, r: plan.markRing, ...style }, page);
        const arm = plan.markArm;
        make("line", down ? { x1: cx - arm, y1: cy, x2: cx + arm, y2: cy, ...style }
          : { x1: cx, y1: cy - arm, x2: cx, y2: cy + arm, ...style }, page);
      }
    }
  }

  function tilePage(plan, tile, into, fits) {
    const page = newPage(plan, into);
    const [left, top, width, height] = plan.window;
    throughWindow(plan, page, tile.window, plan.window);
    joins(page, plan, tile, onto(tile.window, left, top, 1));
    make("rect", { x: left, y: top, width, height, fill: "none", stroke: "#000",
      "stroke-width": gridPen }, page);
    strips(page, plan, tile, fits);
  }

  // Words longer than their box are pressed into it, as the PDF's are.
  function fit(fits) {
    for (const [shown, along] of fits) {
      if (shown.getComputedTextLength() > along) {
        shown.setAttribute("textLength", along);
        shown.setAttribute("lengthAdjust", "spacingAndGlyphs");
      }
    }
  }

  // The pages into `into`, and the paper for the browser's print.
  function show(planText, into) {
    const plan = JSON.parse(planText);
    into.replaceChildren();
    keepDrawing(plan.svg, into);
    const fits = [];
    for (const map of plan.maps) mapPage(plan, map, into, fits);
    for (const tile of plan.tiles) tilePage(plan, tile, into, fits);
    fit(fits);
    const style = document.createElement("style");
    style.textContent = `@page { size: ${plan.paper[0]}mm ${plan.paper[1]}mm; margin: 0; }`;
    into.append(style);
    return plan.maps.length + plan.tiles.length;
  }

  root.OrvessaPrint = { defaultPaper, show };
})(globalThis);
