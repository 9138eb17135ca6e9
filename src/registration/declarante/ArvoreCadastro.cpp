/*
 * Adds the registration chapters to the main window's tree from a fixed table, leaving out
 * company-only nodes for other declarants, and moves the closing chapter back to the end by
 * removing and adding it.
 */
#include "registration/declarante/ArvoreCadastro.h"

namespace zev {

namespace {

struct NoCadastro {
    const char* chave;
    const char* pai;
    const char* legenda;
    bool soEmpresa;
};

constexpr NoCadastro kNosCadastro[] = {
    {"C1.0.1.2", "C1.0.1", "Composição", true},
    {"C1.0.1.3", "C1.0.1", "Responsáveis", false},
    {"C1.0.1.3.1", "C1.0.1.3", "Representantes Legais Perante o VELM", false},
    {"C1.0.1.3.2", "C1.0.1.3", "Responsável pela Elaboração do ZEV", false},
    {"C1.1.1", "C1.0", "Módulo Direitos Minerários", false},
    {"C1.1.1.1", "C1.1.1", "Caracterização Legal", false},
};

const NoCadastro kInformacoesComplementares = {"C1.9.1", "C1.0", "Informações Complementares / Sugestões", false};

bool adicionaNo(JanelaPrincipal& janela, const NoCadastro& no)
{
    // The captions carry accents and are read as UTF-8; the keys are plain ASCII.
    return janela.AdicionaNo(QString::fromLatin1(no.pai), QString::fromLatin1(no.chave), QString::fromUtf8(no.legenda));
}

} // namespace

void CresceArvoreCadastro(JanelaPrincipal& janela, bool empresa)
{
    for (const NoCadastro& no : kNosCadastro)
        if (empresa || !no.soEmpresa)
            adicionaNo(janela, no); // a node already in the tree is refused and skipped
}

void RecolocaInformacoesComplementares(JanelaPrincipal& janela)
{
    janela.RemoveNo(QString::fromLatin1(kInformacoesComplementares.chave));
    adicionaNo(janela, kInformacoesComplementares);
}

} // namespace zev
