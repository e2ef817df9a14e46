#!/bin/sh
# Packs the staged pictures into one datafile, in item order:
# 0..10 small data, 11 palette, 12 small data, 13.. the textures.
#   pack_textures.sh DAT STAGE OUT ZERO_PALETTE_PADDING
# The same pictures always give the same bytes, wherever and whenever they
# are packed: -s1 leaves out the file paths and dates `dat` would record,
# and the palette's padding bytes are set to 0.
set -eu
dat=$1 stage=$2 out=$3 zero_padding=$4
tmp="$out.partial"
rm -f "$tmp"
cd "$stage"
"$dat" -s1 -n0 -a -t DATA "$tmp" unused00 unused01 unused02 unused03 unused04 unused05 \
    unused06 unused07 unused08 unused09 unused10 >/dev/null
"$dat" -s1 -n0 -a -t PAL "$tmp" palette.bmp >/dev/null
"$dat" -s1 -n0 -a -t DATA "$tmp" unused12 >/dev/null
"$dat" -s1 -n0 -a -t RLE -bpp 8 "$tmp" $(cat textures.list) >/dev/null
"$zero_padding" "$tmp"
mv "$tmp" "$out"
