#!/usr/bin/env bash
# Runs clang-tidy with $1 jobs over src and tools, or over those of their files whose paths below them begin
# with $2, and prints its findings alone: not the command of each file nor the count of warnings that it
# found in system headers and left out. The whole output goes to a log, kept when there are findings.
set -uo pipefail
cd "$(dirname "$0")/.."
log=build/release/tidy.log
echo "clang-tidy over src and tools"
run-clang-tidy -quiet -j "${1:-$(nproc)}" -p build/release "$PWD/(src|tools)/${2:-}" 2>&1 | tee "$log" |
  sed -E -e '/^clang-tidy\S* .* -quiet \/\S+$/d' -e 's/[0-9]+ warnings? generated\.$//' -e '/^$/d'
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  echo "clang-tidy failed; the whole log is in $log" >&2
  exit "$status"
fi
rm -f "$log"
