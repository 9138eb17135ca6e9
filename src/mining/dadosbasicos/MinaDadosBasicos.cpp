/*
 * Reads, checks and writes what surrounds a mine's own record: the grid of mines, the choices of
 * municipality and mining method, the operator who works it for others, and its complete deletion.
 * The readers run their statements through an Execucao and hand results over only after the error
 * check, so a failed read leaves the caller's variables as they were. The writers run inside
 * EmTransacao, where a refusal or failure ends the work with false. Operators live in a table
 * shared by all reports and are tied to a mine by a link row, so removing one means dropping the
 * link first and then looking for other links. Deleting a mine uses that same step between
 * clearing its dependants and removing its record.
 */
#include "mining/dadosbasicos/MinaDadosBasicos.h"

#include "unidades/dadosbasicos/DadosBasicosUnidade.h"
#include "unidades/dadosbasicos/ListasUnidade.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "maintenance/CascataUnidades.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace zev::mineracao {

namespace {

// Begins with a space because it is appended straight to a table name. Its three placeholders take
// the values of daMina in the same order.
const QString kDaMina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");
const QString kAguaMineral = QStringLiteral("ÁGUA MINERAL");

QVariantList daMina(const ChaveRelatorio& chave, qint64 idMina)
{
    return {chave.declarante, chave.anoBase, idMina};
}

// A null figure gives an empty text, while a stored zero is formatted like any other number, so
// the grid tells "not informed" from zero.
QString inteiro(const QVariant& v)
{
    return v.isNull() ? QString() : FormataNumero(v.toDouble(), u"#,##0");
}

// The unit is added only when there is a figure: a unit stored beside a null value is not shown
// alone.
QString comUnidade(const QVariant& v, const QVariant& unidade, QStringView padrao)
{
    if (v.isNull())
        return QString();
    return FormataNumero(v.toDouble(), padrao) + QLatin1Char(' ') + unidade.toString();
}

// A null degree and a code outside 0 to 2 both give a single space.
QString mecanizacao(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral(" ");
    switch (v.toInt()) {
    case 0:
        return QStringLiteral(" Manual ");
    case 1:
        return QStringLiteral(" Semi - Mecanizada ");
    case 2:
        return QStringLiteral(" Mecanizada ");
    default:
        return QStringLiteral(" ");
    }
}

// Any value other than zero counts as yes. Null is kept apart from no and gives a single space.
QString simNao(const QVariant& v, const QString& sim, const QString& nao)
{
    return v.isNull() ? QStringLiteral(" ") : (v.toInt() != 0 ? sim : nao);
}

// The columns of tb_Operador_Mina and the positions of the exchange row that fill them, from 1 on (position 0
// is the key, position 4 the business group, which the row never carries).
struct ColunaOperador {
    // The column names are joined into the SQL text, so they must stay literals of the table below
    // and never come from input.
    const char* coluna;
    int posicao;
    // True where the text of the exchange row is turned into an integer before it is stored.
    bool numero;
};
// clang-format off
const ColunaOperador kColunasOperador[] = {
    {"Nome", 1, false},            {"NomeFantasia", 2, false},      {"Sigla", 3, false},
    {"IdNaturezaJuridica", 5, true}, {"IdAtividadeEconomicaPrincipal", 6, true},
    {"Endereco", 7, false},        {"Bairro", 8, false},            {"IdMunicipio", 9, true},
    {"CEP", 10, false},            {"CaixaPostal", 11, false},      {"HomePage", 12, false},
    {"Email", 13, false},
    {"TelefoneFixo1", 14, false},  {"TelefoneFixo2", 15, false},    {"TelefoneFixo3", 16, false},
    {"TelefoneFax1", 17, false},   {"TelefoneFax2", 18, false},     {"TelefoneFax3", 19, false},
    {"TelefoneCelular1", 20, false}, {"TelefoneCelular2", 21, false}, {"TelefoneCelular3", 22, false},
};
// clang-format on

// The CEP travels as its mask shows it, "_____-___" when nothing was typed.
constexpr int kPosicaoCep = 10;

// Turns one text of the exchange row into the value to bind. Blank texts become NULL, so an
// untouched code or phone is not stored as 0 or as an empty text. The name, position 1, returns
// before that test and goes as its trimmed text. For example " 12 " in position 9 gives the number
// 12, and "_____-___" in position 10 gives NULL.
QVariant valorOperador(const MatrizOperador& matriz, const ColunaOperador& c)
{
    const QString texto = matriz[c.posicao].trimmed();
    if (c.posicao == 1)
        return texto;
    // A mask with no digit typed is no value, as a blank text is none.
    const bool vazio = c.posicao == kPosicaoCep
                           ? std::none_of(texto.cbegin(), texto.cend(), [](QChar ch) { return ch.isDigit(); })
                           : texto.isEmpty();
    if (vazio)
        return QVariant();
    return c.numero ? QVariant(texto.toLongLong()) : QVariant(texto);
}

// Works inside the caller's transaction, so that ExcluiOperadorMina and ExcluiMina can share it.
// The mine's link goes before the search for other links: left in place, it would itself be found
// and the operator would never be removed.
bool excluiOperador(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const QString& operadorAnterior)
{
    ex.executa(QStringLiteral("DELETE FROM tb_Mina_Operada_Terceiros") + kDaMina, daMina(chave, idMina));
    // With no earlier operator given, removing the link is all there is to do.
    if (operadorAnterior.isEmpty())
        return ex.ok();
    // The search carries no report key on purpose: a link from another declarant or another year
    // also keeps the shared operator row.
    const bool ligado = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Operada_Terceiros WHERE OperadorMinaCPF_CNPJ "
                                                 "= ?"),
                                  {operadorAnterior});
    if (!ligado)
        ex.executa(QStringLiteral("DELETE FROM tb_Operador_Mina WHERE OperadorMinaCPF_CNPJ = ?"), {operadorAnterior});
    return ex.ok();
}

} // namespace

