# URL streams: url-cat on a local file and on the same file as a file:// URL (sourced by scripts/demo.sh).
echo "== URL streams =="
run "" url-cat urlstream/tests/sample.txt
run "" url-cat -b "file://$PWD/urlstream/tests/sample.txt"
