/*
 * Supplies the import with its fixed tables, each built once on first call and then handed out by
 * const reference, with no database access of its own. Posicoes gives the walk; the kinds of
 * conversion its columns name lead through CatalogoDe to a catalogue, whose pairs Converte
 * applies. RelacoesCatalogos links the catalogues to one another, and ReferenciasUnidades takes
 * its column names from UnidadesImportadas through UnidadeDe. The lists refer to each other by
 * table name, column name and enum value, so a change in one often needs its match in another, and
 * the order of several lists carries meaning.
 */
#include "reportfiles/TabelasImportacao.h"

namespace zev::importacao {

namespace {

// A position that keeps its place in the walk but brings nothing; its key can stay empty because
// no row of it is compared.
Posicao semImportacao(const char* tabela)
{
    // The values follow the field order of Posicao (table, imports, key, trim, only, omitted,
    // conversions), so a field inserted there shifts the meaning of these.
    return {QLatin1String(tabela), false, {}, true, {}, {}, {}};
}

// The report key followed by the row's own key columns.
QStringList doRelatorio(const QStringList& colunas)
{
    // With IdMina this gives MineradorCPF_CNPJ, AnoBaseZev, IdMina. With an empty list the report
    // key stands alone, which fits a table holding one row per report.
    return QStringList{kDeclarante, kAnoBase} + colunas;
}

// Substance ids, last year's on the left. The numbers mean nothing outside their catalogue: 721
// becomes 198 here but 782 among the ores, so an id must go through the pairs of its own
// catalogue.
const QList<ParConversao>& conversoesSubstancia()
{
    // No id on the right also stands on the left, so one pass is enough and an id already
    // converted stays put: 715 gives 192, and 192 gives 192. A new pair should keep this, since
    // Converte does not follow chains.
    static const QList<ParConversao> pares = {
        {278, 783}, {373, 766}, {378, 773}, {419, 775}, {420, 776}, {423, 777}, {425, 778}, {426, 779}, {427, 780},
        {429, 774}, {511, 510}, {715, 192}, {716, 193}, {717, 213}, {718, 194}, {719, 195}, {720, 312}, {721, 198},
        {722, 199}, {723, 200}, {724, 202}, {725, 204}, {727, 209}, {728, 234}, {729, 210}, {730, 212}, {731, 214},
        {732, 216}, {733, 217}, {734, 218}, {735, 219}, {736, 221}, {737, 222}, {738, 205}, {739, 223}, {740, 226},
        {741, 229}, {742, 225}, {743, 224}, {744, 227}, {745, 228}, {747, 232}, {748, 233}, {749, 236}, {750, 235},
        {751, 237}, {752, 712}, {753, 230}, {754, 238}, {755, 211}, {756, 220}, {757, 203}, {758, 208}, {759, 201},
        {760, 66},  {761, 67},  {762, 70},  {767, 377}, {769, 768}, {771, 428}, {772, 430}, {781, 71},  {782, 265},
        {784, 197}, {785, 263},
    };
    return pares;
}

// Ore ids. Two old ores may meet in one: 606 and 609 both become 608, so two rows of a mine that
// differed only by these ores have the same key in tb_Mina_Minerador_Minerio once converted.
const QList<ParConversao>& conversoesMinerio()
{
    static const QList<ParConversao> pares = {
        {596, 595}, {602, 601}, {606, 608}, {609, 608}, {610, 604}, {636, 763}, {644, 765}, {660, 658},
        {721, 782}, {729, 757}, {736, 779}, {749, 619}, {750, 620}, {751, 621}, {752, 707}, {766, 650},
        {767, 652}, {770, 684}, {771, 694}, {775, 776}, {781, 696}, {784, 758}, {785, 669}, {786, 698},
        {787, 692}, {788, 702}, {789, 651}, {790, 643}, {795, 600},
    };
    return pares;
}

// The catalogues whose ids no pair converts.
const QList<ParConversao>& semConversao()
{
    // Static although empty, because the caller gets a reference that must outlive the call.
    // Converte finds no pair in it and returns each id unchanged.
    static const QList<ParConversao> pares;
    return pares;
}

} // namespace

// The order is the order of the walk: a mine stands before the rows that hang on it, a plant's
// owner before the plant, an operator before the mines operated. It does not put every unit before
// the rows naming it: tb_Mina_Posicionamento_Geopolitico and tb_Mina_VELM_Minerador carry
// IdAguaMineral ahead of the complex's own table, so the number of a complex cannot wait for that
// table's turn.
const QList<Posicao>& Posicoes()
{
    // What tells a source within a report and title. With both added, as in doRelatorio(titulo +
    // fonte), the key has seven columns; tables with several rows per source append one more, such
    // as IdUsoDestinacao.
    static const QStringList fonte = {QStringLiteral("IdAguaMineral"), QStringLiteral("IdMunicipio"),
                                      QStringLiteral("IdFonteCaptacao")};
    // A title is its number and year together; the number alone does not tell two titles apart.
    static const QStringList titulo = {QStringLiteral("VELM"), QStringLiteral("AnoVELM")};
    // An entry that stops after its key takes the defaults: it imports, trims its texts and fills
    // all columns. A list of only-columns repeats the key columns, because a column left out of it
    // is not filled and the new row would lose its key. No entry gives both an only-list and an
    // omitted list. A converted column can also be part of the key, as IdSubstancia is in
    // tb_Substancia_VELM_Minerador, so such a row has to be compared under its converted id.
    static const QList<Posicao> lista = {
        {QStringLiteral("tb_Responsavel_ZEV"),
         true,
         {QStringLiteral("ResponsavelZevCPF")},
         true,
         {},
         {QStringLiteral("CONFEA_CREA"), QStringLiteral("DescProfissaoOutros"), QStringLiteral("DivulgacaoDados"),
          QStringLiteral("UltimaAtualizacao")},
         {}},
        {QStringLiteral("tb_Minerador"),
         true,
         doRelatorio({}),
         true,
         {},
         {QStringLiteral("ResponsavelZevNumeroART"), QStringLiteral("ResponsavelZevDataArt"),
          QStringLiteral("ResponsavelZevIdJurisdicaoART"), QStringLiteral("IdGrupoEmpresarial"),
          // Last year's delivery: the report of the new base year is an original one, never delivered. Whether it
          // rectifies a delivered one is the user's choice when it is created or opened; the version, date,
          // protocol, receiver and district are those of a delivery, which the agency's receipt gives.
          QStringLiteral("ZevRetificador"), QStringLiteral("VersaoZEV"), QStringLiteral("DataEntregaZev"),
          QStringLiteral("NumeroProtocoloRecebimento"), QStringLiteral("ResponsavelRecebimento"),
          QStringLiteral("IdDistrito")},
         {}},
        {QStringLiteral("tb_Endereco_Complementar"), true, doRelatorio({QStringLiteral("IdEnderecoComplementar")})},
        {QStringLiteral("tb_Composicao_Societaria"),
         true,
         doRelatorio({QStringLiteral("IdSocioAcionista")}),
         true,
         {},
         {},
         {{QStringLiteral("ParticipacaoPercentual"), Conversao::Decimal}}},
        {QStringLiteral("tb_Diretoria_Empresa"), true, doRelatorio({QStringLiteral("IdDiretoriaEmpresa")})},
        semImportacao("tb_Grupo_Empresarial"),
        {QStringLiteral("tb_Representante_VELM"), true, doRelatorio({QStringLiteral("RepresentanteVELMCPF")})},
        {QStringLiteral("tb_VELM_Minerador"), true, doRelatorio(titulo), false},
        {QStringLiteral("tb_Substancia_VELM_Minerador"),
         true,
         doRelatorio(titulo + QStringList{QStringLiteral("IdSubstancia")}),
         false,
         {},
         {},
         {{QStringLiteral("IdSubstancia"), Conversao::Substancia}}},
        {QStringLiteral("tb_Municipio_VELM_Minerador"), true,
         doRelatorio(titulo + QStringList{QStringLiteral("IdMunicipio")}), false},
        {QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"), true, doRelatorio(titulo)},
        {QStringLiteral("tb_Mina_Minerador"),
         true,
         doRelatorio({QStringLiteral("IdMina")}),
         true,
         {kDeclarante, kAnoBase, QStringLiteral("IdMina"), QStringLiteral("DescMina"), QStringLiteral("IdSubstancia"),
          QStringLiteral("Endereco"), QStringLiteral("IdMunicipio"), QStringLiteral("InicioOperacao"),
          QStringLiteral("GrauMecanizacao"), QStringLiteral("UsoExplosivo"), QStringLiteral("IdMorfologia"),
          QStringLiteral("IdModeloGenetico"), QStringLiteral("Paragenese"), QStringLiteral("Litologia"),
          QStringLiteral("IdIdade"), QStringLiteral("OperadaPorTerceiros")},
         {},
         {{QStringLiteral("IdSubstancia"), Conversao::Substancia}}},
        semImportacao("tb_Coordenada_Geografica_Mina"),
        {QStringLiteral("tb_Mina_Posicionamento_Geopolitico"), true,
         doRelatorio({QStringLiteral("IdMina"), QStringLiteral("IdAguaMineral"),
                      QStringLiteral("IdPosicionamentoGeopolitico")}),
         false},
        semImportacao("tb_Metodo_Lavra"),
        {QStringLiteral("tb_Mina_Minerador_Metodo_Lavra"),
         true,
         doRelatorio({QStringLiteral("IdMina"), QStringLiteral("IdMetodoLavra")}),
         true,
         {},
         {QStringLiteral("RecuperacaoLavra")},
         {}},
        {QStringLiteral("tb_Mina_Minerador_Fase_Exaustao"), true,
         doRelatorio({QStringLiteral("IdMina"), QStringLiteral("IdFaseExaustao")})},
        {QStringLiteral("tb_Mina_VELM_Minerador"), true,
         doRelatorio(titulo + QStringList{QStringLiteral("IdMina"), QStringLiteral("IdAguaMineral")})},
        {QStringLiteral("tb_Mina_Minerador_Minerio"),
         true,
         doRelatorio({QStringLiteral("IdMina"), QStringLiteral("IdMinerio")}),
         true,
         {},
         {},
         {{QStringLiteral("IdMinerio"), Conversao::Minerio}}},
        semImportacao("tb_Recurso_Mineral_Minerio"),
        semImportacao("tb_Recurso_Mineral_Substancia"),
        semImportacao("tb_Mov_Producao_Bruta_Projecao"),
        {QStringLiteral("tb_Proprietario_Usina"), true, doRelatorio({QStringLiteral("ProprietarioCPF_CNPJ")})},
        {QStringLiteral("tb_Usina"),
         true,
         doRelatorio({QStringLiteral("IdUsina")}),
         true,
         {kDeclarante, kAnoBase, QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"),
          QStringLiteral("DescUsina"), QStringLiteral("Endereco"), QStringLiteral("IdMunicipio"),
          QStringLiteral("PropriedadeUsina"), QStringLiteral("IdSubstancia"), QStringLiteral("SistemaAmostragem")},
         {},
         {}},
        {QStringLiteral("tb_Coordenada_Geografica_Usina"), true,
         doRelatorio({QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"),
                      QStringLiteral("IdCoordenadaGeografica")}),
         false},
        {QStringLiteral("tb_Usina_Metodo_Beneficiamento"), true,
         doRelatorio({QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"),
                      QStringLiteral("IdMetodoBeneficiamento")}),
         false},
        semImportacao("tb_Mov_Producao_Beneficiada_Projecao"),
        {QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
         true,
         doRelatorio({QStringLiteral("IdAguaMineral")}),
         true,
         {kDeclarante, kAnoBase, QStringLiteral("IdAguaMineral"), QStringLiteral("DescAguaMineral"),
          QStringLiteral("Endereco"), QStringLiteral("IdMunicipio"), QStringLiteral("TipoCaptacao"),
          QStringLiteral("InicioOperacao"), QStringLiteral("TotalFonteCaptacao"), QStringLiteral("NomeComercialAgua")},
         {},
         {}},
        {QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
         true,
         doRelatorio(titulo + fonte),
         true,
         {kDeclarante, kAnoBase, QStringLiteral("IdAguaMineral"), QStringLiteral("IdMunicipio"),
          QStringLiteral("IdFonteCaptacao"), QStringLiteral("IdSituacaoOperacionalFonte"),
          QStringLiteral("IdTipoAquifero"), QStringLiteral("TerrenoTerceirizado"), QStringLiteral("DescAguaMineral"),
          QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("DescFonteCaptacao"),
          QStringLiteral("TipoCaptacao"), QStringLiteral("ClassificacaoAguaVELM"),
          QStringLiteral("IdClassificacaoTemperaturaFonte"), QStringLiteral("GeologiaLocal")},
         {},
         {{QStringLiteral("IdAguaMineral"), Conversao::Decimal4},
          {QStringLiteral("IdMunicipio"), Conversao::Decimal4},
          {QStringLiteral("IdFonteCaptacao"), Conversao::Decimal4},
          {QStringLiteral("IdSituacaoOperacionalFonte"), Conversao::Decimal4},
          {QStringLiteral("IdTipoAquifero"), Conversao::Decimal4},
          {QStringLiteral("TerrenoTerceirizado"), Conversao::Logico}}},
        {QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"), true,
         doRelatorio(titulo + fonte + QStringList{QStringLiteral("IdCoordenadaGeografica")}), false},
        {QStringLiteral("tb_Fonte_Classificacao_Quimica"), true,
         doRelatorio(titulo + fonte + QStringList{QStringLiteral("IdClassificacaoQuimicaFonte")})},
        {QStringLiteral("tb_Fonte_Classificacao_Gases"), true,
         doRelatorio(titulo + fonte + QStringList{QStringLiteral("IdClassificacaoGasesFonte")})},
        {QStringLiteral("tb_Responsavel_Tecnico_Lavra"),
         true,
         {QStringLiteral("ResponsavelTecnicoLavraCPF")},
         true,
         {},
         {QStringLiteral("DescProfissaoOutros"), QStringLiteral("CONFEA_CREA")},
         {}},
        semImportacao("tb_Agrupamento"),
        semImportacao("tb_Agrupamento_Detalhe"),
        semImportacao("tb_Agrupamento_Maquinas_Equipamentos"),
        {QStringLiteral("tb_Operador_Mina"), true, {QStringLiteral("OperadorMinaCPF_CNPJ")}},
        {QStringLiteral("tb_Mina_Operada_Terceiros"), true, doRelatorio({QStringLiteral("IdMina")})},
        {QStringLiteral("tb_Agua_Mineral_Fonte_Uso"), true,
         doRelatorio(titulo + fonte + QStringList{QStringLiteral("IdUsoDestinacao")})},
    };
    return lista;
}

// Scans from the front and stops at the first match, so a left id listed twice would use its first
// pair. With the ore pairs 609 gives 608, while 608, which no pair has on the left, comes back as
// it is.
qint64 Converte(const QList<ParConversao>& pares, qint64 id)
{
    for (const ParConversao& par : pares)
        if (par.first == id)
            return par.second;
    return id;
}

// Raw products follow ores, and uses follow both kinds of product, because the pairs of the
// earlier ones name the later ones. Substances can stand ahead of the ores that name them: their
// item columns are empty, so there is no user's substance to number. An ore or a raw product is
// told by its description and unit together, so the same description in another unit is another
// item.
const QList<CatalogoConvertido>& CatalogosConvertidos()
{
    // Each entry holds the function that returns its pairs, not a copy of them. The last field
    // names a temporary table and has to differ from entry to entry.
    static const QList<CatalogoConvertido> lista = {
        {Conversao::Substancia,
         QStringLiteral("tb_Substancia"),
         QStringLiteral("IdSubstancia"),
         conversoesSubstancia,
         {},
         QStringLiteral("importacao_substancia")},
        {Conversao::Minerio,
         QStringLiteral("tb_Minerio"),
         QStringLiteral("IdMinerio"),
         conversoesMinerio,
         {QStringLiteral("DescMinerio"), QStringLiteral("Unidade")},
         QStringLiteral("importacao_minerio")},
        {Conversao::ProdutoBruto,
         QStringLiteral("tb_Produto_Bruto_Comercializado"),
         QStringLiteral("IdProdutoBruto"),
         semConversao,
         {QStringLiteral("DescProdutoBruto"), QStringLiteral("Unidade")},
         QStringLiteral("importacao_produto_bruto")},
        {Conversao::ProdutoBeneficiado,
         QStringLiteral("tb_Produto_Beneficiado"),
         QStringLiteral("IdProdutoBeneficiado"),
         semConversao,
         {},
         QStringLiteral("importacao_produto_beneficiado")},
        {Conversao::Uso,
         QStringLiteral("tb_Uso_Destinacao"),
         QStringLiteral("IdUsoDestinacao"),
         semConversao,
         {QStringLiteral("DescUsoDestinacao"), QStringLiteral("DescGrupoUsoDestinacao")},
         QStringLiteral("importacao_uso")},
    };
    return lista;
}

// The rows follow the catalogues' order by the item described, so one pass from top to bottom
// reaches everything: an ore leads to a raw product in the second row, and that product leads to
// its uses in the fourth. A relation placed above the one that reaches its item would break this.
const QList<RelacaoCatalogo>& RelacoesCatalogos()
{
    // Both column names equal the id column that CatalogosConvertidos gives for the catalogue
    // beside them.
    static const QList<RelacaoCatalogo> lista = {
        {QStringLiteral("tb_Substancia_Minerio"), QStringLiteral("IdMinerio"), Conversao::Minerio,
         QStringLiteral("IdSubstancia"), Conversao::Substancia},
        {QStringLiteral("tb_Minerio_Produto_Bruto"), QStringLiteral("IdMinerio"), Conversao::Minerio,
         QStringLiteral("IdProdutoBruto"), Conversao::ProdutoBruto},
        {QStringLiteral("tb_Minerio_Produto_Beneficiado"), QStringLiteral("IdMinerio"), Conversao::Minerio,
         QStringLiteral("IdProdutoBeneficiado"), Conversao::ProdutoBeneficiado},
        {QStringLiteral("tb_Produto_Bruto_Uso"), QStringLiteral("IdProdutoBruto"), Conversao::ProdutoBruto,
         QStringLiteral("IdUsoDestinacao"), Conversao::Uso},
        {QStringLiteral("tb_Substancia_Produto_Beneficiado"), QStringLiteral("IdProdutoBeneficiado"),
         Conversao::ProdutoBeneficiado, QStringLiteral("IdSubstancia"), Conversao::Substancia},
        {QStringLiteral("tb_Produto_Beneficiado_Uso"), QStringLiteral("IdProdutoBeneficiado"),
         Conversao::ProdutoBeneficiado, QStringLiteral("IdUsoDestinacao"), Conversao::Uso},
    };
    return lista;
}

// Takes only the five conversions that stand for a catalogue. Decimal, Decimal4 and Logico have no
// entry, so a caller going through a position's conversions must sort those out first. The
// reference points into the static list and stays valid.
const CatalogoConvertido& CatalogoDe(Conversao conversao)
{
    for (const CatalogoConvertido& c : CatalogosConvertidos())
        if (c.conversao == conversao)
            return c;
    // Reaching this is undefined behaviour, not an error the caller can catch; a new catalogue
    // conversion needs its entry in the list above.
    Q_UNREACHABLE();
}

// The complex comes before the source because a source's identity includes IdAguaMineral, which
// must already be the number the run gave that complex; otherwise the comparison would look under
// last year's number.
const QList<UnidadeImportada>& UnidadesImportadas()
{
    // A source's identity leaves out the title and the municipality, so its rows under two titles
    // count as one source and share one number. A plant needs its owner beside its name, since two
    // owners may use the same plant name.
    static const QList<UnidadeImportada> lista = {
        {Unidade::Mina,
         QStringLiteral("tb_Mina_Minerador"),
         QStringLiteral("IdMina"),
         {QStringLiteral("DescMina")},
         QStringLiteral("DescMina"),
         QStringLiteral("mina")},
        {Unidade::Complexo,
         QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
         QStringLiteral("IdAguaMineral"),
         {QStringLiteral("DescAguaMineral")},
         QStringLiteral("DescAguaMineral"),
         QStringLiteral("complexo de água mineral")},
        {Unidade::Usina,
         QStringLiteral("tb_Usina"),
         QStringLiteral("IdUsina"),
         {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("DescUsina")},
         QStringLiteral("DescUsina"),
         QStringLiteral("usina")},
        // A source stands under each title of its complex, one row each.
        {Unidade::Fonte,
         QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
         QStringLiteral("IdFonteCaptacao"),
         {QStringLiteral("IdAguaMineral"), QStringLiteral("DescFonteCaptacao")},
         QStringLiteral("DescFonteCaptacao"),
         QStringLiteral("fonte")},
    };
    return lista;
}

// Each value of Unidade has its entry, so the search ends inside the loop; a new kind of unit must
// be added to the list before it is asked for here.
const UnidadeImportada& UnidadeDe(Unidade unidade)
{
    for (const UnidadeImportada& u : UnidadesImportadas())
        if (u.unidade == unidade)
            return u;
    Q_UNREACHABLE();
}

// A table appears once for each kind of unit it names: tb_Agua_Mineral_Fonte_Uso is listed for its
// complex and again for its source, and both numbers of a row have to be replaced. The listed
// columns are all key columns in Posicoes, so renumbering a unit changes the keys of its rows.
const QList<ReferenciaUnidade>& ReferenciasUnidades()
{
    // The lambda runs once, when the list is first asked for, and calls UnidadeDe, which builds
    // the units list if nothing has yet.
    static const QList<ReferenciaUnidade> lista = [] {
        // Takes the column from the unit itself, so a table can be listed here only if it stores
        // the number under the same column name as the unit's own table.
        const auto de = [](Unidade unidade, std::initializer_list<const char*> tabelas) {
            QList<ReferenciaUnidade> referencias;
            for (const char* tabela : tabelas)
                referencias.append({QLatin1String(tabela), UnidadeDe(unidade).coluna, unidade});
            return referencias;
        };
        // Gives 23 references: seven for mines, eight for complexes, three for plants and five for
        // sources. An imported table added to Posicoes with a unit's number in it needs its name
        // here too, or its rows would keep last year's number and could fall under another unit.
        return de(Unidade::Mina, {"tb_Mina_Minerador", "tb_Mina_Posicionamento_Geopolitico",
                                  "tb_Mina_Minerador_Metodo_Lavra", "tb_Mina_Minerador_Fase_Exaustao",
                                  "tb_Mina_VELM_Minerador", "tb_Mina_Minerador_Minerio", "tb_Mina_Operada_Terceiros"}) +
               de(Unidade::Complexo,
                  {"tb_Mina_Posicionamento_Geopolitico", "tb_Mina_VELM_Minerador", "tb_Agua_Mineral_Mina_Minerador",
                   "tb_Agua_Mineral_VELM_Fonte_Captacao", "tb_Agua_Mineral_Fonte_Coordenada_Geografica",
                   "tb_Fonte_Classificacao_Quimica", "tb_Fonte_Classificacao_Gases", "tb_Agua_Mineral_Fonte_Uso"}) +
               de(Unidade::Usina, {"tb_Usina", "tb_Coordenada_Geografica_Usina", "tb_Usina_Metodo_Beneficiamento"}) +
               de(Unidade::Fonte,
                  {"tb_Agua_Mineral_VELM_Fonte_Captacao", "tb_Agua_Mineral_Fonte_Coordenada_Geografica",
                   "tb_Fonte_Classificacao_Quimica", "tb_Fonte_Classificacao_Gases", "tb_Agua_Mineral_Fonte_Uso"});
    }();
    return lista;
}

} // namespace zev::importacao