ConsultaLista ConsultaGruposPorMina(const ChaveRelatorio& chave, const ConsultaLista& minas)
{
    return ConsultaGruposPorNome(chave, minas, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"),
                                 QStringLiteral("DescMina"));
}

ConsultaLista ConsultaMinasPorNome(const ChaveRelatorio& chave)
{
    return ConsultaUnidadesPorNome(chave, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"),
                                   QStringLiteral("DescMina"));
}

ConsultaLista ConsultaLinhasMinas(const ChaveRelatorio& chave)
{
    // LinhasMinas reads these columns by position, so a column added or moved here must be matched
    // there. PTBR is not a built-in SQLite collation and has to be registered on the connection
    // before this runs. IdMina settles the order of mines with equal names.
    return {QStringLiteral("SELECT m.IdMina, m.DescMina, u.IdUF || ' - ' || u.DescMunicipio, m.InicioOperacao, "
                           "m.GrauMecanizacao, m.ProdutividadeMaoDeObra, m.UnidProdutividadeMedia, "
                           "m.CapacidadeInstaladaROM, m.UnidCapacidadeTotalROM, m.RelacaoEsterilMinerio, "
                           "m.UsoExplosivo, m.ProfundidadeAtual, m.ProfundidadeProjetada, m.QtdFrenteLavra, "
                           "m.VidaUtilMina, m.OperadaPorTerceiros FROM tb_Mina_Minerador m JOIN tb_Municipio u ON "
                           "u.IdMunicipio = m.IdMunicipio WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? "
                           "ORDER BY m.DescMina COLLATE PTBR, m.IdMina"),
            {chave.declarante, chave.anoBase}};
}

