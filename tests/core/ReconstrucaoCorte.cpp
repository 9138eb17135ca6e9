/*
 * Replays a log of file calls on a model of a folder and works out what the disk could hold if the
 * power failed along the way. Paths lead to numbered nodes, each with its content now and its
 * content at the last sync; changes of names and writes wait in two lists until a sync makes them
 * durable. registraInicial() must run before percorre(), which looks up in its entries what the
 * log opens. At each step that matters percorre() calls pontoDeCorte(), which hands each new state
 * to m_visita, while confereConfirmado() collects digests of the database as committed.
 */
#include "ReconstrucaoCorte.h"

#include "RegistroGravacoes.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace zev::teste {

using namespace registro;

QList<Registro> LeRegistro(const QByteArray& bytes)
{
    QList<Registro> registros;
    const auto* inicio = reinterpret_cast<const unsigned char*>(bytes.constData());
    // Each record is a fixed header, then the path, the other path and the data, in that order and
    // with the lengths the header gives. A tail shorter than a header ends the loop.
    for (qsizetype i = 0; i + qsizetype(kTamanhoCabeca) <= bytes.size();) {
        const Cabeca cabeca = LeCabeca(inicio + i);
        i += kTamanhoCabeca;
        Registro r;
        r.tipo = cabeca.tipo;
        r.fd = cabeca.fd;
        r.a = cabeca.a;
        r.b = cabeca.b;
        r.caminho = QString::fromUtf8(bytes.mid(i, cabeca.tamanhoCaminho));
        i += cabeca.tamanhoCaminho;
        r.outro = QString::fromUtf8(bytes.mid(i, cabeca.tamanhoOutro));
        i += cabeca.tamanhoOutro;
        r.dados = bytes.mid(i, cabeca.tamanhoDados);
        i += cabeca.tamanhoDados;
        registros << r;
    }
    return registros;
}

namespace {

bool Abaixo(const QString& caminho, const QString& pasta)
{
    // The slash right after the prefix is what counts: "/r/ab" is not below "/r/a", and a folder
    // is not below itself. The size test comes first so that at() stays in range.
    return caminho.size() > pasta.size() && caminho.startsWith(pasta) && caminho.at(pasta.size()) == u'/';
}

// Works on whichever map it is given: the names now, the durable ones, or a copy for one cut.
// Nodes are never deleted, so a removed name leaves its node valid for open descriptors and for
// maps that still have it.
void Aplica(Entradas& entradas, const MudancaNome& m)
{
    switch (m.tipo) {
    case MudancaNome::Cria:
        entradas.insert(m.caminho, m.no);
        break;
    case MudancaNome::Remove:
        entradas.remove(m.caminho);
        break;
    case MudancaNome::Renomeia: {
        // With no source in this map there is nothing to move, and the target must not be cleared
        // either.
        if (!entradas.contains(m.caminho))
            break;
        // A rename replaces its target, so the target and whatever lay below it go first;
        // otherwise old entries would mix with the moved ones.
        for (auto it = entradas.begin(); it != entradas.end();)
            it = (it.key() == m.outro || Abaixo(it.key(), m.outro)) ? entradas.erase(it) : std::next(it);
        // Collected apart, so that the loop does not meet its own insertions. Renaming "/r/a" to
        // "/r/b" turns "/r/a/x" into "/r/b" + "/x", with the same node.
        Entradas movidas;
        for (auto it = entradas.begin(); it != entradas.end();) {
            if (it.key() == m.caminho || Abaixo(it.key(), m.caminho)) {
                movidas.insert(m.outro + it.key().mid(m.caminho.size()), it.value());
                it = entradas.erase(it);
            } else
                ++it;
        }
        entradas.insert(movidas);
        break;
    }
    }
}

void AplicaDados(QByteArray& conteudo, const Registro& r)
{
    if (r.tipo == kTrunca) {
        // r.a is the new length here; a file made longer is filled with zeros.
        conteudo.resize(r.a, '\0');
        return;
    }
    // r.a is the offset here. Writing 3 bytes at 6 into a file of 4 makes it 9 long, with bytes 4
    // and 5 zero. A write inside the file never shortens it.
    if (conteudo.size() < r.a + r.dados.size())
        conteudo.resize(r.a + r.dados.size(), '\0');
    memcpy(conteudo.data() + r.a, r.dados.constData(), static_cast<size_t>(r.dados.size()));
}

} // namespace

