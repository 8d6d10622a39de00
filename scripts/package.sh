#!/usr/bin/env bash
# Builds the Debian package pairo_<version>_<architecture>.deb from a clean Release build in
# build-package/ and prints the package file's path. Debian's hardening flags come from
# dpkg-buildflags, as a Debian package build would use them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PAIRO_PACKAGE_BUILD_DIR:-build-package}
jobs=${PAIRO_JOBS:-$(nproc)}

rm -rf "$build"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DPAIRO_BUILD_TESTS=OFF -DPAIRO_BUILD_BENCH=OFF >&2
cmake --build "$build" -j "$jobs" >&2
(cd "$build" && cpack -G DEB >&2)
ls "$PWD/$build"/pairo_*.deb
