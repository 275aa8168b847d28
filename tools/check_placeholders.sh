#!/usr/bin/env bash
# A placeholder in pending.cpp must go when its real body lands. Tests link the
# placeholders weak and the game links them after the real library, so a stale
# one is never a link error: it silently stays, and wins wherever the real file
# is not pulled in. This names every function defined in both libraries.
# Usage: check_placeholders.sh <libtarnveld_lib.a> <libtarnveld_pending.a>
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 LIB PENDING"; exit 2; }
defined() { nm --defined-only -g "$1" 2>/dev/null | awk '$2 ~ /^[TW]$/ {print $3}' | sort -u; }
real=$(defined "$1") || exit 2
placeholders=$(defined "$2") || exit 2
[ -n "$real" ] && [ -n "$placeholders" ] || { echo "no symbols read from $1 or $2"; exit 2; }
both=$(comm -12 <(echo "$real") <(echo "$placeholders"))
if [ -n "$both" ]; then
  echo "placeholders still in pending.cpp although their real body is built:"
  echo "$both" | c++filt | sed 's/^/  /'
  exit 1
fi
echo "$(echo "$placeholders" | wc -l) placeholders, none built twice"
