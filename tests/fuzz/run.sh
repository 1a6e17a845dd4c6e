#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the puzzle file reader's fuzz target with clang into build-fuzz/ and
# runs it for SECONDS from the seed corpus in tests/fuzz/corpus (which it never
# changes: new inputs go to build-fuzz/corpus). Prints the executions run and
# fails when the fuzzer finds a crash, a leak, undefined behaviour, a hang or
# an input that takes too long; the input is left in build-fuzz/.
# Installs what it needs that is missing, as scripts/test does.
# usage: tests/fuzz/run.sh SECONDS
set -euo pipefail
seconds=${1:?usage: run.sh SECONDS}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build-fuzz
source "$root/scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

# clang from the PATH: Debian's clang package points it at the version of the
# release (14 on Debian 12, 19 on Debian 13).
CXX=${CXX:-clang++} cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None >/dev/null
nice cmake --build "$build" -j2

mkdir -p "$build/corpus"
cd "$build"
status=0
# -rss_limit_mb: the budget of any file is 256 MiB above the program's own
# size; a file may unpack to 8 MiB and a picture decode to 64 MiB, counted twice
# or so under AddressSanitizer: past 768 MiB is a fault. -timeout: one input
# that takes seconds is a fault too.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/data/lsan.supp} \
QT_QPA_PLATFORM=offscreen \
    ./fuzz_puzzlefile -max_total_time="$seconds" -timeout=10 -rss_limit_mb=768 \
    -max_len=65536 -print_final_stats=1 corpus "$here/corpus" 2>&1 | tee fuzz.log || status=$?
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' fuzz.log | tail -n 1)
echo "fuzz: ${executions:-0} executions in $seconds s, exit status $status"
exit "$status"
