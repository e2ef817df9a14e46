#!/bin/bash
# Builds a fuzz target with clang++ (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) straight from the sources and runs it over the
# committed corpus of level files.
#   [FUZZ_TARGET=map_check_fuzz] run_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS [extra libFuzzer options]
# The target is the level loader's (level_load_fuzz) unless FUZZ_TARGET
# names another file of tests/fuzz. New inputs go to BUILD_DIR/corpus (for
# the loader) or BUILD_DIR/corpus-TARGET, never into the committed corpus.
# Exits 77 (skipped) when clang++ cannot build a fuzzer here.
set -euo pipefail
src=$1
build=$2
seconds=$3
shift 3

source "$(dirname "$0")/fuzz_compiler.sh"
target=${FUZZ_TARGET:-level_load_fuzz}
corpus=corpus
sources=("$src"/src/levelfile/*.cpp "$src"/src/fileio/*.cpp "$src"/src/model/level.cpp "$src"/src/model/level_settings.cpp
         "$src"/src/model/nav_point.cpp "$src"/src/model/vector.cpp "$src"/src/model/world.cpp)
flags=(-I"$src/src")
if [ "$target" = map_check_fuzz ]; then
    # kzx7map's checks and reports; the weapon table needs Allegro's headers and library.
    corpus=corpus-$target
    sources+=("$src"/src/model/cell_geometry.cpp "$src"/src/model/object_kind.cpp "$src"/src/model/helpers.cpp "$src"/src/match/game_tables.cpp
              "$src"/src/check/*.cpp "$src"/programs/kzx7map/level_check.cpp
              "$src"/programs/kzx7map/record_lines.cpp "$src"/programs/kzx7map/number_form.cpp
              "$src"/programs/kzx7map/check_report.cpp "$src"/programs/kzx7map/json_text.cpp)
    flags+=(-I"$src/programs/kzx7map" $(pkg-config --cflags --libs allegro))
fi
mkdir -p "$build/$corpus"
binary="$build/$target"
if fuzz_stale "$binary" "${sources[@]}" "$src"/src/levelfile/*.h "$src"/src/model/*.h "$src/tests/fuzz/$target.cpp"; then
    "$fuzz_cxx" "${fuzz_flags[@]}" -fsanitize=fuzzer,$fuzz_sanitizers \
        "$src/tests/fuzz/$target.cpp" "${sources[@]}" "${flags[@]}" -o "$binary.new" || fuzz_cannot_build
    mv "$binary.new" "$binary"
fi
cd "$build"
export ASAN_OPTIONS=detect_leaks=0
exec "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "$@" "$corpus" "$src/tests/fuzz/corpus"
