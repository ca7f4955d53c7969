#!/usr/bin/env python3
"""Loads a standfast-backend on this machine, and prints what it answered:
benchmarks/backend-load.py [SECONDS [PART...]], of the parts throughput, flood and crowd (all by default), and
members, hoard, held and tls (only when named). BACKEND names another build of the server to load.

crowd       logins from many addresses, alone, then beside 1,500 slow connections from 150 addresses, then beside
            3,000 more from one. A slow connection sends one line of its head every 2 s and connects again when it
            is closed.
flood       one address logs one account in as fast as it can, with the server's own limits; another player's ticket
            is tried at the end.
throughput  logins, new accounts and uploads a second, from WORKERS processes at once, with no limit per address.
tickets     new accounts from WORKERS processes, each from addresses of its own, as fast as they can, with no limit
            per address; meanwhile a bystander's ticket and ten devices of one player are tried every second.
shared      one address shared by players and a stranger: 40 slow connections of the stranger, and then 40 that
            leave their replies unread, beside 20 calls of a player; failed logins of the stranger with made-up
            secrets beside 40 players who log in and 10 new players of a platform; 40 new players who start and start
            again.
members     a body of one object with 19,990 members, 208 KB, sent without a ticket: what each costs, and a player's
            call beside 4 and 16 such senders.
hoard       one player uploads 1 MB records under 300 new mission keys; what is kept, and what GetUserAllData then
            answers and takes.
held        8,000 connections, each with 60 KB of a head, from 250 addresses; the server's memory, and a login then.
tls         which TLS versions a handshake completes with.

All traffic stays on 127.0.0.0/8, every loop ends after SECONDS (10 by default; 30 for the crowds), and each server
is stopped at the end."""
import json
import multiprocessing
import os
import pathlib
import resource
import select
import socket
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAM = os.environ.get("BACKEND") or pathlib.Path(__file__).resolve().parent.parent / "build" / "release" / "standfast-backend"
SECONDS = float(sys.argv[1]) if len(sys.argv) > 1 else 10.0
WORKERS = int(os.environ.get("WORKERS", "4"))
UPLOAD = {"lv": 12, "exp": 3400, "coin": 52000, "cash": 310, "premiumCash": 0, "openStory": "1,2,3"}


class Server:
    def __init__(self, *options):
        self.folder = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen([str(PROGRAM), "--port", "0", "--data-dir", self.folder.name, *options],
                                        stdout=subprocess.PIPE, text=True)
        self.port = int(self.process.stdout.readline().rsplit(":", 1)[1])
        self.limit = self.process.stdout.readline().strip()

    def files(self):
        return len(os.listdir(f"/proc/{self.process.pid}/fd"))

    def rss_mb(self):
        for line in open(f"/proc/{self.process.pid}/status"):
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
        return 0

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.folder.cleanup()


def call(port, operation, body, ticket="", source="127.0.0.1", timeout=5.0):
    """The reply's JSON, or None when none came in time. `body` may be the text itself."""
    data = body.encode() if isinstance(body, str) else json.dumps(body).encode()
    head = f"POST /{operation} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
    if ticket:
        head += f"Authorization: Bearer {ticket}\r\n"
    head += f"Content-Length: {len(data)}\r\n\r\n"
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=timeout, source_address=(source, 0)) as peer:
            peer.sendall(head.encode() + data)
            chunks = []
            while chunk := peer.recv(1 << 20):
                chunks.append(chunk)
            reply = b"".join(chunks)
    except OSError:
        return None
    _, _, text = reply.partition(b"\r\n\r\n")
    try:
        return json.loads(text)
    except ValueError:
        return None


def login(port, secret, source="127.0.0.1", create=True):
    return call(port, "login", {"kind": "custom", "secret": secret, "titleId": "T", "createAccount": create},
                source=source)


