#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the game's site on this computer only (127.0.0.1) and prints its address.

    serve-web.py [--port N] [--plain] [FOLDER]

FOLDER defaults to build-web/site; port 0 (the default is 8000) picks a free one. Each file goes
out with its type, a validator (ETag and Last-Modified, answered with 304 when the browser has
it already) and its caching: a name that carries its contents' hash is kept for a year, the
rest is asked for again each time. A file with a precompressed copy beside it (.br, .gz) is
sent as that copy when the browser accepts it, as a static server set up for the site does;
--plain sends every file as it is. The address goes to the first line of the output, so that a
script can read it.
"""
import argparse
import email.utils
import functools
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".woff2": "font/woff2",
    ".webmanifest": "application/manifest+json",
    ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
HASHED = re.compile(r"-[0-9a-f]{10}\.[a-z0-9]+$")


class Handler(http.server.SimpleHTTPRequestHandler):
    plain = False

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # its redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None
        accepted = {part.split(";")[0].strip()
                    for part in self.headers.get("Accept-Encoding", "").split(",")}
        sent, encoding = path, None
        for name, suffix in () if self.plain else ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        status = os.stat(sent)
        tag = '"%x-%x%s"' % (status.st_mtime_ns, status.st_size, "-" + encoding if encoding else "")
        fresh = self.headers.get("If-None-Match") == tag
        self.send_response(304 if fresh else 200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(status.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "public, max-age=31536000, immutable"
                         if HASHED.search(path) else "no-cache")
        if not self.plain:
            self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if fresh:
            self.end_headers()
            return None
        self.send_header("Content-Length", str(status.st_size))
        self.end_headers()
        return open(sent, "rb")

    def log_message(self, format, *args):  # the address is all a player needs to read
        pass


def main():
    parser = argparse.ArgumentParser(description="Serve o jogo em http://127.0.0.1.")
    parser.add_argument("folder", nargs="?", default="build-web/site")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--plain", action="store_true")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.folder, "index.html")):
        sys.exit(f"Não achei o jogo em {options.folder}/: rode antes bash scripts/build-web.sh")
    Handler.plain = options.plain
    handler = functools.partial(Handler, directory=options.folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    except OSError as error:
        sys.exit(f"Não consegui usar a porta {options.port}: {error.strerror}. "
                 "Escolha outra com --port.")
    print(f"Abra http://127.0.0.1:{server.server_port}/ no navegador "
          "(Ctrl+C encerra o servidor).", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
