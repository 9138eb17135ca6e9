#include "Unidades.h"

#include "Usuario.h"

#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "unidades/insumosmaquinas/TelaItensUnidade.h"

namespace zev::estrada {

int LinhaDe(const GradeMatriz* grade, int coluna, const QString& texto)
{
    for (int l = 0; l < grade->quantidadeLinhas(); ++l)
        if (grade->textoCelula(l, coluna).trimmed() == texto)
            return l;
    throw Recusa(QStringLiteral("the grid %1 has no row %2").arg(grade->objectName(), texto));
}

QStringList Rodapes(const GradeMatriz* grade, int de)
{
    QStringList r;
    for (int c = de; c < grade->quantidadeColunas(); ++c)
        r << grade->rodape(c);
    return r;
}

void CadastraTecnico(Usuario& u, const QString& no, const QString& unidade, const Pessoa& tecnico)
{
    u.abreNo(no);
    u.escolhe(QStringLiteral("cmbMina"), unidade);
    u.digita(QStringLiteral("mskCPFRespLavra"), tecnico.digitos);
    u.tecla(Qt::Key_Tab);
    u.digita(QStringLiteral("txtNomeRespLavra"), tecnico.nome.toLower());
    u.digita(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01012008"));
    u.digita(QStringLiteral("mskPeriodoFinal"), QStringLiteral("31122008"));
    u.escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("SEMANAL"));
    u.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("GEÓLOGO"));
    u.digita(QStringLiteral("txtRespCREANumero"), QStringLiteral("4521/d"));
    u.escolhe(QStringLiteral("cmbRespCREAJurisdicao"), QStringLiteral("CREA-MG"));
    u.digita(QStringLiteral("txtRespARTNumero"), QStringLiteral("art 778"));
    u.digita(QStringLiteral("mskRespDataElabLavra"), QStringLiteral("05012008"));
    u.escolhe(QStringLiteral("cmbRespARTJurisdicao"), QStringLiteral("CREA-MG"));
    u.digita(QStringLiteral("txtRespEndereco"), QStringLiteral("rua do geólogo, 5"));
    u.escolhe(QStringLiteral("cmbRespUFResp"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("cmbRespMunicipio"), QStringLiteral("Belo Horizonte"));
    u.digita(QStringLiteral("mskRespCEP"), QStringLiteral("30110000"));
    u.grava(QStringLiteral("Registro incluído."));
}

void ItensDaUnidade(Usuario& u, const QString& no, const QString& unidade,
                    const QList<std::pair<QString, QString>>& quantidades)
{
    auto* tela = qobject_cast<TelaItensUnidade*>(u.abreNo(no));
    Exige(tela != nullptr, QStringLiteral("the node %1 opened no items screen").arg(no));
    u.escolhe(tela->cmbUnidade()->objectName(), unidade);
    for (const auto& [item, quantidade] : quantidades)
        u.digitaCelula(tela->grade(), LinhaDe(tela->grade(), TelaItensUnidade::cDescricao, item),
                       TelaItensUnidade::cQuantidade, quantidade);
    u.grava();
}

} // namespace zev::estrada
