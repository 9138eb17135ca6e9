/*
 * Reads, replaces and clears a company's partners, its board and its business group, and supplies
 * the lists the user chooses from. Partners and board members are rows of their own tables, while
 * the group is a column of the declarant's row, so that row must exist before anything is written.
 * Saving deletes the old rows and inserts the current ones in a single transaction, through the
 * helpers it shares with ExcluiComposicao. Reads run on an Execucao whose error is handed over at
 * the end.
 */
#include "registration/composicao/ComposicaoSocietaria.h"

#include "core/BancoDados.h"
#include "core/Numeracao.h"

namespace zev {

namespace {

const QString kFiltro = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");

// In the order of the placeholders in kFiltro.
QVariantList valoresChave(const ChaveRelatorio& chave)
{
    return {chave.declarante, chave.anoBase};
}

// Keeps a null column apart from a stored 0, which is a real "no".
std::optional<bool> booleano(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong() != 0;
}

bool temDeclarante(Execucao& ex, const ChaveRelatorio& chave)
{
    if (ex.existe(QStringLiteral("SELECT 1 FROM tb_Minerador") + kFiltro, valoresChave(chave)))
        return true;
    // The refusal is raised only if the query itself worked; otherwise the database's own error is
    // kept.
    return ex.ok() && ex.recusa(QStringLiteral("Declarante não cadastrado."));
}

bool apagaLinhas(Execucao& ex, const ChaveRelatorio& chave)
{
    return ex.executa(QStringLiteral("DELETE FROM tb_Diretoria_Empresa") + kFiltro, valoresChave(chave)) &&
           ex.executa(QStringLiteral("DELETE FROM tb_Composicao_Societaria") + kFiltro, valoresChave(chave));
}

// An empty optional stores NULL and so takes the company out of its group.
bool defineGrupo(Execucao& ex, const ChaveRelatorio& chave, const std::optional<qint64>& grupo)
{
    return ex.executa(QStringLiteral("UPDATE tb_Minerador SET IdGrupoEmpresarial = ?") + kFiltro,
                      {ValorOuNulo(grupo), chave.declarante, chave.anoBase});
}

} // namespace

// Returns the ids of both tables in one list. UNION ALL keeps repeats, so partner 1 and board
// member 1 give two rows; a plain UNION would merge them.
ConsultaLista ConsultaComposicao(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdSocioAcionista FROM tb_Composicao_Societaria") + kFiltro +
                QStringLiteral(" UNION ALL SELECT IdDiretoriaEmpresa FROM tb_Diretoria_Empresa") + kFiltro,
            valoresChave(chave) + valoresChave(chave)};
}

bool LeComposicao(const ChaveRelatorio& chave, ComposicaoSocietaria& dados, QSqlError* erro)
{
    // Emptied first, so nothing from an earlier report remains, whatever the queries return.
    dados = {};
    Execucao ex;
    if (const auto socios = ex.seleciona(
            QStringLiteral(
                "SELECT IdSocioAcionista, NomeSocioAcionista, ParticipacaoPercentual, OrigemCapitalNacional, "
                "OrigemCapitalEstrangeiro, IdPais FROM tb_Composicao_Societaria") +
                kFiltro + QStringLiteral(" ORDER BY IdSocioAcionista"),
            valoresChave(chave))) {
        // The columns are read by position and must follow the order of the SELECT. A null
        // percentage or country stays empty instead of turning into 0.
        for (const QVariantList& l : *socios)
            dados.socios << SocioAcionista{l.at(0).toLongLong(),
                                           l.at(1).toString(),
                                           l.at(2).isNull() ? std::nullopt : std::optional<double>(l.at(2).toDouble()),
                                           booleano(l.at(3)),
                                           booleano(l.at(4)),
                                           l.at(5).isNull() ? std::nullopt
                                                            : std::optional<qint64>(l.at(5).toLongLong())};
    }
    if (const auto diretoria = ex.seleciona(QStringLiteral("SELECT IdDiretoriaEmpresa, Nome, Cargo FROM "
                                                           "tb_Diretoria_Empresa") +
                                                kFiltro + QStringLiteral(" ORDER BY IdDiretoriaEmpresa"),
                                            valoresChave(chave))) {
        for (const QVariantList& l : *diretoria)
            dados.diretoria << MembroDiretoria{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toString()};
    }
    const QVariant grupo =
        ex.valor(QStringLiteral("SELECT IdGrupoEmpresarial FROM tb_Minerador") + kFiltro, valoresChave(chave));
    // Without a group, idGrupo keeps the empty value it was reset to.
    if (!grupo.isNull())
        dados.idGrupo = grupo.toLongLong();
    return ex.entregaErro(erro);
}

