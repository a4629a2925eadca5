#!/usr/bin/env bash
# Renders assets/scores/ into assets/sounds/: everything, or just the sounds named.
set -euo pipefail

packages=(fluidsynth fluid-soundfont-gm sox lame python3-numpy python3-mido)
missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The system's interpreter is the one that sees Debian's Python packages.
exec /usr/bin/python3 -B "$(dirname "$0")/render.py" "$@"
