// The table lists: every slot holds the table its walkers expect, every name is a table of the schema
// spelled as the schema spells it, and together the lists and the cascade-only tables cover every table
// that carries the report key.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"

#include <QSet>
#include <QSqlQuery>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// One expected table list: the real list it checks and, written out as text, what each of its
// slots must hold. Keeping the expectation as text in the test, not deriving it from the list, is
// what lets slots() notice a table that moved, vanished or changed its name.
struct Gabarito {
    // Becomes the data row's tag, so a failure names the list, and one list can be run alone by
    // passing slots:gstrMatrizUsina to the test program.
    const char* nome;
    // An address, not a copy: building kGabaritos reads nothing from the lists, so the order in
    // which the program initializes its static objects doesn't matter. The lists are first read
    // when a test runs.
    const ListaTabelas* lista;
    // Slot numbers start at 1. The separator is a semicolon plus one space, and a single space
    // parts number from table, because slots() splits on exactly these. There is no separator
    // after the last entry, since it would add an empty entry to the count.
    const char* slots; // "slot table; slot table; ..."
};

// Adding, removing or moving a table in a list means renumbering its text here: the same set of
// tables in another order fails. The compiler joins the adjacent literals into one string, so each
// line but a list's last must end in "; " with the space, or two entries run together. A table may
// fill two slots of one list, as tb_Mina_Minerador_Projeto does in slots 21 and 32 of
// gstrMatrizMina, which is why the check goes slot by slot and not by set.
const Gabarito kGabaritos[] = {
    {"gstrMatrizTabelas", &gstrMatrizTabelas,
     "1 tb_Agua_Mineral_CFEM_Apurada; 2 tb_Agua_Mineral_CFEM_Deducao; "
     "3 tb_Agua_Mineral_CFEM_ICMS_Recolhido; 4 tb_Agua_Mineral_CFEM_Recolhida; "
     "5 tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia; 6 tb_Agua_Mineral_CFEM; "
     "7 tb_Fonte_Classificacao_Quimica; 8 tb_Fonte_Classificacao_Gases; "
     "9 tb_Agua_Mineral_Fonte_Coordenada_Geografica; 10 tb_Agua_Mineral_Fonte_Uso; "
     "11 tb_Agua_Mineral_VELM_Fonte_Captacao; 12 tb_Agua_Mineral_Maquina_Equipamento; "
     "13 tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio; "
     "14 tb_Agua_Mineral_Distribuicao_Mercado_Consumidor; "
     "15 tb_Agua_Mineral_Mercado_Consumidor_Municipio; 16 tb_Agua_Mineral_Mercado_Consumidor_Pais; "
     "17 tb_Agua_Mineral_Mercado_Consumidor; 18 tb_Agua_Mineral_Mina_Custo; "
     "19 tb_Agua_Mineral_Projecao_Producao; 20 tb_Agua_Mineral_Gaseificacao; "
     "21 tb_Agua_Mineral_Movimentacao_Producao; 22 tb_Agua_Mineral_Mina_Minerador; "
     "23 tb_Coordenada_Geografica_Mina; 24 tb_Mina_Posicionamento_Geopolitico; 25 tb_Mina_VELM_Minerador; "
     "26 tb_Mina_Minerador_Responsavel_Tecnico_Lavra; 27 tb_Mina_Minerador_Dano; "
     "28 tb_Mina_Minerador_Doenca_Profissional; 29 tb_Mina_Minerador_Acidente_Trabalho; "
     "30 tb_Mina_Minerador_Mao_Obra; 31 tb_Mina_Minerador_Insumo; 32 tb_Mina_Minerador_Projeto; "
     "33 tb_Mina_Minerador_Investimento; 34 tb_Agrupamento_Maquinas_Equipamentos; "
     "35 tb_Agrupamento_Insumos; 36 tb_Agrupamento_Detalhe; 37 tb_Agrupamento; "
     "38 tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria; 39 tb_Matriz_Energetica_Hidrica_Balanco; "
     "40 tb_Matriz_Energetica_Hidrica_Detalhe; 41 tb_Matriz_Energetica_Hidrica; "
     "42 tb_CFEM_Producao_Bruta_Apurada; 43 tb_CFEM_Producao_Bruta_Deducao; "
     "44 tb_CFEM_Producao_Bruta_ICMS_Recolhido; 45 tb_CFEM_Producao_Bruta_Recolhida; "
     "46 tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia; 47 tb_CFEM_Grupo_Minerio_Detalhe; "
     "48 tb_CFEM_Grupo_Minerio; 49 tb_Mov_Producao_Bruta_Subproduto; 50 tb_Mov_Producao_Bruta_Projecao; "
     "51 tb_Mov_Producao_Bruta_Consumo; 52 tb_Mov_Producao_Bruta_Producao; "
     "53 tb_Mov_Producao_Bruta_Transf_Transformacao; 54 tb_Mov_Producao_Bruta_Transf_Tratamento; "
     "55 tb_Mov_Producao_Bruta_Tratamento; 56 tb_Mov_Producao_Bruta_Venda; "
     "57 tb_Mov_Producao_Bruta_Substancia; 58 tb_Mov_Producao_Bruta_Minerio; "
     "59 tb_Recurso_Mineral_Substancia; 60 tb_Recurso_Mineral_Minerio; 61 tb_Mina_Minerador_Minerio; "
     "62 tb_Mina_Minerador_Metodo_Geofisico; 63 tb_Mina_Minerador_Tipo_Amostragem; "
     "64 tb_Mina_Minerador_Tipo_Sondagem; 65 tb_Mina_Distribuicao_Mercado_Consumidor_Municipio; "
     "66 tb_Mina_Distribuicao_Mercado_Consumidor; 67 tb_Mina_Consumo_Setorial; "
     "68 tb_Mina_Mercado_Consumidor_Municipio; 69 tb_Mina_Mercado_Consumidor_Pais; "
     "70 tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso; 71 tb_Mina_Mercado_Consumidor; "
     "72 tb_Mina_Acidente_Ambiental; 73 tb_Mina_Impacto_Ambiental; "
     "74 tb_Mina_Medida_Controle_Monitoramento; 75 tb_Mina_Minerador_Grupo_Minerio_Custo; "
     "76 tb_Mina_Minerador_Grupo_Minerio_Detalhe; 77 tb_Mina_Minerador_Grupo_Minerio; "
     "78 tb_Mina_Operada_Terceiros; 79 tb_Mina_Minerador_Fase_Exaustao; "
     "80 tb_Mina_Minerador_Metodo_Lavra; 81 tb_Mina_Minerador; "
     "82 tb_CFEM_Producao_Beneficiada_Quota_Municipio; 83 tb_CFEM_Producao_Beneficiada_Apurada; "
     "84 tb_CFEM_Producao_Beneficiada_Deducao; 85 tb_CFEM_Producao_Beneficiada_ICMS_Recolhido; "
     "86 tb_CFEM_Producao_Beneficiada_Recolhida; "
     "87 tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia; "
     "88 tb_CFEM_Grupo_Produto_Beneficiado_Detalhe; 89 tb_CFEM_Grupo_Produto_Beneficiado; "
     "90 tb_Mov_Producao_Beneficiada_Subproduto; 91 tb_Mov_Producao_Beneficiada_Projecao; "
     "92 tb_Mov_Producao_Beneficiada_Consumo; 93 tb_Mov_Producao_Beneficiada_Producao; "
     "94 tb_Mov_Producao_Beneficiada_Transferencia; 95 tb_Mov_Producao_Beneficiada_Tratamento; "
     "96 tb_Mov_Producao_Beneficiada_Venda; 97 tb_Mov_Producao_Beneficiada_Substancia; "
     "98 tb_Mov_Producao_Beneficiada_Minerio; 99 tb_Transferencia_entre_Usinas; "
     "100 tb_Minerio_Transferencia_Usina; 101 tb_Fornecedor_Minerio_Municipio; 102 tb_Fornecedor_Minerio; "
     "103 tb_Balanco_Massa; 104 tb_Usina_Dano; 105 tb_Usina_Doenca_Profissional; "
     "106 tb_Usina_Acidente_Trabalho; 107 tb_Usina_Mao_Obra; 108 tb_Usina_Acidente_Ambiental; "
     "109 tb_Usina_Impacto_Ambiental; 110 tb_Usina_Medida_Controle_Monitoramento; "
     "111 tb_Usina_Minerador_Projeto; 112 tb_Usina_Investimento; "
     "113 tb_Usina_Grupo_Produto_Beneficiado_Custo; 114 tb_Usina_Grupo_Produto_Beneficiado_Detalhe; "
     "115 tb_Usina_Grupo_Produto_Beneficiado; 116 tb_Usina_Distribuicao_Mercado_Consumidor_Municipio; "
     "117 tb_Usina_Distribuicao_Mercado_Consumidor; 118 tb_Usina_Consumo_Setorial; "
     "119 tb_Usina_Mercado_Consumidor_Municipio; 120 tb_Usina_Mercado_Consumidor_Pais; "
     "121 tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso; 122 tb_Usina_Mercado_Consumidor; "
     "123 tb_Usina_Metodo_Beneficiamento; 124 tb_Coordenada_Geografica_Usina; 125 tb_Usina; "
     "126 tb_Proprietario_Usina; 127 tb_VELM_Minerador_Cessao_Arrendamento; "
     "128 tb_VELM_Minerador_Caracterizacao_Operacional; 129 tb_Municipio_VELM_Minerador; "
     "130 tb_Substancia_VELM_Minerador; 131 tb_VELM_Minerador; 132 tb_Sugestao_Critica; "
     "133 tb_Informacao_Adicional; 134 tb_Avisos; 135 tb_Endereco_Complementar; "
     "136 tb_Composicao_Societaria; 137 tb_Diretoria_Empresa; 138 tb_Minerador; "
     "139 tb_Representante_VELM; 140 tb_Operador_Mina; 141 tb_Responsavel_Tecnico_Lavra; "
     "142 tb_Responsavel_ZEV; 143 tb_Grupamento_Mineiro; 144 tb_Grupo_Empresarial; "
     "145 tb_Minerio_Produto_Beneficiado; 146 tb_Minerio_Produto_Bruto; 147 tb_Minerio; "
     "148 tb_Produto_Beneficiado_Uso; 149 tb_Produto_Beneficiado; 150 tb_Produto_Bruto_Uso; "
     "151 tb_Produto_Bruto_Comercializado; 152 tb_Substancia_Minerio; "
     "153 tb_Substancia_Produto_Beneficiado; 154 tb_Uso_Destinacao; "
     "155 tb_Recurso_Mineral_Substancia_KVT; 156 tb_Mov_Producao_Bruta_Substancia_KVT; "
     "157 tb_Mov_Producao_Beneficiada_Substancia_KVT"},
    {"gstrMatrizMercadoMina", &gstrMatrizMercadoMina,
     "1 tb_Mina_Minerador_Grupo_Minerio_Custo; 2 tb_Mina_Minerador_Grupo_Minerio_Detalhe; "
     "3 tb_Mina_Minerador_Grupo_Minerio; 4 tb_Agua_Mineral_Mina_Custo; "
     "5 tb_Mina_Distribuicao_Mercado_Consumidor_Municipio; 6 tb_Mina_Distribuicao_Mercado_Consumidor; "
     "7 tb_Mina_Mercado_Consumidor_Municipio; 8 tb_Mina_Mercado_Consumidor_Pais; "
     "9 tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso; 10 tb_Mina_Mercado_Consumidor; "
     "11 tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio; "
     "12 tb_Agua_Mineral_Distribuicao_Mercado_Consumidor; "
     "13 tb_Agua_Mineral_Mercado_Consumidor_Municipio; 14 tb_Agua_Mineral_Mercado_Consumidor_Pais; "
     "15 tb_Agua_Mineral_Mercado_Consumidor; 16 tb_Mov_Producao_Bruta_Subproduto; "
     "17 tb_Mov_Producao_Bruta_Projecao; 18 tb_Mina_Consumo_Setorial"},
    {"gstrMatrizBeneficiada", &gstrMatrizBeneficiada,
     "1 tb_Usina_Grupo_Produto_Beneficiado; 2 tb_Usina_Distribuicao_Mercado_Consumidor_Municipio; "
     "3 tb_Usina_Distribuicao_Mercado_Consumidor; 4 tb_Usina_Mercado_Consumidor_Municipio; "
     "5 tb_Usina_Mercado_Consumidor_Pais; 6 tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso; "
     "7 tb_Usina_Mercado_Consumidor; 8 tb_Mov_Producao_Beneficiada_Subproduto; "
     "9 tb_Mov_Producao_Beneficiada_Projecao; 10 tb_CFEM_Producao_Beneficiada_Quota_Municipio; "
     "11 tb_CFEM_Producao_Beneficiada_Apurada; 12 tb_CFEM_Producao_Beneficiada_Deducao; "
     "13 tb_CFEM_Producao_Beneficiada_ICMS_Recolhido; 14 tb_CFEM_Producao_Beneficiada_Recolhida; "
     "15 tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia; "
     "16 tb_CFEM_Grupo_Produto_Beneficiado_Detalhe; 17 tb_CFEM_Grupo_Produto_Beneficiado; "
     "18 tb_Mov_Producao_Beneficiada_Consumo; 19 tb_Mov_Producao_Beneficiada_Producao; "
     "20 tb_Mov_Producao_Beneficiada_Transferencia; 21 tb_Mov_Producao_Beneficiada_Tratamento; "
     "22 tb_Mov_Producao_Beneficiada_Venda; 23 tb_Mov_Producao_Beneficiada_Substancia; "
     "24 tb_Mov_Producao_Beneficiada_Minerio; 25 tb_Balanco_Massa; 26 tb_Usina_Consumo_Setorial"},
    {"gstrMatrizProcesso", &gstrMatrizProcesso,
     "1 tb_CFEM_Producao_Bruta_Apurada; 2 tb_CFEM_Producao_Bruta_Deducao; "
     "3 tb_CFEM_Producao_Bruta_ICMS_Recolhido; 4 tb_CFEM_Producao_Bruta_Recolhida; "
     "5 tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia; 6 tb_CFEM_Grupo_Minerio; "
     "7 tb_Agua_Mineral_CFEM_Apurada; 8 tb_Agua_Mineral_CFEM_Deducao; "
     "9 tb_Agua_Mineral_CFEM_ICMS_Recolhido; 10 tb_Agua_Mineral_CFEM_Recolhida; "
     "11 tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia; 12 tb_Agua_Mineral_CFEM; "
     "13 tb_Minerio_Transferencia_Usina; 14 tb_Mov_Producao_Bruta_Consumo; "
     "15 tb_Mov_Producao_Bruta_Producao; 16 tb_Mov_Producao_Bruta_Transf_Transformacao; "
     "17 tb_Mov_Producao_Bruta_Transf_Tratamento; 18 tb_Mov_Producao_Bruta_Tratamento; "
     "19 tb_Mov_Producao_Bruta_Venda; 20 tb_Mov_Producao_Bruta_Substancia; "
     "21 tb_Mov_Producao_Bruta_Minerio; 22 tb_Agua_Mineral_Movimentacao_Producao; "
     "23 tb_Recurso_Mineral_Substancia; 24 tb_Recurso_Mineral_Minerio; 25 tb_Fonte_Classificacao_Quimica; "
     "26 tb_Fonte_Classificacao_Gases; 27 tb_Agua_Mineral_Fonte_Coordenada_Geografica; "
     "28 tb_Agua_Mineral_Fonte_Uso; 29 tb_Agua_Mineral_VELM_Fonte_Captacao; 30 tb_Mina_VELM_Minerador; "
     "31 tb_VELM_Minerador_Cessao_Arrendamento; 32 tb_VELM_Minerador_Caracterizacao_Operacional"},
    {"gstrMatrizMina", &gstrMatrizMina,
     "1 tb_CFEM_Producao_Bruta_Apurada; 2 tb_CFEM_Producao_Bruta_Deducao; "
     "3 tb_CFEM_Producao_Bruta_ICMS_Recolhido; 4 tb_CFEM_Producao_Bruta_Recolhida; "
     "5 tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia; 6 tb_CFEM_Grupo_Minerio; "
     "7 tb_Minerio_Transferencia_Usina; 8 tb_Mov_Producao_Bruta_Consumo; "
     "9 tb_Mov_Producao_Bruta_Producao; 10 tb_Mov_Producao_Bruta_Transf_Transformacao; "
     "11 tb_Mov_Producao_Bruta_Transf_Tratamento; 12 tb_Mov_Producao_Bruta_Tratamento; "
     "13 tb_Mov_Producao_Bruta_Venda; 14 tb_Mov_Producao_Bruta_Substancia; "
     "15 tb_Mov_Producao_Bruta_Minerio; 16 tb_Recurso_Mineral_Substancia; 17 tb_Recurso_Mineral_Minerio; "
     "18 tb_Mina_VELM_Minerador; 19 tb_Mina_Minerador_Minerio; 20 tb_Mina_Minerador_Metodo_Geofisico; "
     "21 tb_Mina_Minerador_Projeto; 22 tb_Mina_Minerador_Tipo_Amostragem; "
     "23 tb_Mina_Minerador_Tipo_Sondagem; 24 tb_Mina_Minerador_Responsavel_Tecnico_Lavra; "
     "25 tb_Mina_Minerador_Acidente_Trabalho; 26 tb_Mina_Minerador_Dano; "
     "27 tb_Mina_Minerador_Doenca_Profissional; 28 tb_Mina_Minerador_Mao_Obra; "
     "29 tb_Mina_Minerador_Insumo; 30 tb_Mina_Minerador_Maquina_Equipamento; "
     "31 tb_Mina_Minerador_Investimento; 32 tb_Mina_Minerador_Projeto; 33 tb_Mina_Acidente_Ambiental; "
     "34 tb_Mina_Impacto_Ambiental; 35 tb_Mina_Medida_Controle_Monitoramento; "
     "36 tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria; 37 tb_Matriz_Energetica_Hidrica_Balanco; "
     "38 tb_Matriz_Energetica_Hidrica_Detalhe; 39 tb_Matriz_Energetica_Hidrica; "
     "40 tb_Coordenada_Geografica_Mina; 41 tb_Mina_Posicionamento_Geopolitico; "
     "42 tb_Mina_Minerador_Metodo_Lavra; 43 tb_Mina_Minerador"},
    {"gstrMatrizUsina", &gstrMatrizUsina,
     "1 tb_Usina_Acidente_Trabalho; 2 tb_Usina_Dano; 3 tb_Usina_Doenca_Profissional; 4 tb_Usina_Mao_Obra; "
     "5 tb_Usina_Insumo; 6 tb_Usina_Minerador_Maquina_Equipamento; 7 tb_Usina_Investimento; "
     "8 tb_Usina_Minerador_Projeto; 9 tb_Usina_Acidente_Ambiental; 10 tb_Usina_Impacto_Ambiental; "
     "11 tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria; 12 tb_Matriz_Energetica_Hidrica_Balanco; "
     "13 tb_Matriz_Energetica_Hidrica_Detalhe; 14 tb_Matriz_Energetica_Hidrica; "
     "15 tb_Fornecedor_Minerio_Municipio; 16 tb_Fornecedor_Minerio; 17 tb_Balanco_Massa; "
     "18 tb_Usina_Medida_Controle_Monitoramento; 19 tb_Usina_Metodo_Beneficiamento; "
     "20 tb_Coordenada_Geografica_Usina; 21 tb_Usina; 22 tb_Proprietario_Usina"},
    {"gstrMatrizAguaMineral", &gstrMatrizAguaMineral,
     "1 tb_Agua_Mineral_CFEM_Apurada; 2 tb_Agua_Mineral_CFEM_Deducao; "
     "3 tb_Agua_Mineral_CFEM_ICMS_Recolhido; 4 tb_Agua_Mineral_CFEM_Recolhida; "
     "5 tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia; 6 tb_Agua_Mineral_CFEM; "
     "7 tb_Agua_Mineral_Gaseificacao; 8 tb_Agua_Mineral_Movimentacao_Producao; "
     "9 tb_Fonte_Classificacao_Quimica; 10 tb_Fonte_Classificacao_Gases; "
     "11 tb_Agua_Mineral_Fonte_Coordenada_Geografica; 12 tb_Agua_Mineral_Fonte_Uso; "
     "13 tb_Agua_Mineral_VELM_Fonte_Captacao; 14 tb_Mina_VELM_Minerador; "
     "15 tb_Mina_Minerador_Responsavel_Tecnico_Lavra; 16 tb_Mina_Minerador_Responsavel_Tecnico_Lavra; "
     "17 tb_Agua_Mineral_Projecao_Producao; 18 tb_Mina_Minerador_Acidente_Trabalho; "
     "19 tb_Mina_Minerador_Dano; 20 tb_Mina_Minerador_Doenca_Profissional; 21 tb_Mina_Minerador_Mao_Obra; "
     "22 tb_Mina_Minerador_Insumo; 23 tb_Agua_Mineral_Maquina_Equipamento; "
     "24 tb_Mina_Minerador_Investimento; 25 tb_Mina_Minerador_Projeto; "
     "26 tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria; 27 tb_Matriz_Energetica_Hidrica_Balanco; "
     "28 tb_Matriz_Energetica_Hidrica_Detalhe; 29 tb_Matriz_Energetica_Hidrica; "
     "30 tb_Coordenada_Geografica_Mina; 31 tb_Mina_Posicionamento_Geopolitico; "
     "32 tb_Agua_Mineral_Mina_Minerador"},
};

} // namespace

