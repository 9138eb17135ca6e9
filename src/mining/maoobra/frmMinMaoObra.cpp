#include "mining/maoobra/frmMinMaoObra.h"

namespace zev {

namespace {

PerfilMaoObra PerfilMinas()
{
    PerfilMaoObra p =
        PerfilDe(unidades::MinasMaoObra(), QStringLiteral("frmMinMaoObra"),
                 QStringLiteral("Mão-de-Obra, Saúde e Segurança do Trabalho na Lavra"), QStringLiteral("Mina:"), 480,
                 QStringLiteral("Selecionar Mina"), QStringLiteral("Mina"), QStringLiteral("C1.2.1.10"));
    // The mines' own wording of two structures, their longer counts, their rule for damages that outnumber the
    // diseases, and their accidents' damages closed while no accident is counted, stored or not.
    p.estruturas[0] = QStringLiteral("PCMSO - Programa de Controle Médico e Saúde Ocupacional (NR-7)");
    p.estruturas[3] =
        QStringLiteral("SESMT - Serviço Especializado  em  Engenharia de Segurança e em Medicina do Trabalho (NR-4)");
    p.maximoMaoObra = 7;
    p.diferencaDoencasNasContagens = false;
    p.danosAoMostrarAcidentes = false;
    return p;
}

} // namespace

frmMinMaoObra::frmMinMaoObra(QWidget* parent) : TelaMaoObra(PerfilMinas(), parent) {}

} // namespace zev
