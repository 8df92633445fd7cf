/*
 * Carries out the windowless outputs of the command line and returns an exit code of 0 or 1 from
 * each. Every method reads the record files of the tab in m_pestana, or of every entry of
 * DefArchivos when it is negative. The sheets go through porPestana, which makes the output folder
 * first and then passes each tab's Equipo to a saving callback. The family reports and the export
 * read the folder themselves. Skipped items and failure reasons go to m_errores, and a one-line
 * summary goes to m_salida only on success.
 */
#include "equipo/ordenes/salidas_sin_ventana.h"

#include "equipo/exportaciones/exportar.h"
#include "equipo/documentos/hojas_del_equipo.h"
#include "equipo/familias/informe_familia.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/comun/carpetas_privadas.h"
#include "nucleo/comun/def_archivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <cerrno>
#include <sys/stat.h>

namespace korva {

bool SalidasSinVentana::carpetaDeSalida(const QString &destino)
{
    // A true Resultado means the folder exists; otherwise its razon() is printed beside the path
    // in native separators.
    const Resultado hecha = crearCarpeta(destino);
    if (hecha)
        return true;
    m_errores << QStringLiteral("korva4-equipo: no se pudo crear la carpeta «%1».\nMotivo: %2\n")
                     .arg(QDir::toNativeSeparators(destino), hecha.razon());
    return false;
}

int SalidasSinVentana::porPestana(const QString &destino, const QString &que, const QString &cadaUno,
                                  const QString &hecho,
                                  const std::function<ResultadoDe<int>(const Equipo &, QStringList &)> &guardar)
{
    const QString nativa = QDir::toNativeSeparators(destino);
    if (!carpetaDeSalida(destino))
        return 1;
    int total = 0;
    for (std::size_t i = 0; i < DefArchivos.size(); ++i) {
        // A negative m_pestana keeps every tab; a value such as 2 skips every index except 2.
        if (m_pestana >= 0 && int(i) != m_pestana)
            continue;
        QStringList omitidos;
        const ResultadoDe<int> r = guardar(leerEquipo(m_carpeta, DefArchivos[i]), omitidos);
        // Skipped items are printed before the failure check, so they appear even for the tab
        // whose save fails, and earlier tabs' files stay written.
        for (const QString &o : omitidos)
            m_errores << QStringLiteral("korva4-equipo: sin %1: %2 (%3)\n")
                             .arg(cadaUno, o, QString::fromUtf8(DefArchivos[i].titulo));
        if (!r) {
            m_errores << QStringLiteral("korva4-equipo: no se pudieron guardar %1 en «%2».\nMotivo: %3\n")
                             .arg(que, nativa, r.razon());
            return 1;
        }
        total += r.valor();
    }
    // With 3 sheets from one tab and 4 from another, hecho gets 7 in %1 and the native path in %2.
    m_salida << hecho.arg(QString::number(total), nativa) << '\n';
    return 0;
}

int SalidasSinVentana::familias(const QString &destino)
{
    const QString nativa = QDir::toNativeSeparators(destino);
    if (!carpetaDeSalida(destino))
        return 1;
    const ResultadoDe<Familias> familias = familiasDe(m_carpeta, m_pestana, m_evaluacion);
    QStringList avisos;
    // A failure to gather the families is carried into r with its own reason, so the one error
    // path below covers both gathering and saving.
    const ResultadoDe<int> r =
        familias ? guardarInformesDeFamilias(familias.valor(), destino, &avisos) : ResultadoDe<int>::falla(familias);
    // omitidos can only be read when gathering succeeded; the saving warnings are printed whether
    // or not saving failed.
    if (familias)
        for (const QString &o : familias.valor().omitidos)
            m_errores << QStringLiteral("korva4-equipo: sin informe: %1\n").arg(o);
    for (const QString &a : avisos)
        m_errores << QStringLiteral("korva4-equipo: %1\n").arg(a);
    if (!r) {
        m_errores << QStringLiteral("korva4-equipo: no se pudieron guardar los informes para las familias en "
                                    "«%1».\nMotivo: %2\n")
                         .arg(nativa, r.razon());
        return 1;
    }
    m_salida
        << QStringLiteral("Guardados %1 informes para las familias en «%2».").arg(QString::number(r.valor()), nativa)
        << '\n';
    return 0;
}

int SalidasSinVentana::hojas(const QString &destino)
{
    return porPestana(destino, QStringLiteral("las hojas"), QStringLiteral("hoja"),
                      QStringLiteral("Guardadas %1 hojas en «%2»."),
                      [&destino](const Equipo &e, QStringList &omitidos) {
                          // Each sheet is dated with today's date, read again for each tab.
                          return guardarHojasEnPdf(e, destino, QDate::currentDate(), &omitidos);
                      });
}

int SalidasSinVentana::exportar(const QString &ruta)
{
    const QString nativa = QDir::toNativeSeparators(ruta);
    std::vector<Equipo> equipos;
    std::vector<Comparacion> comparaciones;
    // comparaciones is either empty, when no evaluation is named, or exactly as long as equipos.
    for (std::size_t i = 0; i < DefArchivos.size(); ++i)
        if (m_pestana < 0 || int(i) == m_pestana) {
            equipos.push_back(leerEquipo(m_carpeta, DefArchivos[i]));
            if (!m_evaluacion.isEmpty())
                comparaciones.push_back(compararConGuardada(m_carpeta, m_evaluacion, equipos.back()));
        }
    // Pointers are taken only after equipos is complete, because push_back may move its elements;
    // without an evaluation every conComparacion entry is nullptr.
    std::vector<const Equipo *> punteros;
    std::vector<const Comparacion *> conComparacion;
    for (std::size_t i = 0; i < equipos.size(); ++i) {
        punteros.push_back(&equipos[i]);
        conComparacion.push_back(i < comparaciones.size() ? &comparaciones[i] : nullptr);
    }
    // The extension, in any case, picks the format: csv writes only the first team kept, in the
    // default locale; any other extension writes every team kept to one xlsx workbook.
    const Resultado r = QFileInfo(ruta).suffix().toLower() == QLatin1String("csv")
        ? exportarCsv(ruta, equipos.front(), QLocale(), conComparacion.front())
        : exportarXlsx(ruta, punteros, conComparacion);
    if (!r) {
        m_errores << QStringLiteral("korva4-equipo: no se pudo guardar «%1».\nMotivo: %2\n").arg(nativa, r.razon());
        return 1;
    }
    m_salida << QStringLiteral("Guardado en «%1».\n").arg(nativa);
    return 0;
}

}  // namespace korva
