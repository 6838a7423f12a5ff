#!/usr/bin/env bash
# Looks through test logs for secrets that must never be written: the test API key, the demo
# and test passwords, bearer tokens and token or password fields with a value. Give it log
# files or folders (default: the last CTest run's log); exit 1 with the lines found.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("$root/build/Testing/Temporary/LastTest.log")

# The test key as tests/api/simulator.h builds it: "VGVzdEtleUZvclJ1a3ZhZFN1aXRlcw" six times,
# cut to 171 characters, then "=12345678". Its first 40 characters are enough to find it.
key_prefix="VGVzdEtleUZvclJ1a3ZhZFN1aXRlcwVGVzdEtle"
patterns=(
    -e "$key_prefix"
    -e 'demo1234'
    -e '535353' -e 'mine2026'
    -e 'Bearer [A-Za-z0-9._-]\{8,\}'
    -e '"\(token\|password\|newpassword\|passcode\)" *: *"[^"]\+"'
)
# A field the simulator wrote as "redacted" is what it should be.
redacted='"\(token\|password\|newpassword\|passcode\)" *: *"redacted"'
found=0
for target in "${targets[@]}"; do
    if grep -rIn "${patterns[@]}" "$target" | grep -v "$redacted"; then
        found=1
    fi
done
if [ "$found" -ne 0 ]; then
    echo "scan-logs: secrets found in the logs above" >&2
    exit 1
fi
echo "scan-logs: no secret found in ${targets[*]}"
