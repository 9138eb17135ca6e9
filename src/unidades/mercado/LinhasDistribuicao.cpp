/*
 * Carries destination and sector lines between the stored records and the two arrays a screen
 * edits, and reads those arrays back as the row lists used by checks and statistics. The loaders
 * replace an array's contents, the Acrescenta functions append one row in the same column layout,
 * and the readers walk the rows in order. Country, municipality and use codes travel in columns of
 * their own, because the shown text cannot give them back. The functions hold no state, so the
 * array passed in is the one copy of the lines.
 */
#include "unidades/mercado/LinhasDistribuicao.h"

namespace zev::mineracao {

void CarregaDestinos(MatrizGrade& matriz, const QList<DestinoDistribuicao>& destinos)
{
    matriz.limpa();
    matriz.redimensiona(static_cast<int>(destinos.size()), kColunasDestinos);
    for (int r = 0; r < destinos.size(); ++r) {
        const DestinoDistribuicao& d = destinos.at(r);
        matriz.setValor(r, cPais, d.descPais);
        matriz.setValor(r, cUFMunicipio,
                        d.idUF == kUFExterior ? QString() : d.idUF + QStringLiteral(" - ") + d.descMunicipio);
        // A stored line without a share shows 0 rather than an empty cell.
        matriz.setValor(r, cParticipacao, d.participacao.value_or(0));
        matriz.setValor(r, cIdMunicipio, d.idMunicipio ? QVariant(*d.idMunicipio) : QVariant());
        matriz.setValor(r, cIdPais, d.idPais);
    }
}

void CarregaSetores(MatrizGrade& matriz, const QList<SetorDistribuicao>& setores)
{
    matriz.limpa();
    matriz.redimensiona(static_cast<int>(setores.size()), kColunasSetores);
    for (int r = 0; r < setores.size(); ++r) {
        const SetorDistribuicao& s = setores.at(r);
        matriz.setValor(r, cIdUso, s.idUso);
        matriz.setValor(r, cUso, s.grupo + QStringLiteral(" - ") + s.descUso);
        matriz.setValor(r, cPercentual, s.percentual);
    }
}

QList<DestinoDistribuicao> DestinosDaMatriz(const MatrizGrade& matriz)
{
    QList<DestinoDistribuicao> destinos;
    for (int r = 0; r < matriz.linhas(); ++r) {
        DestinoDistribuicao d;
        d.idPais = matriz.valor(r, cIdPais).toLongLong();
        // "MG - Mariana" gives "MG". A destination abroad has an empty text here, so its state
        // reads back empty, not as kUFExterior.
        d.idUF = matriz.texto(r, cUFMunicipio).left(2);
        // Read as text first, so that an empty cell leaves the municipality unset instead of
        // turning it into code 0.
        const QString municipio = matriz.texto(r, cIdMunicipio);
        if (!municipio.isEmpty())
            d.idMunicipio = municipio.toLongLong();
        d.participacao = ValorParticipacao(matriz.valor(r, cParticipacao));
        destinos << d;
    }
    return destinos;
}

QList<SetorDistribuicao> SetoresDaMatriz(const MatrizGrade& matriz)
{
    QList<SetorDistribuicao> setores;
    for (int r = 0; r < matriz.linhas(); ++r)
        setores << SetorDistribuicao{
            matriz.valor(r, cIdUso).toLongLong(), ValorParticipacao(matriz.valor(r, cPercentual)), {}, {}};
    return setores;
}

void AcrescentaDestino(MatrizGrade& matriz, const NovoDestino& novo, qint64 idMunicipio, qint64 idPais)
{
    // Brazil is recognised by the country's text, not by idPais. For another country the
    // idMunicipio passed in is dropped.
    const bool brasil = novo.pais == kTextoBrasil;
    const int r = matriz.linhas();
    matriz.redimensiona(r + 1, kColunasDestinos);
    matriz.setValor(r, cPais, novo.pais);
    matriz.setValor(r, cUFMunicipio, brasil ? novo.uf + QStringLiteral(" - ") + novo.municipio : QString());
    matriz.setValor(r, cParticipacao, novo.participacao);
    matriz.setValor(r, cIdMunicipio, brasil ? QVariant(idMunicipio) : QVariant(QString()));
    matriz.setValor(r, cIdPais, idPais);
}

void AcrescentaSetor(MatrizGrade& matriz, qint64 idUso, const QString& uso, const QString& participacao)
{
    const int r = matriz.linhas();
    matriz.redimensiona(r + 1, kColunasSetores);
    matriz.setValor(r, cIdUso, idUso);
    matriz.setValor(r, cUso, uso);
    // The share stays as the text given, while CarregaSetores puts a number in this column;
    // SetoresDaMatriz passes both through ValorParticipacao.
    matriz.setValor(r, cPercentual, participacao);
}

QList<QVariant> Participacoes(const MatrizGrade& matriz, int coluna)
{
    QList<QVariant> celulas;
    for (int r = 0; r < matriz.linhas(); ++r)
        celulas << matriz.valor(r, coluna);
    return celulas;
}

QList<LinhaDestinoTela> LinhasDestino(const MatrizGrade& matriz)
{
    QList<LinhaDestinoTela> linhas;
    for (int r = 0; r < matriz.linhas(); ++r)
        linhas << LinhaDestinoTela{matriz.texto(r, cPais), matriz.texto(r, cUFMunicipio),
                                   matriz.valor(r, cParticipacao)};
    return linhas;
}

QList<LinhaSetorTela> LinhasSetor(const MatrizGrade& matriz)
{
    QList<LinhaSetorTela> linhas;
    for (int r = 0; r < matriz.linhas(); ++r)
        linhas << LinhaSetorTela{matriz.valor(r, cIdUso).toLongLong(), matriz.texto(r, cUso),
                                 matriz.valor(r, cPercentual)};
    return linhas;
}

QList<ParticipacaoPais> ParticipacoesPais(const MatrizGrade& matriz)
{
    QList<ParticipacaoPais> linhas;
    for (int r = 0; r < matriz.linhas(); ++r)
        linhas << ParticipacaoPais{matriz.texto(r, cPais), matriz.valor(r, cParticipacao)};
    return linhas;
}

QList<GrupoUsos> ArvoreUsos(const QList<UsoCatalogo>& usos)
{
    QList<GrupoUsos> grupos;
    for (const UsoCatalogo& u : usos) {
        // A new node starts whenever the group differs from the previous use's, so uses of one
        // group must arrive together or the group would appear twice.
        if (grupos.isEmpty() || grupos.last().grupo.texto != u.grupo)
            grupos << GrupoUsos{NoUso{u.grupo, QStringLiteral("C1.%1.1").arg(grupos.size() + 1), 0}, {}};
        GrupoUsos& g = grupos.last();
        g.usos << NoUso{QStringLiteral("%1 - %2").arg(u.idUso).arg(u.descUso),
                        g.grupo.chave + QStringLiteral(".%1").arg(g.usos.size() + 2), u.idUso};
    }
    return grupos;
}

QString TextoUsoEscolhido(const QString& grupo, const QString& textoNo)
{
    // The first hyphen ends the code, and 2 skips it and its space: "12 - Cimento - CP" gives
    // "Cimento - CP", hyphens in the name being kept.
    return grupo + QStringLiteral(" - ") + textoNo.mid(textoNo.indexOf(QLatin1Char('-')) + 2);
}

} // namespace zev::mineracao
