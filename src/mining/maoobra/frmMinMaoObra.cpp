#include "mining/maoobra/frmMinMaoObra.h"

namespace zev {

namespace {

PerfilMaoObra PerfilMinas()
{
    PerfilMaoObra p;
    p.unidade = &unidades::MinasMaoObra();
    p.nome = QStringLiteral("frmMinMaoObra");
    p.legenda = QStringLiteral("Mão-de-Obra, Saúde e Segurança do Trabalho na Lavra");
    p.rotuloUnidade = QStringLiteral("Mina:");
    p.dicaNovo = QStringLiteral("Selecionar Mina");
    p.estruturas = {
        QStringLiteral("PCMSO - Programa de Controle Médico e Saúde Ocupacional (NR-7)"),
        QStringLiteral("PGR - Programa de Gerenciamento de Riscos (NR-22)"),
        QStringLiteral("PPRA - Programa de Prevenção de Riscos Ambientais (NR-9)"),
        QStringLiteral("SESMT - Serviço Especializado  em  Engenharia de Segurança e em Medicina do Trabalho (NR-4)"),
        QStringLiteral("CIPA/CIPAMIN - Comissão Interna de Prevenção de Acidentes na Mineração (NR-5, NR-22 e NRM-01)"),
    };
    p.nos = {QStringLiteral("C1.2.1.10.1"), QStringLiteral("C1.2.1.10.2"), QStringLiteral("C1.2.1.10.3")};
    p.perguntaExclusao = QStringLiteral("Há informações referente a esta Mina em Doenças Profissionais e\\ou Acidentes "
                                        "e Danos.\nEste procedimento irá excluí-las também. Deseja prosseguir?");
    return p;
}

} // namespace

frmMinMaoObra::frmMinMaoObra(QWidget* parent) : TelaMaoObra(PerfilMinas(), parent) {}

} // namespace zev
