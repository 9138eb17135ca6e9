#include "Usina.h"

#include "Unidades.h"
#include "Usuario.h"

#include "controls/TelaCapitulo.h"

namespace zev::estrada {

void CadastraUsina(Usuario& u, const Mineradora& m)
{
    u.abreNo(QStringLiteral("C1.3.1.1"));
    u.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina Própria"));
    u.digita(QStringLiteral("txtUsina"), m.usina.toLower());
    u.digita(QStringLiteral("txtEndereco"), QStringLiteral("Distrito industrial, km 3 da MG-129"));
    u.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Itabira"));
    u.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    u.ponto(QStringLiteral("UCCoordenadas"), QStringLiteral("1937300"), QStringLiteral("4313400"));
    u.digita(QStringLiteral("txtCapacidadeTotal"), QStringLiteral("900000"));
    u.escolhe(QStringLiteral("cmbUnidade"), QStringLiteral("t/ano"));
    u.digita(QStringLiteral("txtNivelOciosidade"), QStringLiteral("20"));
    u.digita(QStringLiteral("txtPercentual"), QStringLiteral("80"));
    for (const char* metodo : {"Britagem primária", "Peneiramento"}) {
        u.escolhe(QStringLiteral("cmbMetodos"), QString::fromUtf8(metodo));
        u.clica(QStringLiteral("cmbMetodosDown"));
    }
    u.grava(QStringLiteral("Registro incluído."));
}

} // namespace zev::estrada
