#!/usr/bin/env bash
# A class of 40 on a classroom's Wi-Fi: the class server and each pupil's device in a
# network namespace of its own, the pupils on one hub, and between them and the server one
# wire of the access point's rate and the air's delay (wirefilter: the kernel here has no
# netem). Times a burst of 40 marks within 2 s and a child's pace, at 20 and 30 Mbit/s and
# with 1 % loss, and the bytes each action costs. Not a test; run as root:
#
#   bench/class-link.sh [PROGRAM] [CLIENT]
#
# PROGRAM: the program serving the class (build/plain/src/app/vennicort02), CLIENT the
# pupils' devices (build/plain/bench/bench_class_link), beside PAGES real chromium pages
# (3). BURSTS and PACE_SECONDS in the environment shorten or lengthen a run (4 and 60);
# ACCEPT_ENCODING is what the synthetic pupils accept (Chromium's "gzip, deflate" over
# plain HTTP to a school's address).
# Whatever it makes it removes at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$here/build/plain/src/app/vennicort02}")
client=$(realpath "${2:-$here/build/plain/bench/bench_class_link}")
pupils=40
bursts=${BURSTS:-4}
pace=${PACE_SECONDS:-60}
pages=${PAGES:-3}
pages_script=$here/bench/class-link-pages.mjs
if ((pages > 0)) && ! [[ -d $here/tests/browser/node_modules/playwright-core ]] || ! command -v node >/dev/null; then
  echo "class-link.sh: no real pages (npm ci in tests/browser, and Debian's nodejs and chromium)" >&2
  pages=0
fi
[[ $(id -u) == 0 ]] || { echo "class-link.sh: needs root, for network namespaces" >&2; exit 2; }
for tool in vde_switch wirefilter ip; do
  command -v $tool >/dev/null || { echo "class-link.sh: $tool is missing (Debian's vde2, iproute2)" >&2; exit 2; }
done
[[ -x $program && -x $client ]] || { echo "class-link.sh: build the program and bench_class_link first" >&2; exit 2; }

# Names of this run alone, so that two runs or a run's leftovers never meet.
tag=cl$$
hub=${tag}h
srv=${tag}s
net=10.204.40
work=$(mktemp -d /tmp/class-link.XXXXXX)
server_pid=
page_pids=()

