#include "plant/maoobra/frmUsinaMaoDeObra.h"

namespace zev {

namespace {

PerfilMaoObra PerfilUsinas()
{
    PerfilMaoObra p;
    p.unidade = &unidades::UsinasMaoObra();
    p.nome = QStringLiteral("frmUsinaMaoDeObra");
    p.legenda = QStringLiteral("Mão-de-Obra, Saúde e Segurança do Trabalho - Beneficiamento");
    p.rotuloUnidade = QStringLiteral("Usina:");
    p.dicaNovo = QStringLiteral("Selecionar Usina");
    // The captions as the plants' chapter words them, blanks included.
    p.estruturas = {
        QStringLiteral("PCMSO - Programa de Controle Médico de Saúde Ocupacional (NR-7) "),
        QStringLiteral("PGR - Programa de Gerenciamento de Riscos (NR-22)"),
        QStringLiteral("PPRA - Programa de Prevenção de Riscos Ambientais (NR-9)"),
        QStringLiteral("SESMT - Serviço Especializado em Engenharia de Segurança e em  Medicina do Trabalho (NR-4) "),
        QStringLiteral("CIPA/CIPAMIN - Comissão Interna de Prevenção de Acidentes na Mineração (NR-5, NR-22 e NRM-01)"),
    };
    p.nos = {QStringLiteral("C1.3.1.7.1"), QStringLiteral("C1.3.1.7.2"), QStringLiteral("C1.3.1.7.3")};
    p.perguntaExclusao = QStringLiteral("Há informações referente a esta Usina em Doenças Profissionais e\\ou "
                                        "Acidentes e Danos.\nEste procedimento irá excluí-las também. Deseja "
                                        "prosseguir?");
    p.maximoMaoObra = 5;
    p.diferencaDoencasNasContagens = true;
    return p;
}

} // namespace

frmUsinaMaoDeObra::frmUsinaMaoDeObra(QWidget* parent) : TelaMaoObra(PerfilUsinas(), parent) {}

} // namespace zev
