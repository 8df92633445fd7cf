/*
 * Stores a list of name and value rows into one test's field, either in one tab's record file or
 * across the squad's files. It opens the take, turns the rows into values for each take with
 * valoresDeFilasEn, and saves them. It then reports how many values changed and in which files. A
 * failure at any stage stops with exit code 1 and its reason on the errors.
 */
#include "equipo/ordenes/valores_de_prueba.h"

#include "nucleo/escritura/toma_del_equipo.h"

namespace korva {

int guardarValoresDePrueba(const QString &carpeta, int pestana, bool deNivel, int prueba,
                           const std::vector<QStringList> &filas, QTextStream &salida, QTextStream &errores)
{
    // one tab's take, or the squad's
    ResultadoDe<TomaDelEquipo> equipo = ResultadoDe<TomaDelEquipo>::falla(QString());
    // Both results start as failures with an empty reason, and only the one for this mode is
    // opened; tomas points into that result, so the result must outlive every use of tomas.
    ResultadoDe<TomaDePrueba> una = ResultadoDe<TomaDePrueba>::falla(QString());
    std::vector<const TomaDePrueba *> tomas;
    if (pestana >= 0) {
        una = TomaDePrueba::abrir(carpeta, pestana, prueba);
        if (una)
            tomas.push_back(&una.valor());
    } else {
        equipo = TomaDelEquipo::abrir(carpeta, deNivel, prueba);
        if (equipo)
            for (const TomaDePrueba &t : equipo.valor().tomas())
                tomas.push_back(&t);
    }
    if (tomas.empty()) {
        errores << QStringLiteral("korva4-equipo: no se guardaron los valores.\nMotivo: %1\n")
                       .arg(pestana >= 0 ? una.razon() : equipo.razon());
        return 1;
    }
    const QString titulo = QString::fromUtf8(tomas.front()->prueba().titulo);
    QStringList avisos;
    const auto valores = valoresDeFilasEn(tomas, filas, &avisos);
    if (!valores) {
        errores
            << QStringLiteral("korva4-equipo: no se guardó ningún valor de «%1»:\n%2\n").arg(titulo, valores.razon());
        return 1;
    }
    // Warnings are printed only after the values were built.
    for (const QString &a : avisos)
        errores << QStringLiteral("korva4-equipo: aviso: %1\n").arg(a);
    std::vector<int> cambiados;
    if (pestana >= 0) {
        // With one tab, only the first set of values is saved, and its changed count becomes the
        // single entry of cambiados.
        const ResultadoDe<int> r = una.valor().guardar(valores.valor().front());
        if (!r) {
            errores << QStringLiteral("korva4-equipo: no se guardaron los valores.\nMotivo: %1\n").arg(r.razon());
            return 1;
        }
        cambiados = {r.valor()};
    } else {
        const ResultadoDe<std::vector<int>> r = equipo.valor().guardar(valores.valor());
        if (!r) {
            errores << QStringLiteral(
                           "korva4-equipo: no se guardaron los valores; ningún archivo cambió.\nMotivo: %1\n")
                           .arg(r.razon());
            return 1;
        }
        cambiados = r.valor();
    }
    int total = 0;
    QStringList donde;
    // cambiados is indexed like tomas. A file is named when it changed, or whenever it is the only
    // one, so with several files and no change donde stays empty.
    for (std::size_t i = 0; i < tomas.size(); ++i) {
        total += cambiados[i];
        if (cambiados[i] > 0 || tomas.size() == 1)
            donde << QStringLiteral("«%1»").arg(QString::fromLatin1(tomas[i]->archivo().archivo));
    }
    // A total of 1 takes the singular wording, and 0 or 2 take the plural; file names are joined
    // with " y ".
    salida << (total == 1 ? QStringLiteral("%1 valor de «%2» guardado en %3.\n")
                          : QStringLiteral("%1 valores de «%2» guardados en %3.\n"))
                  .arg(QString::number(total), titulo,
                       donde.isEmpty() ? QStringLiteral("ningún archivo (ya estaban así)")
                                       : donde.join(QStringLiteral(" y ")));
    return 0;
}

}  // namespace korva
