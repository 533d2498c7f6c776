#!/usr/bin/python3
"""Checks orvessa-calc's --csv --petals against the petal's figures worked out here
with mpmath, apart from the program: each row from its radius r and the hub's, as
the CSV gives them.

usage: check_petal_csv.py FILE.csv DIAMETER F/D N HUB_CM MARGIN_MM gore|flat

The pattern's doubles: k = pi / N for a gore, else the double nearest tan(pi / N);
c = 1 for a gore, else the double nearest cos(pi / N), pi / N being the double
quotient; f the double nearest F/D x D; rho = r c and g = f c c in double arithmetic.
Then the half-width k rho and the cut one k rho + min(margin / 10, k rho) in double
arithmetic, and the length the double nearest S_g(rho) - S_g(rho_hub), with
S_g(x) = (x/2) sqrt(1 + (x/2g)^2) + g asinh(x/2g).
"""
import csv
import math
import sys
from fractions import Fraction

import mpmath

mpmath.mp.prec = 300


def nearest(value):
    return float(mpmath.nstr(value, 60, min_fixed=-mpmath.inf, max_fixed=mpmath.inf))


def meridian(x, g):
    x, g = mpmath.mpf(x), mpmath.mpf(g)
    u = x / (2 * g)
    return x / 2 * mpmath.sqrt(1 + u * u) + g * mpmath.asinh(u)


def main(path, diameter, focal_ratio, count, hub, margin, shape):
    half = math.pi / int(count)
    flat = shape == "flat"
    spread = nearest(mpmath.tan(mpmath.mpf(half))) if flat else half
    squeeze = nearest(mpmath.cos(mpmath.mpf(half))) if flat else 1.0
    focal = float(Fraction(float(focal_ratio)) * Fraction(float(diameter)))
    g = focal * squeeze * squeeze
    hub_rho = float(hub) * squeeze
    faults = []
    with open(path, newline="") as table:
        rows = list(csv.DictReader(table))
    if not rows or float(rows[0]["radius_cm"]) != float(hub):
        faults.append("no row at the hub first")
    for row in rows:
        rho = float(row["radius_cm"]) * squeeze
        width = spread * rho
        expected = {
            "length_cm": nearest(meridian(rho, g) - meridian(hub_rho, g)),
            "half_width_cm": width,
            "cut_half_width_cm": width + min(float(margin) / 10, width),
        }
        for key, value in expected.items():
            if float(row[key]) != value:
                faults.append(f"{key} at r = {row['radius_cm']}: {row[key]}, not {value!r}")
    print("\n".join(faults[:20]))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main(*sys.argv[1:8])
