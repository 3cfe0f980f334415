#!/usr/bin/env bash
# Two real accounts on one machine: alice prints, mallory attacks her jobs
# with what any local user has. Runs the real backend (as root, as the print
# system runs it), alice's real client and zentctl, and a real print server.
#
#   tests/security/two_users_test.sh BIN_DIR
#
# Needs root to make the two accounts; exits 77 (skipped) otherwise.
set -euo pipefail
bin=$(cd "${1:?usage: two_users_test.sh BIN_DIR}" && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "two users test: skipped (needs root to make two accounts and run the backend as the print system does)"
  exit 77
fi

alice=zentrope-alice
mallory=zentrope-mallory
work=$(mktemp -d /tmp/zentrope-users-XXXXXX)
chmod 0711 "$work"
fail=0
pids=()
check() {   # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok:   $1"; else echo "FAIL: $1"; fail=1; fi
}
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pkill -u "$alice" 2>/dev/null || true
  pkill -u "$mallory" 2>/dev/null || true
  userdel "$alice" >/dev/null 2>&1 || true
  userdel "$mallory" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
for u in "$alice" "$mallory"; do
  pkill -u "$u" 2>/dev/null || true
  userdel "$u" >/dev/null 2>&1 || true
  useradd --create-home --home-dir "$work/home-$u" --shell /bin/sh "$u"
done
A=$(id -u "$alice")
# The users' own programs, where they can run them whatever the build
# directory's permissions (the print system's root runs the backend in place).
userbin=$work/bin
install -d -m 0755 "$userbin"
cp -a "$bin"/zentclient "$bin"/zentctl "$bin"/lib*.so "$bin/data" "$userbin"/

# The machine: the packaged layout (root's working directory and save base,
# others pass through), private settings, runtime directories as the login
# manager makes them, and a shared temporary directory like /tmp.
export ZENTROPE_MACHINE_REGISTRY=$work/etc/machine.reg
export ZENTROPE_RUNTIME_ROOT=$work/run
export ZENTROPE_IPC=-users-$$
export CUPS_SERVER=$work/no-cups.sock CUPS_SERVERBIN=$work/no-cups
W=$work/spool S=$work/save shared=$work/shared
install -d -m 0755 "$work/etc" "$ZENTROPE_RUNTIME_ROOT"
install -d -m 0711 "$W" "$S"
install -d -m 1777 "$shared"
install -d -m 0700 "$work/backend-tmp"
for u in "$alice" "$mallory"; do install -d -m 0700 -o "$u" -g "$u" "$ZENTROPE_RUNTIME_ROOT/$(id -u "$u")"; done
key='SOFTWARE\ORLO Vestra\Zentrope Client'
setting() { "$bin/zentctl" reg set HKLM "$key" "$1" "$2" >/dev/null; }
setting FirstTempDir "$W"
setting ClientSaveDir "$S"
setting ArchiveDocs 1
setting PSProcessor "$(command -v gs)"
# The clients' logs say what they queued.
"$bin/zentctl" reg set HKLM 'SOFTWARE\ORLO Vestra' DebugBackDll 1 >/dev/null
chmod 0644 "$ZENTROPE_MACHINE_REGISTRY"

as() {   # as USER COMMAND...: the user's own session
  local u=$1
  shift
  setpriv --reuid="$u" --regid="$u" --init-groups env HOME="$work/home-$u" USER="$u" LOGNAME="$u" \
    XDG_CONFIG_HOME="$work/home-$u/.config" XDG_STATE_HOME="$work/home-$u/.state" TMPDIR="$shared" \
    ZENTROPE_USER_REGISTRY="$work/home-$u/.config/user.reg" "$@"
}
backend() {   # backend USER TITLE FILE: the print system hands a job to the backend, as root
  TMPDIR=$work/backend-tmp "$bin/zentro" 7 "$1" "$2" 1 "" "$3"
}
fails() { ! "$@" 2>/dev/null; }
# What may not change: alice's home and a directory only root may write to.
install -d -m 0700 "$work/rootonly"
printf 'alice keeps her notes here\n' >"$work/home-$alice/notes.txt"
chown "$alice:" "$work/home-$alice/notes.txt"
# (Her session's own settings and logs under her home's dot directories may.)
snapshot() {
  stat -c '%n %a %U' "$work/home-$alice" "$work/rootonly"
  find "$work/home-$alice" "$work/rootonly" -mindepth 1 -maxdepth 1 ! -name '.*' -printf '%p %m %U %s %T@\n' | sort
}
before=$(snapshot)

printf '%%!PS-Adobe-3.0\n%%%%Pages: 1\n/Helvetica 20 selectfont 72 700 moveto (alice private report) show showpage\n' \
  >"$work/alice.ps"
printf '%%!PS-Adobe-3.0\n%%%%Pages: 1\n72 700 moveto (mallory was here) show showpage\n' >"$work/evil.ps"
chmod 0644 "$work/alice.ps" "$work/evil.ps"

echo "-- root never works where mallory steers"
install -d -m 1777 -o "$mallory" -g "$mallory" "$work/home-$mallory/spool"
as "$mallory" ln -s "$work/rootonly" "$work/home-$mallory/link"
for place in "$work/home-$mallory/spool" "$work/home-$mallory/link"; do
  setting FirstTempDir "$place"
  check "a working directory at $place is refused" fails backend "$alice" "steered" "$work/alice.ps"
done
check "nothing was made there" test -z "$(find "$work/home-$mallory/spool" "$work/rootonly" -mindepth 1)"
setting FirstTempDir "$W"

echo "-- mallory can take no name of alice's"
check "mallory cannot plant a packed job" fails as "$mallory" sh -c "gzip -c '$work/evil.ps' >'$W/ztp_1.gz'"
check "mallory cannot make alice's job directory" fails as "$mallory" mkdir "$W/$alice"
check "mallory cannot block a job number" fails as "$mallory" mkdir "$W/ztp_1.txt"
check "mallory cannot make alice's save directory" fails as "$mallory" mkdir "$S/$alice"
check "mallory cannot listen in alice's runtime directory" \
  fails as "$mallory" /usr/bin/python3 -c "import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" \
  "$ZENTROPE_RUNTIME_ROOT/$A/zentrope-client$ZENTROPE_IPC"

echo "-- in an older, sticky layout every name mallory took first goes aside"
chmod 1777 "$W" "$S"
rm -rf "${W:?}/$alice" "${S:?}/$alice"   # as if alice had never printed
as "$mallory" mkdir "$W/$alice"
as "$mallory" ln -s "$work/home-$alice" "$S/$alice"
as "$mallory" sh -c "mkdir '$W/ztp_1.txt'; for n in \$(seq 1 999); do : >'$W/ztp_\$n.ztp'; done"
check "alice's first job is handed off" backend "$alice" "Quarterly report" "$work/alice.ps"
check "her job directory is hers alone" test "$(stat -c '%a %U' "$W/$alice")" = "700 $alice"
check "her save directory is hers alone" test "$(stat -c '%a %U' "$S/$alice")" = "700 $alice"
check "her job waits in it" test -f "$W/$alice/ztp_1.ztp" -a -f "$W/$alice/ztp_1.txt"
check "mallory's directory and link were moved aside" \
  test "$(find "$W" "$S" -maxdepth 1 -name ".taken-$alice-*" | wc -l)" = 2
find "$W" "$S" -maxdepth 1 -user "$mallory" -exec rm -rf {} +
chmod 0711 "$W" "$S"

echo "-- alice's job goes out as hers, and nobody else reads it"
cat >"$work/server.json" <<'JSON'
{"server_info": ["Users test", "1.0", "127.0.0.1", "EUR"],
 "printers": [{"name": "laser", "description": {"PRMODEL": "Mono laser", "PRPAGE": 9, "MAXPAGES": 50}}]}
JSON
install -d -m 0700 "$work/server-spool"
"$bin/zentserver" --port 0 --config "$work/server.json" --spool "$work/server-spool" >"$work/server.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q '^listening on' "$work/server.out" && break; sleep 0.1; done
address=$(sed -n 's/^listening on //p' "$work/server.out")
session=$("$bin/zentctl" send NEWSESSION "" "$address" | sed -n 's/^return value: //p')
check "the server gave a session ($session)" test -n "$session" -a "$session" != 0
# alice chose the printer in her wizard: the job has its session.
as "$alice" sh -c "printf 'SessionId=%s\r\nPrinter=laser\r\nServer=%s\r\n' '$session' '$address' >>'$W/$alice/ztp_1.txt'"
# mallory watches the working directory for anything she could open.
as "$mallory" sh -c "while :; do for f in '$W'/* '$W'/*/* '$W/$alice'/.*; do cat \"\$f\" >/dev/null 2>&1 && echo \"\$f\"; done; done" \
  >"$work/home-$mallory/read.txt" 2>/dev/null &
pids+=($!)
# mallory takes alice's notification name where there is no runtime directory.
as "$mallory" /usr/bin/python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind("\0" + sys.argv[1]); s.listen(8)
out = open(sys.argv[2], "ab", buffering=0)
while True:
    c, _ = s.accept(); out.write(c.recv(4096))' "zentroclient_ipc$A$ZENTROPE_IPC" "$work/home-$mallory/heard.txt" &
pids+=($!)

as "$alice" env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 "$userbin/zentclient" \
  >"$work/client.out" 2>&1 &
client=$!
pids+=($client)
stored=
for _ in $(seq 600); do
  # Complete jobs only: the server builds each under a hidden name first.
  stored=$(find "$work/server-spool" -path '*/job-*/job.bin' 2>/dev/null | head -n1 || true)
  [ -n "$stored" ] && break
  sleep 0.1
done
check "alice's client delivered her job" test -n "$stored"
[ -n "$stored" ] || cat "$work/client.out"
check "the server holds alice's own bytes" sh -c "gzip -dc '$stored' 2>/dev/null | cmp -s - '$work/alice.ps' || cmp -s '$stored' '$work/alice.ps'"
check "alice's client runs whatever mallory holds" kill -0 "$client"

echo "-- a job printed now reaches alice's client, and only hers"
printf '%%!PS-Adobe-3.0\n%%%%Pages: 1\nshowpage\n' >"$work/second.ps"
check "alice's second job is handed off" backend "$alice" $'\e]0;owned\a\e[2Jtitle' "$work/second.ps"
log="$work/home-$alice/.state/zentrope/zentclient.log"
told=
for _ in $(seq 200); do
  grep -q 'queued ztp_[0-9]* by notification' "$log" 2>/dev/null && { told=1; break; }
  sleep 0.1
done
check "alice's client was told of it" test -n "$told"
[ -n "$told" ] || { cat "$log" "$work/client.out"; } 2>/dev/null
check "mallory heard nothing" test ! -s "$work/home-$mallory/heard.txt"
check "mallory read none of alice's files" test ! -s "$work/home-$mallory/read.txt"
check "every file of alice's is hers alone" \
  test -z "$(find "$W/$alice" "$S/$alice" -mindepth 1 \( ! -user "$alice" -o -perm /077 \) -print)"

echo "-- what alice writes on purpose goes nowhere mallory points"
as "$mallory" ln -s "$work/home-$alice/notes.txt" "$shared/report1.htm"
# In a sticky directory alice cannot replace mallory's name: her export
# fails and says so, and her notes stay hers.
as "$alice" "$userbin/zentctl" export-html "$work/alice.ps" "$shared/report.htm" --pages 1 >/dev/null 2>&1 || true
check "alice's export did not write through mallory's link" \
  test -L "$shared/report1.htm" -a "$(cat "$work/home-$alice/notes.txt")" = "alice keeps her notes here"
queue=$(as "$alice" "$userbin/zentctl" queue)
check "the queue shows a hostile title without its escapes" sh -c "printf '%s' \"\$1\" | grep -q 'title' &&
  ! printf '%s' \"\$1\" | grep -q \"\$(printf '\\033')\"" - "$queue"

kill "$client" 2>/dev/null || true
after=$(snapshot)
[ "$after" = "$before" ] || diff <(echo "$before") <(echo "$after") || true
check "nothing outside the intended directories changed" test "$after" = "$before"
exit $fail
