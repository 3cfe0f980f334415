#!/usr/bin/env bash
# The Debian package on this very machine, as an administrator and a user
# meet it: install, print through CUPS and to a server, upgrade, purge.
#
#   tests/package/package_test.sh [BUILD_DIR]    (default: build/default)
#
# Needs root (dpkg, a private cupsd whose backend runs as root, a test
# user). CUPS is a private instance with the system's own backend folder, so
# the package's backend is found where the package put it, and the machine's
# own print system is never touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}

if [ "$(id -u)" -ne 0 ]; then
  echo "package test: skipped (needs root for dpkg -i)"
  exit 0
fi

deb=$("$root/scripts/package.sh" "$build" | tail -n1)
echo "package test: $deb"

work=$(mktemp -d /tmp/zentrope-package-XXXXXX)
chmod 0755 "$work"
user=zentrope-pkgtest
server_pid=
fail=0
check() {   # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok:   $1"; else echo "FAIL: $1"; fail=1; fi
}
# setpriv runs the program itself (no parent left between), so its pid is the program's.
as_user() { setpriv --reuid="$user" --regid="$user" --init-groups env HOME="$work/home" USER="$user" LOGNAME="$user" "$@"; }
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  dpkg --purge zentrope >/dev/null 2>&1 || true
  "$root/tests/cups/private-cupsd.sh" stop "$work/cups" || true
  rm -rf /var/spool/zentrope /var/lib/zentrope
  pkill -u "$user" 2>/dev/null || true
  userdel -r "$user" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# A machine as a user has it: no earlier installation, a user who prints.
dpkg --purge zentrope >/dev/null 2>&1 || true
pkill -u "$user" 2>/dev/null || true
userdel -r "$user" >/dev/null 2>&1 || true
useradd --create-home --home-dir "$work/home" --shell /bin/sh "$user"
eval "$(ZENTROPE_CUPS_SYSTEM_BIN=1 "$root/tests/cups/private-cupsd.sh" start "$work/cups")"
export CUPS_SERVER

echo "-- install"
dpkg -i "$deb" >"$work/dpkg-install.log" 2>&1 || { cat "$work/dpkg-install.log"; exit 1; }
check "the package is installed" sh -c "dpkg-query -W -f='\${Status}' zentrope | grep -q 'install ok installed'"
for program in zentclient zentctl zentserver; do
  check "$program is on PATH" test "$(command -v $program)" = /usr/bin/$program
  # (A machine whose dpkg leaves out manual pages still gets them in the package.)
  check "$program has a manual page" sh -c "dpkg-deb -c '$deb' | grep -q 'usr/share/man/man1/$program.1.gz' &&
    { [ ! -e /usr/share/man/man1/$program.1.gz ] || man -w $program >/dev/null; }"
done
check "the backend is where CUPS runs it, root's alone" \
  test "$(stat -c '%a %U' /usr/lib/cups/backend/zentro)" = "700 root"
check "the printer description is where CUPS finds it" sh -c 'lpinfo -m | grep -q "zentrope/zentrope.ppd"'
check "CUPS finds the backend's device" sh -c 'lpinfo --include-schemes zentro -v | grep -q "zentro:/ZENTRO1"'
check "the installation put the printer into CUPS" sh -c 'lpstat -v Zentrope | grep -q "zentro:/ZENTRO1"'
check "the working directory is root's, others pass through" test "$(stat -c '%a %U' /var/spool/zentrope)" = "711 root"
check "the save directories' base is root's, lists nobody's" test "$(stat -c '%a %U' /var/lib/zentrope)" = "711 root"
for entry in /usr/share/applications/org.zentrope.Zentrope.desktop /etc/xdg/autostart/org.zentrope.Zentrope.desktop; do
  check "$entry is a valid desktop entry" desktop-file-validate "$entry"
