#include "reportfiles/CriticasLavra.h"

#include "reportfiles/ConsultasLavra.h"

namespace zev {

using namespace lavra;

namespace {

using enum TipoPendencia;

QString campo(const QSqlRecord& linha, const char* nome)
{
    return Campo(linha, nome);
}

QString juntos(const QSqlRecord& linha, std::initializer_list<const char*> nomes)
{
    return Juntos(linha, nomes);
}

QString titulo(const QSqlRecord& linha)
{
    return Titulo(linha);
}

const QString kTela = QStringLiteral("NA TELA DADOS BÁSICOS DAS MINAS");

// The regimes whose titles make a missing mean coordinate an error; a title of any other regime makes it a
// warning.
const QString kRegimesErro = QStringLiteral("('DL', 'GM', 'PL', 'MM', 'CMIN', 'LPAE')");
// The regimes that each listing of the coordinate checks leaves out, when the report has not one started
// mine: the first listing leaves out the licensed, panning, extraction and research-permit titles, the second
// the mining concessions.
const QString kSemLicenciados = QStringLiteral(" AND q.Sigla NOT IN ('LICE', 'PLG', 'REXT', 'GUIA')");
const QString kSemConcessoes = QStringLiteral(" AND q.Sigla NOT IN ('DL', 'PL', 'GM', 'CMIN', 'LPAE', 'MM')");

// The one started mine of a report that has a single mine, or none (the count of its rows decides which way
// the coordinate checks go). The report's mines are counted once, not once for each of its mines.
QString comUnica()
{
    return QStringLiteral("WITH unica AS (SELECT q.IdMina, q.DescMina FROM tb_Mina_Minerador q WHERE ") +
           DoRelatorio(QStringLiteral("q")) + QStringLiteral(" AND (SELECT count(*) FROM tb_Mina_Minerador o WHERE ") +
           DoRelatorio(QStringLiteral("o")) + QStringLiteral(") = 1 AND q.IdMina IN ") + MinasIniciadas() +
           QStringLiteral(") ");
}

// The started mines' rows of a view of missing coordinates (q).
QString semCoordenadas(const QString& visao)
{
    return QStringLiteral(" FROM ") + visao + QStringLiteral(" q WHERE ") + DoRelatorio(QStringLiteral("q")) +
           QStringLiteral(" AND q.IdMina IN ") + MinasIniciadas();
}

// A one-mine report: its mine, when the condition holds.
QString unica(const QString& condicao)
{
    return comUnica() +
           QStringLiteral("SELECT IdMina, DescMina FROM unica WHERE (SELECT count(*) FROM unica) = 1 AND ") + condicao;
}

// Any other report: the mines of the view's rows that the regime filter keeps.
QString varias(const QString& visao, const QString& colunas, const QString& filtro, const QString& ordem)
{
    return comUnica() + QStringLiteral("SELECT ") + colunas + semCoordenadas(visao) +
           QStringLiteral(" AND (SELECT count(*) FROM unica) <> 1") + filtro + QStringLiteral(" ORDER BY ") + ordem;
}

// Whether the started mines lack a central point under a title of the regimes named, or of any other.
QString semCentral(bool regimesErro)
{
    return QStringLiteral("EXISTS (SELECT 1") + semCoordenadas(QStringLiteral("vw_Minas_Info_Coordenadas2")) +
           (regimesErro ? QStringLiteral(" AND q.Sigla IN ") : QStringLiteral(" AND ifnull(q.Sigla, '') NOT IN ")) +
           kRegimesErro + QLatin1Char(')');
}

const QString kS0 = DetemTituloCaracterizado(QStringLiteral("c.IdCaracterizacaoOperacional = 0"));
const QString kS8 = DetemTituloCaracterizado(QStringLiteral("c.IdCaracterizacaoOperacional <= 8"));
// S0 counted only through titles of a mining concession or licence with its economic plan.
const QString kS0R = DetemTituloCaracterizado(
    QStringLiteral("c.IdCaracterizacaoOperacional = 0 AND v.IdDiplomaLegal IN (0, 1, 2, 3, 4, 6) AND "
                   "v.IdDiplomaLegal IN (SELECT d.IdDiplomaLegal FROM tb_Diploma_Legal d)"));
const QString kSubterranea =
    QStringLiteral("EXISTS (SELECT 1 FROM tb_Mina_Minerador_Metodo_Lavra ml JOIN tb_Metodo_Lavra t ON "
                   "t.IdMetodoLavra = ml.IdMetodoLavra WHERE ") +
    MesmaMina(QStringLiteral("ml"), QStringLiteral("m")) + QStringLiteral(" AND t.ModalidadeMetodoLavra = '1')");

QString semLinhas(const QString& tabela)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM ") + tabela + QStringLiteral(" x WHERE ") +
           MesmaMina(QStringLiteral("x"), QStringLiteral("m")) + QLatin1Char(')');
}

} // namespace

