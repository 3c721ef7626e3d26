#!/bin/sh
# Runs the settings store tests as a user without root's rights, so read-only files and folders
# really are read-only. As another user already, the plain run covers it. Exit 77: skipped.
bin="$1"
[ "$(id -u)" != 0 ] && { echo "not root: the plain run is the unprivileged one"; exit 77; }
command -v setpriv >/dev/null 2>&1 || { echo "no setpriv"; exit 77; }
user=$(id -u nobody 2>/dev/null) || { echo "no user nobody"; exit 77; }
group=$(id -g nobody)
setpriv --reuid="$user" --regid="$group" --clear-groups test -x "$bin" || { echo "nobody cannot run $bin"; exit 77; }
cd /tmp && exec setpriv --reuid="$user" --regid="$group" --clear-groups env HOME=/tmp "$bin"
