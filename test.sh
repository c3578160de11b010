#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and runs the tests. Options go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build.sh
install_missing_packages
build build all ${CI:+-DKESTAN2_WERROR=ON}
ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
