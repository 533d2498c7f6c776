"""Reads an Orvessa workbook as a spreadsheet user's program does (openpyxl) and
prints what the tests compare.

  table FILE  the header row as it is, tab separated; then each row with every
              number cell as Python reads it (repr of its double) and any other
              cell as "!" and its type; then "frozen at A2" when the header row
              stays in view, and "too narrow: COLUMN" for a column that does not
              fit its longest text.
  parts FILE  every part of the zip with the SHA-256 of its bytes, the times of
              docProps/core.xml taken out.
  looks FILE  what a reader sees beyond the numbers, a line each: the title, the
              application, each column's number format (of its first number cell),
              how many pages wide and tall it prints (0: as many as it takes), the
              rows repeated on each and the printed header's left part.
"""
import hashlib
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

import openpyxl
from openpyxl.utils import get_column_letter


def table(path):
    sheet = openpyxl.load_workbook(path).worksheets[0]
    rows = list(sheet.iter_rows())
    print("\t".join(str(cell.value) for cell in rows[0]))
    for row in rows[1:]:
        print("\t".join(repr(float(cell.value)) if cell.data_type == "n"
                        else "!" + cell.data_type for cell in row))
    if sheet.freeze_panes == "A2":
        print("frozen at A2")
    for column in range(1, sheet.max_column + 1):
        letter = get_column_letter(column)
        longest = max(len(str(row[column - 1].value)) for row in rows)
        if sheet.column_dimensions[letter].width < longest:
            print("too narrow: " + letter)


def parts(path):
    with zipfile.ZipFile(path) as workbook:
        for name in workbook.namelist():
            content = workbook.read(name)
            if name == "docProps/core.xml":
                content = re.sub(rb"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ", b"TIME", content)
            print(name, hashlib.sha256(content).hexdigest())


def looks(path):
    workbook = openpyxl.load_workbook(path)
    sheet = workbook.worksheets[0]
    with zipfile.ZipFile(path) as parts:
        application = ET.fromstring(parts.read("docProps/app.xml")).find(
            "{http://schemas.openxmlformats.org/officeDocument/2006/extended-properties}"
            "Application")
    print("title: " + str(workbook.properties.title))
    print("application: " + (application.text if application is not None else "none"))
    print("formats: " + " ".join(cell.number_format for cell in sheet[2]))
    fits = sheet.sheet_properties.pageSetUpPr is not None and sheet.sheet_properties.pageSetUpPr.fitToPage
    setup = sheet.page_setup
    print(f"pages: {setup.fitToWidth if setup.fitToWidth is not None else 1} wide, "
          f"{setup.fitToHeight if setup.fitToHeight is not None else 1} tall" if fits
          else "pages: as the paper takes it")
    print(f"repeated: {sheet.print_title_rows}")
    print(f"header: {sheet.oddHeader.left.text}")


{"table": table, "parts": parts, "looks": looks}[sys.argv[1]](sys.argv[2])
