// SVG elements for the page's pictures and printed pages.
"use strict";
(function (root) {
  const svgNS = "http://www.w3.org/2000/svg";

  // An element with its attributes, appended to parent when there is one.
  function make(name, attributes, parent) {
    const made = document.createElementNS(svgNS, name);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    if (parent) parent.append(made);
    return made;
  }

  // A CSV's rows by its header's keys, as numbers.
  function rowsOf(csv) {
    const [header, ...lines] = csv.trim().split(/\r?\n/);
    const keys = header.split(",");
    return lines.map((line) => Object.fromEntries(line.split(",")
      .map((cell, column) => [keys[column], Number(cell)])));
  }

  root.OrvessaSvg = { make, rowsOf };
})(globalThis);
