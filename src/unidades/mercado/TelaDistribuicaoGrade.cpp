// The distribution screen's handlers of its two line grids: the keys typed into a share and leaving a grid.
#include "unidades/mercado/TelaDistribuicao.h"

#include "controls/DigitacaoFigura.h"
#include "controls/FocoCampo.h"
#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/mercado/ListasMercado.h"

#include <QTimer>

namespace zev {

using namespace platform;
using namespace mineracao;

void TelaDistribuicao::grade_TeclaDigitada(GradeMatriz* grade, int& caractere)
{
    if (grade->colunaAtual() != cParticipacao)
        return;
    if (caractere == teclado::vbKeyReturn)
        grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    else if (!CaractereDeFigura(caractere) && caractere != teclado::vbKeyBack)
        caractere = 0;
}

void TelaDistribuicao::grade_TeclaSolta(GradeMatriz* grade, int codigo)
{
    // Nor Shift, Ctrl or Alt, which change nothing: the Ctrl of a paste does not tell of it again.
    if (codigo == teclado::vbKeyLeft || codigo == teclado::vbKeyDelete || codigo == teclado::vbKeyReturn ||
        codigo == teclado::vbKeyShift || codigo == teclado::vbKeyControl || codigo == teclado::vbKeyMenu ||
        !grade->emEdicao())
        return;
    QString texto = grade->textoEdicao();
    const QString original = texto;
    // A leading point goes; a comma typed first begins the decimals, as a paste of ",5" reads it; a second decimal
    // comma goes.
    if (texto.trimmed().startsWith(u'.'))
        texto = texto.trimmed().mid(1);
    if (texto.endsWith(QLatin1Char(',')) && texto.left(texto.size() - 1).contains(QLatin1Char(',')))
        texto.chop(1);
    if (texto == QStringLiteral(","))
        texto = QStringLiteral("0,");
    if (texto != original)
        grade->setTextoEdicao(texto);
    if (grade->colunaAtual() != cParticipacao || texto.isEmpty())
        return;
    const std::optional<double> valor = LeFiguraDigitada(texto);
    if (!valor || *valor > 100) {
        mensagem(QStringLiteral("Participação Máxima é de 100% ou Confira o Valor Digitado."), vbCritical);
        grade->atualiza();
    }
}

void TelaDistribuicao::grade_LostFocus(GradeMatriz* grade)
{
    grade->confirmaEdicao();
    const bool valido = grade == tdbgMunicipios() ? Calcula_Participacao() : Calcula_Percentual();
    // While the total is above 100 the list keeps the focus: taken back once the change of focus under way ends, and
    // the click that took it away does nothing more (a node of the chapter tree would close the screen).
    if (!valido && m_blnAvisoTotal) {
        RecusaClique();
        QTimer::singleShot(0, grade, [grade] { DevolveFoco(grade); });
    }
}

} // namespace zev
