/*
 * Turns the program's arguments into one action run without a window. comprobar validates every
 * option and reads the roster or values file, storing what it found in the members. The actions
 * then run in a fixed order, each only after the previous one returned 0. The data options from
 * OrdenesDeDatos share the same parser, are checked inside comprobar and run last. Exit code 2
 * means bad arguments, 1 a failed or refused action, and 0 success.
 */
#include "equipo/ordenes/linea_de_ordenes.h"

#include "equipo/exportaciones/exportar.h"
#include "equipo/documentos/hojas_del_equipo.h"
#include "equipo/ordenes/salidas_sin_ventana.h"
#include "equipo/ordenes/valores_de_prueba.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/escritura/nueva_evaluacion.h"
#include "nucleo/escritura/toma_de_prueba.h"
#include "equipo/ordenes/importar_desde_ordenes.h"
#include "equipo/ordenes/ordenes_de_datos.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/comun/def_archivo.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace korva {

// The match is exact and case-sensitive against each file's name. "nivel2" finds the entry whose
// file is "nivel2.dat", while "Nivel2" or "nivel2.dat" give -1.
int pestanaPorNombre(const QString &nombre)
{
    for (std::size_t i = 0; i < DefArchivos.size(); ++i)
        if (nombre + QStringLiteral(".dat") == QLatin1String(DefArchivos[i].archivo))
            return int(i);
    return -1;
}

// Options built with a third string take a value. ayuda, nueva-evaluacion and sin-fundamentos are
// flags, and ayuda answers to -h, --ayuda and --help.
LineaDeOrdenes::LineaDeOrdenes()
    : m_ayuda({QStringLiteral("h"), QStringLiteral("ayuda"), QStringLiteral("help")},
              QStringLiteral("Muestra esta ayuda y termina.")),
      m_carpeta(QStringLiteral("carpeta"),
                QStringLiteral("La carpeta de los registros (nivel1.dat … fundamentos.dat); si no se indica, la "
                               "carpeta en la que se inicia."),
                QStringLiteral("carpeta")),
      m_exportar(QStringLiteral("exportar"),
                 QStringLiteral("Exporta sin abrir la ventana: a una hoja de cálculo si el nombre termina en .xlsx "
                                "(las cinco pestañas, o la de --pestana), o a CSV si termina en .csv (la pestaña de "
                                "--pestana)."),
                 QStringLiteral("archivo")),
      m_pestana(QStringLiteral("pestana"), QStringLiteral("La pestaña: nivel1, nivel2, nivel3, nivel4 o fundamentos."),
                QStringLiteral("nombre")),
      m_hojas(QStringLiteral("hojas"),
              QStringLiteral("Guarda sin abrir la ventana la hoja de evaluación de cada atleta en PDF, una por "
                             "atleta, en la carpeta dada (de las cinco pestañas, o de la de --pestana)."),
              QStringLiteral("carpeta")),
      m_guardarEvaluacion(QStringLiteral("guardar-evaluacion"),
                          QStringLiteral("Guarda los cinco archivos de hoy como una evaluación, en "
                                         "Evaluaciones/AAAA-MM-DD y la etiqueta (que puede ser \"\")."),
                          QStringLiteral("etiqueta")),
      m_compararCon(QStringLiteral("comparar-con"),
                    QStringLiteral("Con --exportar: la exportación lleva la comparación con esa evaluación guardada "
                                   "(el nombre de su carpeta en Evaluaciones, o sólo su etiqueta si una sola la "
                                   "tiene)."),
                    QStringLiteral("nombre")),
      m_nuevaEvaluacion(
          QStringLiteral("nueva-evaluacion"),
          QStringLiteral("Guarda la evaluación actual (con la etiqueta de --guardar-evaluacion, si se da) "
                         "y deja en blanco las pruebas de todos los atletas; nombres y edades se quedan. "
                         "No se hace si KORVA 4 está abierto en la carpeta.")),
      m_importar(QStringLiteral("importar"),
                 QStringLiteral("Importa los atletas de una plantilla (.xlsx, .ods, CSV o texto; un nombre por fila, "
                                "con su edad o su fecha de nacimiento): con --pestana, en los registros libres de esa "
                                "pestaña; sin ella, todo el equipo, cada atleta en el nivel de su edad y también en "
                                "fundamentos. No se hace si KORVA 4 está abierto en la carpeta."),
                 QStringLiteral("archivo")),
      m_hoja(QStringLiteral("hoja"),
             QStringLiteral("Con --importar: la hoja del libro (si no se indica, todas las que tienen una columna de "
                            "nombres, cada atleta una vez)."),
             QStringLiteral("nombre")),
      m_sinFundamentos(QStringLiteral("sin-fundamentos"),
                       QStringLiteral("Con --importar sin --pestana: no pone a los atletas en fundamentos.")),
      m_familias(QStringLiteral("familias"),
                 QStringLiteral("Guarda sin abrir la ventana un informe para la familia de cada atleta con algún "
                                "resultado, un PDF por atleta, en la carpeta dada (de las cinco pestañas, o de la de "
                                "--pestana; con --comparar-con, con los resultados de entonces)."),
                 QStringLiteral("carpeta")),
      m_prueba(QStringLiteral("prueba"),
               QStringLiteral("Con --valores: la prueba, por su nombre en la pantalla (Resistencia, Velocidad, "
                              "Lagartijas, Abdominales, Sentadillas; Conduccion INTERNA, Recepcion PIE, Tiro "
                              "FRONTAL…), sin importar mayúsculas ni acentos."),
               QStringLiteral("nombre")),
      m_valores(QStringLiteral("valores"),
                QStringLiteral("Guarda los valores de una prueba (--prueba) de los atletas de la pestaña de --pestana, "
                               "o sin ella de todo el equipo (los cuatro niveles, o fundamentos para una prueba "
                               "técnica): un archivo con un nombre y un valor por fila. Un nombre desconocido, "
                               "repetido o en dos niveles, o un valor que no se puede leer, rechaza la lista "
                               "entera. No se hace si KORVA 4 está abierto en la carpeta."),
                QStringLiteral("archivo"))
{
    m_parser.setApplicationDescription(
        QStringLiteral("KORVA 4 Informe del equipo: los atletas de cada nivel con sus resultados, un resumen, la "
                       "exportación y la impresión. Sin una acción abre su ventana."));
    m_parser.addOptions({m_ayuda, m_carpeta, m_exportar, m_pestana, m_hojas, m_guardarEvaluacion, m_compararCon,
                         m_nuevaEvaluacion, m_importar, m_hoja, m_sinFundamentos, m_prueba, m_valores, m_familias});
    // The data options go into the same parser, so one parse() sees them all and reports unknown
    // options across both sets.
    m_datos.agregarA(m_parser);
}

