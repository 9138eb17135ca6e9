#include "platform/Arquivos.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zev::platform {

namespace {

constexpr qint64 kBloco = 1 << 20;

MeioGravacao& meio()
{
    static MeioGravacao atual;
    return atual;
}

int perguntaAoMeio(const QString& caminho, qint64 tamanho)
{
    return meio() ? meio()(caminho, tamanho) : 0;
}

// Six letters or digits, as the temporary names of interrupted writes end.
QString sufixoAleatorio()
{
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString sufixo;
    for (int i = 0; i < 6; ++i)
        sufixo += QLatin1Char(kLetras[QRandomGenerator::global()->bounded(int(sizeof(kLetras) - 1))]);
    return sufixo;
}

QString textoDoSistema(int codigo, const QString& textoSistema)
{
    return QStringLiteral("Mensagem do sistema: ") + (textoSistema.isEmpty() ? qt_error_string(codigo) : textoSistema);
}

} // namespace

QString DescreveFalhaGravacao(int codigoSistema, const QString& caminho, const QString& textoSistema)
{
    QString causa;
    switch (codigoSistema) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        causa = QStringLiteral("Não há espaço disponível em disco para gravar o arquivo %1.");
        break;
    case EACCES:
    case EPERM:
        causa = QStringLiteral("Acesso negado: não há permissão para gravar o arquivo %1.");
        break;
    case EROFS:
        causa = QStringLiteral("A unidade é somente para leitura: não é possível gravar o arquivo %1.");
        break;
    default:
        causa = QStringLiteral("Não foi possível gravar o arquivo %1.");
        break;
    }
    return causa.arg(caminho) + QLatin1Char('\n') + textoDoSistema(codigoSistema, textoSistema);
}

QString DescreveFalhaLeitura(int codigoSistema, const QString& caminho)
{
    return QStringLiteral("Não foi possível ler o arquivo %1.").arg(caminho) + QLatin1Char('\n') +
           textoDoSistema(codigoSistema, QString());
}

int CausaRecusaGravacao(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    const QStorageInfo unidade(arquivo.exists() ? arquivo.absoluteFilePath() : arquivo.absolutePath());
    return unidade.isValid() && unidade.isReadOnly() ? EROFS : EACCES;
}

ArquivoProvisorio::ArquivoProvisorio(QString destino) : m_destino(std::move(destino)) {}

ArquivoProvisorio::~ArquivoProvisorio()
{
    if (m_descritor >= 0)
        ::close(m_descritor);
    if (!m_colocado && !m_provisorio.isEmpty())
        ::unlink(QFile::encodeName(m_provisorio).constData());
}

bool ArquivoProvisorio::falhou(int codigo, const QString& caminho, bool leitura)
{
    m_falhou = true;
    m_erro = leitura ? DescreveFalhaLeitura(codigo, caminho) : DescreveFalhaGravacao(codigo, caminho);
    return false;
}

bool ArquivoProvisorio::abre()
{
    if (m_falhou || m_concluido)
        return false;
    if (m_descritor >= 0)
        return true;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const QString nome = m_destino + QLatin1Char('.') + sufixoAleatorio();
        if (const int recusa = perguntaAoMeio(nome, 0); recusa != 0)
            return falhou(recusa, m_destino);
        m_descritor = ::open(QFile::encodeName(nome).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descritor >= 0) {
            m_provisorio = nome;
            return true;
        }
        if (errno != EEXIST)
            return falhou(errno, m_destino);
    }
    return falhou(EEXIST, m_destino);
}

bool ArquivoProvisorio::grava(const QByteArray& dados)
{
    if (!abre())
        return false;
    const char* p = dados.constData();
    qint64 faltam = dados.size();
    while (faltam > 0) {
        const qint64 parte = std::min(faltam, kBloco);
        if (const int recusa = perguntaAoMeio(m_provisorio, m_tamanho + parte); recusa != 0)
            return falhou(recusa, m_destino);
        const ssize_t escritos = ::write(m_descritor, p, static_cast<size_t>(parte));
        if (escritos < 0) {
            if (errno == EINTR)
                continue;
            return falhou(errno, m_destino);
        }
        p += escritos;
        faltam -= escritos;
        m_tamanho += escritos;
    }
    return true;
}

bool ArquivoProvisorio::copiaDe(const QString& origem)
{
    if (!abre())
        return false;
    const int entrada = ::open(QFile::encodeName(origem).constData(), O_RDONLY | O_CLOEXEC);
    if (entrada < 0)
        return falhou(errno, origem, true);
    QByteArray bloco(kBloco, Qt::Uninitialized);
    bool copiou = true;
    for (;;) {
        const ssize_t lidos = ::read(entrada, bloco.data(), static_cast<size_t>(bloco.size()));
        if (lidos == 0)
            break;
        if (lidos < 0) {
            if (errno == EINTR)
                continue;
            copiou = falhou(errno, origem, true);
            break;
        }
        if (!grava(QByteArray::fromRawData(bloco.constData(), lidos))) {
            copiou = false;
            break;
        }
    }
    ::close(entrada);
    return copiou;
}

bool ArquivoProvisorio::conclui()
{
    if (m_concluido)
        return true;
    if (!abre())
        return false;
    // A medium that takes the bytes lazily tells that it is full only here.
    if (::fsync(m_descritor) != 0)
        return falhou(errno, m_destino);
    const int descritor = m_descritor;
    m_descritor = -1;
    if (::close(descritor) != 0)
        return falhou(errno, m_destino);
    m_concluido = true;
    return true;
}

bool ArquivoProvisorio::coloca()
{
    if (!conclui())
        return false;
    if (::rename(QFile::encodeName(m_provisorio).constData(), QFile::encodeName(m_destino).constData()) != 0)
        return falhou(errno, m_destino);
    m_colocado = true;
    return true;
}

bool GravaArquivo(const QString& destino, const QByteArray& dados, QString* erro)
{
    ArquivoProvisorio arquivo(destino);
    if (arquivo.grava(dados) && arquivo.coloca())
        return true;
    if (erro != nullptr)
        *erro = arquivo.erro();
    return false;
}

bool CopiaArquivo(const QString& origem, const QString& destino, QString* erro)
{
    ArquivoProvisorio arquivo(destino);
    if (arquivo.copiaDe(origem) && arquivo.coloca())
        return true;
    if (erro != nullptr)
        *erro = arquivo.erro();
    return false;
}

void DefineMeioGravacao(MeioGravacao novo)
{
    meio() = std::move(novo);
}

} // namespace zev::platform
