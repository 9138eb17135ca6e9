#!/usr/bin/env bash
# Runs a test program on a real X server of its own: a private Xvfb display (its cookie known to this run
# only, no TCP), QT_QPA_PLATFORM=xcb. Faults that the offscreen platform hides (a crash in a destructor,
# focus and activation without a window manager) show there. Where no X server can start, it says so and
# exits 77, which CTest counts as skipped.
#
# usage: tools/xvfb-teste.sh program [arguments...]
set -u

pula() {
    echo "No X server could start ($1): this run on X is skipped." >&2
    exit 77
}

command -v Xvfb >/dev/null || pula "Xvfb is not installed"
command -v xauth >/dev/null || pula "xauth is not installed"
pasta=$(mktemp -d) || pula "no temporary folder"
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -rf "$pasta"' EXIT

# The server reads every cookie of its file; the client finds its own under the display number.
touch "$pasta/auth"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$pasta/auth" add :0 . "$cookie" || pula "no cookie"
Xvfb -displayfd 3 -auth "$pasta/auth" -nolisten tcp -screen 0 1280x1024x24 3>"$pasta/display" 2>"$pasta/log" &
xvfb=$!
# The server writes its display once it listens; a busy machine may take many seconds over its start, so only a server
# that neither ends nor answers for a minute is given up.
for _ in $(seq 600); do
    [ -s "$pasta/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || pula "Xvfb ended: $(tail -1 "$pasta/log")"
    sleep 0.1
done
[ -s "$pasta/display" ] || pula "Xvfb did not answer"
display=":$(tr -d '\n' <"$pasta/display")"
xauth -q -f "$pasta/auth" add "$display" . "$cookie" || pula "no cookie"

DISPLAY=$display XAUTHORITY="$pasta/auth" QT_QPA_PLATFORM=xcb "$@"
