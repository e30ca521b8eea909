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
import email.utils
import errno
import functools
import http.server
import os
import re
import sys

USAGE = "uso: python3 scripts/serve-web.py [--port N] [--plain] [PASTA]"
HELP = USAGE + """

Põe o jogo para navegadores num servidor que só este computador acessa
(http://127.0.0.1) e mostra o endereço a abrir no navegador.

  PASTA       a pasta do site (padrão: build-web/site)
  --port N    a porta do servidor (padrão: 8000; 0 escolhe uma porta livre)
  --plain     manda os arquivos como estão, sem as cópias comprimidas
  -h, --help  mostra esta ajuda
"""
# Python's own texts for these are English: the player reads these instead.
PORT_ERRORS = {
    errno.EADDRINUSE: "ela já está em uso",
    errno.EACCES: "sem permissão (as portas abaixo de 1024 são do root)",
}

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


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that stops a download midway is no fault; anything else is this script's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def usage_error(message):
    print(f"serve-web.py: {message}\n{USAGE}", file=sys.stderr)
    sys.exit(2)


def parse(arguments):
    """The folder, the port and --plain, from the command line."""
    folders, port, plain = [], 8000, False
    arguments = list(arguments)
    while arguments:
        argument = arguments.pop(0)
        if argument in ("-h", "--help"):
            print(HELP, end="")
            sys.exit(0)
        elif argument == "--plain":
            plain = True
        elif argument == "--port" or argument.startswith("--port="):
            value = argument.partition("=")[2] if "=" in argument else \
                (arguments.pop(0) if arguments else "")
            if not value.isdigit() or int(value) > 65535:
                usage_error(f"--port precisa de um número de 0 a 65535, e não \"{value}\".")
            port = int(value)
        elif argument.startswith("-") and argument != "-":
            usage_error(f"opção desconhecida: {argument}")
        else:
            folders.append(argument)
    if len(folders) > 1:
        usage_error("indique uma pasta só.")
    return (folders or ["build-web/site"])[0], port, plain


def main():
    folder, port, plain = parse(sys.argv[1:])
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"O jogo não está em {folder}/: gere-o antes com bash scripts/build-web.sh")
    Handler.plain = plain
    handler = functools.partial(Handler, directory=folder)
    try:
        server = Server(("127.0.0.1", port), handler)
    except OSError as error:
        reason = PORT_ERRORS.get(error.errno, f"erro {errno.errorcode.get(error.errno, error.errno)}")
        sys.exit(f"Não foi possível usar a porta {port}: {reason}. Escolha outra com --port.")
    print(f"Abra http://127.0.0.1:{server.server_port}/ no navegador "
          "(Ctrl+C encerra o servidor).", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
