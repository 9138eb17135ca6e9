#pragma once
// What the operator and supplier dialogs share: the rows of their control tables, their four-button tool
// bar, the CPF/CNPJ forms they show, the supplier dialog's own check-digit routines, and the reads they
// make of the database (they write no table; their openers store what they hand back).

#include "controls/ItensLayout.h"
#include "controls/LayoutTela.h"
#include "controls/MaquinaModos.h"
#include "core/Validacao.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QToolBar;
class QWidget;

namespace zev::mineracao {

// Labels right-aligned against their fields; one whose text needs more room than its twips grows left.
void AlinhaRotulos(const LayoutTela& layout, const QVector<ItemLayout>& itens);

bool SoDigitos(const QString& texto);

// The stored mine operator with that id, with the UF of its municipality (an operator whose municipality
// is missing from the catalogue is not found). Null columns stay null. The id is compared as given.
std::optional<QSqlRecord> OperadorCadastrado(const QString& id, QSqlError* erro = nullptr);

struct MunicipioOrigem {
    qint64 id = 0;
    QString uf;
    QString descricao;
};
// The municipalities with those codes, in the order of the codes given; a code the catalogue lacks is
// left out. One read for the whole list.
QList<MunicipioOrigem> MunicipiosPorCodigo(const QList<qint64>& codigos, QSqlError* erro = nullptr);

} // namespace zev::mineracao
