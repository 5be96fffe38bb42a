#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the viewer need; skips those present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev lld ccache
  libgtest-dev libbenchmark-dev
  libturbojpeg0-dev libpng-dev libgif-dev libcli11-dev nlohmann-json3-dev libmp3lame-dev
  qt6-base-dev qt6-webengine-dev libsdl2-mixer-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n qt6-wayland
  libavcodec-dev libavformat-dev libswscale-dev libswresample-dev libavutil-dev ffmpeg
  dbus-daemon xvfb xdotool weston
  fonts-droid-fallback fonts-noto-cjk fonts-arphic-ukai fonts-liberation2
  python3 dpkg-dev file desktop-file-utils shared-mime-info libxml2-utils man-db lintian
  clang-19 lld-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 wasi-libc
  chromium
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

# The Flash movie player: a WebAssembly emulator from the npm registry, pinned to one version and
# checked against the digest recorded here. Its files go to external/ruffle (not in git), where
# the build finds them; the viewer serves them to its own web view and nowhere else.
ruffle_version=0.6.0
ruffle_integrity=sha512-P2X1zDENBoiLt2ZjPcsUzaDxoR7fVF2e1U/bi7hbIAQEjkykxljSoG8AgbywHvlVVzL9Y5tIZMRqDwIm31jgPA==
ruffle_dir="$(cd "$(dirname "$0")/.." && pwd)/external/ruffle"
if [ "$(cat "$ruffle_dir/VERSION" 2>/dev/null)" != "$ruffle_version" ]; then
  if ! command -v npm >/dev/null; then
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y npm
  fi
  echo "Fetching the Flash player @ruffle-rs/ruffle $ruffle_version"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack --silent --json "@ruffle-rs/ruffle@$ruffle_version" >pack.json)
  got=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1]))[0].integrity)' "$work/pack.json")
  if [ "$got" != "$ruffle_integrity" ]; then
    echo "install-deps: the Flash player package does not match its recorded digest" >&2
    exit 1
  fi
  tar -xzf "$work"/*.tgz -C "$work"
  rm -rf "$ruffle_dir"
  mkdir -p "$ruffle_dir"
  # The scripts and the WebAssembly modules the player loads, its licences and its description;
  # not the source maps.
  cp "$work"/package/*.js "$work"/package/*.wasm "$work"/package/LICENSE_* "$work"/package/package.json "$ruffle_dir"/
  echo "$ruffle_version" >"$ruffle_dir/VERSION"
fi

# The browser tests of the web book drive Debian's chromium through npm's playwright-core, pinned
# to one version and checked against the digest recorded here; it downloads no browser. Its files
# go to external/playwright-core (not in git).
playwright_version=1.66.0
playwright_integrity=sha512-VjAtmvoI0E5oNYeas7l4sVNybr2Q0fW67YLQGdXQgYvG4YV2DivtSDRaKnVuJuRYhqE6lBs/Mbq7B0FELupSjA==
playwright_dir="$(cd "$(dirname "$0")/.." && pwd)/external/playwright-core"
if [ "$(cat "$playwright_dir/VERSION" 2>/dev/null)" != "$playwright_version" ]; then
  echo "Fetching playwright-core $playwright_version"
  pw_work=$(mktemp -d)
  (cd "$pw_work" && npm pack --silent --json "playwright-core@$playwright_version" >pack.json)
  got=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1]))[0].integrity)' "$pw_work/pack.json")
  if [ "$got" != "$playwright_integrity" ]; then
    rm -rf "$pw_work"
    echo "install-deps: the playwright-core package does not match its recorded digest" >&2
    exit 1
  fi
  tar -xzf "$pw_work"/*.tgz -C "$pw_work"
  rm -rf "$playwright_dir"
  mkdir -p "$(dirname "$playwright_dir")"
  mv "$pw_work/package" "$playwright_dir"
  rm -rf "$pw_work"
  echo "$playwright_version" >"$playwright_dir/VERSION"
fi