// Replaces everything stored for the report, so dados must be complete: a partner or board member
// left out of it is deleted. The ids in dados are not written, so a row may come back with another
// number after a save.
bool GravaComposicao(const ChaveRelatorio& chave, const ComposicaoSocietaria& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!temDeclarante(ex, chave) || !apagaLinhas(ex, chave))
            return false;
        QList<QVariantList> diretoria;
        for (const MembroDiretoria& m : dados.diretoria)
            if (!m.nome.trimmed().isEmpty())
                diretoria << QVariantList{chave.declarante, chave.anoBase, m.nome, m.cargo};
        QList<QVariantList> socios;
        for (const SocioAcionista& s : dados.socios)
            if (!s.nome.trimmed().isEmpty())
                socios << QVariantList{chave.declarante,
                                       chave.anoBase,
                                       s.nome,
                                       ValorOuNulo(s.percentual),
                                       s.nacional.value_or(false) ? 1 : 0,
                                       s.estrangeiro.value_or(false) ? 1 : 0,
                                       ValorOuNulo(s.idPais)};
        // The inserts name no id column. Each step runs only if the one before it succeeded, and
        // the group is written last.
        return ex.executaLote(QStringLiteral("INSERT INTO tb_Diretoria_Empresa (MineradorCPF_CNPJ, AnoBaseZev, Nome, "
                                             "Cargo) VALUES (?, ?, ?, ?)"),
                              diretoria) &&
               ex.executaLote(QStringLiteral("INSERT INTO tb_Composicao_Societaria (MineradorCPF_CNPJ, AnoBaseZev, "
                                             "NomeSocioAcionista, ParticipacaoPercentual, OrigemCapitalNacional, "
                                             "OrigemCapitalEstrangeiro, IdPais) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                              socios) &&
               defineGrupo(ex, chave, dados.idGrupo);
    });
}

// The declarant's row stays; only its group is cleared.
bool ExcluiComposicao(const ChaveRelatorio& chave, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        return temDeclarante(ex, chave) && apagaLinhas(ex, chave) && defineGrupo(ex, chave, std::nullopt);
    });
}

// Gives the countries in alphabetical order by the PTBR collation, which the connection must know.
bool PaisesComposicao(QVector<ItemValor>& itens, QSqlError* erro)
{
    itens.clear();
    Execucao ex;
    if (const auto paises = ex.seleciona(QStringLiteral("SELECT IdPais, DescPais FROM tb_Pais WHERE IdPais NOT IN "
                                                        "(14, ?) ORDER BY DescPais COLLATE PTBR"),
                                         {kPaisOutros})) {
        for (const QVariantList& l : *paises)
            itens << ItemValor{l.at(0).toLongLong(), l.at(1).toString(), {}};
    }
    // Left out of the query and added by hand, so that it comes last whatever its alphabetical
    // place. It is added even when the query fails, so the return value has to be checked.
    itens << ItemValor{kPaisOutros, QStringLiteral("Outros"), {}};
    return ex.entregaErro(erro);
}

// Adds a group unless the same description is already stored. id is meaningful only when the
// result is Incluido; for a repeated description it is left as the caller passed it.
ResultadoGrupo IncluiGrupoEmpresarial(const QString& nome, qint64& id, QSqlError* erro)
{
    bool jaCadastrado = false;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        jaCadastrado =
            ex.existe(QStringLiteral("SELECT 1 FROM tb_Grupo_Empresarial WHERE DescGrupoEmpresarial = ?"), {nome});
        // A repeated description ends the work as a success with nothing written, and the flag
        // tells it apart afterwards; a failed query returns false.
        if (!ex.ok() || jaCadastrado)
            return ex.ok();
        // The number is taken in the same transaction as the insert that uses it.
        id = numeracao::ProximoNumero(ex, QStringLiteral("tb_Grupo_Empresarial"), QStringLiteral("IdGrupoEmpresarial"));
        return ex.ok() && ex.executa(QStringLiteral("INSERT INTO tb_Grupo_Empresarial (IdGrupoEmpresarial, "
                                                    "DescGrupoEmpresarial, Inclusao) VALUES (?, ?, 1)"),
                                     {id, nome});
    });
    if (!ok)
        return ResultadoGrupo::Falhou;
    return jaCadastrado ? ResultadoGrupo::JaCadastrado : ResultadoGrupo::Incluido;
}

} // namespace zev
