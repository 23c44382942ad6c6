#!/usr/bin/env bash
# Checks the cross-built plug-in library: a 64-bit Windows DLL whose only
# export is PluginMain, that needs no runtime DLL of the compiler, and whose
# resources carry the menu name and category the host lists it under.
set -euo pipefail
dll="$1"
objdump=x86_64-w64-mingw32-objdump
objcopy=x86_64-w64-mingw32-objcopy
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$dll" ] || fail "no library at $dll"
headers=$("$objdump" -p "$dll")
grep -q "file format pei-x86-64" <<<"$headers" || fail "not a PE32+ x86-64 image"
grep -qE "Magic[[:space:]]+020b" <<<"$headers" || fail "not PE32+"
grep -qE "^[[:space:]]+DLL$" <<<"$headers" || fail "not flagged as a DLL"

exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | grep -E '^\s+\[' || true)
[ "$(wc -l <<<"$exports")" -eq 1 ] || fail "expected exactly one export, got: $exports"
grep -qE '\] PluginMain$' <<<"$exports" || fail "PluginMain is not exported undecorated"

if grep -iE "DLL Name: (libstdc|libgcc|libwinpthread)" <<<"$headers"; then
  fail "the compiler's runtime is not linked in"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$objcopy" -O binary --only-section=.rsrc "$dll" "$tmp/rsrc.bin"
grep -qa $'\x0aTavinor\.\.\.' "$tmp/rsrc.bin" || fail "the property list lacks the name \"Tavinor...\""
grep -qa $'\x07Korvane' "$tmp/rsrc.bin" || fail "the property list lacks the category \"Korvane\""
grep -qa 'MIB8dnik' "$tmp/rsrc.bin" || fail "the property list lacks its kind"
grep -qa 'PluginMain' "$tmp/rsrc.bin" || fail "the property list lacks the entry point"
grep -qa 'asInvoker' "$tmp/rsrc.bin" || fail "no manifest asking for the invoker's level"
echo "ok: $dll"
