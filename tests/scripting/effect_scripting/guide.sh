#!/usr/bin/env bash
# Usage: guide.sh VEXA_SCRIPT GUIDE. The guide's `lua` block must print its `text` block.
set -euo pipefail
program=$1
guide=$2

block() { sed -n "/^\`\`\`$1\$/,/^\`\`\`\$/{/^\`\`\`/!p}" "$guide"; }

script=$(mktemp)
trap 'rm -f "$script"' EXIT
block lua >"$script"
[[ -s $script ]]
"$program" "$script" | diff <(block text) -
