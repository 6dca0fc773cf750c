#!/usr/bin/env bash
# Builds in Release into build/ (again only what changed): the targets named as
# arguments, or everything when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=()
if (($#)); then targets=(--target "$@"); fi
cmake --build build --parallel "$(nproc)" "${targets[@]}"
