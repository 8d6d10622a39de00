#!/usr/bin/env bash
# pairo-cli loads neither Qt nor CBC: its dynamic section names neither; the commands that
# need them still work through its helpers (bom through pairo-cli-bom, --output through
# pairo-cli-save), failures included.
# Usage: test_cli_libraries.sh PAIRO_CLI EXAMPLE_BOM_CSV
set -euo pipefail
cli=$1
design=$2
fail() { echo "test_cli_libraries: $*" >&2; exit 1; }

needed=$(readelf -d "$cli" | grep NEEDED || true)
if grep -Ei 'qt|icu|cbc|clp|coin|osi|cgl|lapack|blas' <<<"$needed"; then
  fail "pairo-cli links the libraries above"
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$cli" bom "$design" > "$dir/bom.txt" || fail "bom exits $?"
grep -q '^proven optimal' "$dir/bom.txt" || fail "bom printed: $(cat "$dir/bom.txt")"

"$cli" --series E96 --best 3 --format csv --output "$dir/out.csv" 4.7k || fail "--output exits $?"
expected=$("$cli" --series E96 --best 3 --format csv 4.7k)
[ "$(cat "$dir/out.csv")" = "$expected" ] || fail "the saved csv differs from the printed one"

status=0
err=$("$cli" --series E96 --output "$dir/none/out.csv" 4.7k 2>&1) || status=$?
[ "$status" = 3 ] || fail "a save into a missing folder exits $status"
[ "$err" = "pairo-cli: cannot save $dir/none/out.csv: No such file or directory" ] || fail "its message: $err"
echo "test_cli_libraries: passed"
