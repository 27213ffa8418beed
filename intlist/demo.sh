# Demonstration of the integer list program (sourced by scripts/demo.sh).
echo; echo "== Integer list =="
run "3 1 2 -7 2" use-intlist -v
