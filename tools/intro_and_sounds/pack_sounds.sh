#!/bin/sh
# Packs the sound datafile in item order: 0..50 small data, 51 the losing
# jingle, 52 the winning jingle.
# -s1 leaves out the file paths and dates `dat` would record, so the same
# sounds always give the same bytes.
set -eu
dat=$1 stage=$2 out=$3
tmp="$out.partial"
rm -f "$tmp"
cd "$stage"
"$dat" -s1 -n0 -a -t DATA "$tmp" $(cat unused.list) >/dev/null
"$dat" -s1 -n0 -a -t SAMP "$tmp" lose.wav >/dev/null
"$dat" -s1 -n0 -a -t SAMP "$tmp" win.wav >/dev/null
mv "$tmp" "$out"
