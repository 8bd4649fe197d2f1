#!/bin/bash
# The program never looks for its libraries in the folder it is started from: a folder that holds
# files named like them (here empty ones, which the loader would refuse) changes nothing.
set -u
program=$(realpath "${1:?the cardtrainer program}")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for name in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6 libm.so.6 libgcc_s.so.1 libc.so.6; do
    : >"$folder/$name"
done
export XDG_RUNTIME_DIR=$folder
out=$(cd "$folder" && timeout 60 "$program" --version 2>&1)
status=$?
if [[ $status != 0 || $out != cardtrainer* ]]; then
    echo "FAIL started in a folder with files named like its libraries: status $status; ${out:0:300}"
    exit 1
fi
echo "ok   $out"
