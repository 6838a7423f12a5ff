#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run any number of times.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ "$(id -u)" -ne 0 ]; then
    echo "setup: run as root (apt-get installs the build dependencies)" >&2
    exit 1
fi

mapfile -t packages < <(grep -v '^\s*#' "$here/debian-packages.txt" | grep -v '^\s*$')
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${packages[@]}"

# The QML modules the screens load, derived from their imports (scripts/qml-packages.sh, which
# also gives the package its dependencies). A module brings imports of its own, so this runs
# until nothing is missing.
for _ in 1 2 3 4 5; do
    mapfile -t qml < <("$here/qml-packages.sh" --missing)
    [ "${#qml[@]}" -gt 0 ] || break
    apt-get install -y -q "${qml[@]}"
done
if [ -n "$("$here/qml-packages.sh" --missing)" ]; then
    echo "setup: QML modules still missing: $("$here/qml-packages.sh" --missing | tr '\n' ' ')" >&2
    exit 1
fi

# Debian's nodejs comes without npm; a machine whose nodejs already carries npm keeps it.
if ! command -v npm >/dev/null 2>&1; then
    apt-get install -y -q npm
fi

# npm packages of the project's tools, exactly as their lockfiles pin them.
root="$(cd "$here/.." && pwd)"
for lock in "$root"/tools/*/package-lock.json; do
    [ -f "$lock" ] || continue
    (cd "$(dirname "$lock")" && npm ci --no-audit --no-fund --loglevel=error)
done
