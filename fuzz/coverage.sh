#!/bin/sh
# Line and branch coverage of the project's own sources reached by the fuzzers' corpora, with
# clang's source-based coverage (clang and the llvm tools of the same version):
#   sh fuzz/coverage.sh BUILD_DIR [EXTRA_CORPUS_ROOT]
# Builds the fuzzers, without sanitizers, with coverage instrumentation in BUILD_DIR; replays each
# target's seed corpus (and EXTRA_CORPUS_ROOT/<target>, such as a run's BUILD_DIR/fuzz/corpus,
# when given) once; prints llvm-cov's report over source/. The merged profile stays in
# BUILD_DIR/coverage.profdata for llvm-cov show.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$1
extra=${2:-}
sdk=$(sh "$root/scripts/vst3sdk.sh" build)
llvm=${LLVM_SUFFIX:-}
flags="-fprofile-instr-generate -fcoverage-mapping"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DVST3_SDK_ROOT="$sdk" -DJESTOMAT_FUZZ=ON \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build" -j"${JESTOMAT_JOBS:-6}" --target fuzzers >/dev/null

profiles=$build/coverage-profiles
rm -rf "$profiles"
mkdir -p "$profiles"
# The binaries for llvm-cov: the first is its positional one, the others come with -object.
set --
for corpus in "$here"/*/corpus; do
    target=$(basename "$(dirname "$corpus")")
    fuzzer=$build/fuzz/${target}_fuzzer
    # -runs=0: every input of the corpora once, then stop. %m keeps one file per binary.
    export LLVM_PROFILE_FILE="$profiles/$target-%m.profraw"
    if [ -n "$extra" ] && [ -d "$extra/$target" ]; then
        replayed() { "$fuzzer" -runs=0 "$corpus" "$extra/$target"; }
    else
        replayed() { "$fuzzer" -runs=0 "$corpus"; }
    fi
    if ! replayed >"$profiles/$target.log" 2>&1; then
        echo "coverage: $target fails on its corpus (log: $profiles/$target.log)" >&2
        exit 1
    fi
    if [ $# -eq 0 ]; then
        set -- "$fuzzer"
    else
        set -- "$@" -object "$fuzzer"
    fi
done
unset LLVM_PROFILE_FILE

llvm-profdata"$llvm" merge -sparse "$profiles"/*.profraw -o "$build/coverage.profdata"
# llvm-cov warns of mismatched data for the few functions that the build compiles more than once
# under one name, such as the fuzzers' entry point, which each binary defines its own way; the
# project's sources are compiled once, into the libraries that every binary links.
llvm-cov"$llvm" report "$@" -instr-profile="$build/coverage.profdata" "$root/source" 2>&1 |
    grep -v "functions have mismatched data" |
    sed "s|$root/||"
