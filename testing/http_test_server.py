#!/usr/bin/python3
"""A file server for tests: serves a directory over HTTP, or HTTPS with --cert and --key.

It binds a free port of 127.0.0.1, prints "PORT <n>" on its first line of output and appends the
path of every request to --log. Besides plain files it knows these paths:
  /stall/<file>     the headers and the first half of the file, then nothing until the client goes
  /nolength/<file>  the file without a Content-Length header, ended by closing the connection
  /redirect?to=<u>  302 to the address <u>
  /endless/<any>    a chunked body of zeros that never ends, paced to about 16 MB/s
"""

import argparse
import http.server
import os
import ssl
import sys
import time
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def _record(self):
        with open(self.server.request_log, "a") as log:
            log.write(self.path + "\n")

    def _file(self, relative):
        path = os.path.join(self.server.root, relative.lstrip("/"))
        with open(path, "rb") as file:
            return file.read()

    def do_GET(self):
        self._record()
        parsed = urllib.parse.urlsplit(self.path)
        if parsed.path == "/redirect":
            target = urllib.parse.parse_qs(parsed.query).get("to", [""])[0]
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if parsed.path.startswith("/endless/"):
            self._endless()
            return
        for prefix, handler in (("/stall/", self._stall), ("/nolength/", self._no_length)):
            if parsed.path.startswith(prefix):
                try:
                    body = self._file(parsed.path[len(prefix):])
                except OSError:
                    self.send_error(404)
                    return
                handler(body)
                return
        super().do_GET()

    def _stall(self, body):
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body[: len(body) // 2])
        self.wfile.flush()
        self.connection.settimeout(0.2)
        while True:
            try:
                if not self.connection.recv(1):
                    return
            except (TimeoutError, ssl.SSLError):
                time.sleep(0.1)
            except OSError:
                return

    def _endless(self):
        self.close_connection = True
        self.send_response(200)
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        chunk = b"%x\r\n" % 16384 + bytes(16384) + b"\r\n"
        try:
            while True:
                self.wfile.write(chunk)
                self.wfile.flush()
                time.sleep(0.001)
        except OSError:
            return

    def _no_length(self, body):
        self.close_connection = True
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        for start in range(0, len(body), 4096):
            self.wfile.write(body[start : start + 4096])
            self.wfile.flush()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--directory", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.root = os.path.abspath(args.directory)
    server.request_log = args.log
    os.chdir(server.root)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)

    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
