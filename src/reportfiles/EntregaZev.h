#pragma once
// The delivery file and its receipt. The delivery file is a cabinet holding one database, a copy of the
// empty template ZEV2009.001 filled with the report's rows, named by the stem and ".mdb"; its header
// reserve carries the version tag. The receipt (".PRO") is the HTML page the agency's server completes.
// Both are made in the work folder under unfinished names and then copied into the folder the user chose;
// the work copies go only after the copies there were read back equal, and they take their final names in
// the work folder when they stay there. A pair of the same name where they go is replaced as a pair, under the record
// that lets the next start or build finish or undo a build stopped halfway (core/ParEntrega.h); each build first
// finishes or undoes what the record holds.

#include "core/ChaveRelatorio.h"
#include "core/ParEntrega.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zev {

inline const QByteArray kTagVersao = QByteArrayLiteral("zevv3.0100");
constexpr int kReservaGabinete = 6144;

// The declarant id's digits, then day, month, year, hour and minute of the build.
QString NomeArquivoEntrega(const QString& declarante, const QDateTime& quando);

// Where a build keeps its files when they cannot reach the chosen folder: "Copia de Seguranca" of the program
// folder, or of the user's own data folder when the program folder cannot be written. The build itself works in
// a folder of its own in the temporary place of the same folder (see PastaTemporaria).
QString PastaGuardaEntrega(const QString& pastaPrograma);

// The receipt page of a report (the pieces of the agency's layout, with the values written in). False
// with *erro filled when the database cannot be read.
struct DadosRecibo {
    QString id;   // the declarant id as stored, with its mask
    QString nome; // the declarant's name
    int anoBase = 0;
};
bool GeraPaginaRecibo(const DadosRecibo& dados, QString& pagina, QString* erro = nullptr);
// Writes the page in Windows-1252, exactly, to the path.
bool GeraFile(const DadosRecibo& dados, const QString& caminhoPro, QString* erro = nullptr);

struct FalhaEntrega {
    enum class Tipo { Copia, Arquivo };
    Tipo tipo = Tipo::Arquivo;
    QString mensagem;
};

class GeracaoEntrega {
public:
    GeracaoEntrega(DadosRecibo relatorio, QString pastaPrograma, QString pastaDestino);

    // Progress (0 to 100) and the status text of the step under way, as each step begins.
    void aoProgredir(std::function<void(int progresso, const QString& status)> acao)
    {
        m_aoProgredir = std::move(acao);
    }

    // The build. False when a step failed: falha() says what to tell the user (the cause in the program's
    // words, the system's text after it), and the files made so far are kept in the keeping folder when they
    // are the only copy of the delivery. Nothing else of the build outlives it.
    bool GeraArquivoEnvio();

    const std::optional<FalhaEntrega>& falha() const { return m_falha; }
    // What the build did first with the deliveries a record held, stopped halfway before: to tell the user.
    const Retomada& retomada() const { return m_retomada; }
    QString strNomeArquivo() const { return m_stem; }
    QString strCaminhoZev() const { return m_caminhoZev; }
    QString strCaminhoPro() const { return m_caminhoPro; }
    QString strCaminhoFinal() const { return m_caminhoFinal; }

private:
    bool gera();
    // The delivery file, and its receipt when there is one, moved to the keeping folder under their final names, in
    // place of a pair of the same name there; false with *erro when they cannot be kept there (the work folder goes
    // with the build).
    bool mantemPar(bool comRecibo, QString* erro);
    bool PreparaBanco(const QString& banco);
    bool CompactaBanco(const QString& banco, const QString& gabinete);
    bool IncluiVersao(const QString& gabinete);
    bool CopiaParaDestino();
    void progride(int progresso, const QString& status = QString());
    bool falhou(const QString& mensagem, FalhaEntrega::Tipo tipo = FalhaEntrega::Tipo::Arquivo);

    DadosRecibo m_relatorio;
    ChaveRelatorio m_chave;
    QString m_pastaPrograma;
    QString m_pastaDestino;
    QString m_pastaTrabalho;
    QString m_pastaGuarda;
    QString m_stem;
    QString m_caminhoZev;
    QString m_caminhoPro;
    QString m_caminhoFinal;
    QString m_zevEmCurso;
    QString m_proEmCurso;
    qint64 m_tamanhoBanco = 0;
    std::optional<FalhaEntrega> m_falha;
    Retomada m_retomada;
    std::function<void(int, const QString&)> m_aoProgredir;
};

} // namespace zev