std::optional<QString> LinhaMina(int pesquisa, const QSqlRecord& l)
{
    switch (pesquisa) {
    case 0:
        return campo(l, "DescMina");
    case 1:
        return juntos(l, {"DescMina", "DescMinerio"});
    case 2:
        return juntos(l, {"DescMina", "DescSubstancia"});
    case 3:
        return campo(l, "DescMina") + QStringLiteral(" - ") + titulo(l) + QStringLiteral(" - ") +
               juntos(l, {"DescMunicipio", "DescMinerio"});
    case 5:
        return titulo(l);
    case 6:
        return campo(l, "DescMina") + QStringLiteral(" - ") + titulo(l) + QStringLiteral(" - ") +
               campo(l, "DescMinerio");
    case 7:
        return titulo(l) + QStringLiteral(" - ") + campo(l, "DescSubstancia");
    case 8:
        return juntos(l, {"ResponsavelTecnicoLavraCPF", "Nome", "DescMina"});
    case 9:
        return campo(l, "DescMina") + QStringLiteral(" - ") + titulo(l);
    case 10:
        return campo(l, "DescMina") + QStringLiteral(" - ") + campo(l, "DescMetodoLavra") + QStringLiteral(" (") +
               campo(l, "Mod") + QLatin1Char(')');
    case 11:
        return juntos(l, {"DescMina", "DescMinerio", "DescMunicipio", "idUF"});
    case 12:
        return juntos(l, {"DescMina", "DescMinerio", "DescPais"});
    case 13:
        return campo(l, "DescMina") + QStringLiteral(" - ") + titulo(l) + QStringLiteral(" - ") +
               juntos(l, {"DescMinerio", "DescSubstancia"});
    case 14:
    case 15: {
        QString linha = campo(l, "DescMina") + QStringLiteral(" - ") + titulo(l) + QStringLiteral(" - ") +
                        juntos(l, {"DescMunicipio", "DescMinerio", "DescSubstancia"});
        if (pesquisa == 15)
            linha += QStringLiteral(" - ") + campo(l, "DescSubstanciaKVT");
        return linha;
    }
    case 16:
        return juntos(l, {"DescMina", "DescGrupoMinerio"});
    case 17:
        return juntos(l, {"DescMina", "DescSubstancia_f"});
    default: // 4: the finding is the bare message
        return std::nullopt;
    }
}

