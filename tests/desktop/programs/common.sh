# Sourced by the tests of the programs, which get vexa and vexa-drive as their arguments.
set -euo pipefail
vexa=$1 drive=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_RUNTIME_DIR=$work

fail() {
  echo "FAILED: $*"
  exit 1
}
