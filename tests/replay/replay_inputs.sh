#!/bin/bash
# The driver as a program on inputs that are not scripts: a folder named as the script or given
# on standard input, an endless line, an empty --data. Each ends with status 0 or 2, never a
# signal, and with a message.
set -u
replay=$(realpath "${1:?the cardtrainer-replay program}")
data=${2:?the data folder}
failed=0

expect() { # name, wanted status, actual status, standard error
    if [[ $3 != "$2" ]]; then
        echo "FAIL $1: status $3, wanted $2; standard error: ${4:0:300}"
        failed=1
    elif [[ $2 == 2 && -z $4 ]]; then
        echo "FAIL $1: status 2 without a message"
        failed=1
    else
        echo "ok   $1"
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

err=$(timeout 60 "$replay" "$work" 2>&1 >/dev/null); expect folder_as_script 2 $? "$err"
err=$(timeout 60 "$replay" <"$work" 2>&1 >/dev/null); expect folder_on_standard_input 2 $? "$err"
err=$(timeout 60 "$replay" - <"$work" 2>&1 >/dev/null); expect folder_on_standard_input_dash 2 $? "$err"
err=$(timeout 60 "$replay" /dev/zero 2>&1 >/dev/null); expect endless_line 2 $? "$err"

# Started inside the data folder with an empty --data, the picture is not found there.
out=$(cd "$data" && printf 'speak English\nlearn Russian\nok\nclick cmdNextL\ndump\n' | timeout 60 "$replay" --data "" 2>"$work/err")
expect empty_data_folder 0 $? "$(cat "$work/err")"
if ! grep -q '"loaded": *false' <<<"$out"; then
    echo "FAIL empty_data_folder: the picture was read from the current folder"
    failed=1
fi
exit $failed
