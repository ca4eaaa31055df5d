#!/usr/bin/env bash
# Per-thread CPU of one process over time, from /proc/<pid>/task/*/stat (no
# profiler needed). Usage: bench/threadCpu.sh PID [interval-seconds]
# Every interval prints each thread's share of one core (utime+stime ticks
# over the time that really passed between two readings), busiest first; stops when the process ends. The first
# line of /proc/<pid>/task is the main thread (its id is the process id).
pid=$1
interval=${2:-2}
hz=$(getconf CLK_TCK)
declare -A last
uptime_cs() { local u; read -r u _ < /proc/uptime; echo "${u/./}"; }
snapshot() {
  for stat in /proc/"$pid"/task/*/stat; do
    [ -r "$stat" ] || continue
    # Fields after the command name (which may hold spaces): utime is 14th, stime 15th of the line.
    read -r line < "$stat" 2>/dev/null || continue
    tid=${line%% *}
    rest=${line##*) }
    name=${line#*(}; name=${name%%)*}
    set -- $rest
    echo "$tid ${name// /_} $(( ${12} + ${13} ))"
  done
}
prev_cs=$(uptime_cs)
while [ -d /proc/"$pid" ]; do
  out=""
  now=$(uptime_cs)
  elapsed=$(( now - prev_cs > 0 ? now - prev_cs : 1 ))
  prev_cs=$now
  while read -r tid name ticks; do
    prev=${last[$tid]:-}
    last[$tid]=$ticks
    [ -n "$prev" ] || continue
    delta=$(( ticks - prev ))
    [ "$delta" -gt 0 ] || continue
    role=$([ "$tid" = "$pid" ] && echo main || echo "$name")
    out+="$(awk -v d="$delta" -v hz="$hz" -v cs="$elapsed" 'BEGIN { printf "%.0f", 100 * d / hz / (cs / 100) }')% $role/$tid"$'\n'
  done < <(snapshot)
  [ -n "$out" ] && echo "$(date +%T) load $(cut -d' ' -f1 /proc/loadavg): $(echo -n "$out" | sort -rn | head -8 | tr '\n' ' ')"
  sleep "$interval"
done
