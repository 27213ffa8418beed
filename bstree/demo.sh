# Demonstration of the binary search tree programs (sourced by scripts/demo.sh).
echo "== Binary search tree =="
run "4 7 10 4" count-even
run "" make-pref 7
run "$("$bin/make-pref" 15 | tr '\n' ' ')" count-even
