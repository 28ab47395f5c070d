#!/usr/bin/env bash
# Puts an unpacked, verified update in place of the installed program and starts it again.
# Started detached by the program right before it ends:
#   install_update.sh <version> <unpacked update> <program folder> <program pid>
# The unpacked update is the program's folder as the release packs it (with "ozmira" at its
# top, or inside one folder of its own). The old folder is kept beside the new one until the
# new one is in place; when anything fails, the old program is started again. What it did is
# written to "install.log" beside the unpacked update.
set -euo pipefail

version=$1
bundle=$2
target=${3:-}
pid=${4:-}
workspace=$(dirname "$bundle")

exec 2>>"$workspace/install.log"
log() { printf '%s install_update: %s\n' "$(date '+%F %T')" "$*" >&2; }

start_program() {
  [[ -x $target/ozmira ]] || return 0
  (cd "$target" && setsid ./ozmira >/dev/null 2>&1 < /dev/null &)
}

# Whatever fails, the user gets a program back: the old one when the update did not go in.
installed=false
finish() {
  local status=$?
  if [[ $installed != true ]]; then
    log "update to $version failed (status $status); starting the installed program again"
    start_program
  fi
}
trap finish EXIT

if [[ -z $target || ! -d $target ]]; then
  log "no program folder to update"
  exit 2
fi

# The update's program folder: the bundle itself, or its one folder.
source=$bundle
if [[ ! -x $source/ozmira ]]; then
  mapfile -t entries < <(find "$bundle" -mindepth 1 -maxdepth 1)
  if ((${#entries[@]} == 1)) && [[ -x ${entries[0]}/ozmira ]]; then
    source=${entries[0]}
  else
    log "the update holds no program"
    exit 3
  fi
fi

# The program ends right after starting this script: wait for it (at most 30 s).
if [[ -n $pid ]]; then
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
fi

staged="$target.update-$version.$$"
previous="$target.previous.$$"
cp -a "$source" "$staged"
mv "$target" "$previous"
if ! mv "$staged" "$target"; then
  mv "$previous" "$target"
  rm -rf "$staged"
  log "the new version could not be put in place"
  exit 4
fi
installed=true
rm -rf "$previous"
log "updated to $version"
start_program
# The download's private folder (archive, unpacked update, this script) is no longer needed.
[[ $(basename "$workspace") == ozmira-update-* ]] && rm -rf "$workspace"
exit 0