// QTest runs the private slots in the order declared. They share no state: the class has no
// fields, slots() reads only the lists, and the two tests that need the schema each build their
// own ProgramaTeste.
class TstListasTabelas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Not a test of its own: QTest pairs it with slots() by the _data suffix and calls it first to
    // fill the rows. Renaming one without the other leaves slots() with no data to fetch.
    void slots_data();
    // Runs once for each list in kGabaritos. The name needs Qt's lowercase keywords turned off
    // (QT_NO_KEYWORDS), because Qt otherwise defines slots as an empty macro and the declaration
    // loses its name; the section above is therefore marked Q_SLOTS. The field Gabarito::slots
    // depends on the same setting.
    void slots();
    void nomesDoEsquema();
    void cobreTodasAsTabelasDoRelatorio();
};

// clang-format off
void TstListasTabelas::slots_data()
{
    // Column names and types must match the QFETCH lines in slots() exactly, const and pointer
    // included, because QTest looks a column up by name and checks its type at run time, not when
    // compiling.
    QTest::addColumn<const ListaTabelas*>("lista");
    QTest::addColumn<QString>("gabarito");
    // The values go into a row in the order the columns were added: list first, expected text
    // second. A list added to kGabaritos gets its row here without further change.
    for (const Gabarito& g : kGabaritos)
        QTest::newRow(g.nome) << g.lista << QString::fromLatin1(g.slots);
}
// clang-format on

