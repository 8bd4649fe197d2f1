#!/bin/bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and a command line the program does not take, in each of the program's languages and in
# the C locale: the program's own words in the user's language, the captions and the language
# names a user types as the program has them.
set -u
program=${1:?the cardtrainer program}
failed=0
fail() { echo "FAIL $*"; failed=1; }

runtime=$(mktemp -d)
trap 'rm -rf -- "$runtime"' EXIT
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

# locale | the keyboard's heading in --help | the message for an argument "extra"
while IFS='|' read -r locale heading unexpected; do
    session=(env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" timeout 60 "$program")
    if ! help=$("${session[@]}" --help 2>/dev/null); then
        fail "$locale: --help failed"
        continue
    fi
    [[ $help == *"$heading"* ]] || fail "$locale: --help lacks '$heading': ${help:0:400}"
    for kept in "NEXT WORD" "SHUFFLE" "MAKE LIST" "Morse Code" "/usr/share/cardtrainer"; do
        [[ $help == *"$kept"* ]] || fail "$locale: --help lacks '$kept'"
    done
    said=$("${session[@]}" extra 2>&1 >/dev/null)
    [[ $said == "cardtrainer: $unexpected"* ]] || fail "$locale: for an unexpected argument: $said"
    [[ $failed == 0 ]] && echo "ok   $locale: $(printf '%s\n' "$help" | grep -F -- "$heading")"
done <<'TABLE'
C.UTF-8|The card window's keyboard:|unexpected argument 'extra'
de_DE.UTF-8|Tastatur im Kartenfenster:|unerwartetes Argument 'extra'
es_ES.UTF-8|Teclado de la ventana de tarjetas:|argumento inesperado 'extra'
fr_FR.UTF-8|Le clavier dans la fenêtre des cartes :|argument inattendu 'extra'
it_IT.UTF-8|La tastiera nella finestra delle schede:|argomento inatteso 'extra'
TABLE
exit $failed
