#!/usr/bin/env python3
"""Serves the built site (scripts/web --serve) as any server should: the brotli or gzip copy
where the browser takes it, with Content-Encoding and the original's type; hashed names cached
for a year as immutable; index.html and sw.js never cached without asking.

  serve.py DIR PORT     (port 0: any free one; the first line printed names it)"""
import http.server
import os
import re
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".pack": "application/octet-stream", ".svg": "image/svg+xml",
         ".png": "image/png", ".webmanifest": "application/manifest+json", ".json": "application/json"}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
site = os.path.abspath(sys.argv[1])


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)

    def answer(self, body):
        name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
        path = os.path.realpath(os.path.join(site, name))
        if not path.startswith(site + os.sep) or not os.path.isfile(path):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        accepted = self.headers.get("Accept-Encoding", "")
        encoding, served = None, path
        for candidate, suffix in (("br", ".br"), ("gzip", ".gz")):
            if re.search(rf"\b{candidate}\b", accepted) and os.path.isfile(path + suffix):
                encoding, served = candidate, path + suffix
                break
        with open(served, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        immutable = HASHED.search(name)
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if immutable else "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), Handler)
print(f"web: serving {sys.argv[1]} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
server.serve_forever()
