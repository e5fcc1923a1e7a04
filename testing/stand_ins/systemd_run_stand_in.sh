#!/bin/bash
# A stand-in for systemd-run where no service manager runs: it records its call, applies the
# --setenv options and starts the command in the background in a session of its own, as a
# transient unit would, then exits; with --wait it runs the command to its end and exits with its
# exit code, as systemd-run --wait does. With --pipe the command's standard input, output and error
# are the caller's. With --user it keeps the user's manager's rules: only a caller whose
# XDG_RUNTIME_DIR is its own reaches it, through the manager's socket (systemd/private) or, with
# --wait or --pipe, only through the user's bus (the socket "bus" there), and the
# command gets the manager's environment (not the caller's) with the --setenv options, its command
# line expanded as the manager does ("$$" a dollar, "${NAME}" and a word "$NAME" a variable).
# Tests link the name systemd-run to it. State lives in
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
pipe=0
user=0
while [ $# -gt 0 ]; do
    case "$1" in
        --collect|--quiet|--no-block) shift ;;
        --user) user=1; shift ;;
        --wait) wait=1; shift ;;
        --pipe) pipe=1; shift ;;
        --unit=*|--property=*) shift ;;
        -p|--property) shift 2 ;;
        --setenv=*) environment+=("${1#--setenv=}"); shift ;;
        --) shift; break ;;
        -*) echo "stand-in: unknown option $1" >&2; exit 1 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "stand-in: no command" >&2; exit 1; }

# Sets "expanded" (not printed: a command substitution would drop trailing newlines).
expand() {
    local word=$1 name
    expanded=""
    if [[ $word =~ ^\$([A-Za-z_][A-Za-z0-9_]*)$ ]]; then
        name=${BASH_REMATCH[1]}
        expanded=${manager[$name]-}
        return
    fi
    while [ -n "$word" ]; do
        if [[ $word == '$$'* ]]; then
            expanded+='$'; word=${word:2}
        elif [[ $word =~ ^\$\{([A-Za-z_][A-Za-z0-9_]*)\}(.*)$ ]]; then
            expanded+=${manager[${BASH_REMATCH[1]}]-}; word=${BASH_REMATCH[2]}
        else
            expanded+=${word:0:1}; word=${word:1}
        fi
    done
}

if [ "$user" = 1 ]; then
    runtime=${XDG_RUNTIME_DIR:-}
    socket=$runtime/systemd/private
    [ "$wait$pipe" = 00 ] || socket=$runtime/bus
    if [ -z "$runtime" ] || [ "$(stat -c %u "$runtime" 2>/dev/null)" != "$(id -u)" ] || [ ! -S "$socket" ]; then
        echo "Failed to connect to bus: No such file or directory" >&2
        exit 1
    fi
    IFS=: read -r _ _ _ _ _ home shell < <(getent passwd "$(id -u)")
    declare -A manager=([HOME]=$home [USER]=$(id -un) [LOGNAME]=$(id -un) [SHELL]=$shell
        [PATH]=/usr/local/bin:/usr/bin:/bin [XDG_RUNTIME_DIR]=$runtime
        [DBUS_SESSION_BUS_ADDRESS]=unix:path=$runtime/bus)
    command=()
    for word in "$@"; do
        expand "$word"
        command+=("$expanded")
    done
    set -- "${command[@]}"
    for name in "${!manager[@]}"; do
        environment=("$name=${manager[$name]}" "${environment[@]}")
    done
    environment=(-i "${environment[@]}")
fi

if [ "$pipe" = 1 ]; then
    if [ "$wait" = 1 ]; then
        setsid --wait env "${environment[@]}" "$@"
        exit $?
    fi
    setsid env "${environment[@]}" "$@" &
    exit 0
fi

if [ "$wait" = 1 ]; then
    setsid --wait env "${environment[@]}" "$@" < /dev/null >> "$dir/output" 2>&1
    exit $?
fi
setsid env "${environment[@]}" "$@" < /dev/null >> "$dir/output" 2>&1 &
exit 0
