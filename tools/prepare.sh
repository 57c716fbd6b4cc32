# What the project's scripts share. Source it with `root` set to the project's folder.

missing_packages() {
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' 2>/dev/null | sed -n 's/^installed //p')
  grep -vE '^(#|$)' "$root/packages.txt" | grep -vxF "${installed:-none}" || true
}

install_packages() {
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -gt 0 ] || return 0

  if ! command -v apt-get >/dev/null; then
    # Another system's packages cannot be checked by these names, so the build has the last word.
    echo "There is no apt here. The game needs your system's equivalents of: ${missing[*]}" >&2
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Install these as root, then try again: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq || echo "The package lists could not be refreshed; trying those at hand." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# A compiler can take a gigabyte, so memory limits the jobs as well as cores do. CMAKE_BUILD_PARALLEL_LEVEL, when set,
# has the last word.
job_count() {
  [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || { echo "$CMAKE_BUILD_PARALLEL_LEVEL"; return; }
  local by_memory
  by_memory=$(awk '/^MemTotal/ { print int($2 / 1000000) + 1 }' /proc/meminfo)
  echo $((by_memory < $(nproc) ? by_memory : $(nproc)))
}

# build PRESET FOLDER TARGET...
build() {
  [ -f "$root/$2/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING
  cmake --build "$root/$2" --target "${@:3}" --parallel "$(job_count)"
}

# run_tests FOLDER [CTEST OPTION...]: as many at once as there are cores, or as CTEST_PARALLEL_LEVEL says.
run_tests() {
  ctest --test-dir "$root/$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error \
    "${@:2}"
}

use_sanitizer_options() {
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
  export LSAN_OPTIONS="suppressions='$root/.ci/leaks.supp':print_suppressions=0"
}
