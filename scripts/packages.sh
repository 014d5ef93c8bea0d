# shellcheck shell=bash
# Sourced by the other scripts.

# Installs those of the named Debian packages that are missing. Without apt it can only name them.
need() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Install your system's equivalents of these Debian packages:" >&2
    printf '  %s\n' "$@" >&2
    return
  fi
  local package missing=() sudo=()
  for package; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
