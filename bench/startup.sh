#!/usr/bin/env bash
# pairo-cli's start-up as whole processes: each command beside /bin/true, run in turn
# (A B A B ...) on one pinned processor, the median wall time of each and the median of
# the pairs' differences. Goal: a base or an extended search within 3 ms of /bin/true.
# Usage: bench/startup.sh [path/to/pairo-cli] [runs] [cpu]   (defaults build/cli/pairo-cli 200 2)
set -euo pipefail
cli=${1:-build/cli/pairo-cli}
runs=${2:-200}
cpu=${3:-2}

# Microseconds of one run, from bash's own clock around a fork and exec.
one() {
  local t0=$EPOCHREALTIME
  "$@" > /dev/null 2>&1 || true
  local t1=$EPOCHREALTIME
  echo $(( (${t1/./} - ${t0/./}) ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

pair() {
  local name=$1
  shift
  local a=() b=() d=()
  one "$@" > /dev/null; one /bin/true > /dev/null   # warm-up
  for ((i = 0; i < runs; ++i)); do
    local x y
    x=$(one "$@")
    y=$(one /bin/true)
    a+=("$x"); b+=("$y"); d+=($((x - y)))
  done
  printf '%-40s %10s %10s %12s\n' "$name" \
    "$(printf '%s\n' "${a[@]}" | median)" "$(printf '%s\n' "${b[@]}" | median)" \
    "$(printf '%s\n' "${d[@]}" | median)"
}

if [ -z "${PAIRO_STARTUP_PINNED:-}" ]; then
  PAIRO_STARTUP_PINNED=1 exec taskset -c "$cpu" "$0" "$cli" "$runs" "$cpu"
fi
printf '%-40s %10s %10s %12s\n' "command (median microseconds)" command /bin/true difference
pair "--help" "$cli" --help
pair "base: E24 parallel 4.7k" "$cli" --series E24 4.7k
pair "extended: E96, 2 resistors, 4.7k" "$cli" --series E96 4.7k
pair "extended: E24, 3 resistors, 4.7k" "$cli" --series E24 --resistors 3 4.7k
pair "extended: E24, 4 resistors, 4.7k" "$cli" --series E24 --resistors 4 4.7k
