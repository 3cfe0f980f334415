#!/usr/bin/env bash
# Print to wizard while the client finds out whether the job's pages use
# colour: the time from handing a job off (zentctl submit, as the print
# system's backend does) until the real tray client shows it in the wizard,
# for a 1000-page text job with colour on its last page only, which keeps the
# processor busy for seconds after the job's arrival. Baseline, in the same
# run and interleaved with it: the same job with its colour chosen by the user
# (--color-chosen), for which the client starts no detection.
#
#   bench/print_to_wizard.sh [BIN_DIR] [RUNS]   (default build/release/bin, 9 runs of each)
#
# Each run gets a brand-new private machine and client; the job is handed off
# at the same moment after the client is up, so both cases meet the queue's
# one-second timer at about the same point (single runs still move by
# +-100 ms with it). Exits 1 when the median with detection is more than
# 100 ms over the baseline's or reaches one second.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/bin}
runs=${2:-9}
for program in zentclient zentctl; do
  [ -x "$bin/$program" ] || { echo "print_to_wizard: no $bin/$program (build it first)" >&2; exit 2; }
done
[ -x /usr/bin/gs ] || { echo "print_to_wizard: no processor at /usr/bin/gs" >&2; exit 2; }

exec /usr/bin/python3 - "$bin" "$runs" <<'PY'
import datetime, os, random, signal, socket, statistics, subprocess, sys, tempfile, time

bin_dir, runs = sys.argv[1], int(sys.argv[2])
client_program, zentctl = os.path.join(bin_dir, "zentclient"), os.path.join(bin_dir, "zentctl")
submit_after = 1.3   # seconds after READY=1: both cases meet the timer at the same phase

def document(pages):
    words = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt labore".split()
    r = random.Random(1)
    out = ["%!PS-Adobe-3.0", f"%%Pages: {pages}", "%%EndComments", "/F /Times-Roman findfont 10 scalefont def"]
    for p in range(1, pages + 1):
        out += [f"%%Page: {p} {p}", "F setfont", "0.8 0 0 setrgbcolor" if p == pages else "0 setgray"]
        out += [f"72 {760 - l * 11} moveto ({' '.join(r.choice(words) for _ in range(14))}) show" for l in range(60)]
        out.append("showpage")
    return "\n".join(out + ["%%EOF"]) + "\n"

def processor_children(pid):
    found = 0
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                with open(f"/proc/{entry}/comm") as f:
                    comm = f.read().strip()
            except OSError:
                continue
            if int(fields[1]) == pid and comm == "gs":
                found += 1
    return found

def log_time(log, what, deadline):
    while time.time() < deadline:
        try:
            with open(log) as f:
                for line in f:
                    if what in line:
                        stamp = datetime.datetime.strptime(line[:23], "%Y-%m-%d %H:%M:%S,%f")
                        return stamp.replace(tzinfo=datetime.timezone.utc).timestamp()
        except FileNotFoundError:
            pass
        time.sleep(0.002)
    sys.exit(f"print_to_wizard: no '{what}' in the client's log within the time")

def one_run(job, chosen, run):
    with tempfile.TemporaryDirectory(prefix="zentclient-p2w-") as work:
        with open(os.path.join(work, "machine.reg"), "w") as hive:
            hive.write("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\ORLO Vestra]\n\"DebugBackDll\"=\"1\"\n\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\ORLO Vestra\\Zentrope Client]\n"
                       f'"FirstTempDir"="{work}/jobs"\n"ClientSaveDir"="{work}/save"\n"PSProcessor"="/usr/bin/gs"\n')
        for d in ("jobs", "save", "tmp", "state"):
            os.makedirs(os.path.join(work, d))
        name = f"zentclient-p2w-{os.getpid()}-{run}-{int(chosen)}"
        ready = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        ready.bind("\0" + name)
        ready.settimeout(15)
        env = dict(os.environ, ZENTROPE_MACHINE_REGISTRY=f"{work}/machine.reg",
                   ZENTROPE_USER_REGISTRY=f"{work}/user.reg", ZENTROPE_IPC=name, XDG_STATE_HOME=f"{work}/state",
                   XDG_RUNTIME_DIR=work, ZENTROPE_RUNTIME_ROOT=f"{work}/run", TMPDIR=f"{work}/tmp",
                   NOTIFY_SOCKET="@" + name)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        if os.geteuid() == 0:
            env.setdefault("QTWEBENGINE_DISABLE_SANDBOX", "1")
        client = subprocess.Popen([client_program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            if ready.recv(64) != b"READY=1":
                sys.exit("print_to_wizard: the client did not come up")
            time.sleep(submit_after)
            args = [zentctl, "submit", job, "--pages", "1000", "--color", "1"] + (["--color-chosen"] if chosen else [])
            start = time.time()
            subprocess.run(args, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            log = os.path.join(work, "state", "zentrope", "zentclient.log")
            shown = log_time(log, "wizard shows ztp_1", start + 10)
            processors = processor_children(client.pid)
        finally:
            client.send_signal(signal.SIGTERM)
            client.wait(timeout=30)
            ready.close()
        return shown - start, processors

with tempfile.TemporaryDirectory(prefix="p2w-job-") as jobs:
    job = os.path.join(jobs, "report.ps")
    with open(job, "w") as f:
        f.write(document(1000))
    times = {False: [], True: []}
    running = 0
    for run in range(runs):
        for chosen in (True, False):
            elapsed, processors = one_run(job, chosen, run)
            times[chosen].append(elapsed)
            if not chosen and processors:
                running += 1
            print(f"run {run + 1:2d} {'colour chosen (baseline)' if chosen else 'colour found out        '}: "
                  f"{elapsed * 1000:7.1f} ms{'' if chosen else f'  processor running: {processors}'}")

base, detect = statistics.median(times[True]), statistics.median(times[False])
print(f"median print to wizard: baseline {base * 1000:.1f} ms, with detection {detect * 1000:.1f} ms "
      f"({(detect - base) * 1000:+.1f} ms); the processor was still at work when the wizard showed in "
      f"{running} of {runs} runs")
sys.exit(0 if detect - base <= 0.1 and detect < 1.0 else 1)
PY
