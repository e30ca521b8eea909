#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs shellcheck over every shell script of the project (scripts/, bench/, .ci/ and
# tests/scripts/), following the files they source; any finding fails, a disabled one only with
# its reason beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/lib/steps.sh
bash scripts/install-deps.sh "${lint_packages[@]}"

scripts=()
while IFS= read -r file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
        scripts+=("$file")
    fi
done < <(find scripts bench .ci tests/scripts -type f | sort)
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p') over ${#scripts[@]} scripts:"
printf '  %s\n' "${scripts[@]}"
# Sourced paths are written from the repository's root, where every script starts by going.
limited 600 shellcheck --external-sources --source-path=. "${scripts[@]}"
echo "ok: no finding"