QByteArray Resumo(const QByteArray& dados)
{
    return QCryptographicHash::hash(dados, QCryptographicHash::Sha1);
}

void Reconstrucao::registraInicial()
{
    const auto acrescenta = [this](const QString& caminho, bool pasta, const QByteArray& conteudo) {
        No no;
        no.pasta = pasta;
        // What is on the disk at the start counts as synced, so no cut can lose it.
        no.duravel = no.atual = conteudo;
        struct stat estado {};
        if (::lstat(QFile::encodeName(caminho).constData(), &estado) == 0)
            no.inode = estado.st_ino;
        m_nos << no;
        m_entradas.insert(caminho, int(m_nos.size() - 1));
    };
    // The root needs an entry of its own, for the log may open it to sync it; materializa() leaves
    // it out of the states.
    acrescenta(m_raiz, true, {});
    QDirIterator it(m_raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        QFile f(info.filePath());
        acrescenta(info.filePath(), info.isDir(),
                   info.isDir() || !f.open(QIODevice::ReadOnly) ? QByteArray() : f.readAll());
    }
    // The order matters: the first state is built from these entries, and the database found at
    // the start is a committed one unless its journal is live.
    m_duraveis = m_entradas;
    m_inicial = materializa(m_entradas, {});
    confereConfirmado();
}

Estado Reconstrucao::materializa(const Entradas& entradas, const QSet<int>& aplicados, bool atual) const
{
    Estado estado;
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it) {
        if (it.key() == m_raiz)
            continue;
        const QString relativo = it.key().mid(m_raiz.size() + 1);
        const No& no = m_nos.at(it.value());
        if (no.pasta) {
            estado.pastas.insert(relativo);
            continue;
        }
        estado.inodes.insert(relativo, no.inode);
        // With atual set, the content is the one the running program sees, whatever has been
        // synced.
        if (atual) {
            estado.arquivos.insert(relativo, no.atual);
            continue;
        }
        QByteArray conteudo = no.duravel;
        // Goes through the pending list and not the set, which has no order: overlapping writes
        // must be applied as they were logged.
        for (const int i : m_pendentesDados)
            if (aplicados.contains(i) && m_noDoRegistro.value(i) == it.value())
                AplicaDados(conteudo, m_registros.at(i));
        estado.arquivos.insert(relativo, conteudo);
    }
    return estado;
}

