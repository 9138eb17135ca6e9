#pragma once
// The list grid: a read-only grid over the rows of a query, sharing one current record with the
// screen the way a data grid shares it with its data control. Moving the current record, by the user
// or by code, raises RegistroMovido; the screen then shows the record. A screen declares one as a row of
// its layout (TipoControle::GradeLista) and opens it on a named data command (ComandosDados) for the
// report key, with its own conditions and order, or on a statement of its own with its values bound:
//
//     auto* grade = layout.controle<GradeLista>("DataGridDabosMina");
//     grade->defineColunas({{"DescMina", "Mina", 3000}, {"DescMunicipio", "Município", 2500}});
//     connect(grade, &GradeLista::RegistroMovido, this, &frmMinDadBas::AdodcDadosMina_RegistroMovido);
//     grade->abreComando(chave, "MinasDadosBasicos", {}, "DescMina COLLATE PTBR");
//     ... grade->campo("IdMina") ...   layout.mostra(grade->registroAtual());
//
// Refills are guarded: a move raised while a RegistroMovido handler runs (the handler requeries or
// moves the list) changes the position but raises no second, nested RegistroMovido.
//
// The list holds the rows it shows, moved to or read through campo(): opening it keeps its first rows (more than
// the grid shows) and counts the rest, so the grid's rows and totalRegistros() are the query's whole count from the
// start; a later block runs the query again and keeps the rows up to it. A long list opened by groups (abreGrupos)
// reads each block by itself. A screen that writes the listed rows refills the list after writing.

#include "controls/TabelaImpressa.h"
#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "core/ConsultaLista.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

class QTableView;

namespace zev {

class LargurasColunas;
class ModeloLista;

struct ColunaLista {
    QString campo; // column of the query
    QString legenda;
    int larguraTwips = 1000;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    // A cell equal to the one above it is shown blank, so that a text repeated from row to row reads as one
    // merged cell.
    bool mescla = false;
    // The pattern a number is shown in ("##,##0"); empty: the value as it comes. A cell without a value stays
    // empty.
    QString formato;
    // With mescla: blank only while every merged column listed before it is blank too, so that a title repeated
    // under another mine is shown again.
    bool mesclaSeguida = false;
};

class GradeLista : public QWidget {
    Q_OBJECT

public:
    // Why the current record moved (the values of the data control's move event).
    enum Motivo : int {
        adRsnRequery = 7,
        adRsnMove = 10,
        adRsnMoveFirst = 12,
        adRsnMoveNext = 13,
        adRsnMovePrevious = 14,
        adRsnMoveLast = 15,
    };

    explicit GradeLista(QWidget* parent = nullptr);
    ~GradeLista() override;

    // The columns shown, in this order; the query's other columns stay readable through campo().
    void defineColunas(const QVector<ColunaLista>& colunas);

    // Runs the query with its values bound in order and lists every row; the first row becomes the
    // current record. False (and an empty list) when the query fails; ultimoErro() tells why.
    bool abre(const QString& sql, const QVariantList& valores = {}, const QSqlDatabase& db = Conexao());
    // The same with a named data command over the shared connection, restricted to the report and the
    // conditions; an order (ORDER BY terms over the command's columns) replaces the command's own.
    bool abreComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes = {},
                     const QString& ordem = {});
    // A long list by groups of rows: the first statement gives each group's key (its first column, bound as it
    // comes) and number of rows (its second), in the list's order; the second reads a stretch of one group's rows
    // in the list's order, with the group's key, the number of rows and the rows to skip bound to its last three
    // "?" (after its own values: "... LIMIT ? OFFSET ?"). Only the rows shown or asked for are read, each block
    // from the few groups it spans. With a count statement (consultas.contagem), the first statement gives the
    // groups' keys alone and a group's rows are counted when the list first reaches it: the grid holds the rows of
    // the groups counted (registrosContados()) and counts on as it is scrolled on.
    bool abreGrupos(const ConsultaPorGrupos& consultas, const QSqlDatabase& db = Conexao());
    // Runs the same query again (the rows may have changed); the first row becomes current.
    bool reconsulta();
    void fecha();
    QSqlError ultimoErro() const { return m_erro; }