bool LineaDeOrdenes::leer(const QStringList &argumentos)
{
    // False for an unknown option or an option missing its value. error() then carries the
    // parser's text.
    return m_parser.parse(argumentos);
}

// Only the action options count here. --carpeta, --pestana, --comparar-con, --hoja, --prueba or
// --sin-fundamentos alone still open the window.
bool LineaDeOrdenes::conVentana() const
{
    for (const QCommandLineOption *o : {&m_ayuda, &m_exportar, &m_hojas, &m_guardarEvaluacion, &m_nuevaEvaluacion,
                                        &m_importar, &m_valores, &m_familias})
        if (m_parser.isSet(*o))
            return false;
    return !m_datos.pedida(m_parser);
}

bool LineaDeOrdenes::dibuja() const
{
    // Of the actions, only the sheets, the family reports and --datos-de are reported as drawing.
    return m_parser.isSet(m_hojas) || m_parser.isSet(m_familias) || m_parser.isSet(m_datos.datosDe);
}

QString LineaDeOrdenes::carpeta() const
{
    // A relative --carpeta is resolved against the current folder. The path is recomputed on each
    // call.
    return QDir(m_parser.isSet(m_carpeta) ? m_parser.value(m_carpeta) : QDir::currentPath()).absolutePath();
}

int LineaDeOrdenes::ejecutar(QTextStream &salida, QTextStream &errores)
{
    // Help is answered before the folder is checked, so it works even from a folder that does not
    // exist.
    if (m_parser.isSet(m_ayuda)) {
        salida << m_parser.helpText();
        return 0;
    }
    // comprobar reads in the folder (the lock, saved evaluations), so a missing folder ends with 2
    // first.
    if (!QFileInfo(carpeta()).isDir()) {
        errores
            << QStringLiteral("korva4-equipo: la carpeta «%1» no existe.\n").arg(QDir::toNativeSeparators(carpeta()));
        return 2;
    }
    // Every argument is checked, whatever order it came in, before anything is written.
    if (const int codigo = comprobar(errores); codigo != 0)
        return codigo;
    // The evaluation actions, import and values run before the outputs. Because comprobar allows
    // one writing action at most, an export given with --guardar-evaluacion sees the evaluation
    // just saved.
    int codigo = evaluaciones(salida, errores);
    if (codigo == 0 && m_parser.isSet(m_exportar))
        codigo = exportar(salida, errores);
    if (codigo == 0 && m_parser.isSet(m_hojas))
        codigo = hojas(salida, errores);
    if (codigo == 0 && m_parser.isSet(m_familias))
        codigo = familias(salida, errores);
    if (codigo == 0)
        codigo = m_datos.ejecutar(m_parser, carpeta(), salida, errores);
    return codigo;
}

