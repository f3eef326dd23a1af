#!/bin/sh
# The exports write a whole file or none: a full device, a file-size limit and a missing folder
# end the program with status 1 and one line naming the file and the cause, and leave neither
# a partial file nor a temporary.
# usage: export_write_errors_test.sh PROGRAM JOBFILE
set -u
program=$1
jobs=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
# Without a runtime folder Qt warns on standard error, whose lines are counted here.
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# refused STATUS KIND TARGET CAUSE: the export to TARGET failed as it should, saying CAUSE.
refused() {
    status=$1
    shift
    [ "$status" -eq 1 ] || fail "$1 to $2: exit status $status"
    [ "$(wc -l < "$out/err")" -eq 1 ] || fail "$1 to $2: not one line on standard error"
    grep -qF "«$2»" "$out/err" || fail "$1 to $2: the error does not name the file"
    grep -qF "$3" "$out/err" || fail "$1 to $2: the error does not say '$3': $(cat "$out/err")"
}

for kind in png pdf; do
    "$program" --$kind /dev/full --entry 3 "$jobs" 2> "$out/err"
    refused $? $kind /dev/full "на диске нет места"
    [ -c /dev/full ] || fail "$kind: /dev/full is no longer a device"

    "$program" --$kind "$out/нет/page.$kind" --entry 3 "$jobs" 2> "$out/err"
    refused $? $kind "$out/нет/page.$kind" "не существует"
    [ -e "$out/нет" ] && fail "$kind: the missing folder was made"

    # A file-size limit far below the export's size: the program must not be killed by
    # SIGXFSZ (status 153), and the old file must stay as it was.
    mkdir "$out/limit"
    echo old > "$out/limit/kept.$kind"
    (ulimit -f 8 && exec "$program" --$kind "$out/limit/kept.$kind" --entry 3 "$jobs") 2> "$out/err"
    refused $? $kind "$out/limit/kept.$kind" "превышен допустимый размер файла"
    [ "$(cat "$out/limit/kept.$kind")" = old ] || fail "$kind: the old file was damaged"
    (ulimit -f 8 && exec "$program" --$kind "$out/limit/new.$kind" --entry 3 "$jobs") 2> "$out/err"
    refused $? $kind "$out/limit/new.$kind" "превышен допустимый размер файла"
    [ "$(ls -A "$out/limit")" = "kept.$kind" ] || fail "$kind: left behind: $(ls -A "$out/limit")"
    rm -r "$out/limit"
done

# Good exports are whole: the PNG ends with its IEND chunk, the PDF with its trailer, and
# nothing else is left in the folder.
mkdir "$out/good"
"$program" --png "$out/good/page.png" --entry 3 "$jobs" || fail "png export failed"
[ "$(tail -c 12 "$out/good/page.png" | od -An -tx1 | tr -d ' \n')" = "0000000049454e44ae426082" ] ||
    fail "the PNG has no end"
"$program" --pdf "$out/good/page.pdf" --entry 3 --detailed "$jobs" || fail "pdf export failed"
[ "$(tail -c 6 "$out/good/page.pdf")" = "%%EOF" ] || fail "the PDF has no trailer"
[ "$(grep -ac "/Type /Page$" "$out/good/page.pdf")" = 2 ] || fail "the PDF lost a page"
[ "$(ls -A "$out/good" | tr '\n' ' ')" = "page.pdf page.png " ] ||
    fail "left behind: $(ls -A "$out/good")"
echo "export write errors as expected"