// The states of a power cut now: the changes of name not yet synced in their folders lost or kept in their order
// (a journaling medium keeps them in order), and the writes not yet synced lost, the first half of them kept, or
// all kept.
void Reconstrucao::pontoDeCorte(const QString& onde)
{
    const qsizetype nomes = m_pendentesNome.size(), dados = m_pendentesDados.size();
    // Losing all and keeping all come first so that the limit of six cannot drop them. Ten changes
    // give 0, 10, 1, 2, 3, 4; with none pending, 0 comes twice and the second is dropped as
    // already seen.
    QList<qsizetype> escolhasNomes{0, nomes};
    for (qsizetype j = 1; j < nomes && escolhasNomes.size() < 6; ++j)
        escolhasNomes << j;
    // The writes not synced that reach the medium: none, the first half, all; and, where several files have such
    // writes, those of one file alone (the medium orders writes to different files as it likes).
    QList<std::pair<QString, QSet<int>>> escolhasDados;
    QMap<int, QSet<int>> porArquivo;
    QSet<int> metade, todas;
    for (qsizetype i = 0; i < dados; ++i) {
        const int r = m_pendentesDados.at(i);
        porArquivo[m_noDoRegistro.value(r)].insert(r);
        todas.insert(r);
        // Rounded down: of 5 writes the first 2. With a single write the half is empty and equals
        // the first choice.
        if (i < dados / 2)
            metade.insert(r);
    }
    escolhasDados << std::pair(QStringLiteral("none of %1 writes").arg(dados), QSet<int>())
                  << std::pair(QStringLiteral("%1 of %2 writes").arg(dados / 2).arg(dados), metade)
                  << std::pair(QStringLiteral("all %1 writes").arg(dados), todas);
    if (porArquivo.size() > 1)
        for (auto it = porArquivo.cbegin(); it != porArquivo.cend(); ++it)
            escolhasDados << std::pair(QStringLiteral("the %1 writes of one file of %2").arg(it->size()).arg(dados),
                                       *it);
    for (const qsizetype j : escolhasNomes)
        for (const auto& [texto, mantidas] : std::as_const(escolhasDados)) {
            // Counts every combination tried, repeated ones included.
            ++m_candidatos;
            // A file's content follows from its last sync and the writes kept since, the first of its writes in
            // every choice: the state is known by them.
            Entradas entradas = m_duraveis;
            // Changes of names are kept only as a prefix, on top of the durable names, so a later
            // one never survives without those before it.
            for (qsizetype i = 0; i < j; ++i)
                Aplica(entradas, m_pendentesNome.at(i));
            QHash<int, int> porNo;
            for (const int r : mantidas)
                ++porNo[m_noDoRegistro.value(r)];
            // The mark leads the key, so the same files before and after it are two states. Then
            // each path adds node, syncs and writes kept: 3:2:1 is node 3, synced twice, with one
            // later write.
            QByteArray chave = m_feito ? "1" : "0";
            for (auto it = entradas.cbegin(); it != entradas.cend(); ++it)
                chave += it.key().toUtf8() + '\0' + QByteArray::number(it.value()) + ':' +
                         QByteArray::number(m_nos.at(it.value()).versao) + ':' +
                         QByteArray::number(porNo.value(it.value())) + '\n';
            if (m_vistos.contains(Resumo(chave)))
                continue;
            // Recorded even when nobody visits, so that repeats are recognised either way.
            m_vistos.insert(Resumo(chave));
            if (!m_visita)
                continue;
            Estado estado = materializa(entradas, mantidas);
            estado.depoisDeFeito = m_feito;
            estado.descricao =
                QStringLiteral("%1, %2 of %3 renames kept, %4 kept").arg(onde).arg(j).arg(nomes).arg(texto);
            m_visita(estado);
        }
}

void Reconstrucao::confereConfirmado()
{
    const QString banco = m_raiz + u'/' + kBanco;
    const int diario = m_entradas.value(banco + QStringLiteral("-journal"), -1);
    if (diario >= 0) {
        const QByteArray& cabeca = m_nos.at(diario).atual;
        // A journal whose first 8 bytes are not all zero is live: the transaction is still open
        // and the database may be half written. One that is missing, shorter or zeroed means
        // committed.
        if (cabeca.size() >= 8 && cabeca.left(8) != QByteArray(8, '\0'))
            return;
    }
    const int no = m_entradas.value(banco, -1);
    // The node and its count of writes stand for the content, since each change to it raises the
    // count; an unchanged database is not hashed again.
    if (no < 0 || m_bancoConfirmado == std::pair(no, m_nos.at(no).escritas))
        return;
    m_bancoConfirmado = {no, m_nos.at(no).escritas};
    m_confirmados.insert(Resumo(m_nos.at(no).atual));
}

