#!/usr/bin/env bash
# Runs the app as a fresh install against a content service of its own, for automation
# scripts:
#   with_content_service.sh CONTENT_BINARY APP_BINARY DATA_DIR [app arguments...]
# DATA_DIR is emptied first and becomes the app's data folder. The service listens on a
# free port with an in-memory database (WORDTRAIL_CONTENT_DB names a file instead) and the
# sign-in code 246810 (WORDTRAIL_CONTENT_ARGS adds service flags); the app gets its
# addresses; the service stops when the app exits. Both die with this script, so a
# script killed on a timeout leaves nothing behind holding the test runner's output.
set -euo pipefail
content="$1"
app="$2"
data="$3"
shift 3
rm -rf "$data"
mkdir -p "$data"

out="$(mktemp)"
setpriv --pdeathsig KILL "$content" --port 0 --db "${WORDTRAIL_CONTENT_DB:-:memory:}" --dev-sms-code 246810 \
  --quiet ${WORDTRAIL_CONTENT_ARGS:-} >"$out" &
pid=$!
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$out"
}
trap stop EXIT

url=""
for _ in $(seq 100); do
  url="$(sed -n 's/^listening on //p' "$out")"
  [ -n "$url" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "with_content_service: the content service did not start" >&2; exit 1; }
  sleep 0.1
done
[ -n "$url" ] || { echo "with_content_service: no address from the content service" >&2; exit 1; }

setpriv --pdeathsig KILL "$app" --data-dir "$data" --base-url "$url" --resource-url "$url/data/" "$@"
