#!/bin/bash
# Builds the fuzz target over a whole `kzx7map check` run with clang++ (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) from the sources of the
# shared module and kzx7map, and runs it over the committed corpus.
#   run_whole_check_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS [extra libFuzzer options]
# New inputs go to BUILD_DIR/whole_check_corpus, never into the committed
# corpus. Exits 77 (skipped) when clang++ cannot build a fuzzer here.
set -euo pipefail
src=$1
build=$2
seconds=$3
shift 3

source "$(dirname "$0")/fuzz_compiler.sh"
objects="$build/whole_check_objects"
mkdir -p "$build/whole_check_corpus" "$objects"
flags=("${fuzz_flags[@]}" -fsanitize=fuzzer-no-link,$fuzz_sanitizers -I"$src/src" -I"$src/programs/kzx7map")
sources=("$src"/src/{fileio,artwork,model,screen,levelfile,pictures,topview,render,gui,match,check}/*.cpp "$src"/programs/kzx7map/*.cpp
         "$src/tests/fuzz/whole_check_fuzz.cpp")
binary="$build/whole_check_fuzz"
if fuzz_stale "$binary" "${sources[@]}" "$src"/src/*/*.h "$src"/programs/kzx7map/*.h; then
    # One object per source, two at a time; kzx7map's main becomes a
    # function the target calls.
    rm -f "$objects"/*.o
    if ! printf '%s\n' "${sources[@]}" | xargs -P 2 -I{} bash -c '
            f={}; name=$(echo "$f" | tr / _)
            extra=(); [ "$(basename "$f")" = main.cpp ] && extra=(-Dmain=kzx7map_main)
            exec "$0" "${@}" "${extra[@]}" -c "$f" -o "'"$objects"'/$name.o"' "$fuzz_cxx" "${flags[@]}"; then
        fuzz_cannot_build
    fi
    "$fuzz_cxx" -fsanitize=fuzzer,$fuzz_sanitizers "$objects"/*.o $(pkg-config --libs allegro loadpng) -o "$binary.new"
    mv "$binary.new" "$binary"
fi
cd "$build"
export ASAN_OPTIONS=detect_leaks=0
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 "$@" \
    whole_check_corpus "$src/tests/fuzz/whole_check_corpus"
