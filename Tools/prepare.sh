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

# build PRESET TARGET: silent when there is nothing to do; JOBS, if set, is how many compile at once. When no file or
# folder of the project has changed since the last good build of the target, it does not even ask ninja, whose check of
# the globbed folders costs most of a start.
build() {
    local folder=$root/build/$1
    local stamp=$folder/.built-$2
    mkdir -p "$folder"
    if [ -f "$stamp" ] && [ -z "$(find "$root" -path "$root/build" -prune -o -path "$root/.git" -prune -o \
        -newer "$stamp" -print -quit)" ]; then
        return 0
    fi
    (
        flock 9
        [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING
        # The stamp takes the time before the build, so that a change made meanwhile is seen the next time.
        touch "$stamp.new"
        ninja -C "$folder" ${JOBS:+-j "$JOBS"} "$2" | sed -u -E '/^ninja: (Entering directory|no work to do)|Re-checking globbed/d'
        mv "$stamp.new" "$stamp"
    ) 9>"$folder/.lock" >&2 </dev/null
}
