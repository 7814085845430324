#!/usr/bin/env bash
# Checks that every C++ file in the repository reads as clang-format writes it (.clang-format at
# the root): lists each file that does not and exits 1. With --fix, rewrites those files instead.
# CI runs the check before it builds (tools/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
case "${1:-}" in
  --fix) fix=1 ;;
  "") ;;
  *)
    echo "usage: bash tools/format.sh [--fix]" >&2
    exit 2
    ;;
esac

clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "format: $clang_format not found; bash tools/setup.sh installs it" >&2
  exit 2
fi

# Tracked files only: a build folder or an editor's backup is nobody's to format.
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#files[@]} == 0)); then
  echo "format: git lists no C++ files here" >&2
  exit 2
fi

if ((fix)); then
  printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" "$clang_format" -i --style=file
  echo "format: ${#files[@]} files formatted with $("$clang_format" --version)"
  exit 0
fi

# A file that clang-format cannot read at all counts as differing too, so nothing passes unseen.
mapfile -t differ < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c '"$0" --style=file "$1" | cmp -s - "$1" || printf "%s\n" "$1"' \
    "$clang_format" | LC_ALL=C sort)

if ((${#differ[@]} == 0)); then
  echo "format: all ${#files[@]} C++ files agree with .clang-format"
  exit 0
fi
echo "format: ${#differ[@]} of ${#files[@]} C++ files differ from what $("$clang_format" --version) writes:"
printf '  %s\n' "${differ[@]}"
echo "format: bash tools/format.sh --fix rewrites them"
exit 1
