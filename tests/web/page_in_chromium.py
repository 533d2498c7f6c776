"""The page in headless chromium, opened as a link with &calc=1, finds the console
front's profile, gain, width and error, and its --summary, for every oracle case:
  page_in_chromium.py PAGE_FOLDER ORVESSA_CALC LOCALES CASES_PROGRAM CALC_TEST_DATA

Chromium is the one on PATH, or CHROMIUM. Each case's page is read back as
chromium serializes it (--dump-dom), so the results must be the elements' text."""

import functools
import html.parser
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse

PAGE, CALC, LOCALES, CASES_PROGRAM, CALC_TEST_DATA = sys.argv[1:6]
BOX_NAMES = ["d", "fd", "step", "eff", "ghz"]
RESULT_IDS = ["profile", "gain", "width", "error", "summary", "summary-error"]


class ElementTexts(html.parser.HTMLParser):
    """The text content of the elements with the given ids."""

    def __init__(self, ids):
        super().__init__(convert_charrefs=True)
        self.texts = {}
        self._wanted = set(ids)
        self._open = []  # [id, depth] of each wanted element being read

    def handle_starttag(self, tag, attrs):
        for element in self._open:
            element[1] += 1
        element_id = dict(attrs).get("id")
        if element_id in self._wanted:
            self.texts[element_id] = ""
            self._open.append([element_id, 1])

    def handle_endtag(self, tag):
        for element in self._open:
            element[1] -= 1
        self._open = [element for element in self._open if element[1] > 0]

    def handle_data(self, data):
        for element_id, _ in self._open:
            self.texts[element_id] += data


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def chromium_program():
    program = os.environ.get("CHROMIUM") or shutil.which("chromium")
    if not program:
        raise unittest.SkipTest("no chromium on PATH")
    return program


def dump_dom(url, language):
    with tempfile.TemporaryDirectory() as profile:
        command = [chromium_program(), "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", f"--user-data-dir={profile}",
                   f"--accept-lang={language}", "--virtual-time-budget=10000",
                   "--dump-dom", url]
        # Chromium refuses to start as root with its sandbox.
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        result = subprocess.run(command, capture_output=True, text=True, timeout=120,
                                check=True)
        return result.stdout


def console_run(case, *options):
    # The test's own environment too: a sanitizer build's suppressions are in it.
    env = dict(os.environ, LC_ALL="de_DE.UTF-8", LOCPATH=LOCALES) if case["separator"] == "," \
        else dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run([CALC, *options, *case["texts"]], env=env, capture_output=True,
                          text=True)


# The console escapes control characters in an echoed text; others come out as
# they are.
def has_control_characters(text):
    return any(ord(c) < 0x20 or ord(c) == 0x7F for c in text)


# A box's text as the address holds it: "." and the separator swapped.
def swap_separator(text, separator):
    return text.translate(str.maketrans({separator: ".", ".": separator}))


class LinkWithCalc(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(PAGE)
        cls.cases = json.loads(subprocess.run([CASES_PROGRAM, CALC_TEST_DATA],
                                              capture_output=True, text=True,
                                              check=True).stdout)["oracle"]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def page_results(self, case):
        # The address holds "." numbers, which the German page shows with ",", and
        # the page in Japanese, whose messages are the console's.
        texts = [swap_separator(text, case["separator"]) for text in case["texts"]]
        query = urllib.parse.urlencode([*zip(BOX_NAMES, texts), ("calc", "1"), ("lang", "ja")])
        port = self.server.server_address[1]
        language = "de-DE" if case["separator"] == "," else "en-US"
        page = ElementTexts(RESULT_IDS)
        page.feed(dump_dom(f"http://127.0.0.1:{port}/index.html?{query}", language))
        self.assertEqual(sorted(page.texts), sorted(RESULT_IDS))
        return page.texts

    def test_every_case_shows_what_the_console_prints(self):
        self.assertGreaterEqual(len(self.cases), 45)
        for case in self.cases:
            with self.subTest(case["note"], texts=case["texts"]):
                shown = self.page_results(case)
                console = console_run(case)
                printed = shown["profile"]
                if not shown["error"]:
                    printed += f"gain: {shown['gain']}\nwidth: {shown['width']}\n"
                self.assertEqual(printed, console.stdout)
                self.assertEqual(shown["error"], case["error"])
                self.assert_console_error(shown["error"], console.stderr)
                summary = console_run(case, "--summary")
                self.assertEqual(shown["summary"], summary.stdout)
                self.assert_console_error(shown["summary-error"], summary.stderr)

    def assert_console_error(self, error, stderr):
        if not has_control_characters(error):
            self.assertEqual(error + "\n" if error else "", stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
