#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a chosen time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET=60] [TARGET...]
#   targets: scene_fuzzer input_script_fuzzer settings_fuzzer (default: all three, one after another)
# Findings land in build-fuzz/findings/<target>/; each becomes a regression file under tests/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene_fuzzer input_script_fuzzer settings_fuzzer)

# Debian 12's clang 16: the first there whose std::source_location works with its libstdc++.
need=()
command -v clang++-16 >/dev/null 2>&1 || need+=(clang-16)
ls /usr/lib/llvm-16/lib/clang/16/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || need+=(libclang-rt-16-dev)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${need[@]}"
fi
CXX=clang++-16 CC=clang-16 "$root/scripts/setup.sh" build-fuzz -DPG_FUZZ=ON -DPG_TESTS=OFF -DPG_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo

cd "$root/build-fuzz"
for t in "${targets[@]}"; do
  corpus="corpus/$t"
  mkdir -p "$corpus" "findings/$t"
  case "$t" in
    scene_fuzzer) seeds=("$root/assets/scenes" "$root/assets/prefabs" "$root/tests/scenes/hostile") ;;
    input_script_fuzzer) seeds=("$root/fuzz/corpus/input" "$root/tests/engine/input/hostile") ;;
    settings_fuzzer) seeds=("$root/fuzz/corpus/settings" "$root/tests/engine/store/hostile") ;;
    *) echo "unknown target $t" >&2; exit 2 ;;
  esac
  existing=()
  for s in "${seeds[@]}"; do [ -d "$s" ] && existing+=("$s"); done
  echo "== $t for ${seconds}s"
  # The first folder gathers what the run finds; the rest seed it. A crash, leak, time-out or
  # out-of-memory input is written to findings/ and ends the run with a non-zero status.
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" "./fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=262144 -artifact_prefix="findings/$t/" -print_final_stats=1 "$corpus" "${existing[@]}"
done
