#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the expected dumps of the replay scripts: runs every NAME.replay in this folder
# through cardtrainer-replay and writes NAME.expected where the dumps differ as JSON (a file that
# differs only in the order of its keys is left as it is). Then shows, for review, every value
# that changed (dump, key path, old and new value) and git's summary of the files written. A
# change of behaviour is thus always a reviewed diff. Run by `make golden`.
# Usage: tests/replay/regenerate.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
replay=$build/cardtrainer-replay
[ -x "$replay" ] || { echo "regenerate.sh: $replay is missing (make build)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

changed=0
for script in "$here"/*.replay; do
    expected=${script%.replay}.expected
    status=0
    "$replay" --data "$root/data" "$script" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" != 0 ]; then
        echo "== $(basename "$script"): cardtrainer-replay ended with status $status:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    # Prints the differences and exits 1 when the dumps differ as JSON.
    if ! python3 - "$expected" "$work/out" <<'PY'; then
import json, sys

def lines(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [json.loads(l) for l in f if l.strip()]
    except FileNotFoundError:
        return []

def walk(old, new, path, out):
    if isinstance(old, dict) and isinstance(new, dict):
        for key in list(old) + [k for k in new if k not in old]:
            walk(old.get(key, "(missing)"), new.get(key, "(missing)"), path + "/" + key, out)
    elif isinstance(old, list) and isinstance(new, list) and len(old) == len(new):
        for i, (a, b) in enumerate(zip(old, new)):
            walk(a, b, path + "/" + str(i), out)
    elif old != new:
        out.append(f"{path or '/'}: {json.dumps(old, ensure_ascii=False)} -> {json.dumps(new, ensure_ascii=False)}")

old, new = lines(sys.argv[1]), lines(sys.argv[2])
if old == new:
    sys.exit(0)
name = sys.argv[1].rsplit("/", 1)[-1]
if len(old) != len(new):
    print(f"== {name}: {len(old)} dumps before, {len(new)} now")
for i in range(max(len(old), len(new))):
    out = []
    walk(old[i] if i < len(old) else "(none)", new[i] if i < len(new) else "(none)", "", out)
    for line in out:
        print(f"== {name}, dump {i + 1}: {line}")
sys.exit(1)
PY
        cp "$work/out" "$expected"
        changed=$((changed + 1))
    fi
done

if [ "$changed" = 0 ]; then
    echo "regenerate.sh: every expected dump is as the program prints it; nothing written"
else
    echo "regenerate.sh: $changed expected file(s) written; review before committing:"
    git -C "$root" status --short -- tests/replay
fi
