#!/bin/sh
# The Russian table as a user runs it: `--report --csv-ru` of the worked examples in UTF-8 with
# its byte-order mark and in Windows-1251, each imported back into the very job file it came
# from, also with the code's columns; and the usage errors of the options.
# usage: russian_csv_test.sh PROGRAM JOBFILE
set -u
program=$1
jobs=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" --report --csv-ru "$jobs" > "$out/ru.csv" 2> "$out/stderr" || fail "--csv-ru: exit"
[ -s "$out/stderr" ] && fail "--csv-ru: wrote to standard error"
# The byte-order mark, then the names, separated by semicolons, and CR LF.
head -c 18 "$out/ru.csv" | od -An -tx1 | tr -d ' \n' > "$out/start"
[ "$(cat "$out/start")" = "efbbbfe284963bd09cd0b0d180d0bad0b03b" ] ||
    fail "--csv-ru does not start with the mark and «№;Марка;»: $(cat "$out/start")"
head -n 1 "$out/ru.csv" | grep -q ';"F, т";"Mz, т\*м";"My, т\*м";.*;Вывод;Замечание'"$(printf '\r')"'$' ||
    fail "--csv-ru header: $(head -n 1 "$out/ru.csv")"
# The first worked example: the page's rounding, decimal commas, the verdict in words.
grep -q '^1;Пример 1: колонна внутри плана плиты;внутри плана;Перекрытие;0;40;40;20;0;0;0;50;10;0;10,7;2900;34,2;146,0;73,0;22,1;46,1;10,2;21,2;нужна арматура' "$out/ru.csv" ||
    fail "--csv-ru first row: $(sed -n 2p "$out/ru.csv")"
[ "$(wc -l < "$out/ru.csv")" -eq "$(($("$program" --report --csv "$jobs" | wc -l)))" ] ||
    fail "--csv-ru and --csv differ in rows"

"$program" --report --csv-ru --encoding cp1251 "$jobs" > "$out/cp1251.csv" || fail "cp1251: exit"
iconv -f WINDOWS-1251 -t UTF-8 "$out/cp1251.csv" > "$out/cp1251.utf8" || fail "cp1251: not Windows-1251"
printf '\357\273\277' | cat - "$out/cp1251.utf8" | cmp -s - "$out/ru.csv" ||
    fail "cp1251: not the UTF-8 table in Windows-1251"

"$program" --report --csv-ru --code --gamma-b1 1.0 "$jobs" > "$out/code.csv" || fail "--code: exit"
head -n 1 "$out/code.csv" | grep -q ';Вывод;Замечание;СП 63: контур;.*;СП 63: вывод'"$(printf '\r')"'$' ||
    fail "--code header: $(head -n 1 "$out/code.csv")"

# Each table imported gives back the job file byte for byte.
for table in ru cp1251 code; do
    "$program" --import "$out/$table.csv" "$out/$table.zrk" 2> "$out/stderr" ||
        fail "import of $table: $(cat "$out/stderr")"
    cmp -s "$out/$table.zrk" "$jobs" || fail "import of $table: not the job file it came from"
done

for args in "--report --encoding cp1251 $jobs" "--report --csv --encoding cp1251 $jobs" \
    "--report --csv-ru --encoding koi8-r $jobs" "--report --csv --csv-ru $jobs" \
    "--report --csv-ru --encoding" "--report --csv-ru --detailed $jobs" "--csv-ru $jobs"; do
    # shellcheck disable=SC2086
    "$program" $args > "$out/stdout" 2> "$out/stderr"
    [ $? -eq 2 ] || fail "$args: exit status not 2"
    [ -s "$out/stdout" ] && fail "$args: wrote to standard output"
    grep -q -- '--csv-ru\|--encoding' "$out/stderr" || fail "$args: $(cat "$out/stderr")"
done
"$program" --help | grep -qF -- '--report --csv-ru [--encoding utf-8|cp1251] ФАЙЛ' ||
    fail "--help does not describe --csv-ru"
echo "Russian table as expected"
