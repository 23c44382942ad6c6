#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) in build-fuzz/ and runs each of them.
#   ./scripts/fuzz.sh [SECONDS] [TARGET...]   every target (or those named) for
#                                             SECONDS each (default 60)
#   ./scripts/fuzz.sh --seeds                 writes the seed corpora again with
#                                             the program's writers (normal build)
# Environment:
#   FUZZ_JOBS        targets fuzzed at the same time (default 1); each still
#                    gets its full SECONDS
#   FUZZ_BUILD_JOBS  compiler processes (default: the number of cores)
# Inputs a run finds go to build-fuzz/corpus/<target>/ and grow from run to
# run; crashes, leaks and failed checks go to build-fuzz/artifacts/<target>/.
# A found fault is mended, and its input added to tests/fuzz/corpus/<target>/,
# which the normal test run replays (test tavinor_tests_fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

if [ "${1:-}" = "--seeds" ]; then
  ./scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --parallel "$build_jobs" --target tavinor_fuzz_seeds
  build/out/bin/tavinor_fuzz_seeds tests/fuzz/corpus data >/dev/null
  exit 0
fi

seconds=${1:-60}
shift || true
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS] [TARGET...] | --seeds" >&2; exit 2 ;;
esac

# The fuzzer lives in clang's runtime package; the normal build needs neither.
./scripts/install-deps.sh
missing=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # The list in tests/fuzz/CMakeLists.txt: set(TAVINOR_FUZZ_TARGETS name ...)
  targets=($(sed -n '/^set(TAVINOR_FUZZ_TARGETS/,/)/p' tests/fuzz/CMakeLists.txt \
             | sed -e 's/set(TAVINOR_FUZZ_TARGETS//' -e 's/)//' | tr -s ' ' '\n' | grep -v '^$'))
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DTAVINOR_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$build_jobs" --target $(printf 'tavinor_fuzz_%s ' "${targets[@]}")

export QT_QPA_PLATFORM=offscreen
# FreeImage's own faults are suppressed as in the sanitizer test run (see the file).
export ASAN_OPTIONS="suppressions=$root/scripts/asan.supp:detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

run_one() {
  local t=$1
  local work=build-fuzz/corpus/$t artifacts=build-fuzz/artifacts/$t tmp=build-fuzz/tmp/$t
  mkdir -p "$work" "$artifacts" "$tmp"
  # -close_fd_mask=1: the program's own progress lines on standard output are not wanted here.
  local rc=0
  TMPDIR=$root/$tmp build-fuzz/out/bin/tavinor_fuzz_"$t" \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 -close_fd_mask=1 -print_final_stats=1 \
    -dict=tests/fuzz/dict/"$t".dict -artifact_prefix="$artifacts"/ \
    "$work" tests/fuzz/corpus/"$t" >build-fuzz/"$t".log 2>&1 || rc=$?
  rm -rf "$tmp"
  return $rc
}

failed=0
pids=()
names=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-1}" ]; do sleep 1; done
  echo "fuzzing $t for $seconds s"
  run_one "$t" &
  pids+=($!)
  names+=("$t")
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "FAULT in ${names[$i]}: see build-fuzz/${names[$i]}.log and build-fuzz/artifacts/${names[$i]}/" >&2
    failed=1
  fi
done

printf '\n%-16s %12s %8s %8s %8s\n' target executions exec/s cov features
for t in "${targets[@]}"; do
  log=build-fuzz/$t.log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  printf '%-16s %12s %8s %8s %8s\n' "$t" "${execs:--}" "${rate:--}" "${cov:--}" "${ft:--}"
done
exit $failed
