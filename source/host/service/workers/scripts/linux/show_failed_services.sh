#!/bin/bash
# The services that failed to start or died, each with the end of its journal.
systemctl --failed --no-pager
systemctl --failed --no-legend --plain | while read -r unit _; do
    [ -n "$unit" ] || continue
    echo
    echo "=== $unit"
    journalctl -u "$unit" -n 10 --no-pager -q
done
