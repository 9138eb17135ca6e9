// A power cut at any moment of the operations that write the user's files: a save, the delete of a whole report, a
// backup, a restore, an import and a delivery (into a folder empty or holding a delivery of the same name, and one
// whose delivery file cannot take its name). Each runs in a process of its own under a preloaded library that
// records what it does to the files of the program folder (RegistroGravacoes.cpp); the files are then rebuilt as a
// power cut would leave them at every sync and every change of name, with the writes not yet synced lost, half kept
// or all kept, and the changes of name not yet synced in their folder lost or kept in their order. The program starts
// on each such folder as it starts after a power cut, and finds the old data or the new, never a damaged database nor
// a half file under its final name nor a delivery file without its receipt or beside another delivery's; once the
// operation told it was done, the new data only.

#include "ArquivosTeste.h"
#include "GeradorRelatorios.h"
#include "MensagensRoteirizadas.h"
#include "ProgramaTeste.h"
#include "RegistroGravacoes.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/Inicializacao.h"
#include "maintenance/ExclusaoRelatorio.h"
#include "platform/Arquivos.h"
#include "platform/Relogio.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/EntregaZev.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <fcntl.h>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
const PessoasDoRelatorio kPessoas{QStringLiteral("66.666.666/0001-66"), QStringLiteral("111.111.111-11"),
                                  QStringLiteral("222.222.222-22")};
const QDateTime kQuando(QDate(2026, 12, 15), QTime(20, 51));
const QString kBanco = QStringLiteral("ZEV2009.mdb");

// The operation a child process runs on the program folder, as the program runs it; true when it told it was done.
bool executaOperacao(const QString& operacao, const QString& pasta)
{
    const QDir programa(pasta);
    if (operacao == QLatin1String("grava"))
        return Executa(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Gravado' WHERE MineradorCPF_CNPJ = ? AND "
                                      "AnoBaseZev = ?"),
                       {kChave.declarante, kChave.anoBase});
    if (operacao == QLatin1String("exclui"))
        return ExcluiRelatorio(kChave);
    if (operacao == QLatin1String("copia"))
        return GeracaoCopiaSeguranca(pasta, programa.filePath(QStringLiteral("Copias"))).gera(kChave, 1, kQuando);
    if (operacao == QLatin1String("recupera")) {
        const QString copias = programa.filePath(QStringLiteral("Copias"));
        QList<CopiaListada> listadas;
        for (const QString& nome : QDir(copias).entryList(QDir::Files))
            if (const auto c = LeNomeCopia(nome, kChave.anoBase))
                listadas << *c;
        return Recuperacao(pasta).recupera(copias, listadas);
    }
    if (operacao == QLatin1String("importa"))
        return ImportaArquivo(pasta, programa.filePath(QStringLiteral("Zev2008.mdb")), TipoArquivoImportacao::Banco)
            .ok();
    if (operacao.startsWith(QLatin1String("entrega"))) {
        // The minute the earlier delivery in the folder is named by.
        platform::DefineRelogio([] { return kQuando; });
        return GeracaoEntrega({kChave.declarante, QStringLiteral("Nome"), 2008}, pasta,
                              programa.filePath(QStringLiteral("Entrega")))
            .GeraArquivoEnvio();
    }
    return false;
}

int filho(const QString& operacao, const QString& pasta)
{
    // A message the operation shows is answered by its default button.
    RoteiroMensagens mensagens;
    if (!AbreConexao(QDir(pasta).filePath(kBanco)))
        return 2;
    if (!executaOperacao(operacao, pasta))
        return 3;
    // The operation told it was done: from here on a power cut must leave its result.
    if (auto marca = reinterpret_cast<registro::FuncaoMarca>(dlsym(RTLD_DEFAULT, registro::kFuncaoMarca)))
        marca("feito");
    FechaConexao();
    return 0;
}

// ---- The log and the files it rebuilds ----

using namespace registro;

