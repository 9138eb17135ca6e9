#!/usr/bin/env bash
# The numbering check fails on each statement planted in a copy of the source, one at a time, and passes the source
# as it is: a new numbering in a file that holds an exempt one, a statement just below an exempt one, and each
# savepoint statement.
#
# usage: tools/testa-confere-numeracao.sh [src folder]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$raiz/src}"
confere="$raiz/tools/confere-numeracao.sh"
copia=$(mktemp -d)
trap 'rm -rf "$copia"' EXIT

"$confere" "$src" || { echo "the source as it is fails the check" >&2; exit 1; }

planta() { # file, line after which to plant (0: at the end), statement
    rm -rf "$copia/src"
    cp -r "$src" "$copia/src"
    local arquivo="$copia/src/$1"
    if [ "$2" = 0 ]; then
        printf '%s\n' "$3" >>"$arquivo"
    else
        sed -i "$2a\\$3" "$arquivo"
    fi
    if "$confere" "$copia/src" 2>/dev/null; then
        echo "not caught: $3 (in $1)" >&2
        exit 1
    fi
}

planta reportfiles/ImportacaoZev.cpp 0 'const char* kNova = "SELECT max(IdMina) + 1 FROM tb_Mina_Minerador";'
isenta=$(grep -n 'confere-numeracao: isenta' "$src/reportfiles/ImportacaoZev.cpp" | head -1 | cut -d: -f1)
planta reportfiles/ImportacaoZev.cpp $((isenta + 1)) 'const char* kOutra = "SELECT max(CAST(CPF_CNPJ AS INTEGER))";'
planta core/BancoDados.cpp 0 'const char* kPonto = "SAVEPOINT antes_de_apagar";'
planta core/BancoDados.cpp 0 'const char* kVolta = "ROLLBACK TO antes_de_apagar";'
planta core/BancoDados.cpp 0 'const char* kVolta = "rollback transaction to antes";'
planta core/BancoDados.cpp 0 'const char* kSolta = "RELEASE antes_de_apagar";'
echo "every planted statement failed the check"