done
check "the AppStream metadata is valid" sh -c 'appstreamcli validate --no-net /usr/share/metainfo/org.zentrope.Zentrope.metainfo.xml >/dev/null'
check "the icon is there at 48 pixels and scalable" test -f /usr/share/icons/hicolor/48x48/apps/org.zentrope.Zentrope.png \
  -a -f /usr/share/icons/hicolor/scalable/apps/org.zentrope.Zentrope.svg
check "no self-updater in the package" sh -c '! dpkg -L zentrope | grep -Eq "libzsync|ftp.ini"'

echo "-- settings"
as_user zentctl settings >"$work/settings.txt"
for line in AppDir=/usr/lib/zentrope FirstTempDir=/var/spool/zentrope ClientSaveDir=/var/lib/zentrope \
            JobDir= UserSaveDir=; do
  check "zentctl settings shows $line before the first print" grep -qx "$line" "$work/settings.txt"
done
check "the processor is Debian's gs" \
  sh -c "zentctl reg get HKLM 'SOFTWARE\\ORLO Vestra\\Zentrope Client' PSProcessor | grep -qx /usr/bin/gs"
# A fresh user's client offers the whole wizard: every switch it reads is on.
for line in Preview_En=1 Later_En=1 Email_En=1 LocalExport=1 WantsReceipt=1 ArchiveDocs=1 SaveRqAddr=1 \
            AddrReadOnly=0 Exit_En=1 Tools_En=1 ClientDelay=0; do
  check "a fresh user's client reads $line" grep -qx "$line" "$work/settings.txt"
done
check "the machine settings hold every packaged default with its type" sh -c '
  zentctl reg list HKLM "SOFTWARE\ORLO Vestra\Zentrope Client" >"$1"
  grep "^\"" /usr/share/zentrope/machine-defaults.reg | while read -r line; do
    grep -qxF "$line" "$1" || { echo "missing: $line" >&2; exit 1; }
  done' - "$work/machine-values.txt"
check "the packaged defaults are read-only" test "$(stat -c '%a %U' /usr/share/zentrope/machine-defaults.reg)" = "644 root"
check "a user cannot make a directory in the working directory" \
  as_user sh -c '! mkdir /var/spool/zentrope/squat 2>/dev/null && ! mkdir /var/lib/zentrope/squat 2>/dev/null'

echo "-- a job to the installed server"
printf '%%!PS-Adobe-3.0\n%%%%Pages: 1\n/Helvetica 24 selectfont 72 700 moveto (Installed) show showpage\n' >"$work/job.ps"
chmod 0644 "$work/job.ps"
mkdir -p "$work/spool" && chown "$user" "$work/spool"
as_user zentserver --port 0 --config /usr/share/zentrope/demo/zentserver.json --spool "$work/spool" \
  >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
for _ in $(seq 50); do grep -q '^listening on' "$work/server.out" && break; sleep 0.1; done
address=$(sed -n 's/^listening on //p' "$work/server.out")
check "zentctl print delivers to zentserver ($address)" \
  as_user sh -c 'exec "$@" >/dev/null' - zentctl print "$work/job.ps" "laser@$address" --pages 1 --auth Voucher
check "the server stored the job" sh -c "find '$work/spool' -name job.bin | grep -q ."

echo "-- a job printed through CUPS waits in the queue"
as_user lp -d Zentrope -t "Waiting job" "$work/job.ps" >/dev/null
queued=
for _ in $(seq 150); do
  queued=$(find "/var/spool/zentrope/$user" -maxdepth 1 -name 'ztp_*.ztp' -user "$user" 2>/dev/null | head -n1 || true)
  [ -n "$queued" ] && break
  sleep 0.2
done
check "the printed job reached the user's own job directory" test -n "$queued"
for dir in "/var/spool/zentrope/$user" "/var/lib/zentrope/$user"; do
  check "$dir is the user's alone" test "$(stat -c '%a %U' "$dir")" = "700 $user"
done
as_user zentctl settings >"$work/settings.txt"
for line in "JobDir=/var/spool/zentrope/$user" "UserSaveDir=/var/lib/zentrope/$user"; do
  check "zentctl settings shows $line after the first print" grep -qx "$line" "$work/settings.txt"
