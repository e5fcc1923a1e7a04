#!/bin/bash
# A stand-in for systemd-run where no service manager runs: it records its call, applies the
# --setenv options and starts the command in the background in a session of its own, as a
# transient unit would, then exits; with --wait it runs the command to its end and exits with its
# exit code, as systemd-run --wait does. Tests link the name systemd-run to it. State lives in
# $TELVO_STAND_IN_DIR:
#   calls        every call, one line: the name and the arguments joined by "|"
#   call_times   the time of every call, one line: seconds since boot, as /proc/uptime has them
#   fail/exit    the exit code of every call (nothing is started); a line goes to stderr
#   hang         the call never ends
#   output       the started command's standard output and error (appended)
set -u
dir=${TELVO_STAND_IN_DIR:?}

(IFS='|'; printf '%s\n' "systemd-run|$*") >> "$dir/calls"
read -r uptime _ < /proc/uptime
echo "$uptime" >> "$dir/call_times"

if [ -e "$dir/hang" ]; then
    exec sleep infinity
fi
if [ -e "$dir/fail/exit" ]; then
    echo "  stand-in failure  " >&2
    exit "$(cat "$dir/fail/exit")"
fi

environment=()
wait=0
while [ $# -gt 0 ]; do
    case "$1" in
        --collect|--user|--quiet|--no-block) shift ;;
        --wait) wait=1; shift ;;
        --unit=*) shift ;;
        -p|--property) shift 2 ;;
        --setenv=*) environment+=("${1#--setenv=}"); shift ;;
        --) shift; break ;;
        -*) echo "stand-in: unknown option $1" >&2; exit 1 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "stand-in: no command" >&2; exit 1; }

if [ "$wait" = 1 ]; then
    setsid --wait env "${environment[@]}" "$@" < /dev/null >> "$dir/output" 2>&1
    exit $?
fi
setsid env "${environment[@]}" "$@" < /dev/null >> "$dir/output" 2>&1 &
exit 0
