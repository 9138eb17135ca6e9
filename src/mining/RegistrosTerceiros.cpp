/*
 * Supplies the dialogs' layout rows and tool bar, the handling of CPF and CNPJ texts, and two
 * database reads. The row builders fill one ItemLayout each, and AlinhaRotulos later takes the
 * same rows together with the layout made from them. The tool bar rests on a fixed table:
 * CriaBarraRegistro creates its actions in table order, and BotaoBarra and EstadoBarra find them
 * again by position. The id functions work on bare digits, so a formatted text goes through
 * RetiraFormatacaoId before it is checked. Each read opens its own Execucao and passes a failure
 * on through the caller's erro.
 */
#include "mining/RegistrosTerceiros.h"

#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "platform/Twips.h"

#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace zev::mineracao {

namespace {

constexpr int kAlturaCampo = 315;

// Positions count from 1, as in the check-digit formulas. The position must lie inside the text,
// so the validators test the length first. A character that is not a digit counts as 0.
int digito(const QString& texto, int posicao)
{
    const QChar c = texto.at(posicao - 1);
    return c.isDigit() ? c.digitValue() : 0;
}

struct BotaoBarraRegistro {
    const char* chave; // nullptr: separator
    const char* dica;
    QStyle::StandardPixmap icone;
};

// The order is a contract: separators take positions too, so adding or moving a row shifts the
// indices EstadoBarra uses.
const BotaoBarraRegistro kBotoes[] = {
    {"New", "Novo", QStyle::SP_FileIcon},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Save", "Salvar", QStyle::SP_DialogSaveButton},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Delete", "Excluir", QStyle::SP_TrashIcon},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Undo", "Cancelar", QStyle::SP_ArrowBack},
};

} // namespace

ItemLayout ItemMoldura(const char* nome, const char* legenda, int left, int top, int width, int height)
{
    return {QString::fromLatin1(nome), TipoControle::Moldura, QString::fromUtf8(legenda), left, top, width, height};
}

ItemLayout ItemRotulo(const char* nome, const char* legenda, int left, int top, int width, const char* moldura,
                      int height)
{
    return {QString::fromLatin1(nome),   TipoControle::Rotulo, QString::fromUtf8(legenda), left, top, width, height, 0,
            QString::fromLatin1(moldura)};
}

ItemLayout ItemCaixa(const char* nome, int left, int top, int width, int tamanho, const char* moldura)
{
    return {QString::fromLatin1(nome),   TipoControle::Texto, QString(), left, top, width, kAlturaCampo, tamanho,
            QString::fromLatin1(moldura)};
}

// The mask travels in the field that holds the caption of other controls; TipoControle tells how
// that text is to be read.
ItemLayout ItemMascara(const char* nome, const char* mascara, int left, int top, int width, const char* moldura)
{
    return {QString::fromLatin1(nome),
            TipoControle::Mascara,
            QString::fromLatin1(mascara),
            left,
            top,
            width,
            kAlturaCampo,
            0,
            QString::fromLatin1(moldura)};
}

// The control comes from a factory, so its type is Outro. The three texts are turned into QStrings
// first and captured by value: the closure then owns them and does not depend on the caller's
// pointers when it runs.
ItemLayout ItemLista(const char* nome, const char* query, const char* campoTexto, const char* campoItem, int left,
                     int top, int width, const char* moldura)
{
    ItemLayout item{QString::fromLatin1(nome),   TipoControle::Outro, QString(), left, top, width, kAlturaCampo, 0,
                    QString::fromLatin1(moldura)};
    const QString consulta = QString::fromLatin1(query);
    const QString texto = QString::fromLatin1(campoTexto);
    const QString codigo = QString::fromLatin1(campoItem);
    item.fabrica = [consulta, texto, codigo](QWidget* pai) {
        auto* lista = new UCComboBox(pai);
        lista->setQuery(consulta);
        lista->setCampoTexto(texto);
        lista->setCampoItem(codigo);
        return lista;
    };
    return item;
}

