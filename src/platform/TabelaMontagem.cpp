/*
 * Turns the text of the mount table into Montagem records and answers questions about paths by
 * comparing names with the mount points. MontagensDoSistema does the reading and parsing;
 * VolumesMontados filters its result, and MontagemDe searches it for the deepest match, from which
 * RaizDoVolume and DispositivoMontadoEm each take one field. Nothing is cached, so each call that
 * is not given a list reads the table again and sees the current mounts.
 */
#include "platform/TabelaMontagem.h"

#include "platform/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zev::platform {

namespace {

// The table of one process holds a line for each mount: some hundred kilobytes at most.
constexpr qint64 kTamanhoMaximoTabela = 16 << 20;

// A path as the table writes it: a space, a tab, a line break and a backslash as three octal digits after a backslash.
QString caminhoDaTabela(const QByteArray& campo)
{
    // Bytes are gathered first and decoded together at the end, since one character of a name may
    // take several bytes.
    QByteArray texto;
    for (qsizetype i = 0; i < campo.size(); ++i) {
        if (campo[i] == '\\' && i + 3 < campo.size()) {
            bool ok = false;
            const int codigo = campo.mid(i + 1, 3).toInt(&ok, 8);
            // "\040" becomes byte 32, a space. A backslash that does not start a valid code, as in
            // "\999", is copied as it stands.
            if (ok && codigo < 256) {
                texto += char(codigo);
                i += 3;
                continue;
            }
        }
        texto += campo[i];
    }
    return QFile::decodeName(texto);
}

bool numero(const QByteArray& campo)
{
    return !campo.isEmpty() && std::all_of(campo.begin(), campo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the path is the folder or lies under it.
bool dentroDe(const QString& pasta, const QString& caminho)
{
    // The character after the prefix must be a slash, or "/mnt" would claim "/mnt2/a". The root is
    // excepted because its own slash is already part of the prefix.
    return caminho.startsWith(pasta) &&
           (caminho.size() == pasta.size() || caminho.at(pasta.size()) == u'/' || pasta == QLatin1String("/"));
}

} // namespace

QString TextoDispositivo(quint64 dispositivo)
{
    return QStringLiteral("%1:%2").arg(major(dispositivo)).arg(minor(dispositivo));
}

std::optional<quint64> DispositivoDoTexto(const QString& texto)
{
    const QStringList partes = texto.split(u':');
    bool maior = false;
    bool menor = false;
    // With any number of parts other than two both flags stay false, so "8" and "8:1:2" give
    // nothing while "8:1" gives device 8, 1.
    const uint numeroMaior = partes.size() == 2 ? partes[0].toUInt(&maior) : 0;
    const uint numeroMenor = partes.size() == 2 ? partes[1].toUInt(&menor) : 0;
    if (!maior || !menor)
        return std::nullopt;
    return quint64(makedev(numeroMaior, numeroMenor));
}

QList<Montagem> MontagensDoSistema()
{
    QList<Montagem> montagens;
    const int descritor =
        AbreParaLeitura(QStringLiteral("/proc/self/mountinfo"), nullptr, nullptr, kTamanhoMaximoTabela);
    if (descritor < 0)
        return montagens;
    QFile tabela;
    // Once open succeeds the QFile owns the descriptor and closes it; when it fails the descriptor
    // must be closed here.
    if (!tabela.open(descritor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descritor);
        return montagens;
    }
    // "id parent major:minor root mount-point options [optional fields] - type source super-options"; a line of
    // another form is none.
    for (const QByteArray& linha : tabela.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.split(' ');
        // The optional fields vary in number, so the type is located from the separator. In "40 28
        // 8:2 / /mnt rw shared:5 - ext4 src rw" the separator is field 7 and the type field 8.
        // Finding it at 6 or later also proves that fields 0 to 4, used below, exist.
        const qsizetype separador = campos.indexOf("-", 6);
        if (separador < 0 || separador + 1 >= campos.size() || !numero(campos[0]) || !numero(campos[1]))
            continue;
        const std::optional<quint64> dispositivo = DispositivoDoTexto(QString::fromLatin1(campos[2]));
        if (!dispositivo)
            continue;
        montagens.append({*dispositivo, caminhoDaTabela(campos[4]), QString::fromUtf8(campos[separador + 1])});
    }
    return montagens;
}

QList<Montagem> VolumesMontados()
{
    static const QString kDoSistema[] = {QStringLiteral("/dev"), QStringLiteral("/proc"), QStringLiteral("/sys"),
                                         QStringLiteral("/var/run"), QStringLiteral("/var/lock")};
    const QList<Montagem> montagens = MontagensDoSistema();
    if (montagens.isEmpty())
        return {{0, QStringLiteral("/"), QString()}};
    QList<Montagem> volumes;
    for (const Montagem& m : montagens) {
        const bool doSistema = std::any_of(std::begin(kDoSistema), std::end(kDoSistema),
                                           [&m](const QString& pasta) { return dentroDe(pasta, m.ponto); });
        if (!doSistema && m.tipo != QLatin1String("rootfs"))
            volumes.append(m);
    }
    return volumes;
}

std::optional<Montagem> MontagemDe(const QString& caminho)
{
    return MontagemDe(caminho, MontagensDoSistema());
}

std::optional<Montagem> MontagemDe(const QString& caminho, const QList<Montagem>& montagens)
{
    const QString alvo = QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
    std::optional<Montagem> achada;
    for (const Montagem& m : montagens)
        if (dentroDe(m.ponto, alvo) && (!achada || m.ponto.size() >= achada->ponto.size()))
            achada = m;
    return achada;
}

QString RaizDoVolume(const QString& caminho)
{
    const std::optional<Montagem> montagem = MontagemDe(caminho);
    return montagem ? montagem->ponto : QString();
}

std::optional<quint64> DispositivoMontadoEm(const QString& caminho)
{
    const std::optional<Montagem> montagem = MontagemDe(caminho);
    return montagem ? std::optional(montagem->dispositivo) : std::nullopt;
}

} // namespace zev::platform
