/*
 * Builds the command definitions and shared SQL fragments that the chapters use. hierarquico
 * starts from consulta and adds the child's name and relation columns, while processo and maquinas
 * return only text to be placed inside a statement.
 */
#include "core/comandos/Catalogo.h"

namespace zev::catalogo {

DefinicaoComando consulta(const char* nome, const QString& selecao, const char* ordem, bool porRelatorio)
{
    DefinicaoComando c;
    c.nome = QString::fromLatin1(nome);
    c.selecao = selecao;
    // UTF-8, unlike the name, because an order may quote an accented alias such as "Razão
    // Social/Nome".
    c.ordem = QString::fromUtf8(ordem);
    c.porRelatorio = porRelatorio;
    return c;
}

DefinicaoComando hierarquico(const char* nome, const QString& selecao, const char* ordem, const char* filho,
                             const QStringList& relacao)
{
    DefinicaoComando c = consulta(nome, selecao, ordem);
    c.tipo = TipoComando::Hierarquico;
    c.filho = QString::fromLatin1(filho);
    c.relacao = relacao;
    return c;
}

QString processo(const QString& t)
{
    // The second part is counted from the end, so the two halves fit a six-character VELM.
    return QStringLiteral("substr(%1.VELM, 1, 3) || '.' || substr(%1.VELM, -3) || '/' || %1.AnoVELM").arg(t);
}

QString maquinas(const QString& unidade, const QString& tabela, const QString& juncao, const QString& chave,
                 const QString& adquirido)
{
    // Callers' fragments must use the aliases e and t as set here.
    return QStringLiteral(
               "SELECT %1, t.DescTipoMaquinaEquipamento, e.CapacidadeNominal, e.CondicaoPropriedade, "
               "CASE e.CondicaoPropriedade WHEN 'P' THEN 'Próprio' WHEN 'T' THEN 'De Terceiros' "
               "ELSE 'Próprio / De Terceiros' END AS CondicaoPropriedade_f, "
               "FormataNumero(e.Quantidade, '#,##0') AS Quantidade, %5 AS AdquiridoNoAnoBase_f, "
               "e.MineradorCPF_CNPJ, e.AnoBaseZev, %4, e.IdTipoMaquinaEquipamento, e.AdquiridoNoAnoBase "
               "FROM %2 e LEFT JOIN %3 "
               "LEFT JOIN tb_Tipo_Maquina_Equipamento t ON t.IdTipoMaquinaEquipamento = e.IdTipoMaquinaEquipamento")
        .arg(unidade, tabela, juncao, chave, adquirido);
}

} // namespace zev::catalogo
