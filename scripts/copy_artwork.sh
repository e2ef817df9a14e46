#!/usr/bin/env bash
# Copies generated artwork into a working folder without overwriting what
# the user changed there:
#   copy_artwork.sh FROM TO NAME...
# NAME is copied from FROM when TO has no file of that name, or when the
# file there is still byte for byte a copy that this script made earlier:
# the checksum of every copy it makes is kept in TO/.generated-artwork.
# Anything else (a file changed or put there by the user, a link, a folder)
# stays as it is, with a note on stderr.
set -euo pipefail
from=$1
to=$2
shift 2
record="$to/.generated-artwork"
mkdir -p "$to"
touch "$record"

checksum() { sha256sum < "$1" | cut -d' ' -f1; }
remember() { grep -qxF "$1  $2" "$record" || echo "$1  $2" >> "$record"; }

for name in "$@"; do
  target="$to/$name"
  new=$(checksum "$from/$name")
  if [ -L "$target" ] || { [ -e "$target" ] && [ ! -f "$target" ]; }; then
    echo "note: $target is not a plain file; left as it is" >&2
    continue
  fi
  if [ -f "$target" ]; then
    old=$(checksum "$target")
    if [ "$old" = "$new" ]; then
      remember "$new" "$name"
      continue
    fi
    if ! grep -qxF "$old  $name" "$record"; then
      echo "note: $target differs from the newly built one and was not copied by this script;" \
           "kept (delete it to get the new one)" >&2
      continue
    fi
  fi
  # A copy is complete or absent, never half written.
  cp "$from/$name" "$to/.$name.new"
  mv -f "$to/.$name.new" "$target"
  remember "$new" "$name"
done
