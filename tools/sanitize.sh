# Sourced by ./test --sanitize: the AddressSanitizer and UndefinedBehaviorSanitizer build in
# build-sanitize/ and the run-time options its programs need (also while the build runs them
# to list their tests).
set -euo pipefail

KAZNEL_SANITIZE_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

# Leaks are reported and fail the run, except the ones listed in tools/lsan.supp (inside
# system libraries only). Undefined behaviour stops the program with a stack trace. The
# install test preloads a probe library into the installed program, ahead of the sanitizer's
# runtime, so the runtime must not insist on coming first.
kaznel_sanitize_env() {
  local here
  here="$(pwd)"
  export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:verify_asan_link_order=0"
  export LSAN_OPTIONS="suppressions=${here}/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

kaznel_build_sanitize() {
  kaznel_sanitize_env
  # GCC, as the plain build: the sanitizers check the code that ships. The benchmarks
  # measure speed, which a sanitizer build cannot tell, so they are left out.
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKAZNEL_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="${KAZNEL_SANITIZE_FLAGS}" \
    -DCMAKE_EXE_LINKER_FLAGS="${KAZNEL_SANITIZE_FLAGS}" >/dev/null
  cmake --build build-sanitize
}
