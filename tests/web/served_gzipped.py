"""scripts/serve-page sends each of the page's files gzipped to a client that takes
gzip, and as it is to one that does not:
  served_gzipped.py PAGE_FOLDER SERVE_PAGE"""

import gzip
import os
import re
import subprocess
import sys
import unittest
import urllib.request

PAGE, SERVE_PAGE = sys.argv[1:3]


class ServedGzipped(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = subprocess.Popen([sys.executable, SERVE_PAGE, PAGE, "0"],
                                      stderr=subprocess.PIPE, text=True)
        line = cls.server.stderr.readline()
        cls.base = re.search(r"http://127\.0\.0\.1:\d+/", line).group(0)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(timeout=10)
        cls.server.stderr.close()

    def get(self, name, encoding=None):
        request = urllib.request.Request(self.base + name)
        if encoding:
            request.add_header("Accept-Encoding", encoding)
        with urllib.request.urlopen(request, timeout=30) as answer:
            return answer.headers, answer.read()

    def test_every_file_gzipped_to_a_browser(self):
        files = sorted(os.listdir(PAGE))
        self.assertIn("orvessa_core.wasm", files)
        for name in files:
            with self.subTest(name):
                headers, body = self.get(name, "gzip, deflate, br")
                self.assertEqual(headers["Content-Encoding"], "gzip")
                with open(os.path.join(PAGE, name), "rb") as file:
                    plain = file.read()
                self.assertEqual(gzip.decompress(body), plain)
                if name == "orvessa_core.wasm":
                    self.assertEqual(headers["Content-Type"], "application/wasm")
                    self.assertLess(len(body), len(plain) / 2)

    def test_plain_to_a_client_without_gzip(self):
        headers, body = self.get("index.html")
        self.assertIsNone(headers["Content-Encoding"])
        with open(os.path.join(PAGE, "index.html"), "rb") as file:
            self.assertEqual(body, file.read())
        headers, body = self.get("", "gzip")
        self.assertEqual(headers["Content-Encoding"], "gzip")
        self.assertIn(b"<h1>Orvessa</h1>", gzip.decompress(body))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
