/*
 * Runs a command-line import and reports on it. Warnings from reading the list and the notes of
 * the plan go to the error stream first. The import is then run. The result is one line giving the
 * count of records filled, and either the single tab's file or, for the whole squad, each file
 * that the plan gave records to.
 */
#include "equipo/ordenes/importar_desde_ordenes.h"

namespace korva {

int importarDesdeOrdenes(const QString &carpeta, const ListaDeAtletas &lista, const DestinoDeImportacion &destino,
                         QTextStream &salida, QTextStream &errores)
{
    // Rows left out and reading warnings from the list are written before anything is planned or
    // written.
    for (const QString &t : lista.omitidas + lista.avisos)
        errores << QStringLiteral("korva4-equipo: aviso: %1\n").arg(t);
    if (const QString hojas = hojasLeidasEnPalabras(lista); !hojas.isEmpty())
        salida << hojas << '\n';
    // what is left out or noted, before anything is written
    const ResultadoDe<PlanDeImportacion> plan = planearImportacion(carpeta, lista.atletas, destino);
    if (plan)
        for (const PlanDeImportacion::Fila &f : plan.valor().filas)
            if (!f.nota().isEmpty())
                errores << QStringLiteral("korva4-equipo: fila %1, «%2»: %3\n")
                               .arg(QString::number(f.atleta.fila), f.guardado, f.nota());
    const ResultadoDe<int> r = importarAtletas(carpeta, lista.atletas, destino);
    if (!r) {
        errores << QStringLiteral("korva4-equipo: no se importaron los atletas.\nMotivo: %1\n").arg(r.razon());
        return 1;
    }
    // A tab was asked for, so every record went into that one file.
    if (destino.archivo >= 0) {
        salida << QStringLiteral("%1 atletas importados en «%2».\n")
                      .arg(QString::number(r.valor()),
                           QString::fromLatin1(DefArchivos[std::size_t(destino.archivo)].archivo));
        return 0;
    }
    QStringList porPestana;
    // Files with no planned records are skipped. For example, with aImportar at 3 for one level
    // and 3 for the fundamentals, the result is two entries joined by ", ".
    for (std::size_t p = 0; plan && p < DefArchivos.size(); ++p)
        if (plan.valor().aImportar[p] > 0)
            porPestana << QStringLiteral("%1 en «%2»")
                              .arg(QString::number(plan.valor().aImportar[p]),
                                   QString::fromLatin1(DefArchivos[p].archivo));
    salida << QStringLiteral("%1 registros nuevos: %2.\n")
                  .arg(QString::number(r.valor()), porPestana.join(QStringLiteral(", ")));
    return 0;
}

}  // namespace korva
