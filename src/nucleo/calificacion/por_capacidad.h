#pragma once

#include "nucleo/calificacion/pruebas.h"
#include "nucleo/comun/def_archivo.h"
#include "nucleo/comun/tipo_resultados.h"

#include <QStringList>

#include <array>
#include <vector>

namespace korva {

// A sheet scored as a term comes in, one test at a time: each capacity from its own tests
// alone, so that an empty or unreadable box of one capacity leaves the others their result.
// A capacity scores exactly as "Procesar Datos" scores it (the same bands, the same 16-bit
// sums and roundings); the average and the overall grade only when all three capacities
// have a percentage, as the screen computes them. The team report scores with it; the
// screens keep their own run, which stops at the first value it cannot read.
struct CalificacionPorCapacidad {
    TipoResultados resultados;
    // For each capacity without a result, the tests not yet in and why, in a few words:
    // "faltan Abdominales y Sentadillas", "no se lee Velocidad", "fuera de las bandas del
    // nivel". Both empty for a capacity with its result.
    std::array<std::vector<const DefPrueba *>, 3> faltan;
    std::array<QString, 3> porQue;
};

// The texts in the order of the file's field map: name, age, then the tests.
CalificacionPorCapacidad calificarPorCapacidad(const DefArchivo &archivo, const QStringList &textos);

// "A", "A y B", "A, B y C".
QString enumeracion(const QStringList &partes);

}  // namespace korva
