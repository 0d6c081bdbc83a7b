"""A static server for build-web/: Python's own, with the web app manifest's and the module's types,
no caching of the files whose names do not change (the service worker does the keeping), long
caching of those named by their content, and a file's compressed copy beside it (.br, .gz) sent
in its place to a browser that takes that encoding.

    serve.py --directory DIR [--port N] [--throttle MBITS [--latency MS]]

With --throttle it behaves as a slow mobile link for the tests: every answer waits the latency
first, and all of them share the one link's rate."""
import argparse
import functools
import http.server
import os
import re
import threading
import time

HASHED = re.compile(r"\.[0-9a-f]{12}\.")  # build_site names a file by its content's hash
CHUNK = 8192
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Link:
    """A link all answers share: each chunk takes its turn at the link's rate."""

    def __init__(self, bytes_a_second):
        self.rate = bytes_a_second
        self.lock = threading.Lock()
        self.free_at = time.monotonic()

    def send(self, size):
        with self.lock:
            now = time.monotonic()
            self.free_at = max(now, self.free_at) + size / self.rate
            done = self.free_at
        time.sleep(max(0.0, done - time.monotonic()))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript",
                      ".wasm": "application/wasm"}

    quiet = False
    link = None
    latency = 0.0

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if not self.quiet:
            super().log_message(format, *args)

    def handle_one_request(self):
        if self.latency:
            time.sleep(self.latency)
        try:
            super().handle_one_request()
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True  # the page gave the fetch up (it looks ahead and gives way)

    def end_headers(self):
        if HASHED.search(self.path.split("?")[0]):
            self.send_header("Cache-Control", "max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if self.path.split("?")[0].endswith("/") and os.path.isfile(os.path.join(path, "index.html")):
            path = os.path.join(path, "index.html")  # the folder's page, as the base class sends it
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix) and not path.endswith(suffix):
                copy = open(path + suffix, "rb")  # noqa: SIM115 (the base class closes it)
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(copy.fileno()).st_size))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return copy
        return super().send_head()

    def copyfile(self, source, outputfile):
        if not self.link:
            return super().copyfile(source, outputfile)
        while chunk := source.read(CHUNK):
            self.link.send(len(chunk))
            outputfile.write(chunk)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--directory", required=True)
    parser.add_argument("--quiet", action="store_true", help="no line for each request")
    parser.add_argument("--throttle", type=float, metavar="MBITS", help="the link's rate in megabits a second, shared")
    parser.add_argument("--latency", type=float, default=0, metavar="MS", help="the wait before each answer")
    args = parser.parse_args()
    Handler.quiet = args.quiet
    if args.throttle:
        Handler.link = Link(args.throttle * 1e6 / 8)
    Handler.latency = args.latency / 1000
    handler = functools.partial(Handler, directory=args.directory)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        print(f"serve: http://{args.bind}:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
