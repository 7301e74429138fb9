#!/bin/sh
# Runs a command in a private D-Bus session whose keyring daemon offers the
# Secret Service with a fresh, unlocked keyring in a temporary home.
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" dbus-run-session -- sh -c '
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  printf "zv-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 1
  "$@"' sh "$@"