struct Registro {
    quint8 tipo = 0;
    int fd = -1;
    qint64 a = 0;
    QString caminho;
    QString outro;
    QByteArray dados;
};

QList<Registro> LeRegistro(const QByteArray& bytes)
{
    QList<Registro> registros;
    const auto* inicio = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i + qsizetype(kTamanhoCabeca) <= bytes.size();) {
        const Cabeca cabeca = LeCabeca(inicio + i);
        i += kTamanhoCabeca;
        Registro r;
        r.tipo = cabeca.tipo;
        r.fd = cabeca.fd;
        r.a = cabeca.a;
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

// A file or a folder: what is on the medium since its last sync, and the writes since then (indices in the log).
struct No {
    bool pasta = false;
    QByteArray duravel;
    QByteArray atual;
    int versao = 0;
    int escritas = 0; // the writes applied to atual
};

// A change of a folder's names: made (a file or a folder), renamed, removed.
struct MudancaNome {
    enum { Cria, Renomeia, Remove } tipo;
    QString caminho;
    QString outro;
    int no = -1;
};

using Entradas = QMap<QString, int>;

bool Abaixo(const QString& caminho, const QString& pasta)
{
    return caminho.size() > pasta.size() && caminho.startsWith(pasta) && caminho.at(pasta.size()) == u'/';
}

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
        if (!entradas.contains(m.caminho))
            break;
        for (auto it = entradas.begin(); it != entradas.end();)
            it = (it.key() == m.outro || Abaixo(it.key(), m.outro)) ? entradas.erase(it) : std::next(it);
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
        conteudo.resize(r.a, '\0');
        return;
    }
    if (conteudo.size() < r.a + r.dados.size())
        conteudo.resize(r.a + r.dados.size(), '\0');
    memcpy(conteudo.data() + r.a, r.dados.constData(), static_cast<size_t>(r.dados.size()));
}

QByteArray Resumo(const QByteArray& dados)
{
    return QCryptographicHash::hash(dados, QCryptographicHash::Sha1);
}

// The files as a power cut leaves them: each name and what its file holds.
struct Estado {
    QMap<QString, QByteArray> arquivos; // relative path -> content
    QSet<QString> pastas;
    bool depoisDeFeito = false;
    QString descricao;
};

// Replays the log over the folder's files as they stood before it, and gives the states a power cut can leave.
class Reconstrucao {
public:
    // The folder as it stands before the operation, all of it on the medium.
    explicit Reconstrucao(const QString& raiz) : m_raiz(raiz) { registraInicial(); }

    // Replays the log. False with *erro when it holds what the rebuilding cannot follow.
    bool percorre(const QList<Registro>& registros, QString* erro);

    // Each state is handed to the visit as it is rebuilt, once.
    void visita(std::function<void(const Estado&)> visita) { m_visita = std::move(visita); }
    int estados() const { return int(m_vistos.size()); }
    // Each version of the working database that stood committed (no journal that could roll it back).
    const QSet<QByteArray>& bancosConfirmados() const { return m_confirmados; }
    Estado inicial() const { return m_inicial; }
    Estado fim() const { return materializa(m_entradas, {}, true); }
    int candidatos() const { return m_candidatos; }

private:
    void registraInicial();
    // The files under these names, each with what its last sync left and the writes not synced since that are kept
    // (or all of them, atual).
    Estado materializa(const Entradas& entradas, const QSet<int>& aplicados, bool atual = false) const;
    void pontoDeCorte(const QString& onde);
    void confereConfirmado();

    QString m_raiz;
    QList<Registro> m_registros;
    QList<No> m_nos;
    Entradas m_duraveis;
    Entradas m_entradas;
    QHash<int, int> m_descritores;
    QList<MudancaNome> m_pendentesNome;
    QList<int> m_pendentesDados; // log indices of writes not yet synced, in order
    QHash<int, int> m_noDoRegistro;
    std::function<void(const Estado&)> m_visita;
    QSet<QByteArray> m_vistos;
    QSet<QByteArray> m_confirmados;
    // The database as it stood when it was last taken among the committed: taken again only once written since.
    std::pair<int, int> m_bancoConfirmado{-1, 0};
    Estado m_inicial;
    bool m_feito = false;
    int m_candidatos = 0;
};

