#!/usr/bin/env bash
# Builds the Debian package and checks it as a user meets it: its contents, lintian, the
# manual pages, the bash completion; then installs it into this machine with apt-get, runs
# the installed pairo-cli on the worked example, and removes it again, leaving nothing behind.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }
installed() { dpkg-query -W -f='${db:Status-Abbrev}' pairo 2>/dev/null | grep -q '^ii'; }
fail() { echo "check-package: $*" >&2; exit 1; }

deb=$(bash scripts/package.sh | tail -n 1)
build=$(dirname "$deb")
echo "package: $deb"

echo "check-package: contents"
listing=$(dpkg-deb --contents "$deb")
files=$(awk '$1 ~ /^-/ { sub(/^\./, "", $6); print $6 }' <<<"$listing")
for f in /usr/bin/pairo /usr/bin/pairo-cli /usr/share/pairo/pairo.html /usr/share/pairo/pairo.en.html \
         /usr/share/applications/pairo.desktop /usr/share/icons/hicolor/32x32/apps/pairo.png \
         /usr/share/icons/hicolor/16x16/apps/pairo.png /usr/share/icons/hicolor/256x256/apps/pairo.png \
         /usr/share/metainfo/io.github.harrowworks.pairo.metainfo.xml \
         /usr/share/man/man1/pairo.1.gz /usr/share/man/man1/pairo-cli.1.gz \
         /usr/share/bash-completion/completions/pairo-cli /usr/share/doc/pairo/copyright; do
  grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done

echo "check-package: lintian"
lintian --info --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2) \
  || fail "lintian reports errors"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"; if [ -n "${remove_at_exit:-}" ] && installed; then apt_get remove -y -qq pairo; fi' EXIT
dpkg-deb -x "$deb" "$unpacked"

echo "check-package: manual pages"
for page in pairo pairo-cli; do
  file=$unpacked/usr/share/man/man1/$page.1.gz
  gzip -t "$file" || fail "$page.1.gz is not gzip"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns on $page.1: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" | grep -q "^EXAMPLES" || fail "$page.1 renders no EXAMPLES"
done

echo "check-package: completion"
bash tests/cli/test_completion.sh "$unpacked/usr/share/bash-completion/completions/pairo-cli"

echo "check-package: install"
if installed; then apt_get remove -y -qq pairo; fi
remove_at_exit=1
apt_get install -y -qq "$deb"
installed || fail "pairo is not installed after apt-get install"
worked_example=(--pattern series --series E6 5k)
expected=$("$build/cli/pairo-cli" "${worked_example[@]}")
got=$(/usr/bin/pairo-cli "${worked_example[@]}") || fail "the installed pairo-cli failed"
[ "$got" = "$expected" ] || fail "the installed pairo-cli prints otherwise than the build's:
$got"
[ -n "$got" ] || fail "pairo-cli printed nothing"
MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings pairo-cli >/dev/null || fail "man pairo-cli finds no page"
bash -c 'source /usr/share/bash-completion/bash_completion; _completion_loader pairo-cli; complete -p pairo-cli' \
  | grep -q _pairo_cli || fail "bash-completion does not load the installed completion"

echo "check-package: remove"
apt_get remove -y -qq pairo
installed && fail "pairo is still installed"
left=()
while IFS= read -r f; do
  if [ -e "$f" ] || [ -L "$f" ]; then left+=("$f"); fi
done <<<"$files"
for d in /usr/share/pairo /usr/share/doc/pairo; do
  if [ -e "$d" ]; then left+=("$d"); fi
done
[ ${#left[@]} -eq 0 ] || fail "left behind: ${left[*]}"
echo "check-package: the package checks passed"