def slow_crowd(port, sources, seconds, ready):
    """Holds a connection for each source, sending a line every 2 s, until `seconds` have passed."""
    peers = [None] * len(sources)
    lines = [0] * len(sources)
    end = time.monotonic() + seconds
    first = True
    while time.monotonic() < end:
        tick = time.monotonic()
        for i, source in enumerate(sources):
            peer = peers[i]
            if peer is not None:
                try:
                    if peer.recv(1) == b"":
                        raise OSError("closed")
                except BlockingIOError:
                    pass
                except OSError:
                    peer.close()
                    peer = peers[i] = None
            if peer is None:
                try:
                    peer = socket.create_connection(("127.0.0.1", port), timeout=1, source_address=(source, 0))
                    peer.setblocking(False)
                    peer.sendall(b"POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\n")
                    peers[i], lines[i] = peer, 0
                except OSError:
                    pass
                continue
            try:
                peer.sendall(f"X-Line-{lines[i]}: still here\r\n".encode())
                lines[i] += 1
            except OSError:
                peer.close()
                peers[i] = None
        if first:
            ready.set()
            first = False
        time.sleep(max(0.0, 2.0 - (time.monotonic() - tick)))
    for peer in peers:
        if peer is not None:
            peer.close()


def timed_logins(server, seconds):
    """One login every 50 ms, each from one of 100 addresses in turn: a few a minute from each."""
    port = server.port
    times, answered, tried, files, rss = [], 0, 0, 0, 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if tried % 20 == 0:
            files, rss = max(files, server.files()), max(rss, server.rss_mb())
        source = f"127.0.2.{1 + tried % 100}"
        start = time.monotonic()
        reply = login(port, f"crowd-{source}", source)
        times.append(time.monotonic() - start)
        tried += 1
        answered += bool(reply and "data" in reply)
        time.sleep(max(0.0, 0.05 - (time.monotonic() - start)))
    times.sort()
    return (f"{answered} of {tried} logins answered; median {statistics.median(times) * 1000:.1f} ms, "
            f"99th percentile {times[int(len(times) * 0.99)] * 1000:.1f} ms, slowest {times[-1] * 1000:.1f} ms; "
            f"the server held up to {files} files and {rss:.0f} MB")


def crowd():
    seconds = max(SECONDS, 30.0)
    server = Server()
    print(f"crowd: {server.limit}")
    print(f"  alone: {timed_logins(server, SECONDS)}")
    spread = [f"127.0.0.{2 + i // 10}" for i in range(1500)]
    one = ["127.0.0.200"] * 3000
    crowds = []
    for phase, (name, sources) in enumerate((("beside 1,500 slow connections from 150 addresses", spread),
                                             ("beside 3,000 more from one address", one))):
        # Each crowd stays to the end.
        ready = multiprocessing.Event()
        crowds.append(multiprocessing.Process(target=slow_crowd,
                                              args=(server.port, sources, (2 - phase) * (seconds + 5), ready)))
        crowds[-1].start()
        ready.wait()
        print(f"  {name}: {timed_logins(server, seconds)}")
    for process in crowds:
        process.join()
    server.stop()


def flood():
    server = Server()
    other = login(server.port, "other", "127.0.0.3")["data"]["ticket"]
    counts = {}
    end = time.monotonic() + SECONDS
    while time.monotonic() < end:
        reply = login(server.port, "flooder", "127.0.0.4") or {}
        key = "ticket" if "data" in reply else reply.get("error", "no reply")
        counts[key] = counts.get(key, 0) + 1
    alive = "data" in (call(server.port, "time", {}, other, "127.0.0.3") or {})
    print(f"flood for {SECONDS:.0f} s from one address: {counts}; another player's ticket "
          f"{'lives' if alive else 'was ended'}")
    server.stop()


def worker(port, kind, index, seconds, counts):
    source = f"127.0.3.{1 + index}"
    ticket = login(port, f"worker-{index}", source)["data"]["ticket"]
    count, fresh = 0, 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if kind == "logins":
            reply = login(port, f"worker-{index}", source)
        elif kind == "new accounts":
            fresh += 1
            reply = login(port, f"worker-{index}-{fresh}", source)
        else:
            reply = call(port, "function", {"function": "ApplyAccountInfo", "arguments": UPLOAD}, ticket, source)
        count += bool(reply and "data" in reply)
    counts[index] = count


