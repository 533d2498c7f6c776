#!/usr/bin/python3
"""Checks orvessa-calc's --feed-curve against the feed's figures worked out here with
mpmath, apart from the program: every number must be the double nearest its exact
value.

usage: check_feed_curve.py FILE.csv FOCAL_RATIO

From F/D (the double the program reads) the rim half-angle psi0 = 2 atan(1 / (4 F/D)); from the row's width w the
q of a cos^q feed 10 dB down at w / 2, q = ln 10 / -ln cos(w / 2); from that q (the
row's double) the spillover 1 - cos^(q+1) psi0, the aperture efficiency
2 (q + 1) cot^2(psi0 / 2) (integral of cos^(q/2) t tan(t / 2) from 0 to psi0)^2 by
numerical quadrature (S. Silver's integral), the illumination efficiency their
quotient, and the edge taper -10 log10(cos^q psi0) - 20 log10(cos^2(psi0 / 2)) dB.
"""
import csv
import sys

import mpmath

mpmath.mp.prec = 256


def nearest(value):
    """The double nearest an mpmath value, through 50 correct digits."""
    return float(mpmath.nstr(value, 50, min_fixed=-mpmath.inf, max_fixed=mpmath.inf))


def expected(width, q, focal_ratio):
    psi = 2 * mpmath.atan(1 / (4 * mpmath.mpf(float(focal_ratio))))
    q = mpmath.mpf(q)
    integral = mpmath.quad(lambda t: mpmath.cos(t) ** (q / 2) * mpmath.tan(t / 2), [0, psi])
    aperture = 2 * (q + 1) * mpmath.cot(psi / 2) ** 2 * integral ** 2
    spillover = 1 - mpmath.cos(psi) ** (q + 1)
    taper = -10 * mpmath.log10(mpmath.cos(psi) ** q) - 20 * mpmath.log10(mpmath.cos(psi / 2) ** 2)
    return {
        "feed_q": mpmath.log(10) / -mpmath.log(mpmath.cos(mpmath.radians(mpmath.mpf(width)) / 2)),
        "illumination_efficiency_pct": 100 * aperture / spillover,
        "spillover_efficiency_pct": 100 * spillover,
        "aperture_efficiency_pct": 100 * aperture,
        "edge_taper_db": taper,
    }


def main(path, focal_ratio):
    faults = []
    with open(path, newline="") as table:
        rows = list(csv.DictReader(table))
    if len(rows) != 66:
        faults.append(f"{len(rows)} rows, not 66")
    for row in rows:
        width = float(row["feed_bw10_deg"])
        for key, value in expected(width, float(row["feed_q"]), focal_ratio).items():
            if float(row[key]) != nearest(value):
                faults.append(f"{key} at {width}: {row[key]}, the nearest double is "
                              f"{nearest(value)!r}")
    print("\n".join(faults[:20]))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
