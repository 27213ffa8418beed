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
  status=N  answer with the error status N and a short error page instead
A file that does not exist is answered with 404 and a short error page.
"""
import http.server
import os
import sys
import threading
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = {k: v[0] for k, v in urllib.parse.parse_qs(url.query).items()}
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
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if "cut" in query:
            body = body[:int(query["cut"])]
        piece = int(query.get("piece", 0)) or len(body) or 1
        pause = float(query.get("pause", 0))
        for start in range(0, len(body), piece):
            self.wfile.write(body[start:start + piece])
            self.wfile.flush()
            if pause:
                time.sleep(pause)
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
