#!/bin/sh
# The program's exit status and streams for unreadable files, wrong arguments, --help and
# --version.
# usage: report_errors_test.sh PROGRAM VERSION (the project's version, as CMake has it)
set -u
program=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'ab' > "$out/short.zrk"
for file in "$out/short.zrk" "$out/missing.zrk"; do
    "$program" --report "$file" > "$out/stdout" 2> "$out/stderr" && fail "$file: exit status 0"
    [ -s "$out/stdout" ] && fail "$file: wrote to standard output"
    [ "$(wc -l < "$out/stderr")" -eq 1 ] || fail "$file: not one line on standard error"
    grep -qF "$file" "$out/stderr" || fail "$file: the error does not name the file"
done

"$program" --report --bogus "$out/short.zrk" > "$out/stdout" 2> "$out/stderr" && fail "bad option: exit 0"
grep -q -- '--report' "$out/stderr" || fail "bad option: no usage"

"$program" --help > "$out/stdout" 2>&1 || fail "--help: non-zero exit"
for option in --report --detailed --csv --help --version; do
    grep -q -- "$option" "$out/stdout" || fail "--help does not describe $option"
done

"$program" --version > "$out/stdout" 2> "$out/stderr" || fail "--version: non-zero exit"
[ "$(cat "$out/stdout")" = "zarkelon $version" ] || fail "--version printed: $(cat "$out/stdout")"
[ "$(wc -l < "$out/stdout")" -eq 1 ] || fail "--version: not one line"
[ -s "$out/stderr" ] && fail "--version wrote to standard error"
echo "errors and usage as expected"
