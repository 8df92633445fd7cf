/*
 * Turns a team's athletes into record sheets, and those sheets into PDF files, one per athlete
 * with results. hojasEnPdf renders any list of sheets in memory on landscape pages with 10 mm
 * margins. guardarUnPdfPorAtleta checks the team and the folder, then asks the caller for each
 * athlete's file name and PDF bytes and writes them, stopping at the first failure.
 * guardarHojasEnPdf joins the two, with nombreDeHoja as the naming rule.
 */
#include "equipo/documentos/hojas_del_equipo.h"

#include "equipo/documentos/papel.h"

#include "nucleo/comun/archivos_del_sistema.h"
#include "pantallas/hoja/hoja_de_registro.h"

#include <QDir>
#include <QPdfWriter>
#include <QFileInfo>

namespace korva {

ResultadoDe<QByteArray> hojasEnPdf(const std::vector<Hoja> &hojas, const QPageSize &papel, const QString &titulo)
{
    // The sheet's drawing is in 96-dpi units, as on a printer at screen resolution.
    return pdfEnMemoria(QPageLayout(papel, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                        titulo, [&hojas](QPdfWriter &pdf) { return pintarHojas(pdf, hojas); });
}

std::vector<Hoja> hojasDelEquipo(const Equipo &equipo, const QDate &fecha)
{
    std::vector<Hoja> hojas;
    hojas.reserve(equipo.atletas.size());
    for (const Atleta &a : equipo.atletas)
        hojas.push_back(hojaDeRegistro(equipo.archivo, a.datos, a.resultados, fecha));
    return hojas;
}

QString nombreDeHoja(const Equipo &equipo, const Atleta &atleta)
{
    // "NIVEL 2 (10-11 años)" is "NIVEL 2"; "FUNDAMENTOS TECNICOS" stays whole.
    const QString titulo = QString::fromUtf8(equipo.archivo.titulo);
    // section keeps what comes before the first " (", so a title without one is kept whole.
    const QString equipoCorto = titulo.section(QStringLiteral(" ("), 0, 0).trimmed();
    // The first data field is taken as the athlete's name; an empty or blank one gives "sin
    // nombre".
    QString nombre = comoNombreDeArchivo(atleta.datos.value(0));
    if (nombre.trimmed().isEmpty())
        nombre = QStringLiteral("sin nombre");
    // Pads the number to two digits so the files sort by it: 7 becomes "07", while 123 stays
    // "123".
    const QString numero = QString::number(atleta.numero).rightJustified(2, QLatin1Char('0'));
    return QStringLiteral("%1 - %2 - %3.pdf").arg(equipoCorto, numero, nombre);
}

QString sinResultados(const Atleta &atleta)
{
    return QStringLiteral("%1 (registro %2): sin resultados")
        .arg(atleta.datos.value(0), QString::number(atleta.numero));
}

ResultadoDe<int> guardarUnPdfPorAtleta(const Equipo &equipo, const QString &carpeta, QStringList *omitidos,
                                       const std::function<QString(const Atleta &)> &nombreDe,
                                       const std::function<ResultadoDe<QByteArray>(std::size_t)> &pdfDe)
{
    using R = ResultadoDe<int>;
    if (const Resultado leido = equiposLeidos({&equipo}); !leido)
        return R::falla(leido);
    if (!QFileInfo(carpeta).isDir())
        return R::falla(QStringLiteral("la carpeta «%1» no existe").arg(QDir::toNativeSeparators(carpeta)));
    int hechos = 0;
    for (std::size_t i = 0; i < equipo.atletas.size(); ++i) {
        const Atleta &a = equipo.atletas[i];
        // Athletes without results get no file and are not counted; their line goes to omitidos
        // only when the caller passed a list.
        if (!tieneResultados(a)) {
            if (omitidos)
                *omitidos << sinResultados(a);
            continue;
        }
        const QString nombre = nombreDe(a);
        const ResultadoDe<QByteArray> pdf = pdfDe(i);
        const Resultado r =
            pdf ? escribirArchivoEntero(QDir(carpeta).filePath(nombre), pdf.valor()) : Resultado::falla(pdf);
        if (!r)
            return R::falla(QStringLiteral("«%1»: %2").arg(nombre, r.razon()));
        ++hechos;
    }
    // The count is of files written, so a team in which no athlete has results succeeds with 0.
    return R::exito(hechos);
}

ResultadoDe<int> guardarHojasEnPdf(const Equipo &equipo, const QString &carpeta, const QDate &fecha,
                                   QStringList *omitidos)
{
    const QPageSize papel = papelPredeterminado();
    return guardarUnPdfPorAtleta(
        equipo, carpeta, omitidos, [&equipo](const Atleta &a) { return nombreDeHoja(equipo, a); },
        [&](std::size_t i) {
            const Atleta &a = equipo.atletas[i];
            // chopped(4) drops ".pdf", so the document's title is the file's name without its
            // extension.
            return hojasEnPdf({hojaDeRegistro(equipo.archivo, a.datos, a.resultados, fecha)}, papel,
                              nombreDeHoja(equipo, a).chopped(4));
        });
}

}  // namespace korva
