#!/usr/bin/env bash
# Opens the game with the profile of player $1, starting a local server for it unless one is running.
set -euo pipefail
bin="$(cd "$(dirname "$0")/.." && pwd)/build/release/bin"
data="${XDG_DATA_HOME:-$HOME/.local/share}/wildlanes"

if ! (exec 3<>/dev/tcp/127.0.0.1/16080) 2>/dev/null; then
  mkdir -p "$data"
  # A job of this shell, so that it can be waited for however the game ends; its first line, through a
  # pipe of its own, says that it is ready.
  ready="$(mktemp -u)"
  mkfifo "$ready"
  "$bin/wildlanes-server" >"$ready" 2>"$data/server.log" &
  server=$!
  exec 3<"$ready"
  rm "$ready"
  trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
  if ! read -r _ <&3; then
    cat "$data/server.log" >&2
    exit 1
  fi
fi

"$bin/wildlanes" --data "$data/player${1:-1}"
