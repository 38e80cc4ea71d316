#!/bin/sh
# Runs one test program in a private environment that is removed afterwards.
base=$(mktemp -d "${TMPDIR:-/tmp}/nolu-test.XXXXXX") || exit 1
trap 'rm -rf "$base"' EXIT INT TERM
for d in home config data cache runtime tmp fblock; do mkdir -p "$base/$d"; done
chmod 700 "$base/runtime"
HOME=$base/home
XDG_CONFIG_HOME=$base/config
XDG_DATA_HOME=$base/data
XDG_CACHE_HOME=$base/cache
XDG_RUNTIME_DIR=$base/runtime
TMPDIR=$base/tmp
FIREBIRD_LOCK=$base/fblock
QT_QPA_PLATFORM=${NOLU_TEST_QPA:-offscreen}
LANG=${NOLU_TEST_LANG:-C.UTF-8}
LC_ALL=$LANG
OMP_THREAD_LIMIT=1
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR TMPDIR FIREBIRD_LOCK \
       QT_QPA_PLATFORM LANG LC_ALL OMP_THREAD_LIMIT
"$@"