// The item list, still joined by "|", goes in the caption field.
ItemLayout ItemSeletor(const char* nome, const char* itens, int left, int top, int width, const char* moldura)
{
    return {
        QString::fromLatin1(nome),   TipoControle::Combo, QString::fromLatin1(itens), left, top, width, kAlturaCampo, 0,
        QString::fromLatin1(moldura)};
}

ItemLayout ItemBotao(const char* nome, const char* legenda, int left, int top, int width, int height,
                     const char* moldura)
{
    return {QString::fromLatin1(nome),   TipoControle::Botao, QString::fromUtf8(legenda), left, top, width, height, 0,
            QString::fromLatin1(moldura)};
}

QToolBar* CriaBarraRegistro(QWidget* pai, const QString& nome)
{
    auto* barra = new QToolBar(pai);
    barra->setObjectName(nome);
    barra->setMovable(false);
    barra->setIconSize(QSize(16, 16));
    int indice = 0;
    for (const BotaoBarraRegistro& b : kBotoes) {
        // Separators are counted and named as well: with nome "barra", New is "barra_1", the first
        // separator "barra_2" and Save "barra_3".
        ++indice;
        QAction* acao = b.chave == nullptr
                            ? barra->addSeparator()
                            : barra->addAction(pai->style()->standardIcon(b.icone), QString::fromUtf8(b.dica));
        if (b.chave != nullptr) {
            acao->setToolTip(QString::fromUtf8(b.dica));
            acao->setData(QString::fromLatin1(b.chave));
        }
        acao->setObjectName(nome + u'_' + QString::number(indice));
    }
    return barra;
}

// The index counts from 1. One outside the bar gives nullptr, because QList::value returns a
// default value there.
QAction* BotaoBarra(const QToolBar* barra, int indice)
{
    return barra->actions().value(indice - 1);
}

// Expects a bar made by CriaBarraRegistro, since the four actions are used without a null test.
void EstadoBarra(const QToolBar* barra, bool novo, bool salvar, bool excluir, bool cancelar)
{
    BotaoBarra(barra, 1)->setEnabled(novo);
    BotaoBarra(barra, 3)->setEnabled(salvar);
    BotaoBarra(barra, 5)->setEnabled(excluir);
    BotaoBarra(barra, 7)->setEnabled(cancelar);
}

void AlinhaRotulos(const LayoutTela& layout, const QVector<ItemLayout>& itens)
{
    for (const ItemLayout& item : itens) {
        auto* rotulo = layout.controle<QLabel>(item.nome);
        if (item.tipo != TipoControle::Rotulo || rotulo == nullptr)
            continue;
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QRect r = rotulo->geometry();
        // The right edge stays put and the left one moves, but never past x = 0. A label at x 10
        // and 40 wide ends at 50: if its text needs 55, the width is cut to 50 and x becomes 0.
        const int largura = std::min(std::max(r.width(), rotulo->sizeHint().width()), r.right() + 1);
        rotulo->setGeometry(r.right() + 1 - largura, r.top(), largura, r.height());
    }
}

