/*
 * Builds the "Hojas de evaluación" menu, which prints, previews or saves as PDF the evaluation
 * sheets of a team and prepares reports and texts for the athletes' families. The team, the active
 * comparison and the records folder come from three callbacks that are called again on each
 * action, so every action works on what the owner shows at that moment. Results leave only through
 * two signals: hecho carries a success message, and falla carries an error or a warning.
 * imprimirEn and guardarEn also serve callers outside the menu that paint or save without going
 * through the menu's dialogs.
 */
#include "equipo/tabla/menu_de_hojas.h"

#include "equipo/comun/dialogo_de_archivos.h"
#include "equipo/documentos/hojas_del_equipo.h"
#include "equipo/documentos/papel.h"
#include "equipo/familias/dialogo_familias.h"
#include "equipo/familias/informe_familia.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/comun/carpetas_privadas.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace korva {

// The three functions are stored and not called here, so no team or folder is captured when the
// menu is built.
MenuDeHojas::MenuDeHojas(std::function<Equipo()> equipo, std::function<const Comparacion *()> comparacion,
                         std::function<QString()> carpeta, QWidget *padre)
    : QMenu(QStringLiteral("&Hojas de evaluación"), padre), m_equipo(std::move(equipo)),
      m_comparacion(std::move(comparacion)), m_carpeta(std::move(carpeta))
{
    addAction(QStringLiteral("Imprimir las hojas…"), this, &MenuDeHojas::imprimir);
    addAction(QStringLiteral("Vista previa de las hojas…"), this, &MenuDeHojas::vistaPrevia);
    addAction(QStringLiteral("Guardar las hojas en PDF…"), this, &MenuDeHojas::preguntarCarpeta);
    addSeparator();
    addAction(QStringLiteral("Informes para las &familias…"), this, &MenuDeHojas::informesParaFamilias);
    addAction(QStringLiteral("Textos para las familias…"), this, &MenuDeHojas::textosParaFamilias);
}

void MenuDeHojas::informesParaFamilias()
{
    const Equipo equipo = m_equipo();
    // The data tab comes from the open file. A level file maps to nivel - 1, so nivel 2 gives tab
    // 1, and every other file maps to ArchivoFundamentos.
    const int pestana = equipo.archivo.esDeNivel() ? equipo.archivo.nivel - 1 : ArchivoFundamentos;
    const Comparacion *comparacion = m_comparacion();
    // The evaluation name is passed only while a comparison is active; otherwise an empty QString
    // goes in its place.
    const ResultadoDe<Familias> familias =
        familiasDe(m_carpeta(), pestana, comparacion ? comparacion->evaluacion : QString());
    if (!familias) {
        emit falla(
            QStringLiteral("No se pueden preparar los informes para las familias.\nMotivo: %1").arg(familias.razon()));
        return;
    }
    // An empty informes list means no athlete has a test done, so this stops with falla instead of
    // opening an empty dialog.
    if (familias.valor().informes.empty()) {
        emit falla(QStringLiteral("Nadie de «%1» tiene todavía una prueba hecha: no hay informes que dar a las "
                                  "familias.")
                       .arg(QString::fromUtf8(equipo.archivo.titulo)));
        return;
    }
    ComentariosFamilias comentarios;
    // A failed read is reported but does not stop the flow: the dialog starts with empty comments,
    // and saving them later replaces what is stored.
    if (const auto leidos = ComentariosFamilias::leer(m_carpeta()))
        comentarios = leidos.valor();
    else
        emit falla(QStringLiteral("%1.\nLas palabras que escriba ahora lo reemplazarán.").arg(leidos.razon()));
    DialogoFamilias dialogo(familias.valor(), comentarios, parentWidget());
    // Cancelling the dialog drops any edits, and nothing is written.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    comentarios = dialogo.comentarios();
    // Comments are saved only when the dialog reports a change. If that save fails, no report is
    // written.
    if (dialogo.cambiados())
        if (const Resultado r = comentarios.guardar(m_carpeta()); !r) {
            emit falla(
                QStringLiteral("No se pudieron guardar las palabras para las familias.\nMotivo: %1").arg(r.razon()));
            return;
        }
    const QString c = DialogoDeArchivos::carpetaDeSalida(
        parentWidget(), QStringLiteral("Guardar los informes para las familias en la carpeta"), m_carpeta(),
        QStringLiteral("familias"));
    // An empty path means the folder dialog was cancelled.
    if (c.isEmpty())
        return;
    QStringList avisos;
    // Warnings gathered while writing do not count as failure. They are emitted as one falla after
    // the success message, one per line.
    const ResultadoDe<int> r = guardarInformesDeFamilias(familias.valor(), c, &avisos, comentarios);
    if (!r) {
        emit falla(QStringLiteral("No se pudieron guardar los informes en «%1».\nMotivo: %2")
                       .arg(QDir::toNativeSeparators(c), r.razon()));
        return;
    }
    // The omitted count is added only when there is one, for example "12 informes … Sin informe,
    // por no tener ninguna prueba hecha: 3."
    emit hecho(QStringLiteral("%1 informes para las familias guardados en «%2».%3")
                   .arg(QString::number(r.valor()), QDir::toNativeSeparators(c),
                        familias.valor().omitidos.isEmpty()
                            ? QString()
                            : QStringLiteral(" Sin informe, por no tener ninguna prueba hecha: %1.")
                                  .arg(familias.valor().omitidos.size())));
    if (!avisos.isEmpty())
        emit falla(avisos.join(QLatin1Char('\n')));
}

