#!/usr/bin/env bash
# Random play against a content service of its own, then a look for the sign-in token:
#   monkey_check.sh CONTENT_BINARY APP_BINARY WORK_DIR EVENTS SEED
# Fails when the monkey fails, when it never signed in, or when any token the service
# handed out appears in the app's output, its debug log or any file of its data folder
# but the secret store's own (secrets.json, the owner-only fallback where no Secret
# Service answers). The service keeps only token hashes, so every run of 32+
# hex digits found there is hashed and compared.
set -euo pipefail
content="$1"
app="$2"
work="$3"
events="$4"
seed="$5"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

rm -rf "$work"
mkdir -p "$work"
data="$work/data"
out="$work/output.txt"
log="$work/debug.log"
export WORDTRAIL_CONTENT_DB="$work/content.db"
# The monkey signs in again after every sign-out and types wrong codes too; the service's
# limits on codes would keep it on the sign-in screen for minutes of real time.
export WORDTRAIL_CONTENT_ARGS="--sms-interval 1 --sms-per-minute 0 --sms-wrong-per-hour 0"

status=0
"$here/with_content_service.sh" "$content" "$app" "$data" --headless --monkey "$events" --seed "$seed" \
  --debug --log "$log" >"$out" 2>&1 || status=$?
grep -a '^monkey:' "$out" || true
if [ "$status" -ne 0 ]; then
  echo "monkey_check: the app exited with $status; the end of its output:"
  tail -40 "$out"
  exit 1
fi

mapfile -t hashes < <(sqlite3 "$WORDTRAIL_CONTENT_DB" 'SELECT token_hash FROM tokens')
if [ ${#hashes[@]} -eq 0 ]; then
  echo "monkey_check: the monkey never signed in, so nothing could be checked"
  exit 1
fi

mapfile -t files < <(find "$data" -type f ! -name secrets.json)
leaks=0
while read -r run; do
  for ((i = 0; i + 32 <= ${#run}; i++)); do
    hash="$(printf '%s' "${run:i:32}" | sha256sum | cut -d' ' -f1)"
    for known in "${hashes[@]}"; do
      if [ "$hash" = "$known" ]; then
        echo "monkey_check: a sign-in token is written in the clear in:"
        grep -laF "${run:i:32}" "$out" "$log" "${files[@]}" | sed "s|$work/||"
        leaks=1
      fi
    done
  done
done < <(grep -ohaE '[0-9a-f]{32,}' "$out" "$log" "${files[@]}" | sort -u)
[ "$leaks" -eq 0 ] || exit 1
echo "monkey_check: ${#hashes[@]} sign-in tokens, none in the output, the debug log or ${#files[@]} other data files"
