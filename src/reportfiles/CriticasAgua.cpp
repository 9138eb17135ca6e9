// The mineral-water chapter's checks of the complexes, the grouping of titles into them, their sources and the
// sources' classification, and their technicians.
#include "reportfiles/CriticasAgua.h"

#include "reportfiles/ConsultasAgua.h"

namespace zev {

using namespace agua;

namespace {

using enum TipoPendencia;

// The screen headings the findings are filed under: each check of CriticasAguaComplexos starts
// with one of these, and the catalogue goes through the screens in this order. They are built with
// the other namespace constants at program start, while the catalogue is built at its first call,
// so that call must not come from another file's static initialiser, which could run before them.
const QString kTelaDados = QStringLiteral("NA TELA DADOS BÁSICOS - ÁGUA MINERAL");
const QString kTelaAgrupamento =
    QStringLiteral("NA TELA AGRUPAMENTOS DOS VELM'S POR BALNEÁRIO E/OU COMPLEXO DE ENVASAMENTO");
const QString kTelaCaptacoes = QStringLiteral("NA TELA DESCRIÇÃO DAS CAPTAÇÕES");
// The first check on this screen takes the sources with no classification at all; the others look
// only at sources that kClassificada lets through, so one gap is not told several times.
const QString kTelaClassificacao = QStringLiteral("NA TELA CLASSIFICAÇÃO E CONTROLE DAS FONTES");
const QString kTelaTecnico = QStringLiteral("NA TELA RESPONSÁVEL(IS) TÉCNICO(S) PELA EXECUÇÃO DA LAVRA");

// The report's sources (f) meeting a condition, with their complex (a) and municipality (k); one line per complex,
// title, municipality and source name.
QString fontes(const QString& condicao)
{
    // The condition is put in parentheses so that an OR inside it cannot reach past the report
    // filter and bring in other reports' sources. Both joins are inner: a source whose complex or
    // municipality row is not found gives no line. DISTINCT works on the selected texts, so two
    // sources of the same name under one complex, title and municipality give a single line. The
    // columns are those LinhaAgua prints for shape 8; the PTBR collation must be registered on the
    // connection or the query fails.
    return QStringLiteral("SELECT DISTINCT a.DescAguaMineral, f.VELM, f.AnoVELM, k.DescMunicipio, f.DescFonteCaptacao "
                          "FROM tb_Agua_Mineral_VELM_Fonte_Captacao f JOIN tb_Agua_Mineral_Mina_Minerador a ON ") +
           MesmoComplexo(QStringLiteral("a"), QStringLiteral("f")) +
           QStringLiteral(" JOIN tb_Municipio k ON k.IdMunicipio = f.IdMunicipio WHERE ") +
           DoRelatorio(QStringLiteral("f")) + QStringLiteral(" AND (") + condicao +
           QStringLiteral(") ORDER BY a.DescAguaMineral COLLATE PTBR, f.VELM, f.AnoVELM, k.DescMunicipio COLLATE PTBR, "
                          "f.DescFonteCaptacao COLLATE PTBR");
}

// A condition for use inside fontes only, as it refers to that query's alias f: the source has no
// point in the coordinates table. The catalogue uses it twice, as an error for a source in
// situation 1 and as a warning for one in another situation. A source whose situation is NULL
// meets neither comparison.
QString semPonto()
{
    // All five columns are needed to single out a source; with fewer, a point recorded for another
    // source of the same title or complex would hide the gap.
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_Fonte_Coordenada_Geografica g WHERE ") +
           Mesmas(QStringLiteral("g"), QStringLiteral("f"),
                  {QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdAguaMineral"),
                   QStringLiteral("IdMunicipio"), QStringLiteral("IdFonteCaptacao")}) +
           QLatin1Char(')');
}

// The pairs of a complex (a) and a title grouped into it (l) meeting a condition, one line each.
QString titulosAgrupados(const QString& condicao, const QString& ordem)
{
    // The inner join keeps only the grouping rows that find their complex. The order is the
    // caller's because the two checks built on this sort differently, one by the title's year
    // first and one by the complex; with DISTINCT, it should sort only by selected columns. Shape
    // 11 of LinhaAgua prints these rows.
    return QStringLiteral("SELECT DISTINCT a.DescAguaMineral, l.VELM, l.AnoVELM FROM tb_Mina_VELM_Minerador l JOIN "
                          "tb_Agua_Mineral_Mina_Minerador a ON ") +
           MesmoComplexo(QStringLiteral("a"), QStringLiteral("l")) + QStringLiteral(" WHERE ") +
           DoRelatorio(QStringLiteral("l")) + QStringLiteral(" AND (") + condicao + QStringLiteral(") ORDER BY ") +
           ordem;
}

// The technicians' query is shared and is told here which table, key and description stand for the
// complex. Conditions are written against its aliases: p for the person (CREA number, profession)
// and t for the link to the complex (ART, frequency of assistance). Shape 6 of LinhaAgua prints
// the rows.
QString tecnicos(const QString& condicao)
{
    return Tecnicos(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), QStringLiteral("IdAguaMineral"),
                    QStringLiteral("DescAguaMineral"), condicao);
}

// The title of l carries mineral water.
QString tituloDeAgua(const QString& l)
{
    // The parameter is the alias of the outer query's title, and it must not be "s": the inner
    // query takes that name, so the title would be compared with itself and the test would no
    // longer depend on the outer row. kAgua brings its own comparison operator, which is why only
    // the column name stands before it.
    return QStringLiteral("EXISTS (SELECT 1 FROM tb_Substancia_VELM_Minerador s WHERE ") +
           MesmoTitulo(QStringLiteral("s"), l) + QStringLiteral(" AND s.IdSubstancia ") + kAgua + QLatin1Char(')');
}

// The complex's main municipality (ka) named as one of its grouped titles' (t, named by k), or otherwise.
QString municipioDosTitulos(const QString& comparacao)
{
    // The complex's links lead (CROSS JOIN keeps them outermost): led by the titles' municipalities, the database
    // would walk every municipality of the report's titles for each complex.
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l CROSS JOIN tb_Municipio_VELM_Minerador t ON ") +
           MesmoTitulo(QStringLiteral("t"), QStringLiteral("l")) +
           QStringLiteral(" JOIN tb_Municipio k ON k.IdMunicipio = t.IdMunicipio WHERE ") +
           MesmoComplexo(QStringLiteral("l"), QStringLiteral("a")) + QStringLiteral(" AND k.DescMunicipio ") +
           comparacao + QStringLiteral(" ka.DescMunicipio)");
}

// These three conditions are written for the alias f of fontes. Being active turns a missing
// coordinate into an error instead of a warning, and is required before a missing flow or yearly
// total is reported.
const QString kFonteAtiva = QStringLiteral("f.IdSituacaoOperacionalFonte = 1");
// Accepts the letter in either case. A source with no type recorded is not taken for a well, so
// neither its depth nor its static level is asked for.
const QString kPoco = QStringLiteral("upper(f.TipoCaptacao) = 'P'");
// Guards the detailed classification checks. A source with nothing filled in gets the one general
// finding, not three more for composition, temperature and last analysis.
const QString kClassificada = QStringLiteral("f.ClassificacaoAguaVELM IS NOT NULL");

} // namespace