void MenuDeHojas::textosParaFamilias()
{
    // The texts live as a copy in the records folder. The copy is created from
    // TextosFamilias::original() only when it does not exist, so later calls keep the coach's
    // edits.
    const QString copia = QDir(m_carpeta()).filePath(TextosFamilias::NombreDelArchivo);
    if (!QFileInfo::exists(copia))
        if (const Resultado r = escribirArchivoEntero(copia, TextosFamilias::original()); !r) {
            emit falla(
                QStringLiteral("No se pudo crear «%1».\nMotivo: %2").arg(QDir::toNativeSeparators(copia), r.razon()));
            return;
        }
    // If the desktop cannot open the file, the coach is still told where it is so it can be edited
    // by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(copia)))
        emit falla(QStringLiteral("Los textos están en «%1»: ábralos con un editor de texto.")
                       .arg(QDir::toNativeSeparators(copia)));
    else
        emit hecho(QStringLiteral("Los textos para las familias están en «%1».").arg(QDir::toNativeSeparators(copia)));
}

// Guard used by imprimir and preguntarCarpeta; queHacer finishes the sentence ("imprimir",
// "guardar"). vistaPrevia does not call it.
bool MenuDeHojas::hayAtletas(const QString &queHacer)
{
    if (!m_equipo().atletas.empty())
        return true;
    emit falla(QStringLiteral("No hay atletas guardados en esta pestaña: no hay hojas que %1.").arg(queHacer));
    return false;
}

// Returns the number of sheets painted, or 0 when there is nothing to paint or pintarHojas fails.
int MenuDeHojas::imprimirEn(QPrinter &impresora)
{
    std::vector<Hoja> hojas = hojasDelEquipo(m_equipo());
    // the pages the dialog asked for
    if (impresora.printRange() == QPrinter::PageRange && impresora.fromPage() > 0) {
        // The range is 1-based and inclusive. With 10 sheets and pages 3–5, desde is 3 and hasta
        // is 5, so the slice keeps indices 2 to 4, three sheets; a toPage past the end is clamped
        // to the sheet count.
        const int desde = impresora.fromPage(), hasta = qMin(impresora.toPage(), int(hojas.size()));
        hojas = std::vector<Hoja>(hojas.begin() + qMin(desde - 1, int(hojas.size())),
                                  hojas.begin() + qMax(hasta, desde - 1));
    }
    // The printer is prepared even when the slice turned out empty.
    prepararImpresora(impresora);
    return !hojas.empty() && pintarHojas(impresora, hojas) ? int(hojas.size()) : 0;
}

