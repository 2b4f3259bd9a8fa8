#!/usr/bin/env bash
# Rewrites the README's pictures in docs/screenshots/ from a built game (default build/plain):
# phone-shaped, in English, from a save of a player some way into the game.
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/plain}/app/game/ballsort"
[[ -x "$game" ]] || { echo "screenshots.sh: no game at $game; build it first" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p docs/screenshots

# One run in a fresh save folder: picture name, then the game's arguments.
shoot() {
    local name="$1"
    shift
    mkdir "$work/$name"
    cat >"$work/$name/save.json" <<'SAVE'
{
  "langCode": "en",
  "levelIndex": 24,
  "coins": 340,
  "rateUsCounter": 0,
  "rateUsInhibit": false,
  "ballUseSkin": [0, 2, 3],
  "unlockedBallSkins": [0, 1, 2, 3, 5, 8],
  "unlockedPets": [0],
  "petIndex": 0,
  "levelCompletedInfo": {}
}
SAVE
    "$game" --data-dir "$work/$name/" --level 24 --lang en --no-ads \
        --screenshot "docs/screenshots/$name.png" "$@" >/dev/null 2>"$work/$name.log" ||
        { cat "$work/$name.log" >&2; exit 1; }
}

shoot board --frames 180
shoot level-complete --open complete
shoot skins --open skins
echo "wrote docs/screenshots/board.png level-complete.png skins.png"
