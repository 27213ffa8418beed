# Demonstration of the pursuit game replay (sourced by scripts/demo.sh).
echo "== Pursuit game engine =="
run "" pursuit-replay "HLOT... MPA.... TMATD.. EBRTTTT VNS" "HMN.... MBU.... TSR.... EZATT.. VD1"
run "HLO.... MPA.... EBR...." pursuit-replay
