#pragma once

#include "nucleo/comun/archivos_del_sistema.h"

#include <QString>

namespace korva {

// Makes a folder and the ones above it that are missing, each the coach's alone; an existing
// one is left as it is. Refused, with why, when something else stands in its place.
Resultado crearCarpeta(const QString &ruta);
// The records folder, its record files and everything the programs keep there (saved
// evaluations, texts, recovery files) made the coach's alone: folders 0700, files 0600 (a
// saved evaluation's copies 0400). Links are not followed. Carries how many changed.
ResultadoDe<int> hacerPrivada(const QString &carpeta);

}  // namespace korva
