# Demonstration of the graph program (sourced by scripts/demo.sh).
echo "== Graph =="
run "from: 0 , to: 3
0 1
1 2
2 3" has-path
run "from: 3 , to: 0
0 1
1 2
2 3" has-path
run " from: 0 , to: 3" has-path
