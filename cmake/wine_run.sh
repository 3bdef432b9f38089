#!/bin/sh
# The Windows build's emulator (cmake/toolchain-mingw64.cmake): runs WINE PROGRAM [ARGS...].
# GoogleTest's listing of a test program at build time (--gtest_list_tests) is run once more
# when it fails: a program under Wine now and then ends at its start without a word when many
# start at once, and a listing that fails fails the build. Its output is passed on only from the
# run that succeeded. Every other run is passed through as it is.
wine=$1
shift
case " $* " in
  *" --gtest_list_tests "*)
    listing=$(mktemp)
    status=0
    "$wine" "$@" >"$listing" || { status=$?; "$wine" "$@" >"$listing" && status=0 || status=$?; }
    cat "$listing"
    rm -f "$listing"
    exit "$status"
    ;;
esac
exec "$wine" "$@"
