/*
 * Gathers the family reports. familiasDe reads every record file of the folder and, when an
 * evaluation is named, its saved comparison. It then pairs each level athlete with the
 * fundamentals record of the same name, when that name is unique in both files, and builds one
 * Informe for each person who has done a test. informeDeFamiliaEnPdf paints one report into a PDF
 * held in memory, and guardarInformesDeFamilias writes one file per report into a folder with the
 * coach's lines.
 */
#include "equipo/familias/informe_familia.h"

#include "equipo/documentos/hojas_del_equipo.h"
#include "equipo/documentos/papel.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/evaluaciones/evaluaciones.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>

namespace korva {

namespace {

// The athletes of a file by their names' keys: only the names held once.
QHash<QString, std::size_t> unicos(const Equipo &e)
{
    // Names held more than once are removed whole: two records named "Ana López" leave neither in
    // the map.
    QHash<QString, std::size_t> una;
    QSet<QString> repetidas;
    for (std::size_t i = 0; i < e.atletas.size(); ++i) {
        const QString clave = claveDeNombre(e.atletas[i].datos.value(0));
        if (una.contains(clave))
            repetidas.insert(clave);
        una.insert(clave, i);
    }
    for (const QString &r : repetidas)
        una.remove(r);
    return una;
}

}  // namespace

const Atleta *Familias::antes(const Parte &p) const
{
    const std::optional<Comparacion> &c = comparaciones[std::size_t(p.archivo)];
    // Null when that file has no comparison or the athlete matched nobody in it (antes is -1).
    return c && p.antes >= 0 ? &c->antes.atletas[std::size_t(p.antes)] : nullptr;
}

ResultadoDe<Familias> familiasDe(const QString &carpeta, int pestana, const QString &evaluacion)
{
    using R = ResultadoDe<Familias>;
    Familias f;
    f.carpeta = carpeta;
    f.evaluacion = evaluacion;
    // Only a leading "yyyy-MM-dd" gives a valid date; anything else leaves it invalid.
    f.fechaAntes = QDate::fromString(evaluacion.left(10), QStringLiteral("yyyy-MM-dd"));
    for (std::size_t i = 0; i < DefArchivos.size(); ++i) {
        f.equipos[i] = leerEquipo(carpeta, DefArchivos[i]);
        // The first file that fails to read, or whose comparison fails, ends the whole gathering.
        if (const Resultado leido = equiposLeidos({&f.equipos[i]}); !leido)
            return R::falla(leido);
        if (evaluacion.isEmpty())
            continue;
        f.comparaciones[i] = compararConGuardada(carpeta, evaluacion, f.equipos[i]);
        if (const Resultado leida = comparacionLeida(*f.comparaciones[i]); !leida)
            return R::falla(leida);
    }
    const auto parte = [&f](int archivo, std::size_t atleta) {
        Familias::Parte p{archivo, atleta, -1};
        const std::optional<Comparacion> &c = f.comparaciones[std::size_t(archivo)];
        // The earlier record counts only when the comparison marked the athlete as compared;
        // otherwise antes stays -1.
        if (c && atleta < c->cambios.size() && c->cambios[atleta].estado == Comparacion::Estado::Comparado)
            p.antes = c->cambios[atleta].antes;
        return p;
    };
    // A report none of whose parts has a value goes into omitidos with the name and record number.
    // Otherwise it takes its name and file name from its first part.
    const auto anadir = [&f](Familias::Informe informe) {
        bool valores = false;
        for (const Familias::Parte &p : informe.partes)
            valores = valores || tieneValores(f.atleta(p));
        const Familias::Parte &primera = informe.partes.front();
        const Atleta &a = f.atleta(primera);
        if (!valores) {
            f.omitidos << QStringLiteral("%1 (registro %2): sin pruebas hechas")
                              .arg(a.datos.value(0), QString::number(a.numero));
            return;
        }
        informe.nombre = a.datos.value(0);
        informe.archivo = QStringLiteral("Familia - ") + nombreDeHoja(f.equipos[std::size_t(primera.archivo)], a);
        f.informes.push_back(std::move(informe));
    };

    // the fundamentals of a person, by name, where that name is once in each file: for each
    // level's athlete its record there, and for each there the first level's athlete
    const QHash<QString, std::size_t> tecnica = unicos(f.equipos[ArchivoFundamentos]);
    // tecnicoDe[n][i] is the fundamentals index of level n's athlete i; fisicoDe[t] is the level
    // part first matched to fundamentals athlete t.
    std::vector<std::vector<std::optional<std::size_t>>> tecnicoDe(ArchivoFundamentos);
    std::vector<std::optional<Familias::Parte>> fisicoDe(f.equipos[ArchivoFundamentos].atletas.size());
    for (int n = 0; n < ArchivoFundamentos; ++n) {
        const QHash<QString, std::size_t> propios = unicos(f.equipos[std::size_t(n)]);
        tecnicoDe[std::size_t(n)].resize(f.equipos[std::size_t(n)].atletas.size());
        for (auto i = propios.cbegin(); i != propios.cend(); ++i)
            if (const auto t = tecnica.constFind(i.key()); t != tecnica.cend()) {
                tecnicoDe[std::size_t(n)][*i] = *t;
                // The lowest level wins when the same name is unique in several levels.
                if (!fisicoDe[*t])
                    fisicoDe[*t] = parte(n, *i);
            }
    }
    for (int n = 0; n < ArchivoFundamentos; ++n) {
        // With a tab chosen, only that file's athletes get level reports.
        if (pestana >= 0 && pestana != n)
            continue;
        for (std::size_t i = 0; i < f.equipos[std::size_t(n)].atletas.size(); ++i) {
            Familias::Informe informe;
            informe.partes.push_back(parte(n, i));
            if (const auto t = tecnicoDe[std::size_t(n)][i])
                informe.partes.push_back(parte(ArchivoFundamentos, *t));
            anadir(std::move(informe));
        }
    }
    if (pestana < 0 || pestana == ArchivoFundamentos)
        for (std::size_t t = 0; t < f.equipos[ArchivoFundamentos].atletas.size(); ++t) {
            // With every file, a matched fundamentals athlete is already in a level report. With
            // the fundamentals tab alone, each athlete gets one, led by its level part when
            // matched.
            if (fisicoDe[t] && pestana < 0)
                continue;  // in the report of the level
            Familias::Informe informe;
            if (fisicoDe[t])
                informe.partes.push_back(*fisicoDe[t]);
            informe.partes.push_back(parte(ArchivoFundamentos, t));
            anadir(std::move(informe));
        }
    return R::exito(std::move(f));
}

ResultadoDe<QByteArray> informeDeFamiliaEnPdf(const Familias &familias, const Familias::Informe &informe,
                                              const DatosFamilia &datos)
{
    // Paper of the country with no margins, painted at the page's size in 96-dpi pixels.
    return pdfEnMemoria(QPageLayout(papelDelPais(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)),
                        QStringLiteral("Informe para la familia de %1").arg(informe.nombre), [&](QPdfWriter &pdf) {
                            QPainter p;
                            // A painter that cannot start fails the PDF.
                            if (!p.begin(&pdf))
                                return false;
                            pintarInformeDeFamilia(p, pdf.pageLayout().fullRectPixels(96).size(), familias, informe,
                                                   datos);
                            return p.end();
                        });
}

ResultadoDe<int> guardarInformesDeFamilias(const Familias &familias, const QString &destino, QStringList *avisos,
                                           const std::optional<ComentariosFamilias> &comentarios, const QDate &fecha)
{
    using R = ResultadoDe<int>;
    // The destination must already be a folder.
    if (!QFileInfo(destino).isDir())
        return R::falla(QStringLiteral("la carpeta «%1» no existe").arg(QDir::toNativeSeparators(destino)));
    QStringList leidos;
    const TextosFamilias textos = TextosFamilias::cargar(familias.carpeta, &leidos);
    ComentariosFamilias lineas;
    // The lines given win; otherwise the folder's file is read, and a file that fails to read
    // becomes a warning, not a failure.
    if (comentarios) {
        lineas = *comentarios;
    } else if (const auto delArchivo = ComentariosFamilias::leer(familias.carpeta)) {
        lineas = delArchivo.valor();
    } else {
        leidos << delArchivo.razon() + QStringLiteral(": los informes van sin las líneas del entrenador");
    }
    DatosFamilia d;
    d.datos = leerDatosDelEquipo(familias.carpeta);
    d.nombreEquipo = nombreDelEquipo(familias.carpeta);
    d.textos = &textos;
    d.fecha = fecha;
    int hechos = 0;
    // The loop stops at the first report that fails; those written before it stay written.
    for (const Familias::Informe &informe : familias.informes) {
        d.comentario = lineas.de(informe.nombre);
        const ResultadoDe<QByteArray> pdf = informeDeFamiliaEnPdf(familias, informe, d);
        const Resultado r =
            pdf ? escribirArchivoEntero(QDir(destino).filePath(informe.archivo), pdf.valor()) : Resultado::falla(pdf);
        if (!r)
            return R::falla(QStringLiteral("«%1»: %2").arg(informe.archivo, r.razon()));
        ++hechos;
    }
    // Warnings reach avisos only when every report was written.
    if (avisos)
        *avisos << leidos;
    return R::exito(hechos);
}

}  // namespace korva