// The caller's list is replaced only after the read has succeeded, so an error leaves the previous
// rows in it.
bool LinhasMinas(const ChaveRelatorio& chave, QList<LinhaMinaGrade>& linhas, QSqlError* erro)
{
    Execucao ex;
    const ConsultaLista consulta = ConsultaLinhasMinas(chave);
    const auto lidas = ex.seleciona(consulta.sql, consulta.valores);
    if (!ex.entregaErro(erro))
        return false;
    linhas.clear();
    linhas.reserve(lidas->size());
    for (const QVariantList& l : *lidas) {
        LinhaMinaGrade g;
        g.idMina = l.at(0).toLongLong();
        g.descMina = l.at(1).toString();
        g.municipio = l.at(2).toString();
        const QString inicio = l.at(3).toString();
        // A start date that was never typed may be stored as an empty text or as the bare mask,
        // and both show as one space. A date such as "03/1998" passes unchanged.
        g.operacao = inicio.isEmpty() || inicio == QStringLiteral("__/____") ? QStringLiteral(" ") : inicio;
        g.mecanizacao = mecanizacao(l.at(4));
        g.produtividade = comUnidade(l.at(5), l.at(6), u"#,##0.00");
        g.capacidade = comUnidade(l.at(7), l.at(8), u"#,#00");
        g.relacao = l.at(9).toString();
        g.explosivo = simNao(l.at(10), QStringLiteral(" Sim "), QStringLiteral(" Não "));
        g.profundidadeAtual = inteiro(l.at(11));
        g.profundidadeProjetada = inteiro(l.at(12));
        g.frentes = inteiro(l.at(13));
        g.vidaUtil = inteiro(l.at(14));
        g.terceiros = simNao(l.at(15), QStringLiteral("Sim"), QStringLiteral("Não"));
        linhas << g;
    }
    return true;
}

ConsultaLista ConsultaMunicipiosMina(const ChaveRelatorio& chave)
{
    // Both subqueries are tied to the same title by declarant, year, VELM and AnoVELM. A title
    // whose only substance is mineral water fails the EXISTS, while one that also has another
    // substance passes. The ifnull matters: a substance with no popular name would otherwise
    // compare as NULL and be lost, instead of counting as other than mineral water. DISTINCT keeps
    // a municipality with several titles from appearing more than once.
    return {QStringLiteral(
                "SELECT DISTINCT mv.IdMunicipio, u.IdUF || ' - ' || u.DescMunicipio AS DescMunicipio "
                "FROM tb_Municipio_VELM_Minerador mv JOIN tb_Municipio u ON u.IdMunicipio = mv.IdMunicipio "
                "WHERE mv.MineradorCPF_CNPJ = ? AND mv.AnoBaseZev = ? AND EXISTS (SELECT 1 FROM "
                "tb_Substancia_VELM_Minerador sv JOIN tb_Substancia s ON s.IdSubstancia = sv.IdSubstancia WHERE "
                "sv.MineradorCPF_CNPJ = mv.MineradorCPF_CNPJ AND sv.AnoBaseZev = mv.AnoBaseZev AND sv.VELM = "
                "mv.VELM AND sv.AnoVELM = mv.AnoVELM AND ifnull(s.DescPopularSubstancia, '') <> ?) AND NOT EXISTS "
                "(SELECT 1 FROM tb_VELM_Minerador_Caracterizacao_Operacional c WHERE c.MineradorCPF_CNPJ = "
                "mv.MineradorCPF_CNPJ AND c.AnoBaseZev = mv.AnoBaseZev AND c.VELM = mv.VELM AND c.AnoVELM = "
                "mv.AnoVELM AND c.VELMInformacao = 'N')"),
            {chave.declarante, chave.anoBase, kAguaMineral}};
}

bool MetodosCatalogo(QList<MetodoCatalogo>& metodos, QSqlError* erro)
{
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdMetodoLavra, DescMetodoLavra, ModalidadeMetodoLavra FROM "
                                                    "tb_Metodo_Lavra ORDER BY IdMetodoLavra"));
    if (!ex.entregaErro(erro))
        return false;
    metodos.clear();
    for (const QVariantList& l : *linhas)
        metodos << MetodoCatalogo{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toInt()};
    return true;
}