// Turns one row of a check's query into the line shown under its message. The number is the fourth
// field of the Critica, so the two must be changed together: a case may name only columns that the
// queries using it select. The complexes' checks use 0, 4, 5, 6, 8 and 11; the function also
// serves the production checks joined to them in CriticasAguaMineral.
std::optional<QString> LinhaAgua(int pesquisa, const QSqlRecord& l)
{
    switch (pesquisa) {
    // For checks on a complex as a whole, the main municipality's among them. That one needs a
    // grouped title in a municipality of another name and none in one of the same name: for a
    // complex in A, titles in A and B give no finding, titles in B alone give one. With no
    // municipality on either side nothing is reported.
    case 0:
        return Campo(l, "DescAguaMineral");
    case 1:
        return Juntos(l, {"DescAguaMineral", "DescTipoEnvase"});
    case 2:
        return Juntos(l, {"DescAguaMineral", "DescUsoDestinacao"});
    // The title is joined by hand because Titulo makes its text from the whole record, while
    // Juntos takes column names.
    case 3:
        return Campo(l, "DescAguaMineral") + QStringLiteral(" - ") + Titulo(l) + QStringLiteral(" - ") +
               Juntos(l, {"DescMunicipio", "DescUsoDestinacao"});
    // Titles still outside a complex, so there is no complex to name. A title grouped only into a
    // mine is listed too, since the check looks for a grouping row with IdAguaMineral filled; its
    // GROUP BY gives one line to a title with several water substances.
    case 5:
        return Titulo(l);
    case 6:
        return Juntos(l, {"ResponsavelTecnicoLavraCPF", "Nome", "DescAguaMineral"});
    // Both shapes share the start of the line. For complex A, title T, municipality M and source
    // F, 7 gives "A - T - M" and 8 gives "A - T - M - F".
    case 7:
    case 8: {
        QString linha = Campo(l, "DescAguaMineral") + QStringLiteral(" - ") + Titulo(l) + QStringLiteral(" - ") +
                        Campo(l, "DescMunicipio");
        if (pesquisa == 8)
            linha += QStringLiteral(" - ") + Campo(l, "DescFonteCaptacao");
        return linha;
    }
    case 9:
        return Juntos(l, {"DescAguaMineral", "DescTipoEnvase", "DescMunicipio", "IdUF"});
    case 10:
        return Juntos(l, {"DescAguaMineral", "DescTipoEnvase", "DescPais"});
    // Rows of titulosAgrupados. A water title with operational characterization 0 and no source at
    // all appears under both checks of this shape; with one source in situation 2 it appears only
    // under the one asking for an active source.
    case 11:
        return Campo(l, "DescAguaMineral") + QStringLiteral(" - ") + Titulo(l);
    // A number with no case above also ends here, so a new shape left out of the switch loses its
    // detail lines without any error.
    default: // 4: the finding is the bare message
        return std::nullopt;
    }
}