void TstListasTabelas::slots()
{
    QFETCH(const ListaTabelas*, lista);
    QFETCH(QString, gabarito);
    // For gstrMatrizUsina this gives 22 entries, from "1 tb_Usina_Acidente_Trabalho" to "22
    // tb_Proprietario_Usina".
    const QStringList entradas = gabarito.split(QStringLiteral("; "));
    // Comes before the loop because the loop visits only the slots the text names: a table
    // appended to the list would otherwise go unnoticed. A mismatch ends this row, and QTest goes
    // on with the next list.
    QCOMPARE(lista->tamanho(), entradas.size());
    for (const QString& entrada : entradas) {
        // The number is read from the entry, not counted from its position, so each number must
        // appear once in a list: with one repeated, the total could still agree while another slot
        // went unchecked. If the first word is no number, toInt() gives 0, and slot 0, which holds
        // no table, can't match a name.
        const int slot = entrada.section(QLatin1Char(' '), 0, 0).toInt();
        // Section 1 is the word after the first space: "14 tb_Matriz_Energetica_Hidrica" requires
        // slot 14 to hold tb_Matriz_Energetica_Hidrica. The comparison is case-sensitive.
        QCOMPARE((*lista)[slot], entrada.section(QLatin1Char(' '), 1, 1));
    }
    // Indexing just outside the list must give an empty name instead of failing or returning a
    // neighbour: for gstrMatrizUsina these are slots 0 and 23. QString treats null and empty as
    // equal, so either passes.
    QCOMPARE((*lista)[0], QString());
    QCOMPARE((*lista)[lista->tamanho() + 1], QString());
}

