#!/usr/bin/env bash
# Without a display, or without a font that can draw Japanese, the program says so in one line
# on stderr and exits non-zero; it never aborts.
set -u
program=$1
status=0

check() { # name, expected message part, then the command's environment and program
    local name=$1 expected=$2
    shift 2
    local err
    err=$(mktemp)
    env "$@" "$program" 2>"$err" >/dev/null
    local code=$?
    local lines
    lines=$(wc -l <"$err")
    if [[ $code -eq 0 || $code -ge 128 ]]; then
        echo "FAIL: $name: exit status $code"
        status=1
    elif [[ $lines -ne 1 ]] || ! grep -q "$expected" "$err"; then
        echo "FAIL: $name: expected one line about '$expected', got:"
        cat "$err"
        status=1
    else
        echo "PASS: $name: $(cat "$err")"
    fi
    rm -f "$err"
}

check "no display" "display" -u WAYLAND_DISPLAY DISPLAY=:7391 QT_QPA_PLATFORM=xcb
empty=$(mktemp -d)
cat >"$empty/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$empty</dir><cachedir>$empty</cachedir></fontconfig>
CONF
check "no Japanese font" "font" FONTCONFIG_FILE="$empty/fonts.conf" QT_QPA_PLATFORM=offscreen
rm -rf "$empty"
exit $status
