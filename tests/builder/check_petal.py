#!/usr/bin/env python3
"""Reads a petal template (SVG or DXF) back as a cutter would and checks its outlines
against the pattern, worked out here apart from the writers.

usage: check_petal.py FILE RIM_RADIUS_MM FOCAL_LENGTH_MM N HUB_MM MARGIN_MM gore|flat

Along the petal x = S_g(rho) - S_g(rho_hub), across it the net half-width k rho and
the cut one k rho + min(margin, k rho): for a gore rho = r, g = f, k = pi / N; for a
flat petal rho = r cos(pi/N), g = f cos^2(pi/N), k = tan(pi/N). A flat petal's hub
end is the hub's circle on its cylinder: x = S_g(sqrt(hub^2 - y^2)) - S_g(rho_hub).

The cut is one closed path, alone on its layer: the sides, the rim's end and the
hub's (the tip without a hub), its vertices on them and the area it encloses the
pattern's. The net's edges are drawn only where a margin keeps them off the cut.
The cut, the net and the guides each have their own colour and dashes, the cut red.
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

TOLERANCE_MM = 0.05
SVG = "{http://www.w3.org/2000/svg}"
RED = (255, 0, 0)


class Pattern:
    def __init__(self, rim, focal, count, hub, margin, shape):
        half = math.pi / count
        self.flat = shape == "flat"
        self.squeeze = math.cos(half) if self.flat else 1.0
        self.spread = math.tan(half) if self.flat else half
        self.g = focal * self.squeeze * self.squeeze
        self.hub = hub
        self.margin = margin
        self.inner, self.outer = hub * self.squeeze, rim * self.squeeze
        self.start = self.meridian(self.inner)
        self.length = self.meridian(self.outer) - self.start
        self.scale = max(1.0, self.length)

    def meridian(self, rho):
        u = rho / (2 * self.g)
        return rho / 2 * math.sqrt(1 + u * u) + self.g * math.asinh(u)

    def rho_at(self, x):
        low, high = self.inner, self.outer
        for _ in range(200):
            middle = (low + high) / 2
            if self.meridian(middle) - self.start < x:
                low = middle
            else:
                high = middle
        return (low + high) / 2

    def width_at_rho(self, rho, cut):
        net = self.spread * rho
        return net + min(self.margin, net) if cut else net

    def half_width(self, x, cut):
        return self.width_at_rho(self.rho_at(x), cut)

    def hub_arc(self, y):
        """x of the flat petal's hub end at y across, inside the net's hub width."""
        return self.meridian(math.sqrt(max(0.0, self.hub**2 - y * y))) - self.start

    def area(self):
        """Of the cut outline: the integral of its width along x, by Simpson's rule in
        rho (dx = sqrt(1 + (rho / 2g)^2) drho) on each side of the margin's corner,
        less what the flat petal's hub arc bulges in."""
        def along(rho):
            return 2 * self.width_at_rho(rho, True) * math.hypot(1, rho / (2 * self.g))
        corner = self.margin / self.spread
        cuts = [self.inner] + ([corner] if self.inner < corner < self.outer else []) + [self.outer]
        total = sum(simpson(along, a, b) for a, b in zip(cuts, cuts[1:]))
        if self.flat and self.hub > 0:
            edge = self.spread * self.inner
            total -= simpson(self.hub_arc, -edge, edge)
        return total


def simpson(f, a, b, steps=2000):
    h = (b - a) / steps
    return h / 3 * sum((1 if i in (0, steps) else 4 if i % 2 else 2) * f(a + i * h)
                       for i in range(steps + 1))


def near(a, b, pattern, share=1e-6):
    return abs(a - b) <= share * pattern.scale


def on_side(point, pattern):
    x, z = point
    return -1e-9 * pattern.scale <= x and near(abs(z), pattern.half_width(x, True), pattern)


def on_end(point, pattern):
    """At the rim's end, or the hub's: across x = 0, or on a flat petal's arc."""
    x, z = point
    if near(x, pattern.length, pattern, 1e-9):
        return abs(z) <= pattern.half_width(pattern.length, True) * (1 + 1e-9)
    net = pattern.spread * pattern.inner
    if near(x, 0, pattern, 1e-9) and abs(z) <= pattern.width_at_rho(pattern.inner, True) + 1e-9:
        return True
    return pattern.flat and abs(z) <= net and near(x, pattern.hub_arc(z), pattern)


def shoelace(points):
    return abs(sum(x1 * z2 - x2 * z1 for (x1, z1), (x2, z2)
                   in zip(points, points[1:] + points[:1]))) / 2


def cut_faults(outlines, pattern):
    if len(outlines) != 1:
        return [f"cut layer holds {len(outlines)} outlines, not one closed path"]
    points, closed = outlines[0]
    if not closed:
        return ["cut outline is not closed"]
    faults = [f"cut: point ({x}, {z}) neither on a side nor on an end"
              for x, z in points if not (on_side((x, z), pattern) or on_end((x, z), pattern))]
    for a, b in zip(points, points[1:] + points[:1]):
        if on_side(a, pattern) and on_side(b, pattern) and a[1] * b[1] > 0:
            x, z = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            if abs(abs(z) - pattern.half_width(x, True)) > TOLERANCE_MM:
                faults.append(f"cut: chord at x = {x} strays past {TOLERANCE_MM} mm")
    perimeter = sum(math.dist(a, b) for a, b in zip(points, points[1:] + points[:1]))
    expected = pattern.area()
    if abs(shoelace(points) - expected) > TOLERANCE_MM * perimeter:
        faults.append(f"cut encloses {shoelace(points)} mm2, not {expected}")
    return faults[:10]


