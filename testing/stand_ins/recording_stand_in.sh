#!/bin/bash
# A recording stand-in for systemctl, useradd and chown, chosen by the name it is called by (tests
# link those names to it). State lives in $TELVO_STAND_IN_DIR:
#   calls                 every call, one line: the name and the arguments joined by "|"
#   system/               the unit directory: a unit whose file is here is "loaded"
#   units/<unit>/<prop>   a property that "systemctl show" prints instead
#   units/<unit>/active   the unit runs ("start" makes it, "stop" removes it)
#   fail/<name>-<verb>    the exit code of that call (verb: the first argument); a line goes to stderr
#   crash/<name>-<verb>   that call ends by a signal
set -u
dir=${TELVO_STAND_IN_DIR:?}
name=$(basename "$0")
verb=${1:-}

(IFS='|'; printf '%s\n' "$name|$*") >> "$dir/calls"

if [ -e "$dir/crash/$name-$verb" ]; then
    kill -KILL $$
fi
if [ -e "$dir/fail/$name-$verb" ]; then
    echo "  stand-in failure of $verb  " >&2
    exit "$(cat "$dir/fail/$name-$verb")"
fi
[ "$name" = systemctl ] || exit 0

case "$verb" in
    show)
        property=$3
        unit=$5
        if [ -e "$dir/units/$unit/$property" ]; then
            cat "$dir/units/$unit/$property"
            exit 0
        fi
        unit_file="$dir/system/$unit"
        case "$property" in
            LoadState) if [ -e "$unit_file" ]; then echo loaded; else echo not-found; fi ;;
            FragmentPath) if [ -e "$unit_file" ]; then echo "$unit_file"; else echo; fi ;;
        esac
        ;;
    is-active)
        [ -e "$dir/units/$3/active" ] || exit 3
        ;;
    start)
        mkdir -p "$dir/units/$2" && touch "$dir/units/$2/active"
        ;;
    stop)
        rm -f "$dir/units/$2/active"
        ;;
esac
exit 0
