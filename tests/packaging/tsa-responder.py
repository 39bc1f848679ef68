"""An RFC 3161 time-stamp server for the signing tests, on 127.0.0.1 only.

    tsa-responder.py CONFIG PORT_FILE

Answers every POST with `openssl ts -reply` under the [tsa] section of CONFIG (OpenSSL's own
responder, with the test's throwaway time-stamping certificate), and writes the port it listens
on, chosen by the system, into PORT_FILE once it is ready. Runs until it is killed.
"""

import http.server
import os
import subprocess
import sys
import tempfile


class TimeStampHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        query = self.rfile.read(length)
        with tempfile.TemporaryDirectory() as folder:
            query_file = os.path.join(folder, "query.tsq")
            reply_file = os.path.join(folder, "reply.tsr")
            with open(query_file, "wb") as out:
                out.write(query)
            result = subprocess.run(
                ["openssl", "ts", "-reply", "-config", sys.argv[1],
                 "-queryfile", query_file, "-out", reply_file],
                capture_output=True)
            if result.returncode != 0:
                sys.stderr.write(result.stderr.decode(errors="replace"))
                self.send_error(500, "openssl ts -reply failed")
                return
            with open(reply_file, "rb") as reply:
                body = reply.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    server = http.server.HTTPServer(("127.0.0.1", 0), TimeStampHandler)
    port_file = sys.argv[2]
    with open(port_file + ".new", "w") as out:
        out.write(f"{server.server_address[1]}\n")
    os.replace(port_file + ".new", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
