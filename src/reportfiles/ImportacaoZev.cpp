#include "reportfiles/ImportacaoZev.h"

#include "core/BancoDados.h"
#include "platform/Arquivos.h"
#include "platform/Gabinete.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <optional>
#include <utility>

namespace zev {

using namespace platform;

namespace {

const QString kBancoOrigem = QStringLiteral("importacao");
const QString kMensagemFormato = QStringLiteral("Formato da Base de Dados não reconhecido. Favor repetir a operação.");

// How a column of a new row is filled beyond the plain copy.
enum class Conversao {
    Substancia, // last year's substance id, converted
    Minerio,    // last year's ore id, converted
    Decimal,    // a decimal number
    Decimal4,   // a decimal number of four decimal places; Null stays Null
    Logico,     // true 1, false 0, Null stays Null
};

// One position of the list: its table, whether it imports, the columns that tell a row already there,
// and how a new row is filled. Columns are matched by name, whatever their order in either file.
struct Posicao {
    QString tabela;
    bool importa = true;
    QStringList chave;
    bool apara = true;    // texts copied without their leading and trailing blanks; else as they are
    QStringList somente;  // when given, only these columns are filled
    QStringList omitidas; // columns left to their defaults
    QList<std::pair<QString, Conversao>> conversoes;
};

const QString kDeclarante = QStringLiteral("MineradorCPF_CNPJ");
const QString kAnoBase = QStringLiteral("AnoBaseZev");

Posicao semImportacao(const char* tabela)
{
    return {QLatin1String(tabela), false, {}, true, {}, {}, {}};
}

// The report key followed by the row's own key columns.
QStringList doRelatorio(const QStringList& colunas)
{
    return QStringList{kDeclarante, kAnoBase} + colunas;
}

const QList<Posicao>& posicoes()
{
    static const QStringList fonte = {QStringLiteral("IdAguaMineral"), QStringLiteral("IdMunicipio"),
                                      QStringLiteral("IdFonteCaptacao")};
    static const QStringList titulo = {QStringLiteral("VELM"), QStringLiteral("AnoVELM")};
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
          QStringLiteral("ResponsavelZevIdJurisdicaoART"), QStringLiteral("IdGrupoEmpresarial")},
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

// Last year's id and this year's.
using ParConversao = std::pair<qint64, qint64>;

const QList<ParConversao>& conversoesSubstancia()
{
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

qint64 converte(const QList<ParConversao>& pares, qint64 id)
{
    for (const ParConversao& par : pares)
        if (par.first == id)
            return par.second;
    return id;
}

QString aspas(const QString& nome)
{
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The conversion as an expression over a source value (program constants only).
QString expressaoConversao(const QList<ParConversao>& pares, const QString& valor)
{
    QString expressao = QStringLiteral("CASE CAST(%1 AS INTEGER)").arg(valor);
    for (const ParConversao& par : pares)
        expressao += QStringLiteral(" WHEN %1 THEN %2").arg(par.first).arg(par.second);
    return expressao + QStringLiteral(" ELSE %1 END").arg(valor);
}

// A source column without its leading and trailing blanks when it is a text; any other value as it is.
QString aparado(const QString& coluna)
{
    return QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN trim(%1) ELSE %1 END").arg(coluna);
}

// What the import reads of both databases' tables: their columns, and the relations of the working
// database's tables to their report's parents.
struct Relacao {
    QString pai;
    QList<std::pair<QString, QString>> colunas; // child's column, parent's column
};

struct Definicoes {
    QHash<QString, QStringList> destino; // table in lower case: its columns in order
    QHash<QString, QStringList> origem;
    QHash<QString, QList<Relacao>> relacoes;
    QSet<QString> textos; // "table.column" in lower case: the working database's columns of text affinity
};

class Importacao {
public:
    Importacao(QString anoBase, QString arquivo) : m_anoBase(std::move(anoBase)), m_arquivo(std::move(arquivo)) {}

    ResultadoImportacao executa(const QString& caminho)
    {
        Execucao ex;
        // A file the engine cannot open as a database (damaged, cut short) is no file of this program.
        if (!ex.executa(QStringLiteral("ATTACH DATABASE ? AS ") + kBancoOrigem, {caminho}))
            return formato();
        ResultadoImportacao resultado = importa();
        if (resultado.falha == ResultadoImportacao::Falha::Erro && origemDanificada(resultado.erro))
            resultado = formato();
        ex.executa(QStringLiteral("DETACH DATABASE ") + kBancoOrigem);
        return resultado;
    }

private:
    // A step refused as a damaged database, and the damage is the import database's (not the working one's).
    static bool origemDanificada(const QSqlError& erro)
    {
        constexpr int kCorrompido = 11; // SQLITE_CORRUPT
        constexpr int kNaoBanco = 26;   // SQLITE_NOTADB
        const int codigo = erro.nativeErrorCode().toInt() & 0xFF;
        if (codigo != kCorrompido && codigo != kNaoBanco)
            return false;
        Execucao ex;
        const QVariant resposta = ex.valor(QStringLiteral("PRAGMA %1.quick_check(1)").arg(kBancoOrigem));
        return !ex.ok() || resposta.toString() != QLatin1String("ok");
    }

    ResultadoImportacao importa()
    {
        if (!leDefinicoes() || !reconhecida())
            return formato();
        if (const QString falta = colunasFaltando(); !falta.isEmpty()) {
            ResultadoImportacao r = formato();
            r.mensagem += u'\n' + m_arquivo + u'\n' + falta;
            return r;
        }
        {
            Execucao ex;
            const int anos = ex.valor(QStringLiteral("SELECT count(DISTINCT CAST(AnoBaseZev AS INTEGER)) FROM "
                                                     "%1.tb_Minerador WHERE CAST(AnoBaseZev AS INTEGER) < ?")
                                          .arg(kBancoOrigem),
                                      {m_anoBase.toInt()})
                                 .toInt();
            if (!ex.ok())
                return formato();
            if (anos == 0) {
                ResultadoImportacao r;
                r.falha = ResultadoImportacao::Falha::AnoBase;
                r.mensagem = TextoSemAnoAnterior(m_anoBase.toInt());
                return r;
            }
            m_umAno = anos == 1;
        }
        qint64 linhas = 0;
        QSqlError erroEscrita;
        const bool gravou = EmTransacao(&erroEscrita, [&](Execucao& ex) {
            for (const Posicao& p : posicoes()) {
                if (!p.importa)
                    continue;
                const std::optional<bool> unicas = chavesUnicas(ex, p);
                if (!unicas || !ex.executa(instrucao(p, *unicas), {m_anoBase, m_anoBase.toInt()}))
                    return false;
                linhas += ex.linhasAfetadas();
            }
            return true;
        });
        if (!gravou)
            return erro(erroEscrita);
        ResultadoImportacao r;
        r.linhas = linhas;
        return r;
    }

    static ResultadoImportacao formato()
    {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Formato;
        r.mensagem = kMensagemFormato;
        return r;
    }

    static ResultadoImportacao erro(const QSqlError& e)
    {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Erro;
        r.erro = e;
        r.mensagem = TextoErro(e);
        return r;
    }

    // False when the attached file cannot be read as a database.
    bool leDefinicoes()
    {
        QStringList nomes;
        for (const QString& tabela : MatrizImportacao())
            nomes << tabela.toLower();
        const QString lista =
            QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(nomes)).toJson(QJsonDocument::Compact));
        Execucao ex;
        const auto colunas = ex.seleciona(
            QStringLiteral("SELECT 0, lower(m.name), p.name, upper(p.type) FROM main.sqlite_master m, "
                           "pragma_table_info(m.name, 'main') p WHERE m.type = 'table' AND lower(m.name) IN (SELECT "
                           "value FROM json_each(?)) UNION ALL SELECT 1, lower(m.name), p.name, '' FROM "
                           "%1.sqlite_master m, "
                           "pragma_table_info(m.name, '%1') p WHERE m.type = 'table' AND lower(m.name) IN (SELECT "
                           "value FROM json_each(?))")
                .arg(kBancoOrigem),
            {lista, lista});
        const auto relacoes = ex.seleciona(
            QStringLiteral("SELECT lower(m.name), f.id, f.\"table\", f.\"from\", f.\"to\" FROM main.sqlite_master m, "
                           "pragma_foreign_key_list(m.name, 'main') f WHERE m.type = 'table' AND lower(m.name) IN "
                           "(SELECT value FROM json_each(?)) ORDER BY 1, 2, f.seq"),
            {lista});
        if (!colunas || !relacoes)
            return false;
        for (const QVariantList& c : *colunas) {
            (c.value(0).toInt() == 0 ? m_def.destino : m_def.origem)[c.value(1).toString()] << c.value(2).toString();
            const QString tipo = c.value(3).toString();
            if (tipo.contains(QLatin1String("CHAR")) || tipo.contains(QLatin1String("CLOB")) ||
                tipo.contains(QLatin1String("TEXT")))
                m_def.textos.insert(c.value(1).toString() + u'.' + c.value(2).toString().toLower());
        }
        int idAnterior = -1;
        QString tabelaAnterior;
        for (const QVariantList& f : *relacoes) {
            const QString tabela = f.value(0).toString();
            QList<Relacao>& daTabela = m_def.relacoes[tabela];
            if (tabela != tabelaAnterior || f.value(1).toInt() != idAnterior)
                daTabela.append({f.value(2).toString(), {}});
            daTabela.last().colunas.append({f.value(3).toString(), f.value(4).toString()});
            tabelaAnterior = tabela;
            idAnterior = f.value(1).toInt();
        }
        return true;
    }

    // A database of this program: every listed table, each with the columns that tell its rows apart.
    bool reconhecida() const
    {
        for (const Posicao& p : posicoes()) {
            const QString tabela = p.tabela.toLower();
            if (!m_def.origem.contains(tabela) || !m_def.destino.contains(tabela))
                return false;
            for (const QString& coluna : p.chave)
                if (!m_def.origem.value(tabela).contains(coluna, Qt::CaseInsensitive))
                    return false;
        }
        return m_def.origem.value(QStringLiteral("tb_minerador")).contains(kAnoBase, Qt::CaseInsensitive);
    }

    // The first imported table of the file that lacks columns of the working database's table (this program's
    // schema), told with its missing columns; empty when none lacks any. A file of this program has them all:
    // one without is refused before anything is read, not imported with rows left empty.
    QString colunasFaltando() const
    {
        for (const Posicao& p : posicoes()) {
            if (!p.importa)
                continue;
            const QStringList& origem = m_def.origem.value(p.tabela.toLower());
            QStringList faltam;
            for (const QString& coluna : m_def.destino.value(p.tabela.toLower()))
                if (!origem.contains(coluna, Qt::CaseInsensitive))
                    faltam << coluna;
            if (faltam.size() == 1)
                return QStringLiteral("Na tabela %1 falta a coluna %2.").arg(p.tabela, faltam.first());
            if (!faltam.isEmpty())
                return QStringLiteral("Na tabela %1 faltam as colunas %2.")
                    .arg(p.tabela, faltam.join(QStringLiteral(", ")));
        }
        return {};
    }

    // The value a new row takes in a target column, as an expression over the source row `s`; empty when
    // the column keeps its default.
    QString expressao(const Posicao& p, const QString& coluna, const QHash<QString, QString>& daOrigem) const
    {
        if (coluna.compare(kAnoBase, Qt::CaseInsensitive) == 0 && daOrigem.contains(kAnoBase.toLower()))
            return QStringLiteral("(SELECT novo FROM ano)");
        if (p.omitidas.contains(coluna, Qt::CaseInsensitive))
            return {};
        if (!p.somente.isEmpty() && !p.somente.contains(coluna, Qt::CaseInsensitive))
            return {};
        const auto naOrigem = daOrigem.constFind(coluna.toLower());
        if (naOrigem == daOrigem.cend())
            return {};
        const QString fonte = QStringLiteral("s.") + aspas(*naOrigem);
        for (const auto& [nome, conversao] : p.conversoes) {
            if (nome.compare(coluna, Qt::CaseInsensitive) != 0)
                continue;
            switch (conversao) {
            case Conversao::Substancia:
                return expressaoConversao(conversoesSubstancia(), aparado(fonte));
            case Conversao::Minerio:
                return expressaoConversao(conversoesMinerio(), aparado(fonte));
            case Conversao::Decimal:
                return QStringLiteral("CAST(%1 AS REAL)").arg(aparado(fonte));
            case Conversao::Decimal4:
                return QStringLiteral("round(CAST(%1 AS REAL), 4)").arg(aparado(fonte));
            case Conversao::Logico:
                return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN %1 <> 0 THEN 1 ELSE 0 END").arg(fonte);
            }
        }
        // A number keeps its value either way: only a column that keeps texts as texts needs the trim.
        if (!p.apara || !m_def.textos.contains(p.tabela.toLower() + u'.' + coluna.toLower()))
            return fonte;
        return QStringLiteral("trim(%1)").arg(fonte);
    }

    // One statement per position: the source rows of earlier base years (the latest first), one per key,
    // whose key the working database does not hold yet and whose report rows there are to hang on.
    // Whether the source's rows of earlier years already meet each key once: one earlier base year, no id
    // in the key that the conversion may turn into another's and no blank around a key text, so that the
    // source's own keys hold.
    std::optional<bool> chavesUnicas(Execucao& ex, const Posicao& p) const
    {
        const QStringList origem = m_def.origem.value(p.tabela.toLower());
        const bool porAno = origem.contains(kAnoBase, Qt::CaseInsensitive);
        if (porAno && !m_umAno)
            return false;
        QStringList brancos;
        for (const QString& coluna : p.chave) {
            for (const auto& [nome, conversao] : p.conversoes)
                if (nome.compare(coluna, Qt::CaseInsensitive) == 0 &&
                    (conversao == Conversao::Substancia || conversao == Conversao::Minerio))
                    return false;
            if (p.apara && coluna != kAnoBase)
                brancos << QStringLiteral("(typeof(%1) = 'text' AND %1 <> trim(%1))").arg(aspas(coluna));
        }
        if (brancos.isEmpty())
            return true;
        const bool comBrancos =
            ex.existe(QStringLiteral("SELECT 1 FROM %1.%2 WHERE ").arg(kBancoOrigem, aspas(p.tabela)) +
                      brancos.join(QStringLiteral(" OR ")));
        if (!ex.ok())
            return std::nullopt;
        return !comBrancos;
    }

    // The import's key of a listed table that imports, in lower case; empty for any other table.
    static QSet<QString> chaveImportada(const QString& tabela)
    {
        QSet<QString> chave;
        for (const Posicao& p : posicoes())
            if (p.importa && p.tabela.compare(tabela, Qt::CaseInsensitive) == 0)
                for (const QString& coluna : p.chave)
                    chave.insert(coluna.toLower());
        return chave;
    }

    QString instrucao(const Posicao& p, bool chavesUnicas) const
    {
        const QString tabela = p.tabela.toLower();
        QHash<QString, QString> daOrigem;
        for (const QString& c : m_def.origem.value(tabela))
            daOrigem.insert(c.toLower(), c);
        QHash<QString, QString> valores;
        QStringList colunas, selecao;
        for (const QString& coluna : m_def.destino.value(tabela)) {
            const QString valor = expressao(p, coluna, daOrigem);
            if (valor.isEmpty())
                continue;
            valores.insert(coluna.toLower(), valor);
            colunas << aspas(coluna);
            selecao << valor;
        }
        const auto valorDe = [&](const QString& coluna) {
            const QString v = valores.value(coluna.toLower());
            return v.isEmpty() ? QStringLiteral("NULL") : v;
        };
        QStringList particao, existe;
        for (const QString& coluna : p.chave) {
            if (coluna != kAnoBase)
                particao << valorDe(coluna);
            existe << QStringLiteral("d.%1 IS %2").arg(aspas(coluna), valorDe(coluna));
        }
        const bool porAno = daOrigem.contains(kAnoBase.toLower());
        // Of several source rows of one key, the first of the latest year. The order's column comes before
        // the source's own: a source column of the same name is renamed by the subquery, not read as it.
        const QString ordem = chavesUnicas
                                  ? QStringLiteral("1")
                                  : QStringLiteral("row_number() OVER (PARTITION BY %1 ORDER BY %2)")
                                        .arg(particao.join(QStringLiteral(", ")),
                                             porAno ? QStringLiteral("CAST(s.AnoBaseZev AS INTEGER) DESC, s.rowid")
                                                    : QStringLiteral("s.rowid"));
        QString sql =
            QStringLiteral("WITH ano(novo, limite) AS (SELECT ?, ?) INSERT INTO main.%1 (%2) SELECT %3 "
                           "FROM (SELECT %4 AS ordem_importacao, s.* FROM %5.%1 s%6) s WHERE s.ordem_importacao = 1 "
                           "AND NOT EXISTS (SELECT 1 FROM main.%1 d WHERE %7)")
                .arg(aspas(p.tabela), colunas.join(QStringLiteral(", ")), selecao.join(QStringLiteral(", ")), ordem,
                     kBancoOrigem,
                     porAno ? QStringLiteral(" WHERE CAST(s.AnoBaseZev AS INTEGER) < (SELECT limite FROM ano)")
                            : QString(),
                     existe.join(QStringLiteral(" AND ")));
        // A row whose report parent the working database lacks (skipped as already there under other
        // values) is left out with it, instead of refusing the whole import. A parent imported by the key the
        // row refers to it by is there whenever its source row was: imported, or found.
        for (const Relacao& r : m_def.relacoes.value(tabela)) {
            bool doRelatorio = false;
            QStringList liga;
            QSet<QString> colunasPai;
            for (const auto& [filho, pai] : r.colunas) {
                doRelatorio = doRelatorio || filho.compare(kDeclarante, Qt::CaseInsensitive) == 0;
                liga << QStringLiteral("p.%1 IS %2").arg(aspas(pai), valorDe(filho));
                colunasPai.insert(pai.toLower());
            }
            if (doRelatorio && chaveImportada(r.pai) != colunasPai)
                sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM main.%1 p WHERE %2)")
                           .arg(aspas(r.pai), liga.join(QStringLiteral(" AND ")));
        }
        return sql;
    }