int LineaDeOrdenes::comprobar(QTextStream &errores)
{
    // Reports a bad argument. Every such reason ends with exit code 2.
    const auto mal = [&](const QString &texto) {
        errores << QStringLiteral("korva4-equipo: %1\n").arg(texto);
        return 2;
    };
    // A writing action while KORVA 4 is open in the folder: said before anything else.
    if (m_parser.isSet(m_importar) || m_parser.isSet(m_nuevaEvaluacion) || m_parser.isSet(m_valores)
        || m_datos.escribe(m_parser))
        if (const Resultado libre = carpetaLibre(carpeta()); !libre) {
            errores << QStringLiteral("korva4-equipo: %1\n").arg(libre.razon());
            return 1;
        }
    // One writing action at a time: each is all or nothing on its own, and two in one order
    // could not be (the second could fail after the first had written).
    int escrituras = 0;
    for (const QCommandLineOption *o : {&m_importar, &m_nuevaEvaluacion, &m_valores})
        escrituras += m_parser.isSet(*o) ? 1 : 0;
    escrituras += m_datos.escribe(m_parser) ? 1 : 0;
    // --guardar-evaluacion counts on its own only without --nueva-evaluacion. With it, the option
    // is only the new evaluation's label. So --importar a.xlsx --guardar-evaluacion x counts 2 and
    // is refused, while --nueva-evaluacion --guardar-evaluacion x counts 1.
    if (m_parser.isSet(m_guardarEvaluacion) && !m_parser.isSet(m_nuevaEvaluacion))
        ++escrituras;
    if (escrituras > 1)
        return mal(QStringLiteral("--importar, --valores, --nueva-evaluacion, --guardar-evaluacion, --borrar-atleta, "
                                  "--borrar-anteriores y --reunir cambian la carpeta: dé una sola en cada orden "
                                  "(--guardar-evaluacion va con "
                                  "--nueva-evaluacion como su etiqueta), para que cada una se haga entera o no "
                                  "se haga. No se cambió nada."));
    // Data options are checked here too, so their mistakes stop the order before anything is
    // written.
    if (const int codigo = m_datos.comprobar(m_parser, carpeta(), errores); codigo != 0)
        return codigo;
    // Each found value is reset before it is filled, so a second run on the same object keeps
    // nothing from the first.
    m_pestanaPedida = -1;
    if (m_parser.isSet(m_pestana)) {
        m_pestanaPedida = pestanaPorNombre(m_parser.value(m_pestana));
        if (m_pestanaPedida < 0)
            return mal(QStringLiteral("no hay pestaña «%1»: use nivel1, nivel2, nivel3, nivel4 o fundamentos.")
                           .arg(m_parser.value(m_pestana)));
    }
    if (m_parser.isSet(m_exportar)) {
        // The export path is resolved against the current folder, not --carpeta. The extension
        // check ignores case, so "Equipo.XLSX" passes.
        m_rutaExportar = QDir(QDir::currentPath()).absoluteFilePath(m_parser.value(m_exportar));
        const QString extension = QFileInfo(m_rutaExportar).suffix().toLower();
        if (extension != QLatin1String("xlsx") && extension != QLatin1String("csv"))
            return mal(
                QStringLiteral("«%1» no termina en .xlsx ni en .csv.").arg(QDir::toNativeSeparators(m_rutaExportar)));
        if (extension == QLatin1String("csv") && m_pestanaPedida < 0)
            return mal(QStringLiteral("un CSV lleva una sola pestaña: indíquela con --pestana."));
        // Only the parent folder has to exist. The file itself may already be there or not.
        const QString destino = QFileInfo(m_rutaExportar).absolutePath();
        if (!QFileInfo(destino).isDir())
            return mal(QStringLiteral("no se puede guardar «%1»: la carpeta «%2» no existe.")
                           .arg(QDir::toNativeSeparators(m_rutaExportar), QDir::toNativeSeparators(destino)));
    }
    m_evaluacion.clear();
    if (m_parser.isSet(m_compararCon)) {
        // The comparison is accepted only alongside an export or the family reports.
        if (!m_parser.isSet(m_exportar) && !m_parser.isSet(m_familias))
            return mal(QStringLiteral("--comparar-con va con --exportar o con --familias."));
        const ResultadoDe<QString> guardada = buscarEvaluacion(carpeta(), m_parser.value(m_compararCon));
        // The lookup's reason is printed with a full stop added.
        if (!guardada)
            return mal(guardada.razon() + QLatin1Char('.'));
        m_evaluacion = guardada.valor();
    }
    if (m_parser.isSet(m_familias)) {
        m_destinoFamilias = QDir(QDir::currentPath()).absoluteFilePath(m_parser.value(m_familias));
        // The reports folder may not exist yet. The option is refused only when something that is
        // not a folder already has that name.
        if (QFileInfo(m_destinoFamilias).exists() && !QFileInfo(m_destinoFamilias).isDir())
            return mal(
                QStringLiteral("no se pueden guardar los informes en «%1»: ya hay un archivo con ese nombre y no "
                               "es una carpeta.")
                    .arg(QDir::toNativeSeparators(m_destinoFamilias)));
    }
    if (m_parser.isSet(m_hojas)) {
        m_destinoHojas = QDir(QDir::currentPath()).absoluteFilePath(m_parser.value(m_hojas));
        // When ::stat fails (nothing at that path, or it cannot be read), the check passes. Only
        // an existing non-directory is refused.
        struct stat datos {};
        if (::stat(QFile::encodeName(m_destinoHojas).constData(), &datos) == 0 && !S_ISDIR(datos.st_mode))
            return mal(
                QStringLiteral("no se pueden guardar las hojas en «%1»: ya hay un archivo con ese nombre y no es "
                               "una carpeta.")
                    .arg(QDir::toNativeSeparators(m_destinoHojas)));
    }
    m_lista = ListaDeAtletas();
    // The roster is read here, before any write, so an unreadable file ends with 1 and the folder
    // untouched. An unset --hoja passes an empty sheet name.
    if (m_parser.isSet(m_importar)) {
        const ResultadoDe<ListaDeAtletas> lista =
            leerArchivoDeLista(m_parser.value(m_importar), m_parser.value(m_hoja));
        if (!lista) {
            errores << QStringLiteral("korva4-equipo: no se importaron los atletas.\nMotivo: %1\n").arg(lista.razon());
            return 1;
        }
        m_lista = lista.valor();
    } else if (m_parser.isSet(m_sinFundamentos) || (m_parser.isSet(m_hoja) && !m_parser.isSet(m_valores))) {
        return mal(QStringLiteral("--hoja y --sin-fundamentos van con --importar (--hoja, también con --valores)."));
    }
    m_filasDeValores.clear();
    m_pruebaPedida = -1;
    m_pruebaDeNivel = true;
    if (m_parser.isSet(m_valores) || m_parser.isSet(m_prueba)) {
        // Each of these two options needs the other; one without the other is refused.
        if (!m_parser.isSet(m_valores) || !m_parser.isSet(m_prueba))
            return mal(QStringLiteral("los valores de una prueba llevan --valores y --prueba."));
        // with a tab, its tests; without one, a level test for the four levels or a
        // technical one for the fundamentals
        std::vector<DefArchivo> donde;
        // With a tab, only its tests are searched. Without one, the first file's tests are
        // searched before the fundamentals file's.
        if (m_pestanaPedida >= 0)
            donde = {DefArchivos[std::size_t(m_pestanaPedida)]};
        else
            donde = {DefArchivos[0], DefArchivos[ArchivoFundamentos]};
        const DefPrueba *prueba = nullptr;
        QStringList nombres;
        for (const DefArchivo &archivo : donde) {
            // The first match wins, so a title found in both searched files resolves to the first.
            // The index is the test's position within pruebasDe of the matching file, for example
            // 2 for its third test.
            if (!prueba && (prueba = pruebaPorNombre(archivo, m_parser.value(m_prueba)))) {
                m_pruebaDeNivel = archivo.esDeNivel();
                m_pruebaPedida = int(prueba - pruebasDe(archivo).data());
            }
            // Every searched title is gathered, even after a match, so the refusal message can
            // list them all.
            for (const DefPrueba &p : pruebasDe(archivo))
                nombres << QString::fromUtf8(p.titulo);
        }
        if (!prueba)
            return mal(
                QStringLiteral("en %1 no hay ninguna prueba «%2»; las pruebas son: %3.")
                    .arg(m_pestanaPedida >= 0 ? QString::fromUtf8(donde.front().titulo) : QStringLiteral("el equipo"),
                         m_parser.value(m_prueba), nombres.join(QStringLiteral(", "))));
        // The values file is read now, so a read failure ends with 1 before anything is saved.
        // Names in the rows are matched later, when the values are stored.
        const ResultadoDe<FilasLeidas> filas = leerFilasDeArchivo(m_parser.value(m_valores), m_parser.value(m_hoja));
        if (!filas) {
            errores << QStringLiteral("korva4-equipo: no se guardaron los valores.\nMotivo: %1\n").arg(filas.razon());
            return 1;
        }
        m_filasDeValores = filas.valor().filas;
    }
    return 0;
}

