#pragma once

#include "nucleo/comun/def_archivo.h"
#include "nucleo/comun/resultado.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace korva {

// The coach's lines for the families, beside the records: "name = text" a line.
inline const QString ArchivoDeComentarios = QStringLiteral("comentarios_familias.txt");

// Everything a records folder keeps about one athlete, found by name as the comparison
// matches names (composed, case and blanks around ignored): the records of each record file,
// the records of every saved evaluation, the coach's line for the family, and the values
// typed at a station and not saved yet, of any computer.
struct AtletaEnLaCarpeta {
    struct Registro {
        QString evaluacion;  // the saved evaluation's name; empty for today's files
        int archivo = 0;     // in DefArchivos
        int numero = 0;
        QStringList textos;  // the fields of its record file, as its screen's boxes hold them
    };
    QString nombre;  // as the first record holds it
    std::vector<Registro> registros;
    QString comentario;                // the coach's line
    QStringList sinGuardar;            // "Velocidad (NIVEL 2): 8,45"
    QStringList archivos;              // every file that holds the athlete, inside the folder
    // Where it stands, in words, one place a line: "NIVEL 2, registro 3", "evaluación
    // «2026-09-15 Inicio»: NIVEL 2, registro 3", "las palabras del entrenador (comentarios_familias.txt)".
    QStringList lugares() const;
};

// The athlete in the folder; refused, with why, when the name is nowhere or a file that may
// hold it cannot be read.
ResultadoDe<AtletaEnLaCarpeta> buscarAtleta(const QString &carpeta, const QString &nombre);

// The athlete as a plain text a family or an inspector can read: every record, every saved
// evaluation's values, the coach's line, what was typed and not saved.
QString atletaEnTexto(const AtletaEnLaCarpeta &atleta, const QString &carpeta);

// "Borrar un atleta": every record of the athlete, in the record files and in every saved
// evaluation, emptied as the screens' "Borrar" and "Guardar Registro" leave a record (each
// field of the file blank, every other byte as it was); the coach's line and the values not
// saved removed. All through the one writer, every file at once or none, while the
// evaluation program is not open in the folder. Carries what was found, as buscarAtleta.
ResultadoDe<AtletaEnLaCarpeta> borrarAtleta(const QString &carpeta, const QString &nombre);

// "Borrar evaluaciones anteriores a…": the saved evaluations of days before the date, each
// removed whole, under the folder's lock; all or none. Carries their names.
ResultadoDe<QStringList> evaluacionesAnterioresA(const QString &carpeta, const QDate &fecha);
ResultadoDe<QStringList> borrarEvaluacionesAnteriores(const QString &carpeta, const QDate &fecha);

}  // namespace korva
