#include "equipo/ordenes/ordenes_de_datos.h"

#include "equipo/datos/datos_de_atletas.h"

#include <QDir>

namespace korva {

int ordenDatosDe(const QString &carpeta, const QString &nombre, const QString &destino, QTextStream &salida,
                 QTextStream &errores)
{
    const ResultadoDe<QStringList> r = guardarDatosDeAtleta(carpeta, nombre, destino);
    if (!r) {
        errores << QStringLiteral("korva4-equipo: no se guardaron los datos del atleta.\nMotivo: %1\n").arg(r.razon());
        return 1;
    }
    salida << QStringLiteral("Guardados los datos de «%1» en «%2»: %3.\n")
                  .arg(nombre.trimmed(), QDir::toNativeSeparators(destino), r.valor().join(QStringLiteral(", ")));
    return 0;
}

int ordenBorrarAtleta(const QString &carpeta, const QString &nombre, QTextStream &salida, QTextStream &errores)
{
    const ResultadoDe<AtletaEnLaCarpeta> r = borrarAtleta(carpeta, nombre);
    if (!r) {
        errores << QStringLiteral("korva4-equipo: no se borró el atleta.\nMotivo: %1\n").arg(r.razon());
        return 1;
    }
    salida << QStringLiteral("Borrado «%1» de %2 archivos:\n").arg(r.valor().nombre, QString::number(r.valor().archivos.size()));
    for (const QString &l : r.valor().lugares())
        salida << QStringLiteral("  %1\n").arg(l);
    salida << QStringLiteral("Los PDF y las exportaciones que ya se entregaron no se tocan: bórrelos usted.\n");
    return 0;
}

int ordenBorrarAnteriores(const QString &carpeta, const QDate &fecha, QTextStream &salida, QTextStream &errores)
{
    const ResultadoDe<QStringList> r = borrarEvaluacionesAnteriores(carpeta, fecha);
    if (!r) {
        errores << QStringLiteral("korva4-equipo: no se borraron las evaluaciones.\nMotivo: %1\n").arg(r.razon());
        return 1;
    }
    if (r.valor().isEmpty())
        salida << QStringLiteral("No hay evaluaciones guardadas anteriores al %1.\n").arg(fecha.toString(Qt::ISODate));
    else
        salida << QStringLiteral("Borradas %1 evaluaciones guardadas: %2.\n")
                      .arg(QString::number(r.valor().size()), r.valor().join(QStringLiteral(", ")));
    return 0;
}

}  // namespace korva
