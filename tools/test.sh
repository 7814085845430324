#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test in three
# configurations, each in its own folder under build/:
#   engine-only  the engine and its unit tests alone, with no game, SDL or SQLite to lean on;
#   ci-release   release with warnings as errors, on Unix Makefiles (the generator a plain
#                `cmake -S . -B build` picks), so that it keeps building as well as Ninja;
#   asan         debug with AddressSanitizer and UndefinedBehaviorSanitizer, on Ninja.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
# MOONPURR_JOBS caps the parallel jobs on a machine shared with other builds.
jobs=${MOONPURR_JOBS:-$(nproc)}

echo "== format"
bash tools/format.sh

for preset in engine-only ci-release asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done
