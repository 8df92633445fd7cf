/*
 * Builds the Help menu: the guide opened in the system browser, this program's About box and Qt's
 * About box. The record folder comes from a callback, so the About text shows the folder that is
 * current when it opens. rutaDeLaGuia looks for the guide in a fixed order, and both abrirGuia and
 * acercaDe use its answer.
 */
#include "equipo/tabla/menu_de_ayuda.h"

#include "equipo/familias/comentarios_familias.h"
#include "equipo/familias/textos_familias.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

namespace korva {

MenuDeAyuda::MenuDeAyuda(std::function<QString()> carpeta, QWidget *padre)
    : QMenu(QStringLiteral("A&yuda"), padre), m_carpeta(std::move(carpeta))
{
    // HelpContents binds the platform's standard help key.
    addAction(QStringLiteral("&Guía de KORVA 4"), QKeySequence::HelpContents, this, &MenuDeAyuda::abrirGuia)
        ->setToolTip(QStringLiteral("Cómo se hace un trimestre, paso a paso"));
    addSeparator();
    addAction(QStringLiteral("&Acerca de KORVA 4"), this,
              [this] { QMessageBox::about(parentWidget(), QStringLiteral("Acerca de KORVA 4"), acercaDe()); });
    addAction(QStringLiteral("Acerca de &Qt"), this, [this] { QMessageBox::aboutQt(parentWidget()); });
}

QString MenuDeAyuda::rutaDeLaGuia()
{
    const QString aqui = QCoreApplication::applicationDirPath();
    // Looks beside the executable first, then in share/doc next to an installed bin folder, then
    // at the system path; the first file found wins, with ".." removed.
    for (const QString &ruta : {aqui + QStringLiteral("/guia/index.html"),
                                aqui + QStringLiteral("/../share/doc/korva4/guia/index.html"),
                                QStringLiteral("/usr/share/doc/korva4/guia/index.html")})
        if (QFileInfo::exists(ruta))
            return QDir::cleanPath(ruta);
    // When none exists the system path is still returned, so the warning in abrirGuia can say
    // where the guide belongs.
    return QStringLiteral("/usr/share/doc/korva4/guia/index.html");
}

void MenuDeAyuda::abrirGuia()
{
    const QString ruta = rutaDeLaGuia();
    // The warning covers both a missing file and the browser refusing the URL, and it gives the
    // path so the guide can be opened by hand.
    if (!QFileInfo::exists(ruta) || !QDesktopServices::openUrl(QUrl::fromLocalFile(ruta)))
        QMessageBox::warning(parentWidget(), QStringLiteral("KORVA 4"),
                             QStringLiteral("No se pudo abrir la guía en el navegador.\nEstá en «%1»: ábrala con "
                                            "cualquier navegador.")
                                 .arg(QDir::toNativeSeparators(ruta)));
}

QString MenuDeAyuda::acercaDe() const
{
    // m_carpeta is called each time; an empty answer makes QDir refer to the current directory.
    const QDir carpeta(m_carpeta());
    // Paths are HTML-escaped because the box renders rich text.
    const auto ruta = [](const QString &r) { return QDir::toNativeSeparators(r).toHtmlEscaped(); };
    // The settings path comes from a QSettings built with these organisation and application
    // names, so it is the file used on this platform.
    return QStringLiteral("<h3>KORVA 4 Informe del equipo</h3>"
                          "<p>Versión %1. Evaluación física y técnica de futbolistas, sin Internet y sin cuentas.</p>"
                          "<p>Software libre: licencia GNU GPL versión 3 o posterior.</p>"
                          "<p><b>Carpeta de los registros:</b><br>%2</p>"
                          "<p><b>Sus textos para las familias:</b> %3<br><b>Sus líneas para cada familia:</b> %4<br>"
                          "<b>El nombre del equipo:</b> %5<br>(en la carpeta de los registros, para que viajen con ella)</p>"
                          "<p><b>Sus ajustes</b> (carpetas recientes, la última prueba, dónde guardó los informes):<br>%6</p>"
                          "<p><b>La guía:</b> %7</p>")
        .arg(QStringLiteral(KORVA_VERSION), ruta(carpeta.absolutePath()),
             ruta(TextosFamilias::NombreDelArchivo), ruta(ComentariosFamilias::NombreDelArchivo),
             QStringLiteral("equipo.txt"),
             ruta(QSettings(QStringLiteral("KORVA 4"), QStringLiteral("korva4-equipo")).fileName()),
             ruta(rutaDeLaGuia()));
}

}  // namespace korva
