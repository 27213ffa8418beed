# Demonstration of the pursuit game replay (sourced by scripts/demo.sh).
echo "== Pursuit game engine =="
run "" pursuit-replay "HLOT... MPA.... TMATD.. EBRTTTT VNS" "HMN.... MBU.... TSR.... EZATT.. VD1"
run "HLO.... MPA.... EBR...." pursuit-replay

# A whole game between two sample players; its first line (every play) is long, so only the end
# line is shown, and the game is kept as a replay page to open in a browser.
players=$(realpath "$bin/../players")
page=$(realpath "$bin/..")/pursuit-game.html
printf '\n$ pursuit-play --html %s "%s" "%s" | tail -n 1\n' "$page" "$players/chasers" "$players/evader"
"$bin/pursuit-play" --html "$page" "$players/chasers" "$players/evader" | tail -n 1
