/*
 * Stores, reads and deletes the record of one mine together with its lists: methods, exhaustion
 * phases, positions and coordinates. One ordered list of columns drives the insert, the update and
 * the read, so the values written and the positions read back must follow it. A save writes the
 * record first and then replaces the lists whole, in the same transaction. Reading gathers
 * everything before it touches the caller's variables. Fields that were not informed travel as
 * empty optionals and are stored as NULL, and two small functions turn figures into the texts of
 * the fields.
 */
#include "mining/dadosbasicos/RegistroMina.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"
#include "core/Numeros.h"
#include "unidades/dadosbasicos/DadosBasicosUnidade.h"

#include <QVariant>

namespace zev::mineracao {

namespace {

const QString kDaMina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");
// The date mask with nothing typed. It is kept from being stored, and on reading it is treated as
// no date.
const QString kDataVazia = QStringLiteral("__/____");

QVariantList daMina(const ChaveRelatorio& chave, qint64 idMina)
{
    return {chave.declarante, chave.anoBase, idMina};
}

// An address of blanks alone becomes NULL. Any other is stored exactly as typed, with its outer
// spaces, unlike the mine's name, which is trimmed.
QVariant endereco(const RegistroMina& mina)
{
    return mina.endereco && !mina.endereco->trimmed().isEmpty() ? QVariant(*mina.endereco) : QVariant();
}

// A missing date, an empty text and the bare mask all become NULL, so the column holds one form of
// "not informed" for the rows saved here.
QVariant inicioOperacao(const RegistroMina& mina)
{
    return mina.inicioOperacao && !mina.inicioOperacao->isEmpty() && *mina.inicioOperacao != kDataVazia
               ? QVariant(*mina.inicioOperacao)
               : QVariant();
}

// Keeps three states: 1 for yes, 0 for no and NULL for not answered.
QVariant explosivo(const RegistroMina& mina)
{
    return mina.usoExplosivo ? QVariant(*mina.usoExplosivo ? 1 : 0) : QVariant();
}

// The columns a save writes, in this order, and their values.
const QStringList kColunas = {
    QStringLiteral("DescMina"),
    QStringLiteral("Endereco"),
    QStringLiteral("IdMunicipio"),
    QStringLiteral("IdSubstancia"),
    QStringLiteral("InicioOperacao"),
    QStringLiteral("GrauMecanizacao"),
    QStringLiteral("OperadaPorTerceiros"),
    QStringLiteral("VidaUtilMina"),
    QStringLiteral("ProdutividadeMaoDeObra"),
    QStringLiteral("UnidProdutividadeMedia"),
    QStringLiteral("CapacidadeInstaladaROM"),
    QStringLiteral("UnidCapacidadeTotalROM"),
    QStringLiteral("RelacaoEsterilMinerio"),
    QStringLiteral("ProfundidadeAtual"),
    QStringLiteral("ProfundidadeProjetada"),
    QStringLiteral("QtdFrenteLavra"),
};

// The values must stand in the order of kColunas, one for each of its 16 names. Nothing checks
// this: two entries exchanged would be stored in each other's column. The ratio is joined into one
// text, so "3" and "1" become "3/1", and two empty parts become "/".
QVariantList valores(const RegistroMina& mina)
{
    return {mina.descMina.trimmed(),
            endereco(mina),
            ValorOuNulo(mina.idMunicipio),
            ValorOuNulo(mina.idSubstancia),
            inicioOperacao(mina),
            ValorOuNulo(mina.grauMecanizacao),
            mina.operadaPorTerceiros ? 1 : 0,
            ValorOuNulo(mina.vidaUtilMina),
            ValorOuNulo(mina.produtividadeMaoDeObra),
            ValorOuNulo(mina.unidProdutividadeMedia),
            ValorOuNulo(mina.capacidadeInstaladaROM),
            ValorOuNulo(mina.unidCapacidadeTotalROM),
            mina.relacaoEsteril + QLatin1Char('/') + mina.relacaoMinerio,
            ValorOuNulo(mina.profundidadeAtual),
            ValorOuNulo(mina.profundidadeProjetada),
            ValorOuNulo(mina.qtdFrenteLavra)};
}

// The lists are never updated in place: the mine's rows go and the lists come in again in their order.
bool gravaListas(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const ListasMina& listas)
{
    for (const char* tabela : {"tb_Mina_Posicionamento_Geopolitico", "tb_Coordenada_Geografica_Mina",
                               "tb_Mina_Minerador_Metodo_Lavra", "tb_Mina_Minerador_Fase_Exaustao"})
        ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaMina, daMina(chave, idMina));

    using unidades::TipoUnidade;
    // The polygon and the central point are told apart by the flag "N" or "S", which LeMina uses
    // again to read each one back.
    unidades::InserePosicionamentos(ex, chave, TipoUnidade::Mina, idMina, listas.posicionamentos);
    unidades::InserePontos(ex, chave, TipoUnidade::Mina, idMina, listas.poligono, QStringLiteral("N"));
    unidades::InserePontos(ex, chave, TipoUnidade::Mina, idMina, listas.central, QStringLiteral("S"));

