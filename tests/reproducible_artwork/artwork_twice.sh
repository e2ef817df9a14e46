#!/bin/sh
# Draws and packs all the artwork twice, in two folders of different names
# and depths with the staged files dated decades apart and another time
# zone, and compares the results byte for byte with each other and with the
# build's own artwork.
#   artwork_twice.sh WORK OUT DAT ZERO_PADDING MAKE_TEXTURES MAKE_SOUNDS MAKE_SKIN MAKE_INTRO TOOLS_SOURCE MAKE_SAMPLE
set -eu
work=$1 out=$2 dat=$3 zero_padding=$4 make_textures=$5 make_sounds=$6 make_skin=$7 make_intro=$8 tools=$9 make_sample=${10}
rm -rf "$work"

draw() {  # folder, date of the staged files
    folder=$1
    mkdir -p "$folder/stage-textures" "$folder/stage-sounds"
    "$make_textures" "$folder/stage-textures"
    "$make_sounds" "$folder/stage-sounds"
    touch -d "$2" "$folder"/stage-textures/* "$folder"/stage-sounds/*
    sh "$tools/textures/pack_textures.sh" "$dat" "$folder/stage-textures" "$folder/textures.dat" "$zero_padding"
    sh "$tools/intro_and_sounds/pack_sounds.sh" "$dat" "$folder/stage-sounds" "$folder/sounds.dat"
    cp "$folder/stage-textures/palette.bmp" "$folder/palette.bmp"
    "$make_skin" "$folder/skin.bmp"
    "$make_intro" "$folder/intro.bmp"
    "$make_sample" "$folder/sample.map"
}

TZ=UTC draw "$work/one" "2001-02-03 04:05:06"
TZ=Asia/Tokyo draw "$work/a/much/deeper/folder/two" "2031-12-30 23:59:00"

status=0
for f in textures.dat sounds.dat palette.bmp skin.bmp intro.bmp sample.map; do
    for other in "$work/a/much/deeper/folder/two/$f" "$out/$f"; do
        if cmp "$work/one/$f" "$other"; then :; else status=1; fi
    done
    if grep -q -a -e "$work" -e "-2001, " -e "-2031, " "$work/one/$f"; then
        echo "$f names a build folder or date"
        status=1
    fi
done
[ $status -eq 0 ] && echo "textures.dat, sounds.dat, the bitmaps and the sample level: the same bytes in every build"
exit $status
