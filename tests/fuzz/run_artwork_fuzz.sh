#!/bin/bash
# Builds the artwork check's fuzz target with clang++ (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) straight from the sources,
# linked with the system's Allegro, and runs it over the committed corpus.
#   run_artwork_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS [extra libFuzzer options]
# New inputs go to BUILD_DIR/artwork_corpus, never into the committed corpus.
# Exits 77 (skipped) when clang++ cannot build a fuzzer here.
set -euo pipefail
src=$1
build=$(mkdir -p "$2" && cd "$2" && pwd)
seconds=$3
shift 3

source "$(dirname "$0")/fuzz_compiler.sh"
mkdir -p "$build/artwork_corpus"
sources=("$src"/src/artwork/*.cpp "$src"/src/fileio/*.cpp)
binary="$build/artwork_check_fuzz"
if fuzz_stale "$binary" "${sources[@]}" "$src"/src/artwork/*.h "$src/tests/fuzz/artwork_check_fuzz.cpp"; then
    # shellcheck disable=SC2046
    "$fuzz_cxx" "${fuzz_flags[@]}" -fsanitize=fuzzer,$fuzz_sanitizers \
        -I"$src/src" "$src/tests/fuzz/artwork_check_fuzz.cpp" "${sources[@]}" \
        $(pkg-config --cflags --libs allegro) -o "$binary.new" || fuzz_cannot_build
    mv "$binary.new" "$binary"
fi
cd "$build"
export ASAN_OPTIONS=detect_leaks=0
exec "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -dict="$src/tests/fuzz/artwork.dict" "$@" artwork_corpus "$src/tests/fuzz/artwork_corpus"