    QList<QVariantList> linhas;
    // The rows go in following the order of the list. LeMina orders by rowid to give the same
    // order back, since no column holds the position.
    for (const MetodoLavraMina& m : listas.metodos)
        linhas << (daMina(chave, idMina) << m.idMetodoLavra << ValorOuNulo(m.recuperacaoLavra));
    ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Minerador_Metodo_Lavra (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                  "IdMetodoLavra, RecuperacaoLavra) VALUES (?, ?, ?, ?, ?)"),
                   linhas);

    // The buffer is used again for rows of four values, so the five-value rows of the methods must
    // be gone before the phases are added.
    linhas.clear();
    for (const qint64 fase : listas.fasesExaustao)
        linhas << (daMina(chave, idMina) << fase);
    ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Minerador_Fase_Exaustao (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                  "IdFaseExaustao) VALUES (?, ?, ?, ?)"),
                   linhas);
    return ex.ok();
}

// The number is drawn within one declarant and one base year, so mines of different reports may
// have the same IdMina. It always has to be used together with the report key.
qint64 proximo(Execucao& ex, const ChaveRelatorio& chave)
{
    return numeracao::ProximoNumero(ex, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"),
                                    {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")},
                                    {chave.declarante, chave.anoBase});
}

QList<qint64> ids(const std::optional<QList<QVariantList>>& linhas)
{
    QList<qint64> lista;
    if (linhas)
        for (const QVariantList& l : *linhas)
            lista << l.at(0).toLongLong();
    return lista;
}

} // namespace

// Only tells which number would come next and reserves nothing. IncluiMina draws its own, so the
// number shown may differ from the one stored if another mine comes in between.
bool ProximoIdMina(const ChaveRelatorio& chave, qint64& idMina, QSqlError* erro)
{
    Execucao ex;
    const qint64 numero = proximo(ex, chave);
    if (!ex.entregaErro(erro))
        return false;
    idMina = numero;
    return true;
}

bool IncluiMina(const ChaveRelatorio& chave, const RegistroMina& mina, const ListasMina& listas, qint64& idMina,
                QSqlError* erro)
{
    qint64 numero = 0;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // Drawn inside the transaction that inserts the mine, so that the number and the row that
        // takes it belong to the same unit of work.
        numero = proximo(ex, chave);
        // The 16 columns plus the three of the key and UsoExplosivo make 20 placeholders. In the
        // values, + binds tighter than <<, so the explosive answer is appended after the whole
        // joined list, where its column stands.
        const QStringList marcas(kColunas.size() + 4, QStringLiteral("?"));
        ex.executa(QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, ") +
                       kColunas.join(QStringLiteral(", ")) + QStringLiteral(", UsoExplosivo) VALUES (") +
                       marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   daMina(chave, numero) + valores(mina) << explosivo(mina));
        return gravaListas(ex, chave, numero, listas);
    });
    // The caller receives the number only once the transaction has succeeded. After a failure
    // idMina keeps its old value and cannot point to a mine that was never stored.
    if (ok)
        idMina = numero;
    return ok;
}

bool AlteraMina(const ChaveRelatorio& chave, qint64 idMina, const RegistroMina& mina, const ListasMina& listas,
                QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QStringList atribuicoes;
        for (const QString& coluna : kColunas)
            atribuicoes << coluna + QStringLiteral(" = ?");
        QVariantList todos = valores(mina);
        // An unanswered question leaves the stored answer alone here, while a new mine gets NULL
        // for it. The column is therefore outside kColunas and is added only when there is a
        // value.
        if (mina.usoExplosivo) {
            atribuicoes << QStringLiteral("UsoExplosivo = ?");
            todos << explosivo(mina);
        }
        // The values of the SET come first and the key last, as the placeholders stand in the
        // statement.
        if (!ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET ") + atribuicoes.join(QStringLiteral(", ")) +
                            kDaMina,
                        todos + daMina(chave, idMina)))
            return false;
        // An UPDATE that matches no row is no error in SQL. Refusing here stops the lists from
        // being written for a mine that has no record.
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(QStringLiteral("Mina não cadastrada."));
        return gravaListas(ex, chave, idMina, listas);
    });
}