void MenuDeHojas::imprimir()
{
    if (!hayAtletas(QStringLiteral("imprimir")))
        return;
    QPrinter impresora(QPrinter::ScreenResolution);
    impresora.setPageOrientation(QPageLayout::Landscape);
    // a print to a file starts at the team's, the tab's and the date's name, never at "print.pdf"
    const Equipo equipo = m_equipo();
    // Looks up the open file's index in DefArchivos by file name for the proposed output name. It
    // stays -1 when no entry matches.
    int archivo = -1;
    for (std::size_t i = 0; i < DefArchivos.size(); ++i)
        if (QLatin1String(DefArchivos[i].archivo) == QLatin1String(equipo.archivo.archivo))
            archivo = int(i);
    nombrarSalida(impresora, DialogoDeArchivos::propuesta(m_carpeta(), QStringLiteral("impresion")),
                  nombreDeSalida(m_carpeta(), archivo));
    QPrintDialog dialogo(&impresora, parentWidget());
    dialogo.setWindowTitle(QStringLiteral("Imprimir las hojas de evaluación"));
    // The page limits offered in the dialog are taken from the athlete count.
    dialogo.setMinMax(1, int(m_equipo().atletas.size()));
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // For a print to a PDF file, the file's folder is created first and the result of that step is
    // ignored.
    if (impresora.outputFormat() == QPrinter::PdfFormat)
        (void)crearCarpeta(QFileInfo(impresora.outputFileName()).absolutePath());
    // Zero sheets is reported as the destination having refused the job.
    const int hojas = imprimirEn(impresora);
    if (hojas == 0)
        emit falla(QStringLiteral("No se imprimieron las hojas.\nMotivo: %1 no aceptó el trabajo.")
                       .arg(destinoDeImpresion(impresora)));
    else
        emit hecho(QStringLiteral("%1 hojas enviadas a %2.").arg(QString::number(hojas), destinoDeImpresion(impresora)));
}

void MenuDeHojas::vistaPrevia()
{
    QPrinter impresora(QPrinter::ScreenResolution);
    impresora.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialogo(&impresora, parentWidget());
    dialogo.setWindowTitle(QStringLiteral("Vista previa de las hojas de evaluación"));
    // The preview calls imprimirEn each time it repaints. There is no athlete check here, so an
    // empty team gives an empty preview.
    connect(&dialogo, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { imprimirEn(*p); });
    dialogo.exec();
}

Resultado MenuDeHojas::guardarEn(const QString &carpeta)
{
    QStringList omitidos;
    // guardarHojasEnPdf fills omitidos with the entries that got no sheet; only their count
    // reaches the message.
    const ResultadoDe<int> r = guardarHojasEnPdf(m_equipo(), carpeta, QDate::currentDate(), &omitidos);
    if (!r)
        return Resultado::falla(r);
    emit hecho(QStringLiteral("%1 hojas guardadas en «%2».%3")
                   .arg(QString::number(r.valor()), QDir::toNativeSeparators(carpeta),
                        omitidos.isEmpty()
                            ? QString()
                            : QStringLiteral(" Sin hoja, por no tener resultados: %1.").arg(omitidos.size())));
    return Resultado::exito();
}

void MenuDeHojas::preguntarCarpeta()
{
    if (!hayAtletas(QStringLiteral("guardar")))
        return;
    const QString c = DialogoDeArchivos::carpetaDeSalida(
        parentWidget(), QStringLiteral("Guardar las hojas en PDF en la carpeta"), m_carpeta(), QStringLiteral("hojas"));
    if (c.isEmpty())
        return;
    // guardarEn emits hecho itself, so only a failure needs handling here.
    if (const Resultado r = guardarEn(c); !r)
        emit falla(QStringLiteral("No se pudieron guardar las hojas en «%1».\nMotivo: %2")
                       .arg(QDir::toNativeSeparators(c), r.razon()));
}

}  // namespace korva
