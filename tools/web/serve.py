"""Serves a folder on 127.0.0.1 with the content types a browser build needs.

usage: serve.py FOLDER PORT [--mount /PREFIX=DIR ...] [-q]
(--mount serves another folder under a path: the browser tests' scripts.)
"""
import functools
import http.server
import os
import posixpath
import sys
import urllib.parse

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    mounts = {}

    def translate_path(self, path):
        for prefix, folder in self.mounts.items():
            if path.startswith(prefix + "/"):
                rel = path[len(prefix):].split("?", 1)[0].split("#", 1)[0]
                return self._under(folder, rel)
        return super().translate_path(path)

    @staticmethod
    def _under(folder, rel):
        rel = posixpath.normpath(urllib.parse.unquote(rel))
        parts = [p for p in rel.split("/") if p and p not in (".", "..")]
        return os.path.join(folder, *parts)

    def end_headers(self):
        # Every visit asks for the current build; the service worker keeps the offline copy.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if "-q" not in sys.argv:
            super().log_message(fmt, *args)


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    args = sys.argv[3:]
    for i, a in enumerate(args):
        if a == "--mount" and i + 1 < len(args):
            prefix, _, path = args[i + 1].partition("=")
            Handler.mounts[prefix.rstrip("/")] = path
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
