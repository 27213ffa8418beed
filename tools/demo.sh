# Demonstration of the word generator and the matrix tool (sourced by scripts/demo.sh).
echo "== Word generator and matrix tool =="
run "" make-words 5
run "" make-words 3 2024
run "" matrix-tool add tools/tests/matrices/A.txt tools/tests/matrices/A.txt
run "" matrix-tool mul tools/tests/matrices/A.txt tools/tests/matrices/B.txt
run "" matrix-tool mul tools/tests/matrices/A.txt tools/tests/matrices/A.txt
