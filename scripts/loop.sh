#!/usr/bin/env bash
# Plays the whole first-run loop on a fresh data folder by taps, text and keys only: the guided
# training, its result, the hub where its gems fly in, a new name and avatar, the battle button,
# the first level to its result, the hub again, then a pause that saves. A second run on the same
# folder shows what was saved. The tap times fit the bundled content.
# Usage: scripts/loop.sh [DATA_DIR]   (default: a new temporary folder)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/run.sh" --frames 1 > /dev/null
arena="$root/build/release/app/arena/arena"
data="${1:-$(mktemp -d)}"

# --tap PATH@T for T from A to B in steps of S.
every() {
    awk -v p="$1" -v a="$2" -v b="$3" -v s="$4" \
        'BEGIN { for (t = a; t <= b + 1e-9; t += s) printf "--tap %s@%g\n", p, t }'
}

echo "== first run on $data =="
# shellcheck disable=SC2046
"$arena" run --content "$root/content" --data-dir "$data" --seconds 460 \
    $(every GameUI/HUD/Bottom/Select 4 99 1) $(every GameUI/HUD/Bottom/Discard 4.5 98.5 1) \
    --tap GameUI/HUD/Bottom/BuySlot/Button@15.75 \
    $(every GameUI/PerkSelection/Panel/Close 5.25 105.25 2.5) \
    $(every GameUI/ArenaLevelEnd/Panel/Tap 5.25 105.25 2.5) \
    --tap GameUI/Meta/Profile@109 --tap GameUI/PlayerProfile/EditName@110 \
    --tap GameUI/EditUsername/Field@111 --type Ann@111.5 --key Return@112 \
    --tap GameUI/EditUsername/Confirm@112.5 --tap GameUI/PlayerProfile/Avatars/Avatar5@113.5 \
    --tap GameUI/PlayerProfile/Close@114.5 \
    --tap GameUI/Meta/Content/Panels/Battle/BattleButton@115.5 \
    $(every GameUI/HUD/Bottom/Select 120 452 1) $(every GameUI/HUD/Bottom/Discard 120.5 452.5 1) \
    $(every GameUI/PerkSelection/Panel/Close 120.25 452.75 2.5) \
    $(every GameUI/ArenaLevelEnd/Panel/Tap 120.25 452.75 2.5) \
    --dump-at 106.5 --pause 458 --dump 2>/dev/null | grep -E '^==|Count \[|Avatar \[Image|Player[0-9]'
echo "== second run =="
"$arena" run --content "$root/content" --data-dir "$data" --seconds 3 --dump 2>/dev/null |
    grep -E 'Count \[|Avatar \[Image|Player[0-9]|Gauge'
