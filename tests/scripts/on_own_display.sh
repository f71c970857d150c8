#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb), as `xvfb-run -a` does,
# but safely when many start at once (ctest -j): xvfb-run steps to the next
# display number after a clash, so that racing starters keep clashing, and
# after ten tries it runs the command without any server. Here each try
# takes a random number, a server that loses the number to another is just
# another try, and the command never runs without its own server.
# Usage: on_own_display.sh "SERVER ARGS" COMMAND [ARG...]
set -uo pipefail
server_args="$1"
shift
work="$(mktemp -d "${TMPDIR:-/tmp}/own-display-XXXXXX")"
server=""
child=""
stop() {
    [ -n "$child" ] && kill "$child" 2> /dev/null
    [ -n "$server" ] && kill "$server" 2> /dev/null && wait "$server" 2> /dev/null
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

auth="$work/Xauthority"
: > "$auth"
cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
mkfifo "$work/ready"
display=""
for _ in $(seq 100); do
    n=$((200 + RANDOM % 1800))
    [ -e "/tmp/.X$n-lock" ] && continue
    xauth -f "$auth" add ":$n" . "$cookie" > /dev/null 2>&1
    # The server writes its display number to fd 3 once it takes clients;
    # one that cannot have the number exits, and the read sees no number.
    # shellcheck disable=SC2086
    Xvfb ":$n" $server_args -nolisten tcp -auth "$auth" -displayfd 3 3> "$work/ready" >> "$work/server.log" 2>&1 &
    server=$!
    shown=""
    read -r shown < "$work/ready"
    if [ -n "$shown" ]; then
        display="$shown"
        break
    fi
    wait "$server" 2> /dev/null
    server=""
    xauth -f "$auth" remove ":$n" > /dev/null 2>&1
done
if [ -z "$display" ]; then
    echo "on_own_display.sh: no X server could be started" >&2
    cat "$work/server.log" >&2
    exit 1
fi

# In the background, so that a stop (ctest's time limit) reaches it here.
DISPLAY=":$display" XAUTHORITY="$auth" "$@" &
child=$!
wait "$child"
status=$?
child=""
exit "$status"