// Filters the catalogue and then appends the two "Outros" entries, so that they close the list
// wherever the catalogue has them. With a catalogue of 1 and 14 (open pit) and 20 and 28
// (underground), modality 0 gives 1, 14; modality 1 gives 20, 28; modality 2 gives 1, 20, 14, 28.
QList<MetodoCatalogo> MetodosDaModalidade(const QList<MetodoCatalogo>& catalogo, int modalidade)
{
    // These two ids must agree with tb_Metodo_Lavra: they are used both to leave out the
    // catalogue's entries and to build the replacements, whose ids are what a mine would store.
    constexpr qint64 kOutrosCeuAberto = 14;
    constexpr qint64 kOutrosSubterraneos = 28;
    QList<MetodoCatalogo> metodos;
    for (const MetodoCatalogo& m : catalogo) {
        // The last branch also catches -1, which is why the test below requires a modality of at
        // least 0. Open pit alone keeps the catalogue's own entry 14 in its place, as nothing is
        // appended for it.
        const bool entra = modalidade == 2   ? (m.id != kOutrosCeuAberto && m.id != kOutrosSubterraneos)
                           : modalidade == 1 ? (m.modalidade == 1 && m.id != kOutrosSubterraneos)
                                             : m.modalidade == 0;
        if (modalidade >= 0 && entra)
            metodos << m;
    }
    if (modalidade == 2)
        metodos << MetodoCatalogo{kOutrosCeuAberto, QStringLiteral("Outros Métodos Céu Aberto"), 0};
    if (modalidade == 1 || modalidade == 2)
        metodos << MetodoCatalogo{kOutrosSubterraneos, QStringLiteral("Outros Métodos Subterrâneos"), 1};
    return metodos;
}

// An id that the catalogue does not hold counts for neither modality, and an empty list of methods
// gives false.
bool ExisteCeuAbertoSubterraneo(const QList<MetodoCatalogo>& catalogo, const QList<qint64>& metodos)
{
    bool ceuAberto = false;
    bool subterraneo = false;
    for (const qint64 id : metodos)
        for (const MetodoCatalogo& m : catalogo)
            if (m.id == id) {
                ceuAberto = ceuAberto || m.modalidade == 0;
                subterraneo = subterraneo || m.modalidade == 1;
            }
    return ceuAberto && subterraneo;
}

bool ExisteMinaDescricao(const ChaveRelatorio& chave, const QString& nome, bool& existe, QSqlError* erro)
{
    Execucao ex;
    // The search takes the whole report and no IdMina, so a mine's own stored row matches its own
    // name. existe is set only when the query worked, and the return value tells of the query, not
    // of the name.
    const bool achou = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                                                "AnoBaseZev = ? AND DescMina = ?"),
                                 {chave.declarante, chave.anoBase, nome});
    if (!ex.entregaErro(erro))
        return false;
    existe = achou;
    return true;
}

bool MunicipioDaMinaOK(const ChaveRelatorio& chave, qint64 idMina, std::optional<qint64> idMunicipio, bool& ok,
                       QSqlError* erro)
{
    return unidades::MunicipioDaUnidadeOK(chave, unidades::TipoUnidade::Mina, idMina, idMunicipio, ok, erro);
}

// Returns true when the mine has no operator as well: the caller has to look at existe, since
// false means that the query failed.
bool LeOperadorMina(const ChaveRelatorio& chave, qint64 idMina, MatrizOperador& matriz, bool& existe, QSqlError* erro)
{
    // The select list is built from the same table that later places the values, so the two cannot
    // get out of step.
    QStringList colunas;
    for (const ColunaOperador& c : kColunasOperador)
        colunas << QStringLiteral("o.") + QLatin1String(c.coluna);
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT o.OperadorMinaCPF_CNPJ, u.IdUF, ") + colunas.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM tb_Mina_Operada_Terceiros t JOIN tb_Operador_Mina o ON o.OperadorMinaCPF_CNPJ = "
                           "t.OperadorMinaCPF_CNPJ JOIN tb_Municipio u ON u.IdMunicipio = o.IdMunicipio WHERE "
                           "t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.IdMina = ?"),
        daMina(chave, idMina));
    if (!ex.entregaErro(erro))
        return false;
    existe = !linhas->isEmpty();
    if (!existe)
        return true;
    const QVariantList& l = linhas->first();
    // Clears the whole row first, so that the positions no column fills, 4 and 24 to 29, do not
    // keep texts of an operator shown earlier.
    matriz.limpa();
    matriz[0] = l.at(0).toString();
    matriz[23] = l.at(1).toString();
    // The first two columns of the select are the operator's id and the UF, hence the shift by 2.
    // Sigla, the third entry with i = 2, is read from l.at(4) and goes to position 3.
    for (qsizetype i = 0; i < qsizetype(std::size(kColunasOperador)); ++i)
        matriz[kColunasOperador[i].posicao] = l.at(i + 2).toString();
    return true;
}