def throughput():
    server = Server("--logins-per-minute", "0", "--accounts-per-hour", "0")
    for kind in ("logins", "new accounts", "uploads"):
        counts = multiprocessing.Manager().dict()
        processes = [multiprocessing.Process(target=worker, args=(server.port, kind, i, SECONDS, counts))
                     for i in range(WORKERS)]
        for process in processes:
            process.start()
        for process in processes:
            process.join()
        print(f"throughput, {WORKERS} clients at once: {sum(counts.values()) / SECONDS:.0f} {kind} a second")
    server.stop()


def newcomer(port, index, seconds, counts):
    """New accounts, each from the next of this worker's addresses."""
    made, tried = 0, 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        source = f"127.{20 + index}.{tried // 250 % 250}.{1 + tried % 250}"
        reply = login(port, f"newcomer-{index}-{tried}", source)
        tried += 1
        made += bool(reply and "data" in reply)
    counts[index] = (made, tried)


def tickets():
    server = Server("--accounts-per-hour", "0")
    port = server.port
    bystander = login(port, "bystander", "127.0.0.3")["data"]["ticket"]
    devices = [login(port, "many devices", "127.0.0.5")["data"]["ticket"] for _ in range(10)]
    counts = multiprocessing.Manager().dict()
    processes = [multiprocessing.Process(target=newcomer, args=(port, i, SECONDS, counts)) for i in range(WORKERS)]
    for process in processes:
        process.start()
    checks, bystander_lost, devices_lost, rss = 0, 0, 0, 0
    while any(process.is_alive() for process in processes):
        time.sleep(1)
        checks += 1
        rss = max(rss, server.rss_mb())
        bystander_lost += "data" not in (call(port, "time", {}, bystander, "127.0.0.3") or {})
        devices_lost += sum("data" not in (call(port, "time", {}, ticket, "127.0.0.5") or {}) for ticket in devices)
    for process in processes:
        process.join()
    made = sum(count[0] for count in counts.values())
    tried = sum(count[1] for count in counts.values())
    print(f"tickets: {made} new accounts of {tried} tried in {SECONDS:.0f} s from {tried} addresses; in {checks} "
          f"checks the bystander's ticket failed {bystander_lost} times, and ten devices of one player "
          f"{devices_lost} times in all; the server held up to {rss:.0f} MB")
    server.stop()


def platform_newcomer(port, source):
    """Whether a new player of a platform starts as the game does: asks for their account, and makes it."""

    def ask(create):
        body = {"kind": "platform", "secret": os.urandom(32).hex(), "titleId": "T", "createAccount": create}
        return call(port, "login", body, source=source) or {}
    reply = ask(False)
    return "data" in (ask(True) if reply.get("error") == "AccountNotFound" else reply)


def unread(address):
    """Beside a stranger's connections that each leave a reply of 6 MB unread, more than the sockets on both sides
    hold, so that it stays with the server: 40, where the address may hold 8 connections."""
    server = Server("--connections-per-address", "8")
    port = server.port
    ticket = login(port, "player", address)["data"]["ticket"]
    own = login(port, "stranger", address)["data"]
    for _ in range(60):
        subprocess.run([str(PROGRAM), "gift", "--data-dir", server.folder.name, "--player", own["playerId"],
                        "--title", "x" * 100_000, "--item", "100", "1"], check=True, stdout=subprocess.DEVNULL)
    body = json.dumps({"function": "GetPushData", "arguments": {}}).encode()
    request = (f"POST /function HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {own['ticket']}\r\n"
               f"Content-Length: {len(body)}\r\n\r\n").encode() + body
    peers = []
    for _ in range(40):
        peer = socket.create_connection(("127.0.0.1", port), timeout=5, source_address=(address, 0))
        peer.sendall(request)
        select.select([peer], [], [], 5)
        peers.append(peer)
    calls = sum("data" in (call(port, "time", {}, ticket, address) or {}) for _ in range(20))
    for peer in peers:
        peer.close()
    print(f"  beside 40 connections of a stranger that leave a reply of 6 MB unread, where the address may hold 8, "
          f"{calls} of 20 calls of a player at that address answered")
    server.stop()


