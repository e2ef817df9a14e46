#!/bin/sh
# Packs the sound datafile in item order: 0..50 small data, 51 the losing
# jingle, 52 the winning jingle.
set -eu
dat=$1 stage=$2 out=$3
tmp="$out.partial"
rm -f "$tmp"
cd "$stage"
"$dat" -n0 -a -t DATA "$tmp" $(cat unused.list) >/dev/null
"$dat" -n0 -a -t SAMP "$tmp" lose.wav >/dev/null
"$dat" -n0 -a -t SAMP "$tmp" win.wav >/dev/null
mv "$tmp" "$out"