// comprobar lets at most one writing action through, so at most one of these branches does
// anything. The --guardar-evaluacion value is the label in both of the first two branches.
int LineaDeOrdenes::evaluaciones(QTextStream &salida, QTextStream &errores)
{
    const QString etiqueta = m_parser.value(m_guardarEvaluacion);
    if (m_parser.isSet(m_nuevaEvaluacion)) {
        const ResultadoDe<QString> r = nuevaEvaluacion(carpeta(), etiqueta);
        if (!r) {
            errores << QStringLiteral("korva4-equipo: no se empezó una nueva evaluación.\nMotivo: %1\n").arg(r.razon());
            return 1;
        }
        // The label is derived from the name of the evaluation folder that was created.
        salida << QStringLiteral("El trimestre queda guardado como «%1» (en «%2»); las pruebas están en blanco.\n")
                      .arg(etiquetaDeEvaluacion(QFileInfo(r.valor()).fileName()), QDir::toNativeSeparators(r.valor()));
    } else if (m_parser.isSet(m_guardarEvaluacion)) {
        const ResultadoDe<QString> r = guardarEvaluacion(carpeta(), etiqueta);
        if (!r) {
            errores << QStringLiteral("korva4-equipo: no se guardó la evaluación.\nMotivo: %1\n").arg(r.razon());
            return 1;
        }
        salida << QStringLiteral("Evaluación guardada en «%1».\n").arg(QDir::toNativeSeparators(r.valor()));
    }
    if (m_parser.isSet(m_importar))
        if (const int codigo = importar(salida, errores); codigo != 0)
            return codigo;
    if (m_parser.isSet(m_valores))
        return valores(salida, errores);
    return 0;
}

