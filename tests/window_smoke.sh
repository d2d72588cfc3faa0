#!/usr/bin/env bash
# The program in a window (run on a virtual display by ctest): a script runs to its end with status 0
# and leaves screenshots at the device size, whatever size the window has on the screen.
set -euo pipefail
veil=$1
script=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$veil" --size 540x960 --data "$out/data" --shots "$out/shots" --script "$script"
shopt -s nullglob
shots=("$out"/shots/*.png)
((${#shots[@]})) || { echo "no screenshots in $out/shots" >&2; exit 1; }
for shot in "${shots[@]}"; do
  size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$shot")
  [[ $size == 540x960 ]] || { echo "$shot is $size, not 540x960" >&2; exit 1; }
done
echo "window smoke test: ${#shots[@]} screenshots at 540x960"
