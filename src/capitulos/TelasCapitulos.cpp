/*
 * Builds the table that pairs each chapter form name with a function creating that form, and feeds
 * it to a screen registry. Each factory is an instance of one template, so a row holds only a
 * literal and a plain function pointer, and no form is constructed until its factory is called.
 * Registering the table also installs two callbacks through which the transfer dialogs of raw and
 * beneficiated production open the plant registration. Those callbacks translate each dialog's
 * context into the one opening structure that the registration takes. The form classes of the
 * different chapters thus meet here, and the two transfer dialogs receive the registration as a
 * callback.
 */
#include "capitulos/TelasCapitulos.h"

#include "mining/cfem/frmProducaoBrutaCFEM.h"
#include "mining/custo/frmCustoLavraMina.h"
#include "mining/dadosbasicos/frmMinDadBas.h"
#include "mining/insumosmaquinas/ItensMina.h"
#include "mining/investimento/frmMinCusInv.h"
#include "mining/maoobra/frmMinMaoObra.h"
#include "mining/meioambiente/frmMinMeioAmb.h"
#include "mining/mercado/frmMinaMercConsumidor.h"
#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"
#include "mining/movimento/frmProducaoBrutaMP.h"
#include "mining/movimento/frmTransferencia.h"
#include "mining/projecao/frmProducaoBrutaProjCaract.h"
#include "mining/recursos/frmMinRecursosMinerais.h"
#include "mining/tecnico/frmMinRTExecLavra.h"
#include "plant/balanco/frmProducaoBeneficiadaBalanco.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos_Transferencia.h"
#include "plant/cfem/frmProducaoBeneficiadaCFEM.h"
#include "plant/custo/frmCustoTratamentoUsina.h"
#include "plant/insumosmaquinas/ItensUsina.h"
#include "plant/investimento/frmUsinaCustoInvestimento.h"
#include "plant/maoobra/frmUsinaMaoDeObra.h"
#include "plant/meioambiente/frmUsinaMeioAmbiente.h"
#include "plant/mercado/frmUsinaMercConsumidor.h"
#include "plant/mercado/frmUsinaMercConsumidorDistribuicao.h"
#include "plant/movimento/frmBeneficiamentoTransferencia.h"
#include "plant/movimento/frmProducaoBeneficiadaMP.h"
#include "plant/projecao/frmProducaoBeneficiadaProjCaract.h"
#include "registration/composicao/frmComposicaoSocietaria.h"
#include "registration/declarante/frmInfCadCadPessFis.h"
#include "registration/declarante/frmInfCadCadPessJur.h"
#include "registration/informacoes/frmInfAdicionais.h"
#include "registration/representantes/frmInfCadReprVELM.h"
#include "registration/responsavel/frmInfCadRespTecZEV.h"
#include "rights/agrupamento/frmDirRegMinas.h"
#include "rights/cessao/frmCessaoArrendamento.h"
#include "rights/legal/frmDirCaracLegal.h"
#include "rights/operacional/frmDirCaractOperacional.h"
#include "shell/Despachante.h"
#include "unidades/insumosmaquinas/TelaInsumosMaquinas.h"
#include "unidades/matriz/TelaMatriz.h"
#include "water/agrupamento/frmAguaAgrupamento.h"
#include "water/cfem/frmAguaMovCFEM.h"
#include "water/classificacao/frmClassificacaoFonte.h"
#include "water/custo/frmCustoProducaoAgua.h"
#include "water/dadosbasicos/frmAguaMineralMina.h"
#include "water/fonte/frmAguaMineralFonte.h"
#include "water/insumosmaquinas/ItensComplexo.h"
#include "water/investimento/frmAguaMineralInvestimento.h"
#include "water/maoobra/frmAguaMineralMaoObra_Acidente.h"
#include "water/mercado/frmAguaMineralMercConsumidor.h"
#include "water/mercado/frmAguaMineralMercConsumidorDistribuicao.h"
#include "water/movimento/frmAguaMineralMovProducao.h"
#include "water/projecao/frmAguaMineralProjecaoMovProd.h"
#include "water/tecnico/frmAguaMineralRespLavra.h"