int LineaDeOrdenes::importar(QTextStream &salida, QTextStream &errores)
{
    DestinoDeImportacion destino;
    // -1 (no --pestana) means the whole squad, each athlete placed by age.
    destino.archivo = m_pestanaPedida;
    destino.conFundamentos = !m_parser.isSet(m_sinFundamentos);
    return importarDesdeOrdenes(carpeta(), m_lista, destino, salida, errores);
}

int LineaDeOrdenes::valores(QTextStream &salida, QTextStream &errores)
{
    // The tab, the level/technical choice, the test index and the raw rows all come from
    // comprobar.
    return guardarValoresDePrueba(carpeta(), m_pestanaPedida, m_pruebaDeNivel, m_pruebaPedida, m_filasDeValores, salida,
                                  errores);
}

int LineaDeOrdenes::familias(QTextStream &salida, QTextStream &errores)
{
    // Each output builds its own SalidasSinVentana with the same folder, tab and comparison.
    return SalidasSinVentana(carpeta(), m_pestanaPedida, m_evaluacion, salida, errores).familias(m_destinoFamilias);
}

int LineaDeOrdenes::hojas(QTextStream &salida, QTextStream &errores)
{
    return SalidasSinVentana(carpeta(), m_pestanaPedida, m_evaluacion, salida, errores).hojas(m_destinoHojas);
}

int LineaDeOrdenes::exportar(QTextStream &salida, QTextStream &errores)
{
    return SalidasSinVentana(carpeta(), m_pestanaPedida, m_evaluacion, salida, errores).exportar(m_rutaExportar);
}

}  // namespace korva
