#!/bin/sh
# The Windows build's emulator (cmake/toolchain-mingw64.cmake): runs WINE PROGRAM [ARGS...].
# GoogleTest's listing of a test program at build time (--gtest_list_tests) is tried up to three
# times, each try ended after 35 s: a program under Wine now and then ends at its start without a
# word, or hangs at its start or its end, when many start at once, and a listing that fails fails
# the build. A listing takes well under a second; three tries stay inside the build's discovery
# limit for Wine (tests/CMakeLists.txt).
# Its output is passed on only from the try that succeeded. Every other run is passed through as
# it is.
wine=$1
shift
case " $* " in
  *" --gtest_list_tests "*)
    listing=$(mktemp)
    status=1
    for try in 1 2 3; do
      if timeout -k 1 35 "$wine" "$@" >"$listing"; then
        status=0
        break
      else
        status=$?
      fi
    done
    cat "$listing"
    rm -f "$listing"
    exit "$status"
    ;;
esac
exec "$wine" "$@"
