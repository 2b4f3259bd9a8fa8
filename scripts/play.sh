#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; extra arguments go to the game
# (for instance --level 5, or --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/plain --target ballsort ballsort-cli -j "$(nproc)"
exec build/plain/app/game/ballsort "$@"
