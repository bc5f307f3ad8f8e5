#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private PostgreSQL server for one test run: a fresh cluster in a scratch directory, reached
# only through a Unix socket in that directory (no TCP), trusted only for the owner of the
# directory. Run as root (as CI does), the server runs as the unprivileged user "nobody".
#
# Usage: pg_test_server.sh start|stop|halt|resume|crash|promote STATE_FILE
#        pg_test_server.sh restart STATE_FILE fast|immediate
# start writes STATE_FILE: "socket=<directory>" once the server accepts connections, or
# "skip=<reason>" when the server programs are not installed. stop ends the server and removes
# the scratch directory. halt stops the server and keeps its cluster, resume starts it again:
# for tests of programs whose server goes away and comes back. restart does both in one step, as
# an administrator's restart does, ending every session the way the given shutdown mode does.
# crash stops it as a power cut would (pg_ctl's immediate mode), promote turns a standby into a
# primary (pg_school.sh).
# VOCAB_PG_CLUSTER=<directory> keeps the cluster there instead, made by the first start and left
# in place by stop, so that a large base is filled once (the benchmarks' cached bases); the
# caller keeps two servers off one cluster. The socket stays in a scratch directory.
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

# The socket's directory is given at each start, since a kept cluster gets a new one each time.
start_server() {
  as_owner "$bindir/pg_ctl" -D "$1/data" -l "$1/server.log" -o "-k '$1'" -w -t 60 start > /dev/null \
    || { cat "$1/server.log"; return 1; }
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
  local data=$dir/data
  if [ -n "${VOCAB_PG_CLUSTER:-}" ]; then
    data=$(realpath -m "$VOCAB_PG_CLUSTER")
    # The scratch directory reaches the kept cluster through a link, which stop removes alone.
    ln -s "$data" "$dir/data"
    # A server still on the cluster is one a caller that died left behind (callers lock it).
    if [ -f "$data/postmaster.pid" ]; then
      as_owner "$bindir/pg_ctl" -D "$data" -m fast -w stop > /dev/null 2>&1 || true
    fi
  fi
  if [ ! -f "$data/PG_VERSION" ]; then
    if [ -n "$(ls -A "$data" 2>/dev/null)" ]; then
      echo "pg_test_server: $data is not a cluster and not empty; left alone" >&2
      return 1
    fi
    mkdir -p "$data"
    [ "$(id -u)" -eq 0 ] && chown nobody "$data"
    chmod 700 "$data"
    as_owner "$bindir/initdb" -D "$data" -U vocab -A trust -E UTF8 --locale=C.UTF-8 --no-sync \
      > "$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log"; return 1; }
    cat >> "$data/postgresql.conf" <<EOF
listen_addresses = ''
unix_socket_permissions = 0700
fsync = off
synchronous_commit = off
full_page_writes = off
EOF
  fi
  start_server "$dir"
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
  start_server "$(socket_dir)"
}

crash() {
  as_owner "$bindir/pg_ctl" -D "$(socket_dir)/data" -m immediate -w stop > /dev/null
}

promote() {
  as_owner "$bindir/pg_ctl" -D "$(socket_dir)/data" -w -t 60 promote > /dev/null
}

restart() {
  local dir mode=${1:?fast or immediate}
  dir=$(socket_dir)
  as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -o "-k '$dir'" -m "$mode" -w -t 60 restart \
    > /dev/null || { cat "$dir/server.log"; return 1; }
}

case $action in
  start) start ;;
  stop) stop ;;
  halt) halt ;;
  resume) resume ;;
  crash) crash ;;
  promote) promote ;;
  restart) restart "${3:-}" ;;
  *) echo "pg_test_server: unknown action $action" >&2; exit 2 ;;
esac
