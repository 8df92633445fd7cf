/*
 * Builds the menu of actions on the athletes' personal data and runs each one: pick a name or a
 * date through a dialog, confirm, call the records layer, then report. The records folder is read
 * anew from the m_carpeta callback each time an action starts, so the menu follows whichever
 * folder the window has open. Failures come back as a ResultadoDe with a reason and are shown as a
 * warning through avisar. Successes go out as a line through dicho, and both erasing actions also
 * emit cambiada so the window reads the folder again.
 */
#include "equipo/datos/menu_de_datos.h"

#include "equipo/comun/dialogo_de_archivos.h"
#include "equipo/datos/datos_de_atletas.h"
#include "equipo/datos/dialogo_borrar_anteriores.h"
#include "equipo/datos/dialogo_elegir_atleta.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/comun/carpetas_privadas.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace korva {

MenuDeDatos::MenuDeDatos(std::function<QString()> carpeta, QWidget *padre)
    : QMenu(QStringLiteral("Datos de los a&tletas"), padre), m_carpeta(std::move(carpeta))
{
    addAction(QStringLiteral("&Datos de un atleta…"), this, &MenuDeDatos::datosDeUnAtleta)
        ->setToolTip(QStringLiteral("Todo lo que la carpeta guarda de un atleta, para entregárselo a su familia"));
    addAction(QStringLiteral("&Borrar un atleta…"), this, &MenuDeDatos::borrarUnAtleta)
        ->setToolTip(QStringLiteral("Borra a un atleta de todos los archivos y evaluaciones guardadas"));
    addAction(QStringLiteral("Borrar &evaluaciones anteriores a…"), this, &MenuDeDatos::borrarAnteriores);
    addAction(QStringLiteral("Hacer &privada la carpeta"), this, &MenuDeDatos::hacerPrivada)
        ->setToolTip(QStringLiteral("Sólo su usuario del ordenador podrá leer la carpeta y sus archivos"));
}

void MenuDeDatos::avisar(const QString &texto)
{
    QMessageBox::warning(parentWidget(), QStringLiteral("KORVA 4"), texto);
}

void MenuDeDatos::datosDeUnAtleta()
{
    const QString carpeta = m_carpeta();
    const QString nombre = DialogoElegirAtleta::elegir(DialogoElegirAtleta::Para::Datos, carpeta, parentWidget());
    if (nombre.isEmpty())
        return;
    // Proposes a sibling of the records folder. For carpeta /x/registros and the name Ana Pérez,
    // it proposes /x/Datos de followed by the name as comoNombreDeArchivo renders it for a path.
    const QString propuesta = QDir(QDir(carpeta).filePath(QStringLiteral(".."))).absoluteFilePath(
        QStringLiteral("Datos de %1").arg(comoNombreDeArchivo(nombre)));
    const QString destino =
        DialogoDeArchivos::carpeta(parentWidget(), QStringLiteral("Carpeta para los datos del atleta"), propuesta);
    if (destino.isEmpty())
        return;
    // Both paths are compared in absolute form, with a slash added to the records folder. So a
    // destination inside the records folder is refused, while a sibling such as "registros2" next
    // to "registros" is not mistaken for it.
    if (QDir(destino).absolutePath().startsWith(QDir(carpeta).absolutePath() + QLatin1Char('/'))) {
        avisar(QStringLiteral("Elija una carpeta fuera de la de los registros: así, si después se borra al atleta, "
                              "no queda nada suyo en ella."));
        return;
    }
    const ResultadoDe<QStringList> r = guardarDatosDeAtleta(carpeta, nombre, destino);
    // avisar returns void, so return avisar(...) shows the warning and ends the action in one
    // step.
    if (!r)
        return avisar(QStringLiteral("No se guardaron los datos del atleta.\nMotivo: %1").arg(r.razon()));
    emit dicho(QStringLiteral("Datos de «%1» guardados en «%2»: %3.")
                   .arg(nombre, QDir::toNativeSeparators(destino), r.valor().join(QStringLiteral(", "))));
}

