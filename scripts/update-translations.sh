#!/usr/bin/env bash
# Brings the translations' sources, translations/pennaru_<language>.ts, up to
# date with the texts of the program (calculator/, without its tests), of its
# desktop entry and AppStream metadata (data/*.in) and of the guides' key
# table (data/key_table.cpp) and the manual page's examples (data/man_page.cpp),
# with Qt's lupdate.
# New texts come in unfinished, texts no longer in the program stay as
# vanished, so a translator can take their words over; docs/translating.md
# tells the rest.
#
#   scripts/update-translations.sh                 update every .ts file
#   scripts/update-translations.sh --drop-vanished update, and drop the texts
#                                                  that left the program
#   scripts/update-translations.sh --check         change nothing; fail when a
#                                                  .ts file is not up to date
#                                                  or holds an unfinished or
#                                                  vanished entry (unfinished
#                                                  ones are allowed in a
#                                                  language named in
#                                                  translations/languages-in-
#                                                  progress.txt)
#   scripts/update-translations.sh --new LANGUAGE  start translations/
#                                                  pennaru_LANGUAGE.ts
#
# LUPDATE names the lupdate to run (default: Qt 6's, from qtpaths6).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=update
new_language=
case "${1:-}" in
  "") ;;
  --drop-vanished) mode=drop ;;
  --check) mode=check ;;
  --new)
    mode=new
    new_language=${2:?usage: $0 --new LANGUAGE}
    ;;
  *)
    echo "usage: $0 [--drop-vanished | --check | --new LANGUAGE]" >&2
    exit 2
    ;;
esac

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  lupdate="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null)/lupdate"
fi
[ -x "$lupdate" ] || {
  echo "update-translations: lupdate not found (qt6-l10n-tools); set LUPDATE" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The texts of the desktop entry and the metadata, as marks lupdate reads.
python3 data/desktop_translations.py extract data/org.pennaru.Calculator.desktop.in \
  data/org.pennaru.Calculator.metainfo.xml.in >"$work/desktop_texts.cpp"

mapfile -t sources < <(find calculator -path '*/tests' -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)
# The words of the translated guides' key table (the rest of it is the
# program's own texts).
sources+=(data/key_table.cpp data/man_page.cpp "$work/desktop_texts.cpp")

# No line numbers or file names in the .ts files: a text moved in its file
# leaves them as they are.
run_lupdate() {
  "$lupdate" -silent -locations none -source-language en -I "$PWD" \
    -tr-function-alias QT_TRANSLATE_NOOP+=PENNARU_TR_NOOP "$@" "${sources[@]}" -ts "${ts_files[@]}"
}

case "$mode" in
  new)
    ts_files=("translations/pennaru_${new_language}.ts")
    [ ! -e "${ts_files[0]}" ] || { echo "update-translations: ${ts_files[0]} exists" >&2; exit 1; }
    run_lupdate -target-language "$new_language"
    echo "update-translations: started ${ts_files[0]}"
    ;;
  update | drop)
    mapfile -t ts_files < <(ls translations/pennaru_*.ts)
    if [ "$mode" = drop ]; then run_lupdate -no-obsolete; else run_lupdate; fi
    ;;
  check)
    status=0
    # The languages in progress, one a line, "#" starting a comment.
    in_progress=" $(sed -e 's/#.*//' translations/languages-in-progress.txt | tr -s ' \n' ' ') "
    mapfile -t originals < <(ls translations/pennaru_*.ts)
    ts_files=()
    for ts in "${originals[@]}"; do
      cp "$ts" "$work/"
      ts_files+=("$work/$(basename "$ts")")
    done
    run_lupdate
    for ts in "${originals[@]}"; do
      if ! diff -u "$ts" "$work/$(basename "$ts")" >"$work/diff"; then
        echo "update-translations: $ts is not up to date with the program's texts:" >&2
        cat "$work/diff" >&2
        status=1
      fi
      language=$(basename "$ts" .ts)
      language=${language#pennaru_}
      for kind in unfinished vanished obsolete; do
        if [ "$kind" = unfinished ] && [[ "$in_progress" == *" $language "* ]]; then
          count=$(grep -c 'type="unfinished"' "$ts" || true)
          echo "update-translations: $ts is in progress, $count texts unfinished"
          continue
        fi
        count=$(grep -c "type=\"$kind\"" "$ts" || true)
        if [ "$count" -ne 0 ]; then
          echo "update-translations: $ts has $count $kind entries" >&2
          status=1
        fi
      done
    done
    if [ "$status" -ne 0 ]; then
      echo "update-translations: run scripts/update-translations.sh and translate what it" \
        "marks unfinished (docs/translating.md)" >&2
    fi
    exit "$status"
    ;;
esac
