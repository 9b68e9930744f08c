#!/usr/bin/env bash
# The save tool's commands against real files: what each prints, its exit code, and that every
# refusal is one line on stderr.
#   savetool_test.sh SAVETOOL CONTENT_DIR SOURCE_DIR WORK_DIR
set -uo pipefail
tool="$1" content="$2" source="$3" work="$4"
rm -rf "$work" && mkdir -p "$work"
defaults="$source/tools/defaults/userData.json"
corpus="$source/tests/game/persistence/fuzz/corpus"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect CODE PATTERN CMD...: exit code CODE and, for a refusal, exactly one stderr line matching
# PATTERN; for success, stdout matching PATTERN.
expect() {
  local code="$1" pattern="$2"; shift 2
  "$tool" "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" != "$code" ]; then fail "$* exited $rc, expected $code: $(cat "$work/err")"; return; fi
  if [ "$code" = 0 ]; then
    grep -q -- "$pattern" "$work/out" || fail "$*: stdout lacks '$pattern'"
  else
    local first; first="$(head -n1 "$work/err")"
    [[ "$first" == *"$pattern"* ]] || fail "$*: stderr '$first' lacks '$pattern'"
    # Usage errors add the usage text after the reason; bad files say one line and nothing else.
    if [ "$code" = 1 ] && [ "$(wc -l <"$work/err")" != 1 ]; then fail "$*: more than one line on stderr"; fi
  fi
}

same_json() { python3 -c 'import json,sys; sys.exit(json.load(open(sys.argv[1])) != json.load(open(sys.argv[2])))' "$1" "$2"; }

tool_c() { "$tool" --content-dir "$content" --data-dir "$work/keys" "$@"; }
mkdir -p "$work/keys"

# encode and decode are inverse, and the shipped default is its JSON.
tool_c encode "$defaults" "$work/default.bytes" || fail "encode of the default JSON"
tool_c decode "$work/default.bytes" >"$work/decoded.json" || fail "decode"
same_json "$defaults" "$work/decoded.json" || fail "decode(encode(json)) differs from the JSON"
tool_c decode "$content/data/userData.bytes" >"$work/shipped.json" || fail "decode of the shipped default"
same_json "$defaults" "$work/shipped.json" || fail "content/data/userData.bytes differs from tools/defaults/userData.json"
expect 0 "loads" --content-dir "$content" --data-dir "$work/keys" check "$work/default.bytes"

# Files that do not load: one reason each, exit 1.
good="$work/default.bytes"
size=$(stat -c %s "$good")
head -c $((size - 3)) "$good" >"$work/truncated.bytes"
: >"$work/empty.bytes"
tail -c +2 "$corpus/valid_hashtable.bin" >"$work/table.bytes"
tail -c +2 "$corpus/broken_wrong_root.bin" >"$work/wrongroot.bytes"
mkdir -p "$work/otherkey"
echo '{ "encryptKey1": "zzzzzzzz" }' >"$work/otherkey/security.json"
for cmd in check decode; do
  expect 1 "truncated.bytes" --content-dir "$content" --data-dir "$work/keys" $cmd "$work/truncated.bytes"
  expect 1 "empty.bytes" --content-dir "$content" --data-dir "$work/keys" $cmd "$work/empty.bytes"
  expect 1 "not a profile" --content-dir "$content" --data-dir "$work/keys" $cmd "$work/table.bytes"
  expect 1 "wrongroot.bytes" --content-dir "$content" --data-dir "$work/keys" $cmd "$work/wrongroot.bytes"
  expect 1 "default.bytes" --content-dir "$content" --data-dir "$work/otherkey" $cmd "$good"
  expect 1 "none.bytes" --content-dir "$content" --data-dir "$work/keys" $cmd "$work/none.bytes"
done
python3 - "$defaults" "$work/unknown.json" <<'PY'
import json, sys
j = json.load(open(sys.argv[1])); j["profile"]["gems"] = 3
json.dump(j, open(sys.argv[2], "w"))
PY
expect 1 "profile.gems: unknown field" --content-dir "$content" encode "$work/unknown.json" "$work/x.bytes"
[ -e "$work/x.bytes" ] && fail "a refused encode wrote its output"

# Bad arguments: exit 2.
expect 2 "no command"
expect 2 "unknown command 'peek'" peek x
expect 2 "wrong number of arguments for decode" decode
expect 2 "load needs --data-dir" load
expect 2 "unknown option '--verbose'" --verbose check x
expect 2 "does not exist" --content-dir "$work/no-such-content" check x
expect 2 "does not exist" --content-dir "$content" load --data-dir "$work/no-such-dir"

# The load chain and the safe save on a data directory.
d="$work/data"
mkdir -p "$d"
expect 0 "source: shipped default" --content-dir "$content" load --data-dir "$d"
python3 - "$defaults" "$work/first.json" "$work/second.json" <<'PY'
import json, sys
j = json.load(open(sys.argv[1])); j["profile"]["coin"] = 4321
json.dump(j, open(sys.argv[2], "w"))
j["profile"]["coin"] = 8765
json.dump(j, open(sys.argv[3], "w"))
PY
expect 0 "stored" --content-dir "$content" store "$work/first.json" --data-dir "$d"
[ -e "$d/userData.bytes" ] || fail "first store wrote no main file"
[ -e "$d/userData_backup.bytes" ] && fail "first store left a backup"
expect 0 "stored" --content-dir "$content" store "$work/second.json" --data-dir "$d"
[ -e "$d/userData_copy.bytes" ] && fail "store left its copy file"
expect 0 '"coin": 4321' --content-dir "$content" --data-dir "$d" decode "$d/userData_backup.bytes"
expect 0 "source: main" --content-dir "$content" load --data-dir "$d"
grep -q '"coin": 8765' "$work/out" || fail "load of main shows the wrong profile"
cp "$d/userData.bytes" "$work/main.bytes"
for broken in truncated empty table wrongroot; do
  cp "$work/$broken.bytes" "$d/userData.bytes"
  expect 0 "source: backup" --content-dir "$content" load --data-dir "$d"
  grep -q '"coin": 4321' "$work/out" || fail "load with a $broken main shows the wrong profile"
done
cp "$work/table.bytes" "$d/userData_backup.bytes"
expect 0 "source: shipped default" --content-dir "$content" load --data-dir "$d"
mkdir -p "$work/nodefault/config" && cp "$content/config/security.json" "$work/nodefault/config/"
expect 1 "no profile loads" --content-dir "$work/nodefault" load --data-dir "$d"

if [ "$failures" != 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "savetool: all commands behave"
