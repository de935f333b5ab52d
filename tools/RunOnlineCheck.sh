#!/bin/sh
# Runs one online check script (cmake -P with the given -D arguments, the
# last argument the script) and then stops any hosted-services process the
# check left running, by the pid files in its WORK folder (the first
# argument), also when the check failed half-way.
#   tools/RunOnlineCheck.sh <work folder> <cmake> -DAPP=... -P <check>.cmake
work="$1"
shift
"$@"
code=$?
for pidfile in "$work"/*.pid; do
  [ -f "$pidfile" ] || continue
  kill -TERM "$(cat "$pidfile")" 2>/dev/null
  rm -f "$pidfile"
done
exit $code