void MenuDeDatos::borrarUnAtleta()
{
    const QString carpeta = m_carpeta();
    const QString nombre = DialogoElegirAtleta::elegir(DialogoElegirAtleta::Para::Borrar, carpeta, parentWidget());
    if (nombre.isEmpty())
        return;
    // The athlete is looked up first, so the question can name every place they appear before
    // anything is erased; if the lookup fails, nothing is asked or erased.
    const ResultadoDe<AtletaEnLaCarpeta> atleta = buscarAtleta(carpeta, nombre);
    if (!atleta)
        return avisar(QStringLiteral("No se puede borrar al atleta.\nMotivo: %1").arg(atleta.razon()));
    QMessageBox pregunta(QMessageBox::Warning, QStringLiteral("KORVA 4"),
                         QStringLiteral("¿Borrar a «%1» de todos estos lugares?").arg(atleta.valor().nombre),
                         QMessageBox::NoButton, parentWidget());
    pregunta.setInformativeText(QStringLiteral("• %1\n\nNo se puede deshacer. Los PDF y las exportaciones que ya se "
                                               "entregaron no se tocan: bórrelos usted.")
                                    .arg(atleta.valor().lugares().join(QStringLiteral("\n• "))));
    QPushButton *borrar = pregunta.addButton(QStringLiteral("&Borrar"), QMessageBox::DestructiveRole);
    // Cancelar is the default button, and any answer other than Borrar leaves clickedButton
    // different from borrar, so nothing is erased.
    pregunta.setDefaultButton(pregunta.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
    pregunta.exec();
    if (pregunta.clickedButton() != borrar)
        return;
    // borrarAtleta receives the name as chosen, not the record found above, and the message is
    // built from its own result: the name and the number of files.
    const ResultadoDe<AtletaEnLaCarpeta> r = borrarAtleta(carpeta, nombre);
    if (!r)
        return avisar(QStringLiteral("No se borró el atleta.\nMotivo: %1").arg(r.razon()));
    emit cambiada();
    emit dicho(QStringLiteral("«%1» borrado de %2 archivos.").arg(r.valor().nombre, QString::number(r.valor().archivos.size())));
}

void MenuDeDatos::borrarAnteriores()
{
    DialogoBorrarAnteriores dialogo(m_carpeta(), parentWidget());
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The folder is asked for again when erasing, after the dialog closes, instead of being kept
    // from when the dialog opened.
    const ResultadoDe<QStringList> r = borrarEvaluacionesAnteriores(m_carpeta(), dialogo.fecha());
    if (!r)
        return avisar(QStringLiteral("No se borraron las evaluaciones.\nMotivo: %1").arg(r.razon()));
    emit cambiada();
    emit dicho(QStringLiteral("Borradas %1 evaluaciones guardadas.").arg(QString::number(r.valor().size())));
}

void MenuDeDatos::hacerPrivada()
{
    // The native-separator form is used only in the texts shown; the call below gets the folder
    // exactly as m_carpeta gives it.
    const QString carpeta = QDir::toNativeSeparators(m_carpeta());
    QMessageBox pregunta(QMessageBox::Question, QStringLiteral("KORVA 4"),
                         QStringLiteral("¿Hacer privada la carpeta «%1»?").arg(carpeta), QMessageBox::NoButton,
                         parentWidget());
    pregunta.setInformativeText(QStringLiteral("La carpeta, sus archivos y sus evaluaciones guardadas quedarán sólo "
                                               "para su usuario de este ordenador: los demás usuarios no podrán "
                                               "leerlos."));
    QPushButton *si = pregunta.addButton(QStringLiteral("Hacer &privada"), QMessageBox::AcceptRole);
    pregunta.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // Unlike the question in borrarUnAtleta, the default here is the affirmative button.
    pregunta.setDefaultButton(si);
    pregunta.exec();
    if (pregunta.clickedButton() != si)
        return;
    // The namespace qualifier calls the free function of the same name, not this member, which
    // would call itself.
    const ResultadoDe<int> r = korva::hacerPrivada(m_carpeta());
    if (!r)
        return avisar(QStringLiteral("No se pudo hacer privada la carpeta.\nMotivo: %1").arg(r.razon()));
    emit dicho(QStringLiteral("La carpeta «%1» es privada: %2 permisos cambiados.").arg(carpeta, QString::number(r.valor())));
}

}  // namespace korva
