#!/usr/bin/env bash
# pairo-cli --batch: 1,000 E24 targets of the base search as one whole process, beside the
# reference of the same targets run one process each. Goal: the batch under 0.5 s.
# Usage: batch_targets.sh PAIRO_CLI [RUNS]   (prints the median of RUNS batch runs, default 5)
set -euo pipefail
cli=$1 runs=${2:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# 1,000 resistances from 1 kΩ up in steps of 97 Ω: some meet one E24 value, most need a pair.
for ((i = 0; i < 1000; i++)); do echo $((1000 + i * 97)); done >"$dir/targets.txt"

now_us() { echo $(($(date +%s%N) / 1000)); }
run_batch() { "$cli" --pattern series --batch "$dir/targets.txt" >"$dir/batch.out" 2>/dev/null || true; }

run_batch  # warm-up: the program and the file in the page cache
times=()
for ((r = 0; r < runs; r++)); do
  start=$(now_us); run_batch; times+=($(($(now_us) - start)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")

# The reference: what a script did before --batch, one process per target.
start=$(now_us)
while read -r target; do "$cli" --pattern series "$target" >/dev/null 2>&1 || true; done <"$dir/targets.txt"
reference=$(($(now_us) - start))

blocks=$(grep -c '^== ' "$dir/batch.out")
ms() { printf '%d.%03d s' $(($1 / 1000000)) $((($1 / 1000) % 1000)); }
echo "batch of 1000 E24 targets ($blocks answered), median of $runs: $(ms "$median")"
echo "reference, one process per target:              $(ms "$reference")"
if ((median < 500000)); then echo "goal (< 0.5 s): met"; else echo "goal (< 0.5 s): NOT met"; fi
