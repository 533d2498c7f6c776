#!/usr/bin/env python3
"""Reads a template SVG back as a cutter would and checks it against the dish.

usage: check_svg.py FILE RIM_RADIUS_MM FOCAL_LENGTH_MM
"""
import re
import xml.etree.ElementTree as ET

from profile_checks import profile_faults, run

SVG = "{http://www.w3.org/2000/svg}"
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
LAYER_MODE, LAYER_LABEL = INKSCAPE + "groupmode", INKSCAPE + "label"

def numbers(text):
    return [float(n) for n in re.findall(r"-?[0-9.]+", text)]


def drawn_points(element):
    """The points an element draws through, the corners round a circle, or where a
    text starts."""
    tag = element.tag[len(SVG):]
    value = lambda name: float(element.get(name))
    if tag == "path":
        values = numbers(element.get("d"))
        return list(zip(values[0::2], values[1::2]))
    if tag == "line":
        return [(value("x1"), value("y1")), (value("x2"), value("y2"))]
    if tag == "circle":
        x, y, r = value("cx"), value("cy"), value("r")
        return [(x - r, y - r), (x + r, y + r)]
    if tag == "text":
        return [(value("x"), value("y"))]
    return []


def main(path, rim_radius, focal_length):
    faults = []
    root = ET.parse(path).getroot()
    width, height = root.get("width"), root.get("height")
    if not (width.endswith("mm") and height.endswith("mm")):
        faults.append(f"size not in mm: {width} x {height}")
    if numbers(root.get("viewBox")) != [0, 0, float(width[:-2]), float(height[:-2])]:
        faults.append(f"viewBox {root.get('viewBox')} does not match {width} x {height}")
    for element in root.iter():
        if not element.tag.startswith(SVG):
            faults.append(f"element outside SVG: {element.tag}")
        for name in element.attrib:
            layer = element.tag == SVG + "g" and name in (LAYER_MODE, LAYER_LABEL)
            if (name.startswith("{") and not layer) or name == "vector-effect":
                faults.append(f"attribute beyond SVG 1.1: {name}")
    groups = {g.get("id"): g for g in root.iter(SVG + "g")}
    for name, group in groups.items():
        if group.get(LAYER_MODE) != "layer" or group.get(LAYER_LABEL) != name:
            faults.append(f"group {name} is not a layer Inkscape shows by its name")
    looks = {name: (groups[name].get("stroke"), groups[name].get("stroke-dasharray"))
             for name in ("profile", "guides") if name in groups}
    if looks != {"profile": ("#000000", None), "guides": ("#007f00", "6 1.5 0.5 1.5")}:
        faults.append(f"profile and guides drawn {looks}")
    for name in ("profile", "guides", "rim", "axis", "focus", "ticks", "text"):
        if name not in groups:
            faults.append(f"no group {name}")
    for name in ("profile", "guides"):
        if groups.get(name) is not None and groups[name].get("stroke-width") != "0.1":
            faults.append(f"{name} stroke is not 0.1 mm")
    if faults:
        return faults
    sheet_width, sheet_height = float(width[:-2]), float(height[:-2])
    for element in root.iter():
        for x, y in drawn_points(element):
            if not (0 <= x <= sheet_width and 0 <= y <= sheet_height):
                faults.append(f"{element.tag[len(SVG):]} at ({x}, {y}) off the sheet")

    # The sheet's origin, from the guides: the axis is the vertical at the vertex,
    # the focus sits on it at f above the vertex, and y grows downward.
    axis = groups["axis"].find(SVG + "line")
    focus = groups["focus"].find(SVG + "circle")
    x0 = float(axis.get("x1"))
    y0 = float(focus.get("cy")) + focal_length
    path_data = groups["profile"].find(SVG + "path").get("d")
    values = numbers(path_data)
    points = [(values[i] - x0, y0 - values[i + 1]) for i in range(0, len(values), 2)]
    faults += profile_faults(points, rim_radius, focal_length)
    scale = max(1.0, rim_radius)
    rim = groups["rim"].find(SVG + "line")
    if abs(float(rim.get("y1")) - (y0 - rim_radius**2 / (4 * focal_length))) > 1e-9 * scale:
        faults.append("rim line not at the depth of the rim")
    return faults


if __name__ == "__main__":
    run(main)
