// Keeps the page's own files, so that the page works offline once it has been
// loaded. The network comes first, so that a changed page shows at once, but only
// for a while: a network that does not answer counts as none. Each file is kept
// once, whatever design its address carries.
"use strict";
const cacheName = "orvessa";
const pageFiles = ["./", "index.html", "page.css", "page.js", "orvessa.js", "figures.js",
  "translation.js", "svg_parts.js", "print.js", "feed_plot.js", "fit_plot.js", "pattern_plot.js",
  "orvessa_core.js", "orvessa_core.wasm", "icon.svg", "manifest.webmanifest"];
const networkWait = 4000; // ms

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(pageFiles)));
});

// The file an address names, without the design in its query.
function fileOf(request) {
  const url = new URL(request.url);
  url.search = "";
  return url.href;
}

function fetchInTime(request) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("no answer in time")), networkWait);
    fetch(request).then(resolve, reject).finally(() => clearTimeout(timer));
  });
}

async function answer(request) {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetchInTime(request);
    if (response.ok) await cache.put(fileOf(request), response.clone());
    return response;
  } catch (offline) {
    const kept = await cache.match(fileOf(request));
    if (kept) return kept;
    throw offline;
  }
}

self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET" && new URL(event.request.url).origin === location.origin)
    event.respondWith(answer(event.request));
});