// The list is built once, at the first call, and lives until the program ends, so the reference
// stays valid. The function takes no report: the SQL must hold for whichever report is checked.
// Each entry gives the screen, the message, its severity, the line shape for LinhaAgua and the
// query selecting the offending rows.
const QList<Critica>& CriticasAguaComplexos()
{
    const QString complexos = QStringLiteral("Complexo(s) de Envasamento e/ou Balneário(s)");
    // The message names the parts in the order shape 8 prints them: complex, title, municipality,
    // source. A change to either order must be made in both.
    const QString captacao =
        QStringLiteral(" do(s) seguinte(s) ") + complexos + QStringLiteral("/VELM/Município/Captação: ");
    // clang-format off
    static const QList<Critica> criticas{
        {kTelaDados, QStringLiteral("Deve haver no mínimo 01 ") + QStringLiteral("Complexo de Envasamento e/ou "
                                    "Balneário cadastrado. "), Erro, 4,
         QStringLiteral("SELECT 1 FROM tb_Substancia_VELM_Minerador s WHERE ") + DoRelatorio(QStringLiteral("s")) +
             QStringLiteral(" AND s.IdSubstancia ") + kAgua + QStringLiteral(" AND ") +
             TituloInformado(QStringLiteral("s")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_Mina_Minerador a WHERE ") +
             MesmoRelatorio(QStringLiteral("a"), QStringLiteral("s")) + QStringLiteral(") LIMIT 1")},
        {kTelaDados, QStringLiteral("Não há informação sobre Localização/Vias de Acesso do(s) seguinte(s) ") +
                         complexos + QStringLiteral(": "), Erro, 0,
         Complexos(QStringLiteral("a.Endereco IS NULL"))},
        {kTelaDados, QStringLiteral("Não há informação sobre Coordenadas Geográficas do(s) seguinte(s) ") + complexos +
                         QStringLiteral(": "), Aviso, 0,
         Complexos(QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Coordenada_Geografica_Mina g WHERE ") +
                   MesmoComplexo(QStringLiteral("g"), QStringLiteral("a")) + QLatin1Char(')'))},
        {kTelaDados, QStringLiteral("Não há informação sobre Licença de Operação do(s) seguinte(s) ") + complexos +
                         QStringLiteral(": "), Aviso, 0,
         Complexos(QStringLiteral("a.NumeroLicencaOperacao IS NULL AND a.DataValidade IS NULL AND "
                                  "a.OrgaoAmbientalEmissor IS NULL AND ") +
                   DetemTituloCaracterizado(QStringLiteral("l.IdMina IS NULL AND c.IdCaracterizacaoOperacional = 0")))},
        {kTelaAgrupamento, QStringLiteral("O(s) seguinte(s) ") + complexos + QStringLiteral(" deve(m) ser agrupado(s): "),
         Erro, 0,
         Complexos(QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l WHERE ") +
                   MesmoComplexo(QStringLiteral("l"), QStringLiteral("a")) + QLatin1Char(')'))},
        // Titles of mineral water that must be in a complex, unless the declarant said their grouping does not
        // apply.
        {kTelaAgrupamento, QStringLiteral("O(s) seguinte(s) VELM(s) deve(m) ser agrupado(s): "), Erro, 5,
         QStringLiteral("SELECT s.VELM, s.AnoVELM FROM tb_Substancia_VELM_Minerador s WHERE ") +
             DoRelatorio(QStringLiteral("s")) + QStringLiteral(" AND s.IdSubstancia ") + kAgua +
             QStringLiteral(" AND EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional c WHERE ") +
             MesmoTitulo(QStringLiteral("c"), QStringLiteral("s")) +
             QStringLiteral(" AND (c.VELMInformacao IS NULL OR upper(c.VELMInformacao) = 'S')) AND NOT EXISTS (SELECT "
                            "1 FROM tb_Mina_VELM_Minerador g WHERE ") + MesmoTitulo(QStringLiteral("g"), QStringLiteral("s")) +
             QStringLiteral(" AND g.IdAguaMineral IS NOT NULL) GROUP BY s.VELM, s.AnoVELM ORDER BY s.VELM, s.AnoVELM")},
        // The complex's municipality among its grouped titles', compared by name.
        {kTelaAgrupamento, QStringLiteral("O Município Principal do(s) seguinte(s) ") + complexos +
                               QStringLiteral(" não corresponde ao de nenhum do(s) VELM(s) associados: "), Erro, 0,
         QStringLiteral("SELECT a.IdAguaMineral, a.DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador a LEFT JOIN "
                        "tb_Municipio ka ON ka.IdMunicipio = a.IdMunicipio WHERE ") + DoRelatorio(QStringLiteral("a")) +
             QStringLiteral(" AND ") + municipioDosTitulos(QStringLiteral("<>")) + QStringLiteral(" AND NOT ") +
             municipioDosTitulos(QStringLiteral("=")) + QStringLiteral(" ORDER BY ") + kOrdemComplexo},
        {kTelaCaptacoes, QStringLiteral("O(s) seguinte(s) ") + complexos +
                             QStringLiteral("/VELM deve(m) possuir no mínimo 01 Captação cadastrada: "), Erro, 11,
         titulosAgrupados(tituloDeAgua(QStringLiteral("l")) +
                              QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Agua_Mineral_VELM_Fonte_Captacao f "
                                             "WHERE ") +
                              Mesmas(QStringLiteral("f"), QStringLiteral("l"),
                                     {QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdAguaMineral")}) +
                              QLatin1Char(')'),
                          QStringLiteral("l.AnoVELM, l.VELM, a.DescAguaMineral COLLATE PTBR"))},
        {kTelaCaptacoes, QStringLiteral("O Número Total de Captações informado, do(s) seguinte(s) ") + complexos +
                             QStringLiteral(", não corresponde à quantidade de Captações cadastrada: "), Erro, 0,
         Complexos(QStringLiteral("a.TotalFonteCaptacao <> (SELECT count(f.IdFonteCaptacao) FROM "
                                  "tb_Agua_Mineral_VELM_Fonte_Captacao f WHERE ") +
                   MesmoComplexo(QStringLiteral("f"), QStringLiteral("a")) + QLatin1Char(')'))},
        {kTelaCaptacoes, QStringLiteral("O(s) seguinte(s) ") + complexos +
                             QStringLiteral("/VELM deve(m) possuir no mínimo 01 Captação em atividade: "), Erro, 11,
         titulosAgrupados(QStringLiteral("EXISTS (SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional c WHERE ") +
                              MesmoTitulo(QStringLiteral("c"), QStringLiteral("l")) +
                              QStringLiteral(" AND c.IdCaracterizacaoOperacional = 0) AND NOT EXISTS (SELECT 1 FROM "
                                             "tb_Agua_Mineral_VELM_Fonte_Captacao f WHERE ") +
                              Mesmas(QStringLiteral("f"), QStringLiteral("l"),
                                     {QStringLiteral("IdAguaMineral"), QStringLiteral("VELM"), QStringLiteral("AnoVELM")}) +
                              QStringLiteral(" AND ") + kFonteAtiva + QLatin1Char(')'),
                          QStringLiteral("a.DescAguaMineral COLLATE PTBR, l.VELM, l.AnoVELM"))},
        {kTelaCaptacoes, QStringLiteral("Não há informação sobre Coordenada Geográfica da Captação") + captacao, Erro,
         8, fontes(kFonteAtiva + QStringLiteral(" AND ") + semPonto())},
        {kTelaCaptacoes, QStringLiteral("Não há informação sobre Coordenada Geográfica da Captação") + captacao, Aviso,
         8, fontes(QStringLiteral("f.IdSituacaoOperacionalFonte <> 1 AND ") + semPonto())},
        {kTelaCaptacoes, QStringLiteral("Não há informação sobre Vazão Média") + captacao, Erro, 8,
         fontes(kFonteAtiva + QStringLiteral(" AND f.VazaoMedia IS NULL"))},
        {kTelaCaptacoes, QStringLiteral("Não há informação sobre Total Captado no Ano-Base") + captacao, Erro, 8,
         fontes(kFonteAtiva + QStringLiteral(" AND f.Producao IS NULL"))},
        {kTelaCaptacoes, QStringLiteral("Não há informação sobre Profundidade do Poço") + captacao, Erro, 8,
         fontes(kPoco + QStringLiteral(" AND f.ProfundidadePoco IS NULL"))},
        {kTelaCaptacoes, QStringLiteral("Não há informação sobre Nível Estático do Aqüífero") + captacao, Erro, 8,
         fontes(kPoco + QStringLiteral(" AND f.NivelEstaticoAquifero IS NULL"))},
        {kTelaCaptacoes, QStringLiteral("Não há informação sobre Geologia Local") + captacao, Aviso, 8,
         fontes(QStringLiteral("f.GeologiaLocal IS NULL"))},
        {kTelaCaptacoes, QStringLiteral("Não há informação sobre Tipo de Aquífero") + captacao, Aviso, 8,
         fontes(QStringLiteral("f.IdTipoAquifero IS NULL"))},
        {kTelaClassificacao, QStringLiteral("Não há informação sobre Classificação e Controle das Fontes") + captacao,
         Aviso, 8, fontes(QStringLiteral("f.ClassificacaoAguaVELM IS NULL"))},
        {kTelaClassificacao, QStringLiteral("Não há informação sobre Classificação e Controle das Fontes quanto à "
                                            "Composição Química") + captacao, Aviso, 8,
         fontes(kClassificada + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Fonte_Classificacao_Quimica q WHERE ") +
                Mesmas(QStringLiteral("q"), QStringLiteral("f"),
                       {QStringLiteral("VELM"), QStringLiteral("AnoVELM"), QStringLiteral("IdAguaMineral"),
                        QStringLiteral("IdMunicipio"), QStringLiteral("IdFonteCaptacao")}) +
                QLatin1Char(')'))},
        {kTelaClassificacao, QStringLiteral("Não há informação sobre Classificação e Controle das Fontes quanto à "
                                            "Temperatura") + captacao, Aviso, 8,
         fontes(kClassificada + QStringLiteral(" AND f.IdClassificacaoTemperaturaFonte IS NULL"))},
        {kTelaClassificacao, QStringLiteral("Não há informação sobre Classificação e Controle das Fontes quanto à "
                                            "Última Análise Completa Realizada") + captacao, Aviso, 8,
         fontes(kClassificada + QStringLiteral(" AND f.AnaliseAguaData IS NULL AND f.AnaliseAguaBoletim IS NULL AND "
                                               "f.AnaliseAguaLaboratorio IS NULL"))},
        {kTelaTecnico, QStringLiteral("Não há informação sobre Responsável Técnico pela Lavra do(s) seguinte(s) ") +
                           complexos + QStringLiteral(": "), Aviso, 0,
         Complexos(QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra t WHERE ") +
                   MesmoComplexo(QStringLiteral("t"), QStringLiteral("a")) + QLatin1Char(')'))},
        {kTelaTecnico, QStringLiteral("Não há informação sobre CREA e/ou ART do(s) Responsável(is) Técnico(s) pela "
                                      "execução da Lavra/") + complexos + QStringLiteral(" abaixo: "), Aviso, 6,
         tecnicos(QStringLiteral("p.NumeroCREA IS NULL OR t.ResponsavelTecnicoLavraNumeroART IS NULL"))},
        {kTelaTecnico, QStringLiteral("É necessário especificar a freqüência de assistência do(s) Responsável(is) "
                                      "Técnico(s) pela execução da Lavra/") + complexos +
                           QStringLiteral(", quando 'Outra': "), Erro, 6,
         tecnicos(QStringLiteral("t.ResponsavelTecnicoLavraFrequenciaAssistencia = '4' AND "
                                 "t.DescFreqAssistenciaOutros IS NULL"))},
        {kTelaTecnico, QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do(s) "
                                      "Responsável(is) Técnico(s) pela execução da Lavra/") + complexos +
                           QStringLiteral(", quando 'Outros': "), Erro, 6,
         tecnicos(QStringLiteral("p.IdProfissao = 3 AND p.DescProfissaoOutros IS NULL"))},
        {kTelaTecnico, QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a(s) categoria(s) a "
                                      "atuar(em) como Responsável(is) Técnico(s) pela execução da Lavra/") + complexos +
                           QStringLiteral(" abaixo: "), Erro, 6,
         tecnicos(QStringLiteral("p.IdProfissao = 3 AND p.CONFEA_CREA IS NULL"))},
    };
    // clang-format on
    return criticas;
}

// Joins the two lists into a new one, the complexes' checks first; the static list stays as it
// was. Checks from both must use shape numbers that LinhaAgua knows.
QList<Critica> CriticasAguaMineral()
{
    return CriticasAguaComplexos() + CriticasAguaProducao();
}

// Hands over the checks together with LinhaAgua, because their shape numbers have a meaning only
// for that function.
CapituloCritica CapituloAguaMineral()
{
    return CapituloCatalogo(4, QStringLiteral("Água Mineral"), {LavraEAgua, SoAgua}, CriticasAguaMineral(), LinhaAgua);
}

} // namespace zev
