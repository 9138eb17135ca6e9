#!/usr/bin/env bash
# A new record's number is given only through src/core/Numeracao.h, which counts the numbers that records lost while
# the program runs: a statement elsewhere that takes the greatest of an id column (or of a column a profile names, or
# of a text read as a number) to number a record would give a deleted record's number to the next one. This fails,
# naming file and line, where a source under src/ holds one.
#
# usage: tools/confere-numeracao.sh [src folder]
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

# Allowed: the numbering itself; a screen's statement that reads whether a plant ticked an item (the greatest of a
# flag, no number given); the import, which numbers the user's catalogue items it brings inside its own transaction
# with every screen closed.
permitidos='^(core/Numeracao[.]cpp|core/comandos/Usinas[.]cpp|reportfiles/ImportacaoZev[.]cpp)$'

maximo='[Mm][Aa][Xx][(][[:space:]]*'
padrao="${maximo}([A-Za-z_]+[.])?([Ii][Dd][A-Za-z_]*|%[0-9])[[:space:]]*[)]|${maximo}[Cc][Aa][Ss][Tt][(]"

falhas=$(cd "$src" && find . \( -name '*.cpp' -o -name '*.h' \) | sed 's|^[.]/||' | sort | grep -Ev "$permitidos" |
    xargs awk -v padrao="$padrao" '{
        linha = $0
        sub(/[/][/].*$/, "", linha)
        if (linha ~ padrao)
            printf "src/%s:%d: %s\n", FILENAME, FNR, $0
    }')

if [ -n "$falhas" ]; then
    echo "Numbers given outside src/core/Numeracao.h:" >&2
    echo "$falhas" >&2
    exit 1
fi
