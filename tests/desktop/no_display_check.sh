#!/bin/bash
# The window program without a display: status 1 and one line that names each display it tried,
# never an abort. --help and --version need no display, and a command line the program does not
# take gets its own message and status 2 before any display is asked for.
set -u
program=${1:?the cardtrainer program}
failed=0
fail() { echo "FAIL $*"; failed=1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A display number no X server listens on.
n=250
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done

check() { # name, wanted display name in the message, command...
    local name=$1 wanted=$2
    shift 2
    local err status
    err=$(timeout 60 "$@" 2>&1 >/dev/null)
    status=$?
    if [[ $err == *[$'\e\a']* || $err == *$'\xc2\x9b'* ]]; then
        fail "$name: a raw escape reached the terminal: $(printf '%q' "$err")"
    elif [[ $status != 1 ]]; then
        fail "$name: status $status, wanted 1; ${err:0:300}"
    elif [[ $(printf '%s\n' "$err" | wc -l) != 1 || $err != *"display"*"$wanted"* ]]; then
        fail "$name: wanted one line naming the display $wanted, got: ${err:0:300}"
    else
        echo "ok   $name: $err"
    fi
}
check no_display_set "DISPLAY is not set" env -u DISPLAY "$program"
# A "--" with nothing after it is a plain start.
check double_dash_alone "DISPLAY is not set" env -u DISPLAY "$program" --
check display_without_server ":$n" env DISPLAY=":$n" "$program"
# A display name that would retitle the terminal is printed escaped.
check hostile_display_name ':\x1B]0;PWNED\x07' env DISPLAY=$':\e]0;PWNED\a' "$program"
# --speak asks for a run with windows, not for a print.
check speak_without_display ":$n" env DISPLAY=":$n" "$program" --speak
# Qt tries a Wayland socket first where one is named and its Wayland plug-in (qt6-wayland) is
# installed, then X.
if compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland*.so' >/dev/null; then
    check wayland_socket_without_server "Wayland ct-nowhere-$n, X :$n" env WAYLAND_DISPLAY="ct-nowhere-$n" DISPLAY=":$n" "$program"
else
    check wayland_socket_without_plugin ":$n" env WAYLAND_DISPLAY="ct-nowhere-$n" DISPLAY=":$n" "$program"
fi

# A bad command line, with and without a display named: its own one-line message, status 2.
bad() { # name, wanted text in the message, arguments...
    local name=$1 wanted=$2
    shift 2
    local err status
    err=$(env -u DISPLAY timeout 60 "$program" "$@" 2>&1 >/dev/null)
    status=$?
    if [[ $err == *[$'\e\a']* || $err == *$'\xc2\x9b'* ]]; then
        fail "$name: a raw escape reached the terminal: $(printf '%q' "$err")"
    elif [[ $status != 2 || $(printf '%s\n' "$err" | wc -l) != 1 || $err != *"$wanted"* ]]; then
        fail "$name: wanted status 2 and one line with '$wanted', got status $status: ${err:0:300}"
    else
        echo "ok   $name: $err"
    fi
}
bad unknown_option "Unknown option 'bogus'" --bogus
bad unknown_short_option "Unknown option 'x'" -x
bad unknown_option_after_qt_option "Unknown option 'bogus'" -platform xcb --bogus
bad unexpected_argument "unexpected argument 'extra'" extra
bad argument_after_double_dash "unexpected argument 'x'" -- x
# What would retitle the terminal or clear it reaches it as text.
bad hostile_argument "unexpected argument '\x1B]0;PWNED\x07'" $'\e]0;PWNED\a'
bad hostile_option "Unknown option '\x1B[2J'" $'--\e[2J'
bad hostile_argument_after_double_dash "unexpected argument '\x9B31m'" -- $'\xc2\x9b31m'
bad argument_after_help "unexpected argument 'extra'" --help extra
bad argument_after_version "unexpected argument 'extra'" --version extra

for option in --help --version; do
    if ! out=$(env -u DISPLAY timeout 60 "$program" "$option" 2>/dev/null) || [[ -z $out ]]; then
        fail "$option without a display"
    else
        echo "ok   $option without a display"
    fi
done
# Qt's own words of --help and of its errors in the user's language, where Qt has them.
if [[ -e /usr/share/qt6/translations/qtbase_de.qm ]]; then
    german=(env -u DISPLAY -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de timeout 60 "$program")
    if ! out=$("${german[@]}" --help 2>/dev/null) || [[ $out != *"Optionen:"* || $out != *"Tastatur im Kartenfenster:"* ]]; then
        fail "--help under LANG=de_DE.UTF-8: wanted Qt's German 'Optionen:' beside the program's German text, got: ${out:0:300}"
    else
        echo "ok   --help in German: $(printf '%s\n' "$out" | head -n 1)"
    fi
    bad_german=$("${german[@]}" --bogus 2>&1 >/dev/null)
    [[ $bad_german == *"Unbekannte Option 'bogus'"* ]] || fail "--bogus under LANG=de_DE.UTF-8: ${bad_german:0:300}"
else
    echo "skip the German --help: Qt's German catalogue (qt6-translations-l10n) is not installed"
fi
exit $failed
