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
binaries=""
for corpus in "$here"/*/corpus; do
    target=$(basename "$(dirname "$corpus")")
    fuzzer=$build/fuzz/${target}_fuzzer
    dirs=$corpus
    if [ -n "$extra" ] && [ -d "$extra/$target" ]; then
        dirs="$corpus $extra/$target"
    fi
    # -runs=0: every input of the corpora once, then stop. %m keeps one file per binary.
    # shellcheck disable=SC2086
    LLVM_PROFILE_FILE="$profiles/$target-%m.profraw" "$fuzzer" -runs=0 $dirs >/dev/null 2>&1
    binaries="$binaries $fuzzer"
done

llvm-profdata$llvm merge -sparse "$profiles"/*.profraw -o "$build/coverage.profdata"
# The first binary is llvm-cov's positional one, the others come with -object.
objects=$(echo "$binaries" | sed 's/^ //; s/ / -object /g')
# shellcheck disable=SC2086
llvm-cov$llvm report $objects -instr-profile="$build/coverage.profdata" "$root/source" |
    sed "s|$root/||"