// Checks one direction only: each listed name must exist in the schema. A schema table that no
// list names passes here; cobreTodasAsTabelasDoRelatorio() looks for those that carry the report
// key.
void TstListasTabelas::nomesDoEsquema()
{
    // Declared before the query so that it is destroyed after it, when the function returns
    // normally or on a failed check.
    ProgramaTeste programa;
    // The type filter leaves out indexes, views and triggers, whose names would otherwise count as
    // tables.
    QSqlQuery q = executa(Conexao(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    // QSet compares names by exact case. SQLite itself ignores the case of ASCII letters in table
    // names, so a misspelt capital would still work in a statement and shows up only here.
    QSet<QString> tabelas;
    while (q.next())
        tabelas.insert(q.value(0).toString());
    // Starts with the tables outside the numbered lists, so their spelling is checked as well.
    QStringList todas = TabelasSomenteCascatas();
    // Slots run from 1 to tamanho(), so this asks for the whole of each list. A table named by
    // several lists is simply looked up again.
    for (const Gabarito& g : kGabaritos)
        todas << g.lista->intervalo(1, g.lista->tamanho());
    // The failure message is the table's name; the first unknown name ends the test.
    for (const QString& nome : todas)
        QVERIFY2(tabelas.contains(nome), qPrintable(nome));
    // The copy picks the user's rows of the extendable tables by their Inclusao flag.
    const QStringList comInclusao = tabelasComColuna(Conexao(), QStringLiteral("Inclusao"));
    // Only gstrMatrizTabelas is indexed by kSlotsExtensiveis. If its tables are renumbered and the
    // range isn't, the range can take in a table with no Inclusao column, and that table is named
    // here.
    for (const QString& extensivel : gstrMatrizTabelas.intervalo(kSlotsExtensiveis.de, kSlotsExtensiveis.ate))
        QVERIFY2(comInclusao.contains(extensivel), qPrintable(extensivel));
}

// Checks both directions at once: a schema table with the report key that is missing from the
// parts below fails, and so does a listed table without that key.
void TstListasTabelas::cobreTodasAsTabelasDoRelatorio()
{
    ProgramaTeste programa;
    // Of the numbered lists only gstrMatrizTabelas takes part. A table named just by another list,
    // such as tb_Usina_Insumo in gstrMatrizUsina, must come from TabelasSomenteCascatas() if it
    // carries the key.
    QStringList doRelatorio = gstrMatrizTabelas.intervalo(kSlotsRelatorio.de, kSlotsRelatorio.ate) +
                              gstrMatrizTabelas.intervalo(kSlotsCorrelacao.de, kSlotsCorrelacao.ate) +
                              TabelasSomenteCascatas();
    // The parts arrive in slot order, while the comparison goes position by position. Slot 6,
    // tb_Agua_Mineral_CFEM, for example, sorts ahead of slot 1, tb_Agua_Mineral_CFEM_Apurada. The
    // test relies on tabelasComColuna() returning its names in this same order.
    doRelatorio.sort();
    // Duplicates count too: a table that falls in two of the parts makes the left list longer and
    // fails, so the two ranges and the cascade-only tables must not overlap.
    QCOMPARE(doRelatorio, tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ")));
    // These links hold slot numbers of their own, so a table inserted earlier in gstrMatrizTabelas
    // shifts what they point at. With the present numbering, a link to tb_Operador_Mina must say
    // 140.
    for (const VinculoPessoa& v : kVinculosPessoas)
        QCOMPARE(gstrMatrizTabelas[v.slot], QString::fromLatin1(v.tabelaPessoa));
}

// Supplies main() with a QCoreApplication, so the test runs without a display. The moc file
// follows because the Q_OBJECT class is defined in this source file, and its generated code needs
// the full class above it.
QTEST_GUILESS_MAIN(TstListasTabelas)
#include "tst_listastabelas.moc"
