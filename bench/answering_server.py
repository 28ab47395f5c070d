# The server of bench/startup.sh, on 127.0.0.1: a server with no session for this client. The
# session check ("/me") answers 401, every other request 200 with an empty JSON list, so that the
# program's start-up requests are answered and it goes on to its sign-in screen. Prints its port,
# then serves until killed.
import http.server
import sys


class Answer(http.server.BaseHTTPRequestHandler):
    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        self.rfile.read(length)
        signed_out = self.path.split("?")[0] == "/users/me"
        body = b'{"message":"Unauthorized"}' if signed_out else b"[]"
        self.send_response(401 if signed_out else 200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = answer

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Answer)
print(server.server_address[1], flush=True)
sys.stdout.close()
server.serve_forever()
