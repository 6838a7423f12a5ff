#!/usr/bin/env bash
# Sets everything up, builds, runs every test suite under CTest, then scans their log for secrets.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j2
# No API key, token or password may appear in anything the run logged.
"$root/scripts/scan-logs.sh"
