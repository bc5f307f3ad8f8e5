#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A school's servers for one test: a primary (pg_test_server.sh), a streaming replica made from
# it by pg_basebackup -R, and PgBouncer in front of both. Everything is reached through Unix
# sockets in scratch directories of the test's own (no TCP); run as root (as CI does), the
# servers and PgBouncer run as the unprivileged user "nobody".
#
# Usage: pg_school.sh start|stop|crash-primary|promote-replica STATE_FILE
# start [synchronous] writes STATE_FILE once all three accept connections, one "key=value" a line:
#   primary=<socket dir> replica=<socket dir> bouncer=<socket dir> bouncer_port=<port>
# or "skip=<reason>" when the server programs or PgBouncer are not installed. The database
# "vocab" is on the primary (and so on the replica). PgBouncer serves it as "vocab" in session
# mode from the primary, as "vocab_pool" in transaction mode from the replica and as
# "vocab_replica" in session mode from the replica. With "synchronous", the primary waits for the
# replica to flush every commit before it answers.
# VOCAB_SCHOOL_POOL_SIZE (default 20) and VOCAB_SCHOOL_MAX_CLIENTS (default 200) size the pools,
# VOCAB_SCHOOL_MAX_CONNECTIONS (default PostgreSQL's 100) the servers' max_connections.
# The transaction pool discards all session state after every transaction (prepared statements,
# SET, advisory locks, temporary tables), so that a program relying on any fails at once rather
# than now and then; VOCAB_SCHOOL_RESET_ALWAYS=0 leaves it as PgBouncer's default has it.
set -euo pipefail

action=${1:?start, stop, crash-primary or promote-replica}
state=$(realpath -m "${2:?state file}")
replication=${3:-asynchronous}
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# The servers' user may not be allowed into the caller's directory.
cd /
server=$here/pg_test_server.sh
bindir=${VOCAB_PG_BINDIR:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
bouncer_bin=$(command -v pgbouncer || ls /usr/sbin/pgbouncer 2>/dev/null || true)
port=5432
bouncer_port=6432

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

# A directory the servers' user owns and no one else may enter.
scratch_dir() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/vocab-school.XXXXXX")
  [ "$(id -u)" -eq 0 ] && chown nobody "$dir"
  chmod 700 "$dir"
  echo "$dir"
}

psql_at() {
  as_owner "$bindir/psql" -X -q -t -A -v ON_ERROR_STOP=1 -h "$1" -p "${3:-$port}" -U vocab -d "${4:-postgres}" -c "$2"
}

# Waits, up to 60 s, until the command succeeds.
await() {
  local what=$1; shift
  for _ in $(seq 600); do
    "$@" > /dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "pg_school: $what did not happen within 60 s" >&2
  return 1
}

value_of() {
  sed -n "s/^$1=//p" "$state"
}

streaming() {
  [ "$(psql_at "$1" "SELECT count(*) FROM pg_stat_replication WHERE state = 'streaming'")" -ge 1 ]
}

synchronous() {
  [ "$(psql_at "$1" "SELECT count(*) FROM pg_stat_replication WHERE sync_state = 'sync'")" -ge 1 ]
}

