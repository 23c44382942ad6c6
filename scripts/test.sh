#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
#   ./scripts/test.sh             the normal build in build/
#   ./scripts/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer
#                                 in build-sanitize/ (benchmarks not built)
#   ./scripts/test.sh --tsan      ThreadSanitizer in build-tsan/: the suites of
#                                 the application core (app/) and the windows
#                                 (ui/) only; not part of CI
# Further arguments go to ctest (for example -R 'DispatchTest\.').
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
config=(-DCMAKE_BUILD_TYPE=Release)
targets=()
labels=()
if [ "${1:-}" = "--tsan" ]; then
  shift
  build=build-tsan
  # One process per test: a suite of several full-size runs would outlast the
  # timeout under the sanitizer.
  config=(-DCMAKE_BUILD_TYPE=Release -DTAVINOR_TSAN=ON -DTAVINOR_BUILD_BENCH=OFF -DTAVINOR_TESTS_PER_SUITE=OFF)
  # Any report fails its test; races inside libraries we do not build are
  # suppressed by scripts/tsan.supp, each with its reason.
  # Huge-allocation tests expect null from a refused allocation, as under
  # --sanitize; the crash-safe save test forks its writers from a threaded process.
  # Qt and FreeImage come from the distribution, without the sanitizer: the
  # memory their own code reaches through libc (malloc, free, memcpy) is not
  # counted as an access of ours, while their locks still count. Every access
  # of our own code is checked; hand-overs through Qt's invisible locks are
  # declared in app/core/threadhandoff.h.
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:allocator_may_return_null=1:max_allocation_size_mb=4096:die_after_fork=0:ignore_noninstrumented_modules=1:suppressions=$PWD/scripts/tsan.supp:${TSAN_OPTIONS:-}"
  labels=(-L '^(app|ui)$')
elif [ "${1:-}" = "--sanitize" ]; then
  shift
  build=build-sanitize
  config=(-DCMAKE_BUILD_TYPE=Release -DTAVINOR_SANITIZE=ON -DTAVINOR_BUILD_BENCH=OFF)
  # Huge-allocation tests expect null from a refused allocation, not an abort;
  # the sanitizer refuses beyond 4 GiB as a machine without over-commit would.
  export ASAN_OPTIONS="allocator_may_return_null=1:max_allocation_size_mb=4096:detect_leaks=1:abort_on_error=0:suppressions=$PWD/scripts/asan.supp:${ASAN_OPTIONS:-}"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
fi

./scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja "${config[@]}" >/dev/null
if [ ${#labels[@]} -gt 0 ]; then
  # Only the test programs of the labelled suites (and what they need), and
  # the generated textures the main window's grain and filters read.
  targets=(--target tavinor_textures $(ninja -C "$build" -t targets all | sed -n 's/^\(tavinor_tests_\(app\|ui\)_[a-z_]*\): phony$/\1/p' \
                       | grep -v -e '_autogen' -e '_lrelease'))
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "${labels[@]}" "$@"