def shared():
    seconds = min(SECONDS, 30.0)
    server = Server()
    port = server.port
    address = "127.0.0.9"
    ticket = login(port, "player", address)["data"]["ticket"]

    ready = multiprocessing.Event()
    stranger = multiprocessing.Process(target=slow_crowd, args=(port, [address] * 40, seconds, ready))
    stranger.start()
    ready.wait()
    time.sleep(1)
    calls = 0
    for _ in range(20):
        calls += "data" in (call(port, "time", {}, ticket, address) or {})
        time.sleep(0.1)
    stranger.terminate()
    stranger.join()
    print(f"shared: beside 40 slow connections of a stranger, {calls} of 20 calls of a player at that address answered")

    unread(address)

    players = [f"returning-{i}" for i in range(40)]
    for secret in players:
        login(port, secret, "127.0.0.10")
    guesses, refused = 0, 0
    end = time.monotonic() + min(seconds, 5.0)
    while time.monotonic() < end:
        reply = call(port, "login", {"kind": "custom", "secret": f"guess-{guesses}", "titleId": "T",
                                     "createAccount": False}, source=address) or {}
        guesses += 1
        refused += reply.get("error") == "ServiceUnavailable"
    answered = sum("data" in (login(port, secret, address) or {}) for secret in players)
    newcomers = sum(platform_newcomer(port, address) for _ in range(10))
    print(f"  after {guesses} failed logins of a stranger ({refused} of them turned away), {answered} of 40 "
          f"players at that address logged in, and {newcomers} of 10 new players of a platform started there")

    other = "127.0.0.11"
    first = sum("data" in (login(port, f"new-{i}", other) or {}) for i in range(40))
    start = time.monotonic()
    again = sum("data" in (login(port, f"new-{i}", other, create=False) or {}) for i in range(40))
    print(f"  40 new players behind one address: {first} started at once, and {again} started again "
          f"within {time.monotonic() - start:.1f} s")
    server.stop()


def members():
    server = Server()
    body = "{" + ",".join(f'"m{i:05}":1' for i in range(19990)) + "}"
    times = []
    for _ in range(10):
        start = time.monotonic()
        call(server.port, "function", body, timeout=30)
        times.append(time.monotonic() - start)
    print(f"members: a {len(body) / 1024:.0f} KB body of 19,990 members without a ticket, answered in "
          f"{min(times) * 1000:.1f} to {max(times) * 1000:.1f} ms")
    ticket = login(server.port, "player", "127.0.0.3")["data"]["ticket"]
    times = []
    for _ in range(10):
        start = time.monotonic()
        call(server.port, "function", body, ticket, "127.0.0.3", timeout=30)
        times.append(time.monotonic() - start)
    print(f"  with a ticket, so that it is parsed: {min(times) * 1000:.1f} to {max(times) * 1000:.1f} ms")
    for senders in (4, 16):
        stop = multiprocessing.Event()
        processes = [multiprocessing.Process(target=send_until, args=(server.port, body, f"127.0.4.{1 + i}", stop))
                     for i in range(senders)]
        for process in processes:
            process.start()
        time.sleep(1)
        waits = []
        end = time.monotonic() + SECONDS
        while time.monotonic() < end:
            start = time.monotonic()
            reply = call(server.port, "time", {}, ticket, "127.0.0.3", timeout=30)
            waits.append(time.monotonic() - start if reply and "data" in reply else float("inf"))
            time.sleep(0.1)
        stop.set()
        for process in processes:
            process.join()
        waits.sort()
        print(f"  beside {senders} senders: {len(waits)} calls of a player, median {statistics.median(waits) * 1000:.1f}"
              f" ms, slowest {waits[-1] * 1000:.1f} ms")
    server.stop()


def send_until(port, body, source, stop):
    while not stop.is_set():
        call(port, "function", body, source=source, timeout=30)


