#!/usr/bin/env python3
"""Reads a template DXF back with ezdxf and checks it against the dish.

usage: check_dxf.py FILE RIM_RADIUS_MM FOCAL_LENGTH_MM
"""
import ezdxf
from ezdxf import bbox, units
from profile_checks import profile_faults, run

EXTENTS_ROOM_MM = 0.5


def main(path, rim_radius, focal_length):
    faults = []
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    faults += [f"audit error: {e.message}" for e in auditor.errors]
    faults += [f"audit fix: {f.message}" for f in auditor.fixes]
    if doc.dxfversion != "AC1009":
        faults.append(f"version {doc.dxfversion}, not R12")
    if doc.units != units.MM or doc.header.get("$MEASUREMENT") != 1:
        faults.append(f"units {doc.units}, measurement {doc.header.get('$MEASUREMENT')}")
    # The profile black (7, white on a dark background) and solid, the guides green
    # (94) in dash and dot.
    for name, colour, dashes in (("PROFILE", 7, []), ("GUIDES", 94, [6, -1.5, 0.5, -1.5])):
        if not doc.layers.has_entry(name):
            faults.append(f"no layer {name}")
            continue
        layer = doc.layers.get(name)
        drawn = [t.value for t in doc.linetypes.get(layer.dxf.linetype).pattern_tags.tags
                 if t.code == 49]
        if layer.dxf.color != colour or drawn != dashes:
            faults.append(f"layer {name} in colour {layer.dxf.color}, dashes {drawn}, not "
                          f"{colour}, {dashes}")
    msp = doc.modelspace()
    faults += [f"{e.dxftype()} in colour {e.dxf.color}, not its layer's" for e in msp
               if e.dxf.color != ezdxf.const.BYLAYER]
    # Some readers clip the drawing to the header's extents.
    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    drawn = bbox.extents(msp)
    if low is None or high is None:
        faults.append("no $EXTMIN and $EXTMAX")
    elif not (low[0] <= drawn.extmin.x and low[1] <= drawn.extmin.y
              and high[0] >= drawn.extmax.x and high[1] >= drawn.extmax.y):
        faults.append(f"extents {low} to {high} leave out some of {drawn.extmin} to {drawn.extmax}")
    # and no more than the entities: the texts by the drawing's estimate, a little
    # below ezdxf's.
    elif max(drawn.extmin.x - low[0], drawn.extmin.y - low[1], high[0] - drawn.extmax.x,
             high[1] - drawn.extmax.y) > EXTENTS_ROOM_MM:
        faults.append(f"extents {low} to {high} wider than the entities' {drawn.extmin} to "
                      f"{drawn.extmax}")
    polylines = msp.query("POLYLINE")
    if len(polylines) != 1 or polylines[0].dxf.layer != "PROFILE":
        return faults + ["not one POLYLINE on layer PROFILE"]
    points = [(v.dxf.location.x, v.dxf.location.y) for v in polylines[0].vertices]
    faults += profile_faults(points, rim_radius, focal_length)
    scale = max(1.0, rim_radius)
    depth = rim_radius**2 / (4 * focal_length)
    lines = [(e.dxf.start, e.dxf.end) for e in msp.query('LINE[layer=="GUIDES"]')]
    if not any(abs(s.y - depth) < 1e-9 * scale and abs(e.y - depth) < 1e-9 * scale
               and abs(s.x + rim_radius) < 1e-9 * scale and abs(e.x - rim_radius) < 1e-9 * scale
               for s, e in lines):
        faults.append("no rim LINE across the dish at its depth")
    if not any(s.x == 0 and e.x == 0 and s.y < 0 and e.y > max(depth, focal_length)
               for s, e in lines):
        faults.append("no axis LINE from below the vertex past the focus")
    circles = msp.query('CIRCLE[layer=="GUIDES"]')
    if not any(abs(c.dxf.center.x) < 1e-12 and abs(c.dxf.center.y - focal_length) < 1e-9 * scale
               for c in circles):
        faults.append("no focus CIRCLE on the axis at f")
    return faults


if __name__ == "__main__":
    run(main)
