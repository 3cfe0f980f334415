"""An FTP server on 127.0.0.1 that lies, for the updater's tests of what a
well-behaved server cannot show. Any user and password log in; AUTH is
refused; every directory has the same contents.

Prints its port on the first line of stdout once it listens, and every
command it receives on stderr. Scenarios (--scenario):
  endless-mlsd   MLSD sends lines that are no entries, without end
  endless-list   no MLSD; LIST sends lines that are no entries, without end
  endless-line   MLSD sends one line that never ends
  lying-size     lists the file "big" with size=5, refuses SIZE, and RETR
                 sends without end
  lying-reply    lists "big" with size=5, answers SIZE with the size it then
                 sends
  no-size        lists "big" without a size, refuses SIZE, and RETR sends
                 without end
  endless-depth  every directory holds one directory with a long name
"Without end" stops when the client stops reading, after --most bytes, or
after a minute, whichever comes first.
"""
import argparse
import socket
import sys
import threading
import time

parser = argparse.ArgumentParser()
parser.add_argument("--scenario", required=True)
parser.add_argument("--most", type=int, default=128 << 20)
args = parser.parse_args()

CHUNK = 1 << 16
DEADLINE = 60.0
ENTRY = {
    "endless-depth": "type=dir;modify=20300101000000; %s\r\n" % ("d" * 200),
    "lying-size": "type=file;size=5;modify=20300101000000; big\r\n",
    "lying-reply": "type=file;size=5;modify=20300101000000; big\r\n",
    "no-size": "type=file;modify=20300101000000; big\r\n",
}


def log(text):
    print(text, file=sys.stderr, flush=True)


def endless(conn, data, first=b""):
    """Sends first, then data again and again, within the bounds."""
    start = time.monotonic()
    sent = 0
    block = first
    while sent < args.most and time.monotonic() - start < DEADLINE:
        if not block:
            block = data * max(1, CHUNK // len(data))
        block = block[: args.most - sent]
        try:
            conn.sendall(block)
        except OSError:
            return
        sent += len(block)
        block = b""


class Session:
    def __init__(self, control):
        self.control = control
        self.listener = None

    def reply(self, text):
        self.control.sendall((text + "\r\n").encode())

    def passive(self, extended):
        if self.listener:
            self.listener.close()
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(1)
        self.listener.settimeout(10)
        port = self.listener.getsockname()[1]
        if extended:
            self.reply("229 Entering extended passive mode (|||%d|)" % port)
        else:
            self.reply("227 Entering passive mode (127,0,0,1,%d,%d)" % (port >> 8, port & 255))

    def transfer(self, send):
        if not self.listener:
            self.reply("425 Use PASV first")
            return
        self.reply("150 Here it comes")
        try:
            conn, _ = self.listener.accept()
        except OSError:
            self.reply("425 No data connection")
            return
        finally:
            self.listener.close()
            self.listener = None
        send(conn)
        try:
            conn.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        conn.close()
        self.reply("226 Done")

    def listing(self, command):
        scenario = args.scenario
        if scenario == "endless-mlsd" and command == "MLSD":
            return lambda conn: endless(conn, b"type=pdir;modify=20300101000000; ..\r\n")
        if scenario == "endless-list" and command == "LIST":
            return lambda conn: endless(conn, b"lrwxrwxrwx 1 o g 4 Jan 01 2030 link -> x\r\n")
        if scenario == "endless-line" and command == "MLSD":
            return lambda conn: endless(conn, b"x", b"type=file;size=1; ")
        if scenario in ENTRY and command == "MLSD":
            return lambda conn: conn.sendall(ENTRY[scenario].encode())
        return None

    def handle(self, line):
        command, _, argument = line.partition(" ")
        command = command.upper()
        if command == "USER":
            self.reply("331 Password please")
        elif command == "PASS":
            self.reply("230 Logged in")
        elif command == "PWD":
            self.reply('257 "/" is the current directory')
        elif command in ("CWD", "TYPE", "MODE", "STRU"):
            self.reply("250 OK" if command == "CWD" else "200 OK")
        elif command in ("EPSV", "PASV"):
            self.passive(command == "EPSV")
        elif command in ("MLSD", "LIST"):
            send = self.listing(command)
            if send:
                self.transfer(send)
            else:
                self.reply('500 Command "%s" not understood.' % command)
        elif command == "SIZE":
            if args.scenario == "lying-reply":
                self.reply("213 %d" % args.most)
            else:
                self.reply("502 SIZE not implemented")
        elif command == "MDTM":
            self.reply("213 20300101000000")
        elif command == "RETR":
            self.transfer(lambda conn: endless(conn, b"\0"))
        elif command == "QUIT":
            self.reply("221 Bye")
            return False
        else:
            self.reply("502 Not implemented")
        return True

    def run(self):
        self.control.settimeout(DEADLINE)
        self.reply("220 Hostile server ready")
        pending = b""
        try:
            while True:
                data = self.control.recv(4096)
                if not data:
                    return
                pending += data
                while b"\r\n" in pending:
                    line, pending = pending.split(b"\r\n", 1)
                    text = line.decode("latin-1")
                    log(text)
                    if not self.handle(text):
                        return
        except OSError:
            return
        finally:
            self.control.close()


server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(8)
print(server.getsockname()[1], flush=True)
while True:
    control, _ = server.accept()
    threading.Thread(target=Session(control).run, daemon=True).start()
