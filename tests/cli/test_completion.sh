#!/usr/bin/env bash
# Drives pairo-cli's bash completion as bash would, through COMP_LINE, COMP_WORDS and
# COMP_CWORD, and checks what it offers: once with bash-completion's helpers loaded (when
# installed), once without them. Usage: test_completion.sh COMPLETION_FILE
set -uo pipefail
completion=$(realpath "$1")
bash_completion=/usr/share/bash-completion/bash_completion

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
touch "$files/answers.txt" "$files/design.csv"
mkdir "$files/a-folder"

# One case a line: the command line up to the cursor (a trailing blank completes an empty
# word), "|", then the offers, sorted, folders without their trailing slash.
export CASES=$(cat <<CASES
pairo-cli --se|--series
pairo-cli --series E|E12 E192 E24 E3 E48 E6 E96
pairo-cli --series E1|E12 E192
pairo-cli --series=E9|E96
pairo-cli --pattern n|noninverting
pairo-cli --pattern |0 1 2 3 4 divider inverting noninverting parallel series
pairo-cli --shapes |all pattern
pairo-cli --format c|csv
pairo-cli --worst|--worst-case
pairo-cli --ke|
pairo-cli --limit |
pairo-cli b|bom
pairo-cli 5k --desc --sort |0 1 2 3
pairo-cli --output $files/a|$files/a-folder $files/answers.txt
pairo-cli --stock=$files/d|$files/design.csv
pairo-cli bom $files/d|$files/design.csv
pairo-cli bom $files/design.csv --ke|--keep
pairo-cli bom $files/design.csv --keep $files/an|$files/answers.txt
pairo-cli bom $files/design.csv --series E4|E48
pairo-cli bom $files/design.csv --pat|
pairo-cli bom $files/design.csv |
CASES
)

# Splits a command line into words as bash does for completion: at blanks, and "=" as a
# word of its own (it is in COMP_WORDBREAKS).
split_line() {
    local line=$1 word
    COMP_WORDS=()
    for word in $line; do
        while [[ $word == *=* ]]; do
            [[ -n ${word%%=*} ]] && COMP_WORDS+=("${word%%=*}")
            COMP_WORDS+=("=")
            word=${word#*=}
        done
        [[ -n $word ]] && COMP_WORDS+=("$word")
    done
    [[ $line == *" " || $line == *= ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
}

run_cases() {
    local failures=0 line expected got
    while IFS='|' read -r line expected; do
        split_line "$line"
        COMPREPLY=()
        _pairo_cli pairo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
        got=$(printf '%s\n' "${COMPREPLY[@]}" | sed 's|/$||' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ *$//')
        if [[ $got != "$expected" ]]; then
            echo "FAIL ($1): '$line': expected '$expected', got '$got'"
            failures=$((failures + 1))
        fi
    done <<<"$CASES"
    return $((failures > 0))
}

status=0
functions="$(declare -f split_line run_cases)"
if [[ -r $bash_completion ]]; then
    bash -c "source '$bash_completion'; source '$completion'; $functions; run_cases with-bash-completion" \
        || status=1
else
    echo "note: $bash_completion missing, only the plain run"
fi
bash -c "source '$completion'; $functions; run_cases plain" || status=1
[[ $status -eq 0 ]] && echo "completion: all cases passed"
exit $status
