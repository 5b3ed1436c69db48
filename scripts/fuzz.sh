#!/usr/bin/env bash
# Runs the fuzzers named after $1, or all, for $1 seconds each and three at a time. Their corpora, logs
# and findings stay in build/fuzz; `bin/fuzz_NAME FINDING` there repeats one.
set -euo pipefail
cd "$(dirname "$0")/../build/fuzz"
export seconds=$1 UBSAN_OPTIONS=print_stacktrace=1
shift
[ $# -gt 0 ] || set -- $(ls bin | sed -n 's/^fuzz_//p')

fuzz() {
  mkdir -p "corpus/$1"
  if "bin/fuzz_$1" -max_total_time="$seconds" -timeout=20 -max_len=4096 -print_funcs=0 \
      -artifact_prefix="$1-" "corpus/$1" 2>"$1.log"; then
    echo "$1: $(tail -1 "$1.log")"
  else
    echo "$1 found something (build/fuzz/$1.log):" && tail -60 "$1.log" && return 1
  fi
}
export -f fuzz
printf '%s\n' "$@" | xargs -P 3 -I{} bash -c 'fuzz {}'
