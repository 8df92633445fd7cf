#pragma once

#include <QDate>
#include <QTextStream>

namespace korva {

// The command line's actions on an athlete's personal data, each said on standard output
// or, with its reason, on standard error: the process's exit code.
// --datos-de NOMBRE --salida CARPETA
int ordenDatosDe(const QString &carpeta, const QString &nombre, const QString &destino, QTextStream &salida,
                 QTextStream &errores);
// --borrar-atleta NOMBRE
int ordenBorrarAtleta(const QString &carpeta, const QString &nombre, QTextStream &salida, QTextStream &errores);
// --borrar-anteriores AAAA-MM-DD
int ordenBorrarAnteriores(const QString &carpeta, const QDate &fecha, QTextStream &salida, QTextStream &errores);

}  // namespace korva
