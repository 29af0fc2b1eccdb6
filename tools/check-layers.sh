#!/usr/bin/env bash
# Lists every include in game/ that points up a room, and exits non-zero when
# there is one. The order is the one in game/README.md: a room may include
# only itself and the rooms below it. main.cpp is the start-up and may use all.
# The includes still waiting for their mend are listed, one "file: include" a
# line, in tools/layers-pending.txt; they are shown but do not fail the check.
# The list only shrinks: delete a line when its include is gone.
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
pending="$tools/layers-pending.txt"
cd "$tools/../game"

# Bottom to top. A folder not named here belongs to the room of its parent.
rooms="core core/script core/audio world entity play screens catalogue scriptapi"

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' \
    core world entity play screens catalogue $( [ -d scriptapi ] && echo scriptapi ) |
  awk -v rooms="$rooms" -v pending="$pending" '
    BEGIN {
      n = split(rooms, order, " "); for (i = 1; i <= n; i++) level[order[i]] = i
      while ((getline entry < pending) > 0)
        if (entry != "" && entry !~ /^#/) waiting[entry] = 1
    }
    # The room of a path is the longest room name that starts it.
    function room_of(path,    i, best) {
      best = ""
      for (i = 1; i <= n; i++)
        if (index(path, order[i] "/") == 1 && length(order[i]) > length(best)) best = order[i]
      return best
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
      from = room_of(file); to = room_of(target)
      if (from == "" || to == "" || from == to) next
      if (level[to] > level[from]) {
        key = "game/" file ": " target
        if (key in waiting) {
          printf "pending: game/%s:%s: %s includes %s: %s\n", file, line, from, to, target
          seen[key] = 1
          waits++
        } else {
          printf "game/%s:%s: %s includes %s: %s\n", file, line, from, to, target
          found = 1
        }
      }
    }
    END {
      for (entry in waiting)
        if (!(entry in seen))
          printf "no longer found, delete it from tools/layers-pending.txt: %s\n", entry
      if (found) {
        print "Upward includes found; the order of the rooms is in game/README.md." > "/dev/stderr"
        exit 1
      }
      if (waits)
        printf "No new include points up a room; %d still wait in tools/layers-pending.txt.\n", waits
      else
        print "No include points up a room."
    }'
