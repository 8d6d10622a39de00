#!/usr/bin/env bash
# pairo --help and --version print and exit without a display: under a platform that
# does not exist, anything that starts Qt fails.
# Usage: test_pairo_early_options.sh PAIRO
set -uo pipefail
pairo=$1
export QT_QPA_PLATFORM=no-such-platform
failed=0
check() {  # ARGS... ; EXPECTED_START is in $want
    local out status
    out=$("$pairo" "$@" 2>/dev/null)
    status=$?
    if [[ $status -ne 0 || $out != "$want"* ]]; then
        echo "pairo $*: status $status, printed: $out"
        failed=1
    fi
}
want="pairo 1.0.0.0"; check --version; check -V
want="usage: pairo [Qt-options] [FILE]"; check --help; check -h; check somefile.txt --help
# The same platform without those options does start Qt, and fails.
if "$pairo" >/dev/null 2>&1; then
    echo "pairo started under QT_QPA_PLATFORM=$QT_QPA_PLATFORM"
    failed=1
fi
[[ $failed -eq 0 ]] && echo "help and version answer without a window"
exit $failed