// Stores the operator, replaces the link, updates the person's name and, if asked, spreads the
// remaining data, all in one transaction. A failure in the last step therefore undoes the operator
// and the link as well.
bool GravaOperadorMina(const ChaveRelatorio& chave, qint64 idMina, const MatrizOperador& matriz, bool propaga,
                       QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        const QString id = matriz[0].trimmed();
        if (id.isEmpty())
            return ex.recusa(QStringLiteral("Operador da mina não informado."));
        QStringList atribuicoes;
        QStringList colunas;
        QVariantList valores;
        // One loop fills the three lists, so the nth value belongs to the nth column in both the
        // UPDATE and the INSERT.
        for (const ColunaOperador& c : kColunasOperador) {
            atribuicoes << QLatin1String(c.coluna) + QStringLiteral(" = ?");
            colunas << QLatin1String(c.coluna);
            valores << valorOperador(matriz, c);
        }
        const bool existe =
            ex.existe(QStringLiteral("SELECT 1 FROM tb_Operador_Mina WHERE OperadorMinaCPF_CNPJ = ?"), {id});
        // The exchange row carries no business group, so an update clears the stored one. The id
        // is bound last in the UPDATE, where it stands in the WHERE, and first in the INSERT,
        // where the 21 columns plus the id make 22 placeholders.
        if (existe)
            ex.executa(QStringLiteral("UPDATE tb_Operador_Mina SET IdGrupoEmpresarial = NULL, ") +
                           atribuicoes.join(QStringLiteral(", ")) + QStringLiteral(" WHERE OperadorMinaCPF_CNPJ = ?"),
                       QVariantList(valores) << id);
        else
            ex.executa(QStringLiteral("INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, ") +
                           colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?") +
                           QStringLiteral(", ?").repeated(colunas.size()) + QLatin1Char(')'),
                       QVariantList{id} + valores);
        // Deleting before inserting leaves the mine with a single link, whether it had none, the
        // same operator or another.
        ex.executa(QStringLiteral("DELETE FROM tb_Mina_Operada_Terceiros") + kDaMina, daMina(chave, idMina));
        ex.executa(QStringLiteral("INSERT INTO tb_Mina_Operada_Terceiros (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                  "OperadorMinaCPF_CNPJ) VALUES (?, ?, ?, ?)"),
                   daMina(chave, idMina) << id);
        // The result of the statements above is checked once, here, before the name is written
        // into the person rows.
        if (!ex.ok())
            return false;
        QString idNome = id;
        QSqlError erroNome;
        if (!AtualizaNomePessoa(idNome, matriz[1].trimmed(), &erroNome))
            return ex.falha(erroNome);
        if (!propaga)
            return true;
        // The propagation takes a database record with named columns rather than the exchange row,
        // so the operator is read back as it was just stored, with blanks already turned into
        // NULL.
        QSqlQuery* operador =
            ex.consulta(QStringLiteral("SELECT * FROM tb_Operador_Mina WHERE OperadorMinaCPF_CNPJ = ?"), {id});
        if (operador == nullptr || !operador->next())
            return ex.recusa(QStringLiteral("Operador da mina não encontrado."));
        const QSqlRecord registro = operador->record();
        // The dialog's lookup is not kept until the mine is saved: the person is looked up again in the other
        // person tables, and the propagation runs as the mine screen's, which leaves the operators' own table to
        // the row just stored.
        const PessoaPesquisada pesquisa = PesquisaPessoa(chave.anoBase, id, kTelaOperadorMina);
        if (!pesquisa.ok())
            return ex.falha(pesquisa.erro);
        const ResultadoPropagacao propagacao = PreencheDadosPessoa(chave, kTelaMinaDadosBasicos, registro, pesquisa);
        return propagacao.ok() || ex.falha(propagacao.erro);
    });
}

// The transaction keeps the two deletions together: the link cannot go while a failed removal of
// the operator is reported.
bool ExcluiOperadorMina(const ChaveRelatorio& chave, qint64 idMina, const QString& operadorAnterior, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) { return excluiOperador(ex, chave, idMina, operadorAnterior); });
}

