#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test: the normal build,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the benchmarks
# once each, the Debian package (built, checked, installed and removed again), and
# bounded fuzzing runs of the number reader and writer, the stock-list reader and the
# bom design reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
rm -rf build-test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== benchmarks (one short pass each)"
for b in build-test/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" --benchmark_min_time=0.01; fi
done
bash bench/batch_targets.sh build-test/cli/pairo-cli 3

echo "== sanitizers"
rm -rf build-asan
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAIRO_SANITIZE=ON -DPAIRO_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== the Debian package"
bash scripts/check-package.sh

echo "== fuzzing"
rm -rf build-fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAIRO_FUZZ=ON
cmake --build build-fuzz -j "$jobs"
corpus=$(mktemp -d)
cp fuzz/corpus_valuetext/* "$corpus"/
./build-fuzz/fuzz/fuzz_valuetext -max_total_time="${PAIRO_FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 "$corpus"
stock_corpus=$(mktemp -d)
cp fuzz/corpus_stocklist/* "$stock_corpus"/
./build-fuzz/fuzz/fuzz_stocklist -max_total_time="${PAIRO_FUZZ_STOCK_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 "$stock_corpus"
design_corpus=$(mktemp -d)
cp fuzz/corpus_bomdesign/* "$design_corpus"/
./build-fuzz/fuzz/fuzz_bomdesign -max_total_time="${PAIRO_FUZZ_DESIGN_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 "$design_corpus"

echo "== all tests passed"
