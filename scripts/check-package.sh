#!/usr/bin/env bash
# Checks the Debian packages that `make package` leaves in build/:
#   - lintian on the three packages finds no error (its warnings are shown);
#   - the application package: its Depends (the libraries dpkg-shlibdeps
#     found, the platform plugins) and Recommends (qt6-wayland, the fonts,
#     Qt's translations);
#   - the application package, unpacked with dpkg-deb -x: its translations,
#     and the manual page and the guide in each translated language, are
#     there, its desktop entry and AppStream metadata validate, and its program starts on a virtual X
#     screen, shows its window with the entry's class and the icon in every
#     size the package holds, and ends with exit code 0 after "Exit"
#     (data/tests/desktop_window_test.sh);
#   - the library package, unpacked: the install check builds and runs the
#     example against it through find_package and pkg-config
#     (scripts/check-install.sh --prefix);
#   - the record tool's package, unpacked: its manual page and copyright,
#     the C++ run time in its Depends, and its program turning a record
#     into CSV and back.
#
#   scripts/check-package.sh              the packages in build/, unpacked
#   scripts/check-package.sh --installed  the same checks of the application
#                                         on the files the installed package
#                                         pennaru put under /usr
#
# Clicking "Exit" needs the dev build's pennaru_dialog_layout, which is built
# when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

installed=0
case "${1:-}" in
  "") ;;
  --installed) installed=1 ;;
  *) echo "usage: $0 [--installed]" >&2; exit 2 ;;
esac

fail() {
  echo "check-package: $*" >&2
  exit 1
}

version=$(sed -n 's/^project(Pennaru VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
application=$(compgen -G "build/pennaru_${version}-*_${arch}.deb" | head -n 1) ||
  fail "build/pennaru_${version}-*_${arch}.deb is missing; run 'make package' first"
library=$(compgen -G "build/libpennaru-dev_${version}-*_${arch}.deb" | head -n 1) ||
  fail "build/libpennaru-dev_${version}-*_${arch}.deb is missing; run 'make package' first"
records=$(compgen -G "build/pennaru-records_${version}-*_${arch}.deb" | head -n 1) ||
  fail "build/pennaru-records_${version}-*_${arch}.deb is missing; run 'make package' first"

layout_tool=build/dev/calculator/tests/pennaru_dialog_layout
if [ ! -x "$layout_tool" ]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target pennaru_dialog_layout
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The application's files under a root directory (an unpacked package, or /):
# every file the package holds, the validators, and the window.
check_application() {
  local tree=$1 app_id=org.pennaru.Calculator file
  for file in usr/bin/pennaru "usr/share/applications/$app_id.desktop" \
    "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    usr/share/man/man1/pennaru.1.gz usr/share/doc/pennaru/copyright; do
    [ -f "$tree/$file" ] || fail "$tree/$file is missing"
  done
  # A translation for each source in translations/, but for the languages
  # in progress, which are not installed.
  local in_progress
  in_progress=" $(sed -e 's/#.*//' translations/languages-in-progress.txt | tr -s ' \n' ' ') "
  for file in translations/pennaru_*.ts; do
    file=$(basename "$file" .ts)
    if [[ "$in_progress" == *" ${file#pennaru_} "* ]]; then
      [ ! -e "$tree/usr/share/pennaru/translations/$file.qm" ] ||
        fail "$file.qm is installed, but its language is in progress"
      continue
    fi
    [ -f "$tree/usr/share/pennaru/translations/$file.qm" ] ||
      fail "$tree/usr/share/pennaru/translations/$file.qm is missing"
  done
  # The manual page in each language of its template, and that language's
  # guide beside the English one.
  local language
  for language in data/pennaru.1.*.in; do
    language=${language#data/pennaru.1.}
    language=${language%.in}
    for file in "usr/share/man/$language/man1/pennaru.1.gz" \
      "usr/share/doc/pennaru/user-guide.$language.md.gz"; do
      [ -f "$tree/$file" ] || fail "$tree/$file is missing"
    done
  done
  desktop-file-validate "$tree/usr/share/applications/$app_id.desktop"
  appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml"
  bash data/tests/desktop_window_test.sh "$tree/usr/bin/pennaru" "$layout_tool" \
    "$tree/usr/share/applications/$app_id.desktop" "$tree/usr/share/icons/hicolor"
}

if [ "$installed" -eq 1 ]; then
  dpkg-query -W -f='${Status} ${Version}\n' pennaru | grep -q '^install ok installed ' ||
    fail "the package pennaru is not installed"
  # Every file of the package is in place as the package holds it.
  dpkg-deb -x "$application" "$work/app"
  while read -r file; do
    cmp -s "$work/app$file" "$file" || fail "$file differs from $application"
  done < <(cd "$work/app" && find . -type f | sed 's|^\.||')
  check_application /
  echo "check-package: the installed application passes"
  exit 0
fi

echo "== lintian"
# Warnings are shown; an error fails the check.
lintian --fail-on error --pedantic "$application" "$library" "$records"

echo "== $application"
# Its relations: the Qt libraries the program links (found by dpkg-shlibdeps),
# the X11 platform plugins, and the Wayland one and the fonts as
# recommendations.
depends=$(dpkg-deb -f "$application" Depends)
recommends=$(dpkg-deb -f "$application" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for package in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libasound2 qt6-qpa-plugins; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends does not name $package"
done
for package in qt6-wayland fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$recommends" || fail "Recommends does not name $package"
done
dpkg-deb -x "$application" "$work/app"
check_application "$work/app"

echo "== $library"
dpkg-deb -x "$library" "$work/lib"
[ -f "$work/lib/usr/share/doc/libpennaru-dev/copyright" ] || fail "the library package has no copyright"
bash scripts/check-install.sh --prefix "$work/lib/usr"

echo "== $records"
depends=$(dpkg-deb -f "$records" Depends)
echo "Depends: $depends"
for package in libc6 'libstdc\+\+6'; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends does not name ${package//\\/}"
done
dpkg-deb -x "$records" "$work/records"
for file in usr/bin/pennaru-records usr/share/man/man1/pennaru-records.1.gz \
  usr/share/doc/pennaru-records/copyright; do
  [ -f "$work/records/$file" ] || fail "$work/records/$file is missing"
done
printf '0042PEN \x01\x23\x4d' >"$work/item.dat"
csv=$("$work/records/usr/bin/pennaru-records" decode records/tests/small.cpy "$work/item.dat")
[ "$csv" = $'ITEM-ID,LABEL,PRICE\r\n42,PEN,-12.34\r' ] || fail "the record tool decoded: $csv"
"$work/records/usr/bin/pennaru-records" encode records/tests/small.cpy <<<"$csv" |
  cmp -s - "$work/item.dat" || fail "the record tool did not encode the record back"
echo "check-package: all three packages pass"
