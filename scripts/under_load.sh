#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the given command with a CPU load of twice the machine's cores beside it, as a busy
# machine has it, and ends the load with the command; exits with the command's status. The
# suite is meant to stay green so: every test waits for what it expects, never for a time.
# Needs: stress (Debian package: stress).
# Usage: scripts/under_load.sh command [argument...]
set -uo pipefail
[[ $# -gt 0 ]] || { echo "usage: under_load.sh command [argument...]" >&2; exit 2; }
command -v stress >/dev/null || { echo "stress missing (Debian package: stress)" >&2; exit 2; }

workers=$((2 * $(nproc)))
stress --cpu "$workers" >/dev/null 2>&1 &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null' EXIT
echo "== under a load of $workers CPU workers: $*" >&2
"$@"
