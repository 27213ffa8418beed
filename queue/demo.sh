# Queues: the one black-box driver linked with each queue module (sourced by scripts/demo.sh).
run "" list-queue-tests
run "" array-queue-tests
