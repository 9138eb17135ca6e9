#!/usr/bin/env bash
# testes-por-carga.sh build-folder [ctest selection...]: runs the folder's tests, each through CTest (its environment,
# its time limit, its skip code), as many at once as the machine has processors, but a new one only while the
# machine's load leaves a processor for it, and one always runs. Beside other work (builds, an indexer, another
# checkout's tests) the tests take turns rather than crowd the machine further. CTest's own load limit (--test-load)
# would start none at all while others kept the load above it.
# Each test is run by its number, as CTest lists it, never by a pattern of its name (which would run its namesakes, or
# nothing), and counts only when CTest ran that very test: a run of no test, or of another, fails.
# Prints a line as each test ends and the output of each that fails (every test's output is kept in
# Testing/Temporary/PorCarga), then the time and the longest test, the count of the tests passed, failed and skipped
# ("350 passed, 0 failed, 6 skipped": skipped are those CTest did not run, by their skip code or disabled), and the
# names of those skipped and failed, one a line; exits 1 when any failed.
set -uo pipefail
pasta="$1"
shift
cd "$pasta" || exit 2

processadores=$(nproc)
# The tests, each by its number and name (a disabled one is listed with a mark after its name). CTest numbers the whole
# list, but a list it was asked to narrow (by -E, say) anew: the narrowed list is followed in the whole one, test by
# test, for the number each one runs by.
lista() {
    local linha
    while IFS= read -r linha; do
        [[ $linha =~ ^\ *Test\ +#([0-9]+):\ (.*)$ ]] && printf '%s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]% (Disabled)}"
    done < <(ctest -N "$@")
}
mapfile -t todos < <(lista)
mapfile -t escolhidos < <(lista "$@")
numeros=()
declare -A nome_de
indice=1
for ((e = 1; e < ${#escolhidos[@]}; e += 2)); do
    while [ "$indice" -lt "${#todos[@]}" ] && [ "${todos[$indice]}" != "${escolhidos[$e]}" ]; do
        indice=$((indice + 2))
    done
    if [ "$indice" -ge "${#todos[@]}" ]; then
        echo "The test ${escolhidos[$e]} is not in the list of every test." >&2
        exit 1
    fi
    numeros+=("${todos[$((indice - 1))]}")
    nome_de[${todos[$((indice - 1))]}]=${todos[$indice]}
    indice=$((indice + 2))
done
total=${#numeros[@]}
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
aprovados=0
falhas=()
pulados=()
maior_nome=""
maior_tempo=0
comeco=$(date +%s%N)

# A test's output is kept under its name (a slash in it made a dash); what the run keeps of it meanwhile, under its
# number.
registro() {
    local nome=${nome_de[$1]}
    echo "$registros/${nome//\//-}.log"
}

# Each test runs in a session of its own (a signal a test sends to its process group reaches no other test), and
# leaves its exit code in a file once it ends: the run reads the codes from there, not from the shell's list of jobs.
inicia() {
    local numero="$1"
    (
        setsid ctest -I "$numero,$numero" --output-on-failure >"$(registro "$numero")" 2>&1 &
        echo $! >"$registros/$numero.pid"
        wait $!
        echo $? >"$registros/$numero.codigo.tmp"
        mv "$registros/$numero.codigo.tmp" "$registros/$numero.codigo"
    ) &
    executor_de[$numero]=$!
    inicio_de[$numero]=$(date +%s%N)
    rodando=$((rodando + 1))
}

# What CTest told of the test it ran, from its line of results ("1/1 Test #12: name ....   Passed   0.01 sec"): Passed,
# Skipped (its skip code, or disabled), or Failed; "none" when CTest ran no test of that number and name, or more.
resultado() {
    local numero="$1" nome=${nome_de[$1]} linha resto achados=0 estado="none"
    while IFS= read -r linha; do
        [[ $linha =~ ^\ *[0-9]+/[0-9]+\ +Test\ +#([0-9]+):\ (.*)$ ]] || continue
        resto=${BASH_REMATCH[2]}
        if [ "${BASH_REMATCH[1]}" != "$numero" ] || [[ $resto != "$nome "* ]]; then
            achados=2
            continue
        fi
        achados=$((achados + 1))
        resto=${resto:${#nome}}
        case "$resto" in
            *"***Skipped"* | *"***Not Run (Disabled)"*) estado="Skipped" ;;
            *" Passed "*) estado="Passed" ;;
            *) estado="Failed" ;;
        esac
    done <"$(registro "$numero")"
    [ "$achados" -eq 1 ] || estado="none"
    echo "$estado"
}

termina() {
    local numero="$1" nome=${nome_de[$1]} codigo log
    log=$(registro "$numero")
    codigo=$(cat "$registros/$numero.codigo" 2>/dev/null)
    if [ -z "$codigo" ]; then
        echo "The runner of this test ended without leaving the test's exit code." >>"$log"
        codigo=1
    fi
    rm -f "$registros/$numero.codigo" "$registros/$numero.pid"
    unset "executor_de[$numero]"
    local decorrido=$((($(date +%s%N) - ${inicio_de[$numero]}) / 1000000))
    unset "inicio_de[$numero]"
    rodando=$((rodando - 1))
    terminados=$((terminados + 1))
    local estado
    estado=$(resultado "$numero")
    if [ "$estado" = "none" ]; then
        echo "CTest ran no test numbered $numero and named $nome." >>"$log"
        estado="Failed"
    elif [ "$estado" = "Passed" ] && [ "$codigo" -ne 0 ]; then
        estado="Failed"
    fi
    case "$estado" in
        Passed) aprovados=$((aprovados + 1)) ;;
        Skipped) pulados+=("$nome") ;;
        *) falhas+=("$nome") ;;
    esac
    printf '%4d/%d %-8s %5d.%02d s  %s\n' "$terminados" "$total" "$estado" $((decorrido / 1000)) \
        $((decorrido % 1000 / 10)) "$nome"
    [ "$estado" = "Failed" ] && cat "$log"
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
                inicia "${numeros[$proximo]}"
                proximo=$((proximo + 1))
                folga=$((folga - 1))
            done
        fi
    fi
    # The tests that ended since the last look; then a short pause before the next look (at the load too).
    for numero in "${!inicio_de[@]}"; do
        if [ -e "$registros/$numero.codigo" ]; then
            termina "$numero"
        elif ! kill -0 "${executor_de[$numero]}" 2>/dev/null && [ ! -e "$registros/$numero.codigo" ]; then
            termina "$numero"
        fi
    done
    sleep 0.2
done

segundos=$((($(date +%s%N) - comeco) / 1000000000))
printf '%d tests in %d s; the longest: %s, %d.%02d s\n' "$total" "$segundos" "$maior_nome" $((maior_tempo / 1000)) \
    $((maior_tempo % 1000 / 10))
printf '%d passed, %d failed, %d skipped\n' "$aprovados" "${#falhas[@]}" "${#pulados[@]}"
[ "${#pulados[@]}" -gt 0 ] && printf 'Skipped: %s\n' "${pulados[@]}"
if [ "${#falhas[@]}" -gt 0 ]; then
    printf 'Failed: %s\n' "${falhas[@]}"
    exit 1
fi
