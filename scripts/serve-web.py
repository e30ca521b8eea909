#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the game's site on this computer only (127.0.0.1) and prints its address.

    serve-web.py [--port N] [--plain] [FOLDER]

FOLDER defaults to build-web/site; port 0 (the default is 8000) picks a free one. The .wasm goes
out as application/wasm, and a file with a precompressed copy beside it (.br, .gz) is sent as
that copy when the browser accepts it, as a static server set up for the site does; --plain
sends every file as it is. The address goes to the first line of the output, so that a script
can read it.
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Handler(http.server.SimpleHTTPRequestHandler):
    plain = False

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def send_head(self):
        path = self.translate_path(self.path)
        if self.plain or not os.path.isfile(path):
            return super().send_head()
        accepted = {part.split(";")[0].strip()
                    for part in self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                body = open(path + suffix, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return body
        return super().send_head()

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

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
