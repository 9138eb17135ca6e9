#!/usr/bin/env bash
# Every statement goes through the database gateway, so that its values are bound, its error reaches the
# caller and its writes run in one transaction. This fails, naming file and line, where a source under src/
# outside the gateway and the data-bound controls makes a query of its own (a QSqlQuery built or held, a
# QSqlQueryModel, a statement text run on a connection) or runs a transaction by hand.
#
# usage: tools/confere-acesso-banco.sh [src folder]
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

# Allowed to hold queries of their own:
#   core/BancoDados.*      the gateway: connections, the transaction guard, Execucao, EmTransacao, Executa;
#   core/ComandosDados.*   the gateway's named read commands, whose scrollable results the list grids take;
#   controls/UCComboBox.*, controls/GradeLista.*  the data-bound controls, which fill themselves from a query;
permitidos='^(core/BancoDados[.]|core/ComandosDados[.]|controls/UCComboBox[.]|controls/GradeLista[.])'

# Comments and includes are left out; a pointer or reference to a query the gateway made (Execucao::consulta)
# may be walked anywhere.
padrao='QSqlQueryModel|QSqlQuery[[:space:]]*[({]|QSqlQuery[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*[({;]|'
padrao+='<[[:space:]]*QSqlQuery[[:space:]]*>|[.]exec[(][[:space:]]*(QString|QLatin1String|u?")|'
padrao+='[.](transaction|rollback)[(][)]'

falhas=$(cd "$src" && find . \( -name '*.cpp' -o -name '*.h' \) | sed 's|^[.]/||' | sort | grep -Ev "$permitidos" |
    xargs awk -v padrao="$padrao" '{
        linha = $0
        sub(/[/][/].*$/, "", linha)
        if (linha !~ /^[[:space:]]*#[[:space:]]*include/ && linha ~ padrao)
            printf "src/%s:%d: %s\n", FILENAME, FNR, $0
    }')

if [ -n "$falhas" ]; then
    echo "Database access outside the gateway (src/core/BancoDados.h):" >&2
    echo "$falhas" >&2
    exit 1
fi
