#!/usr/bin/env bash
# The test runner (tools/testes-por-carga.sh) over a small CTest project of its own: each test runs once, by its own
# name, whatever characters the name holds (brackets, a dot that a pattern would take for any character); a test that
# fails, or that CTest does not run when asked, is counted failed; a test that exits with its skip code, or is
# disabled, is counted skipped and named after the count; a selection given to the runner is kept.
#
# usage: tools/testa-testes-por-carga.sh
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
executor="$raiz/tools/testes-por-carga.sh"
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
falhou=0
erro() {
    echo "$*" >&2
    falhou=1
}

# Each test that passes writes its name in a file, one line per run.
mkdir -p "$pasta/fonte"
cat >"$pasta/fonte/CMakeLists.txt" <<'FIM'
cmake_minimum_required(VERSION 3.19)
project(executor NONE)
enable_testing()
foreach(nome "a[1]" x.y xzy)
    add_test(NAME ${nome} COMMAND sh -c "echo '${nome}' >> '${CMAKE_BINARY_DIR}/rodados'")
endforeach()
add_test(NAME "b[2]" COMMAND sh -c "exit 1")
add_test(NAME falha COMMAND sh -c "exit 1")
add_test(NAME pula COMMAND sh -c "exit 77")
set_tests_properties(pula PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME desligado COMMAND sh -c "exit 0")
set_tests_properties(desligado PROPERTIES DISABLED TRUE)
FIM
cmake -S "$pasta/fonte" -B "$pasta/build" >/dev/null
build="$pasta/build"

# roda expected-exit-code [selection...]: runs the runner over the project; its output in $saida.
roda() {
    local esperado="$1" codigo=0
    shift
    rm -f "$build/rodados"
    saida=$("$executor" "$build" "$@" 2>&1) || codigo=$?
    [ "$codigo" = "$esperado" ] || erro "the run with '$*' exited $codigo, not $esperado:"$'\n'"$saida"
}
# confere line: the runner's output holds the line.
confere() {
    grep -qxF -- "$1" <<<"$saida" || erro "no line '$1' in:"$'\n'"$saida"
}
# estado state name: the line the runner prints as the test ends gives it that state.
estado() {
    sed -nE 's/^ *[0-9]+\/[0-9]+ (Passed|Failed|Skipped) +[0-9]+\.[0-9]+ s  (.*)$/\1 \2/p' <<<"$saida" |
        grep -qxF -- "$1 $2" || erro "$2 is not told $1 in:"$'\n'"$saida"
}
# rodados names...: the tests that passed ran once each, in any order, and no other test wrote its name.
rodados() {
    local esperados lidos
    esperados=$(printf '%s\n' "$@" | sort)
    lidos=$(sort "$build/rodados" 2>/dev/null || true)
    [ "$lidos" = "$esperados" ] || erro "the runs were:"$'\n'"$lidos"$'\n'"not:"$'\n'"$esperados"
}

roda 1
for nome in "a[1]" x.y xzy; do estado Passed "$nome"; done
for nome in "b[2]" falha; do estado Failed "$nome"; done
for nome in pula desligado; do estado Skipped "$nome"; done
rodados "a[1]" x.y xzy
confere "3 passed, 2 failed, 2 skipped"
for nome in pula desligado; do confere "Skipped: $nome"; done
for nome in "b[2]" falha; do confere "Failed: $nome"; done
grep -qE '^7 tests in [0-9]+ s; the longest: .+, [0-9]+\.[0-9]+ s$' <<<"$saida" || erro "no longest test in:"$'\n'"$saida"
[ -s "$build/Testing/Temporary/PorCarga/b[2].log" ] || erro "no log of b[2]"
# Skipped and failed are named after the count.
depois=$(sed -n '/^3 passed, 2 failed, 2 skipped$/,$p' <<<"$saida" | tail -n +2 | sort)
[ "$depois" = "$(printf '%s\n' 'Failed: b[2]' 'Failed: falha' 'Skipped: desligado' 'Skipped: pula' | sort)" ] ||
    erro "after the count:"$'\n'"$depois"

# A selection given to the runner chooses what runs, each test still by its own name.
roda 0 -E 'falha|b\['
rodados "a[1]" x.y xzy
confere "3 passed, 0 failed, 2 skipped"

# A CTest that lists the tests but runs none of those it is asked for: each is counted failed, and says why.
mkdir -p "$pasta/bin"
cat >"$pasta/bin/ctest" <<FIM
#!/usr/bin/env bash
case " \$* " in
    *" -N "*) exec "$(command -v ctest)" "\$@" ;;
esac
exec "$(command -v ctest)" -R '^\$' --output-on-failure
FIM
chmod +x "$pasta/bin/ctest"
PATH="$pasta/bin:$PATH" roda 1 -R x
for nome in x.y xzy; do estado Failed "$nome"; done
confere "0 passed, 2 failed, 0 skipped"
grep -qF "CTest ran no test numbered" <<<"$saida" || erro "the failure does not say why:"$'\n'"$saida"

[ "$falhou" -eq 0 ] || exit 1
echo "every test was run by its own name and counted as it ended"
