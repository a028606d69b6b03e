# Sourced by the project's scripts.

# need_packages PACKAGE...: installs those of the Debian packages that are missing, if we are root
# or may use sudo. Otherwise it says what to install and fails.
need_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; going on as if the equivalents of these were there: $*" >&2
    return 0
  fi

  local package missing=()
  for package in "$@"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
      grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  if ((EUID != 0)); then
    if ! sudo -n true 2>/dev/null; then
      echo "Some packages are missing. Install them, as root, with:" >&2
      echo "  apt-get update && apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo "${as_root[@]}")
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -qq --no-install-recommends "${missing[@]}"
}
