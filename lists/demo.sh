# Linked-list exercises: a chain and its doubly linked copy (sourced by scripts/demo.sh).
run "" list-exercises
