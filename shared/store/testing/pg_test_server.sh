#!/usr/bin/env bash
# A private PostgreSQL server for one test run: a fresh cluster in a scratch directory, reached
# only through a Unix socket in that directory (no TCP), trusted only for the owner of the
# directory. Run as root (as CI does), the server runs as the unprivileged user "nobody".
#
# Usage: pg_test_server.sh start|stop|halt|resume STATE_FILE
# start writes STATE_FILE: "socket=<directory>" once the server accepts connections, or
# "skip=<reason>" when the server programs are not installed. stop ends the server and removes
# the scratch directory. halt stops the server and keeps its cluster, resume starts it again:
# for tests of programs whose server goes away and comes back.
set -euo pipefail

action=${1:?start or stop}
state=$(realpath -m "${2:?state file}")
# The server's user may not be allowed into the caller's directory.
cd /
bindir=${VOCAB_PG_BINDIR:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

start() {
  stop  # a run that was cut off may have left its server behind
  if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ] || [ ! -x "$bindir/pg_ctl" ]; then
    echo "skip=PostgreSQL server programs not found (install postgresql-15)" > "$state"
    echo "pg_test_server: server programs not found; server tests will be skipped"
    return 0
  fi
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/vocab-pg.XXXXXX")
  [ "$(id -u)" -eq 0 ] && chown nobody "$dir"
  chmod 700 "$dir"
  # Written before the server starts so that stop can clean up after a start that failed.
  echo "socket=$dir" > "$state.starting"
  as_owner "$bindir/initdb" -D "$dir/data" -U vocab -A trust -E UTF8 --locale=C.UTF-8 --no-sync \
    > "$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log"; return 1; }
  cat >> "$dir/data/postgresql.conf" <<EOF
listen_addresses = ''
unix_socket_directories = '$dir'
unix_socket_permissions = 0700
fsync = off
synchronous_commit = off
full_page_writes = off
EOF
  as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start > /dev/null \
    || { cat "$dir/server.log"; return 1; }
  mv "$state.starting" "$state"
  echo "pg_test_server: server up, socket in $dir"
}

stop() {
  local file line dir
  for file in "$state" "$state.starting"; do
    [ -f "$file" ] || continue
    line=$(cat "$file")
    rm -f "$file"
    case $line in
      socket=*) dir=${line#socket=} ;;
      *) continue ;;
    esac
    [ -d "$dir/data" ] && as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop > /dev/null || true
    rm -rf "$dir"
  done
}

socket_dir() {
  local line
  line=$(cat "$state")
  [ "${line#socket=}" != "$line" ] || { echo "pg_test_server: no server in $state" >&2; exit 1; }
  echo "${line#socket=}"
}

halt() {
  as_owner "$bindir/pg_ctl" -D "$(socket_dir)/data" -m fast -w stop > /dev/null
}

resume() {
  local dir
  dir=$(socket_dir)
  as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start > /dev/null \
    || { cat "$dir/server.log"; return 1; }
}

case $action in
  start) start ;;
  stop) stop ;;
  halt) halt ;;
  resume) resume ;;
  *) echo "pg_test_server: unknown action $action" >&2; exit 2 ;;
esac
