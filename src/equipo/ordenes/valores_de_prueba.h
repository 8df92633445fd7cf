#pragma once

#include <QStringList>
#include <QTextStream>

#include <vector>

namespace korva {

// "--prueba … --valores …": a list of names and values stored in one test's field. With a
// tab (0 to 4), in that record file; without one (-1), over the whole squad: the four level
// files for a level test, the fundamentals for a technical one, every file changed at once.
// What was stored goes to the output; why nothing was, and the warnings, to the errors. The
// exit code.
int guardarValoresDePrueba(const QString &carpeta, int pestana, bool deNivel, int prueba,
                           const std::vector<QStringList> &filas, QTextStream &salida, QTextStream &errores);

}  // namespace korva
