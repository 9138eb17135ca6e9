#pragma once
// Records the programs and addresses the program asks to start or open instead of starting them, for as long
// as it lives: "program|arg1,arg2" or "url:address" per call. A launcher made with false answers that nothing
// started.

#include "platform/ProgramasExternos.h"

#include <QStringList>

#include <memory>

namespace zev::teste {

class Lancador {
public:
    explicit Lancador(bool resultado = true)
    {
        auto gravador = std::make_unique<Gravador>();
        gravador->chamadas = &chamadas;
        gravador->resultado = resultado;
        m_anterior = DefineLancador(std::move(gravador));
    }
    ~Lancador() { DefineLancador(std::move(m_anterior)); }
    Lancador(const Lancador&) = delete;
    Lancador& operator=(const Lancador&) = delete;

    QStringList chamadas;

private:
    class Gravador : public LancadorProgramas {
    public:
        QStringList* chamadas = nullptr;
        bool resultado = true;
        bool inicia(const QString& programa, const QStringList& argumentos) override
        {
            *chamadas << programa + QLatin1Char('|') + argumentos.join(QLatin1Char(','));
            return resultado;
        }
        bool abreEndereco(const QString& endereco) override
        {
            *chamadas << QStringLiteral("url:") + endereco;
            return resultado;
        }
    };

    std::unique_ptr<LancadorProgramas> m_anterior;
};

} // namespace zev::teste
