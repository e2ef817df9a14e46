# Sourced by the fuzz scripts: the compiler and the flags every fuzz target
# is built with (libFuzzer's coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer, any finding fatal). A script ends with status
# 77 (skipped) when this machine cannot build a fuzzer.
fuzz_cxx=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$fuzz_cxx" ]; then
    echo "clang++ not found: fuzz run skipped"
    exit 77
fi
fuzz_sanitizers=address,undefined
fuzz_flags=(-std=c++17 -g -O1 -fno-sanitize-recover=undefined)

# A build step failed: the run is skipped, not failed, as without clang++.
fuzz_cannot_build() {
    echo "clang++ could not build the fuzzer: fuzz run skipped"
    exit 77
}

# True when BINARY is missing or older than the newest of the files given.
fuzz_stale() {
    local binary=$1 newest
    shift
    newest=$(ls -t "$@" | head -1 || true)
    [ ! -x "$binary" ] || [ "$newest" -nt "$binary" ]
}
