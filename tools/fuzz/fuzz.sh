#!/usr/bin/env bash
# fuzz.sh RUNS: builds the text fuzzer with clang, which libFuzzer needs, and gives it that many inputs.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/fuzz
mkdir -p "$out/corpus"

flags=(-std=c++20 -O1 -g -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
printf '%s\n' tools/fuzz/TextFuzzer.cpp src/base/{Json,Log,Strings,TableText,Value}.cpp |
    xargs -P "$(nproc)" -I{} sh -c 'ccache clang++ "$@" -c {} -o '"$out"'/$(basename {}).o' - "${flags[@]}"
clang++ "${flags[@]}" "$out"/*.o -lfmt -o "$out/text-fuzzer"

"$out/text-fuzzer" -runs="$1" -seed=1 -max_len=2048 -dict=tools/fuzz/text.dict -artifact_prefix="$out/" "$out/corpus" \
    2>"$out/log.txt" || { tail -n 40 "$out/log.txt"; exit 1; }
echo "text fuzzer: $(tail -n 1 "$out/log.txt")"
