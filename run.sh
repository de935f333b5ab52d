#!/usr/bin/env bash
# Sets up, builds (Release) and starts the game. Extra arguments go to the game,
# for example: ./run.sh --headless --frames 600
#
# ./run.sh --online [game arguments]: plays against the local hosted services
# instead of offline. Builds pd_hosted_services too, starts it on 127.0.0.1
# and a free port (its folder, log and authority under build/online), waits
# for it, gives the game its addresses, authority, keys and signing secret
# (the game process only) and stops the server when the game ends.
set -euo pipefail
cd "$(dirname "$0")"
online=0
args=()
for arg in "$@"; do
  if [ "$arg" = "--online" ]; then online=1; else args+=("$arg"); fi
done
source tools/deps.sh
pd_install_deps
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPD_BUILD_TESTS=OFF -DPD_BUILD_BENCH=OFF >/dev/null
if [ "$online" = 0 ]; then
  cmake --build build/release --target pantrydash pd_data
  exec ./build/release/app/pantrydash "${args[@]}"
fi

cmake --build build/release --target pantrydash pd_data pd_hosted_services
folder=build/online
mkdir -p "$folder"
chmod 700 "$folder"
rm -f "$folder/ready.json"
# API keys of this run only: the server asks for them, the game sends them.
remote_key=$(openssl rand -hex 16)
sheets_key=$(openssl rand -hex 16)
PANTRYDASH_PERSISTENT="$folder/home" PANTRYDASH_REMOTE_CONFIG_API_KEY="$remote_key" \
  PANTRYDASH_SHEETS_API_KEY="$sheets_key" \
  ./build/release/tools/pd_hosted_services --folder "$folder/server" --port 0 \
  --ready-file "$folder/ready.json" >"$folder/server.log" 2>&1 </dev/null &
server=$!
stop_server() {
  kill -TERM "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}
trap stop_server EXIT
trap 'exit 130' INT TERM
for _ in $(seq 300); do
  [ -f "$folder/ready.json" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "The hosted services did not start:" >&2
    cat "$folder/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -f "$folder/ready.json" ]; then
  echo "The hosted services did not get ready in 30 s (log: $folder/server.log)" >&2
  exit 1
fi
url=$(sed -n 's/.*"url": *"\([^"]*\)".*/\1/p' "$folder/ready.json")
host=${url#https://}
echo "Playing online against $url (server log: $folder/server.log)"
env PANTRYDASH_STORAGE_HOST="$host" \
  PANTRYDASH_TIME_URL="$url/time" \
  PANTRYDASH_SHEETS_BASE_ADDRESS="$url" \
  PANTRYDASH_SHEETS_SPREADSHEET_ID=pantrydash-local \
  PANTRYDASH_SHEETS_API_KEY="$sheets_key" \
  PANTRYDASH_REMOTE_CONFIG_URL="$url/remote-config" \
  PANTRYDASH_REMOTE_CONFIG_API_KEY="$remote_key" \
  PANTRYDASH_DATABASE_URL="$url" \
  PANTRYDASH_GRAPH_HOST="$host" \
  PANTRYDASH_HTTP_EXTRA_CA_FILE="$PWD/$folder/server/ca.pem" \
  PANTRYDASH_SIGN_IN_TOKEN_SECRET="$(cat "$folder/server/signing-secret")" \
  ./build/release/app/pantrydash "${args[@]}"