bool Reconstrucao::percorre(const QList<Registro>& registros, QString* erro)
{
    // Kept as a member because the pending lists hold indexes into it, and because an opening that
    // truncates is rewritten in it.
    m_registros = registros;
    const QString banco = m_raiz + u'/' + kBanco;
    for (int i = 0; i < m_registros.size(); ++i) {
        const Registro& r = m_registros.at(i);
        bool corte = false;
        bool tocaBanco = false;
        switch (r.tipo) {
        case kAbre: {
            int no = m_entradas.value(r.caminho, -1);
            if (no < 0) {
                if ((r.a & O_CREAT) == 0) {
                    *erro = QStringLiteral("opened a file the rebuilding does not know: ") + r.caminho;
                    return false;
                }
                // The new file starts with nothing durable, and its name too waits for a folder to
                // be synced.
                m_nos << No{};
                m_nos.last().inode = quint64(r.b);
                no = int(m_nos.size() - 1);
                const MudancaNome m{MudancaNome::Cria, r.caminho, {}, no};
                Aplica(m_entradas, m);
                m_pendentesNome << m;
                corte = true;
            }
            // The opening becomes a truncation to 0 at the same index, so that materializa() can
            // lose or keep it like any pending write. A file already empty has nothing to lose.
            if ((r.a & O_TRUNC) != 0 && !m_nos.at(no).atual.isEmpty()) {
                Registro trunca = r;
                trunca.tipo = kTrunca;
                trunca.a = 0;
                m_registros[i] = trunca;
                AplicaDados(m_nos[no].atual, trunca);
                ++m_nos[no].escritas;
                m_pendentesDados << i;
                m_noDoRegistro.insert(i, no);
            }
            // A number used again after a close simply leads to the new node.
            m_descritores.insert(r.fd, no);
            break;
        }
        case kGrava:
        case kTrunca: {
            if (!m_descritores.contains(r.fd)) {
                *erro = QStringLiteral("a write through a descriptor never opened");
                return false;
            }
            const int no = m_descritores.value(r.fd);
            AplicaDados(m_nos[no].atual, r);
            ++m_nos[no].escritas;
            m_pendentesDados << i;
            m_noDoRegistro.insert(i, no);
            // The journal's header written or its file cut: the commit it ends.
            tocaBanco = no == m_entradas.value(banco + QStringLiteral("-journal"), -1);
            break;
        }
        case kSincroniza: {
            const int no = m_descritores.value(r.fd, -1);
            // Unlike a write, a sync through an unknown descriptor is passed over, as it changes
            // nothing in the model.
            if (no < 0)
                break;
            // Must come before the lists are emptied below: this is the last moment at which these
            // changes can still be lost.
            pontoDeCorte(QStringLiteral("before sync %1").arg(i));
            if (m_nos.at(no).pasta) {
                // A journaling medium writes its changes of names in order: the folder synced has all of them.
                for (const MudancaNome& m : std::as_const(m_pendentesNome))
                    Aplica(m_duraveis, m);
                m_pendentesNome.clear();
            } else {
                // Only this file's writes become durable. Its name, if new, stays pending until a
                // folder is synced.
                m_nos[no].duravel = m_nos.at(no).atual;
                ++m_nos[no].versao;
                m_pendentesDados.removeIf([this, no](int j) { return m_noDoRegistro.value(j) == no; });
            }
            corte = true;
            break;
        }
        case kRenomeia:
        case kRemove:
        case kCriaPasta:
        case kRemovePasta: {
            // As it stands this serves the removal of a file or a folder; the other two kinds
            // change it below.
            MudancaNome m{MudancaNome::Remove, r.caminho, {}, -1};
            if (r.tipo == kRenomeia) {
                m.tipo = MudancaNome::Renomeia;
                m.outro = r.outro;
            } else if (r.tipo == kCriaPasta) {
                m_nos << No{true, {}, {}, 0};
                m.tipo = MudancaNome::Cria;
                m.no = int(m_nos.size() - 1);
            }
            pontoDeCorte(QStringLiteral("before %1 of %2").arg(i).arg(r.caminho.mid(m_raiz.size())));
            Aplica(m_entradas, m);
            m_pendentesNome << m;
            corte = true;
            // The prefix also takes in the journal, whose name is the database's with an ending,
            // so removing or renaming either one leads to a check.
            tocaBanco = r.caminho.startsWith(banco) || r.outro.startsWith(banco);
            break;
        }
        case kFecha:
            // Closing is not syncing: the file's writes stay pending.
            m_descritores.remove(r.fd);
            break;
        case kMarca:
            // The same disk is tried on both sides of the mark, first as not done and then as
            // done, since what may be lost differs once success has been told.
            pontoDeCorte(QStringLiteral("before it told it was done"));
            m_feito = true;
            corte = true;
            break;
        case kNaoSeguido:
            *erro = QStringLiteral("a call the rebuilding cannot follow: ") + r.caminho;
            return false;
        default:
            *erro = QStringLiteral("a record of an unknown kind");
            return false;
        }
        // After the switch, so that the check sees the names and contents with this record
        // applied.
        if (tocaBanco)
            confereConfirmado();
        if (corte)
            pontoDeCorte(QStringLiteral("after %1").arg(i));
    }
    pontoDeCorte(QStringLiteral("at the end"));
    confereConfirmado();
    return true;
}

} // namespace zev::teste
