#pragma once
// Geographic coordinates typed in degrees, minutes, seconds and tenths of a second: one point (a
// source, a central point) or the numbered corners of an enclosing polygon. Each point is a hemisphere
// ("N" or "S" of the equator), a latitude and a longitude (always west), held as the masked fields show
// them: "07°24'32''3", "__°__'__''_" when empty. The control keeps every point of the record, shows one
// at a time, loads them with a statement the host gives and hands them back one by one; it never
// writes to the database.
//
// The stored points follow the fields: every change of a field rewrites the shown point, and a field
// emptied by the user empties that coordinate of the point (an empty coordinate is stored as empty
// text, never as the mask). The check before saving looks at every stored point, so a point left
// half typed or emptied is shown and refused before the host writes anything.

#include <QColor>
#include <QFont>
#include <QSqlError>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QWidget>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;

namespace zev {

class CampoMascara;

// The coordinate field's mask and its empty text.
inline const QString kMascaraCoordenada = QStringLiteral("##°##'##''#");
inline const QString kCoordenadaVazia = QStringLiteral("__°__'__''_");

enum class ResultadoCoordenada { Vazia, Aceita, Invalida, Maior60 };

// Judges a coordinate text as the entry checks do. Latitudes follow the hemisphere's bound ('N', 'S';
// any other character: no bound); longitudes are always west. A text that is neither empty nor complete
// (prompt characters left among the digits) is invalid.
ResultadoCoordenada AvaliaLatitude(const QString& texto, QChar hemisferio);
ResultadoCoordenada AvaliaLongitude(const QString& texto);

class UCCoordenadas : public QWidget {
    Q_OBJECT
public:
    explicit UCCoordenadas(QWidget* parent = nullptr, const QString& nome = QStringLiteral("UCCoordenadas"));

    // Field checks, run when a field is left, a hemisphere chosen, a tool-bar button clicked and by the
    // check before saving. True when the field is empty or acceptable; otherwise the message was shown
    // and the field has the focus.
    bool Controle_mskLatitude_LostFocus();
    bool Controle_mskLongitude_LostFocus();

    // Empties the control: point 1, empty fields, no hemisphere, no stored points.
    void LimpaCoordenadas();

    // Loads the points of a record from a statement (bound values in order) whose rows, in point order,
    // carry Posicionamento, Latitude and Longitude, and shows point 1. False with erro() on an empty
    // statement (10000) or a database error.
    bool MontaCoordenadas(const QString& sql, const QVariantList& valores = {});
    QSqlError erro() const { return m_erro; }

    // Number of points; 0 when the only point has an empty field.
    int Count();
    // The point shown.
    int contar() const;

    // The check before saving: the shown point's fields, then every stored point (each complete, inside
    // the country, minutes and seconds below 60). On the first failure the offending point is shown,
    // the message given and false returned.
    bool VerificaNulidadeCoordenada();
    // False (and the shown point removed) when the shown point repeats another stored one.
    bool CheckaCoordenadas();

    // Point i (from 1): "N" or "S" (empty beyond the points); latitude and longitude texts ("Ponto não
    // existente." and empty text beyond the points).
    QString vPosicaoEquador(int indice) const;
    QString vLatidute(int indice) const;
    QString vLongitude(int indice) const;

    // Rewrites the shown point in the stored points from the fields.
    void ArmazenaPonto();

    // Title of the control's messages.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QString CaptionFrame() const;
    void setCaptionFrame(const QString& texto);
    bool HabilitaBotoes() const { return m_habilitaBotoes; }
    void setHabilitaBotoes(bool habilitar);
    bool HabilitaPontos() const { return m_habilitaPontos; }
    void setHabilitaPontos(bool habilitar);
    // Width of the frame, in twips.
    double ScaleWidth() const { return m_scaleWidth; }
    void setScaleWidth(double twips);
    // Kept and stored only: writing them changes nothing on the screen.
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& cor) { m_backColor = cor; }
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor& cor) { m_foreColor = cor; }
    bool Enabled() const { return m_enabled; }
    void setEnabledGuardado(bool habilitado) { m_enabled = habilitado; }
    QFont Font() const { return m_fonte; }
    void setFontGuardada(const QFont& fonte) { m_fonte = fonte; }
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int estilo) { m_backStyle = estilo; }
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int estilo) { m_borderStyle = estilo; }

    void LePropriedades(const QVariantHash& propriedades);
    QVariantHash GravaPropriedades() const;

    // A tool-bar click: 1 "Incluir Ponto", 3 "Excluir Ponto", 5 "Retroceder", 7 "Avançar".
    void ToolbarMovCoord_ButtonClick(int indice);
    QAction* botao(int indice) const;

    CampoMascara* mskLatitude() const { return m_mskLatitude; }
    CampoMascara* mskLongitude() const { return m_mskLongitude; }
    QRadioButton* optNorte() const { return m_optNorte; }
    QRadioButton* optSul() const { return m_optSul; }
    QLineEdit* txtNumeroPontos() const { return m_txtNumeroPontos; }
    QToolBar* ToolbarMovCoord() const { return m_toolbar; }

Q_SIGNALS:
    void Change();
    void NovoPonto();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    enum class Campo { Latitude, Longitude };

    QString hemisferioEscolhido() const; // "S" when optSul is chosen, otherwise "N"
    bool algumHemisferio() const;
    void escolheHemisferio(const QString& posicao);
    void mostraPonto(int k);
    void defineNumero(int n);
    bool vazio(const CampoMascara* campo) const;
    void removePonto(int n);
    bool VerificaPontoRepetido();
    bool verificaCampo(Campo campo);
    void mensagem(const QString& texto, int estilo);
    void mskLatitude_Change();
    void mskLongitude_Change();
    void campo_TeclaPressionada(CampoMascara* campo, int& codigoTecla);
    void campo_TeclaDigitada(CampoMascara* campo, int& caractere);
    void opcao_Click();
    void ajustaLayout();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QGroupBox* m_fraCoordenadas = nullptr;
    QGroupBox* m_fraNumPontos = nullptr;
    QLineEdit* m_txtNumeroPontos = nullptr;
    QRadioButton* m_optNorte = nullptr;
    QRadioButton* m_optSul = nullptr;
    QButtonGroup* m_grupoHemisferio = nullptr;
    QGroupBox* m_fraLatitude = nullptr;
    QGroupBox* m_fraLongitude = nullptr;
    CampoMascara* m_mskLatitude = nullptr;
    CampoMascara* m_mskLongitude = nullptr;
    QToolBar* m_toolbar = nullptr;
    QList<QAction*> m_botoes; // indices 1 to 7, separators included

    QStringList m_colPosicionamento;
    QStringList m_colLatitude;
    QStringList m_colLongitude;
    bool m_blnCarregando = false;
    int m_intUltimoBotao = 0;
    bool m_verificando = false;

    QString m_caption = QStringLiteral("");
    bool m_habilitaBotoes = true;
    bool m_habilitaPontos = true;
    double m_scaleWidth = 9440;
    QColor m_backColor = QColor(Qt::black);
    QColor m_foreColor = QColor(Qt::black);
    bool m_enabled = false;
    QFont m_fonteAmbiente; // the host's font when the control was placed
    QFont m_fonte;
    int m_backStyle = 0;
    int m_borderStyle = 0;
    int m_ultimoCount = 0;
    QSqlError m_erro;
};

} // namespace zev