done

echo "-- Default then Save as the administrator"
# The Preferences' Default then Save, through the code the window runs.
zentctl reg set HKLM 'SOFTWARE\ORLO Vestra\Zentrope Client' Preview_En 0 --dword >/dev/null
# (Save also stores the administrator's own address list: kept out of root's home.)
check "Default then Save succeeds" env ZENTROPE_USER_REGISTRY="$work/root-user.reg" zentctl settings default
check "Default keeps the packaged working directory" \
  sh -c "zentctl reg get HKLM 'SOFTWARE\\ORLO Vestra\\Zentrope Client' FirstTempDir | grep -qx /var/spool/zentrope"
check "Default switches the features on again" \
  sh -c "zentctl reg get HKLM 'SOFTWARE\\ORLO Vestra\\Zentrope Client' Preview_En | grep -qx 1"
check "no working directory appears in the program's own tree" test ! -e /usr/lib/zentrope/PSTemp
check "the working directory is still root's, others pass through" test "$(stat -c '%a %U' /var/spool/zentrope)" = "711 root"
as_user lp -d Zentrope -t "After Default" "$work/job.ps" >/dev/null
after=
for _ in $(seq 150); do
  after=$(grep -l 'DocName=After Default' "/var/spool/zentrope/$user"/ztp_*.txt 2>/dev/null | head -n1 || true)
  [ -n "$after" ] && break
  sleep 0.2
done
check "a job printed after Default reached the user's job directory" test -n "$after"
check "the job printed after Default is delivered" \
  as_user sh -c 'exec "$@" >/dev/null' - zentctl print "${after%.txt}.ztp" "laser@$address" --pages 1 --auth Voucher
check "the server stored it" sh -c "[ \$(find '$work/spool' -name job.bin | wc -l) -ge 2 ]"

# The administrator's own value, and one an older settings file lacks.
zentctl reg set HKLM 'SOFTWARE\ORLO Vestra\Zentrope Client' ClientDelay 7 >/dev/null
zentctl reg delete HKLM 'SOFTWARE\ORLO Vestra\Zentrope Client' Later_En >/dev/null
mkdir -p "/var/lib/zentrope/$user/kept" && chown "$user" "/var/lib/zentrope/$user/kept"

# A job as an earlier version kept it: beside everybody's in a shared,
# sticky working directory.
chmod 1777 /var/spool/zentrope
as_user sh -c 'cp "$1" /var/spool/zentrope/ztp_9.ztp &&
  printf "DocName=Old layout job\r\nPages=1\r\nUserName=%s\r\n" "$2" >/var/spool/zentrope/ztp_9.txt' - "$work/job.ps" "$user"

echo "-- upgrade"
# The next version: the same package with a higher version number.
dpkg-deb -R "$deb" "$work/next"
sed -i 's/^Version: .*/&+next1/' "$work/next/DEBIAN/control"
dpkg-deb --build --root-owner-group "$work/next" "$work/next.deb" >/dev/null
# With CUPS out of reach this time: the upgrade goes through and says so.
CUPS_SERVER=$work/no-cups.sock dpkg -i "$work/next.deb" >"$work/dpkg-upgrade.log" 2>&1 ||
  { cat "$work/dpkg-upgrade.log"; exit 1; }
check "the upgrade tells that CUPS does not run" grep -q 'CUPS does not run.*zentctl printer install' "$work/dpkg-upgrade.log"
check "the package was upgraded" sh -c "dpkg-query -W -f='\${Version}' zentrope | grep -q '+next1$'"
check "the queued job survives the upgrade" test -n "$queued" -a -f "$queued"
check "the user's save directory survives the upgrade" test -d "/var/lib/zentrope/$user/kept"
check "the administrator's settings survive the upgrade" \
  sh -c "zentctl reg get HKLM 'SOFTWARE\\ORLO Vestra\\Zentrope Client' ClientDelay | grep -qx 7"
