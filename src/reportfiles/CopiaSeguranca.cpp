#include "reportfiles/CopiaSeguranca.h"

#include "core/BancoDados.h"
#include "platform/Arquivos.h"
#include "platform/Gabinete.h"
#include "platform/Processos.h"
#include "platform/Volumes.h"
#include "reportfiles/CopiaRelatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace zev {

using namespace platform;

namespace {

constexpr int kReservaCopia = 6144;

const QString kSemEspaco = QStringLiteral("Não há espaço disponível em disco para continuar esta operação. \r"
                                          "A geração de cópia de segurança será abortada.");

// The folder's file whose name equals this one regardless of case, as the folder's volume tells within the time limit;
// empty when there is none. A link that leads to a volume that does not answer is not told by the listing: under the
// copy's very name it is found by the name alone, which asks only the folder's volume.
QString mesmoNome(const QDir& pasta, const QString& nome)
{
    for (const EntradaPasta& entrada : PerguntaConteudo(pasta.path()).entradas)
        if (entrada.tipo != TipoEntrada::Pasta && entrada.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta.filePath(entrada.nome);
    struct stat estado {};
    if (::lstat(QFile::encodeName(pasta.filePath(nome)).constData(), &estado) == 0 && S_ISLNK(estado.st_mode))
        return pasta.filePath(nome);
    return {};
}

} // namespace

std::optional<QList<RelatorioGuardado>> RelatoriosGuardados(QSqlError* erro)
{
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT MineradorCPF_CNPJ, Nome, AnoBaseZev FROM tb_Minerador WHERE "
                                    "MineradorCPF_CNPJ <> ? ORDER BY MineradorCPF_CNPJ, AnoBaseZev"),
                     {QStringLiteral("xx.xxx.xxx/xxxx-xx")});
    if (!linhas) {
        ex.entregaErro(erro);
        return std::nullopt;
    }
    QList<RelatorioGuardado> relatorios;
    for (const QVariantList& l : *linhas)
        relatorios.append({l.value(0).toString(), l.value(1).toString(), l.value(2).toString()});
    return relatorios;
}

QString TipoDeclarante(const QString& declarante)
{
    return declarante.trimmed().size() > 14 ? QStringLiteral("J") : QStringLiteral("F");
}

QString RadicalCopiaSeguranca(const ChaveRelatorio& relatorio, const QDateTime& quando)
{
    QString digitos = relatorio.declarante;
    for (const QChar sinal : {u'.', u'/', u'-'})
        digitos.remove(sinal);
    return TipoDeclarante(relatorio.declarante) + digitos.trimmed() + u'(' +
           quando.toString(QStringLiteral("dd-MM-yyyy")) + u'_' + quando.toString(QStringLiteral("hh.mm")) + u')' +
           relatorio.anoBase;
}

GeracaoCopiaSeguranca::GeracaoCopiaSeguranca(QString pastaPrograma, QString pastaDestino)
    : m_pastaPrograma(std::move(pastaPrograma)), m_pastaDestino(std::move(pastaDestino))
{
}

void GeracaoCopiaSeguranca::progride(int progresso, const QString& etapa)
{
    if (aoProgredir)
        aoProgredir(progresso, etapa);
}

bool GeracaoCopiaSeguranca::falhou(const QString& mensagem, bool soDoRelatorio)
{
    m_mensagem = mensagem;
    m_soDoRelatorio = soDoRelatorio;
    return false;
}

bool GeracaoCopiaSeguranca::falhouGravacao(int codigo, const QString& mensagem)
{
    const bool semEspaco = codigo == ENOSPC || codigo == EDQUOT || codigo == EFBIG;
    return falhou(semEspaco ? kSemEspaco + u'\n' + mensagem : mensagem);
}

