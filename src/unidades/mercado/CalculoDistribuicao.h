#pragma once
// The arithmetic and the checks of the distribution screen, apart from its controls: the shares of the
// destination and sector lists with their totals, the market statistics, the typing check of a share field,
// the refusals of a line about to be added and the checks before a save.
//
// A share is a cell of a list: a double when the line was loaded, the typed text when it was added or edited.
// Totals are compared at the two decimals they are shown with, so 0,01 + 65,29 + 34,70 is 100 and passes,
// while 100,01 is refused.

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace zev::mineracao {

// The share a cell holds: a double as it is, a text read in the Brazilian notation; 0 when it holds no number.
double ValorParticipacao(const QVariant& celula);
// The sum of the cells rounded to the two decimals the footer shows.
double SomaParticipacoes(const QList<QVariant>& celulas);
// The footer of a share column: blank without lines, otherwise the total as "##0.#0".
QString RodapeParticipacoes(const QList<QVariant>& celulas);
// A total or a share above 100 at two decimals.
bool ExcedeCem(double valor);

// The destination lines split by market: Brazil, recognised by its country text, is the internal market.
struct EstatisticaMercado {
    double interno = 0;
    double externo = 0;
    double total() const { return interno + externo; }
};
inline const QString kTextoBrasil = QStringLiteral("Brasil");
struct ParticipacaoPais {
    QString pais;
    QVariant participacao;
};
EstatisticaMercado CalculaEstatistica(const QList<ParticipacaoPais>& linhas);
// A statistic as its label writes it: a plain number with the decimal comma and up to 15 significant digits.
QString TextoEstatistica(double valor);

// The typing check of a share field: the text the field held, where its selection starts (its caret) and the
// selection's length, and the character typed, which takes the place of the selection. The key is taken or discarded;
// when the candidate's leading number passed 100 the field shows `texto` after the message `excedeu` names.
struct TeclaPercentual {
    bool aceita = false;
    QString texto;     // what the field holds before the key is treated (what it held, after a refusal)
    QString candidato; // the text the key leaves, shown while the refusal's message is up
    bool excedeu = false;
};
TeclaPercentual CriticaTeclaPercentual(const QString& texto, int inicio, int selecionados, int caractere);

// What the refusal of a line puts the focus on.
enum class FocoRecusa { Nenhum, UF, Municipio, Participacao, Uso };
struct RecusaLinha {
    QString mensagem;
    FocoRecusa foco = FocoRecusa::Nenhum;
};

// A destination line as the list holds it.
struct LinhaDestinoTela {
    QString pais;
    QString ufMunicipio; // "UF - Município" for Brazil, empty abroad
    QVariant participacao;
};
struct NovoDestino {
    QString pais;
    QString uf;
    QString municipio; // empty: none chosen
    QString participacao;
};
std::optional<RecusaLinha> CriticaInclusaoDestino(const QList<LinhaDestinoTela>& linhas, const NovoDestino& novo);

// A sector line as the list holds it: the use's code, the use as "group - use" and its share.
struct LinhaSetorTela {
    qint64 idUso = 0;
    QString uso;
    QVariant participacao;
};
// A use is declared once: told by its code, since the text a line shows may have been emptied before it was
// added.
std::optional<RecusaLinha> CriticaInclusaoUso(const QList<LinhaSetorTela>& linhas, std::optional<qint64> uso,
                                              const QString& participacao);

// The checks before a save, in their order.
enum class AlvoDistribuicao { Mina, Minerio, Destinos, Setores };
struct EntradaCriticaDistribuicao {
    bool minaEscolhida = false;
    bool minerioEscolhido = false;
    bool destinosHabilitados = true;
    QList<QVariant> destinos; // the shares
    QList<QVariant> setores;
    // Whether the kind declares its sectors: without them none is asked for.
    bool setoresPedidos = true;
};
struct FalhaDistribuicao {
    QString mensagem;
    int icone = 0;
    AlvoDistribuicao alvo = AlvoDistribuicao::Mina;
};
std::optional<FalhaDistribuicao> CriticaDistribuicao(const EntradaCriticaDistribuicao& e);

} // namespace zev::mineracao
