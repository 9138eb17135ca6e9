#!/usr/bin/env bash
# testes-por-carga.sh build-folder [ctest selection...]: runs the folder's tests, each through CTest (its environment,
# its time limit, its skip code), as many at once as the machine has processors, but a new one only while the
# machine's load leaves a processor for it, and one always runs. Beside other work (builds, an indexer, another
# checkout's tests) the tests take turns rather than crowd the machine further. CTest's own load limit (--test-load)
# would start none at all while others kept the load above it.
# Prints a line as each test ends and the output of each that fails (every test's output is kept in
# Testing/Temporary/PorCarga), then the count, the time and the longest test; exits 1 when any failed.
set -uo pipefail
pasta="$1"
shift
cd "$pasta" || exit 2

processadores=$(nproc)
mapfile -t testes < <(ctest -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p')
total=${#testes[@]}
if [ "$total" -eq 0 ]; then
    echo "No tests found." >&2
    exit 1
fi
# Each test's output, kept in the build folder after the run.
registros="$PWD/Testing/Temporary/PorCarga"
rm -rf "$registros"
mkdir -p "$registros"
# Interrupted, the tests under way end with it, each with its session.
termina_todos() {
    local arquivo
    for arquivo in "$registros"/*.pid; do
        [ -e "$arquivo" ] && kill -- "-$(cat "$arquivo")" 2>/dev/null
    done
    kill $(jobs -p) 2>/dev/null
}
trap termina_todos EXIT

# Processors the load leaves free: the one-minute load average, rounded up, against the processors.
livres() {
    local carga
    read -r carga _ </proc/loadavg
    local inteira=${carga%.*}
    [ "${carga#*.}" != "00" ] && inteira=$((inteira + 1))
    echo $((processadores - inteira))
}

declare -A inicio_de executor_de
rodando=0
proximo=0
terminados=0
falhas=()
maior_nome=""
maior_tempo=0
comeco=$(date +%s%N)

# Each test runs in a session of its own (a signal a test sends to its process group reaches no other test), and
# leaves its exit code in a file once it ends: the run reads the codes from there, not from the shell's list of jobs.
inicia() {
    local nome="$1"
    (
        setsid ctest -R "^${nome}\$" --output-on-failure >"$registros/$nome.log" 2>&1 &
        echo $! >"$registros/$nome.pid"
        wait $!
        echo $? >"$registros/$nome.codigo.tmp"
        mv "$registros/$nome.codigo.tmp" "$registros/$nome.codigo"
    ) &
    executor_de[$nome]=$!
    inicio_de[$nome]=$(date +%s%N)
    rodando=$((rodando + 1))
}

termina() {
    local nome="$1" codigo
    codigo=$(cat "$registros/$nome.codigo" 2>/dev/null)
    if [ -z "$codigo" ]; then
        echo "The runner of this test ended without leaving the test's exit code." >>"$registros/$nome.log"
        codigo=1
    fi
    rm -f "$registros/$nome.codigo" "$registros/$nome.pid"
    unset "executor_de[$nome]"
    local decorrido=$((($(date +%s%N) - ${inicio_de[$nome]}) / 1000000))
    unset "inicio_de[$nome]"
    rodando=$((rodando - 1))
    terminados=$((terminados + 1))
    local estado="Passed"
    if [ "$codigo" -ne 0 ]; then
        estado="Failed"
        falhas+=("$nome")
    elif grep -q '\*\*\*Skipped' "$registros/$nome.log"; then
        estado="Skipped"
    fi
    printf '%4d/%d %-8s %5d.%02d s  %s\n' "$terminados" "$total" "$estado" $((decorrido / 1000)) \
        $((decorrido % 1000 / 10)) "$nome"
    [ "$codigo" -ne 0 ] && cat "$registros/$nome.log"
    if [ "$decorrido" -gt "$maior_tempo" ]; then
        maior_tempo=$decorrido
        maior_nome=$nome
    fi
}

while [ "$proximo" -lt "$total" ] || [ "$rodando" -gt 0 ]; do
    if [ "$proximo" -lt "$total" ] && [ "$rodando" -lt "$processadores" ]; then
        folga=$(livres)
        if [ "$rodando" -eq 0 ] || [ "$folga" -gt 0 ]; then
            [ "$rodando" -eq 0 ] && [ "$folga" -lt 1 ] && folga=1
            while [ "$folga" -gt 0 ] && [ "$proximo" -lt "$total" ] && [ "$rodando" -lt "$processadores" ]; do
                inicia "${testes[$proximo]}"
                proximo=$((proximo + 1))
                folga=$((folga - 1))
            done
        fi
    fi
    # The tests that ended since the last look; then a short pause before the next look (at the load too).
    for nome in "${!inicio_de[@]}"; do
        if [ -e "$registros/$nome.codigo" ]; then
            termina "$nome"
        elif ! kill -0 "${executor_de[$nome]}" 2>/dev/null && [ ! -e "$registros/$nome.codigo" ]; then
            termina "$nome"
        fi
    done
    sleep 0.2
done

segundos=$((($(date +%s%N) - comeco) / 1000000000))
printf '%d tests, %d failed, in %d s; the longest: %s, %d.%02d s\n' "$total" "${#falhas[@]}" "$segundos" \
    "$maior_nome" $((maior_tempo / 1000)) $((maior_tempo % 1000 / 10))
if [ "${#falhas[@]}" -gt 0 ]; then
    printf 'Failed: %s\n' "${falhas[@]}"
    exit 1
fi
