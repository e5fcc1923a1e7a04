#!/bin/bash
# Clears the name cache of whichever resolver runs here.
flushed=0
if systemctl is-active --quiet systemd-resolved; then
    resolvectl flush-caches
    echo "systemd-resolved: cache flushed"
    flushed=1
fi
for service in nscd dnsmasq unbound; do
    if systemctl is-active --quiet "$service"; then
        systemctl restart "$service"
        echo "$service: restarted"
        flushed=1
    fi
done
if [ "$flushed" -eq 0 ]; then
    echo "No name cache is running on this machine: nothing to flush"
fi
