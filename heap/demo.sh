# Heap-order checks: the two fixed test programs (sourced by scripts/demo.sh, which defines run).
run "" tree-heap-tests
run "" array-heap-tests
