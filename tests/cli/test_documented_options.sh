#!/usr/bin/env bash
# Every option that `pairo-cli --help` (and `pairo-cli bom --help`, where it answers) names
# is described in the manual page and offered by the bash completion.
# Usage: test_documented_options.sh PAIRO_CLI MANUAL_PAGE COMPLETION_FILE
set -euo pipefail
cli=$1 page=$2 completion=$3

usage=$("$cli" --help)
bom_usage=$("$cli" bom --help 2>/dev/null) || bom_usage=
options=$(printf '%s\n%s\n' "$usage" "$bom_usage" | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
[ -n "$options" ] || { echo "no options found in --help"; exit 1; }

# The page in plain text ("\-" as "-"); options are described on .B, .BI or .BR lines.
page_text=$(sed 's/\\-/-/g' "$page")

# What the completion offers for a word, after the words before it.
offers() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*";
             COMP_POINT=${#COMP_LINE}; _pairo_cli pairo-cli "${!#}" 2>/dev/null;
             printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@"
}

missing=0
for option in $options; do
    if ! grep -qE -- "^\.B[IR]? (.*[ \"])?$option([ \",]|$)" <<<"$page_text"; then
        echo "$page does not describe $option"
        missing=1
    fi
    # Offered for the search, or for bom after its design file.
    if ! { offers pairo-cli "$option"; offers pairo-cli bom design.csv "$option"; } | grep -xF -- "$option" >/dev/null; then
        echo "$completion does not offer $option"
        missing=1
    fi
done
[ $missing -eq 0 ] && echo "documented and completed:" $options
exit $missing
