#pragma once

#include "equipo/familias/comentarios_familias.h"
#include "equipo/familias/textos_familias.h"
#include "nucleo/comun/resultado.h"
#include "nucleo/informe/comparacion.h"
#include "nucleo/informe/datos_del_equipo.h"
#include "nucleo/informe/equipo.h"

#include <QDate>
#include <QPageSize>

#include <array>
#include <optional>

class QPainter;

namespace korva {

// The family reports of a records folder: one a person, with what each record file holds of
// them. An athlete of a level's file whose name is also in the fundamentals file (matched as
// the comparison matches: the same name, once on each side) gets one report with both, the
// physical and the technical; one in the fundamentals alone gets the technical. Everyone with
// at least one test value gets a report: a capacity still to come says so.
struct Familias {
    // What one record file holds of the person: the file (0 to 4), the athlete there, and the
    // same athlete in the saved evaluation compared with (-1: none).
    struct Parte {
        int archivo = 0;
        std::size_t atleta = 0;
        int antes = -1;
    };
    struct Informe {
        std::vector<Parte> partes;  // a level's first
        QString nombre;
        QString archivo;  // the PDF's name
    };

    QString carpeta;  // the records
    std::array<Equipo, 5> equipos;
    std::array<std::optional<Comparacion>, 5> comparaciones;
    QString evaluacion;  // the saved evaluation compared with, or none
    QDate fechaAntes;    // its date
    std::vector<Informe> informes;
    QStringList omitidos;  // "NAME (registro N): sin pruebas hechas"

    const Atleta &atleta(const Parte &p) const { return equipos[std::size_t(p.archivo)].atletas[p.atleta]; }
    const Atleta *antes(const Parte &p) const;
};

// The reports of the tab given (0 to 4; -1 all of them), compared with the saved evaluation
// named (empty: none). A record file or a saved one that cannot be read says why.
ResultadoDe<Familias> familiasDe(const QString &carpeta, int pestana, const QString &evaluacion);

// What a report says beyond the athlete's results.
struct DatosFamilia {
    DatosDelEquipo datos;  // the team's and the coach's names
    QString nombreEquipo;
    const TextosFamilias *textos = nullptr;
    QString comentario;  // the coach's line for this family
    QDate fecha = QDate::currentDate();
};

// One report drawn on a page of that size, in 96-dpi units, made smaller if it must to fit.
void pintarInformeDeFamilia(QPainter &p, const QSizeF &pagina, const Familias &familias,
                            const Familias::Informe &informe, const DatosFamilia &datos);
// The report as a one-page PDF.
ResultadoDe<QByteArray> informeDeFamiliaEnPdf(const Familias &familias, const Familias::Informe &informe,
                                              const DatosFamilia &datos);

// Every report into the folder, each put in place whole, with the coach's lines given (none:
// those of the records folder's file). Carries how many were written; what could not be read
// of the texts or of the coach's lines is added to the list given (the people left out are
// in familias.omitidos).
ResultadoDe<int> guardarInformesDeFamilias(const Familias &familias, const QString &destino,
                                           QStringList *avisos = nullptr,
                                           const std::optional<ComentariosFamilias> &comentarios = std::nullopt,
                                           const QDate &fecha = QDate::currentDate());

}  // namespace korva
