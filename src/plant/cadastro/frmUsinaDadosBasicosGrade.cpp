// The plant screen's two lists: their columns, reading them again while keeping the owner and the plant shown,
// and what a move of either does.
#include "controls/AbasTela.h"
#include "controls/GradeLista.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"

#include <QSignalBlocker>

namespace zev {

void frmUsinaDadosBasicos::defineColunasListas()
{
    DataGridUsinas()->defineColunas(
        {{QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("Proprietário CPF/CNPJ"), 1900},
         {QStringLiteral("Nome"), QStringLiteral("Nome/Razão Social"), 3000},
         {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 3000},
         {QStringLiteral("Bairro"), QStringLiteral("Bairro"), 1500},
         {QStringLiteral("CaixaPostal"), QStringLiteral("Caixa Postal"), 1200},
         {QStringLiteral("CEP"), QStringLiteral("CEP"), 1000},
         {QStringLiteral("IdUF"), QStringLiteral("UF"), 500},
         {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2000},
         {QStringLiteral("Email"), QStringLiteral("Email"), 2000},
         {QStringLiteral("HomePage"), QStringLiteral("Home Page"), 2000},
         {QStringLiteral("TelefoneFixo1"), QStringLiteral("Telefone Fixo"), 1400},
         {QStringLiteral("TelefoneFax1"), QStringLiteral("Telefone Fax"), 1400},
         {QStringLiteral("TelefoneCelular1"), QStringLiteral("Telefone Celular "), 1400}});
    DataGridUsinas()->defineChave({QStringLiteral("ProprietarioCPF_CNPJ")});
    DefineListaRegistros(DataGridUsinas());
    DataGridUsinaCompl()->defineColunas(
        {{QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("CPF/CNPJ"), 1900},
         {QStringLiteral("Nome"), QStringLiteral("Nome"), 2500},
         {QStringLiteral("Propriedade_Usina_f"), QStringLiteral("Condição de Propriedade"), 3000},
         {QStringLiteral("DescUsina"), QStringLiteral("Usina"), 2500},
         {QStringLiteral("IdUF"), QStringLiteral("UF"), 500},
         {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2000},
         {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 2500},
         {QStringLiteral("RecuperacaoMediaUsina"), QStringLiteral("Recuperação Média da Usina"), 2400},
         {QStringLiteral("CapacidadeInstaladaROM"), QStringLiteral("Capacidade Total Instalada"), 2250},
         {QStringLiteral("UnidCapacidadeTotalROM"), QStringLiteral("Unidade"), 900},
         {QStringLiteral("SistemaAmostragem_f"), QStringLiteral("Sistema de Amostragem"), 2000},
         {QStringLiteral("NivelOciosidade"), QStringLiteral("Nível de Ociosidade"), 1700}});
    DataGridUsinaCompl()->defineChave({QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")});
    DefineListaRegistros(DataGridUsinaCompl());
}

void frmUsinaDadosBasicos::recarregaListas()
{
    // The owner and the plant shown stay current.
    GradeLista* donos = DataGridUsinas();
    GradeLista* usinas = DataGridUsinaCompl();
    const QVariant dono = donos->temRegistroAtual() ? donos->campo(QStringLiteral("ProprietarioCPF_CNPJ")) : QVariant();
    const QVariant usina = usinas->temRegistroAtual() ? usinas->campo(QStringLiteral("IdUsina")) : QVariant();
    const auto preenchendo = PreenchimentoPorCodigo();
    // Offering only third parties' plants, the lists leave out the own plants and the owners whose first plant is
    // one (an owner without plants has an empty condition).
    QList<CondicaoComando> terceiros;
    if (m_transferencia && m_transferencia->semUsinaPropria())
        terceiros << CondicaoComando{QStringLiteral("PropriedadeUsina"), usina::kCondicaoPropria, true};
    if (!donos->abreComando(m_chave, QStringLiteral("ProprietarioUsina"), terceiros,
                            QStringLiteral("Nome COLLATE PTBR")))
        MostraErro(donos->ultimoErro());
    if (!usinas->abreComando(m_chave, QStringLiteral("UsinasCompl"), terceiros, QStringLiteral("IdUsina")))
        MostraErro(usinas->ultimoErro());
    if (!dono.isNull() && !donos->localiza(QStringLiteral("ProprietarioCPF_CNPJ"), dono))
        donos->moveFirst();
    if (!usina.isNull() && !usinas->localiza(QStringLiteral("IdUsina"), usina))
        usinas->moveFirst();
}

void frmUsinaDadosBasicos::posicionaProprietario(const QString& id)
{
    GradeLista* donos = DataGridUsinas();
    const QSignalBlocker semMovimento(donos);
    donos->moveFirst();
    if (!donos->localiza(QStringLiteral("ProprietarioCPF_CNPJ"), id))
        donos->moveFirst();
}

void frmUsinaDadosBasicos::mostraNavegando(void (frmUsinaDadosBasicos::*mostra)())
{
    {
        const auto mostrando = MostraRegistro();
        (this->*mostra)();
    }
    OperacaoForm = 0;
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

void frmUsinaDadosBasicos::AdodcUsinas_RegistroMovido()
{
    if (aba() != 0 || blnMontandoTela || preenchendo() || !DataGridUsinas()->temRegistroAtual())
        return;
    // Another owner, what was typed for the last one dealt with as the frame asked.
    mostraNavegando(&frmUsinaDadosBasicos::mostraProprietario);
    SSTabCadUsinas()->setAbaHabilitada(1, true);
}

void frmUsinaDadosBasicos::DataGridUsinas_CliqueGrade()
{
    // A click on the owner already current shows it too when the screen shows another (a new owner being typed).
    if (aba() != 0 || !DataGridUsinas()->temRegistroAtual() ||
        DataGridUsinas()->campo(QStringLiteral("ProprietarioCPF_CNPJ")).toString() == proprietario() ||
        !MostraPeloClique(DataGridUsinas()))
        return;
    AdodcUsinas_RegistroMovido();
}

void frmUsinaDadosBasicos::DataGridUsinaCompl_CliqueGrade()
{
    // A click in the list shows its current plant as stored, also the one already current (a click on another
    // row has moved the list there first), and also while a new plant is typed, as a click on another row does; what
    // was typed is asked about first, and typed on the plant clicked it stays.
    if (aba() != 1 || !DataGridUsinaCompl()->temRegistroAtual() || !MostraPeloClique(DataGridUsinaCompl()))
        return;
    mostraNavegando(&frmUsinaDadosBasicos::mostraUsina);
}

void frmUsinaDadosBasicos::AdodcUsinasCompl_RegistroMovido()
{
    if (aba() != 1 || blnMontandoTela || preenchendo() || !DataGridUsinaCompl()->temRegistroAtual())
        return;
    mostraNavegando(&frmUsinaDadosBasicos::mostraUsina);
}

} // namespace zev
