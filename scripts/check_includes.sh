#!/usr/bin/env bash
# Fails when a file under src/ includes against the direction of the layers. Runs with every build.
set -euo pipefail
cd "$(dirname "$0")/../src"

grep -rnE '^#include' --include='*.h' --include='*.cpp' . | awk -F: '
function layer(path, parts) {
  if (path ~ /^core\/tables\//) return "tables"
  if (path ~ /^net\/records\//) return "records"
  split(path, parts, "/")
  return parts[1]
}
function refuse(why) { printf "src/%s:%s: error: %s\n", file, $2, why; failed = 1 }
BEGIN {
  game = "core battle net battle_scene bot lobby"
  for (i = split(game, names, " "); i > 0; i--) {
    rank[names[i]] = i
    may[names[i]] = "base tables records engine " game
  }
  may["base"] = ""
  may["tables"] = may["records"] = may["protocol"] = "base"
  may["server"] = "base tables records protocol"
  may["engine"] = "base protocol"
  may["content"] = may["core"]
  may["app"] = may["content"] " content"
}
{
  file = substr($1, 3); from = layer(file); header = file ~ /\.h$/
  match($0, /["<][^">]+/); included = substr($0, RSTART + 1, RLENGTH - 1)
  if (substr($0, RSTART, 1) == "<") {
    library = included ~ /[.\/]/ && included !~ /^(glm|fmt|nlohmann)\//
    if (library && (from in rank || from == "content")) refuse("game code may not include " included)
    next
  }
  to = layer(included)
  if (to == from) next
  if (index(" " may[from] " ", " " to " ") == 0) refuse(from " may not include " included)
  else if (header && from in rank && to in rank && rank[to] > rank[from])
    refuse("a header of " from " must declare, not include, " included)
}
END { exit failed }'
