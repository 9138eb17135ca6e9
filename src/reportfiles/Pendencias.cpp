#include "reportfiles/Pendencias.h"

#include <QSqlQuery>

namespace zev {

namespace {

const QString kQuebra = QStringLiteral("\r");

} // namespace

VerificacaoPendencias::VerificacaoPendencias(ChaveRelatorio chave, bool modoEntrega, QList<CapituloCritica> capitulos)
    : m_chave(std::move(chave)), m_modoEntrega(modoEntrega), m_capitulos(std::move(capitulos))
{
}

bool VerificacaoPendencias::VerificarExistenciaModulos(const ChaveRelatorio& chave, int& modulos, QSqlError* erro)
{
    // Mineral water is substance 4 or 5 wherever the program asks; every other substance is mining.
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT max(s.IdSubstancia IN (4, 5)), max(s.IdSubstancia NOT IN (4, 5)) "
                                    "FROM tb_Substancia_VELM_Minerador t "
                                    "JOIN tb_Substancia s ON s.IdSubstancia = t.IdSubstancia "
                                    "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ?"),
                     {chave.declarante, chave.anoBase});
    if (!ex.entregaErro(erro))
        return false;
    const bool agua = linhas->first().at(0).toInt() != 0;
    const bool lavra = linhas->first().at(1).toInt() != 0;
    modulos = agua ? (lavra ? LavraEAgua : SoAgua) : (lavra ? SoLavra : SemModulos);
    return true;
}

bool VerificacaoPendencias::executa()
{
    m_linhas.clear();
    m_erros = 0;
    m_avisos = 0;
    m_concluida = false;
    m_erro = QSqlError();
    QSqlError erro;
    if (!VerificarExistenciaModulos(m_chave, m_modulos, &erro))
        return falha(erro);
    if (m_modoEntrega && !ExcluirAvisos())
        return false;
    for (const CapituloCritica& capitulo : m_capitulos) {
        if (!capitulo.modulos.isEmpty() && !capitulo.modulos.contains(m_modulos))
            continue;
        m_capitulo = &capitulo;
        m_moduloOk = true;
        const bool verificou = capitulo.verifica(*this);
        m_capitulo = nullptr;
        if (!verificou || !m_execucao.ok())
            return falha(m_execucao.ok() ? m_erro : m_execucao.erro());
        if (m_moduloOk)
            acrescenta({capitulo.rotulo, QString(), QStringLiteral("Ok")});
    }
    m_concluida = true;
    return true;
}

bool VerificacaoPendencias::verifica(const Critica& critica, const Listagem& listagem)
{
    QVariantList valores;
    for (qsizetype par = critica.consulta.count(QLatin1Char('?')) / 2; par > 0; --par)
        valores << m_chave.declarante << m_chave.anoBase;
    QSqlQuery* q = m_execucao.consulta(critica.consulta, valores);
    if (q == nullptr)
        return falha(m_execucao.erro());
    QString texto =
        (critica.cabecalho.isEmpty() ? QString() : critica.cabecalho + kQuebra + kQuebra) + critica.mensagem + kQuebra;
    bool achou = false;
    while (q->next()) {
        achou = true;
        if (const std::optional<QString> descricao = listagem(critica.pesquisa, q->record()))
            texto += QStringLiteral("=> ") + *descricao + QStringLiteral(", ") + kQuebra;
    }
    const QSqlError erroLeitura = q->lastError();
    q->finish();
    if (erroLeitura.isValid())
        return falha(erroLeitura);
    if (!achou)
        return true;
    // The last ", " and its line break go; without a listing the message's own closing "." or ":" and
    // its blank go instead. Either way the text ends in ".".
    texto.chop(3);
    texto += QLatin1Char('.');
    return acrescentaPendencia(critica.tipo, texto);
}

bool VerificacaoPendencias::acrescentaPendencia(TipoPendencia tipo, const QString& texto)
{
    m_moduloOk = false;
    const bool erro = tipo == TipoPendencia::Erro;
    if (erro)
        ++m_erros;
    else
        ++m_avisos;
    acrescenta(
        {m_capitulo ? m_capitulo->rotulo : QString(), texto, erro ? QStringLiteral("Erro") : QStringLiteral("Aviso")});
    if (!erro && m_modoEntrega)
        return IncluirAvisos(texto, m_capitulo ? m_capitulo->numero : 0);
    return true;
}

void VerificacaoPendencias::acrescenta(const LinhaPendencia& linha)
{
    m_linhas.append(linha);
    if (m_aoAcrescentar)
        m_aoAcrescentar(linha);
}

bool VerificacaoPendencias::falha(const QSqlError& erro)
{
    if (!m_erro.isValid())
        m_erro = erro.isValid() ? erro : QSqlError(QString(), QStringLiteral("A verificação foi interrompida."));
    return false;
}

bool VerificacaoPendencias::IncluirAvisos(const QString& texto, int modulo)
{
    QSqlError erro;
    const bool incluiu = EmTransacao(&erro, [&](Execucao& ex) {
        return ex.executa(QStringLiteral("INSERT INTO tb_Avisos (MineradorCPF_CNPJ, AnoBaseZev, Aviso, Modulo) "
                                         "VALUES (?, ?, ?, ?)"),
                          {m_chave.declarante, m_chave.anoBase, texto, modulo});
    });
    return incluiu || falha(erro);
}

bool VerificacaoPendencias::ExcluirAvisos()
{
    QSqlError erro;
    const bool excluiu = EmTransacao(&erro, [&](Execucao& ex) {
        return ex.executa(QStringLiteral("DELETE FROM tb_Avisos WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                          {m_chave.declarante, m_chave.anoBase});
    });
    return excluiu || falha(erro);
}

CapituloCritica CapituloCatalogo(int numero, const QString& rotulo, const QList<int>& modulos,
                                 const QList<Critica>& criticas, Listagem listagem)
{
    return {numero, rotulo, modulos, [criticas, listagem = std::move(listagem)](VerificacaoPendencias& v) {
                for (const Critica& critica : criticas)
                    if (!v.verifica(critica, listagem))
                        return false;
                return true;
            }};
}

} // namespace zev
