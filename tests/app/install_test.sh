#!/bin/sh
# Installing into a fresh prefix puts the program folder (executable, BMP/, Help/, the examples),
# the link in bin/, the desktop entry, the job file type, the icons, the AppStream record, the
# manual pages and the copyright file in place, and the program started through the link finds
# its pictures.
# usage: install_test.sh CMAKE BUILD_DIR JOBFILE PROGRAM_DIR (the program folder below the prefix)
set -u
cmake=$1
build=$2
jobs=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
relative_dir=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

"$cmake" --install "$build" --prefix "$prefix" > "$prefix/install.log" 2>&1 ||
    { cat "$prefix/install.log" >&2; fail "cmake --install failed"; }

program_dir=$prefix/$relative_dir
[ -x "$program_dir/zarkelon" ] || fail "no executable in $relative_dir"
[ -L "$prefix/bin/zarkelon" ] || fail "bin/zarkelon is not a link"
[ "$(readlink "$prefix/bin/zarkelon")" = "../$relative_dir/zarkelon" ] ||
    fail "bin/zarkelon is not a relative link to the program folder"
for picture in floor,middle256 mat,middle256 floor,edge256 mat,edge256 floor,corner256 \
    mat,corner256; do
    [ -s "$program_dir/BMP/$picture.bmp" ] || fail "BMP/$picture.bmp missing"
done
for page in index method sp63 inputs results menu jobs import examples; do
    [ -s "$program_dir/Help/$page.html" ] || fail "Help/$page.html missing"
done
[ -s "$program_dir/Help/style.css" ] || fail "Help/style.css missing"
[ -s "$program_dir/examples/worked-examples.zrk" ] || fail "the example job file is missing"
cmp -s "$program_dir/examples/floor-columns.csv" "$(dirname "$jobs")/floor-columns.csv" ||
    fail "the sample table is missing or not the one of examples/"

desktop=$prefix/share/applications/io.github.zarkelon.Zarkelon.desktop
[ -s "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=zarkelon %f' "$desktop" || fail "desktop entry: Exec"
grep -qx 'Icon=zarkelon' "$desktop" || fail "desktop entry: Icon"
grep -qx 'MimeType=application/x-zarkel-document;' "$desktop" || fail "desktop entry: MimeType"
grep -q '^Actions=' "$desktop" && fail "desktop entry offers more than open"
mime=$prefix/share/mime/packages/zarkelon-mime.xml
[ -s "$mime" ] || fail "no MIME package"
grep -q '<mime-type type="application/x-zarkel-document">' "$mime" || fail "MIME type name"
grep -q '<glob pattern="\*.zrk"/>' "$mime" || fail "MIME glob"

[ -s "$prefix/share/metainfo/io.github.zarkelon.Zarkelon.metainfo.xml" ] || fail "no AppStream record"
for page in man/man1/zarkelon.1.gz man/ru/man1/zarkelon.1.gz; do
    gzip -t "$prefix/share/$page" 2> /dev/null || fail "share/$page is no compressed page"
done
gzip -dc "$prefix/share/man/ru/man1/zarkelon.1.gz" | grep -q '^\.SH ОПИСАНИЕ' ||
    fail "share/man/ru/man1/zarkelon.1.gz is not the Russian page"
[ -s "$prefix/share/doc/zarkelon/copyright" ] || fail "no copyright file"

png_signature=89504e470d0a1a0a
for size in 16 32 48 128; do
    for icon in apps/zarkelon mimetypes/application-x-zarkel-document; do
        file=$prefix/share/icons/hicolor/${size}x$size/$icon.png
        [ "$(od -An -tx1 -N8 "$file" 2> /dev/null | tr -d ' \n')" = $png_signature ] ||
            fail "$file is not a PNG"
        # The IHDR chunk's width and height, big-endian.
        [ "$(od -An -tu4 --endian=big -j16 -N8 "$file" | tr -s ' ' | sed 's/^ //;s/ $//')" = \
            "$size $size" ] || fail "$file is not $size x $size"
    done
done

# Started through the link from elsewhere, the program reads its pictures from the program
# folder: the page with the pyramid differs from the one a copy without BMP/ beside it draws.
mkdir "$prefix/bare" && cp "$program_dir/zarkelon" "$prefix/bare/zarkelon"
cd /
"$prefix/bin/zarkelon" --report "$program_dir/examples/worked-examples.zrk" > /dev/null ||
    fail "the installed program does not run"
"$prefix/bin/zarkelon" --png "$prefix/with.png" --pyramid "$jobs" || fail "export through the link"
"$prefix/bare/zarkelon" --png "$prefix/without.png" --pyramid "$jobs" || fail "export of the copy"
cmp -s "$prefix/with.png" "$prefix/without.png" && fail "the pictures were not found via the link"
echo "install layout as expected"