check "a setting the file lacked gets its default at the upgrade" \
  sh -c "zentctl reg get HKLM 'SOFTWARE\\ORLO Vestra\\Zentrope Client' Later_En | grep -qx 1"
check "the printer is still there" sh -c 'lpstat -v Zentrope | grep -q "zentro:/ZENTRO1"'
queue_lists_job() { as_user zentctl queue | grep -q "$1"; }
check "the queue still lists the job" queue_lists_job 'Waiting job'
check "the upgrade made the working directory root's alone again" test "$(stat -c '%a' /var/spool/zentrope)" = 711
check "a job of the earlier layout moved into the user's directory" \
  test -f "/var/spool/zentrope/$user/ztp_9.ztp" -a -f "/var/spool/zentrope/$user/ztp_9.txt" -a ! -e /var/spool/zentrope/ztp_9.ztp
check "the queue lists the moved job" queue_lists_job 'Old layout job'

echo "-- purge"
dpkg -L zentrope >"$work/files.txt"
kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true; server_pid=
dpkg --purge zentrope >"$work/dpkg-purge.log" 2>&1 || { cat "$work/dpkg-purge.log"; exit 1; }
left=$(while read -r path; do if [ -f "$path" ] || [ -L "$path" ]; then echo "$path"; fi; done <"$work/files.txt")
check "no file of the package is left${left:+: $left}" test -z "$left"
check "the machine settings are gone" test ! -e /etc/zentrope
check "the printer left CUPS" sh -c '! lpstat -v Zentrope >/dev/null 2>&1'
others=$(find /var/spool/zentrope /var/lib/zentrope -mindepth 1 ! -user "$user" 2>/dev/null || true)
check "what is left belongs to the user${others:+ (not: $others)}" test -z "$others"

echo "-- upgrade from a version that shipped the settings as a configuration file"
# The earlier layout: /etc/zentrope/machine.reg a conffile of dpkg holding
# three values, no shipped defaults, nothing completing the file.
key='SOFTWARE\ORLO Vestra\Zentrope Client'
dpkg-deb -R "$deb" "$work/earlier"
sed -i 's/^Version: .*/Version: 0~earlier1/' "$work/earlier/DEBIAN/control"
sed -i '/zentctl settings complete/d' "$work/earlier/DEBIAN/postinst"
rm "$work/earlier/usr/share/zentrope/machine-defaults.reg"
mkdir -p "$work/earlier/etc/zentrope"
printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\%s]\n"FirstTempDir"="/var/spool/zentrope"\n"ClientSaveDir"="/var/lib/zentrope"\n"PSProcessor"="/usr/bin/gs"\n' \
  "$key" >"$work/earlier/etc/zentrope/machine.reg"
echo /etc/zentrope/machine.reg >>"$work/earlier/DEBIAN/conffiles"
dpkg-deb --build --root-owner-group "$work/earlier" "$work/earlier.deb" >/dev/null
dpkg -i "$work/earlier.deb" </dev/null >"$work/dpkg-earlier.log" 2>&1 || { cat "$work/dpkg-earlier.log"; exit 1; }
check "the earlier version's settings leave Preview off" sh -c 'zentctl settings | grep -qx Preview_En=0'
zentctl reg set HKLM "$key" ClientDelay 9 >/dev/null
check "the upgrade from it asks nothing and goes through" \
  sh -c "dpkg -i '$deb' </dev/null >'$work/dpkg-from-earlier.log' 2>&1"
check "after it every feature is on" sh -c 'zentctl settings | grep -qx Preview_En=1 && zentctl settings | grep -qx LocalExport=1'
check "the administrator's value of the earlier version stays" \
  sh -c "zentctl reg get HKLM '$key' ClientDelay | grep -qx 9"
dpkg --purge zentrope >"$work/dpkg-purge2.log" 2>&1 || { cat "$work/dpkg-purge2.log"; exit 1; }
check "purge removes the completed settings too" test ! -e /etc/zentrope

exit $fail
