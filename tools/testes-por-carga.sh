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
# Interrupted, the tests under way end with it.
trap 'kill $(jobs -p) 2>/dev/null' EXIT

# Processors the load leaves free: the one-minute load average, rounded up, against the processors.
livres() {
    local carga
    read -r carga _ </proc/loadavg
    local inteira=${carga%.*}
    [ "${carga#*.}" != "00" ] && inteira=$((inteira + 1))
    echo $((processadores - inteira))
}

declare -A nome_de inicio_de
rodando=0
proximo=0
terminados=0
falhas=()
maior_nome=""
maior_tempo=0
comeco=$(date +%s%N)

inicia() {
    local nome="$1"
    ctest -R "^${nome}\$" --output-on-failure >"$registros/$nome.log" 2>&1 &
    nome_de[$!]="$nome"
    inicio_de[$!]=$(date +%s%N)
    rodando=$((rodando + 1))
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
    # The next test to end; while more wait to start for want of a free processor, a look at the load again within a
    # second.
    relogio=""
    if [ "$proximo" -lt "$total" ] && [ "$rodando" -lt "$processadores" ]; then
        sleep 1 &
        relogio=$!
    fi
    pid=""
    wait -n -p pid
    codigo=$?
    # Bash may have taken a job's end before `wait -n` asked (it then returns without naming one): such a job is found
    # among those started as no longer running, and its status asked for by its number.
    if [ -z "${pid:-}" ]; then
        for candidato in "${!nome_de[@]}" $relogio; do
            if ! kill -0 "$candidato" 2>/dev/null; then
                pid=$candidato
                wait "$pid"
                codigo=$?
                break
            fi
        done
        if [ -z "${pid:-}" ]; then
            sleep 0.2
            continue
        fi
    fi
    if [ -n "$relogio" ]; then
        [ "$pid" = "$relogio" ] && continue
        kill "$relogio" 2>/dev/null
        wait "$relogio" 2>/dev/null
    fi
    # A clock of an earlier turn is no test.
    [ -z "${nome_de[$pid]+x}" ] && continue
    nome=${nome_de[$pid]}
    decorrido=$((($(date +%s%N) - ${inicio_de[$pid]}) / 1000000))
    unset "nome_de[$pid]" "inicio_de[$pid]"
    rodando=$((rodando - 1))
    terminados=$((terminados + 1))
    estado="Passed"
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
done

segundos=$((($(date +%s%N) - comeco) / 1000000000))
printf '%d tests, %d failed, in %d s; the longest: %s, %d.%02d s\n' "$total" "${#falhas[@]}" "$segundos" \
    "$maior_nome" $((maior_tempo / 1000)) $((maior_tempo % 1000 / 10))
if [ "${#falhas[@]}" -gt 0 ]; then
    printf 'Failed: %s\n' "${falhas[@]}"
    exit 1
fi
