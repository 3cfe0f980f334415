#!/usr/bin/env bash
# Brings the translation sources (translations/zentrope_*.ts) up to date with
# the texts in the code: new texts come in unfinished, texts gone from the
# code are dropped. Then translate what is unfinished (Qt Linguist, or the
# file in an editor) until `ctest -R Translations` is green.
#
#   scripts/update-translations.sh               every language
#   scripts/update-translations.sh xx            adds (or updates) the language xx
#   scripts/update-translations.sh --into DIR    updates copies in DIR, leaving
#                                                translations/ as it is (the test)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
into=
if [ "${1:-}" = --into ]; then
  into=$2
  shift 2
fi
ts=()
if [ $# -gt 0 ]; then
  for language in "$@"; do ts+=("translations/zentrope_$language.ts"); done
else
  ts=(translations/zentrope_*.ts)
fi
# Where user-visible texts live, one folder per line.
mapfile -t dirs < translations/sources
for file in "${ts[@]}"; do
  language=$(basename "$file" .ts)
  language=${language#zentrope_}
  if [ -n "$into" ]; then
    cp "$file" "$into/"
    file=$into/$(basename "$file")
  fi
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
    -tr-function-alias translate+=Translate,QT_TRANSLATE_NOOP+=ZT_TRANSLATE_NOOP \
    -target-language "$language" "${dirs[@]}" -ts "$file"
done
