#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/commit-msg, the hook that keeps commit subjects short, on a table of messages: each
# taken or refused as it should be.
set -euo pipefail

hook=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# expect: 0 for taken, 1 for refused; the message as printf writes it.
check() {
    local expect=$1 name=$2 message=$3
    printf '%b' "$message" >"$work/msg"
    local status=0
    LC_ALL=C bash "$hook" "$work/msg" 2>"$work/err" || status=$?
    if [[ $status -ne $expect ]]; then
        echo "FAIL $name: exit $status, expected $expect" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    fi
}

seventy_two=$(printf 'x%.0s' {1..72})
# 72 characters of which some take two bytes in UTF-8: counted as characters.
umlauts=$(printf 'ü%.0s' {1..72})

check 0 "subject alone" 'Verlauf: a window of its own\n'
check 0 "subject and body" 'Short subject\n\nThe why, at length, in the body.\n'
check 0 "72 characters" "$seventy_two\n"
check 0 "72 umlauts" "$umlauts\n"
check 0 "comment lines" 'Short subject\n# Please enter the commit message\n#\n'
check 1 "73 characters" "${seventy_two}y\n"
check 1 "no blank line" 'Short subject\nBody right below it\n'
check 1 "empty" '\n\n'
check 1 "comments only" '# nothing but a comment\n'

if ((failures > 0)); then
    exit 1
fi
echo "commit-msg: all cases as expected"