    // The list's whole count (a list counting its groups as it reaches them counts the rest first).
    int totalRegistros() const;
    // The rows the list holds so far: the whole count but for a list counting its groups as it reaches them, where
    // it grows as the grid scrolls on or a row further on is asked for; none only when the list is empty.
    int registrosContados() const;
    // The rows read from the query so far.
    int linhasLidas() const;
    bool vazia() const { return registrosContados() == 0; }
    // The current record's row, -1 before the first (bof) and totalRegistros() after the last (eof).
    int linhaAtual() const { return m_posicao; }
    bool bof() const { return vazia() || m_posicao < 0; }
    bool eof() const { return vazia() || m_posicao >= registrosContados(); }
    bool temRegistroAtual() const { return !bof() && !eof(); }

    // The columns that name a row's record (its key among the list's columns).
    void defineChave(const QStringList& colunas) { m_chave = colunas; }
    const QStringList& chave() const { return m_chave; }
    // The key's values in a row, in the order of chave().
    QVariantList valoresChave(int linha) const;
    // Whether the list still lists the record of a row it holds: its statement, run again for that row's key alone,
    // gives it. False on a failed read (ultimoErro() tells why).
    bool aindaListado(int linha, bool& listado);
    // Asked before a move to a row shows it (the user's, or code's with adRsnMove): the row the move goes on to, the
    // one asked or where its record stands once the list was read again on the way (a save); none, the move raises
    // no RegistroMovido and the list stays on the record the screen shows (the row's record was dealt with otherwise:
    // told gone, or the user stayed on the record shown).
    void defineConferencia(std::function<std::optional<int>(int linha)> confere) { m_confere = std::move(confere); }
    // The move asked about is code's (moveTo, localiza), not the user's gesture on the list.
    bool movePorCodigo() const { return m_porCodigo; }
    // The row of the list whose key (chave()) has these values, looked for from a row on; none when the list holds
    // none such.
    std::optional<int> linhaDaChave(const QVariantList& valores, int perto = 0) const;

    // A column of the current record (null without one) or of any row.
    QVariant campo(const QString& nome) const;
    QVariant campo(int linha, const QString& nome) const;
    // The current record whole (no field without one), as a screen's layout shows it.
    QSqlRecord registroAtual() const;

    void moveFirst();
    void moveLast();
    void moveNext();     // past the last row: eof
    void movePrevious(); // before the first row: bof
    void moveTo(int linha, int motivo = adRsnMove);
    // Searches from the current record forward for the first row whose column equals the value (as
    // text); moves there and returns true, or moves to eof and returns false.
    bool localiza(const QString& nomeCampo, const QVariant& valor);

    TabelaImpressa tabela() const;
    QTableView* visao() const;

Q_SIGNALS:
    void RegistroMovido(int motivo);
    // A left click anywhere in the list: on a row, below the last one, in an empty list; not one whose move to
    // another row was refused.
    void CliqueGrade();
    void DuploCliqueGrade();
    void MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void posiciona(int linha, int motivo);
    // The frame asked about a move to the row (defineConferencia): false, the move is refused; else the row it goes
    // on to.
    bool confere(int& linha);
    // The row made the current record's, and the move told.
    void vai(int linha, int motivo);
    // The view's current row made the current record's, without a move.
    void marcaLinhaAtual();
    void aplicaColunas();
    int indiceCampo(const QString& nome) const;

    ModeloLista* m_modelo = nullptr;
    QTableView* m_visao = nullptr;
    LargurasColunas* m_larguras = nullptr;
    QVector<ColunaLista> m_colunas;
    // Fills the model from what the list was opened on, filling the error.
    std::function<void(QSqlError& erro)> m_carga;
    // Whether what the list was opened on still gives a row with the key's values (the row's group given).
    std::function<bool(const QVariantList& valores, const QVariant& grupo, QSqlError& erro)> m_listado;
    QStringList m_chave;
    std::function<std::optional<int>(int linha)> m_confere;
    QSqlError m_erro;
    int m_posicao = -1;
    int m_emissoes = 0;
    bool m_sincronizando = false;
    bool m_pressionada = false; // the left button went down in the list
    bool m_recusada = false;    // the move that press made was refused
    bool m_porCodigo = false;   // the row is moved by moveTo or localiza
};

} // namespace zev
