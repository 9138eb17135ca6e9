/*
 * Holds the names of the database tables in numbered lists, so that deletes can address a table,
 * or a run of tables, by slot. The first list covers the whole database side of a report together
 * with the shared tables, and the others cover one area or kind of unit each, with their own
 * numbering. Callers go through the ListaTabelas objects defined at the end, either one slot at a
 * time or by an inclusive range, and get names in list order. That order matters, because the
 * whole-report delete walks its range upwards and runs one DELETE per name.
 */
#include "maintenance/ListasTabelas.h"

#include <array>

namespace zev {

namespace {

constexpr std::array<const char*, 157> kTabelas = {
    // The report's own tables.
    "tb_Agua_Mineral_CFEM_Apurada",                              // 1
    "tb_Agua_Mineral_CFEM_Deducao",                              // 2
    "tb_Agua_Mineral_CFEM_ICMS_Recolhido",                       // 3
    "tb_Agua_Mineral_CFEM_Recolhida",                            // 4
    "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia",          // 5
    "tb_Agua_Mineral_CFEM",                                      // 6
    "tb_Fonte_Classificacao_Quimica",                            // 7
    "tb_Fonte_Classificacao_Gases",                              // 8
    "tb_Agua_Mineral_Fonte_Coordenada_Geografica",               // 9
    "tb_Agua_Mineral_Fonte_Uso",                                 // 10
    "tb_Agua_Mineral_VELM_Fonte_Captacao",                       // 11
    "tb_Agua_Mineral_Maquina_Equipamento",                       // 12
    "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio", // 13
    "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor",           // 14
    "tb_Agua_Mineral_Mercado_Consumidor_Municipio",              // 15
    "tb_Agua_Mineral_Mercado_Consumidor_Pais",                   // 16
    "tb_Agua_Mineral_Mercado_Consumidor",                        // 17
    "tb_Agua_Mineral_Mina_Custo",                                // 18
    "tb_Agua_Mineral_Projecao_Producao",                         // 19
    "tb_Agua_Mineral_Gaseificacao",                              // 20
    "tb_Agua_Mineral_Movimentacao_Producao",                     // 21
    "tb_Agua_Mineral_Mina_Minerador",                            // 22
    "tb_Coordenada_Geografica_Mina",                             // 23
    "tb_Mina_Posicionamento_Geopolitico",                        // 24
    "tb_Mina_VELM_Minerador",                                    // 25
    "tb_Mina_Minerador_Responsavel_Tecnico_Lavra",               // 26
    "tb_Mina_Minerador_Dano",                                    // 27
    "tb_Mina_Minerador_Doenca_Profissional",                     // 28
    "tb_Mina_Minerador_Acidente_Trabalho",                       // 29
    "tb_Mina_Minerador_Mao_Obra",                                // 30
    "tb_Mina_Minerador_Insumo",                                  // 31
    "tb_Mina_Minerador_Projeto",                                 // 32
    "tb_Mina_Minerador_Investimento",                            // 33
    "tb_Agrupamento_Maquinas_Equipamentos",                      // 34
    "tb_Agrupamento_Insumos",                                    // 35
    "tb_Agrupamento_Detalhe",                                    // 36
    "tb_Agrupamento",                                            // 37
    "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria",     // 38
    "tb_Matriz_Energetica_Hidrica_Balanco",                      // 39
    "tb_Matriz_Energetica_Hidrica_Detalhe",                      // 40
    "tb_Matriz_Energetica_Hidrica",                              // 41
    "tb_CFEM_Producao_Bruta_Apurada",                            // 42
    "tb_CFEM_Producao_Bruta_Deducao",                            // 43
    "tb_CFEM_Producao_Bruta_ICMS_Recolhido",                     // 44
    "tb_CFEM_Producao_Bruta_Recolhida",                          // 45
    "tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia",          // 46
    "tb_CFEM_Grupo_Minerio_Detalhe",                             // 47
    "tb_CFEM_Grupo_Minerio",                                     // 48
    "tb_Mov_Producao_Bruta_Subproduto",                          // 49
    "tb_Mov_Producao_Bruta_Projecao",                            // 50
    "tb_Mov_Producao_Bruta_Consumo",                             // 51
    "tb_Mov_Producao_Bruta_Producao",                            // 52
    "tb_Mov_Producao_Bruta_Transf_Transformacao",                // 53
    "tb_Mov_Producao_Bruta_Transf_Tratamento",                   // 54
    "tb_Mov_Producao_Bruta_Tratamento",                          // 55
    "tb_Mov_Producao_Bruta_Venda",                               // 56
    "tb_Mov_Producao_Bruta_Substancia",                          // 57
    "tb_Mov_Producao_Bruta_Minerio",                             // 58
    "tb_Recurso_Mineral_Substancia",                             // 59
    "tb_Recurso_Mineral_Minerio",                                // 60
    "tb_Mina_Minerador_Minerio",                                 // 61
    "tb_Mina_Minerador_Metodo_Geofisico",                        // 62
    "tb_Mina_Minerador_Tipo_Amostragem",                         // 63
    "tb_Mina_Minerador_Tipo_Sondagem",                           // 64
    "tb_Mina_Distribuicao_Mercado_Consumidor_Municipio",         // 65
    "tb_Mina_Distribuicao_Mercado_Consumidor",                   // 66
    "tb_Mina_Consumo_Setorial",                                  // 67
    "tb_Mina_Mercado_Consumidor_Municipio",                      // 68
    "tb_Mina_Mercado_Consumidor_Pais",                           // 69
    "tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso",              // 70
    "tb_Mina_Mercado_Consumidor",                                // 71
    "tb_Mina_Acidente_Ambiental",                                // 72
    "tb_Mina_Impacto_Ambiental",                                 // 73
    "tb_Mina_Medida_Controle_Monitoramento",                     // 74
    "tb_Mina_Minerador_Grupo_Minerio_Custo",                     // 75
    "tb_Mina_Minerador_Grupo_Minerio_Detalhe",                   // 76
    "tb_Mina_Minerador_Grupo_Minerio",                           // 77
    "tb_Mina_Operada_Terceiros",                                 // 78
    "tb_Mina_Minerador_Fase_Exaustao",                           // 79
    "tb_Mina_Minerador_Metodo_Lavra",                            // 80
    "tb_Mina_Minerador",                                         // 81
    "tb_CFEM_Producao_Beneficiada_Quota_Municipio",              // 82
    "tb_CFEM_Producao_Beneficiada_Apurada",                      // 83
    "tb_CFEM_Producao_Beneficiada_Deducao",                      // 84
    "tb_CFEM_Producao_Beneficiada_ICMS_Recolhido",               // 85
    "tb_CFEM_Producao_Beneficiada_Recolhida",                    // 86
    "tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia",    // 87
    "tb_CFEM_Grupo_Produto_Beneficiado_Detalhe",                 // 88
    "tb_CFEM_Grupo_Produto_Beneficiado",                         // 89
    "tb_Mov_Producao_Beneficiada_Subproduto",                    // 90
    "tb_Mov_Producao_Beneficiada_Projecao",                      // 91
    "tb_Mov_Producao_Beneficiada_Consumo",                       // 92
    "tb_Mov_Producao_Beneficiada_Producao",                      // 93
    "tb_Mov_Producao_Beneficiada_Transferencia",                 // 94
    "tb_Mov_Producao_Beneficiada_Tratamento",                    // 95
    "tb_Mov_Producao_Beneficiada_Venda",                         // 96
    "tb_Mov_Producao_Beneficiada_Substancia",                    // 97
    "tb_Mov_Producao_Beneficiada_Minerio",                       // 98
    "tb_Transferencia_entre_Usinas",                             // 99
    "tb_Minerio_Transferencia_Usina",                            // 100
    "tb_Fornecedor_Minerio_Municipio",                           // 101
    "tb_Fornecedor_Minerio",                                     // 102
    "tb_Balanco_Massa",                                          // 103
    "tb_Usina_Dano",                                             // 104
    "tb_Usina_Doenca_Profissional",                              // 105
    "tb_Usina_Acidente_Trabalho",                                // 106
    "tb_Usina_Mao_Obra",                                         // 107
    "tb_Usina_Acidente_Ambiental",                               // 108
    "tb_Usina_Impacto_Ambiental",                                // 109
    "tb_Usina_Medida_Controle_Monitoramento",                    // 110
    "tb_Usina_Minerador_Projeto",                                // 111
    "tb_Usina_Investimento",                                     // 112
    "tb_Usina_Grupo_Produto_Beneficiado_Custo",                  // 113
    "tb_Usina_Grupo_Produto_Beneficiado_Detalhe",                // 114
    "tb_Usina_Grupo_Produto_Beneficiado",                        // 115
    "tb_Usina_Distribuicao_Mercado_Consumidor_Municipio",        // 116
    "tb_Usina_Distribuicao_Mercado_Consumidor",                  // 117
    "tb_Usina_Consumo_Setorial",                                 // 118
    "tb_Usina_Mercado_Consumidor_Municipio",                     // 119
    "tb_Usina_Mercado_Consumidor_Pais",                          // 120
    "tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso",       // 121
    "tb_Usina_Mercado_Consumidor",                               // 122
    "tb_Usina_Metodo_Beneficiamento",                            // 123
    "tb_Coordenada_Geografica_Usina",                            // 124
    "tb_Usina",                                                  // 125
    "tb_Proprietario_Usina",                                     // 126
    "tb_VELM_Minerador_Cessao_Arrendamento",                     // 127
    "tb_VELM_Minerador_Caracterizacao_Operacional",              // 128
    "tb_Municipio_VELM_Minerador",                               // 129
    "tb_Substancia_VELM_Minerador",                              // 130
    "tb_VELM_Minerador",                                         // 131
    "tb_Sugestao_Critica",                                       // 132
    "tb_Informacao_Adicional",                                   // 133
    "tb_Avisos",                                                 // 134
    "tb_Endereco_Complementar",                                  // 135
    "tb_Composicao_Societaria",                                  // 136
    "tb_Diretoria_Empresa",                                      // 137
    "tb_Minerador",                                              // 138
    "tb_Representante_VELM",                                     // 139
    // The person tables shared by all reports.
    "tb_Operador_Mina",             // 140
    "tb_Responsavel_Tecnico_Lavra", // 141
    "tb_Responsavel_ZEV",           // 142
    // The shared tables the user may extend.
    "tb_Grupamento_Mineiro",             // 143
    "tb_Grupo_Empresarial",              // 144
    "tb_Minerio_Produto_Beneficiado",    // 145
    "tb_Minerio_Produto_Bruto",          // 146
    "tb_Minerio",                        // 147
    "tb_Produto_Beneficiado_Uso",        // 148
    "tb_Produto_Beneficiado",            // 149
    "tb_Produto_Bruto_Uso",              // 150
    "tb_Produto_Bruto_Comercializado",   // 151
    "tb_Substancia_Minerio",             // 152
    "tb_Substancia_Produto_Beneficiado", // 153
    "tb_Uso_Destinacao",                 // 154
    // The report's substance-correlation tables.
    "tb_Recurso_Mineral_Substancia_KVT",          // 155
    "tb_Mov_Producao_Bruta_Substancia_KVT",       // 156
    "tb_Mov_Producao_Beneficiada_Substancia_KVT", // 157
};

// Raw-ore and mineral-water tables are interleaved: slots 4 and 11 to 15 are the water side, the
// rest the raw side. ExcluiDependenciasBruta reaches the two sides for different deletion kinds,
// so a range such as 1 to 10 is not purely raw, since it takes in the water cost table at slot 4.
// Within a side the finer rows come first: slots 5 and 6 go from municipality to distribution, and
// 7 to 9 precede the buyers at 10, as 13 and 14 precede 15.
constexpr std::array<const char*, 18> kMercadoMina = {
    "tb_Mina_Minerador_Grupo_Minerio_Custo",                     // 1
    "tb_Mina_Minerador_Grupo_Minerio_Detalhe",                   // 2
    "tb_Mina_Minerador_Grupo_Minerio",                           // 3
    "tb_Agua_Mineral_Mina_Custo",                                // 4
    "tb_Mina_Distribuicao_Mercado_Consumidor_Municipio",         // 5
    "tb_Mina_Distribuicao_Mercado_Consumidor",                   // 6
    "tb_Mina_Mercado_Consumidor_Municipio",                      // 7
    "tb_Mina_Mercado_Consumidor_Pais",                           // 8
    "tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso",              // 9
    "tb_Mina_Mercado_Consumidor",                                // 10
    "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio", // 11
    "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor",           // 12
    "tb_Agua_Mineral_Mercado_Consumidor_Municipio",              // 13
    "tb_Agua_Mineral_Mercado_Consumidor_Pais",                   // 14
    "tb_Agua_Mineral_Mercado_Consumidor",                        // 15
    "tb_Mov_Producao_Bruta_Subproduto",                          // 16
    "tb_Mov_Producao_Bruta_Projecao",                            // 17
    "tb_Mina_Consumo_Setorial",                                  // 18
};

// Plant-side tables that depend on a product or on the ore fed to the plant. The runs go from
// detail to head: 4 to 6 before the buyers at 7, 10 to 16 before the product group at 17, and 18
// to 23 before the movement at 24. Slots 25 and 26, the mass balance and the sector consumption,
// come after those runs, so a range that ends at 24 leaves them out and they have to be named on
// their own.
constexpr std::array<const char*, 26> kBeneficiada = {
    "tb_Usina_Grupo_Produto_Beneficiado",                     // 1
    "tb_Usina_Distribuicao_Mercado_Consumidor_Municipio",     // 2
    "tb_Usina_Distribuicao_Mercado_Consumidor",               // 3
    "tb_Usina_Mercado_Consumidor_Municipio",                  // 4
    "tb_Usina_Mercado_Consumidor_Pais",                       // 5
    "tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso",    // 6
    "tb_Usina_Mercado_Consumidor",                            // 7
    "tb_Mov_Producao_Beneficiada_Subproduto",                 // 8
    "tb_Mov_Producao_Beneficiada_Projecao",                   // 9
    "tb_CFEM_Producao_Beneficiada_Quota_Municipio",           // 10
    "tb_CFEM_Producao_Beneficiada_Apurada",                   // 11
    "tb_CFEM_Producao_Beneficiada_Deducao",                   // 12
    "tb_CFEM_Producao_Beneficiada_ICMS_Recolhido",            // 13
    "tb_CFEM_Producao_Beneficiada_Recolhida",                 // 14
    "tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia", // 15
    "tb_CFEM_Grupo_Produto_Beneficiado_Detalhe",              // 16
    "tb_CFEM_Grupo_Produto_Beneficiado",                      // 17
    "tb_Mov_Producao_Beneficiada_Consumo",                    // 18
    "tb_Mov_Producao_Beneficiada_Producao",                   // 19
    "tb_Mov_Producao_Beneficiada_Transferencia",              // 20
    "tb_Mov_Producao_Beneficiada_Tratamento",                 // 21
    "tb_Mov_Producao_Beneficiada_Venda",                      // 22
    "tb_Mov_Producao_Beneficiada_Substancia",                 // 23
    "tb_Mov_Producao_Beneficiada_Minerio",                    // 24
    "tb_Balanco_Massa",                                       // 25
    "tb_Usina_Consumo_Setorial",                              // 26
};

// What is recorded under a title. Its own table, tb_VELM_Minerador, is not in the list, in line
// with the rule that the calling screen deletes the record itself. The last slot, 32, is the
// operational characterization, which ExcluiProcesso leaves to its screen in modo 2, so a range
// meant for that mode has to stop at 31 or earlier. The raw-production group is slot 6 here and
// slot 48 in the first list: a number means nothing without the list it belongs to.
constexpr std::array<const char*, 32> kProcesso = {
    "tb_CFEM_Producao_Bruta_Apurada",                   // 1
    "tb_CFEM_Producao_Bruta_Deducao",                   // 2
    "tb_CFEM_Producao_Bruta_ICMS_Recolhido",            // 3
    "tb_CFEM_Producao_Bruta_Recolhida",                 // 4
    "tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia", // 5
    "tb_CFEM_Grupo_Minerio",                            // 6
    "tb_Agua_Mineral_CFEM_Apurada",                     // 7
    "tb_Agua_Mineral_CFEM_Deducao",                     // 8
    "tb_Agua_Mineral_CFEM_ICMS_Recolhido",              // 9
    "tb_Agua_Mineral_CFEM_Recolhida",                   // 10
    "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia", // 11
    "tb_Agua_Mineral_CFEM",                             // 12
    "tb_Minerio_Transferencia_Usina",                   // 13
    "tb_Mov_Producao_Bruta_Consumo",                    // 14
    "tb_Mov_Producao_Bruta_Producao",                   // 15
    "tb_Mov_Producao_Bruta_Transf_Transformacao",       // 16
    "tb_Mov_Producao_Bruta_Transf_Tratamento",          // 17
    "tb_Mov_Producao_Bruta_Tratamento",                 // 18
    "tb_Mov_Producao_Bruta_Venda",                      // 19
    "tb_Mov_Producao_Bruta_Substancia",                 // 20
    "tb_Mov_Producao_Bruta_Minerio",                    // 21
    "tb_Agua_Mineral_Movimentacao_Producao",            // 22
    "tb_Recurso_Mineral_Substancia",                    // 23
    "tb_Recurso_Mineral_Minerio",                       // 24
    "tb_Fonte_Classificacao_Quimica",                   // 25
    "tb_Fonte_Classificacao_Gases",                     // 26
    "tb_Agua_Mineral_Fonte_Coordenada_Geografica",      // 27
    "tb_Agua_Mineral_Fonte_Uso",                        // 28
    "tb_Agua_Mineral_VELM_Fonte_Captacao",              // 29
    "tb_Mina_VELM_Minerador",                           // 30
    "tb_VELM_Minerador_Cessao_Arrendamento",            // 31
    "tb_VELM_Minerador_Caracterizacao_Operacional",     // 32
};

// The list ends with the mine's own table at 43. ExcluiDependenciasMina leaves that row to the
// calling screen and needs it while it works, because the mine's name is read from it for the
// descriptions, so a range for the cascade ends before it. tb_Mina_Minerador_Projeto stands at
// both 21 and 32, and a range over both returns it twice; taking one out would shift the numbers
// after it. Slot 30 names a table that the first list lacks, and TabelasSomenteCascatas supplies
// it to the whole-report delete.
constexpr std::array<const char*, 43> kMina = {
    "tb_CFEM_Producao_Bruta_Apurada",                        // 1
    "tb_CFEM_Producao_Bruta_Deducao",                        // 2
    "tb_CFEM_Producao_Bruta_ICMS_Recolhido",                 // 3
    "tb_CFEM_Producao_Bruta_Recolhida",                      // 4
    "tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia",      // 5
    "tb_CFEM_Grupo_Minerio",                                 // 6
    "tb_Minerio_Transferencia_Usina",                        // 7
    "tb_Mov_Producao_Bruta_Consumo",                         // 8
    "tb_Mov_Producao_Bruta_Producao",                        // 9
    "tb_Mov_Producao_Bruta_Transf_Transformacao",            // 10
    "tb_Mov_Producao_Bruta_Transf_Tratamento",               // 11
    "tb_Mov_Producao_Bruta_Tratamento",                      // 12
    "tb_Mov_Producao_Bruta_Venda",                           // 13
    "tb_Mov_Producao_Bruta_Substancia",                      // 14
    "tb_Mov_Producao_Bruta_Minerio",                         // 15
    "tb_Recurso_Mineral_Substancia",                         // 16
    "tb_Recurso_Mineral_Minerio",                            // 17
    "tb_Mina_VELM_Minerador",                                // 18
    "tb_Mina_Minerador_Minerio",                             // 19
    "tb_Mina_Minerador_Metodo_Geofisico",                    // 20
    "tb_Mina_Minerador_Projeto",                             // 21
    "tb_Mina_Minerador_Tipo_Amostragem",                     // 22
    "tb_Mina_Minerador_Tipo_Sondagem",                       // 23
    "tb_Mina_Minerador_Responsavel_Tecnico_Lavra",           // 24
    "tb_Mina_Minerador_Acidente_Trabalho",                   // 25
    "tb_Mina_Minerador_Dano",                                // 26
    "tb_Mina_Minerador_Doenca_Profissional",                 // 27
    "tb_Mina_Minerador_Mao_Obra",                            // 28
    "tb_Mina_Minerador_Insumo",                              // 29
    "tb_Mina_Minerador_Maquina_Equipamento",                 // 30
    "tb_Mina_Minerador_Investimento",                        // 31
    "tb_Mina_Minerador_Projeto",                             // 32
    "tb_Mina_Acidente_Ambiental",                            // 33
    "tb_Mina_Impacto_Ambiental",                             // 34
    "tb_Mina_Medida_Controle_Monitoramento",                 // 35
    "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria", // 36
    "tb_Matriz_Energetica_Hidrica_Balanco",                  // 37
    "tb_Matriz_Energetica_Hidrica_Detalhe",                  // 38
    "tb_Matriz_Energetica_Hidrica",                          // 39
    "tb_Coordenada_Geografica_Mina",                         // 40
    "tb_Mina_Posicionamento_Geopolitico",                    // 41
    "tb_Mina_Minerador_Metodo_Lavra",                        // 42
    "tb_Mina_Minerador",                                     // 43
};

// Plants come before their owners: tb_Usina is slot 21 and tb_Proprietario_Usina slot 22, so
// walking upwards removes the plants first. The plant rows must still exist while the cascades for
// kinds 8 and 9 look for what to delete, which is why they stand near the end. Slots 5 and 6 are
// missing from the first list and are returned by TabelasSomenteCascatas. The matrix tables at 11
// to 14 also hold rows of mines and complexes, so the table name alone does not tell whose rows
// they are.
constexpr std::array<const char*, 22> kUsina = {
    "tb_Usina_Acidente_Trabalho",                            // 1
    "tb_Usina_Dano",                                         // 2
    "tb_Usina_Doenca_Profissional",                          // 3
    "tb_Usina_Mao_Obra",                                     // 4
    "tb_Usina_Insumo",                                       // 5
    "tb_Usina_Minerador_Maquina_Equipamento",                // 6
    "tb_Usina_Investimento",                                 // 7
    "tb_Usina_Minerador_Projeto",                            // 8
    "tb_Usina_Acidente_Ambiental",                           // 9
    "tb_Usina_Impacto_Ambiental",                            // 10
    "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria", // 11
    "tb_Matriz_Energetica_Hidrica_Balanco",                  // 12
    "tb_Matriz_Energetica_Hidrica_Detalhe",                  // 13
    "tb_Matriz_Energetica_Hidrica",                          // 14
    "tb_Fornecedor_Minerio_Municipio",                       // 15
    "tb_Fornecedor_Minerio",                                 // 16
    "tb_Balanco_Massa",                                      // 17
    "tb_Usina_Medida_Controle_Monitoramento",                // 18
    "tb_Usina_Metodo_Beneficiamento",                        // 19
    "tb_Coordenada_Geografica_Usina",                        // 20
    "tb_Usina",                                              // 21
    "tb_Proprietario_Usina",                                 // 22
};

// Many of these tables are shared with the mines: 14 to 16, 18 to 22, 24, 25 and 26 to 31 also
// occur in kMina. A delete through one of those slots needs a condition that picks out the
// complex, as a mine may carry the same number; condicoesMembro shows how the matrix rows are told
// apart. The technicians' link table fills both 15 and 16, so a range over them returns it twice.
// The complex's own table closes the list at 32, and kind 12 needs its row to exist until the
// cascade is done.
constexpr std::array<const char*, 32> kAguaMineral = {
    "tb_Agua_Mineral_CFEM_Apurada",                          // 1
    "tb_Agua_Mineral_CFEM_Deducao",                          // 2
    "tb_Agua_Mineral_CFEM_ICMS_Recolhido",                   // 3
    "tb_Agua_Mineral_CFEM_Recolhida",                        // 4
    "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia",      // 5
    "tb_Agua_Mineral_CFEM",                                  // 6
    "tb_Agua_Mineral_Gaseificacao",                          // 7
    "tb_Agua_Mineral_Movimentacao_Producao",                 // 8
    "tb_Fonte_Classificacao_Quimica",                        // 9
    "tb_Fonte_Classificacao_Gases",                          // 10
    "tb_Agua_Mineral_Fonte_Coordenada_Geografica",           // 11
    "tb_Agua_Mineral_Fonte_Uso",                             // 12
    "tb_Agua_Mineral_VELM_Fonte_Captacao",                   // 13
    "tb_Mina_VELM_Minerador",                                // 14
    "tb_Mina_Minerador_Responsavel_Tecnico_Lavra",           // 15
    "tb_Mina_Minerador_Responsavel_Tecnico_Lavra",           // 16
    "tb_Agua_Mineral_Projecao_Producao",                     // 17
    "tb_Mina_Minerador_Acidente_Trabalho",                   // 18
    "tb_Mina_Minerador_Dano",                                // 19
    "tb_Mina_Minerador_Doenca_Profissional",                 // 20
    "tb_Mina_Minerador_Mao_Obra",                            // 21
    "tb_Mina_Minerador_Insumo",                              // 22
    "tb_Agua_Mineral_Maquina_Equipamento",                   // 23
    "tb_Mina_Minerador_Investimento",                        // 24
    "tb_Mina_Minerador_Projeto",                             // 25
    "tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria", // 26
    "tb_Matriz_Energetica_Hidrica_Balanco",                  // 27
    "tb_Matriz_Energetica_Hidrica_Detalhe",                  // 28
    "tb_Matriz_Energetica_Hidrica",                          // 29
    "tb_Coordenada_Geografica_Mina",                         // 30
    "tb_Mina_Posicionamento_Geopolitico",                    // 31
    "tb_Agua_Mineral_Mina_Minerador",                        // 32
};

} // namespace

// Slots count from 1, as in the comments beside the entries. Slot 81 of gstrMatrizTabelas reads
// index 80 and gives "tb_Mina_Minerador"; slots 0 and 158 of the same list give a null text. The
// result is a QString made afresh for the call, so a caller can keep it or join it into a
// statement without affecting the list.
QString ListaTabelas::operator[](int slot) const
{
    // This test has to come before the cast below: for slot 0 the index would be -1, which turns
    // into a huge unsigned number and reads outside the array. The null text makes a wrong slot
    // visible to callers that build SQL from it, since "DELETE FROM" followed directly by WHERE is
    // a syntax error. In the whole-report delete that means a failed statement, and the
    // transaction is undone.
    if (slot < 1 || slot > tamanho())
        return QString();
    // The names are plain ASCII, so Latin-1 decoding returns them unchanged. An accented letter in
    // a UTF-8 source would come out as two wrong characters and the table would not be found. A
    // null pointer, as left by an array declared larger than its entries, decodes to a null text,
    // just like a slot out of range.
    return QString::fromLatin1(m_nomes[static_cast<std::size_t>(slot - 1)]);
}

// Both ends are included: slots 155 to 157 of the first list give three names, in that order. The
// order of the result is the order in which a caller that loops over it deletes, so it must not be
// sorted or made unique here. When de is greater than ate the loop does not run and the list is
// empty.
QStringList ListaTabelas::intervalo(int de, int ate) const
{
    QStringList nomes;
    // Slots outside the list are skipped instead of adding empty names: on the first list, 150 to
    // 200 gives the eight names of slots 150 to 157. A range that is too wide therefore raises no
    // error, and a caller that must notice it has to compare the bounds with tamanho() itself.
    for (int slot = de; slot <= ate; ++slot)
        if (const QString nome = (*this)[slot]; !nome.isEmpty())
            nomes << nome;
    return nomes;
}

// The arrays above are constexpr and so exist before any run-time initialization, whatever order
// the program's global objects are built in. A const at namespace scope is private to its source
// file unless an earlier declaration makes it extern, so the include at the top has to stay ahead
// of these definitions. This is the list that ExclusaoRelatorio.cpp indexes by slot.
const ListaTabelas gstrMatrizTabelas{kTabelas};
// From here on the lists have their own numbering. Passing a slot of one list to another goes
// unnoticed as long as it is in range: slot 17 is a projection table here, the mass balance in
// gstrMatrizUsina and an ore table in gstrMatrizMina.
const ListaTabelas gstrMatrizMercadoMina{kMercadoMina};
const ListaTabelas gstrMatrizBeneficiada{kBeneficiada};
const ListaTabelas gstrMatrizProcesso{kProcesso};
const ListaTabelas gstrMatrizMina{kMina};
const ListaTabelas gstrMatrizUsina{kUsina};
const ListaTabelas gstrMatrizAguaMineral{kAguaMineral};

// These three names occur in the unit lists, at slot 30 of kMina and slots 5 and 6 of kUsina, but
// not in kTabelas. ExcluiRelatorio puts them at the head of its work, ahead of the correlation
// tables and of the main range, so their rows are gone before the mines and plants are deleted. A
// table added to a unit list has to be entered in kTabelas or here as well, or the whole-report
// delete will not reach it by name.
QStringList TabelasSomenteCascatas()
{
    // The caller filters the rows by MineradorCPF_CNPJ and AnoBaseZev as it does for other tables
    // of the report, so a name added here must be a table that has both columns; otherwise its
    // DELETE fails and the whole transaction with it.
    return {QStringLiteral("tb_Mina_Minerador_Maquina_Equipamento"), QStringLiteral("tb_Usina_Insumo"),
            QStringLiteral("tb_Usina_Minerador_Maquina_Equipamento")};
}

} // namespace zev
