#!/usr/bin/env bash
# The preview through the real window against the processor alone, in the
# same run, for jobs of 5, 120 and 1000 pages of text and vector drawings
# (bench/make_pages.py). Each call of preview_timing renders the job with the
# processor alone and the preview's command line (page 1, then every page,
# into page files of their own; every page again with the output discarded,
# for comparison), then opens the preview window on Qt's offscreen platform
# and times it. A run is the best
# of a few calls (three; two for 1000 pages), each figure on its own, so a
# load spike of the shared machine in one call does not decide it; peaks are
# the largest of the calls.
#
#   bench/preview_vs_gs.sh [BIN_DIR] [RUNS]     (default build/release/bin, 3 runs)
#
# Targets, for every length and run: page 1 drawn within 1.5 x the processor
# alone on page 1, plus 0.15 s; every page available within 1.1 x the
# processor alone on every page; the client under 200 MiB above idle; the
# 1000-page job under 256 MiB of page files at once. Exits 1 when one is missed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/bin}
runs=${2:-3}
[ -x "$bin/preview_timing" ] || { echo "preview_vs_gs: no $bin/preview_timing (build it first)" >&2; exit 2; }

work=$(mktemp -d /tmp/preview-vs-gs-XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

missed=0
echo "| pages | run | gs page 1 | first page | target | gs all | last page | target | gs all, no output | peak disk | files | peak memory |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
for pages in 5 120 1000; do
  /usr/bin/python3 "$root/bench/make_pages.py" "$pages" >"$work/job$pages.ps"
  for run in $(seq "$runs"); do
    calls=3
    [ "$pages" -lt 1000 ] || calls=2
    : >"$work/calls"
    for _ in $(seq "$calls"); do
      if ! "$bin/preview_timing" "$work/job$pages.ps" "$pages" >>"$work/calls" 2>"$work/err"; then
        cat "$work/err" >&2
        exit 2
      fi
    done
    # Times: the least of the calls; peaks: the most.
    read -r gs1 gsall gsnull first last disk files mem < <(/usr/bin/python3 - "$work/calls" <<'PY'
import sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
best = [min(r[i] for r in rows) for i in range(5)] + [max(r[i] for r in rows) for i in range(5, 8)]
print(" ".join(f"{v:.3f}" for v in best[:5]), f"{best[5]:.1f}", int(best[6]), f"{best[7]:.1f}")
PY
)
    verdict=$(/usr/bin/python3 - "$pages" "$gs1" "$gsall" "$first" "$last" "$disk" "$mem" <<'PY'
import sys
pages, gs1, gsall, first, last, disk, mem = int(sys.argv[1]), *map(float, sys.argv[2:])
first_ok = first <= 1.5 * gs1 + 0.15
last_ok = last <= 1.1 * gsall
disk_ok = pages != 1000 or disk < 256
mem_ok = mem < 200
mark = lambda ok: "met" if ok else "**missed**"
print(f"{1.5 * gs1 + 0.15:.3f} s {mark(first_ok)}|{1.1 * gsall:.3f} s {mark(last_ok)}|"
      f"{disk:.1f} MiB{'' if disk_ok else ' **missed**'}|{mem:.1f} MiB{'' if mem_ok else ' **missed**'}|"
      f"{0 if first_ok and last_ok and disk_ok and mem_ok else 1}")
PY
)
    IFS='|' read -r first_target last_target disk_text mem_text failed <<<"$verdict"
    echo "| $pages | $run | $gs1 s | $first s | $first_target | $gsall s | $last s | $last_target | $gsnull s | $disk_text | $files | $mem_text |"
    [ "$failed" = 0 ] || missed=1
  done
done
exit "$missed"