def hoard():
    server = Server()
    ticket = login(server.port, "hoarder")["data"]["ticket"]
    record = json.dumps(["x" * (1024 * 1024 - 100)])
    kept = {}
    for key in range(1, 301):
        reply = call(server.port, "function", {"function": "ApplyMissionInfo2",
                                               "arguments": {"missionKey": 5000 + key, "missionData": record}},
                     ticket, timeout=30) or {}
        verdict = "kept" if "data" in reply else reply.get("error", "no reply")
        kept[verdict] = kept.get(verdict, 0) + 1
    database = pathlib.Path(server.folder.name)
    stored = sum(file.stat().st_size for file in database.iterdir()) / 1024 / 1024
    start = time.monotonic()
    data = call(server.port, "function", {"function": "GetUserAllData"}, ticket, timeout=120)
    took = time.monotonic() - start
    size = len(json.dumps(data)) / 1024 / 1024 if data else 0
    print(f"hoard: 300 uploads of 1 MB under new mission keys: {kept}; the database holds {stored:.0f} MB; "
          f"GetUserAllData answered {size:.1f} MB in {took:.2f} s, and the server then held {server.rss_mb():.0f} MB")
    server.stop()


def held():
    server = Server("--connections-per-address", "0")
    head = b"POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\n" + b"".join(
        f"X-Filler-{i}: {'x' * 1000}\r\n".encode() for i in range(60))
    before = server.rss_mb()
    peers, refused = [], 0
    end = time.monotonic() + max(SECONDS, 30.0)
    for i in range(8000):
        if time.monotonic() > end:
            break
        try:
            peer = socket.create_connection(("127.0.0.1", server.port), timeout=2,
                                            source_address=(f"127.0.5.{1 + i % 250}", 0))
            peer.sendall(head)
            peers.append(peer)
        except OSError:
            refused += 1
    time.sleep(2)
    alive, busy = 0, 0
    for peer in peers:
        peer.setblocking(False)
        try:
            busy += peer.recv(64).startswith(b"HTTP/1.1 503")
        except BlockingIOError:
            alive += 1
        except OSError:
            pass
    rss = server.rss_mb()
    start = time.monotonic()
    reply = login(server.port, "bystander", "127.0.0.9")
    took = time.monotonic() - start
    answer = "was answered" if reply and "data" in reply else \
        f"heard {reply['error']} in {reply.get('retryAfter', 0)} s" if reply else "heard nothing"
    print(f"held: {len(peers) + refused} connections with 60 KB heads: {alive} held open, {busy} told that the server "
          f"is busy, the server grew from {before:.0f} to {rss:.0f} MB; a login then {answer} in {took * 1000:.0f} ms")
    for peer in peers:
        peer.close()
    server.stop()


def tls():
    folder = tempfile.TemporaryDirectory()
    certificate, key = f"{folder.name}/chain.pem", f"{folder.name}/key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", certificate,
                    "-days", "1", "-subj", "/CN=127.0.0.1"], check=True, capture_output=True)
    server = Server("--certificate", certificate, "--key", key)
    import ssl
    spoken = {}
    for name, version in (("1.0", ssl.TLSVersion.TLSv1), ("1.1", ssl.TLSVersion.TLSv1_1),
                          ("1.2", ssl.TLSVersion.TLSv1_2), ("1.3", ssl.TLSVersion.TLSv1_3)):
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
        context.check_hostname, context.verify_mode = False, ssl.CERT_NONE
        context.set_ciphers("DEFAULT:@SECLEVEL=0")
        context.minimum_version = context.maximum_version = version
        try:
            with socket.create_connection(("127.0.0.1", server.port), timeout=5) as raw:
                with context.wrap_socket(raw):
                    spoken[name] = "completes"
        except (OSError, ssl.SSLError):
            spoken[name] = "refused"
    print(f"tls: handshakes {spoken}")
    server.stop()
    folder.cleanup()


if __name__ == "__main__":
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    for part in sys.argv[2:] or ["throughput", "flood", "tickets", "shared", "crowd"]:
        globals()[part]()
