#!/bin/sh
# What the exports say: nothing on standard error when they succeed, also without a runtime
# folder (XDG_RUNTIME_DIR unset), and one line when they fail, a sentence as the program's other
# messages are, from a capital letter to a full stop.
# usage: export_messages_test.sh PROGRAM JOBFILE
set -u
program=$1
jobs=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
unset XDG_RUNTIME_DIR

for export in "--png $out/page.png --entry 3" "--pdf $out/page.pdf --entry 3 --detailed" \
    "--pdf $out/list.pdf --all"; do
    # shellcheck disable=SC2086 # the words of the export's options
    "$program" $export "$jobs" 2> "$out/err" || fail "$export: exit status $?"
    [ -s "$out/err" ] && fail "$export: wrote to standard error: $(cat "$out/err")"
done

# sentence WHAT START: standard error holds one line, "zarkelon: " then START ... "."
sentence() {
    [ "$(wc -l < "$out/err")" -eq 1 ] || fail "$1: not one line on standard error: $(cat "$out/err")"
    line=$(cat "$out/err")
    case $line in
        "zarkelon: $2"*.) ;;
        *) fail "$1: not a sentence from «$2» to a full stop: $line" ;;
    esac
}
: > "$out/empty.zrk"
for kind in png pdf; do
    "$program" --$kind "$out/нет/page.$kind" --entry 3 "$jobs" 2> "$out/err" && fail "$kind: exit 0"
    sentence "$kind to a missing folder" "Не удается записать "
    "$program" --$kind "$out/page.$kind" --entry 9 "$jobs" 2> "$out/err" && fail "$kind: exit 0"
    sentence "$kind of a missing entry" "В файле «$jobs» нет задания №9 (всего 5)"
done
"$program" --pdf "$out/list.pdf" --all "$out/empty.zrk" 2> "$out/err" && fail "empty list: exit 0"
sentence "the report of an empty list" "Не удается записать PDF «$out/list.pdf»: в списке нет заданий"
echo "export messages as expected"
