#!/usr/bin/env bash
# The Debian packages that hold every QML module the app needs at run time, one per line:
# the modules its QML files import, then, module by module, what those import in turn (their
# qmldir's dependencies and the imports of their own QML files, such as the file dialog's
# implementation, which loads Qt.labs.folderlistmodel only when a dialog opens).
#
#   qml-packages.sh            every package, installed or not
#   qml-packages.sh --missing  only those of modules not installed yet
#
# An installed module's package is the one dpkg says owns it; a module not installed yet is
# named by Debian's rule (QtQuick.Dialogs -> qml6-module-qtquick-dialogs), so the set-up can
# install it and run this again until nothing is missing. The set-up and the package's
# dependencies both come from here: there is no second list to keep.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-all}"

qml_root="/usr/lib/$(uname -m)-linux-gnu/qt6/qml"
if command -v qtpaths6 >/dev/null 2>&1; then
    qml_root="$(qtpaths6 --query QT_INSTALL_QML 2>/dev/null || echo "$qml_root")"
fi

# The module URIs a folder's QML files import (not quoted paths, not the app's own module).
# An import stands at the start of its line; an indented one is an example in a comment. The
# Qt Design Studio panels ("designer" folders) never load in the app.
imports_of_qml() {
    grep -rhoE '^import[[:space:]]+[A-Za-z][A-Za-z0-9_.]*' --include='*.qml' --exclude-dir=designer "$@" 2>/dev/null \
        | awk '{print $2}' | grep -vx 'Rukvad' || true
}

# The modules a qmldir depends on or imports; optional imports (other styles, other
# platforms) count only when they are installed.
imports_of_qmldir() {
    local file="$1"
    awk '
        $1 == "depends" || $1 == "import" { print $2; next }
        $1 == "default" && $2 == "import" { print $3; next }
        $1 == "optional" && $2 == "import" { print "?" $3 }
    ' "$file"
}

declare -A seen=()
declare -A packages=()
declare -A missing=()
queue=()
while read -r uri; do queue+=("$uri"); done < <(imports_of_qml "$root/src/app/qml" | sort -u)

while [ "${#queue[@]}" -gt 0 ]; do
    uri="${queue[0]}"
    queue=("${queue[@]:1}")
    optional=0
    if [[ "$uri" == \?* ]]; then
        optional=1
        uri="${uri#\?}"
    fi
    [ -n "$uri" ] || continue
    [ -z "${seen[$uri]:-}" ] || continue
    dir="$qml_root/${uri//.//}"
    if [ ! -f "$dir/qmldir" ]; then
        # The engine's own built-in module.
        [ "$uri" != "QML" ] || continue
        if [ "$optional" -eq 1 ]; then
            continue
        fi
        seen[$uri]=1
        name="qml6-module-$(tr 'A-Z.' 'a-z-' <<<"$uri")"
        missing[$name]=1
        packages[$name]=1
        continue
    fi
    seen[$uri]=1
    owner="$(dpkg -S "$dir/qmldir" 2>/dev/null | head -n1 | cut -d: -f1 || true)"
    [ -z "$owner" ] || packages[$owner]=1
    while read -r next; do
        [ -n "$next" ] && queue+=("$next")
    done < <({ imports_of_qmldir "$dir/qmldir"; imports_of_qml "$dir"; } | sort -u)
done

if [ "$mode" = "--missing" ]; then
    printf '%s\n' "${!missing[@]}" | grep -v '^$' | sort || true
else
    printf '%s\n' "${!packages[@]}" | grep -v '^$' | sort
fi
