#!/usr/bin/env bash
# Checks, without changing anything, that every C++ file keeps the project's .clang-format.
# Prints the differences and fails when one does not; `clang-format -i FILE` mends it.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(find . \( -path './build*' -o -path './.git' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [[ ${#files[@]} -eq 0 ]]; then
    echo "check-format: no C++ files found" >&2
    exit 1
fi
clang-format --dry-run -Werror "${files[@]}"
echo "all ${#files[@]} C++ files keep the project's format"