// A mine that is not stored is no error: the result is true, with mina empty and the lists
// cleared. On a failed read both keep what they held.
bool LeMina(const ChaveRelatorio& chave, qint64 idMina, std::optional<RegistroMina>& mina, ListasMina& listas,
            QSqlError* erro)
{
    Execucao ex;
    const auto linha = ex.seleciona(QStringLiteral("SELECT ") + kColunas.join(QStringLiteral(", ")) +
                                        QStringLiteral(", UsoExplosivo FROM tb_Mina_Minerador") + kDaMina,
                                    daMina(chave, idMina));
    const auto metodos = ex.seleciona(QStringLiteral("SELECT IdMetodoLavra, RecuperacaoLavra FROM "
                                                     "tb_Mina_Minerador_Metodo_Lavra") +
                                          kDaMina + QStringLiteral(" ORDER BY rowid"),
                                      daMina(chave, idMina));
    const auto fases = ex.seleciona(QStringLiteral("SELECT IdFaseExaustao FROM tb_Mina_Minerador_Fase_Exaustao") +
                                        kDaMina + QStringLiteral(" ORDER BY rowid"),
                                    daMina(chave, idMina));
    using unidades::TipoUnidade;
    const auto posicoes = unidades::LePosicionamentos(ex, chave, TipoUnidade::Mina, idMina);
    const auto poligono = unidades::LePontos(ex, chave, TipoUnidade::Mina, idMina, QStringLiteral("N"));
    const auto central = unidades::LePontos(ex, chave, TipoUnidade::Mina, idMina, QStringLiteral("S"));
    // One check covers all the reads above, and it must come before the first dereference: the
    // results are optionals and are opened below without further tests.
    if (!ex.entregaErro(erro))
        return false;

    listas = ListasMina();
    if (linha->isEmpty()) {
        mina.reset();
        return true;
    }
    const QVariantList& l = linha->first();
    RegistroMina m;
    m.descMina = l.at(0).toString();
    m.endereco = Opcional<QString>(l.at(1));
    m.idMunicipio = Opcional<qint64>(l.at(2));
    m.idSubstancia = Opcional<qint64>(l.at(3));
    m.inicioOperacao = Opcional<QString>(l.at(4));
    // A row may hold the bare mask instead of NULL, and the caller sees both as no date.
    if (m.inicioOperacao == kDataVazia)
        m.inicioOperacao.reset();
    m.grauMecanizacao = Opcional<int>(l.at(5));
    m.operadaPorTerceiros = l.at(6).toInt() != 0;
    m.vidaUtilMina = Opcional<qint64>(l.at(7));
    m.produtividadeMaoDeObra = Opcional<double>(l.at(8));
    m.unidProdutividadeMedia = Opcional<QString>(l.at(9));
    m.capacidadeInstaladaROM = Opcional<double>(l.at(10));
    m.unidCapacidadeTotalROM = Opcional<QString>(l.at(11));
    // Undoes the joining made in valores by cutting at the first slash. "3/1" gives "3" and "1",
    // "/" gives two empty texts, and a text without a slash goes whole into the first part.
    const QString relacao = l.at(12).toString();
    const qsizetype barra = relacao.indexOf(QLatin1Char('/'));
    m.relacaoEsteril = barra < 0 ? relacao : relacao.left(barra);
    m.relacaoMinerio = barra < 0 ? QString() : relacao.mid(barra + 1);
    m.profundidadeAtual = Opcional<double>(l.at(13));
    m.profundidadeProjetada = Opcional<double>(l.at(14));
    m.qtdFrenteLavra = Opcional<qint64>(l.at(15));
    // Index 16 is UsoExplosivo, selected after the 16 names of kColunas. Null leaves the optional
    // empty, so a later save of this record does not turn "not answered" into "no".
    if (!l.at(16).isNull())
        m.usoExplosivo = l.at(16).toInt() != 0;
    mina = m;

    for (const QVariantList& r : *metodos)
        listas.metodos << MetodoLavraMina{r.at(0).toLongLong(), Opcional<double>(r.at(1))};
    listas.fasesExaustao = ids(fases);
    listas.posicionamentos = *posicoes;
    listas.poligono = *poligono;
    listas.central = *central;
    return true;
}

bool ExcluiRegistroMina(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The rows that hang on the mine go before the mine's own row. ExcluiMina calls this
        // inside its own transaction, so the deletion has to work both alone and as part of a
        // larger one.
        for (const char* tabela :
             {"tb_Mina_Minerador_Fase_Exaustao", "tb_Mina_Minerador_Metodo_Lavra", "tb_Mina_Posicionamento_Geopolitico",
              "tb_Coordenada_Geografica_Mina", "tb_Mina_Minerador"})
            ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaMina, daMina(chave, idMina));
        return ex.ok();
    });
}

QString TextoNumeroCampo(std::optional<double> v)
{
    // Every decimal the figure holds, however many: cut to a few, a save of the mine would store the cut figure.
    return v ? TextoExato(*v, u"0") : QString();
}

// The counterpart for fields shown as whole numbers, with the thousands grouped. In both functions
// a missing figure gives an empty text, and a zero is formatted as a figure.
QString TextoInteiroCampo(std::optional<double> v)
{
    return v ? TextoExato(*v, u"#,##0") : QString();
}

} // namespace zev::mineracao