QString FormataCPF(const QString& d)
{
    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString FormataCNPJ(const QString& d)
{
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

QString RetiraFormatacaoId(const QString& t)
{
    // A bare CNPJ also has 14 characters, so the separators are tested as well as the length. The
    // other characters are not looked at; SoDigitos does that.
    if (t.size() == 14 && t.at(3) == u'.' && t.at(7) == u'.' && t.at(11) == u'-')
        return t.mid(0, 3) + t.mid(4, 3) + t.mid(8, 3) + t.mid(12, 2);
    if (t.size() == 18 && t.at(2) == u'.' && t.at(6) == u'.' && t.at(10) == u'/' && t.at(15) == u'-')
        return t.mid(0, 2) + t.mid(3, 3) + t.mid(7, 3) + t.mid(11, 4) + t.mid(16, 2);
    return t;
}

// The empty text is refused explicitly, since all_of is true for an empty range.
bool SoDigitos(const QString& texto)
{
    return !texto.isEmpty() && std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

bool FU_ValidaCPF(const QString& texto)
{
    if (texto.size() != 11)
        return false;
    // The weights fall to 2 at the digit before the one checked: from 10 in the first round and
    // from 11 in the second, which includes the first check digit. For eleven 1s the sums are 54
    // and 65; both leave 10, so both check digits must be 1.
    for (int verificador = 10; verificador <= 11; ++verificador) {
        int soma = 0;
        for (int i = 1; i < verificador; ++i)
            soma += digito(texto, i) * (verificador + 1 - i);
        // Remainders 0 and 1 give 11 and 10, which do not fit in one digit and become 0.
        int d = 11 - soma % 11;
        if (d >= 10)
            d = 0;
        if (d != digito(texto, verificador))
            return false;
    }
    return true;
}

bool FU_ValidaCGC(const QString& texto)
{
    // Fourteen zeros would pass the sums below, as every sum and both check digits would be 0;
    // hence the demand for one other digit.
    if (texto.size() != 14 ||
        !std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit() && c != u'0'; }))
        return false;
    static constexpr int kPesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int verificador = 13; verificador <= 14; ++verificador) {
        // The first digit's weights are the second's without their first.
        const int* pesos = verificador == 13 ? kPesos + 1 : kPesos;
        int soma = 0;
        for (int i = 1; i < verificador; ++i)
            soma += digito(texto, i) * pesos[i - 1];
        const int resto = soma % 11;
        // A sum of 102 leaves 3 and asks for digit 8; a remainder of 0 or 1 asks for 0.
        if ((resto > 1 ? 11 - resto : 0) != digito(texto, verificador))
            return false;
    }
    return true;
}

std::optional<QSqlRecord> OperadorCadastrado(const QString& id, QSqlError* erro)
{
    Execucao ex;
    QSqlQuery* consulta =
        ex.consulta(QStringLiteral("SELECT o.*, m.IdUF FROM tb_Operador_Mina o INNER JOIN tb_Municipio m "
                                   "ON m.IdMunicipio = o.IdMunicipio WHERE o.OperadorMinaCPF_CNPJ = ?"),
                    {id});
    // A failed query and an operator not found leave by the same exit, so an empty result alone
    // does not tell which it was.
    if (consulta == nullptr || !consulta->next()) {
        ex.entregaErro(erro);
        return std::nullopt;
    }
    return consulta->record();
}

QList<MunicipioOrigem> MunicipiosPorCodigo(const QList<qint64>& codigos, QSqlError* erro)
{
    QList<MunicipioOrigem> lidos;
    // With no codes the IN list would have no markers, so the database is not asked.
    if (codigos.isEmpty())
        return lidos;
    QStringList marcadores;
    QVariantList valores;
    for (const qint64 codigo : codigos) {
        marcadores << QStringLiteral("?");
        valores << codigo;
    }
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT IdMunicipio, IdUF, DescMunicipio FROM tb_Municipio WHERE IdMunicipio IN (%1)")
            .arg(marcadores.join(QStringLiteral(", "))),
        valores);
    if (!linhas) {
        ex.entregaErro(erro);
        return lidos;
    }
    // The statement has no ORDER BY; walking the given codes sets the order. Codes 7, 3, 9 with 9
    // unknown give 7, 3, and a code given twice comes back twice.
    for (const qint64 codigo : codigos) {
        const auto linha = std::find_if(linhas->cbegin(), linhas->cend(),
                                        [codigo](const QVariantList& l) { return l.at(0).toLongLong() == codigo; });
        if (linha != linhas->cend())
            lidos.append({codigo, linha->at(1).toString(), linha->at(2).toString()});
    }
    return lidos;
}

} // namespace zev::mineracao
