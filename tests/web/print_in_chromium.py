"""The page's printable template as headless chromium prints it (--print-to-pdf):
the console's pages for the same dish and paper, the assembly map first, and on
every page two bars that measure 100 mm (1000 +- 2 px at 254 dpi).
  print_in_chromium.py PAGE_FOLDER ORVESSA_CALC

Chromium is the one on PATH, or CHROMIUM; poppler's pdfinfo, pdftotext and pdftoppm
read the PDF."""

import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse

PAGE, CALC = sys.argv[1:3]
BOX_NAMES = ["d", "fd", "step", "eff", "ghz"]
DPI = 254  # 10 px a mm
PAPER_POINTS = {"a4": (595.28, 841.89), "letter": (612, 792)}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".wasm": "application/wasm", ".js": "text/javascript",
                      ".svg": "image/svg+xml", ".html": "text/html", ".css": "text/css"}

    def log_message(self, *args):
        pass


def print_to_pdf(url, pdf):
    with tempfile.TemporaryDirectory() as profile:
        command = [os.environ.get("CHROMIUM") or shutil.which("chromium"), "--headless",
                   "--disable-gpu", "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                   "--virtual-time-budget=20000", "--no-pdf-header-footer",
                   f"--print-to-pdf={pdf}", url]
        # Chromium refuses to start as root with its sandbox.
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        subprocess.run(command, capture_output=True, timeout=300, check=True)


def pdf_pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    count = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    width, height = map(float, re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M)
                        .groups())
    return count, (width, height)


def page_text(pdf, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


def gray_page(pdf, page):
    """The page as rows of bytes, 0 black, at DPI."""
    ppm = subprocess.run(["pdftoppm", "-gray", "-r", str(DPI), "-f", str(page), "-l", str(page),
                          pdf], capture_output=True, check=True).stdout
    match = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
    width, height = int(match.group(1)), int(match.group(2))
    return ppm[match.end():], width, height


# Dark pixels as "#": a bar is a run of them bounded by light ones.
DARK = bytes(ord("#") if value < 128 else ord(".") for value in range(256))
RUN = re.compile(rb"(?<!#)#{800,1200}(?!#)")


def thick_runs(lines):
    """The lengths of the runs that stand in at least 10 lines one after another, as
    in a bar 2 mm thick and no line of the drawing."""
    streaks = {}  # a run's span: the last line it was in and in how many on end
    lengths = set()
    for index, line in enumerate(lines):
        for run in RUN.finditer(line.translate(DARK)):
            last, count = streaks.get(run.span(), (None, 0))
            count = count + 1 if last == index - 1 else 1
            streaks[run.span()] = (index, count)
            if count >= 10:
                lengths.add(run.end() - run.start())
    return sorted(lengths)


def bar_lengths(pdf, page):
    data, width, height = gray_page(pdf, page)
    rows = [data[y * width:(y + 1) * width] for y in range(height)]
    columns = [data[x::width] for x in range(width)]
    return thick_runs(rows), thick_runs(columns)


class PrintedTemplate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        handler = functools.partial(QuietHandler, directory=PAGE)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.folder = tempfile.mkdtemp(prefix="orvessa-print-")

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def printed(self, design, paper, **more):
        query = urllib.parse.urlencode([*zip(BOX_NAMES, design), ("calc", "1"),
                                        ("print", paper), *more.items()])
        pdf = os.path.join(self.folder, "page.pdf")
        print_to_pdf(f"http://127.0.0.1:{self.server.server_address[1]}/index.html?{query}", pdf)
        return pdf

    def console_pages(self, design, paper, *options):
        pdf = os.path.join(self.folder, "console.pdf")
        subprocess.run([CALC, "--template", pdf, "--paper", paper, *options, *design],
                       env=dict(os.environ, LC_ALL="C.UTF-8"), check=True)
        return pdf_pages(pdf)[0]

    def assert_pages(self, pdf, paper, expected):
        count, size = pdf_pages(pdf)
        self.assertEqual(count, expected, "the console's pages")
        for got, wanted in zip(size, PAPER_POINTS[paper]):
            self.assertAlmostEqual(got, wanted, delta=1)
        maps = [page for page in range(1, count + 1) if "assembly map" in page_text(pdf, page)]
        self.assertEqual(maps, list(range(1, len(maps) + 1)), "the map first")
        tiles = count - len(maps)
        self.assertRegex(page_text(pdf, len(maps) + 1), rf"\b1/{tiles}, row \d+, column \d+")
        self.assertRegex(page_text(pdf, count), rf"\b{tiles}/{tiles}, row \d+, column \d+")
        for page in range(1, count + 1):
            across, down = bar_lengths(pdf, page)
            with self.subTest(page=page):
                self.assertTrue(across and down, "a bar across and a bar down")
                for length in across + down:
                    self.assertAlmostEqual(length, 1000, delta=2)

    def test_profiles_print_as_the_console_tiles_them(self):
        for design, paper in [(["100", "0.5", "5", "50", "2.401"], "a4"),
                              (["100", "0.5", "5", "50", "2.401"], "letter"),
                              (["300", "0.4", "10", "55", "10"], "a4")]:
            with self.subTest(design=design, paper=paper):
                self.assert_pages(self.printed(design, paper), paper,
                                  self.console_pages(design, paper))

    def test_petal_prints_as_the_console_tiles_it(self):
        design = ["300", "0.4", "10", "55", "10"]
        pdf = self.printed(design, "letter", petals="12", hub="10", margin="5")
        self.assert_pages(pdf, "letter", self.console_pages(
            design, "letter", "--petals", "12", "--hub", "10", "--margin", "5"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
