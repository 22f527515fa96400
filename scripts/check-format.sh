#!/usr/bin/env bash
# Checks, without changing anything, that every C++ file keeps the project's .clang-format and
# that shellcheck finds nothing in any shell script (scripts/, bench/, tests/, assets/art/,
# .ci/run: every *.sh file and every file that starts with a shell's #! line). Prints what it
# finds and fails when it finds anything; `clang-format -i FILE` mends a C++ file.
set -euo pipefail
cd "$(dirname "$0")/.."

# sources NAME-TEST...: the project's files that pass find's NAME-TEST, build folders left out.
sources() {
    find . \( -path './build*' -o -path './.git' \) -prune -o -type f \( "$@" \) -print | sort
}

mapfile -t files < <(sources -name '*.cpp' -o -name '*.h')
if [[ ${#files[@]} -eq 0 ]]; then
    echo "check-format: no C++ files found" >&2
    exit 1
fi
clang-format --dry-run -Werror "${files[@]}"
echo "all ${#files[@]} C++ files keep the project's format"

scripts=()
while IFS= read -r file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh( |$)'; then
        scripts+=("$file")
    fi
done < <(sources -perm -u+x -o -name '*.sh')
if [[ ${#scripts[@]} -eq 0 ]]; then
    echo "check-format: no shell scripts found" >&2
    exit 1
fi
# -x: what a script sources is checked as part of it.
shellcheck -x "${scripts[@]}"
echo "shellcheck finds nothing in the ${#scripts[@]} shell scripts"
