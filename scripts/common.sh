# What ./play and ./check share. Its functions run in the project's root.

say() {
    printf '\033[1m== %s\033[0m\n' "$*"
}

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

# is_json_object FILE: whether the file holds one JSON object, after a byte order mark that the game
# skips too. A pattern of perl's reads it, as perl is part of every Debian system, also before Node
# is installed.
is_json_object() {
    perl -0777 -e '
        $_ = <STDIN> // "";
        exit(/\A(?:\xEF\xBB\xBF)?(?&ws)(?&object)(?&ws)\z
            (?(DEFINE)
                (?<ws>[\x20\t\n\r]*+)
                (?<value>(?&ws)(?:(?&object)|(?&array)|(?&string)|(?&number)|true|false|null)(?&ws))
                (?<object>\{(?:(?&member)(?:,(?&member))*+|(?&ws))\})
                (?<member>(?&ws)(?&string)(?&ws):(?&value))
                (?<array>\[(?:(?&value)(?:,(?&value))*+|(?&ws))\])
                (?<string>"(?:[^"\\\x00-\x1f]++|\\(?:["\\\/bfnrt]|u[0-9A-Fa-f]{4}))*+")
                (?<number>-?+(?:0|[1-9][0-9]*+)(?:\.[0-9]++)?+(?:[eE][+-]?+[0-9]++)?+)
            )/x ? 0 : 1)' <"$1"
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

has_node() {
    command -v npm >/dev/null && node -e 'process.exit(parseInt(process.versions.node) < 18 ? 1 : 0)' 2>/dev/null
}

install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "Lumbra installs what it needs with apt; scripts/packages.txt lists it for other systems."
    local wanted installed missing
    wanted=$(grep -vE '^(#|$)' scripts/packages.txt)
    has_node || wanted+=$'\nnodejs\nnpm'
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -vxF "$installed" <<<"$wanted")
    if [ ${#missing[@]} -gt 0 ]; then
        say "Installing ${#missing[@]} Debian packages: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -qy --no-install-recommends "${missing[@]}"
    fi
    has_node || fail "Lumbra needs Node 18 or later, with npm."
}

install_node_packages() {
    local stamp=node_modules/.installed-lock.json
    if ! cmp -s package-lock.json "$stamp"; then
        say "Installing the practice server's packages"
        npm ci --no-audit --no-fund
        cp package-lock.json "$stamp"
    fi
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ]; then
        say "Configuring the $preset build; the first one takes some minutes"
        cmake --preset "$preset" --log-level=WARNING
    fi
    say "Building ($preset)"
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "$@"
}