void Reconstrucao::registraInicial()
{
    const auto acrescenta = [this](const QString& caminho, bool pasta, const QByteArray& conteudo) {
        No no;
        no.pasta = pasta;
        no.duravel = no.atual = conteudo;
        m_nos << no;
        m_entradas.insert(caminho, int(m_nos.size() - 1));
    };
    acrescenta(m_raiz, true, {});
    QDirIterator it(m_raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        QFile f(info.filePath());
        acrescenta(info.filePath(), info.isDir(),
                   info.isDir() || !f.open(QIODevice::ReadOnly) ? QByteArray() : f.readAll());
    }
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
        if (atual) {
            estado.arquivos.insert(relativo, no.atual);
            continue;
        }
        QByteArray conteudo = no.duravel;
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
            ++m_candidatos;
            // A file's content follows from its last sync and the writes kept since, the first of its writes in
            // every choice: the state is known by them.
            Entradas entradas = m_duraveis;
            for (qsizetype i = 0; i < j; ++i)
                Aplica(entradas, m_pendentesNome.at(i));
            QHash<int, int> porNo;
            for (const int r : mantidas)
                ++porNo[m_noDoRegistro.value(r)];
            QByteArray chave = m_feito ? "1" : "0";
            for (auto it = entradas.cbegin(); it != entradas.cend(); ++it)
                chave += it.key().toUtf8() + '\0' + QByteArray::number(it.value()) + ':' +
                         QByteArray::number(m_nos.at(it.value()).versao) + ':' +
                         QByteArray::number(porNo.value(it.value())) + '\n';
            if (m_vistos.contains(Resumo(chave)))
                continue;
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
        if (cabeca.size() >= 8 && cabeca.left(8) != QByteArray(8, '\0'))
            return;
    }
    const int no = m_entradas.value(banco, -1);
    if (no < 0 || m_bancoConfirmado == std::pair(no, m_nos.at(no).escritas))
        return;
    m_bancoConfirmado = {no, m_nos.at(no).escritas};
    m_confirmados.insert(Resumo(m_nos.at(no).atual));
}

bool Reconstrucao::percorre(const QList<Registro>& registros, QString* erro)
{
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
                m_nos << No{};
                no = int(m_nos.size() - 1);
                const MudancaNome m{MudancaNome::Cria, r.caminho, {}, no};
                Aplica(m_entradas, m);
                m_pendentesNome << m;
                corte = true;
            }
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
            if (no < 0)
                break;
            pontoDeCorte(QStringLiteral("before sync %1").arg(i));
            if (m_nos.at(no).pasta) {
                // A journaling medium writes its changes of names in order: the folder synced has all of them.
                for (const MudancaNome& m : std::as_const(m_pendentesNome))
                    Aplica(m_duraveis, m);
                m_pendentesNome.clear();
            } else {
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
            tocaBanco = r.caminho.startsWith(banco) || r.outro.startsWith(banco);
            break;
        }
        case kFecha:
            m_descritores.remove(r.fd);
            break;
        case kMarca:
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
        if (tocaBanco)
            confereConfirmado();
        if (corte)
            pontoDeCorte(QStringLiteral("after %1").arg(i));
    }
    pontoDeCorte(QStringLiteral("at the end"));
    confereConfirmado();
    return true;
}

// Files the program writes for its work only, not under the name the user sees.
bool ArquivoDeTrabalho(const QString& relativo)
{
    const QString nome = relativo.section(u'/', -1);
    return relativo.startsWith(QStringLiteral(".Temporarios/")) || platform::NomeProvisorio(nome) ||
           nome.endsWith(QStringLiteral("-journal")) || nome == QLatin1String("ZEV2009.lock");
}

QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What is wrong with the user's files a power cut left (the working database aside); empty when nothing is. Until the
// operation told it was done, a name may also hold a whole file that the operation left elsewhere (a new receipt of a
// delivery that failed, put in place and taken back), and a file may stand under another name of its folder, moved
// aside while its replacement takes its name, but nowhere else; a delivery file stands only beside the receipt that
// describes it.
QString ConfereArquivos(const Estado& estado, const Estado& inicial, const Estado& depois)
{
    QStringList falhas;
    QSet<QString> nomes;
    for (const Estado* e : {&estado, &inicial, &depois})
        for (auto it = e->arquivos.cbegin(); it != e->arquivos.cend(); ++it)
            if (!ArquivoDeTrabalho(it.key()) && it.key() != kBanco)
                nomes.insert(it.key());
    const auto arquivo = [](const Estado& e, const QString& nome) {
        return e.arquivos.contains(nome) ? std::optional(e.arquivos.value(nome)) : std::nullopt;
    };
    const auto pasta = [](const QString& nome) { return nome.section(u'/', 0, -2); };
    // Whether a user's file of the folder holds these bytes in this state, or held them before, but for this name.
    const auto naPasta = [&](const Estado& e, const QString& nome, const QByteArray& conteudo) {
        for (auto it = e.arquivos.cbegin(); it != e.arquivos.cend(); ++it)
            if (it.key() != nome && pasta(it.key()) == pasta(nome) && !ArquivoDeTrabalho(it.key()) &&
                it.value() == conteudo)
                return true;
        return false;
    };
    for (const QString& nome : std::as_const(nomes)) {
        const std::optional<QByteArray> aqui = arquivo(estado, nome);
        const std::optional<QByteArray> antes = arquivo(inicial, nome);
        const std::optional<QByteArray> feito = arquivo(depois, nome);
        const bool afastado =
            !estado.depoisDeFeito && aqui != antes &&
            (aqui ? (!antes && naPasta(inicial, nome, *aqui)) || depois.arquivos.values().contains(*aqui)
                  : naPasta(estado, nome, *antes));
        if (aqui != feito && (estado.depoisDeFeito || aqui != antes) && !afastado)
            falhas << (aqui ? QStringLiteral("%1 holds %2 bytes, neither the file before nor the one made")
                                  .arg(nome)
                                  .arg(aqui->size())
                            : QStringLiteral("%1 is missing").arg(nome));
        if (!aqui || !nome.endsWith(QStringLiteral(".ZEV"), Qt::CaseInsensitive))
            continue;
        const QString recibo = nome.chopped(4) + QStringLiteral(".PRO");
        const auto par = [&](const Estado& e) {
            const std::optional<QByteArray> z = arquivo(e, nome), p = arquivo(e, recibo);
            return z && p ? std::optional(std::pair(*z, *p)) : std::nullopt;
        };
        if (!estado.arquivos.contains(recibo))
            falhas << QStringLiteral("%1 stands without its receipt").arg(nome);
        else if (par(estado) != par(inicial) && par(estado) != par(depois))
            falhas << QStringLiteral("%1 stands beside the receipt of another delivery").arg(nome);
    }
    return falhas.join(QStringLiteral("; "));
}

// What is wrong with the working database a power cut left, as the program starts on it (the program folder holds
// nothing else the start-up reads); empty when nothing is.
QString ConfereBanco(const Estado& estado, const QByteArray& bancoFeito, const QSet<QByteArray>& confirmados)
{
    QTemporaryDir pasta(modeloPastaTemporaria());
    for (const QString& nome : {kBanco, kBanco + QStringLiteral("-journal")}) {
        if (!estado.arquivos.contains(nome))
            continue;
        QFile f(QDir(pasta.path()).filePath(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(estado.arquivos.value(nome)) != estado.arquivos.value(nome).size())
            qFatal("state not written");
    }
    AmbienteInicializacao ambiente = AmbienteInicializacao::doSistema(pasta.path());
    ambiente.simboloDecimal = QStringLiteral(",");
    ambiente.formatoDataAbreviada = QStringLiteral("dd/MM/yyyy");
    ambiente.hoje = [] { return QDate(2026, 12, 17); };
    if (!Main(ambiente, [] {}))
        return QStringLiteral("the program refused to start");
    QSqlQuery q(Conexao());
    const QString integridade =
        q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() ? q.value(0).toString() : QString();
    q = QSqlQuery();
    FechaConexao();
    if (integridade != QLatin1String("ok"))
        return QStringLiteral("the database is damaged: ") + integridade;
    const QByteArray banco = Resumo(LeArquivo(QDir(pasta.path()).filePath(kBanco)));
    if (estado.depoisDeFeito && banco != bancoFeito)
        return QStringLiteral("the database lost what the program told was done");
    if (!confirmados.contains(banco))
        return QStringLiteral("the database holds what no commit left");
    return {};
}

} // namespace

