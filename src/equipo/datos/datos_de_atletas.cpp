/*
 * Writes what the records folder holds about one athlete into a destination folder: a text file of
 * the athlete's data, followed by that athlete's family reports. Also lists the distinct athlete
 * names found across all the level files.
 */
#include "equipo/datos/datos_de_atletas.h"

#include "equipo/familias/informe_familia.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/comun/carpetas_privadas.h"
#include "nucleo/registros/clave_de_nombre.h"

#include <QDir>
#include <QSet>

namespace korva {

ResultadoDe<QStringList> guardarDatosDeAtleta(const QString &carpeta, const QString &nombre, const QString &destino)
{
    using R = ResultadoDe<QStringList>;
    // A failed search returns its own failure before any folder is made.
    const ResultadoDe<AtletaEnLaCarpeta> atleta = buscarAtleta(carpeta, nombre);
    if (!atleta)
        return R::falla(atleta);
    if (const Resultado r = crearCarpeta(destino); !r)
        return R::falla(QStringLiteral("no se pudo crear la carpeta «%1»: %2").arg(QDir::toNativeSeparators(destino), r.razon()));
    QStringList hechos;
    const QString texto = QStringLiteral("Datos de %1.txt").arg(comoNombreDeArchivo(atleta.valor().nombre));
    if (const Resultado r = escribirArchivoEntero(QDir(destino).filePath(texto),
                                                  atletaEnTexto(atleta.valor(), carpeta).toUtf8());
        !r)
        return R::falla(QStringLiteral("«%1»: %2").arg(texto, r.razon()));
    hechos << texto;
    // the family report of today, that athlete's alone
    if (ResultadoDe<Familias> familias = familiasDe(carpeta, -1, QString()); familias) {
        Familias suya = familias.valor();
        suya.informes.clear();
        for (const Familias::Informe &i : familias.valor().informes)
            if (claveDeNombre(i.nombre) == claveDeNombre(nombre))
                suya.informes.push_back(i);
        if (!suya.informes.empty()) {
            const ResultadoDe<int> r = guardarInformesDeFamilias(suya, destino);
            if (!r)
                return R::falla(r);
            for (const Familias::Informe &i : suya.informes)
                hechos << i.archivo;
        }
    }
    return R::exito(hechos);
}

QStringList nombresDeLaCarpeta(const QString &carpeta)
{
    QStringList nombres;
    QSet<QString> vistos;
    for (const DefArchivo &d : DefArchivos)
        for (const Atleta &a : leerEquipo(carpeta, d).atletas)
            if (const QString n = a.datos.value(0); !vistos.contains(claveDeNombre(n))) {
                vistos.insert(claveDeNombre(n));
                nombres << n;
            }
    return nombres;
}

}  // namespace korva