namespace zev {

namespace {

// Each instantiation has the same signature whatever the form, because the result is converted to
// the base pointer. That is what lets nova<frmMinDadBas> and nova<frmAguaMovCFEM> sit in the same
// column of the table. A form used here must derive from TelaCapitulo and be constructible without
// arguments; otherwise its row does not compile.
template <class Tela> TelaCapitulo* nova()
{
    // The form is created without a parent and handed over as a bare pointer, so whoever calls the
    // factory has to give it a parent or delete it. Each call makes a new instance; nothing is
    // cached here.
    return new Tela;
}

} // namespace

// The list is built on the first call and the same object is returned afterwards, so callers may
// keep the reference and the row pointers for as long as the program runs its normal course.
const QList<TelaDoCapitulo>& TelasCapitulos()
{
    // The compiler checks the class in a row but not its text: a misspelt name still builds, and
    // the form is then registered under a name nobody asks for. To add a screen, include its
    // header above and add one row with the name and the factory. A class inside a nested
    // namespace is qualified only in the factory, as with direitos::frmDirCaracLegal; its name
    // stays bare.
    static const QList<TelaDoCapitulo> telas{
        {"frmInfCadCadPessFis", nova<frmInfCadCadPessFis>},
        {"frmInfCadCadPessJur", nova<frmInfCadCadPessJur>},
        {"frmInfCadReprVELM", nova<frmInfCadReprVELM>},
        {"frmInfCadRespTecZEV", nova<frmInfCadRespTecZEV>},
        {"frmDirCaracLegal", nova<direitos::frmDirCaracLegal>},
        {"frmDirCaractOperacional", nova<frmDirCaractOperacional>},
        {"frmCessaoArrendamento", nova<frmCessaoArrendamento>},
        {"frmMinDadBas", nova<frmMinDadBas>},
        {"frmDirRegMinas", nova<frmDirRegMinas>},
        {"frmMinRecursosMinerais", nova<frmMinRecursosMinerais>},
        {"frmProducaoBrutaMP", nova<frmProducaoBrutaMP>},
        {"frmProducaoBrutaCFEM", nova<frmProducaoBrutaCFEM>},
        {"frmProducaoBrutaProjCaract", nova<frmProducaoBrutaProjCaract>},
        {"frmMinaMercConsumidorDistribuicao", nova<frmMinaMercConsumidorDistribuicao>},
        {"frmMinaMercConsumidor", nova<frmMinaMercConsumidor>},
        {"frmCustoLavraMina", nova<frmCustoLavraMina>},
        {"frmMinMaoObra", nova<frmMinMaoObra>},
        {"frmMinCusInv", nova<frmMinCusInv>},
        {"frmMinMeioAmb", nova<frmMinMeioAmb>},
        {"frmMinRTExecLavra", nova<frmMinRTExecLavra>},
        {"frmAguaMineralMina", nova<frmAguaMineralMina>},
        {"frmAguaAgrupamento", nova<frmAguaAgrupamento>},
        {"frmAguaMineralFonte", nova<frmAguaMineralFonte>},
        {"frmClassificacaoFonte", nova<frmClassificacaoFonte>},
        {"frmAguaMineralInvestimento", nova<frmAguaMineralInvestimento>},
        {"frmAguaMineralRespLavra", nova<frmAguaMineralRespLavra>},
        {"frmUsinaDadosBasicos", nova<frmUsinaDadosBasicos>},
        {"frmComposicaoSocietaria", nova<frmComposicaoSocietaria>},
        {"frmInfAdicionais", nova<frmInfAdicionais>},
        {"frmUsinaMaoDeObra", nova<frmUsinaMaoDeObra>},
        {"frmProducaoBeneficiadaProjCaract", nova<frmProducaoBeneficiadaProjCaract>},
        {"frmProducaoBeneficiadaBalanco", nova<frmProducaoBeneficiadaBalanco>},
        {"frmUsinaMeioAmbiente", nova<frmUsinaMeioAmbiente>},
        {"frmAguaMineralMaoObra_Acidente", nova<frmAguaMineralMaoObra_Acidente>},
        {"frmUsinaCustoInvestimento", nova<frmUsinaCustoInvestimento>},
        {"frmAgrupamentoInsumos", nova<frmAgrupamentoInsumos>},
        {"frmAgrupamentoMaqEquipamentos", nova<frmAgrupamentoMaqEquipamentos>},
        {"frmBalancoEnergetico", nova<frmBalancoEnergetico>},
        {"frmBalancoHidrico", nova<frmBalancoHidrico>},
        {"frmCustoTratamentoUsina", nova<frmCustoTratamentoUsina>},
        {"frmProducaoBeneficiadaMP", nova<frmProducaoBeneficiadaMP>},
        {"frmCustoProducaoAgua", nova<frmCustoProducaoAgua>},
        {"frmAguaMineralInsumos", nova<frmAguaMineralInsumos>},
        {"frmAguaMineralMaqEquip", nova<frmAguaMineralMaqEquip>},
        {"frmAguaMineralProjecaoMovProd", nova<frmAguaMineralProjecaoMovProd>},
        {"frmProducaoBeneficiadaCFEM", nova<frmProducaoBeneficiadaCFEM>},
        {"frmAguaMineralMovProducao", nova<frmAguaMineralMovProducao>},
        {"frmAguaMovCFEM", nova<frmAguaMovCFEM>},
        {"frmUsinaMercConsumidorDistribuicao", nova<frmUsinaMercConsumidorDistribuicao>},
        {"frmUsinaMercConsumidor", nova<frmUsinaMercConsumidor>},
        {"frmAguaMineralMercConsumidorDistribuicao", nova<frmAguaMineralMercConsumidorDistribuicao>},
        {"frmAguaMineralMercConsumidor", nova<frmAguaMineralMercConsumidor>},
        // No node of the tree opens these four.
        {"frmLavraInsumos", nova<frmLavraInsumos>},
        {"frmLavraMaqEquip", nova<frmLavraMaqEquip>},
        {"frmBeneficiamentoInsumos", nova<frmBeneficiamentoInsumos>},
        {"frmUsinaMaqEquip", nova<frmUsinaMaqEquip>},
    };
    return telas;
}

void RegistraTelasCapitulos(RegistroTelas& registro)
{
    // The factory is passed on, not called, so this loop creates no widget. The names are plain
    // ASCII literals, which Latin-1 converts unchanged.
    for (const TelaDoCapitulo& tela : TelasCapitulos())
        registro.registra(QString::fromLatin1(tela.nome), tela.cria);
    // Done here so that a caller who registers the screens gets the dialogs' callbacks as well,
    // without a second call.
    LigaDialogos();
}

// Both callbacks capture nothing and work only from their arguments, so they depend on no object
// that could be gone when a dialog calls them. Each fills a fresh opening structure and returns
// the result of Abre to the dialog that asked.
void LigaDialogos()
{
    frmTransferencia::DefineCadastroUsina([](QWidget* dialogo, const CadastroUsinaTransferencia& contexto) {
        usina::AberturaUsinaTransferencia abertura;
        abertura.origem = contexto.origem;
        abertura.vendaVisivel = contexto.vendaVisivel;
        abertura.tituloDialogo = contexto.titulo;
        abertura.mina = contexto.mina;
        abertura.idMina = contexto.linha.idMina;
        abertura.velm = contexto.linha.velm;
        abertura.anoVelm = contexto.linha.anoVelm;
        // Zero means that the line has no municipality: the field then keeps the initial value the
        // structure gives it, instead of receiving 0 as if it were an id. With idMunicipio 15, 15
        // is copied.
        if (contexto.linha.idMunicipio != 0)
            abertura.idMunicipio = contexto.linha.idMunicipio;
        // The mine's name is trimmed only for this text; abertura.mina above takes it as it
        // stands. A name typed as " Mina A " enters the declared line as "Mina A". The four values
        // go by position, so their order must follow the parameter's fields.
        abertura.linhaDeclarada =
            usina::LinhaDaRecusa({contexto.mina.trimmed(), contexto.processo, contexto.municipio, contexto.minerio});
        abertura.usinasDaLinha = contexto.usinas;
        return frmUsinaDadosBasicos_Transferencia::Abre(dialogo, abertura);
    });
    // The beneficiated transfer dialog registers a plant with nothing to prefill: every condition and owner is offered.
    frmBeneficiamentoTransferencia::DefineCadastroUsina([](QWidget* dialogo, const CadastroUsinaBeneficiada& contexto) {
        usina::AberturaUsinaTransferencia abertura;
        abertura.origem = usina::kOrigemProdBeneficiada;
        // This context supplies no title of its own here, so the calling dialog's window title is
        // used. The dialog pointer is dereferenced for it and must not be null.
        abertura.tituloDialogo = dialogo->windowTitle();
        abertura.linhaDeclarada = usina::LinhaBeneficiadaDaRecusa(contexto.usina, contexto.minerio, contexto.produto);
        abertura.usinasDaLinha = contexto.usinas;
        return frmUsinaDadosBasicos_Transferencia::Abre(dialogo, abertura);
    });
}

} // namespace zev