write_bouncer_ini() {
  local dir=$1 primary=$2 replica=$3
  echo '"vocab" ""' > "$dir/userlist.txt"
  cat > "$dir/pgbouncer.ini" <<EOF
[databases]
vocab = host=$primary port=$port dbname=vocab pool_mode=session
vocab_pool = host=$replica port=$port dbname=vocab pool_mode=transaction
vocab_replica = host=$replica port=$port dbname=vocab pool_mode=session

[pgbouncer]
unix_socket_dir = $dir
listen_port = $bouncer_port
auth_type = trust
auth_file = $dir/userlist.txt
admin_users = vocab
pidfile = $dir/pgbouncer.pid
logfile = $dir/pgbouncer.log
default_pool_size = ${VOCAB_SCHOOL_POOL_SIZE:-20}
max_client_conn = ${VOCAB_SCHOOL_MAX_CLIENTS:-200}
server_login_retry = 1
server_reset_query = DISCARD ALL
server_reset_query_always = ${VOCAB_SCHOOL_RESET_ALWAYS:-1}
EOF
  [ "$(id -u)" -eq 0 ] && chown nobody "$dir"/*
  return 0
}

start() {
  stop
  if [ -z "$bouncer_bin" ]; then
    echo "skip=PgBouncer not found (install pgbouncer)" > "$state"
    return 0
  fi
  "$server" start "$state.primary" > /dev/null
  if grep -q '^skip=' "$state.primary"; then
    cp "$state.primary" "$state"
    return 0
  fi
  local primary replica bouncer
  primary=$(sed 's/^socket=//' "$state.primary")
  replica=$(scratch_dir)
  bouncer=$(scratch_dir)
  # Written first so that stop cleans up after a start that failed half-way.
  printf 'socket=%s\n' "$replica" > "$state.replica"
  printf 'bouncer=%s\n' "$bouncer" > "$state.bouncer"
  psql_at "$primary" "CREATE DATABASE vocab"
  if [ -n "${VOCAB_SCHOOL_MAX_CONNECTIONS:-}" ]; then
    case $VOCAB_SCHOOL_MAX_CONNECTIONS in
      *[!0-9]*) echo "pg_school: VOCAB_SCHOOL_MAX_CONNECTIONS is not a number" >&2; return 1 ;;
    esac
    # Set before the copy, which takes it along: a standby refuses to start with fewer
    # connections than its primary allows.
    psql_at "$primary" "ALTER SYSTEM SET max_connections = $VOCAB_SCHOOL_MAX_CONNECTIONS"
    "$server" restart "$state.primary" fast
  fi
  as_owner "$bindir/pg_basebackup" -h "$primary" -p $port -U vocab -D "$replica/data" -R -X stream \
    -c fast --no-sync > "$replica/basebackup.log" 2>&1 || { cat "$replica/basebackup.log"; return 1; }
  "$server" resume "$state.replica"
  await "streaming to the replica" streaming "$primary"
  # A commit is answered once it is on the primary's disk, as a school's server has it by default
  # (the run's server answers earlier): what a replica can lack is then what replication lost.
  psql_at "$primary" "ALTER SYSTEM SET synchronous_commit = 'on'"
  [ "$replication" = synchronous ] && psql_at "$primary" "ALTER SYSTEM SET synchronous_standby_names = '*'"
  psql_at "$primary" "SELECT pg_reload_conf()" > /dev/null
  [ "$replication" = synchronous ] && await "synchronous replication" synchronous "$primary"
  write_bouncer_ini "$bouncer" "$primary" "$replica"
  # A client connection is a file descriptor: a load of a thousand strips needs more than the
  # usual soft limit of 1024.
  ulimit -n "$(ulimit -Hn)" 2> /dev/null || true
  as_owner "$bouncer_bin" -q -d "$bouncer/pgbouncer.ini" || { cat "$bouncer/pgbouncer.log"; return 1; }
  await "PgBouncer's start" test -S "$bouncer/.s.PGSQL.$bouncer_port"
  printf 'primary=%s\nreplica=%s\nbouncer=%s\nbouncer_port=%s\n' "$primary" "$replica" "$bouncer" "$bouncer_port" \
    > "$state"
}

stop() {
  local bouncer pid
  if [ -f "$state.bouncer" ]; then
    bouncer=$(sed -n 's/^bouncer=//p' "$state.bouncer")
    if [ -n "$bouncer" ] && [ -f "$bouncer/pgbouncer.pid" ]; then
      pid=$(cat "$bouncer/pgbouncer.pid")
      kill "$pid" 2> /dev/null || true
      await "PgBouncer's end" sh -c "! kill -0 $pid"
    fi
    [ -n "$bouncer" ] && rm -rf "$bouncer"
    rm -f "$state.bouncer"
  fi
  # A crashed or promoted server is stopped all the same.
  "$server" stop "$state.replica"
  "$server" stop "$state.primary"
  rm -f "$state"
}

case $action in
  start) start ;;
  stop) stop ;;
  crash-primary) "$server" crash "$state.primary" ;;
  promote-replica) "$server" promote "$state.replica" ;;
  *) echo "pg_school: unknown action $action" >&2; exit 2 ;;
esac