// Builds a single OR of conditions about one mine's row. For a mine that is not stored the outer
// select finds nothing, and tem becomes false.
bool TemDependentesMina(const ChaveRelatorio& chave, qint64 idMina, bool& tem, QSqlError* erro)
{
    // One statement: each part looks at the mine's own rows through its index.
    const QString daMinaEm = QStringLiteral(" WHERE x.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND x.AnoBaseZev = "
                                            "m.AnoBaseZev AND x.IdMina = m.IdMina)");
    QStringList partes;
    // daMinaEm ends with the parenthesis that closes each EXISTS, and it relies on the aliases x
    // for the table looked at and m for the mine.
    for (const char* tabela : {"tb_Mina_Minerador_Investimento", "tb_Mina_Minerador_Mao_Obra", "tb_Mina_VELM_Minerador",
                               "tb_Mina_Minerador_Maquina_Equipamento", "tb_Mina_Minerador_Minerio",
                               "tb_Mina_Minerador_Responsavel_Tecnico_Lavra", "tb_Mina_Minerador_Metodo_Geofisico",
                               "tb_Mina_Minerador_Insumo"})
        partes << QStringLiteral("EXISTS (SELECT 1 FROM ") + QLatin1String(tabela) + QStringLiteral(" x") + daMinaEm;
    // IdMina_Usina_Agua alone does not say what kind of unit the number belongs to, so the Mina
    // flag must also be set. The last part, a chain of ORs without parentheses, is sound only
    // because the parts are joined by OR inside one outer pair; joining them by AND would change
    // its meaning.
    partes << QStringLiteral("EXISTS (SELECT 1 FROM tb_Matriz_Energetica_Hidrica_Detalhe x WHERE x.MineradorCPF_CNPJ "
                             "= m.MineradorCPF_CNPJ AND x.AnoBaseZev = m.AnoBaseZev AND x.IdMina_Usina_Agua = m.IdMina "
                             "AND x.Mina <> 0 AND x.Matriz IN ('E', 'H'))")
           << QStringLiteral("m.NumeroLicencaOperacao IS NOT NULL")
           << QStringLiteral("m.LevantamentoGeologicoArea IS NOT NULL OR m.LevantamentoGeofisicoArea IS NOT NULL OR "
                             "m.IdEscalaMapa IS NOT NULL OR m.TunelGaleriaMetragem IS NOT NULL OR m.TunelGaleriaQtd IS "
                             "NOT NULL OR m.TrincheiraMetragem IS NOT NULL OR m.TrincheiraQtd IS NOT NULL OR "
                             "m.PocoMetragem IS NOT NULL OR m.PocoQtd IS NOT NULL OR "
                             "ifnull(m.MapaGeologicoPlanimetrica, 0) <> 0 OR "
                             "ifnull(m.MapaGeologicoPlanialtimetrica, 0) <> 0");
    Execucao ex;
    const bool achou = ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                                                "m.AnoBaseZev = ? AND m.IdMina = ? AND (") +
                                     partes.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                                 daMina(chave, idMina));
    if (!ex.entregaErro(erro))
        return false;
    tem = achou;
    return true;
}

bool ExcluiMina(const ChaveRelatorio& chave, qint64 idMina, const QString& operadorAnterior, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // Checked first because a DELETE that matches no row is no error in SQL: without this an
        // unknown mine would be reported as deleted.
        if (!ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador") + kDaMina, daMina(chave, idMina)))
            return ex.recusa(QStringLiteral("Mina não cadastrada."));
        QSqlError erroInterno;
        // The dependants go first and the mine's record last. The inner calls report into
        // erroInterno, which ex.falha passes on to the transaction, so that a failure in either
        // one undoes the whole deletion.
        if (!ExcluiDependenciasMina(chave, {}, {}, QString::number(idMina), {}, {}, 3, &erroInterno))
            return ex.falha(erroInterno);
        if (!excluiOperador(ex, chave, idMina, operadorAnterior))
            return false;
        if (!ExcluiRegistroMina(chave, idMina, &erroInterno))
            return ex.falha(erroInterno);
        return true;
    });
}

} // namespace zev::mineracao
