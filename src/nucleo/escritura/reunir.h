#pragma once

#include "nucleo/comun/campo.h"
#include "nucleo/comun/def_archivo.h"
#include "nucleo/comun/resultado.h"

#include <QDateTime>
#include <QStringList>

#include <map>
#include <vector>

namespace korva {

// "Reunir": what another copy of the team's folder took (another laptop's folder, a memory
// stick, or the conflict copy a sync engine left beside a record file) merged into this
// folder, athlete by athlete (matched by name as the comparison matches), field by field:
//   equal: kept; a value on one side and a blank on the other: the value; changed on one side
//   only, against the newest saved evaluation as the common base: the change; changed on both
//   sides to different values: a conflict, which the coach settles (or --preferir).
// Athletes only in the copy take free records of their file. Everything through the one
// writer, every file at once or none; a conflict copy goes to Reunidos/ once the merge is
// written.

// A conflict copy of a record file that a sync engine left beside it: Syncthing's
// "nivel2.sync-conflict-20261209-101530-ABCDEF1.dat", or "nivel2 (conflicted copy …).dat"
// and its kin. The record file it is a copy of (in DefArchivos), or -1.
int copiaEnConflictoDe(const QString &nombre);
// The conflict copies beside the record files, by name.
QStringList copiasEnConflicto(const QString &carpeta);
// Where merged copies are kept, beside the records: nothing is lost.
inline const QString CarpetaReunidos = QStringLiteral("Reunidos");

// A field changed on both sides.
struct ConflictoDeCampo {
    int archivo = 0;
    int registro = 0;  // in this folder's file
    QString nombre;
    Campo campo = Campo::Nombre;
    QString este, otro;  // the values here and in the copy
    QDateTime fechaEste, fechaOtro;
    QString origen;  // the copy's file
    // "NIVEL 2, Ana Peña, Velocidad: aquí «8,45» (9 dic. 10:15); en la copia «8,10» (9 dic. 10:20)"
    QString enPalabras() const;
};

enum class Preferir { Nadie, Este, Otro };

struct PlanDeReunion {
    std::vector<ConflictoDeCampo> conflictos;
    int valoresTomados = 0;  // fields that take the copy's value
    int atletasNuevos = 0;   // athletes only in the copy, into free records
    QStringList copias;      // the conflict copies merged, for Reunidos/
    QStringList archivosCambiados;
    QString base;  // the saved evaluation taken as the common base, or none
};

// The merge of the copy at origen (a folder, or one record file or conflict copy; empty: every
// conflict copy beside the records), planned over the files as they are. A conflict left to
// nobody is kept in the plan, unsettled. Refused, with why, when a name is twice on one side
// or the copy's athletes do not fit.
ResultadoDe<PlanDeReunion> planearReunion(const QString &carpeta, const QString &origen,
                                          Preferir preferir = Preferir::Nadie,
                                          const std::map<std::size_t, Preferir> &elegidos = {});
// The merge written: refused, writing nothing and listing every conflict, while one is left to
// nobody (neither preferir nor the coach's choice for it, by its place in the plan).
ResultadoDe<PlanDeReunion> reunir(const QString &carpeta, const QString &origen, Preferir preferir = Preferir::Nadie,
                                  const std::map<std::size_t, Preferir> &elegidos = {});

}  // namespace korva
