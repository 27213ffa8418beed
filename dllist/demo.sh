# Demonstration of the doubly linked list programs (sourced by scripts/demo.sh).
echo "== Doubly linked list =="
run "5 1 5 2 5 5 3 5" remove-value
run "1 3 2 5 4 4 1" get-peaks
