/*
 * Builds the description of a refused check and resolves its message. Numero or Texto starts a
 * value; the chained setters fill it in and return the same object, so their order matters only
 * when one is called twice. Nothing here touches the screen: the setters just record names and
 * positions.
 */
#include "core/Falha.h"

namespace zev {

namespace {

struct Mensagem {
    int numero;
    const char* texto;
};

const Mensagem kMensagens[] = {
    {101, "Registro incluído."},
    {102, "Registro alterado."},
    {103, "Deseja excluir?"},
    {105, "Salvar alterações?"},
    {109, "Campo obrigatório não informado."},
    {112, "VELM já cadastrado."},
    {120, "Não há Situação Operacional definida para este VELM. É necessário defini-la antes de agrupá-lo."},
    {153, "Data inválida."},
    {154, "Registro excluído."},
    {155, "Município Principal informado em Dados Básicos de Mina não corresponde a um do(s) município(s) do(s) "
          "VELM(s) desta mina."},
    {156, "O Agrupador requer no mínimo 02 agrupados."},
    {157, "VELM inválido."},
    {159, "Não há movimentação declarada para este minério. Para continuar declare a sua movimentação."},
    {165, "Ano VELM inválido."},
    {170, "Município Principal informado em Água Mineral Dados Básicos não corresponde a um do(s) município(s) "
          "do(s) VELM(s) deste Balneário e\\ou Complexo de Envasamento."},
    {173, "Mina já cadastrada. Deseja recuperá-la?"},
    {174, "Já existem dados cadastrados para este CPF/CNPJ na base de dados deste aplicativo. Deseja recuperá-los?"},
    {175, "Deseja propagar as alterações efetuadas neste formulário para os demais formulários eventualmente "
          "existentes neste ZEV?"},
    {182, "Substância Principal informada em Dados Básicos de Mina não corresponde a uma da(s) substância(s) do(s) "
          "VELM(s) desta mina."},
    {183, "Teor não deve exceder 100%"},
    {184, "Teor não deve exceder 1.000.000"},
    {185, "Já existem dados cadastrados para este CPF na base de dados deste aplicativo. Deseja recuperá-los?"},
};

} // namespace

// A linear search in which the first match wins; a number not in the table, such as 104, gives a
// null string and no error.
QString TextoMensagem(int numero)
{
    for (const Mensagem& m : kMensagens)
        if (m.numero == numero)
            return QString::fromUtf8(m.texto);
    return QString();
}

Falha Falha::Numero(int numero, int icone)
{
    Falha f;
    f.numero = numero;
    f.icone = icone;
    return f;
}

Falha Falha::Texto(const QString& texto, int icone)
{
    Falha f;
    f.texto = texto;
    f.icone = icone;
    return f;
}

QString Falha::mensagem() const
{
    // The text wins over the number. With neither, 0 becomes 109, so a bare Falha still says
    // "Campo obrigatório não informado."; a number not in the table gives an empty message.
    if (!texto.isEmpty())
        return texto;
    return TextoMensagem(numero == 0 ? 109 : numero);
}

// Adds to the list, so repeated calls accumulate. The reference may be to the temporary that
// Numero or Texto returned: copy the result before that expression ends.
Falha& Falha::pinta(const QStringList& controles)
{
    pintados << controles;
    return *this;
}

Falha& Falha::pintaColuna(const QString& grade, int coluna)
{
    colunas << ColunaFalha{grade, coluna};
    return *this;
}

Falha& Falha::focaliza(const QString& controle, bool selecionaTexto)
{
    foco = controle;
    // Overwritten together with the name: a second call that leaves the flag out drops an earlier
    // selection.
    seleciona = selecionaTexto;
    return *this;
}

Falha& Falha::marcaCelula(const QString& grade, int linha, int coluna)
{
    celula = CelulaFalha{grade, linha, coluna};
    return *this;
}

// Kept apart from celula, so one refusal can mark a cell as wrong and place the user in another.
Falha& Falha::posicionaCelula(const QString& grade, int linha, int coluna)
{
    posicao = CelulaFalha{grade, linha, coluna};
    return *this;
}

Falha& Falha::selecionaItem(const QString& nomeLista, int linha)
{
    lista = nomeLista;
    item = linha;
    return *this;
}

Falha& Falha::naAba(const QString& abaDoControle)
{
    aba = abaDoControle;
    return *this;
}

Falha& Falha::esvaziando(const QString& controle)
{
    esvazia = controle;
    return *this;
}

Falha& Falha::comTitulo(const QString& tituloMensagem)
{
    titulo = tituloMensagem;
    return *this;
}

} // namespace zev