    QString m_anoBase;
    QString m_arquivo;    // the file as the user chose it
    bool m_umAno = false; // the source's reports of earlier years are all of one year
    Definicoes m_def;
};

bool ehBancoSqlite(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    return arquivo.read(16) == QByteArrayLiteral("SQLite format 3\0");
}

} // namespace

const QStringList& MatrizImportacao()
{
    static const QStringList nomes = [] {
        QStringList lista;
        for (const Posicao& p : posicoes())
            lista << p.tabela;
        return lista;
    }();
    return nomes;
}

QStringList TabelasImportadas()
{
    QStringList tabelas;
    for (const Posicao& p : posicoes())
        if (p.importa)
            tabelas << p.tabela;
    return tabelas;
}

qint64 ConverteIdSubstancia(qint64 idAnterior)
{
    return converte(conversoesSubstancia(), idAnterior);
}

qint64 ConverteIdMinerio(qint64 idAnterior)
{
    return converte(conversoesMinerio(), idAnterior);
}

QString TextoSemAnoAnterior(int anoBase)
{
    return QStringLiteral("O arquivo selecionado não contém ZEV de ano-base anterior a %1.").arg(anoBase);
}

ResultadoImportacao ImportaArquivo(const QString& pastaPrograma, const QString& arquivo, TipoArquivoImportacao tipo)
{
    ResultadoImportacao r;
    const auto falha = [&r, &arquivo](ResultadoImportacao::Falha tipoFalha, const QString& causa) {
        r.falha = tipoFalha;
        r.mensagem =
            tipoFalha == ResultadoImportacao::Falha::Formato
                ? causa
                : QStringLiteral("Não foi possível preparar o arquivo %1 para a importação.\n").arg(arquivo) + causa;
        return r;
    };
    // The chosen file, and whatever lies beside it, is only read: the engine works on a copy of its own, which
    // goes with its folder whatever the outcome.
    PastaProvisoria trabalho(pastaPrograma, QStringLiteral("Importacao"));
    if (!trabalho.cria())
        return falha(ResultadoImportacao::Falha::Erro, trabalho.erro());
    const QString banco = trabalho.arquivo(QStringLiteral("tavorelimport.mdb"));
    QString erro;
    if (tipo == TipoArquivoImportacao::Banco) {
        if (!CopiaArquivo(arquivo, banco, &erro))
            return falha(ResultadoImportacao::Falha::Erro, erro);
        // A program killed while it changed the file left part of the change in it and, beside it, the journal
        // that undoes it (or the log that completes it): the copy goes with them, for the engine to read the
        // file as it was last saved. Taken after the file, they hold whatever the file's copy caught.
        for (const QString& sufixo : {QStringLiteral("-journal"), QStringLiteral("-wal")})
            if (QFileInfo::exists(arquivo + sufixo) && !CopiaArquivo(arquivo + sufixo, banco + sufixo, &erro))
                return falha(ResultadoImportacao::Falha::Erro, erro);
    } else {
        bool danificado = false;
        if (!ExtraiGabinete(arquivo, banco, &erro, &danificado))
            return falha(danificado ? ResultadoImportacao::Falha::Formato : ResultadoImportacao::Falha::Erro,
                         danificado ? kMensagemFormato : erro);
    }
    return ImportaBanco(banco, arquivo);
}

ResultadoImportacao ImportaBanco(const QString& caminhoBanco, const QString& arquivo)
{
    if (!ehBancoSqlite(caminhoBanco)) {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Formato;
        r.mensagem = kMensagemFormato;
        return r;
    }
    Execucao ex;
    const QString anoBase =
        ex.valor(QStringLiteral("SELECT \"Ano-Base\" FROM tb_Configuracao LIMIT 1")).toString().trimmed();
    if (!ex.ok()) {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Erro;
        r.erro = ex.erro();
        r.mensagem = TextoErro(ex.erro());
        return r;
    }
    bool numero = false;
    anoBase.toInt(&numero);
    if (!numero) {
        ResultadoImportacao r;
        r.falha = ResultadoImportacao::Falha::Erro;
        r.mensagem = QStringLiteral("O Arquivo de Dados não é compatível com a versão deste aplicativo.\nÉ "
                                    "necessário reinstalar o aplicativo.");
        return r;
    }
    return Importacao(anoBase, arquivo.isEmpty() ? caminhoBanco : arquivo).executa(caminhoBanco);
}

} // namespace zev
