#!/usr/bin/env bash
# Runs every libFuzzer target of the build for a bounded time on its corpus under fuzz/corpus/<name>.
# A crash or sanitizer report fails the run.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
secs=${FUZZ_SECS:-20}
top=$(cd "$(dirname "$0")/.." && pwd)
status=0
shopt -s nullglob
for fuzzer in "$build"/bin/fuzz_*; do
  name=$(basename "$fuzzer")
  corpus="$top/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  mkdir "$work/corpus"
  seeds=()
  [ -d "$corpus" ] && seeds+=("$corpus")
  echo "fuzzing $name for ${secs}s"
  if ! (cd "$work" && ASAN_OPTIONS=detect_leaks=1 "$fuzzer" -max_total_time="$secs" -rss_limit_mb=2048 \
          -max_len=65536 "$work/corpus" "${seeds[@]}" > "$work/log" 2>&1); then
    echo "FAILED: $name"; tail -n 60 "$work/log"; status=1
  else
    grep -E '^Done|#[0-9]+.*DONE' "$work/log" | tail -n 1 || true
  fi
  rm -rf "$work"
done
exit $status
