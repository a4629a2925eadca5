#!/usr/bin/env bash
# Regenerates assets/tables, installing the word sources when they are missing. Options go to the generator.
# Saved games index into these tables: see assets/tables/README.md before committing the result.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build/levels

missing=()
for package in scowl wfrench hunspell-fr-classical wngerman; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
fi

if [[ ! $here/node_modules/.package-lock.json -nt $here/package-lock.json ]]; then
    echo "Installing the word frequency lists"
    (cd "$here" && npm ci --ignore-scripts --no-audit --no-fund)
fi

echo "Building the generator"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target quillmere-levels

"$build/bin/quillmere-levels" --sources "$here" --output "$root/assets/tables" "$@"
echo "Done in $SECONDS s"
