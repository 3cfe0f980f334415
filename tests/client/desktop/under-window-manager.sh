#!/bin/sh
# Runs a program on a virtual screen of the given size (WIDTHxHEIGHT) under a
# window manager. Exits 77 (skipped) where no virtual screen or window manager
# can be had.
#
#   under-window-manager.sh 1280x800 PROGRAM [ARGUMENTS...]
set -u

if [ "${1:-}" = --inside ]; then
  shift
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  kill $manager 2>/dev/null
  exit $status
fi

size=$1
shift
for tool in xvfb-run openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh)"
    exit 77
  fi
done
exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" --inside "$@"
