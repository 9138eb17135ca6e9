#include "core/Pessoa.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/JanelaPrincipal.h"
#include "platform/Mensagens.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

namespace zev {

namespace {

using Lookup = std::shared_ptr<QSqlQuery> EstadoGlobal::*;

// The person columns that a propagation copies, in the order it copies them.
const QStringList& colunasPessoa()
{
    static const QStringList colunas = {
        QStringLiteral("Nome"),
        QStringLiteral("Endereco"),
        QStringLiteral("Bairro"),
        QStringLiteral("IdMunicipio"),
        QStringLiteral("CEP"),
        QStringLiteral("CaixaPostal"),
        QStringLiteral("HomePage"),
        QStringLiteral("Email"),
        QStringLiteral("TelefoneFixo1"),
        QStringLiteral("TelefoneFixo2"),
        QStringLiteral("TelefoneFixo3"),
        QStringLiteral("TelefoneCelular1"),
        QStringLiteral("TelefoneCelular2"),
        QStringLiteral("TelefoneCelular3"),
        QStringLiteral("TelefoneFax1"),
        QStringLiteral("TelefoneFax2"),
        QStringLiteral("TelefoneFax3"),
    };
    return colunas;
}

const QStringList& colunasEndereco()
{
    static const QStringList colunas = colunasPessoa().mid(1);
    return colunas;
}

// The contact columns of a lookup: the person's table under alias p, the state from the municipality.
QString contato(const QString& p)
{
    QStringList c;
    for (const char* nome : {"Endereco", "Bairro"})
        c << p + QLatin1Char('.') + QLatin1String(nome);
    c << QStringLiteral("mu.IdUF");
    for (const QString& nome : colunasEndereco().mid(2))
        c << p + QLatin1Char('.') + nome;
    return c.join(QStringLiteral(", "));
}

struct Consulta {
    Lookup membro;
    QString sql;
    bool porAno; // the base year is the second bound value
};

// In the order PesquisaPessoa opens them (and FechaRecordsets closes them).
const QList<Consulta>& consultas()
{
    static const QString joinMunicipio = QStringLiteral(" JOIN tb_Municipio mu ON mu.IdMunicipio = p.IdMunicipio");
    static const QList<Consulta> lista = {
        {&EstadoGlobal::grsMinerador,
         QStringLiteral("SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.Nome, ") + contato(QStringLiteral("p")) +
             QStringLiteral(" FROM tb_Minerador m JOIN tb_Endereco_Complementar p"
                            " ON p.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND p.AnoBaseZev = m.AnoBaseZev") +
             joinMunicipio +
             QStringLiteral(" WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? ORDER BY p.IdEnderecoComplementar"),
         true},
        // The headquarters comes first: it is the address that a propagation rewrites.
        {&EstadoGlobal::grsEnderecoMinerador,
         QStringLiteral("SELECT ") + colunasEndereco().join(QStringLiteral(", ")) +
             QStringLiteral(", IdEnderecoComplementar FROM tb_Endereco_Complementar"
                            " WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"
                            " ORDER BY (Sede <> 0) DESC, IdEnderecoComplementar"),
         true},
        {&EstadoGlobal::grsResponsavelRelatorio,
         QStringLiteral("SELECT p.ResponsavelZevCPF, p.Nome, ") + contato(QStringLiteral("p")) +
             QStringLiteral(" FROM tb_Responsavel_ZEV p") + joinMunicipio +
             QStringLiteral(" WHERE p.ResponsavelZevCPF = ?"),
         false},
        {&EstadoGlobal::grsRepresentante,
         QStringLiteral("SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.RepresentanteVELMCPF, p.Nome, ") +
             contato(QStringLiteral("p")) + QStringLiteral(" FROM tb_Representante_VELM p") + joinMunicipio +
             QStringLiteral(" WHERE p.RepresentanteVELMCPF = ?"),
         false},
        {&EstadoGlobal::grsResponsavelTecnico,
         QStringLiteral("SELECT p.ResponsavelTecnicoLavraCPF, p.Nome, ") + contato(QStringLiteral("p")) +
             QStringLiteral(" FROM tb_Responsavel_Tecnico_Lavra p") + joinMunicipio +
             QStringLiteral(" WHERE p.ResponsavelTecnicoLavraCPF = ?"),
         false},
        {&EstadoGlobal::grsOperadorMina,
         QStringLiteral("SELECT p.OperadorMinaCPF_CNPJ, p.Nome, ") + contato(QStringLiteral("p")) +
             QStringLiteral(" FROM tb_Operador_Mina p") + joinMunicipio +
             QStringLiteral(" WHERE p.OperadorMinaCPF_CNPJ = ?"),
         false},
        {&EstadoGlobal::grsProprietarioUsina,
         QStringLiteral("SELECT p.MineradorCPF_CNPJ, p.AnoBaseZev, p.ProprietarioCPF_CNPJ, p.Nome, ") +
             contato(QStringLiteral("p")) + QStringLiteral(" FROM tb_Proprietario_Usina p") + joinMunicipio +
             QStringLiteral(" WHERE p.ProprietarioCPF_CNPJ = ?"),
         false},
    };
    return lista;
}

bool abreLookup(const QString& nomeTela, Lookup membro)
{
    if (membro == &EstadoGlobal::grsMinerador || membro == &EstadoGlobal::grsEnderecoMinerador)
        return nomeTela != kTelaPessoaJuridica && nomeTela != kTelaPessoaFisica;
    if (membro == &EstadoGlobal::grsResponsavelRelatorio)
        return nomeTela != kTelaResponsavelZEV;
    if (membro == &EstadoGlobal::grsResponsavelTecnico)
        return nomeTela != kTelaRespTecnicoAgua && nomeTela != kTelaRespTecnicoMina;
    if (membro == &EstadoGlobal::grsOperadorMina)
        return nomeTela != kTelaOperadorMina;
    return true;
}

// Lookups are read to the end when opened, so counting and walking them never touches the database.
int contaLinhas(QSqlQuery& q)
{
    if (!q.isActive() || !q.last())
        return 0;
    const int linhas = q.at() + 1;
    q.first();
    return linhas;
}

void mostraErro(const QString& texto)
{
    platform::MsgBox(texto, platform::vbCritical, kTituloPessoa);
}

QSqlError erroFechado()
{
    return QSqlError(QString(), QStringLiteral("A operação não é permitida quando o objeto está fechado."),
                     QSqlError::UnknownError, QStringLiteral("3704"));
}

// The lookup a propagation step needs, or the error of a closed one.
QSqlQuery* lookupAberto(Lookup membro, std::optional<QSqlError>& erro)
{
    if (!RecordsetAberto(g.*membro)) {
        erro = erroFechado();
        return nullptr;
    }
    return (g.*membro).get();
}

std::optional<QSqlError> atualiza(const QString& tabela, const QStringList& colunas, const QVariantList& valores,
                                  const QStringList& chave, const QVariantList& valoresChave)
{
    QStringList sets;
    for (const QString& c : colunas)
        sets << c + QStringLiteral(" = ?");
    QStringList onde;
    for (const QString& c : chave)
        onde << c + QStringLiteral(" = ?");
    QSqlQuery q(Conexao());
    if (!q.prepare(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                   QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND "))))
        return q.lastError();
    for (const QVariant& v : valores)
        q.addBindValue(v);
    for (const QVariant& v : valoresChave)
        q.addBindValue(v);
    if (!q.exec())
        return q.lastError();
    return std::nullopt;
}

QVariantList valoresDe(const QSqlRecord& registro, const QStringList& colunas)
{
    QVariantList valores;
    for (const QString& c : colunas)
        valores << registro.value(c);
    return valores;
}

// A table shared by all reports holds one row per id: the lookup's row is rewritten by its id.
std::optional<QSqlError> escreveCompartilhada(Lookup membro, const QString& tabela, const QString& colunaId,
                                              const QSqlRecord& registro)
{
    std::optional<QSqlError> erro;
    QSqlQuery* q = lookupAberto(membro, erro);
    if (!q)
        return erro;
    if (contaLinhas(*q) == 0)
        return std::nullopt;
    return atualiza(tabela, colunasPessoa(), valoresDe(registro, colunasPessoa()), {colunaId}, {q->value(colunaId)});
}

// The open report's rows of a per-report table (representatives, plant owners); on the table's own
// screen the person needs a second row elsewhere, and the row of the record's own report is left alone.
std::optional<QSqlError> escrevePorRelatorio(Lookup membro, const QString& tabela, const QString& colunaId,
                                             const QString& telaPropria, const QString& tela,
                                             const QSqlRecord& registro)
{
    std::optional<QSqlError> erro;
    QSqlQuery* q = lookupAberto(membro, erro);
    if (!q)
        return erro;
    const bool propria = tela == telaPropria;
    if (contaLinhas(*q) < (propria ? 2 : 1))
        return std::nullopt;
    QList<QVariantList> chaves;
    for (bool ok = q->first(); ok; ok = q->next()) {
        const QString minerador = q->value(0).toString();
        if (minerador != g.gstrMineradorCPF_CNPJ || q->value(1).toString() != g.gstrAnoBaseZEV)
            continue;
        if (propria && minerador == registro.value(0).toString())
            continue;
        chaves << QVariantList{q->value(0), q->value(1), q->value(colunaId)};
    }
    q->first();
    for (const QVariantList& chave : chaves)
        if (auto falha = atualiza(tabela, colunasPessoa(), valoresDe(registro, colunasPessoa()),
                                  {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), colunaId}, chave))
            return falha;
    return std::nullopt;
}

// The open report's declarant: the name, then the headquarters address (chosen by its key).
std::optional<QSqlError> escreveDeclarante(const QSqlRecord& registro, bool& escrito)
{
    std::optional<QSqlError> erro;
    QSqlQuery* q = lookupAberto(&EstadoGlobal::grsMinerador, erro);
    if (!q)
        return erro;
    bool doRelatorio = false;
    for (bool ok = q->first(); ok && !doRelatorio; ok = q->next())
        doRelatorio = q->value(0).toString() == g.gstrMineradorCPF_CNPJ && q->value(1).toString() == g.gstrAnoBaseZEV;
    q->first();
    if (!doRelatorio)
        return std::nullopt;
    const QStringList chave = {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    const QVariantList relatorio = {g.gstrMineradorCPF_CNPJ, g.gstrAnoBaseZEV};
    if (auto falha = atualiza(QStringLiteral("tb_Minerador"), {QStringLiteral("Nome")},
                              {registro.value(QStringLiteral("Nome"))}, chave, relatorio))
        return falha;
    escrito = true;
    QSqlQuery* enderecos = lookupAberto(&EstadoGlobal::grsEnderecoMinerador, erro);
    if (!enderecos)
        return erro;
    if (contaLinhas(*enderecos) == 0)
        return std::nullopt;
    return atualiza(QStringLiteral("tb_Endereco_Complementar"), colunasEndereco(),
                    valoresDe(registro, colunasEndereco()),
                    chave + QStringList{QStringLiteral("IdEnderecoComplementar")},
                    relatorio + QVariantList{enderecos->value(QStringLiteral("IdEnderecoComplementar"))});
}

std::optional<QSqlError> propaga(const QSqlRecord& registro, const QString& tela, bool& declaranteEscrito)
{
    for (const QString& c : colunasPessoa())
        if (!registro.contains(c))
            return QSqlError(
                QString(),
                QStringLiteral(
                    "O item não pode ser encontrado na coleção correspondente ao nome ou ao ordinal solicitado."),
                QSqlError::UnknownError, QStringLiteral("3265"));
    if (tela != kTelaPessoaJuridica && tela != kTelaPessoaFisica)
        if (auto e = escreveDeclarante(registro, declaranteEscrito))
            return e;
    if (tela != kTelaResponsavelZEV)
        if (auto e = escreveCompartilhada(&EstadoGlobal::grsResponsavelRelatorio, QStringLiteral("tb_Responsavel_ZEV"),
                                          QStringLiteral("ResponsavelZevCPF"), registro))
            return e;
    if (auto e = escrevePorRelatorio(&EstadoGlobal::grsRepresentante, QStringLiteral("tb_Representante_VELM"),
                                     QStringLiteral("RepresentanteVELMCPF"), kTelaRepresentante, tela, registro))
        return e;
    if (tela != kTelaRespTecnicoAgua && tela != kTelaRespTecnicoMina)
        if (auto e = escreveCompartilhada(&EstadoGlobal::grsResponsavelTecnico,
                                          QStringLiteral("tb_Responsavel_Tecnico_Lavra"),
                                          QStringLiteral("ResponsavelTecnicoLavraCPF"), registro))
            return e;
    if (tela != kTelaMinaDadosBasicos)
        if (auto e = escreveCompartilhada(&EstadoGlobal::grsOperadorMina, QStringLiteral("tb_Operador_Mina"),
                                          QStringLiteral("OperadorMinaCPF_CNPJ"), registro))
            return e;
    return escrevePorRelatorio(&EstadoGlobal::grsProprietarioUsina, QStringLiteral("tb_Proprietario_Usina"),
                               QStringLiteral("ProprietarioCPF_CNPJ"), kTelaUsinaDadosBasicos, tela, registro);
}

struct TabelaNome {
    const char* tabela;
    const char* colunaId;
    const char* colunaNome;
};

// Every table that records a person's name by CPF or CNPJ, in the order a name is looked for.
constexpr TabelaNome kTabelasNome[] = {
    {"tb_Minerador", "MineradorCPF_CNPJ", "Nome"},
    {"tb_Representante_VELM", "RepresentanteVELMCPF", "Nome"},
    {"tb_Responsavel_ZEV", "ResponsavelZevCPF", "Nome"},
    {"tb_Responsavel_Tecnico_Lavra", "ResponsavelTecnicoLavraCPF", "Nome"},
    {"tb_VELM_Minerador_Cessao_Arrendamento", "CPF_CNPJTitular", "NomeTitular"},
    {"tb_Operador_Mina", "OperadorMinaCPF_CNPJ", "Nome"},
    {"tb_Fornecedor_Minerio", "FornecedorCPF_CNPJ", "NomeFornecedor"},
    {"tb_Mina_Mercado_Consumidor", "CPF_CNPJ", "Nome"},
    {"tb_Usina_Mercado_Consumidor", "CPF_CNPJ", "Nome"},
    {"tb_Agua_Mineral_Mercado_Consumidor", "CPF_CNPJ", "Nome"},
    {"tb_Proprietario_Usina", "ProprietarioCPF_CNPJ", "Nome"},
};

} // namespace

bool RecordsetAberto(const std::shared_ptr<QSqlQuery>& rs)
{
    return rs && rs->isActive();
}

void PesquisaPessoa(const QString& anoBase, const QString& id, const QString& nomeTela)
{
    g.grsPessoa.reset();
    FechaRecordsets();
    for (const Consulta& c : consultas()) {
        if (!abreLookup(nomeTela, c.membro))
            continue;
        auto q = std::make_shared<QSqlQuery>(Conexao());
        q->setForwardOnly(false);
        bool ok = q->prepare(c.sql);
        if (ok) {
            q->addBindValue(id);
            if (c.porAno)
                q->addBindValue(anoBase);
            ok = q->exec();
        }
        if (!ok) {
            mostraErro(TextoErro(q->lastError()));
            return;
        }
        contaLinhas(*q);
        g.*c.membro = std::move(q);
    }

    struct Escolha {
        Lookup membro;
        int minimo;
    };
    const Escolha ordem[] = {
        {&EstadoGlobal::grsMinerador, 1},
        {&EstadoGlobal::grsResponsavelRelatorio, 1},
        {&EstadoGlobal::grsRepresentante, nomeTela == kTelaRepresentante ? 2 : 1},
        {&EstadoGlobal::grsResponsavelTecnico, 1},
        {&EstadoGlobal::grsOperadorMina, 1},
        {&EstadoGlobal::grsProprietarioUsina, nomeTela == kTelaUsinaDadosBasicos ? 2 : 1},
    };
    for (const Escolha& e : ordem) {
        const auto& rs = g.*e.membro;
        if (RecordsetAberto(rs) && contaLinhas(*rs) >= e.minimo) {
            rs->first();
            g.grsPessoa = rs;
            return;
        }
    }
}

bool PreencheDadosPessoa(const QSqlRecord& registro)
{
    const QString tela = NomeTelaAtiva();
    bool declaranteEscrito = false;
    {
        Transacao transacao;
        std::optional<QSqlError> erro;
        if (!transacao.valida())
            erro = transacao.erro();
        else
            erro = propaga(registro, tela, declaranteEscrito);
        if (!erro && !transacao.confirma())
            erro = transacao.erro();
        if (erro) {
            mostraErro(TextoErro(*erro));
            return false;
        }
    }
    if (declaranteEscrito)
        DefineTextoPainelStatus(3, registro.value(QStringLiteral("Nome")).toString());
    return true;
}

void FechaRecordsets()
{
    for (const Consulta& c : consultas()) {
        auto& rs = g.*c.membro;
        if (rs && rs->isActive())
            rs->finish();
        rs.reset();
    }
}

bool AtualizaNomePessoa(QString& id, const QString& nome, QSqlError* erro)
{
    if (id.trimmed().isEmpty() || nome.trimmed().isEmpty())
        return true;
    if (!id.contains(QLatin1Char('.'))) {
        if (id.size() == 11)
            id = id.mid(0, 3) + QLatin1Char('.') + id.mid(3, 3) + QLatin1Char('.') + id.mid(6, 3) + QLatin1Char('-') +
                 id.mid(9, 2);
        else if (id.size() == 14)
            id = id.mid(0, 2) + QLatin1Char('.') + id.mid(2, 3) + QLatin1Char('.') + id.mid(5, 3) + QLatin1Char('/') +
                 id.mid(8, 4) + QLatin1Char('-') + id.mid(12, 2);
    }
    Transacao transacao;
    auto falha = [&](const QSqlError& e) {
        if (erro)
            *erro = e;
        return false;
    };
    if (!transacao.valida())
        return falha(transacao.erro());
    for (const TabelaNome& t : kTabelasNome)
        if (auto e = atualiza(QLatin1String(t.tabela), {QLatin1String(t.colunaNome)}, {nome},
                              {QLatin1String(t.colunaId)}, {id}))
            return falha(*e);
    if (!transacao.confirma())
        return falha(transacao.erro());
    return true;
}

QString BuscaNomePessoa(const QString& id, QSqlError* erro)
{
    if (id.trimmed().isEmpty())
        return QString();
    for (const TabelaNome& t : kTabelasNome) {
        QSqlQuery q(Conexao());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                      .arg(QLatin1String(t.colunaNome), QLatin1String(t.tabela), QLatin1String(t.colunaId)));
        q.addBindValue(id);
        if (!q.exec()) {
            if (erro)
                *erro = q.lastError();
            return QString();
        }
        if (q.next())
            return q.value(0).toString();
    }
    return QString();
}

} // namespace zev
