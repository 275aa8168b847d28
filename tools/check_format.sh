#!/usr/bin/env bash
# Every C++ file of the tree in the layout .clang-format describes: names the
# files that differ and fails, so a change never lands half formatted.
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found"; exit 2; }
bad=$(clang-format --dry-run --Werror "${files[@]}" 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  printf 'not formatted: %s\n' $bad
  exit 1
fi
echo "${#files[@]} files formatted"