class TstCorteDeEnergia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void operacoes_data();
    void operacoes();
};

void TstCorteDeEnergia::operacoes_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::newRow("uma gravação") << QStringLiteral("grava");
    QTest::newRow("a exclusão de um relatório") << QStringLiteral("exclui");
    QTest::newRow("uma cópia de segurança") << QStringLiteral("copia");
    QTest::newRow("a recuperação de uma cópia") << QStringLiteral("recupera");
    QTest::newRow("uma importação") << QStringLiteral("importa");
    QTest::newRow("uma entrega") << QStringLiteral("entrega");
    QTest::newRow("uma entrega sobre a anterior de mesmo nome") << QStringLiteral("entrega sobre anterior");
    QTest::newRow("uma entrega cujo arquivo não toma o seu nome") << QStringLiteral("entrega com erro");
}

void TstCorteDeEnergia::operacoes()
{
    QFETCH(QString, operacao);
    ProgramaTeste programa;
    const QDir pasta(programa.pasta());
    if (operacao == QLatin1String("importa")) {
        ArquivoAnterior(programa, [] {
            RelatorioTeste({kChave.declarante, QStringLiteral("2007")}).completo(kPessoas);
        });
    } else if (operacao == QLatin1String("exclui")) {
        // A report of some thousand rows in every table that carries the report key.
        ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
        QSqlError erro;
        QVERIFY(bench::GeraRelatorio({kChave.declarante, kChave.anoBase, 1, bench::kReplicasGrande / 100}, &erro));
        ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = ON"));
    } else {
        RelatorioTeste(kChave).completo(kPessoas);
    }
    if (operacao == QLatin1String("recupera")) {
        GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.filePath(QStringLiteral("Copias")));
        QVERIFY(pasta.mkpath(QStringLiteral("Copias")));
        QVERIFY2(geracao.gera(kChave, 1, kQuando), qPrintable(geracao.mensagem()));
        ProgramaTeste::executa(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Mudado'"));
    }
    QVERIFY(pasta.mkpath(QStringLiteral("Copias")) && pasta.mkpath(QStringLiteral("Entrega")));
    // The chosen folder holds the delivery of the same minute made before the declarant's name was corrected.
    const QString stem = QStringLiteral("Entrega/") + NomeArquivoEntrega(kChave.declarante, kQuando);
    const bool erroGravacao = operacao == QLatin1String("entrega com erro");
    if (erroGravacao || operacao == QLatin1String("entrega sobre anterior"))
        for (const char* extensao : {".ZEV", ".PRO"}) {
            QFile anterior(pasta.filePath(stem + QLatin1String(extensao)));
            QVERIFY(anterior.open(QIODevice::WriteOnly) && anterior.write("da entrega anterior ") > 0 &&
                    anterior.write(extensao) > 0);
        }
    FechaConexao();

    const QString raiz = QFileInfo(programa.pasta()).canonicalFilePath();
    Reconstrucao reconstrucao(raiz);
    QTemporaryDir fora(modeloPastaTemporaria());
    const QString registro = QDir(fora.path()).filePath(QStringLiteral("registro"));
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZEV_REGISTRO_GRAVACOES));
    ambiente.insert(QLatin1String(kVariavelRaiz), raiz);
    ambiente.insert(QLatin1String(kVariavelArquivo), registro);
    // The new delivery file cannot take its name, as on a medium that fails.
    if (erroGravacao)
        ambiente.insert(QLatin1String(kVariavelRecusa), QDir(raiz).filePath(stem + QStringLiteral(".ZEV")));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), fora.path());
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"),
                    ambiente.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--operacao"), operacao, raiz});
    QVERIFY(processo.waitForFinished(60000));
    QCOMPARE(processo.exitCode(), erroGravacao ? 3 : 0);

    // First to its end: the files as the operation left them, and the versions of the database it committed.
    const QList<Registro> registros = LeRegistro(LeArquivo(registro));
    Reconstrucao ateOFim = reconstrucao;
    QString erro;
    QVERIFY2(ateOFim.percorre(registros, &erro), qPrintable(erro));
    const Estado depois = ateOFim.fim();
    // The log holds every write: the rebuilt end is the folder as the operation left it.
    QStringList noDisco, reconstruidos;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        noDisco << caminho.mid(raiz.size() + 1) + u' ' + QString::fromLatin1(Resumo(LeArquivo(caminho)).toHex());
    }
    for (auto f = depois.arquivos.cbegin(); f != depois.arquivos.cend(); ++f)
        reconstruidos << f.key() + u' ' + QString::fromLatin1(Resumo(f.value()).toHex());
    noDisco.sort();
    reconstruidos.sort();
    QCOMPARE(reconstruidos, noDisco);
    const Estado inicial = reconstrucao.inicial();
    // The chosen folder ends with the new delivery alone, or as it was when the delivery failed.
    if (operacao.startsWith(QLatin1String("entrega"))) {
        const auto escolhida = [](const Estado& e) {
            QMap<QString, QByteArray> arquivos;
            for (auto f = e.arquivos.cbegin(); f != e.arquivos.cend(); ++f)
                if (f.key().startsWith(QLatin1String("Entrega/")))
                    arquivos.insert(f.key(), f.value());
            return arquivos;
        };
        if (erroGravacao)
            QCOMPARE(escolhida(depois), escolhida(inicial));
        else
            QCOMPARE(escolhida(depois).keys(),
                     (QStringList{stem + QStringLiteral(".PRO"), stem + QStringLiteral(".ZEV")}));
    }

    // Then each state a power cut leaves. States that differ in other files only share the start-up on their
    // database.
    QHash<QByteArray, QString> porBanco;
    const QByteArray bancoFeito = Resumo(depois.arquivos.value(kBanco));
    QStringList falhas;
    reconstrucao.visita([&](const Estado& estado) {
        const QByteArray chave = Resumo(estado.arquivos.value(kBanco)) +
                                 Resumo(estado.arquivos.value(kBanco + QStringLiteral("-journal"))) +
                                 (estado.depoisDeFeito ? "1" : "0");
        if (!porBanco.contains(chave))
            porBanco.insert(chave, ConfereBanco(estado, bancoFeito, ateOFim.bancosConfirmados()));
        QStringList falha{ConfereArquivos(estado, inicial, depois), porBanco.value(chave)};
        falha.removeAll(QString());
        if (!falha.isEmpty())
            falhas << estado.descricao + QStringLiteral(": ") + falha.join(QStringLiteral("; "));
    });
    QVERIFY2(reconstrucao.percorre(registros, &erro), qPrintable(erro));
    qInfo("%s: %d states (%d of the working database) of %d power cuts, %d versions of the database committed",
          qPrintable(operacao), reconstrucao.estados(), int(porBanco.size()), reconstrucao.candidatos(),
          int(ateOFim.bancosConfirmados().size()));
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 states are wrong, among them:\n").arg(falhas.size()) +
                                          falhas.mid(0, 12).join(u'\n')));
}

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--operacao") == 0)
        return filho(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TstCorteDeEnergia teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_cortedeenergia.moc"
