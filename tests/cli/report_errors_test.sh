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

# A pseudo-file of the system says its size is 0 but reads as text: no job file, not an empty
# list.
if [ -r /proc/self/status ]; then
    "$program" --report /proc/self/status > "$out/stdout" 2> "$out/stderr" &&
        fail "/proc/self/status: exit status 0"
    [ -s "$out/stdout" ] && fail "/proc/self/status: wrote to standard output"
    grep -qF "Файл «/proc/self/status» не является файлом работ" "$out/stderr" ||
        fail "/proc/self/status: $(cat "$out/stderr")"
fi
# A file of 0 bytes is an empty list.
: > "$out/empty.zrk"
"$program" --report "$out/empty.zrk" > "$out/stdout" 2> "$out/stderr" ||
    fail "an empty file: exit status $?"
[ -s "$out/stdout" ] || [ -s "$out/stderr" ] && fail "an empty file: wrote something"

"$program" --report --bogus "$out/short.zrk" > "$out/stdout" 2> "$out/stderr" && fail "bad option: exit 0"
grep -q -- '--report' "$out/stderr" || fail "bad option: no usage"

# The code's factor is 0.9 or 1.0; any other is a wrong argument, told before any file is read.
for gamma in 0.8 0,9 1.1; do
    "$program" --report --code --gamma-b1 "$gamma" "$out/missing.zrk" > "$out/stdout" 2> "$out/stderr"
    status=$?
    [ "$status" -eq 2 ] || fail "--gamma-b1 $gamma: exit status $status, not 2"
    [ -s "$out/stdout" ] && fail "--gamma-b1 $gamma: wrote to standard output"
    grep -qF "zarkelon: коэффициент γb1 задается числом 0.9 или 1.0: $gamma" "$out/stderr" ||
        fail "--gamma-b1 $gamma: unexpected error: $(head -n 1 "$out/stderr")"
    grep -q -- '--gamma-b1' "$out/stderr" || fail "--gamma-b1 $gamma: no usage"
done
"$program" --report --gamma-b1 1.0 "$out/missing.zrk" > /dev/null 2>&1
[ $? -eq 2 ] || fail "--gamma-b1 without --code: not status 2"

"$program" --help > "$out/stdout" 2>&1 || fail "--help: non-zero exit"
for option in --report --detailed --csv --code --gamma-b1 --help --version; do
    grep -q -- "$option" "$out/stdout" || fail "--help does not describe $option"
done

"$program" --version > "$out/stdout" 2> "$out/stderr" || fail "--version: non-zero exit"
[ "$(cat "$out/stdout")" = "zarkelon $version" ] || fail "--version printed: $(cat "$out/stdout")"
[ "$(wc -l < "$out/stdout")" -eq 1 ] || fail "--version: not one line"
[ -s "$out/stderr" ] && fail "--version wrote to standard error"
echo "errors and usage as expected"
