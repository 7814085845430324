#!/usr/bin/env bash
# The Debian package as a player gets it: builds it with CPack from a build folder, checks that it
# holds the program, every shipped content file, the desktop entry and the icon, and depends on the
# libraries and fonts the game opens; then unpacks it and runs the unpacked program's content
# check, which must read the content it unpacked (not the source tree's) and find nothing.
#
#   packaging/check-package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source=$2
work=$(mktemp -d "$build/package-check.XXXXXX")
trap 'rm -rf "$work"' EXIT

problems=0
problem() {
  echo "package: $*"
  problems=$((problems + 1))
}

# -B keeps CPack's staging folder and the .deb in the scratch folder, so that the check never picks
# up an older package nor leaves one behind.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "package: cpack could not build the package"
  exit 1
fi
debs=("$work"/out/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
  echo "package: cpack made no single .deb in $work/out:"
  ls -la "$work/out"
  exit 1
fi
deb=${debs[0]}
echo "package: built $(basename "$deb")"

# The file list: the program, each file of Resources/ under share/moonpurr, the desktop's files.
dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//' >"$work/contents"
{
  echo "./usr/bin/moonpurr"
  echo "./usr/share/applications/moonpurr.desktop"
  echo "./usr/share/icons/hicolor/256x256/apps/moonpurr.png"
  (cd "$source/Resources" && find . -type f | sed 's|^\./|./usr/share/moonpurr/Resources/|')
} | sort >"$work/expected"
for kind in "CSV/*.csv" "Scenes/*.json"; do
  pattern="./usr/share/moonpurr/Resources/$kind"
  # A package built from an emptied source tree would pass the comparison below.
  grep -q "^${pattern//\*/[^/]*}\$" "$work/expected" || problem "no $kind in $source/Resources to check for"
done
while read -r path; do
  problem "the package lacks $path"
done < <(sort "$work/contents" | comm -23 "$work/expected" -)
grep -q '^-rwx' < <(dpkg-deb -c "$deb" | grep ' \./usr/bin/moonpurr$') || problem "usr/bin/moonpurr is not executable"

# What apt must bring for the game to start, draw its text and emoji, play sound and save.
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: depends on $depends"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 fonts-nanum \
  fonts-noto-color-emoji; do
  [[ ", $depends," =~ [,\ ]${needed}[\ ,] ]] || problem "the package does not depend on $needed"
done

dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"

# The desktop entry must start the packaged program and show the packaged icon, which must be as
# large as the folder it sits in says.
entry="$usr/share/applications/moonpurr.desktop"
if [[ -f $entry ]]; then
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  icon_name=$(sed -n 's/^Icon=//p' "$entry")
  [[ -x "$usr/bin/${exec_line%% *}" ]] || problem "the desktop entry runs '$exec_line', which the package does not hold"
  [[ -f "$usr/share/icons/hicolor/256x256/apps/$icon_name.png" ]] ||
    problem "the desktop entry shows icon '$icon_name', which the package does not hold"
  grep -qx 'Name=Moonpurr' "$entry" || problem "the desktop entry is not named Moonpurr"
  grep -q '^Categories=\(.*;\)\?Game;' "$entry" || problem "the desktop entry is not in the Game category"
fi
icon="$usr/share/icons/hicolor/256x256/apps/moonpurr.png"
if [[ -f $icon ]]; then
  file -b "$icon" | grep -q '^PNG image data, 256 x 256,' || problem "the icon is not a 256 x 256 PNG: $(file -b "$icon")"
fi

# The unpacked program finds its content from its own path and the shipped content passes.
program="$usr/bin/moonpurr"
if ! output=$("$program" --check-content 2>&1) || [[ $output != *"content check: no findings"* ]]; then
  problem "the unpacked program's content check failed:"
  echo "$output"
fi
# It read the unpacked copy, not the source tree's: a table taken from the copy is missed...
rm "$usr/share/moonpurr/Resources/CSV/Order.csv"
if output=$("$program" --check-content 2>&1) || [[ $output != *Order* ]]; then
  problem "the unpacked program did not read its own Resources: with CSV/Order.csv gone from them it said:"
  echo "$output"
fi
# ...and --resources still chooses another folder over the installed one.
if ! output=$("$program" --check-content --resources "$source/Resources" 2>&1); then
  problem "--resources did not win over the installed Resources:"
  echo "$output"
fi

if ((problems > 0)); then
  echo "package: problems found: $problems"
  exit 1
fi
echo "package: the package holds and runs the game"
