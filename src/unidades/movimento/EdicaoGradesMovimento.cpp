#include "unidades/movimento/EdicaoGradesMovimento.h"

#include "controls/DigitacaoFigura.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "unidades/movimento/GradesMovimento.h"
#include "unidades/movimento/MovimentoMensal.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPalette>

#include <cmath>

namespace zev::mineracao {

namespace {

constexpr int kDezembro = kMeses - 1;

// Turns Enter on the control it watches into a move to the next control.
class FiltroEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                teclado::EnviaTab(static_cast<QWidget*>(objeto));
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

EdicaoGradesMovimento::EdicaoGradesMovimento(GradeMatriz* quantidades, GradeMatriz* valores, PerfilEdicaoGrades perfil,
                                             GanchosEdicaoGrades ganchos, QObject* parent)
    : QObject(parent), m_quantidades(quantidades), m_valores(valores), m_perfil(std::move(perfil)),
      m_ganchos(std::move(ganchos))
{
    for (GradeMatriz* grade : {quantidades, valores}) {
        // Enter is walked here: down the month column, then on to the next column.
        grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
        connect(grade, &GradeMatriz::TeclaDigitada, this, [this, grade](int& c) { teclaDigitada(grade, c); });
        connect(grade, &GradeMatriz::TeclaPressionada, this,
                [this, grade](int& codigo, int) { teclaPressionada(grade, codigo); });
        connect(grade, &GradeMatriz::TeclaSolta, this, [grade](int&, int) {
            QString texto = grade->textoEdicao();
            if (grade->emEdicao() && RetiraPontoInicial(texto))
                grade->setTextoEdicao(texto);
        });
        connect(grade, &GradeMatriz::MudancaCelulaAtual, this,
                [this, grade](int, int colunaAnterior) { mudancaCelulaAtual(grade, colunaAnterior); });
        connect(grade, &GradeMatriz::CliqueGrade, this, [grade] { EstiloNormal(grade); });
        connect(grade, &GradeMatriz::AjusteEstiloGrade, this,
                [grade] { grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
    }
    if (m_perfil.zeraAoGravarQuantidade)
        connect(quantidades, &GradeMatriz::AposGravarCelula, this, [this](int) {
            aplicaZeros(m_quantidades);
            m_quantidades->atualiza();
        });
    TotalizaAoGravar({quantidades, valores}, this, [this] { m_ganchos.semEdicao(m_ganchos.somaTotal); });
}

void EdicaoGradesMovimento::EstiloNormal(GradeMatriz* grade)
{
    grade->setEstiloCelulaAtual({grade->palette().color(QPalette::WindowText), CorFundoCampo(grade), false});
    grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

QString EdicaoGradesMovimento::zero(const GradeMatriz* grade) const
{
    return grade == m_quantidades ? m_perfil.zeroQuantidade : kFiguraZero;
}

void EdicaoGradesMovimento::aplicaZeros(GradeMatriz* grade) const
{
    const PonteiroMatriz& matriz = grade->matriz();
    const QString texto = zero(grade);
    for (int c = 1; c < grade->quantidadeColunas(); ++c)
        for (int m = 0; m < kMeses; ++m) {
            const QString celula = matriz->texto(m, c);
            if (CelulaVazia(celula) || ValorNumerico(celula) == 0)
                matriz->setValor(m, c, texto);
        }
}

void EdicaoGradesMovimento::teclaDigitada(GradeMatriz* grade, int& caractere)
{
    // Esc types nothing: it drops the cell's edit, or reaches the screen, which shows the stored line again.
    if (caractere == teclado::vbKeyEscape)
        return;
    if (caractere != teclado::vbKeyReturn)
        m_ganchos.digitacao(grade);
    // One decimal comma per cell, where the column takes decimals; the point a figure is written with goes on to the
    // cell, which judges it.
    const bool virgula = !grade->coluna(grade->colunaAtual()).inteiros;
    bool aceito = false;
    if (caractere == teclado::vbKeyBack || (caractere >= '0' && caractere <= '9') || (caractere == '.' && virgula)) {
        aceito = true;
    } else if (caractere == ',' && virgula) {
        // A comma the cell refuses (a second one) is told there and leaves the cell's look as it is.
        if (grade->TeclaRecusada(caractere)) {
            caractere = 0;
            return;
        }
        aceito = true;
    } else if (caractere == teclado::vbKeyReturn) {
        caractere = 0;
        enter(grade);
    } else {
        caractere = 0;
    }
    if (aceito)
        m_ganchos.alteracao();
    m_ganchos.coresColunas(grade);
    EstiloNormal(m_quantidades);
    EstiloNormal(m_valores);
}

void EdicaoGradesMovimento::enter(GradeMatriz* grade)
{
    grade->confirmaEdicao();
    const int linha = grade->linhaAtual();
    const int coluna = grade->colunaAtual();
    const int ultima = grade->quantidadeColunas() - 1;
    int proxima = coluna + 1;
    if (grade == m_quantidades)
        while (m_perfil.colunasSaltadas.contains(proxima))
            ++proxima;
    if (linha < kDezembro) {
        grade->setLinhaAtual(linha + 1);
    } else if (proxima <= ultima) {
        grade->setCelulaAtual(0, proxima);
    } else if (grade == m_quantidades) {
        if (m_valores->isEnabled()) {
            m_valores->setFocus(Qt::TabFocusReason);
            m_valores->setCelulaAtual(0, 1);
        }
    } else if (m_ganchos.aposValores != nullptr && m_ganchos.aposValores->isEnabled()) {
        m_ganchos.aposValores->setFocus(Qt::TabFocusReason);
    }
    m_ganchos.somaTotal();
}

void EdicaoGradesMovimento::teclaPressionada(GradeMatriz* grade, int& codigo)
{
    // Delete empties the cell without typing a character; the keys that only move change nothing.
    if (codigo == teclado::vbKeyDelete)
        m_ganchos.digitacao(grade);
    grade->atualiza();
    EstiloNormal(m_quantidades);
    EstiloNormal(m_valores);
}

void EdicaoGradesMovimento::mudancaCelulaAtual(GradeMatriz* grade, int colunaAnterior)
{
    m_ganchos.semEdicao([&] {
        // The month column takes no figure: a move into it lands on the first figure of the row.
        if (colunaAnterior != grade->colunaAtual() && grade->colunaAtual() == 0)
            grade->setColunaAtual(1);
        aplicaZeros(grade);
        grade->atualiza();
        m_ganchos.somaTotal();
    });
}

int PercorreSubstancias(QListWidget* lista, const ValorMonetario* contido, const std::function<void()>& mostra,
                        const std::function<void(int)>& avalia)
{
    int vazio = -1;
    for (int i = 0; i < lista->count(); ++i) {
        lista->setCurrentRow(i);
        mostra();
        if (vazio < 0 && contido->isEnabled() && contido->Text().isEmpty())
            vazio = i;
        if (avalia)
            avalia(i);
    }
    if (lista->count() > 0) {
        lista->setCurrentRow(0);
        mostra();
    }
    return vazio;
}

void TeclaContido(ValorMonetario* campo, int& caractere, const std::function<void()>& setaTooBox)
{
    if (caractere != teclado::vbKeyReturn)
        setaTooBox();
    if (caractere == teclado::vbKeyReturn) {
        caractere = 0;
        teclado::EnviaTab(campo);
        return;
    }
    // The checks look at what the field keeps once the key takes the selection's place. The decimal comma and the point
    // are the box's to judge: it takes them where they are typed.
    const QString texto = teclado::TextoComCaractere(campo->txtValorMonetario(), 0);
    if (caractere == ',' || caractere == '.')
        return;
    if (caractere != teclado::vbKeyBack && (caractere < '0' || caractere > '9')) {
        caractere = 0;
        return;
    }
    // Twelve digits before the comma at most; Backspace always passes, so that such a figure can be corrected.
    const double inteiro = std::trunc(std::abs(ValorNumerico(texto)));
    if (caractere != teclado::vbKeyBack && !texto.isEmpty() && QString::number(inteiro, 'f', 0).size() > 11)
        caractere = 0;
}

void TeclaEstoque(int& caractere, const std::function<void()>& setaTooBox, const std::function<void()>& enter)
{
    if (caractere != teclado::vbKeyReturn)
        setaTooBox();
    if (caractere == teclado::vbKeyReturn) {
        caractere = 0;
        enter();
        return;
    }
    if (caractere != teclado::vbKeyBack && !CaractereDeFigura(caractere))
        caractere = 0;
}

void VaiParaPrimeiroMes(GradeMatriz* quantidades)
{
    if (!quantidades->isEnabled())
        return;
    quantidades->setFocus(Qt::TabFocusReason);
    quantidades->setCelulaAtual(0, 1);
}

void EnterAvanca(const QList<QWidget*>& controles)
{
    for (QWidget* controle : controles)
        controle->installEventFilter(new FiltroEnter(controle));
}

} // namespace zev::mineracao
