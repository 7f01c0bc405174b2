#!/usr/bin/env bash
# Times a rebuild of the game after one battle source file changes, without the compiler cache,
# and compares it with a clean build of the game without the cache: it should take at most a
# twentieth. Both run in a scratch copy of the tree, with the built content copied in.
#
#   tests/bench/rebuild.sh           the rebuild, against the clean build measured last; the first
#                                    run, with none measured yet, times the clean build too
#   tests/bench/rebuild.sh --clean   times the clean build afresh, which takes many minutes
#
# LUMBRA_BENCH_JOBS sets the jobs that the clean build runs at a time (by default one a processor);
# the rebuild runs as many as the clean build that it is compared with.
set -euo pipefail

usage="usage: tests/bench/rebuild.sh [--clean]"
case $#:${1:-} in
0: | 1:--clean) ;;
*) echo "$usage" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/../.."
source scripts/common.sh

touched=src/battle/guild/screen/Main.cpp
record=build/release/clean-build-seconds
jobs=${LUMBRA_BENCH_JOBS:-$(nproc)}
[ -d build/content ] || fail "Build the content first: ./check --bench does."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git ls-files -z --cached --others --exclude-standard |
    tar --null -T - -cf - | tar -xf - -C "$scratch"
mkdir -p "$scratch/build"
cp -a build/content "$scratch/build/"
[ -d node_modules ] && cp -a node_modules "$scratch/"

# build_seconds [CCACHE]: the seconds that building the game takes in the scratch copy.
build_seconds() {
    local start end
    start=$(date +%s.%N)
    (cd "$scratch" && env ${1:+CCACHE_DISABLE=1} \
        cmake --build build/release --parallel "$jobs" --target lumbra >/dev/null)
    end=$(date +%s.%N)
    awk -v start="$start" -v end="$end" 'BEGIN { print end - start }'
}

# about_how_long JOBS: what a clean build takes with that many jobs at a time, roughly: about 11
# minutes of compiling that the jobs share, and nearly 2 that they cannot, the largest files and
# the links (measured: 4.5 minutes at 4 jobs, 2.5 at 15).
about_how_long() {
    awk -v jobs="$1" 'BEGIN {
        minutes = 1.7 + 11 / jobs
        if (minutes < 1.5) print "about a minute"; else printf "about %d minutes\n", minutes + 0.5
    }'
}

(cd "$scratch" && cmake --preset release --log-level=WARNING >/dev/null)
if [ "${1:-}" = --clean ] || [ ! -f "$record" ]; then
    [ "${1:-}" = --clean ] || say "No clean build has been timed yet, so one is timed first"
    say "Timing a clean build of the game without the compiler cache, $jobs jobs at a time," \
        "which takes $(about_how_long "$jobs")"
    clean=$(build_seconds without-cache)
    echo "$clean $jobs" >"$record"
else
    # The rebuild runs as many jobs at a time as the clean build did.
    read -r clean jobs <"$record"
    # The cache makes the whole build quick; only the rebuild below is timed without it.
    build_seconds >/dev/null
fi

touch "$scratch/$touched"
rebuild=$(build_seconds without-cache)
printf 'rebuild after touching %s: %.1f s\n' "$touched" "$rebuild"
printf 'clean build without the compiler cache: %.1f s, %s jobs at a time\n' "$clean" "$jobs"
share=$(awk -v part="$rebuild" -v whole="$clean" 'BEGIN { print part / whole }')
if awk -v share="$share" 'BEGIN { exit !(share <= 0.05) }'; then
    printf 'rebuild over clean build: %.4f (target at most 0.05) ok\n' "$share"
else
    printf 'rebuild over clean build: %.4f (target at most 0.05) MISSED\n' "$share"
    fail "The rebuild takes more than a twentieth of a clean build."
fi
