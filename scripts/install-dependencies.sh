#!/usr/bin/env bash
# Installs the Debian packages the build needs; with --test also those the tests need, with
# --bench those the benchmarks need. Runs apt-get only when something is missing; as a normal
# user it goes through sudo, and without sudo it prints the command to run as root.
#   scripts/install-dependencies.sh [--test] [--bench]
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libjpeg62-turbo-dev zlib1g-dev
    mueller7-dict dict-freedict-eng-rus wordnet-base fonts-liberation
)
for option in "$@"; do
    case "$option" in
        --test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev) ;;
        --bench) packages+=(libbenchmark-dev xvfb x11-utils) ;;
        *)
            echo "usage: $0 [--test] [--bench]" >&2
            exit 2
            ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    [[ " ${missing[*]} " == *" $package "* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# sudo drops DEBIAN_FRONTEND from the environment: env hands it to apt-get itself.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages, and installing them needs root. Run as root:" >&2
        echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi
echo "Installing: ${missing[*]}"
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
