"""Reads orvessa-calc's CSV as a spreadsheet's import does (RFC 4180, strict) and
prints the header row as it is, then each row's numbers as Python reads them
(repr: the shortest text of the same double), tab separated."""
import csv
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as table:
    rows = list(csv.reader(table, strict=True))
print("\t".join(rows[0]))
for row in rows[1:]:
    print("\t".join(repr(float(field)) for field in row))
