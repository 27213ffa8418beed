#!/usr/bin/env python3
"""A loopback HTTP server for the url_file tests: it serves the files of one folder and can send
slowly, in pieces, or close before the body is complete.

Usage: testServer.py FOLDER. It listens on 127.0.0.1 on a free port, prints the port on a line of
its own and serves until it is killed or its standard input closes.

Query parameters of a request for a file:
  hold=S    wait S seconds before the response
  piece=N   send the body in pieces of N bytes ...
  pause=S   ... with a pause of S seconds after each piece
  cut=N     announce the full length but send only N bytes of the body, then close
  endless=1 announce no length and send the file over and over until the client goes away
  drip=N    send N extra header lines before the body, one every pause seconds
  size=N    send N bytes of a fixed pattern (bytes 0 to 250 over and over) in place of the file,
            which need not exist
  status=N  answer with the error status N and a short error page instead
Paths that are not files:
  /redirect/N/PATH   302 to /redirect/N-1/PATH, and /redirect/1/PATH to /PATH: N redirects in
                     all, with no body
  /moved/PATH        301 to /PATH, with a short page as its body
  /loop              302 to itself
A file that does not exist is answered with 404 and a short error page.
"""
import http.server
import os
import sys
import threading
import time
import urllib.parse

PATTERN = bytes(range(251))


def pattern(size):
    """The body that size=N sends: PATTERN over and over, N bytes."""
    return (PATTERN * (size // len(PATTERN) + 1))[:size]


class Handler(http.server.BaseHTTPRequestHandler):
    def redirect(self, status, to, body=b""):
        self.send_response(status)
        self.send_header("Location", to)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = {k: v[0] for k, v in urllib.parse.parse_qs(url.query).items()}
        parts = url.path.split("/", 3)
        if parts[1] == "redirect":
            left = int(parts[2])
            self.redirect(302, f"/redirect/{left - 1}/{parts[3]}" if left > 1 else "/" + parts[3])
            return
        if parts[1] == "moved":
            self.redirect(301, "/" + url.path.split("/", 2)[2], b"<p>This page has moved.</p>\n")
            return
        if url.path == "/loop":
            self.redirect(302, "/loop")
            return
        if "size" in query:
            self.send_pattern(int(query["size"]))
            return
        path = os.path.join(self.server.folder, urllib.parse.unquote(url.path).lstrip("/"))
        if not os.path.isfile(path) or "status" in query:
            self.send_error(int(query.get("status", 404)))
            return
        with open(path, "rb") as f:
            body = f.read()
        time.sleep(float(query.get("hold", 0)))
        if "endless" in query:
            self.send_response(200)
            self.end_headers()
            try:
                while body:
                    self.wfile.write(body)
            except OSError:
                pass
            self.close_connection = True
            return
        pause = float(query.get("pause", 0))
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        for i in range(int(query.get("drip", 0))):
            self.send_header(f"X-Drip-{i}", "slowly")
            self.flush_headers()
            time.sleep(pause)
        self.end_headers()
        if "cut" in query:
            body = body[:int(query["cut"])]
        piece = int(query.get("piece", 0)) or len(body) or 1
        for start in range(0, len(body), piece):
            self.wfile.write(body[start:start + piece])
            self.wfile.flush()
            if pause:
                time.sleep(pause)
        self.close_connection = True

    def send_pattern(self, size):
        self.send_response(200)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        block = pattern(len(PATTERN) * 4096)  # whole patterns, so the blocks run on seamlessly
        try:
            for start in range(0, size, len(block)):
                self.wfile.write(block[:min(len(block), size - start)])
        except OSError:
            pass
        self.close_connection = True

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that rewind or close early drop their connection on purpose


def main():
    server = Server(("127.0.0.1", 0), Handler)
    server.folder = sys.argv[1]
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()  # the test holds the other end; its exit ends the server too


if __name__ == "__main__":
    main()
