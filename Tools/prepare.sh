# Shared by ./run and ./test, which set `root`. Everything here reports on stderr.

install_missing_packages() {
    local wanted installed missing
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u) || true
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing ${missing[*]} needs root: run this once as root, or install sudo" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET TARGET: silent when there is nothing to do.
build() {
    local folder=$root/build/$1
    mkdir -p "$folder"
    (
        flock 9
        [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING
        ninja -C "$folder" "$2" | sed -u -E '/^ninja: (Entering directory|no work to do)|Re-checking globbed/d'
    ) 9>"$folder/.lock" >&2 </dev/null
}
