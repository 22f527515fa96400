#!/usr/bin/env bash
# Proves that a release is the same bytes every time: makes it twice from the current commit
# (scripts/release.sh), from two clones in two different folders and at two different times,
# and compares the two SHA256SUMS. Names every file that differs and, where diffoscope is
# installed, shows where it differs. Needs root; takes about twice as long as a release.
#
#   scripts/check-release.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $(id -u) -ne 0 ]]; then
    echo "check-release: needs root (scripts/release.sh)" >&2
    exit 1
fi
commit=$(git rev-parse HEAD)
work=$(mktemp -d /var/tmp/afairesi-check-release.XXXXXX)
trap 'rm -rf --one-file-system "$work"' EXIT
started=$SECONDS

# Two folders whose paths differ even in length, so that a path that slips into a file shows.
folders=("$work/first" "$work/second/made/elsewhere")
for n in 0 1; do
    mkdir -p "${folders[n]%/*}"
    git clone --quiet --no-hardlinks "$PWD" "${folders[n]}"
    git -C "${folders[n]}" checkout --quiet --detach "$commit"
    echo "=== release $((n + 1)) of 2, in ${folders[n]}"
    "${folders[n]}/scripts/release.sh" --out "$work/dist$n"
done

echo "=== the two releases"
status=0
differing=()
while read -r sum file; do
    file=${file#\*}
    other=$(awk -v f="$file" '{ g = $2; sub(/^\*/, "", g) } g == f { print $1 }' "$work/dist1/SHA256SUMS")
    if [[ $other == "$sum" ]]; then
        echo "ok    $file: the same bytes ($sum)"
    else
        echo "FAIL  $file differs: ${sum:0:16}… against ${other:-nothing}"
        differing+=("$file")
        status=1
    fi
done <"$work/dist0/SHA256SUMS"
if ! cmp -s "$work/dist0/SHA256SUMS" "$work/dist1/SHA256SUMS"; then
    status=1
fi
for file in "${differing[@]}"; do
    if command -v diffoscope >/dev/null; then
        echo "== diffoscope $file"
        diffoscope --text - "$work/dist0/$file" "$work/dist1/$file" | head -n 80 || true
    fi
done
echo "check-release: $((SECONDS - started)) s; $(
    if ((status == 0)); then echo "the two releases are the same bytes"; else echo "FAILED"; fi
)"
exit "$status"
