#pragma once

#include "nucleo/escritura/toma_de_prueba.h"

#include <map>
#include <vector>

namespace korva {

// One test taken for the whole squad, whatever their ages: a level test over the four level
// files (each athlete scored on its own level's tables), a technical one over the
// fundamentals. A list of names and values is matched over all of them, and a save puts every
// file it touches in place together, through the one writer: all or nothing, the test's
// field alone.
class TomaDelEquipo
{
public:
    // The test of that kind of file (a level's or the fundamentals', by pruebasDe() order).
    static ResultadoDe<TomaDelEquipo> abrir(const QString &carpeta, bool deNivel, int prueba);

    const std::vector<TomaDePrueba> &tomas() const { return m_tomas; }
    const DefPrueba &prueba() const { return m_tomas.front().prueba(); }

    // The values of each take, in the order of tomas(): record number -> value.
    using Valores = std::vector<std::map<int, QString>>;
    ResultadoDe<Valores> valoresDeFilas(const std::vector<QStringList> &filas, QStringList *avisos = nullptr) const;
    // Writes them, every file at once or none. Carries the record files changed and how many
    // records in each, in the order of tomas().
    ResultadoDe<std::vector<int>> guardar(const Valores &valores) const;

private:
    QString m_carpeta;
    std::vector<TomaDePrueba> m_tomas;
};

}  // namespace korva
