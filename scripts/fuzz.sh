#!/usr/bin/env bash
# Fuzzes what comes from outside, guided by coverage and under the sanitizers. Needs the packages clang and
# libclang-rt-dev. The corpus and any input that fails are kept in build-fuzz/.
#
#     scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build.sh
seconds=${1:?How many seconds for each target?}
shift
[ $# -gt 0 ] || set -- answer bundle datagram download match picture

build build assets
build build-fuzz kestan2-fuzzer -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKESTAN2_FUZZ=ON \
    -DKESTAN2_SANITIZE=ON -DKESTAN2_ASSETS="$PWD/build/assets"
cd build-fuzz
# The search for leaks after each input would take most of the time. The one at the end remains.
for target; do
    mkdir -p "corpus/$target"
    KESTAN2_FUZZ_TARGET=$target ./kestan2-fuzzer "corpus/$target" -artifact_prefix="$target-" \
        -max_total_time="$seconds" -timeout=60 -detect_leaks=0 -close_fd_mask=2 -print_final_stats=1
done