cleanup() {
  set +e
  for pid in "${page_pids[@]}"; do kill "$pid" 2>/dev/null; done
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  stop_wire
  [[ -f $work/switch.pid ]] && kill "$(cat "$work/switch.pid")" 2>/dev/null
  for ns in $(ip netns list | awk '{print $1}' | grep "^${tag}[hsp]"); do ip netns delete "$ns"; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

mac() { printf '02:cc:00:00:%02x:%02x' $(($1 / 256)) $(($1 % 256)); }

# The access point: the pupils' side (brp) and the server's side (brs), joined only through
# tap A on a hub and tap B, with the wire between the hub and B.
ip netns add "$hub"
ip -n "$hub" link set lo up
for bridge in brp brs; do
  ip -n "$hub" link add $bridge type bridge
  ip -n "$hub" link set $bridge up
done
ip -n "$hub" tuntap add dev ta mode tap
ip -n "$hub" tuntap add dev tb mode tap
ip -n "$hub" link set ta master brs up
ip -n "$hub" link set tb master brp up
ip netns exec "$hub" vde_switch --daemon --hub --tap ta --sock "$work/switch" --pidfile "$work/switch.pid" \
  </dev/null >"$work/switch.log" 2>&1

# A device: its own namespace, eth0 at $net.N with a fixed MAC, its other end on a bridge.
device() {
  local ns=$1 number=$2 bridge=$3
  ip netns add "$ns"
  ip -n "$ns" link set lo up
  ip -n "$ns" link add eth0 type veth peer name "d$number" netns "$hub"
  ip -n "$ns" link set eth0 address "$(mac "$number")"
  ip -n "$ns" addr add "$net.$number/24" dev eth0
  ip -n "$ns" link set eth0 up
  ip -n "$hub" link set "d$number" master "$bridge" up
}
device "$srv" 1 brs
for n in $(seq 1 $((pupils + pages))); do
  device "${tag}p$n" $((n + 10)) brp
  # Static neighbours: forty devices asking for the server's address at once is no class.
  ip -n "$srv" neigh replace "$net.$((n + 10))" lladdr "$(mac $((n + 10)))" dev eth0 nud permanent
  ip -n "${tag}p$n" neigh replace "$net.1" lladdr "$(mac 1)" dev eth0 nud permanent
done

# The wire: RATE bytes a second each way, 10 ± 5 ms each way, LOSS per cent each way.
start_wire() {
  local rate=$1 loss=$2
  ip netns exec "$hub" setsid -f sh -c "echo \$\$ >'$work/wire.group'; sleep infinity | \
    wirefilter -v '$work/switch:tap://tb' -d 10+5 -b $rate -l $loss" </dev/null >"$work/wire.log" 2>&1
  local tries=0
  until ip netns exec "${tag}p1" ping -c 1 -W 1 "$net.1" >/dev/null 2>&1; do
    ((++tries < 20)) || { echo "class-link.sh: the wire does not carry: $(cat "$work/wire.log")" >&2; exit 1; }
  done
}
stop_wire() {
  [[ -f $work/wire.group ]] || return 0
  kill -- -"$(cat "$work/wire.group")" 2>/dev/null
  rm -f "$work/wire.group"
}

# A new class for each run, so that every run starts from joining.
start_server() {
  rm -rf "$work/class"
  mkdir "$work/class"
  for n in $(seq 1 $((pupils + pages))); do echo "せいと $n"; done >"$work/class/なまえ.txt"
  ip netns exec "$srv" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$program" --serve --listen "$net.1:8080" --class-folder "$work/class" >"$work/server.out" 2>"$work/server.err" &
  server_pid=$!
  local tries=0
  until grep -q "^http://$net.1:8080/" "$work/server.out"; do
    ((++tries < 100)) || { echo "class-link.sh: the server did not start: $(cat "$work/server.err")" >&2; exit 1; }
    sleep 0.1
  done
  code=$(grep "^http://$net.1:8080/" "$work/server.out" | head -1 | cut -d/ -f4)
}
stop_server() {
  kill "$server_pid"
  wait "$server_pid" || true
  server_pid=
}

# The synthetic pupils, and the real pages beside them on the same schedule.
pupils_go() {
  local mode=$1 amount=$2
  rm -f "$work/start" "$work"/page*.out
  page_pids=()
  for n in $(seq 1 "$pages"); do
    ip netns exec "${tag}p$((pupils + n))" node "$pages_script" "http://$net.1:8080/$code/" $((pupils + n)) \
      "$work/start" "$mode" "$amount" >"$work/page$n.out" 2>&1 &
    page_pids+=($!)
  done
  local tries=0
  while (($(cat "$work"/page*.out 2>/dev/null | grep -c "^page joined") < pages)); do
    ((++tries < 900)) || { echo "class-link.sh: the pages did not join: $(cat "$work"/page*.out)" >&2; exit 1; }
    sleep 0.1
  done
  CLASS_START_FILE=$work/start "$client" "$net.1:8080" "$code" "${tag}p" $pupils "$server_pid" "$mode" "$amount" ||
    echo "(errors)"
  for pid in "${page_pids[@]}"; do wait "$pid" || echo "(a page failed: $(tail -q -n 3 "$work"/page*.out))"; done
  page_pids=()
  ((pages > 0)) || return 0
  # The pages' times, as the client prints its own.
  cat "$work"/page*.out | awk '$1 == "page" && $3 ~ /^[0-9]+$/ {print $2, $3}' | sort -k1,1 -k2,2n |
    awk '{ times[$1] = times[$1] " " $2; count[$1]++ }
      END { for (kind in times) { n = split(substr(times[kind], 2), t, " ");
        printf "page %-11s %4d  p50 %7d ms  p95 %7d ms  max %7d ms\n", kind, n, t[int(n * 0.5) + 1],
          t[(int(n * 0.95) + 1 > n) ? n : int(n * 0.95) + 1], t[n] } }'
  grep -h "accept-encoding\|failed" "$work"/page*.out | sort | uniq -c
}

run() {
  local title=$1 rate=$2 loss=$3
  start_wire "$rate" "$loss"
  echo "== $title: round trip $(ip netns exec "${tag}p1" ping -q -c 10 -i 0.2 "$net.1" | tail -1 | cut -d= -f2)"
  start_server
  echo "-- a burst of $pupils marks within 2 s, $bursts times"
  pupils_go burst "$bursts"
  stop_server
  start_server
  echo "-- a child's pace, a tap every 1 to 3 s (four requests in 17 taps) for $pace s"
  pupils_go pace "$pace"
  stop_server
  stop_wire
}

echo "$program"
start_wire 2500000 0
start_server
echo "-- bytes on one pupil's link for each action, the link otherwise quiet"
"$client" "$net.1:8080" "$code" "${tag}p" 1 "$server_pid" bytes || echo "(errors)"
stop_server
stop_wire
run "20 Mbit/s" 2500000 0
run "30 Mbit/s" 3750000 0
run "20 Mbit/s, 1 % loss" 2500000 1
