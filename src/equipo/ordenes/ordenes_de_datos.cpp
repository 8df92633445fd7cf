/*
 * Provides the data options of the command line: copying out everything about one athlete,
 * deleting an athlete, deleting older saved evaluations, and merging in another copy.
 * LineaDeOrdenes adds these options to its own parser, calls comprobar while it validates, and
 * calls ejecutar last. comprobar stores the parsed date that ejecutar later uses. escribe tells
 * the caller which of these change the folder, so it can check the lock and count them among the
 * writes. Each helper below prints one report on success, or the reason on the error stream, and
 * returns 1 on failure.
 */
#include "equipo/ordenes/ordenes_de_datos.h"

#include "equipo/datos/datos_de_atletas.h"
#include "nucleo/escritura/reunir.h"
#include "nucleo/escritura/toma_del_equipo.h"

#include <QDir>
#include <QFileInfo>

namespace korva {

namespace {

// Relative paths given to these options are resolved against the current folder, not the records
// folder.
QString absoluta(const QString &ruta)
{
    return QDir(QDir::currentPath()).absoluteFilePath(ruta);
}

int guardarDatos(const QString &carpeta, const QString &nombre, const QString &destino, QTextStream &salida,
            QTextStream &errores)
{
    const ResultadoDe<QStringList> r = guardarDatosDeAtleta(carpeta, nombre, destino);
    if (!r) {
        errores << QStringLiteral("korva4-equipo: no se guardaron los datos del atleta.\nMotivo: %1\n").arg(r.razon());
        return 1;
    }
    // The lines listed in the report are the items that guardarDatosDeAtleta returned, joined by
    // commas.
    salida << QStringLiteral("Guardados los datos de «%1» en «%2»: %3.\n")
                  .arg(nombre.trimmed(), QDir::toNativeSeparators(destino), r.valor().join(QStringLiteral(", ")));
    return 0;
}

int borrar(const QString &carpeta, const QString &nombre, QTextStream &salida, QTextStream &errores)
{
    const ResultadoDe<AtletaEnLaCarpeta> r = borrarAtleta(carpeta, nombre);
    if (!r) {
        errores << QStringLiteral("korva4-equipo: no se borró el atleta.\nMotivo: %1\n").arg(r.razon());
        return 1;
    }
    // The report gives the athlete's name as returned and the count of files, then one line for
    // each place the athlete was removed from.
    salida << QStringLiteral("Borrado «%1» de %2 archivos:\n").arg(r.valor().nombre, QString::number(r.valor().archivos.size()));
    for (const QString &l : r.valor().lugares())
        salida << QStringLiteral("  %1\n").arg(l);
    salida << QStringLiteral("Los PDF y las exportaciones que ya se entregaron no se tocan: bórrelos usted.\n");
    return 0;
}

int anteriores(const QString &carpeta, const QDate &fecha, QTextStream &salida, QTextStream &errores)
{
    const ResultadoDe<QStringList> r = borrarEvaluacionesAnteriores(carpeta, fecha);
    if (!r) {
        errores << QStringLiteral("korva4-equipo: no se borraron las evaluaciones.\nMotivo: %1\n").arg(r.razon());
        return 1;
    }
    // No evaluation older than the date is still a success, reported as such, with exit code 0.
    if (r.valor().isEmpty())
        salida << QStringLiteral("No hay evaluaciones guardadas anteriores al %1.\n").arg(fecha.toString(Qt::ISODate));
    else
        salida << QStringLiteral("Borradas %1 evaluaciones guardadas: %2.\n")
                      .arg(QString::number(r.valor().size()), r.valor().join(QStringLiteral(", ")));
    return 0;
}

int reunirCon(const QString &carpeta, const QString &origen, Preferir preferir, QTextStream &salida,
              QTextStream &errores)
{
    const ResultadoDe<PlanDeReunion> r = reunir(carpeta, origen, preferir);
    if (!r) {
        errores << QStringLiteral("korva4-equipo: no se reunió nada.\nMotivo: %1\n").arg(r.razon());
        return 1;
    }
    const PlanDeReunion &p = r.valor();
    // One summary line is printed. The note on the common base is appended only when the merge
    // found one, and names no files when nothing changed.
    salida << QStringLiteral("Reunido: %1 tomados de la copia y %2, en %3.%4\n")
                  .arg(enNumero(p.valoresTomados, QStringLiteral("valor"), QStringLiteral("valores")),
                       enNumero(p.atletasNuevos, QStringLiteral("atleta nuevo"), QStringLiteral("atletas nuevos")),
                       p.archivosCambiados.isEmpty() ? QStringLiteral("ningún archivo (ya estaba todo)")
                                                     : p.archivosCambiados.join(QStringLiteral(", ")),
                       p.base.isEmpty() ? QString() : QStringLiteral(" Base común: la evaluación «%1».").arg(p.base));
    // Each conflict listed here is one that --preferir decided.
    for (const ConflictoDeCampo &c : p.conflictos)
        salida << QStringLiteral("  conflicto resuelto con --preferir: %1\n").arg(c.enPalabras());
    QStringList copias;
    // Merged copies are reported by file name only, inside the merged-copies folder.
    for (const QString &c : p.copias)
        copias << QFileInfo(c).fileName();
    if (!copias.isEmpty())
        salida << QStringLiteral("Las copias reunidas quedan en «%1»: %2.\n").arg(CarpetaReunidos, copias.join(QStringLiteral(", ")));
    return 0;
}

}  // namespace

// Options given a third string take a value.
OrdenesDeDatos::OrdenesDeDatos()
    : datosDe(QStringLiteral("datos-de"),
              QStringLiteral("Con --salida: guarda en esa carpeta todo lo que la carpeta de los registros tiene de un "
                             "atleta (sus registros, los de cada evaluación guardada, la línea del entrenador y su "
                             "informe para la familia), para entregárselo a la familia que lo pida."),
              QStringLiteral("nombre")),
      salida(QStringLiteral("salida"), QStringLiteral("Con --datos-de: la carpeta donde se guardan."),
             QStringLiteral("carpeta")),
      borrarAtleta(QStringLiteral("borrar-atleta"),
                   QStringLiteral("Borra a un atleta de todos los archivos de registros, de todas las evaluaciones "
                                  "guardadas, de las líneas del entrenador y de los valores sin guardar: todo o nada. "
                                  "No llega a los PDF ni a las exportaciones ya entregados. No se hace si KORVA 4 está "
                                  "abierto en la carpeta."),
                   QStringLiteral("nombre")),
      borrarAnteriores(QStringLiteral("borrar-anteriores"),
                       QStringLiteral("Borra las evaluaciones guardadas de días anteriores a esa fecha (AAAA-MM-DD). "
                                      "No se hace si KORVA 4 está abierto en la carpeta."),
                       QStringLiteral("fecha")),
      reunir(QStringLiteral("reunir"),
             QStringLiteral("Reúne en esta carpeta lo que tomó otro portátil: su carpeta, un archivo de registros, o "
                            "una copia en conflicto que dejó Syncthing (sin --reunir \"\": todas las de la carpeta). "
                            "Campo a campo; un valor cambiado en los dos lados rechaza la reunión y la lista, salvo "
                            "con --preferir. Las copias en conflicto reunidas van a Reunidos/."),
             QStringLiteral("carpeta o archivo")),
      preferir(QStringLiteral("preferir"),
               QStringLiteral("Con --reunir: qué valor gana donde cambió en los dos lados: «este» (el de esta "
                              "carpeta) u «otro» (el de la copia)."),
               QStringLiteral("este|otro"))
{}

void OrdenesDeDatos::agregarA(QCommandLineParser &parser) const
{
    parser.addOptions({datosDe, salida, borrarAtleta, borrarAnteriores, reunir, preferir});
}

bool OrdenesDeDatos::pedida(const QCommandLineParser &parser) const
{
    // --datos-de counts as an action that keeps the window closed, but not as a write.
    return parser.isSet(datosDe) || escribe(parser);
}

bool OrdenesDeDatos::escribe(const QCommandLineParser &parser) const
{
    // Copying an athlete's data out does not change the records folder, so it needs neither the
    // lock nor a place in the count of writes.
    return parser.isSet(borrarAtleta) || parser.isSet(borrarAnteriores) || parser.isSet(reunir);
}

int OrdenesDeDatos::comprobar(const QCommandLineParser &parser, const QString &carpeta, QTextStream &errores)
{
    const auto mal = [&](const QString &texto) {
        errores << QStringLiteral("korva4-equipo: %1\n").arg(texto);
        return 2;
    };
    // The != catches either option given without the other.
    if (parser.isSet(datosDe) != parser.isSet(salida))
        return mal(QStringLiteral("--datos-de lleva --salida con la carpeta donde guardar los datos."));
    if (parser.isSet(salida)) {
        const QFileInfo destino(absoluta(parser.value(salida)));
        if (destino.exists() && !destino.isDir())
            return mal(QStringLiteral("no se pueden guardar los datos en «%1»: ya hay un archivo con ese nombre.")
                           .arg(QDir::toNativeSeparators(destino.filePath())));
        // The trailing slash keeps a sibling folder from matching. With the records in /d/equipo,
        // /d/equipo/datos is refused but /d/equipo2 is not.
        if (destino.absoluteFilePath().startsWith(carpeta + QLatin1Char('/')))
            return mal(QStringLiteral("guarde los datos del atleta fuera de la carpeta de los registros (en «%1»), "
                                      "para que borrar al atleta lo borre todo.")
                           .arg(QDir::toNativeSeparators(destino.filePath())));
    }
    if (parser.isSet(borrarAnteriores)) {
        // The date is parsed once here and kept for ejecutar. A date like 2026-13-01 is invalid
        // and refused.
        m_anterioresA = QDate::fromString(parser.value(borrarAnteriores), Qt::ISODate);
        if (!m_anterioresA.isValid())
            return mal(QStringLiteral("«%1» no es una fecha: escríbala como AAAA-MM-DD (por ejemplo 2026-09-01).")
                           .arg(parser.value(borrarAnteriores)));
    }
    if (parser.isSet(preferir)) {
        if (!parser.isSet(reunir))
            return mal(QStringLiteral("--preferir va con --reunir."));
        // Surrounding spaces and case are ignored, so " Este " is accepted.
        const QString p = parser.value(preferir).trimmed().toLower();
        if (p != QLatin1String("este") && p != QLatin1String("otro"))
            return mal(QStringLiteral("--preferir es «este» (los valores de esta carpeta) u «otro» (los de la copia), "
                                      "no «%1».")
                           .arg(parser.value(preferir)));
    }
    return 0;
}

int OrdenesDeDatos::ejecutar(const QCommandLineParser &parser, const QString &carpeta, QTextStream &salidaDe,
                             QTextStream &errores)
{
    // Only the first option set in this order runs. With none of them, the result is 0.
    if (parser.isSet(datosDe))
        return guardarDatos(carpeta, parser.value(datosDe), absoluta(parser.value(salida)), salidaDe, errores);
    if (parser.isSet(borrarAtleta))
        return borrar(carpeta, parser.value(borrarAtleta), salidaDe, errores);
    if (parser.isSet(borrarAnteriores))
        return anteriores(carpeta, m_anterioresA, salidaDe, errores);
    if (parser.isSet(reunir)) {
        const QString p = parser.value(preferir).trimmed().toLower();
        // An unset --preferir reads as empty and maps to Preferir::Nadie.
        const Preferir quien = p == QLatin1String("este") ? Preferir::Este
            : p == QLatin1String("otro")                  ? Preferir::Otro
                                                          : Preferir::Nadie;
        // An empty --reunir stays empty instead of being resolved to the current folder. The help
        // gives it the meaning of every conflict copy in the folder.
        return reunirCon(carpeta, parser.value(reunir).isEmpty() ? QString() : absoluta(parser.value(reunir)), quien,
                         salidaDe, errores);
    }
    return 0;
}

}  // namespace korva
