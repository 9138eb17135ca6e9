#include "core/Pessoa.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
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

QSqlError erroFechado()
{
    return QSqlError(QString(), QStringLiteral("A operação não é permitida quando o objeto está fechado."),
                     QSqlError::UnknownError, QStringLiteral("3704"));
}

// The lookup a propagation step needs; a closed one fails the command.
QSqlQuery* lookupAberto(Execucao& ex, Lookup membro)
{
    if (!RecordsetAberto(g.*membro)) {
        ex.falha(erroFechado());
        return nullptr;
    }
    return (g.*membro).get();
}

bool atualiza(Execucao& ex, const QString& tabela, const QStringList& colunas, const QVariantList& valores,
              const QStringList& chave, const QVariantList& valoresChave)
{
    QStringList sets;
    for (const QString& c : colunas)
        sets << c + QStringLiteral(" = ?");
    QStringList onde;
    for (const QString& c : chave)
        onde << c + QStringLiteral(" = ?");
    return ex.executa(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                          QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND ")),
                      valores + valoresChave);
}

QVariantList valoresDe(const QSqlRecord& registro, const QStringList& colunas)
{
    QVariantList valores;
    for (const QString& c : colunas)
        valores << registro.value(c);
    return valores;
}

// A table shared by all reports holds one row per id: the lookup's row is rewritten by its id.
bool escreveCompartilhada(Execucao& ex, Lookup membro, const QString& tabela, const QString& colunaId,
                          const QSqlRecord& registro)
{
    QSqlQuery* q = lookupAberto(ex, membro);
    if (!q)
        return false;
    if (contaLinhas(*q) == 0)
        return true;
    return atualiza(ex, tabela, colunasPessoa(), valoresDe(registro, colunasPessoa()), {colunaId},
                    {q->value(colunaId)});
}

// The report's rows of a per-report table (representatives, plant owners); on the table's own screen the
// person needs a second row elsewhere, and the row of the record's own report is left alone.
bool escrevePorRelatorio(Execucao& ex, const ChaveRelatorio& relatorio, Lookup membro, const QString& tabela,
                         const QString& colunaId, const QString& telaPropria, const QString& tela,
                         const QSqlRecord& registro)
{
    QSqlQuery* q = lookupAberto(ex, membro);
    if (!q)
        return false;
    const bool propria = tela == telaPropria;
    if (contaLinhas(*q) < (propria ? 2 : 1))
        return true;
    QList<QVariantList> chaves;
    for (bool ok = q->first(); ok; ok = q->next()) {
        const QString minerador = q->value(0).toString();
        if (minerador != relatorio.declarante || q->value(1).toString() != relatorio.anoBase)
            continue;
        if (propria && minerador == registro.value(0).toString())
            continue;
        chaves << QVariantList{q->value(0), q->value(1), q->value(colunaId)};
    }
    q->first();
    for (const QVariantList& chave : chaves)
        if (!atualiza(ex, tabela, colunasPessoa(), valoresDe(registro, colunasPessoa()),
                      {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), colunaId}, chave))
            return false;
    return true;
}