const QList<Critica>& CriticasLavraDadosBasicos()
{
    // clang-format off
    static const QList<Critica> criticas{
        {kTela, QStringLiteral("Deve haver no mínimo 01 Mina cadastrada. "), Erro, 4,
         QStringLiteral("SELECT 1 FROM tb_Substancia_VELM_Minerador s WHERE ") + DoRelatorio(QStringLiteral("s")) +
             QStringLiteral(" AND s.IdSubstancia NOT IN (4, 5) AND ") + TituloInformado(QStringLiteral("s")) +
             QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador m WHERE ") +
             MesmoRelatorio(QStringLiteral("m"), QStringLiteral("s")) + QStringLiteral(") LIMIT 1")},
        {kTela, QStringLiteral("O Município Principal de Situação da(s) Mina(s) abaixo listada(s) não corresponde a "
                               "nenhum dos municípios dos VELM's desta(s) Mina(s). "), Erro, 0,
         // The mine's links lead its titles' municipalities (CROSS JOIN keeps them outermost): led by the
         // municipalities, the database would walk every municipality of the report's titles for each mine.
         QStringLiteral("SELECT m.IdMina, m.DescMina, u.DescMunicipio FROM tb_Mina_Minerador m JOIN tb_Municipio u "
                        "ON u.IdMunicipio = m.IdMunicipio WHERE ") + DoRelatorio(QStringLiteral("m")) +
             QStringLiteral(" AND EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l WHERE ") +
             MesmaMina(QStringLiteral("l"), QStringLiteral("m")) +
             QStringLiteral(") AND m.IdMunicipio NOT IN (SELECT t.IdMunicipio FROM tb_Mina_VELM_Minerador l CROSS JOIN "
                            "tb_Municipio_VELM_Minerador t ON ") + MesmoTitulo(QStringLiteral("t"), QStringLiteral("l")) +
             QStringLiteral(" WHERE ") + MesmaMina(QStringLiteral("l"), QStringLiteral("m")) +
             QStringLiteral(") ORDER BY m.DescMina COLLATE PTBR, u.DescMunicipio COLLATE PTBR, m.IdMina")},
        {kTela, QStringLiteral("Não há informação sobre a Substância Principal da(s) seguinte(s) Mina(s). "), Erro, 0,
         Minas(QStringLiteral("m.IdSubstancia IS NULL OR m.IdSubstancia = 0"))},
        // Geographic coordinates. A report whose one mine has started: a warning when it lacks its polygon.
        {kTela, QStringLiteral("Não há informação sobre Coordenadas Geográficas da(s) seguinte(s) Mina(s): "), Aviso,
         0, unica(QStringLiteral("EXISTS (SELECT 1") + semCoordenadas(QStringLiteral("vw_Minas_Info_Coordenadas4")) +
                  QStringLiteral(" AND q.QtdMinas = 1)"))},
        // Any other report: the started mines without their polygon, under two regime filters.
        {kTela, QStringLiteral("Não há informação sobre Coordenadas Geográficas da(s) seguinte(s) Mina(s): "), Aviso,
         0, varias(QStringLiteral("vw_Minas_Info_Coordenadas4"), QStringLiteral("q.IdMina, q.DescMina, q.Sigla"),
                   kSemLicenciados, QStringLiteral("q.IdMina, q.Sigla"))},
        {kTela, QStringLiteral("Não há informação sobre Coordenadas Geográficas da(s) seguinte(s) Mina(s): "), Aviso,
         0, varias(QStringLiteral("vw_Minas_Info_Coordenadas4"), QStringLiteral("q.IdMina, q.DescMina, q.Sigla"),
                   kSemConcessoes, QStringLiteral("q.IdMina, q.Sigla"))},
        // Mean coordinate. A report whose one mine has started: an error when a title of its rows is of an error
        // regime, whatever its other titles, as the report of many mines lists it; a warning when none is.
        {kTela, QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): "), Erro, 0,
         unica(semCentral(true))},
        {kTela, QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): "), Aviso, 0,
         unica(semCentral(false) + QStringLiteral(" AND NOT ") + semCentral(true))},
        // Any other report: an error listing the titles of the first regime filter, a warning for the second.
        {kTela, QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): "), Erro, 0,
         varias(QStringLiteral("vw_Minas_Info_Coordenadas2"), QStringLiteral("q.IdMina, q.DescMina, q.Sigla"),
                kSemLicenciados, QStringLiteral("q.IdMina, q.VELM, q.AnoVELM"))},
        {kTela, QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): "), Aviso, 0,
         varias(QStringLiteral("vw_Minas_Info_Coordenadas2"),
                QStringLiteral("q.IdMina, q.DescMina, q.VELM, q.AnoVELM, q.Sigla"), kSemConcessoes,
                QStringLiteral("q.IdMina, q.VELM, q.AnoVELM"))},
        {kTela, QStringLiteral("Não há informação sobre Localização/Vias de Acesso da(s) seguinte(s) Mina(s): "), Erro,
         0, Minas(QStringLiteral("m.Endereco IS NULL"))},
        {kTela, QStringLiteral("Não há informação sobre Produtividade Média da Mão-de-Obra ROM da(s) seguinte(s) "
                               "Mina(s): "), Aviso, 0,
         Minas(kS0R + QStringLiteral(" AND m.ProdutividadeMaoDeObra IS NULL"))},
        {kTela, QStringLiteral("Não há informação sobre Capacidade Total Instalada ROM da(s) seguinte(s) Mina(s): "),
         Aviso, 0, Minas(kS0R + QStringLiteral(" AND m.CapacidadeInstaladaROM IS NULL"))},
        {kTela, QStringLiteral("Não há informação sobre Relação Estéril-Minério Realizada da(s) seguinte(s) "
                               "Mina(s): "), Aviso, 0,
         Minas(kS0R + QStringLiteral(" AND trim(m.RelacaoEsterilMinerio) = '/'"))},
        {kTela, QStringLiteral("Não há informação sobre a Profundidade Atual da(s) seguinte(s) Mina(s): "), Erro, 0,
         Minas(kSubterranea + QStringLiteral(" AND ") + kS8 + QStringLiteral(" AND m.ProfundidadeAtual IS NULL"))},
        {kTela, QStringLiteral("Não há informação sobre a Profundidade Projetada da(s) seguinte(s) Mina(s): "), Erro, 0,
         Minas(kSubterranea + QStringLiteral(" AND ") + kS0 + QStringLiteral(" AND m.ProfundidadeProjetada IS NULL"))},
        {kTela, QStringLiteral("Não há informação sobre a Profundidade Projetada da(s) seguinte(s) Mina(s): "), Aviso,
         0,
         Minas(kSubterranea + QStringLiteral(" AND NOT ") + kS0 +
               QStringLiteral(" AND m.ProfundidadeProjetada IS NULL"))},
        {kTela, QStringLiteral("Não há informação sobre o Número de Frentes de Lavra da(s) seguinte(s) Mina(s): "),
         Aviso, 0, Minas(kS0 + QStringLiteral(" AND m.QtdFrenteLavra IS NULL"))},
        {kTela, QStringLiteral("Não há informação sobre a Vida Útil restante da Jazida/Mina da(s) seguinte(s) "
                               "Mina(s): "), Aviso, 0,
         Minas(QStringLiteral("m.VidaUtilMina IS NULL AND EXISTS (SELECT 1 FROM tb_Mina_VELM_Minerador l JOIN "
                              "tb_VELM_Minerador_Caracterizacao_Operacional c ON ") +
               MesmoTitulo(QStringLiteral("c"), QStringLiteral("l")) + QStringLiteral(" WHERE ") +
               MesmaMina(QStringLiteral("l"), QStringLiteral("m")) +
               QStringLiteral(" AND c.IdCaracterizacaoOperacional = 0)"))},
        {kTela, QStringLiteral("Não há informação sobre Previsão do uso da área após o fechamento da Mina da(s) "
                               "seguinte(s) Mina(s): "), Erro, 0,
         Minas(semLinhas(QStringLiteral("tb_Mina_Minerador_Fase_Exaustao")))},
        {kTela, QStringLiteral("Não há informação sobre Método de Lavra da(s) seguinte(s) Mina(s): "), Erro, 0,
         Minas(semLinhas(QStringLiteral("tb_Mina_Minerador_Metodo_Lavra")))},
        {kTela, QStringLiteral("Não há informação sobre Recuperação na Lavra por Método da(s) seguinte(s) "
                               "Mina(s)/Método de Lavra: "), Aviso, 10,
         QStringLiteral("SELECT m.IdMina, m.DescMina, t.DescMetodoLavra, CASE t.ModalidadeMetodoLavra "
                        "WHEN '0' THEN 'Céu Aberto' WHEN '1' THEN 'Subterrânea' "
                        "ELSE 'Mista - Céu Aberto e Subterrânea' END AS Mod "
                        "FROM tb_Mina_Minerador m JOIN tb_Mina_Minerador_Metodo_Lavra ml ON ") +
             MesmaMina(QStringLiteral("ml"), QStringLiteral("m")) +
             QStringLiteral(" JOIN tb_Metodo_Lavra t ON t.IdMetodoLavra = ml.IdMetodoLavra WHERE ") +
             DoRelatorio(QStringLiteral("m")) + QStringLiteral(" AND ml.RecuperacaoLavra IS NULL AND ") + kS0 +
             QStringLiteral(" ORDER BY ") + kOrdemMina + QStringLiteral(", ml.IdMetodoLavra")},
        // The productivity's quantity unit must be the reserve unit of a substance the mine produced. (One line
        // per mine: each of its produced substances would only repeat it.)
        {kTela, QStringLiteral("Está incorreta a unidade da Produtividade Média da Mão-de-obra ROM da(s) seguinte(s) "
                               "Mina:"), Erro, 0,
         QStringLiteral("SELECT m.IdMina, m.DescMina FROM vw_UnidadeProdutividadeMedia_Mina m WHERE ") +
             DoRelatorio(QStringLiteral("m")) +
             QStringLiteral(" AND m.ProdutividadeMaoDeObra <> 0 AND EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Substancia "
                            "s WHERE ") + MesmaMina(QStringLiteral("s"), QStringLiteral("m")) +
             QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Bruta_Substancia p JOIN tb_Substancia k ON "
                            "k.IdSubstancia = p.IdSubstancia WHERE ") + MesmaMina(QStringLiteral("p"), QStringLiteral("m")) +
             QStringLiteral(" AND k.UnidadeReserva = m.Unid_Prod COLLATE NOCASE) ORDER BY ") + kOrdemMina},
    };
    // clang-format on
    return criticas;
}

QList<Critica> CriticasLavra()
{
    return CriticasLavraDadosBasicos() + CriticasLavraRecursos() + CriticasLavraProducao();
}

Listagem ListagemLavra()
{
    return [anterior = QString()](int pesquisa, const QSqlRecord& linha) mutable -> std::optional<QString> {
        std::optional<QString> texto = LinhaMina(pesquisa, linha);
        if (pesquisa == 0) {
            if (!anterior.isEmpty() && *texto == anterior)
                return std::nullopt;
            anterior = *texto;
        }
        return texto;
    };
}

CapituloCritica CapituloLavra()
{
    return {2, QStringLiteral("Lavra"), {SoLavra, LavraEAgua}, [](VerificacaoPendencias& v) {
                for (const Critica& critica : CriticasLavra())
                    if (!v.verifica(critica, ListagemLavra()))
                        return false;
                return true;
            }};
}

} // namespace zev
