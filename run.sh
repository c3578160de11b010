#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and plays. Options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source scripts/build.sh
    install_missing_packages
    build build game
)
exec "$root/build/kestan2" "$@"
