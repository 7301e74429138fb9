#!/usr/bin/env bash
# Builds the fuzz configuration into build-fuzz/ (clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every fuzz target for
# ZV_FUZZ_SECONDS seconds (60 by default) from its seeds and kept regressions.
# Fails on any finding; the finding's input is left in build-fuzz/fuzz/findings/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-fuzz"
seconds=${ZV_FUZZ_SECONDS:-60}
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DZV_FUZZ=ON -DZV_BUILD_BENCH=OFF
# The build runs its own generators, instrumented too; their leaks at exit are not findings.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" --target zv_fuzz --parallel "$(nproc)"

# Input size limits of the real formats: a preset text, a record with its
# segment figures and a few planes, small image and texture files; an image
# to save, and one read for its metadata, may hold texts beyond a JPEG
# segment's 64 KB; a reader's reply holds such a file's record, a picture
# answer a small picture.
declare -A maxLen=([preset]=16384 [hostrecord]=4096 [imagefile]=65536 [imagesave]=196608 [metadata]=262144
                   [texturefile]=65536 [cloudreply]=65536 [readerreply]=262144 [fileinfo]=262144
                   [pictureanswer]=65536)
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks are looked for once the time is up, over every input kept: full
# allocation stacks (so the suppressions can name frames of the system's
# libraries) slow each run too much to have them while fuzzing.
fuzzing=detect_leaks=0
replaying=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=20
# Those stacks make an input with many entries (10 000 IPTC keywords) about
# fifteen times slower: the replay's own limit per input.
replayTimeout=120
# The cloud-reply target's data lives on the QML engine's heap, which is mapped
# memory the leak checker does not scan: everything it holds would show as
# lost. Its replay looks for memory errors only.
declare -A replayingOf=([cloudreply]=detect_leaks=0)
# Quoted: the checkout's path may hold blanks.
export LSAN_OPTIONS="suppressions='$top/fuzz/lsan.supp'"
status=0
for t in preset hostrecord imagefile imagesave metadata texturefile cloudreply readerreply fileinfo pictureanswer; do
  corpus="$build/fuzz/corpus/$t"
  findings="$build/fuzz/findings/$t"
  mkdir -p "$corpus" "$findings"
  inputs=("$corpus" "$build/fuzz/seeds/$t")
  [ -d "$top/fuzz/regressions/$t" ] && inputs+=("$top/fuzz/regressions/$t")
  options=(-max_len="${maxLen[$t]}" -dict="$top/fuzz/dictionaries/$t.dict"
           -artifact_prefix="$findings/" -print_final_stats=1)
  echo "== fuzz_$t for ${seconds}s"
  if ! ASAN_OPTIONS=$fuzzing "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 "${options[@]}" "${inputs[@]}" \
      || ! ASAN_OPTIONS=${replayingOf[$t]:-$replaying} "$build/bin/fuzz_$t" -runs=0 -timeout="$replayTimeout" "${options[@]}" "${inputs[@]}"; then
    echo "fuzz_$t found a fault; its input is in $findings" >&2
    status=1
  fi
done
exit $status
