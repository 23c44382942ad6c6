#!/usr/bin/env bash
# Every kernel driver is defined exactly once in the engine library: a name
# that is both built and on the stand-in list would be defined twice.
set -euo pipefail
lib="$1"
dups=$(nm --defined-only "$lib" 2>/dev/null | awk '$2 ~ /^[TW]$/ && $3 ~ /^MP_calcPixel/ {print $3}' | sort | uniq -d)
if [ -n "$dups" ]; then
  echo "defined more than once:"; echo "$dups"; exit 1
fi
count=$(nm --defined-only "$lib" | awk '$2 ~ /^[TW]$/ && $3 ~ /^MP_calcPixel[A-Za-z0-9_]*$/ {print $3}' | sort -u | wc -l)
echo "$count kernel drivers, each defined once"
