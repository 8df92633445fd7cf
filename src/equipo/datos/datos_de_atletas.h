#pragma once

#include "nucleo/escritura/datos_de_un_atleta.h"

namespace korva {

// "Datos de un atleta…": everything the records folder keeps about one athlete, into a
// folder of its own (made the coach's alone): "Datos de NOMBRE.txt" with every record of
// today and of every saved evaluation, the coach's line and the values not saved, and the
// athlete's family report of today when there is a result to report. Carries the files
// written.
ResultadoDe<QStringList> guardarDatosDeAtleta(const QString &carpeta, const QString &nombre, const QString &destino);

// The names the folder holds today, each once, in the files' order: for choosing one.
QStringList nombresDeLaCarpeta(const QString &carpeta);

}  // namespace korva
