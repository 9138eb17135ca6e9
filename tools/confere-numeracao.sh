#!/usr/bin/env bash
# A new record's number is given only through src/core/Numeracao.h, which counts the numbers that records lost while
# the program runs: a statement elsewhere that takes the greatest of an id column (or of a column a profile names, or
# of a text read as a number) to number a record would give a deleted record's number to the next one. The numbering
# also relies on no savepoint being rolled back past a delete (the engine tells a whole transaction's end only), so
# the source holds no savepoint statement. This fails, naming file and line, where a source under src/ holds one of
# these.
#
# A statement that is rightly one of these is marked by itself: the line just above the line that holds it is a
# comment "// confere-numeracao: isenta", after the comment that says why. A new statement beside it in the same file
# is not exempt.
#
# usage: tools/confere-numeracao.sh [src folder]
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

maximo='[Mm][Aa][Xx][(][[:space:]]*'
numero="${maximo}([A-Za-z_]+[.])?([Ii][Dd][A-Za-z_]*|%[0-9])[[:space:]]*[)]|${maximo}[Cc][Aa][Ss][Tt][(]"
# SAVEPOINT name, RELEASE [SAVEPOINT] name, ROLLBACK [TRANSACTION] TO name, in any case.
salvamento='(^|[^A-Za-z_])([Ss][Aa][Vv][Ee][Pp][Oo][Ii][Nn][Tt]|[Rr][Ee][Ll][Ee][Aa][Ss][Ee][[:space:]]+[A-Za-z_"]|[Rr][Oo][Ll][Ll][Bb][Aa][Cc][Kk]([[:space:]]+[Tt][Rr][Aa][Nn][Ss][Aa][Cc][Tt][Ii][Oo][Nn])?[[:space:]]+[Tt][Oo]([^A-Za-z_]|$))'

falhas=$(cd "$src" && find . \( -name '*.cpp' -o -name '*.h' \) | sed 's|^[.]/||' | sort |
    xargs awk -v numero="$numero" -v salvamento="$salvamento" '
    FNR == 1 { isenta = 0 }
    {
        linha = $0
        sub(/[/][/].*$/, "", linha)
        if ((linha ~ numero || linha ~ salvamento) && !isenta)
            printf "src/%s:%d: %s\n", FILENAME, FNR, $0
        isenta = ($0 ~ /^[[:space:]]*[/][/][[:space:]]*confere-numeracao:[[:space:]]*isenta[[:space:]]*$/)
    }')

if [ -n "$falhas" ]; then
    echo "Numbers given outside src/core/Numeracao.h, or a savepoint:" >&2
    echo "$falhas" >&2
    exit 1
fi
