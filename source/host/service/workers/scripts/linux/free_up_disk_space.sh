#!/bin/bash
# Old journals, package caches, temporary files, and the session user's cache and trash.
free_kb() { df -k --output=avail / | tail -n 1 | tr -d ' '; }
before=$(free_kb)
echo "=== Journal"
journalctl --disk-usage
journalctl --vacuum-time=7d 2>&1 | tail -n 2
echo
echo "=== Package cache"
if command -v dnf >/dev/null 2>&1; then
    dnf clean all
elif command -v apt-get >/dev/null 2>&1; then
    apt-get clean
    echo "apt: cache cleared"
else
    echo "no known package manager"
fi
echo
echo "=== Temporary files"
systemd-tmpfiles --clean 2>&1 | tail -n 2
echo "done"
echo
echo "=== Cache and trash of $SESSION_USER"
# The user's own files go with the user's own rights, and only below a home that is the user's:
# an absolute path, a real directory, owned by the user.
if [[ "$SESSION_HOME" == /* ]] && [ -d "$SESSION_HOME" ] && [ ! -L "$SESSION_HOME" ] &&
    [ "$(stat -c %U -- "$SESSION_HOME")" = "$SESSION_USER" ]; then
    runuser -u "$SESSION_USER" -- du -sh -- "$SESSION_HOME/.cache" 2>/dev/null
    for dir in "$SESSION_HOME/.cache" "$SESSION_HOME/.local/share/Trash"; do
        if [ -d "$dir" ] && [ ! -L "$dir" ]; then
            runuser -u "$SESSION_USER" -- find "$dir" -mindepth 1 -delete 2>/dev/null
        fi
    done
    echo "cleared"
else
    echo "not the user's own home directory: left alone"
fi
after=$(free_kb)
echo
echo "Freed on /: $(( (after - before) / 1024 )) MB"
