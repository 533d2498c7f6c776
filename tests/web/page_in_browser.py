"""The page driven as a user would, in Debian's headless chromium through its
chromedriver: typing into the boxes, Enter, Calc., an error beside its box, links in
every browser language, the downloads, the existing dish, the feed and the petals,
each checked against orvessa-calc; which dish the results are of, Back, the English
page, the phone's layout and the page offline.
  page_in_browser.py PAGE_FOLDER ORVESSA_CALC

Chromium is the one on PATH, or CHROMIUM; its driver CHROMEDRIVER, else chromedriver
on PATH. SCREENSHOTS=FOLDER keeps a picture of the desktop and the phone page."""

import functools
import http.server
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

PAGE, CALC = sys.argv[1:3]
BOX_IDS = ["d", "fd", "step", "eff", "ghz"]
DEFAULT_DESIGN = ["100", "0.5", "5", "50", "2.401"]
TYPES = {".html": "text/html", ".js": "text/javascript", ".css": "text/css",
         ".wasm": "application/wasm", ".svg": "image/svg+xml",
         ".webmanifest": "application/manifest+json"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES

    def log_message(self, *args):
        pass

    def log_request(self, code="-", size="-"):
        self.server.answers.append((self.path, int(code)))


def serve(folder):
    handler = functools.partial(PageHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.answers = []
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def stop(server):
    server.shutdown()
    server.server_close()


def program(variable, name):
    found = os.environ.get(variable) or shutil.which(name)
    if not found:
        raise RuntimeError(f"no {name} (scripts/setup web)")
    return found


def launch(language, downloads=None):
    options = webdriver.ChromeOptions()
    options.binary_location = program("CHROMIUM", "chromium")
    profile = tempfile.mkdtemp(prefix="orvessa-chromium-")
    for argument in ["--headless", "--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run",
                     f"--user-data-dir={profile}", f"--accept-lang={language}",
                     f"--lang={language}", "--window-size=1280,1000"]:
        options.add_argument(argument)
    # Chromium refuses to start as root with its sandbox.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service(program("CHROMEDRIVER", "chromedriver")),
                              options=options)
    driver.set_script_timeout(60)
    if downloads:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": downloads})
    return driver


# Its output with the line ends it wrote: the CSV's are CRLF.
def console(*args, locale="C.UTF-8"):
    env = dict(os.environ, LC_ALL=locale)
    run = subprocess.run([CALC, *args], env=env, capture_output=True)
    return subprocess.CompletedProcess(run.args, run.returncode, run.stdout.decode("utf-8"),
                                       run.stderr.decode("utf-8"))


def field_error(*args):
    """The console's error as the page shows it: the field, without the console's option."""
    return re.sub(r" \(--[a-z, -]+\) は", "は", console(*args).stderr.strip(), count=1)


def console_out(*args):
    run = console(*args)
    if run.returncode != 0:
        raise AssertionError(f"orvessa-calc {args}: {run.stderr}")
    return run.stdout


# The file's text with its line ends as they are.
def read_file(path):
    return pathlib.Path(path).read_bytes().decode("utf-8")


def link(base, design, **more):
    query = urllib.parse.urlencode([*zip(BOX_IDS, design), *more.items()])
    return f"{base}/index.html?{query}"


class Tab:
    """One page open in a driver, read and typed into through the DOM."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get(url)
        WebDriverWait(self.driver, 60).until(
            lambda d: d.execute_script("return document.body.dataset.ready === 'true'"))
        return self

    def find(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def text(self, element_id):
        return self.driver.execute_script(
            "return document.getElementById(arguments[0]).textContent", element_id)

    def value(self, element_id):
        return self.find(f"#{element_id}").get_property("value")

    def type_into(self, element_id, text):
        box = self.find(f"#{element_id}")
        box.clear()
        box.send_keys(text)

    def type_design(self, design):
        for element_id, text in zip(BOX_IDS, design):
            self.type_into(element_id, text)

    def click(self, selector):
        self.find(selector).click()

    def shown_as_printed(self):
        return (f"{self.text('profile')}gain: {self.text('gain')}\n"
                f"width: {self.text('width')}\n")

    def query(self):
        return urllib.parse.parse_qs(urllib.parse.urlsplit(self.driver.current_url).query)

    def design_in_address(self):
        query = self.query()
        return [query.get(name, [None])[0] for name in BOX_IDS]

    def figures(self, table_id):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#' + arguments[0] + ' tr')].map((row) =>"
            " [row.dataset.key, row.dataset.value, row.cells[1].textContent])", table_id)

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)


class PageInBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(PAGE)
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}"
        cls.downloads = tempfile.mkdtemp(prefix="orvessa-download-")
        cls.driver = launch("en-US", cls.downloads)
        cls.drivers = {"en-US": cls.driver}

    @classmethod
    def tearDownClass(cls):
        for driver in cls.drivers.values():
            driver.quit()
        stop(cls.server)
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def tab(self, url, language="en-US"):
        if language not in self.drivers:
            self.drivers[language] = launch(language)
        driver = self.drivers[language]
        # Each test its own language: none remembered from another.
        driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                               {"origin": self.base, "storageTypes": "local_storage"})
        return Tab(driver).open(url)

    def test_typed_design_after_calc(self):
        tab = self.tab(f"{self.base}/index.html")
        design = ["60", "0.4", "10", "55", "10.45"]
        tab.type_design(design)
        tab.find("#ghz").send_keys(Keys.ENTER)  # does nothing, as in the window
        self.assertEqual(tab.text("profile"), "")
        tab.click("#calc")
        self.assertEqual(tab.shown_as_printed(), console_out(*design))
        self.assertEqual(tab.text("error"), "")
        self.assertEqual(tab.design_in_address(), design)

    def test_bad_box_shows_its_error_beside_it(self):
        tab = self.tab(f"{self.base}/index.html?calc=1&lang=ja")
        gain = tab.text("gain")
        tab.type_into("eff", "x1")
        tab.click("#calc")
        self.assertEqual(tab.text("error"), "EConvertError: 'x1' は浮動小数点数ではありません")
        beside = tab.script("return document.getElementById('error')"
                            ".previousElementSibling.dataset.box")
        self.assertEqual(beside, "3")
        self.assertEqual(tab.find("#eff").get_attribute("aria-invalid"), "true")
        self.assertEqual(tab.text("gain"), gain, "the results stay as they were")
        self.assertEqual(tab.find("#dish").get_attribute("data-state"), "refused")
        self.assertIn("x1", tab.text("dish"))
        self.assertEqual(tab.text("profile"), console_out(*DEFAULT_DESIGN).split("gain:")[0])
        tab.type_into("eff", "50")
        tab.click("#calc")
        self.assertEqual(tab.text("error"), "")

    def test_link_presses_calc(self):
        design = ["136.84", "0.57", "16.8", "65", "21.67"]
        tab = self.tab(link(self.base, design, calc="1"))
        self.assertEqual(tab.shown_as_printed(), console_out(*design))
        self.assertEqual([tab.value(i) for i in BOX_IDS], design)

    # A link holds "." numbers; each browser shows them with its own separator, and
    # the link it writes back after Calc. gives the same design in every other.
    def test_link_reads_alike_in_every_language(self):
        design = ["136.84", "0.57", "16.8", "65", "21.67"]
        printed = console_out(*design)
        written = {}
        for language, separator in [("de-DE", ","), ("fr-FR", ","), ("ja", "."),
                                    ("en-US", ".")]:
            with self.subTest(language=language):
                tab = self.tab(link(self.base, design, calc="1"), language)
                self.assertEqual(tab.text("error"), "")
                self.assertEqual(tab.shown_as_printed().replace(separator, "."), printed)
                self.assertEqual([tab.value(i) for i in BOX_IDS],
                                 [text.replace(".", separator) for text in design])
                tab.type_into("step", f"8{separator}4")
                tab.click("#calc")
                self.assertEqual(tab.design_in_address(), [*design[:2], "8.4", *design[3:]])
                written[language] = tab.driver.current_url
        expected = console_out(*design[:2], "8.4", *design[3:])
        for writer, url in written.items():
            for language, separator in [("de-DE", ","), ("en-US", ".")]:
                with self.subTest(writer=writer, reader=language):
                    tab = self.tab(url, language)
                    self.assertEqual(tab.shown_as_printed().replace(separator, "."), expected)

    # Its own server, which is gone once the page is loaded.
    def test_works_offline_once_loaded(self):
        server = serve(PAGE)
        base = f"http://127.0.0.1:{server.server_address[1]}"
        tab = self.tab(f"{base}/index.html")
        tab.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[arguments.length - 1]())")
        stop(server)
        tab.open(f"{base}/index.html?calc=1&d=60")
        self.assertEqual(tab.shown_as_printed(), console_out("60", *DEFAULT_DESIGN[1:]))
        caches = tab.driver.execute_async_script(
            "caches.open('orvessa').then((c) => c.keys()).then((keys) =>"
            " arguments[arguments.length - 1](keys.map((k) => k.url)))")
        self.assertFalse([url for url in caches if "?" in url], "one entry per file")

    def downloaded(self, tab, button, name):
        file = pathlib.Path(self.downloads, name)
        file.unlink(missing_ok=True)
        tab.click(button)
        for _ in range(200):
            if file.exists() and file.stat().st_size > 0:
                break
            time.sleep(0.05)
        return read_file(file)

    def test_downloads_are_named_after_the_design(self):
        design = ["60", "0.4", "10", "55", "10"]
        tab = self.tab(link(self.base, design))
        svg = self.downloaded(tab, "#download-svg", "dish-60cm-fd0.4.svg")
        console_svg = pathlib.Path(self.downloads, "console.svg")
        console_out("--template", str(console_svg), *design)
        self.assertEqual(svg, read_file(console_svg), "the SVG, byte for byte")
        # Only the CSV's size and header: some of its columns wait for the builder's
        # figures to stop depending on long double.
        rows = self.downloaded(tab, "#download-csv", "dish-60cm-fd0.4.csv").split("\r\n")
        points = [line for line in console_out(*design).split("\n") if " : " in line]
        self.assertEqual(rows[0], console_out("--csv", *design).split("\r\n")[0])
        self.assertEqual(len(rows) - 2, len(points), "a row per point, a header and the last CRLF")
        # The petal's lines against the console's, but for their numbers' last bits,
        # which the node test weighs; here the name and the lines' count and first one.
        petal = self.downloaded(tab, "#download-petal-dxf",
                                "dish-60cm-fd0.4.petals12.dxf").split("\n")
        console_dxf = pathlib.Path(self.downloads, "console.dxf")
        console_out("--template", str(console_dxf), "--petals", "12", *design)
        console_petal = read_file(console_dxf).split("\n")
        self.assertEqual(len(petal), len(console_petal), "the petal DXF's lines")
        self.assertEqual(petal[0], console_petal[0])

    # Enter in a section's box calculates that section, as in the window's dialogs.
    def test_existing_dish_by_enter(self):
        tab = self.tab(f"{self.base}/index.html")
        tab.type_into("measured-diameter", "100")
        tab.type_into("measured-depth", "15.625")
        tab.find("#measured-depth").send_keys(Keys.ENTER)
        self.assertEqual(tab.text("measured"), console_out("--measured", "100", "15.625"))
        self.assertEqual(tab.text("measured-error"), "")
        tab.type_into("offset-width", "46")
        tab.type_into("offset-height", "50")
        tab.type_into("offset-depth", "4.3")
        tab.click('[data-calculate="offset"]')
        self.assertEqual(tab.text("offset"), console_out("--offset", "46", "50", "4.3"))
        Select(tab.find("#offset-feed-measure")).select_by_value("bw10")
        tab.type_into("offset-feed-value", "77.8")
        tab.find("#offset-feed-value").send_keys(Keys.ENTER)
        self.assertEqual(tab.text("offset"), console_out("--offset", "--feed", "bw10=77.8", "46",
                                                         "50", "4.3"))
        self.assertEqual(tab.query()["ofeed"], ["77.8"])

    # The fit's figures, its points' errors drawn and as the console's table.
    def test_fitted_points(self):
        points = "# r z\n-30 5.625\n-20 2.5\n-10 0.625\n0 0\n10 0.62\n20 2.51\n30 5.63\n"
        file = pathlib.Path(self.downloads, "points.txt")
        file.write_text(points, encoding="utf-8")
        tab = self.tab(f"{self.base}/index.html")
        tab.find("#fit-points").send_keys(points)
        tab.type_into("fit-ghz", "10")
        tab.click('[data-calculate="fit"]')
        self.assertEqual(tab.text("fit"), console_out("--fit", str(file), "--ghz", "10"))
        table = self.downloaded(tab, "#download-fit-csv", "fit-points.csv")
        self.assertEqual(table, console_out("--fit", str(file), "--csv"))
        rows = [line.split(",") for line in table.split("\r\n")[1:] if line]
        shown = tab.script("return [...document.querySelectorAll('#fit-plot circle')]"
                           ".map((c) => [c.dataset.r, c.dataset.error])")
        self.assertEqual([[float(r), float(e)] for r, e in shown],
                         [[float(row[0]), float(row[2])] for row in rows])

    def test_feed_error_and_petals(self):
        design = ["120", "0.4", "5", "50", "10"]
        tab = self.tab(link(self.base, design, lang="ja"))
        Select(tab.find("#feed-measure")).select_by_value("bw10")
        tab.type_into("feed-value", "x")
        tab.click('[data-calculate="feed"]')
        self.assertEqual(tab.text("feed-error"), "EConvertError: 'x' は浮動小数点数ではありません")
        self.assertEqual(tab.text("feed"), "")
        tab.type_into("feed-value", "125")
        tab.find("#feed-value").send_keys(Keys.ENTER)
        self.assertEqual(tab.text("feed-error"), "")
        summary = console_out("--summary", *design)
        self.assertEqual(summary + tab.text("feed"),
                         console_out("--summary", "--feed", "bw10=125", *design))
        tab.type_into("petal-count", "8")
        tab.click("#petal-flat")
        tab.click('[data-calculate="petals"]')
        self.assertEqual(summary + tab.text("petals"),
                         console_out("--summary", "--petals", "8", "--flat", *design))

    # The pattern's figures and plot against --pattern and --pattern-curve; Enter in a
    # box calculates again, and a box it cannot take empties both.
    def test_pattern_and_its_plot(self):
        design = ["120", "0.4", "10", "55", "10.368"]
        tab = self.tab(link(self.base, design, calc="1", lang="ja"))
        for box, text in [("feed-value", "2.1059"), ("pattern-blockage", "18"),
                          ("pattern-strut-count", "3"), ("pattern-strut-width", "10"),
                          ("pattern-defocus", "10")]:
            tab.type_into(box, text)
        tab.click('[data-calculate="pattern"]')
        options = ["--feed", "q=2.1059", "--blockage", "18", "--struts", "3,10",
                   "--defocus", "10"]
        printed = console_out("--pattern", *options, *design)
        self.assertEqual(tab.text("pattern"), printed)
        self.assertEqual(tab.text("pattern-error"), "")
        self.assertEqual(tab.figures("pattern-figures"),
                         [[*line.split(": ", 1), line.split(": ", 1)[1]]
                          for line in printed.splitlines()])
        rows = console_out("--pattern-curve", *options, *design).strip().split("\r\n")
        plot = tab.script("""
            const svg = document.getElementById('pattern-plot');
            return {marks: [...svg.querySelectorAll('[data-mark]')].map((mark) => {
                      const box = mark.getBBox();
                      return [mark.dataset.mark, box.x + box.width / 2, box.y + box.height / 2];
                    }),
                    points: svg.querySelector('[data-curve]')?.points.numberOfItems ?? 0};""")
        self.assertEqual(plot["points"], len(rows) - 1, "a point a row of --pattern-curve")
        self.assertEqual([mark[0] for mark in plot["marks"]], ["bw3", "bw10", "sidelobe"])
        bw3, bw10, sidelobe = plot["marks"]
        self.assertTrue(bw3[1] < bw10[1] < sidelobe[1], plot["marks"])
        self.assertTrue(bw3[2] < bw10[2] < sidelobe[2], plot["marks"])
        tab.type_into("pattern-blockage", "120")
        tab.find("#pattern-blockage").send_keys(Keys.ENTER)
        self.assertEqual(tab.text("pattern-error"),
                         "ENotPhysical: ブロッキングの直径は 0 以上で皿の直径未満"
                         "でなければなりません")
        self.assertEqual(tab.text("pattern"), "")
        self.assertEqual(tab.script(
            "return document.querySelectorAll('#pattern-plot [data-mark]').length"), 0)

    def test_german_defaults(self):
        tab = self.tab(f"{self.base}/index.html?calc=1", "de-DE")
        self.assertEqual(tab.value("fd"), "0,5")
        self.assertEqual(tab.value("ghz"), "2,401")
        self.assertEqual(tab.text("error"), "")
        self.assertRegex(tab.text("profile"), r"^ {3}0,0 : {4}0,0\n")
        self.assertEqual(tab.design_in_address(), DEFAULT_DESIGN)

    # A band fills fGHz as if typed, with the browser's separator.
    def test_band_fills_fghz(self):
        tab = self.tab(f"{self.base}/index.html", "de-DE")
        Select(tab.find("#band")).select_by_value("10.368")
        self.assertEqual(tab.value("ghz"), "10,368")
        self.assertEqual(tab.value("band"), "")
        tab.click("#calc")
        self.assertEqual(tab.shown_as_printed().replace(",", "."),
                         console_out(*DEFAULT_DESIGN[:4], "10.368"))

    # The curve marks the feed chosen and the best one; a click chooses the feed of
    # the width under it.
    def test_feed_curve_chooses_by_a_click(self):
        design = ["100", "0.45", "5", "50", "10"]
        tab = self.tab(link(self.base, design, calc="1", feed="2", lang="ja"))
        summary = console_out("--summary", *design)
        marks = tab.script("return Object.fromEntries([...document.querySelectorAll("
                           "'#feed-plot [data-mark]')].map((m) => [m.dataset.mark,"
                           " [m.dataset.bw10, m.dataset.percent]]))")
        figures = dict(line.split(": ") for line in
                       console_out("--summary", "--feed", "q=2", *design).splitlines())
        self.assertEqual(marks["chosen"], [figures["feed_bw10_deg"],
                                           figures["aperture_efficiency_pct"]])
        self.assertEqual(marks["best"], [figures["best_feed_bw10_deg"],
                                         figures["best_aperture_efficiency_pct"]])
        plot = tab.find("#feed-plot")
        ActionChains(tab.driver).move_to_element_with_offset(plot, 0, 0).click().perform()
        self.assertEqual(tab.value("feed-measure"), "bw10")
        width = tab.value("feed-value")
        self.assertRegex(width, r"^\d+\.\d$")
        self.assertEqual(summary + tab.text("feed"),
                         console_out("--summary", "--feed", f"bw10={width}", *design))
        self.assertEqual(tab.query()["feed"], [width])

    # The list's colons stand one above the other in the page's fonts, Japanese too.
    def test_list_columns_line_up(self):
        for language in ["ja", "en"]:
            tab = self.tab(link(self.base, ["136.84", "0.57", "16.8", "65", "21.67"], calc="1",
                                lang=language))
            colons = tab.script("""
                const text = document.getElementById('profile').firstChild;
                const range = document.createRange();
                const places = [];
                for (let at = text.data.indexOf(':'); at >= 0; at = text.data.indexOf(':', at + 1)) {
                  range.setStart(text, at);
                  range.setEnd(text, at + 1);
                  places.push(range.getBoundingClientRect().left);
                }
                return places;""")
            self.assertGreater(len(colons), 3)
            self.assertLess(max(colons) - min(colons), 0.5, colons)

    # The count is read as the console reads --petals: a whole number or nothing.
    def test_petal_count_is_a_whole_number(self):
        design = ["100", "0.5", "5", "50", "10"]
        summary = console_out("--summary", *design)
        rows = [("12.7", "EConvertError: '12.7' は整数ではありません"),
                ("1e1", "EConvertError: '1e1' は整数ではありません"),
                ("", "EConvertError: '' は整数ではありません"),
                ("-12", "EConvertError: '-12' は整数ではありません"),
                ("+12", ""),
                ("2", field_error("--summary", "--petals", "2", *design)),
                ("12", "")]
        tab = self.tab(link(self.base, design, calc="1", lang="ja"))
        for count, error in rows:
            with self.subTest(count=count):
                tab.type_into("petal-count", count)
                tab.click('[data-calculate="petals"]')
                self.assertEqual(tab.text("petals-error"), error)
                lines = console_out("--summary", "--petals", count, *design) if not error else ""
                self.assertEqual(summary + tab.text("petals") if lines else tab.text("petals"),
                                 lines)

    # Every result is of the one dish of the last Calc., and the page names it.
    def test_results_belong_to_the_calculated_dish(self):
        design = ["100", "0.5", "5", "50", "10"]
        tab = self.tab(link(self.base, design, calc="1"))
        self.assertEqual(tab.find("#dish").get_attribute("data-state"), "current")
        self.assertIn("100 cm", tab.text("dish"))
        tab.type_into("d", "60")
        self.assertEqual(tab.find("#dish").get_attribute("data-state"), "changed")
        tab.click('[data-calculate="petals"]')
        other = ["60", *design[1:]]
        self.assertEqual(tab.shown_as_printed(), console_out(*other))
        summary = console_out("--summary", *other)
        self.assertEqual(tab.text("summary"), summary)
        self.assertEqual(summary + tab.text("petals"), console_out("--summary", "--petals", "12",
                                                                   *other))
        self.assertEqual(tab.find("#dish").get_attribute("data-state"), "current")
        self.assertIn("60 cm", tab.text("dish"))
        self.assertEqual(tab.query()["petals"], ["12"])
        # A new Calc. takes the petals shown along to the new dish.
        tab.type_into("fd", "0.4")
        tab.click("#calc")
        third = ["60", "0.4", *design[2:]]
        self.assertEqual(tab.text("summary") + tab.text("petals"),
                         console_out("--summary", "--petals", "12", *third))

    # Each Calc. is a step back; a link shows the sections its sender saw.
    def test_back_gives_the_last_design(self):
        tab = self.tab(f"{self.base}/index.html")
        first = ["80", "0.45", "5", "55", "5.76"]
        second = ["120", "0.35", "10", "60", "10.368"]
        tab.type_design(first)
        tab.click("#calc")
        tab.type_into("feed-value", "3")
        tab.click('[data-calculate="feed"]')
        tab.type_design(second)
        tab.click("#calc")
        self.assertEqual(tab.shown_as_printed(), console_out(*second))
        tab.driver.back()
        WebDriverWait(tab.driver, 10).until(lambda d: tab.value("d") == "80")
        self.assertEqual([tab.value(i) for i in BOX_IDS], first)
        self.assertEqual(tab.shown_as_printed(), console_out(*first))
        self.assertEqual(tab.text("summary") + tab.text("feed"),
                         console_out("--summary", "--feed", "q=3", *first))
        shared = self.tab(tab.driver.current_url, "de-DE")
        # The console's lines keep "." in every language.
        self.assertEqual(shared.text("summary") + shared.text("feed"),
                         console_out("--summary", "--feed", "q=3", *first))

    # The figures as a person reads them, each with the console's key and value.
    def test_figures_carry_the_console_keys(self):
        design = ["100", "0.5", "5", "50", "2.401"]
        tab = self.tab(link(self.base, design, calc="1", feed="2", lang="ja"))
        for table, args in [("summary-figures", ["--summary"]),
                            ("feed-figures", ["--summary", "--feed", "q=2"])]:
            lines = console_out(*args, *design).splitlines()
            if table == "feed-figures":
                lines = lines[len(console_out("--summary", *design).splitlines()):]
            expected = [[*line.split(": ", 1), line.split(": ", 1)[1]] for line in lines]
            self.assertEqual(tab.figures(table), expected)
        captions = tab.script("return [...document.querySelectorAll('#summary-figures th')]"
                              ".map((th) => th.textContent)")
        self.assertIn("焦点距離 f", captions)
        self.assertNotIn("focal_length_cm", captions)
        german = self.tab(link(self.base, design, calc="1"), "de-DE")
        self.assertIn(["focal_length_cm", "50.000", "50,000"], german.figures("summary-figures"))

    # The English page: no Japanese but the list's column titles and the boxes.
    def test_english_page(self):
        tab = self.tab(link(self.base, DEFAULT_DESIGN, calc="1", feed="2", petals="12",
                            md="100", mdepth="15.625", lang="en"))
        shown = tab.script("""
            const texts = [];
            const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
              const box = node.parentElement;
              if (box.closest('option[lang="ja"], .hidden-heading') || !box.checkVisibility())
                continue;
              texts.push(node.textContent);
            }
            for (const labelled of document.querySelectorAll('[aria-label]'))
              texts.push(labelled.getAttribute('aria-label'));
            return texts.join('\\n');""")
        self.assertEqual(re.findall(r"[\u3040-\u30ff\u4e00-\u9fff]+", shown), [])
        self.assertIn("Focal length f", shown)
        tab.type_into("eff", "x1")
        tab.click("#calc")
        self.assertEqual(tab.text("error"), "EConvertError: 'x1' is not a valid floating point value")
        tab.type_into("eff", "50")
        tab.type_into("petal-count", "2")
        tab.click('[data-calculate="petals"]')
        self.assertEqual(tab.text("petals-error"), "ENotPhysical: The number of petals must be 3 to 360")
        # The choice is remembered, over the browser's language; what is shown
        # follows it.
        Select(tab.find("#language")).select_by_value("ja")
        self.assertEqual(tab.text("petals-error"),
                         field_error("--summary", "--petals", "2", *DEFAULT_DESIGN))
        self.assertIn("焦点距離 f", tab.text("summary-figures"))
        again = Tab(tab.driver).open(f"{self.base}/index.html")
        self.assertEqual(again.text("builder-heading"), "製作用の数値")

    def test_phone_layout(self):
        tab = self.tab(link(self.base, DEFAULT_DESIGN, calc="1", feed="2", petals="12"))
        tab.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
        try:
            tab.open(tab.driver.current_url)
            for design in [DEFAULT_DESIGN, ["3000", "0.25", "0.5", "100", "24.048"]]:
                tab.type_design(design)
                tab.click("#calc")
                self.assertLessEqual(tab.script("return document.documentElement.scrollWidth"),
                                     390, design)
            sizes = tab.script("return [...document.querySelectorAll('input:not([type=checkbox]),"
                               " select, textarea')].map((box) => getComputedStyle(box).fontSize)")
            self.assertEqual(set(sizes), {"16px"})
            heights = tab.script("return [...document.querySelectorAll('button.main')]"
                                 ".filter((button) => button.checkVisibility())"
                                 ".map((button) => button.getBoundingClientRect().height)")
            self.assertGreaterEqual(len(heights), 6)
            self.assertGreaterEqual(min(heights), 44)
            # Every other target at least 24 px high: buttons, lists, links, the
            # checkboxes' labels and the console lines' switches.
            small = tab.script("return [...document.querySelectorAll('button, select, a[href],"
                               " label.check, summary')].filter((t) => t.checkVisibility())"
                               ".map((t) => [t.id || t.textContent.trim(),"
                               " t.getBoundingClientRect().height]).filter(([, h]) => h < 24)")
            self.assertEqual(small, [])
            # Each box's label on its row, left of it.
            apart = tab.script("""
                return [...document.querySelectorAll('label[for]')]
                  .map((label) => [label, document.getElementById(label.htmlFor)])
                  .filter(([label, box]) => box.matches('input:not([type=checkbox]), select')
                    && box.checkVisibility() && label.checkVisibility())
                  .map(([label, box]) => [box.id, label.getBoundingClientRect(),
                    box.getBoundingClientRect()])
                  .filter(([, l, b]) => Math.abs((l.top + l.bottom) - (b.top + b.bottom)) / 2 > 12
                    || l.right > b.left)
                  .map(([id]) => id);""")
            self.assertEqual(apart, [])
            order = tab.script("return ['calc', 'profile'].map((id) =>"
                               " document.getElementById(id).getBoundingClientRect().top)")
            self.assertLess(order[0], order[1], "the form first, then the list")
            self.screenshot(tab, "phone.png")
        finally:
            tab.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # The template's pages have their own address: the design's link with print=,
    # on the paper of the browser's region unless chosen.
    def test_print_links(self):
        design = ["120", "0.4", "5", "50", "10"]
        for language, paper in [("en-US", "letter"), ("de-DE", "a4"), ("ja", "a4")]:
            with self.subTest(language=language):
                tab = self.tab(link(self.base, design, calc="1", petals="8", flat="1"), language)
                self.assertEqual(tab.value("paper"), paper)
                template = urllib.parse.urlsplit(tab.find("#print-template")
                                                 .get_attribute("href")).query
                petal = urllib.parse.urlsplit(tab.find("#print-petal").get_attribute("href")).query
                self.assertEqual(urllib.parse.parse_qs(template),
                                 {**{n: [t] for n, t in zip(BOX_IDS, design)}, "calc": ["1"],
                                  "print": [paper]})
                self.assertEqual(urllib.parse.parse_qs(petal)["petals"], ["8"])
                self.assertEqual(urllib.parse.parse_qs(petal)["flat"], ["1"])
        Select(tab.find("#paper")).select_by_value("letter")
        sheets = Tab(tab.driver).open(tab.find("#print-petal").get_attribute("href"))
        pages = int(sheets.find("#sheets").get_attribute("data-pages"))
        pdf = pathlib.Path(self.downloads, "petal.pdf")
        console_out("--template", str(pdf), "--paper", "letter", "--petals", "8", "--flat",
                    *design)
        info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True).stdout
        self.assertIn(f"Pages:           {pages}\n", info)
        self.assertFalse(sheets.find("#calc").is_displayed(), "no form on the printed pages")
        self.screenshot(sheets, "print-map.png")

    def test_nothing_asked_for_is_missing(self):
        tab = self.tab(link(self.base, DEFAULT_DESIGN, calc="1"))
        self.screenshot(tab, "desktop.png")
        missing = [answer for answer in self.server.answers if answer[1] >= 400]
        self.assertEqual(missing, [])
        self.assertIn(("/icon.svg", 200), self.server.answers)
        names = tab.script("return [...document.querySelectorAll('button')].map((b) =>"
                           " b.getAttribute('aria-label') || b.textContent)")
        self.assertEqual(len(names), len(set(names)), names)
        self.assertEqual(len(tab.driver.find_elements(By.TAG_NAME, "h1")), 1)
        # The template's drawing, as the SVG download has it, shown under the figures
        # with its lines thick enough to see.
        shown = tab.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const picture = document.getElementById('summary-picture');"
            "fetch(picture.src).then((r) => r.text()).then((svg) => done([svg,"
            " picture.naturalWidth, picture.hidden]))")
        console_svg = self.console_svg(DEFAULT_DESIGN)
        width = float(re.search(r'viewBox="0 0 ([\d.]+) ', console_svg).group(1))
        self.assertEqual(shown[0], console_svg.replace('stroke-width="0.1"',
                                                       f'stroke-width="{width / 400:g}"'))
        self.assertGreater(shown[1], 0)
        self.assertFalse(shown[2])

    # Each box is named with its unit, each button by what it does.
    def test_accessible_names(self):
        tab = self.tab(f"{self.base}/index.html?lang=ja")
        names = {i: tab.find(f"#{i}").accessible_name for i in [
            *BOX_IDS, "measured-diameter", "offset-depth", "petal-hub", "petal-margin"]}
        self.assertEqual(names, {"d": "直径 (cm)", "fd": "F/D", "step": "計算ステップ (cm)",
                                 "eff": "効率(%)", "ghz": "fGHz", "measured-diameter": "直径 (cm)",
                                 "offset-depth": "深さ (cm)", "petal-hub": "ハブの半径 (cm)",
                                 "petal-margin": "のりしろ (mm)"})
        buttons = [button.accessible_name
                   for button in tab.driver.find_elements(By.CSS_SELECTOR, "button")
                   if button.is_displayed()]
        self.assertEqual(len(buttons), len(set(buttons)), buttons)
        self.assertNotIn("計算", buttons)

    # Installable: the manifest the page names, with an icon that is there.
    def test_manifest_names_the_page_and_its_icon(self):
        tab = self.tab(f"{self.base}/index.html")
        manifest = tab.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const href = document.querySelector('link[rel=manifest]').href;"
            "fetch(href).then((r) => r.json()).then(async (m) => done([m,"
            " (await fetch(new URL(m.icons[0].src, href))).status]))")
        self.assertEqual(manifest[0]["name"], "Orvessa")
        self.assertEqual(manifest[0]["start_url"], "./")
        self.assertEqual(manifest[0]["display"], "standalone")
        self.assertEqual(manifest[1], 200)

    def console_svg(self, design):
        svg = pathlib.Path(self.downloads, "shown.svg")
        console_out("--template", str(svg), *design)
        return read_file(svg)

    def screenshot(self, tab, name):
        folder = os.environ.get("SCREENSHOTS")
        if folder:
            tab.driver.save_screenshot(os.path.join(folder, name))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
