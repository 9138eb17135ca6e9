#pragma once
// Fixtures of the operational-characterization tests: the report worked on and two others that hold the
// same title numbers (the same declarant in another base year, another declarant in the same year), titles
// with their legal title, substances and municipalities, stored characterizations and ownership-condition
// rows, and the rows a statement returns as text.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"

#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"
#include "platform/Mensagens.h"

#include <QStringList>

namespace zev::teste {

inline const ChaveRelatorio kRelatorio{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
inline const ChaveRelatorio kOutroAno{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2007")};
inline const ChaveRelatorio kOutroDeclarante{QStringLiteral("44.555.666/0001-99"), QStringLiteral("2008")};

// Title t of a report: "10000t" of 2001, shown as "100.00t/2001".
inline QString velm(int titulo)
{
    return QString::number(100000 + titulo);
}
inline QString processo(int titulo)
{
    return QStringLiteral("100.%1/2001").arg(titulo, 3, 10, QLatin1Char('0'));
}
inline Valores doTitulo(int titulo)
{
    return {{QStringLiteral("VELM"), velm(titulo)}, {QStringLiteral("AnoVELM"), QStringLiteral("2001")}};
}

// The declarant and its titles 1 … n, each a Portaria de Lavra (PL) with substance OURO (1) and the
// municipality Acrelândia (1); title 1 also with PRATA (2) and Brasiléia (3). In another report the same
// numbers name the substance COBRE (3) and the municipality Assis Brasil (2).
inline void titulos(const ChaveRelatorio& chave, int quantos)
{
    const RelatorioTeste r(chave);
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("DECLARANTE")}});
    const bool principal = chave == kRelatorio;
    for (int t = 1; t <= quantos; ++t) {
        QList<qint64> substancias{principal ? 1 : 3};
        QList<qint64> municipios{principal ? 1 : 2};
        if (principal && t == 1) {
            substancias << 2;
            municipios << 3;
        }
        r.titulo(velm(t), QStringLiteral("2001"), 2, substancias, municipios);
    }
}

// A stored characterization of title t: its code, the lease and cession flags and further columns.
inline void caracterizacao(const ChaveRelatorio& chave, int titulo, int codigo, bool arrendado, bool cedido,
                           const Valores& outras = {})
{
    RelatorioTeste(chave).linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
                                doTitulo(titulo) +
                                    Valores{{QStringLiteral("IdCaracterizacaoOperacional"), codigo},
                                            {QStringLiteral("VELMArrendado"), arrendado ? 1 : 0},
                                            {QStringLiteral("VELMCedido"), cedido ? 1 : 0}} +
                                    outras);
}

// Ownership-condition rows of title t, one per condition code ("0"-"3" cession, "4"-"7" lease).
inline void condicoes(const ChaveRelatorio& chave, int titulo, const QStringList& codigos)
{
    static int titular = 0;
    for (const QString& codigo : codigos)
        RelatorioTeste(chave).linha(QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"),
                                    doTitulo(titulo) + Valores{{QStringLiteral("CondicaoTitularidade"), codigo},
                                                               {QStringLiteral("IdTitular"), ++titular}});
}

// The stored characterization of title t: code, texts, dates, flags and the ownership screen's answer.
inline QStringList armazenada(const ChaveRelatorio& chave, int titulo)
{
    return LinhasComNulo(
        QStringLiteral("SELECT IdCaracterizacaoOperacional, TipoOutros, MotivoOutros, Data, DataInicioLavra, "
                       "VELMArrendado, VELMCedido, VELMInformacao FROM "
                       "tb_VELM_Minerador_Caracterizacao_Operacional WHERE MineradorCPF_CNPJ = ? AND "
                       "AnoBaseZev = ? AND VELM = ?"),
        {chave.declarante, chave.anoBase, velm(titulo)});
}

// The ownership conditions left for title t, in code order.
inline QString condicoesDe(const ChaveRelatorio& chave, int titulo)
{
    return LinhasComNulo(QStringLiteral("SELECT CondicaoTitularidade FROM tb_VELM_Minerador_Cessao_Arrendamento WHERE "
                                        "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? ORDER BY 1"),
                         {chave.declarante, chave.anoBase, velm(titulo)})
        .join(u',');
}

// Every row of a report's title tables, to show that a command left them as they were.
inline QStringList retrato(const ChaveRelatorio& chave)
{
    QStringList r;
    for (const char* tabela : {"tb_VELM_Minerador", "tb_Substancia_VELM_Minerador", "tb_Municipio_VELM_Minerador",
                               "tb_VELM_Minerador_Caracterizacao_Operacional", "tb_VELM_Minerador_Cessao_Arrendamento",
                               "tb_Mina_VELM_Minerador"})
        for (const QString& l :
             LinhasComNulo(QStringLiteral("SELECT * FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                          "ORDER BY 1, 2, 3, 4, 5")
                               .arg(QLatin1String(tabela)),
                           {chave.declarante, chave.anoBase}))
            r << QLatin1String(tabela) + u':' + l;
    return r;
}

} // namespace zev::teste
