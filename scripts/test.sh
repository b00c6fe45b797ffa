#!/usr/bin/env bash
# Builds everything and runs all tests; then builds everything again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs all tests there, while beside it the Debian package is made
# and the program started unpacked from it (scripts/check_package.sh). Then sends random input
# to the sanitizer build's program on a display of its own for 90 seconds (scripts/monkey.sh),
# does tasks by keys in the plain build's program under the Orca screen reader and checks what it
# says (scripts/screen_reader_check.sh), compiles every file with clang for its diagnostics
# (scripts/clang_check.sh), and builds the fuzz targets with clang and runs each for a few
# seconds from the corpus kept in the tree (scripts/fuzz.sh).
# Fails on any failed test (a test program that runs past its time limit fails with its name),
# sanitizer report, finding of the random input, phrase the screen reader did not say, compiler
# warning or error (gcc's or clang's) or fuzz finding (leaks inside system libraries are listed
# in tests/lsan.supp). The summary at the end names the test cases that skipped: CTest reports
# their programs as skipped, not passed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=${jobs:-$(nproc)}
source scripts/build_env.sh
phase() { echo "== $1 (${SECONDS} s so far, $jobs jobs)"; }
# Every test program has a time limit of its own (cmake/VornatModules.cmake); an entry added
# without one gets this one.
timeout=120
# The test cases that skipped in a build's last ctest run, one a line: "program: Suite.Case"
# (GoogleTest's line for a skipped case, with its time, in CTest's log of the programs' output).
skipped_cases() {
  awk '/^[0-9]+\/[0-9]+ Test: / { program = $3 }
       /^\[  SKIPPED \] [^ ]+ \([0-9]+ ms\)$/ { print program ": " $4 }' \
    "$1/Testing/Temporary/LastTest.log" | sort -u
}
skips=""
count_skips() {  # count_skips BUILD NAME: says how many cases skipped, kept with their names for the end
  local cases count=0
  cases=$(skipped_cases "$1")
  [ -z "$cases" ] || count=$(wc -l <<<"$cases")
  echo "$2 build: $count test cases skipped"
  skips+="$2 build: $count test cases skipped"$'\n'
  [ -z "$cases" ] || skips+="$(sed 's/^/  /' <<<"$cases")"$'\n'
}

# Both builds keep line tables only (-g1): the sanitizers' reports and a debugger's stack still
# name every line, and full debug information took half the time of the build.
phase "plain build"
# The platform layer's folders use one another in one direction only.
bash scripts/check_layers.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DVORNAT_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
# Each test program runs its cases twice in one process (shuffled each time), so a case that
# leaves state behind for the next run of itself or another fails here.
GTEST_REPEAT=2 QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs" \
  --timeout "$timeout"
count_skips build plain

# The window tests once more, natively on Wayland: each program on a headless compositor of its
# own (tests/kit/kit.cpp), once, where windows are activated when the compositor says so and
# tell no place. (The small screen and large text programs name an offscreen screen of their own:
# on Wayland they would run offscreen again.) The cases that do not hold there yet, each with why:
wayland_excluded=(
  # Placement: a Wayland compositor tells every window at 0,0, so where a dialog lands against
  # its owner or the screen cannot be read back.
  Frames.DialogsArePlacedFromTheClientAreaBelowTheMenuBar
  Frames.DialogsOpenOnTheScreenTheirFramesCounted
  Services.QtsOwnDialogsOpenCentredOverTheWindowThatAsked
  # Leaving a window: this one takes its dialog for left once Qt's active window is cleared
  # (QApplication::setActiveWindow(nullptr)); on Wayland the compositor's focus stays on it, so
  # Qt still takes it for active and the result written after is told.
  Access.AResultIsATabStopInItsPlaceAndIsToldWhenWritten
  # Activation: Transfer brings the data sheet to the front, which sway does only for a request
  # naming a recent input event. Given one by a key through the compositor (kit::activateByInput)
  # the case holds, but sway then no longer focused the windows the program's next cases opened.
  DataSheetWindows.PhrasesAreJoinedInListOrderAndTransferredToTheirSection
)
phase "window tests on Wayland"
# Qt 6.4.2's Wayland client (Debian 12's) has a race in its event thread (not in our code)
# that now and then ends a program that opens and closes many windows quickly, more often on a
# loaded machine: libwayland's "wl_proxy_unref: Assertion `proxy->refcount > 0' failed" (or a
# segmentation fault). A pass whose only failures are programs that ended so, with
# no case failed and none timed out, runs them again, twice at most; any other failure stands.
wayland_pass() {
  GTEST_FILTER="-$(IFS=:; echo "${wayland_excluded[*]}")" GTEST_REPEAT=1 QT_QPA_PLATFORM=wayland \
    ctest --test-dir build -L gui -E 'test_shell_small_screen|test_shell_large_text' --output-on-failure \
    --timeout "$timeout" "$@"
}
# At most four at once: each program has a compositor of its own, and the windows answer late
# on a machine loaded further.
if ! wayland_pass -j "$((jobs < 4 ? jobs : 4))" --output-log build/wayland.log; then
  for again in 1 2; do
    if grep -q -e '\[  FAILED  \]' -e '\*\*\*Timeout' -e '\*\*\*Failed' build/wayland.log; then exit 1; fi
    echo "== programs ended in Qt's Wayland client (no case failed): those programs once more"
    if wayland_pass --rerun-failed --output-log build/wayland.log; then break; fi
    if [ "$again" = 2 ]; then exit 1; fi
  done
fi

phase "sanitizer build"
# Beside it goes the Debian package of the plain build, unpacked and started: one core's work,
# mostly waiting. (The fuzz targets' build beside it too was slower than one after the other.)
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
bash scripts/check_package.sh --test build >build/check_package.log 2>&1 &
package=$!
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DVORNAT_SANITIZE=ON \
  -DVORNAT_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout "$timeout"
count_skips build-asan sanitizer
wait "$package" || { cat build/check_package.log; echo "check_package: FAILED"; exit 1; }
tail -n 2 build/check_package.log

# After the package check, so that nothing else loads the machine while the windows must answer.
phase "random input to the windows"
bash scripts/monkey.sh build-asan

# Under a real screen reader: what Orca says while tasks are done by keys (about 45 s).
phase "screen reader"
bash scripts/screen_reader_check.sh --program build/shell/vornat

# The program is gcc's (README: "Compilers"), but an editor built on clang shows clang's view of
# each file: the tree must hold no error there either.
phase "clang check"
jobs=$jobs bash scripts/clang_check.sh

phase "fuzz targets"
FUZZ_SECONDS=${FUZZ_SECONDS:-4} jobs=$jobs bash scripts/fuzz.sh
phase "done"
echo -n "$skips"
