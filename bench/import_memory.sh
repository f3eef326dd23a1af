#!/bin/sh
# Time and peak memory of the table import, both ways it is run: the program's --import and
# the window's import (IMPORT_TABLE runs ImportJobTable as the window does). The tables: the
# CSV report of COUNT generated jobs (a table of the program's own form, one job a row), and
# four tables of 50 MB made mostly of separators, each a way to make a reader hold much more
# than the file: short rows of one job each, one long row, rows of a thousand separators, and
# a header of fifty million columns. Made in the temporary folder and removed.
# usage: bench/import_memory.sh PROGRAM IMPORT_TABLE MAKE_BENCH_JOBS [COUNT]   (default 1000000)
# IMPORT_TABLE and MAKE_BENCH_JOBS are in build/bench/bench/; needs /usr/bin/time, 1 GB of disk.
set -eu
program=$1
importer=$2
maker=$3
count=${4:-1000000}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# GNU time: elapsed seconds and the peak resident set in KiB; then the exit status and the
# start of what the command said.
measure() {
    label=$1
    shift
    status=0
    /usr/bin/time -f '%e %M' -o "$dir/time" "$@" > "$dir/said" 2>&1 || status=$?
    read -r seconds kib <<EOT
$(tail -n 1 "$dir/time")
EOT
    said=$(head -n 1 "$dir/said")
    echo "$label: ${seconds} s, peak $((kib / 1024)) MiB, status $status${said:+: $said}"
}

"$maker" "$dir/jobs.zrk" "$count"
"$program" --report --csv "$dir/jobs.zrk" > "$dir/report.csv"
rm "$dir/jobs.zrk"
size=$(($(wc -c < "$dir/report.csv") / 1048576))
cat "$dir/report.csv" > /dev/null  # read once, so that every run finds it in the page cache
measure "$count-row report ($size MiB), --import" "$program" --import "$dir/report.csv" "$dir/out.zrk"
measure "$count-row report ($size MiB), window's import" "$importer" "$dir/report.csv"
rm -f "$dir/report.csv" "$dir/out.zrk"

separators() { head -c "$1" /dev/zero | tr '\0' ';'; }
thousand=$(separators 999)
{ printf 'F_t;a_cm\n'; yes '0;' | head -n 16666666; } > "$dir/short-rows.csv"
{ printf 'F_t;a_cm\n0'; separators 50000000; printf '\n'; } > "$dir/long-row.csv"
{ printf 'F_t;a_cm\n'; yes "1$thousand" | head -n 50000; } > "$dir/wide-rows.csv"
{ separators 50000000; printf 'F_t\n0\n'; } > "$dir/wide-header.csv"
for shape in short-rows long-row wide-rows wide-header; do
    table=$dir/$shape.csv
    cat "$table" > /dev/null
    measure "50 MB $shape, --import" "$program" --import "$table" "$dir/out.zrk"
    measure "50 MB $shape, window's import" "$importer" "$table"
    rm -f "$table" "$dir/out.zrk"
done
