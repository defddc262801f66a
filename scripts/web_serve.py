#!/usr/bin/env python3
"""Serves the browser build: python3 web_serve.py FOLDER ADDRESS PORT.

The folder's nightlatch.html is also its front page; every answer says not to keep a
stale copy, so a phone picks up a new build on reload."""
import functools
import http.server
import os
import sys

QUIET = os.environ.get("NL_WEB_QUIET") == "1"  # the tests' server keeps its log to itself


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".html": "text/html; charset=utf-8"}

    def do_GET(self):
        if self.path == "/" or self.path.startswith("/?"):
            self.path = "/nightlatch.html" + self.path[1:]
        super().do_GET()

    def log_message(self, format, *args):
        if not QUIET:
            super().log_message(format, *args)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    folder, address, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    server = http.server.ThreadingHTTPServer((address, port), functools.partial(Handler, directory=folder))
    host, bound = server.server_address[:2]
    print(f"serving {folder} at http://{host}:{bound}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
