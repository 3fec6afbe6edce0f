#!/usr/bin/env bash
# Runs every benchmark program of a release build and prints what each reports.
set -euo pipefail
build=${1:?build folder}
shopt -s nullglob
for b in "$build"/bin/bench_*; do
  echo "== $(basename "$b")"
  /usr/bin/time -f "   peak memory: %M KiB, wall: %e s" "$b"
done
