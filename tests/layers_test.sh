#!/bin/sh
# Every include runs downward: a file of src/ includes only its own folder and the layers
# below it. The layers, from the ground up (a layer may use any layer of a lower rank):
#   0 platform   1 core   2 surface (the drawing-surface interface and the recording surface)
#   3 jobs, pictures   4 diagrams   5 report   6 gfx (QPainter, the page printer; Qt Gui)
#   7 cli (Qt Gui, no Widgets)   8 widgets   9 view   10 dialogs   11 app
# usage: layers_test.sh SOURCE_DIR
set -u
src=$1/src
rank_of() {  # folder/file.h -> rank
    case $1 in
        platform/*) echo 0 ;;
        core/*) echo 1 ;;
        surface/*) echo 2 ;;
        jobs/* | pictures/*) echo 3 ;;
        diagrams/*) echo 4 ;;
        report/*) echo 5 ;;
        gfx/*) echo 6 ;;
        cli/*) echo 7 ;;
        widgets/*) echo 8 ;;
        view/*) echo 9 ;;
        dialogs/*) echo 10 ;;
        app/*) echo 11 ;;
        *) echo unknown ;;
    esac
}
failures=0
cd "$src" || exit 1
for file in $(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort); do
    from=$(rank_of "$file")
    [ "$from" = unknown ] && { echo "FAIL: $file is in no layer"; failures=$((failures + 1)); continue; }
    for included in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file"); do
        [ "${included%%/*}" = "${file%%/*}" ] && [ "$(rank_of "$included")" = "$from" ] && continue
        to=$(rank_of "$included")
        if [ "$to" = unknown ] || [ "$to" -ge "$from" ]; then
            echo "FAIL: $file (layer $from) includes $included (layer $to)"
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ] || exit 1
echo "every include runs downward"
