#!/usr/bin/env bash
# Opens the game with the profile of player $1, starting a local server for it unless one is running.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="$root/build/release/bin"
data="${XDG_DATA_HOME:-$HOME/.local/share}/wildlanes"
player="${1:-1}"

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

# The terminal shows the game's warnings and errors, and whatever else it prints, such as why it could not
# start; its whole log, every request and answer with it, goes to a file.
log="$root/build/run-player$player.log"
echo "The game's full log: $log"
exec 4> >(tee "$log" | grep --line-buffered -v -E '^\[[^]]*\] \[[^]]*\] \[info\] ' >&2 || true)
filter=$!
status=0
"$bin/wildlanes" --data "$data/player$player" 2>&4 || status=$?
# The filter's last lines come before the shell's prompt.
exec 4>&-
wait "$filter" 2>/dev/null || true
exit "$status"