bool GeracaoCopiaSeguranca::gera(const ChaveRelatorio& relatorio, int linha, const QDateTime& quando)
{
    m_arquivo.clear();
    m_mensagem.clear();
    // The list was read when the screen opened: a report deleted since then gives no copy.
    {
        Execucao ex;
        const QVariant guardado =
            ex.valor(QStringLiteral("SELECT count(*) FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                     {relatorio.declarante, relatorio.anoBase});
        if (!ex.ok())
            return falhou(TextoErro(ex.erro()));
        if (guardado.toLongLong() == 0)
            return falhou(QStringLiteral("Registro não encontrado.") + u'\n' + relatorio.declarante + u' ' +
                              relatorio.anoBase,
                          true);
    }
    progride(5, QStringLiteral("Criando arquivo temporário..."));
    const QDir destino(m_pastaDestino);
    const QString nome = RadicalCopiaSeguranca(relatorio, quando) + QStringLiteral("1.Bak");
    // Asked within a time limit: a volume that stopped answering since the folder was chosen is told as such.
    if (const EstadoCaminho lugar = PerguntaCaminho(m_pastaDestino); !lugar.pasta)
        return falhou(DescreveFalhaGravacao(!lugar.respondeu  ? kVolumeNaoResponde
                                            : lugar.erro == 0 ? ENOTDIR
                                                              : ENOENT,
                                            destino.filePath(nome)));
    PastaProvisoria trabalho(m_pastaPrograma, QStringLiteral("CopiaSeguranca"));
    if (!trabalho.cria())
        return falhouGravacao(trabalho.codigo(), trabalho.erro());
    const QString membro = QStringLiteral("BancoTemp%1.mdb").arg(linha);
    const QString banco = trabalho.arquivo(membro);
    {
        ArquivoProvisorio modelo(banco);
        if (!modelo.copiaDe(QDir(m_pastaPrograma).filePath(QStringLiteral("ZEV2009.001"))) || !modelo.coloca())
            return falhouGravacao(modelo.codigo(), modelo.erro());
    }
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    progride(15, QStringLiteral("Gerando cópia para ") + relatorio.declarante);
    QString erro;
    int codigo = 0;
    if (!CopiaRelatorioBanco(relatorio, banco, &erro, &codigo))
        return codigo != 0 ? falhouGravacao(codigo, erro) : falhou(erro, true);
    progride(17, QStringLiteral("Preparando para compactar o arquivo..."));
    const QString existente = mesmoNome(destino, nome);
    if (!existente.isEmpty() && (!confirmaSubstituicao || !confirmaSubstituicao(existente)))
        return falhou(QStringLiteral("O arquivo %1 já existe e não foi substituído.").arg(existente), true);
    progride(60, QStringLiteral("Iniciando compactação..."));
    const QString gabinete = destino.filePath(nome);
    auto novo = std::make_unique<ArquivoProvisorio>(gabinete);
    if (!EscreveGabinete(*novo, {{membro, banco}}, kReservaCopia, &erro)) {
        // A helper of ours that still holds a file is ended, and the cabinet written once more.
        EncerraProcesso(QStringLiteral("MAKECAB.EXE"), 11);
        novo = std::make_unique<ArquivoProvisorio>(gabinete);
        if (!EscreveGabinete(*novo, {{membro, banco}}, kReservaCopia, &erro))
            return falhouGravacao(novo->codigo(), erro);
    }
    progride(80, QStringLiteral("Conferindo a cópia..."));
    // Read back before it takes the place of a copy of the same name.
    ConteudoGabinete conteudo;
    if (!LeGabinete(novo->caminho(), conteudo, &erro) || conteudo.membros.size() != 1 ||
        conteudo.membros.first().nome != membro || conteudo.membros.first().tamanho != QFileInfo(banco).size())
        return falhou(QStringLiteral("A cópia gravada em %1 não pôde ser conferida.\n").arg(gabinete) + erro);
    if (!novo->coloca())
        return falhouGravacao(novo->codigo(), novo->erro());
    // The old copy under the name in other letter case goes once the new one is whole under its own.
    if (!existente.isEmpty() && QFileInfo(existente).fileName() != nome)
        QFile::remove(existente);
    progride(90, QStringLiteral("Apagando arquivo temporário..."));
    m_arquivo = gabinete;
    return true;
}

} // namespace zev