// The report's declarant: the name, then the headquarters address (chosen by its key).
bool escreveDeclarante(Execucao& ex, const ChaveRelatorio& relatorio, const QSqlRecord& registro, bool& escrito)
{
    QSqlQuery* q = lookupAberto(ex, &EstadoGlobal::grsMinerador);
    if (!q)
        return false;
    bool doRelatorio = false;
    for (bool ok = q->first(); ok && !doRelatorio; ok = q->next())
        doRelatorio = q->value(0).toString() == relatorio.declarante && q->value(1).toString() == relatorio.anoBase;
    q->first();
    if (!doRelatorio)
        return true;
    const QStringList chave = {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    const QVariantList valoresChave = {relatorio.declarante, relatorio.anoBase};
    if (!atualiza(ex, QStringLiteral("tb_Minerador"), {QStringLiteral("Nome")},
                  {registro.value(QStringLiteral("Nome"))}, chave, valoresChave))
        return false;
    escrito = true;
    QSqlQuery* enderecos = lookupAberto(ex, &EstadoGlobal::grsEnderecoMinerador);
    if (!enderecos)
        return false;
    if (contaLinhas(*enderecos) == 0)
        return true;
    return atualiza(ex, QStringLiteral("tb_Endereco_Complementar"), colunasEndereco(),
                    valoresDe(registro, colunasEndereco()),
                    chave + QStringList{QStringLiteral("IdEnderecoComplementar")},
                    valoresChave + QVariantList{enderecos->value(QStringLiteral("IdEnderecoComplementar"))});
}

bool propaga(Execucao& ex, const ChaveRelatorio& relatorio, const QString& tela, const QSqlRecord& registro,
             bool& declaranteEscrito)
{
    for (const QString& c : colunasPessoa())
        if (!registro.contains(c))
            return ex.falha(QSqlError(
                QString(),
                QStringLiteral(
                    "O item não pode ser encontrado na coleção correspondente ao nome ou ao ordinal solicitado."),
                QSqlError::UnknownError, QStringLiteral("3265")));
    if (tela != kTelaPessoaJuridica && tela != kTelaPessoaFisica &&
        !escreveDeclarante(ex, relatorio, registro, declaranteEscrito))
        return false;
    if (tela != kTelaResponsavelZEV &&
        !escreveCompartilhada(ex, &EstadoGlobal::grsResponsavelRelatorio, QStringLiteral("tb_Responsavel_ZEV"),
                              QStringLiteral("ResponsavelZevCPF"), registro))
        return false;
    if (!escrevePorRelatorio(ex, relatorio, &EstadoGlobal::grsRepresentante, QStringLiteral("tb_Representante_VELM"),
                             QStringLiteral("RepresentanteVELMCPF"), kTelaRepresentante, tela, registro))
        return false;
    if (tela != kTelaRespTecnicoAgua && tela != kTelaRespTecnicoMina &&
        !escreveCompartilhada(ex, &EstadoGlobal::grsResponsavelTecnico, QStringLiteral("tb_Responsavel_Tecnico_Lavra"),
                              QStringLiteral("ResponsavelTecnicoLavraCPF"), registro))
        return false;
    if (tela != kTelaMinaDadosBasicos &&
        !escreveCompartilhada(ex, &EstadoGlobal::grsOperadorMina, QStringLiteral("tb_Operador_Mina"),
                              QStringLiteral("OperadorMinaCPF_CNPJ"), registro))
        return false;
    return escrevePorRelatorio(ex, relatorio, &EstadoGlobal::grsProprietarioUsina,
                               QStringLiteral("tb_Proprietario_Usina"), QStringLiteral("ProprietarioCPF_CNPJ"),
                               kTelaUsinaDadosBasicos, tela, registro);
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

bool PesquisaPessoa(const QString& anoBase, const QString& id, const QString& nomeTela, QSqlError* erro)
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
            if (erro)
                *erro = q->lastError();
            return false;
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
            break;
        }
    }
    return true;
}

ResultadoPropagacao PreencheDadosPessoa(const ChaveRelatorio& chave, const QString& nomeTela,
                                        const QSqlRecord& registro)
{
    ResultadoPropagacao resultado;
    bool declaranteEscrito = false;
    if (!EmTransacao(&resultado.erro,
                     [&](Execucao& ex) { return propaga(ex, chave, nomeTela, registro, declaranteEscrito); }))
        return resultado;
    if (declaranteEscrito)
        resultado.nomeDeclarante = registro.value(QStringLiteral("Nome")).toString();
    return resultado;
}

void MostraErroPessoa(const QSqlError& erro)
{
    platform::MsgBox(TextoErro(erro), platform::vbCritical, kTituloPessoa);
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
    return EmTransacao(erro, [&](Execucao& ex) {
        for (const TabelaNome& t : kTabelasNome)
            atualiza(ex, QLatin1String(t.tabela), {QLatin1String(t.colunaNome)}, {nome}, {QLatin1String(t.colunaId)},
                     {id});
        return ex.ok();
    });
}

QString BuscaNomePessoa(const QString& id, QSqlError* erro)
{
    if (id.trimmed().isEmpty())
        return QString();
    Execucao ex;
    for (const TabelaNome& t : kTabelasNome) {
        const auto linhas =
            ex.seleciona(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                             .arg(QLatin1String(t.colunaNome), QLatin1String(t.tabela), QLatin1String(t.colunaId)),
                         {id});
        if (!linhas) {
            ex.entregaErro(erro);
            return QString();
        }
        if (!linhas->isEmpty())
            return linhas->first().value(0).toString();
    }
    return QString();
}

} // namespace zev