def edge_faults(name, edges, pattern):
    faults = []
    if len(edges) != 2:
        return [f"{name}: {len(edges)} edges, not 2"]
    for points, closed in edges:
        if closed:
            faults.append(f"{name}: an edge is closed")
        if any(b[0] < a[0] for a, b in zip(points, points[1:])):
            faults.append(f"{name}: an edge runs back along the petal")
        if not (near(points[0][0], 0, pattern, 1e-9)
                and near(points[-1][0], pattern.length, pattern, 1e-9)):
            faults.append(f"{name}: edge from {points[0][0]} to {points[-1][0]}, not 0 to "
                          f"{pattern.length}")
        for x, z in points:
            if not near(abs(z), pattern.half_width(x, False), pattern):
                faults.append(f"{name}: point ({x}, {z}) off the pattern")
        for (x1, z1), (x2, z2) in zip(points, points[1:]):
            x, z = (x1 + x2) / 2, (z1 + z2) / 2
            if abs(abs(z) - pattern.half_width(x, False)) > TOLERANCE_MM:
                faults.append(f"{name}: chord at x = {x} strays past {TOLERANCE_MM} mm")
    if edges[0][0][-1][1] * edges[1][0][-1][1] > 0:
        faults.append(f"{name}: both edges on one side")
    return faults[:10]


def svg_reading(path):
    """The cut's and the net's paths, each (points, closed), each group's look:
    (colour, dashes), and the file's own faults (an SVG has none to tell here)."""
    root = ET.parse(path).getroot()
    groups = {g.get("id"): g for g in root.iter(SVG + "g")}
    axis = groups["axis"].find(SVG + "line")
    x0, y0 = float(axis.get("x1")), float(axis.get("y1"))

    def paths(name):
        group = groups.get(name)
        if group is None:
            return []
        if any(e.tag != SVG + "path" for e in group):
            return [([], False)]
        found = []
        for element in group:
            d = element.get("d")
            values = [float(v) for v in re.findall(r"-?[0-9.]+(?:e-?[0-9]+)?", d)]
            points = [(values[i] - x0, y0 - values[i + 1]) for i in range(0, len(values), 2)]
            found.append((points, d.rstrip().endswith("Z")))
        return found

    def look(name):
        group = groups.get(name)
        if group is None:
            return None
        colour = group.get("stroke")
        rgb = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
        return rgb, group.get("stroke-dasharray", "")

    return ({"cut": paths("petal-cut"), "net": paths("petal-net")},
            {"cut": look("petal-cut"), "net": look("petal-net"), "guides": look("guides")}, [])


def extents_faults(doc):
    """The header's extents are the entities' bounds (the texts by the drawing's
    estimate, within half a millimetre of ezdxf's)."""
    from ezdxf import bbox
    drawn = bbox.extents(doc.modelspace())
    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    ends = [low[0] - drawn.extmin.x, low[1] - drawn.extmin.y,
            high[0] - drawn.extmax.x, high[1] - drawn.extmax.y]
    if any(abs(end) > 0.5 for end in ends):
        return [f"extents {low} to {high}, the entities' {drawn.extmin} to {drawn.extmax}"]
    return []


def dxf_reading(path):
    import ezdxf
    from ezdxf import colors
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    layers = {"cut": "PETAL_CUT", "net": "PETAL_NET", "guides": "GUIDES"}
    outlines, looks = {}, {}
    for name, layer in layers.items():
        entities = msp.query(f'*[layer=="{layer}"]')
        if name != "guides":
            outlines[name] = [([(v.dxf.location.x, v.dxf.location.y) for v in e.vertices],
                               e.is_closed) if e.dxftype() == "POLYLINE" else ([], False)
                              for e in entities]
        if any(e.dxf.color != ezdxf.const.BYLAYER or e.dxf.linetype.upper() != "BYLAYER"
               for e in entities):
            looks[name] = ("entity not by layer", "")
        elif doc.layers.has_entry(layer):
            entry = doc.layers.get(layer)
            pattern = doc.linetypes.get(entry.dxf.linetype).pattern_tags.tags
            dashes = " ".join(f"{abs(tag.value):g}" for tag in pattern if tag.code == 49)
            looks.setdefault(name, (colors.aci2rgb(entry.dxf.color), dashes))
        else:
            looks[name] = None
    return outlines, looks, extents_faults(doc)


def look_faults(looks, margin):
    faults = []
    if looks["cut"] is None or looks["cut"][0] != RED or looks["cut"][1]:
        faults.append(f"cut drawn {looks['cut']}, not solid red")
    present = [name for name in ("cut", "net", "guides") if looks[name] is not None]
    if ("net" in present) != (margin > 0):
        faults.append(f"net layer {'missing' if margin > 0 else 'without a margin'}")
    for i, a in enumerate(present):
        for b in present[i + 1:]:
            if looks[a][0] == looks[b][0] or looks[a][1] == looks[b][1]:
                faults.append(f"{a} {looks[a]} and {b} {looks[b]} alike")
    return faults


def main():
    path = sys.argv[1]
    rim, focal, count, hub, margin = map(float, sys.argv[2:7])
    pattern = Pattern(rim, focal, int(count), hub, margin, sys.argv[7])
    outlines, looks, faults = svg_reading(path) if path.endswith(".svg") else dxf_reading(path)
    faults += look_faults(looks, margin)
    faults += cut_faults(outlines["cut"], pattern)
    if margin > 0:
        faults += edge_faults("net", outlines["net"], pattern)
    elif outlines["net"]:
        faults.append("net drawn over the cut")
    print("\n".join(faults))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
