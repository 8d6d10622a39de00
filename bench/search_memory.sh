#!/usr/bin/env bash
# The peak memory of pairo-cli's largest extended searches, as whole processes, beside a
# small search of the same program in the same run: stock lists of the whole numbers 1 to N
# at the most values each kind of search takes, 100,000 values with 2 and 3 resistors, and
# searches refused before they start. Goal: every search that answers peaks below 1000 MB.
# Usage: bench/search_memory.sh [path/to/pairo-cli]   (default build/cli/pairo-cli)
set -euo pipefail
cli=${1:-build/cli/pairo-cli}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for n in 7252 10281 100000; do seq 1 "$n" > "$dir/$n.txt"; done

printf '%-52s %4s %8s %8s\n' case exit seconds peak_MB
run() {
  local name=$1
  shift
  local status=0
  /usr/bin/time -o "$dir/time" -f '%e %M' "$cli" --best 3 "$@" > /dev/null 2> "$dir/err" || status=$?
  read -r seconds kb < <(tail -n 1 "$dir/time")
  printf '%-52s %4s %8s %8d\n' "$name" "$status" "$seconds" $((kb / 1000))
  if [ "$status" = 0 ] && [ $((kb / 1000)) -ge 1000 ]; then echo "  above 1000 MB"; fi
}
run "reference: E24, 2 resistors" --series E24 1.23456k
run "100000 values, 2 resistors" --stock "$dir/100000.txt" --resistors 2 1.23456k
run "100000 values, 3 resistors" --stock "$dir/100000.txt" --resistors 3 1.23456k
run "10281 values, 4 resistors in series (one pair list)" --stock "$dir/10281.txt" --pattern series \
  --shapes pattern --resistors 4 1.23456k
run "10281 values, divider of 3 (one pair list)" --stock "$dir/10281.txt" --pattern divider \
  --resistors 3 23.456%
run "7252 values, divider of 4 (two pair lists)" --stock "$dir/7252.txt" --pattern divider \
  --resistors 4 23.456%
run "refused: 100000 values, 4 resistors" --stock "$dir/100000.txt" --resistors 4 1.23456k
run "refused: 10281 values, divider of 4" --stock "$dir/10281.txt" --pattern divider --resistors 4 23.456%
