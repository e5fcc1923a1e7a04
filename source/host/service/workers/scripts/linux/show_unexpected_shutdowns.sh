#!/bin/bash
# Boots and shutdowns: a boot without a shutdown before it was a crash.
echo "Boots known to the journal:"
boots=$(journalctl --list-boots --no-pager 2>/dev/null)
[ -n "$boots" ] && printf '%s\n' "$boots" | tail -n 10
if [ "$(printf '%s' "$boots" | grep -c .)" -le 1 ]; then
    echo
    echo "The journal of this machine is not kept between boots, so only the current one"
    echo "is listed. The records below come from the login database instead."
fi
echo
echo "Reboots and shutdowns:"
if ! (set -o pipefail; last -x reboot shutdown 2>/dev/null | head -n 20); then
    echo "  the login database is empty"
fi
echo
echo "A reboot with no shutdown recorded before it is an unexpected one."
