/*
 * Wraps Qt's file dialog with Spanish labels and Spanish type names, for opening a file, saving
 * one, and choosing an existing or proposed folder. Proposed output folders come from the
 * per-folder settings under "salidas/<clave>"; otherwise they fall back to Informes/<today's ISO
 * date> inside the records folder. A proposed folder that does not exist is made so the dialog can
 * open in it, and is removed again if it is left empty and not chosen. exportar() and
 * carpetaDeSalida() remember the folder finally used, except any inside the evaluations folder,
 * which propuesta() also skips when reading it back.
 */
#include "equipo/comun/dialogo_de_archivos.h"

#include "equipo/comun/ajustes_de_carpeta.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/comun/carpetas_privadas.h"
#include "nucleo/evaluaciones/evaluaciones.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>

namespace korva {

namespace {

// The "Tipo" column in Spanish: Qt's translation lacks the words of its icon provider, and a
// folder read "Folder".
class TiposEnEspanol : public QFileIconProvider
{
public:
    // The root test comes first because a drive root is also a directory. A symlink whose target
    // is gone reports exists() false. Other files read "Archivo" plus the upper-cased suffix, as
    // in "Archivo PDF".
    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return QStringLiteral("Unidad");
        if (info.isDir())
            return QStringLiteral("Carpeta");
        if (info.isSymLink() && !info.exists())
            return QStringLiteral("Enlace roto");
        return info.suffix().isEmpty() ? QStringLiteral("Archivo")
                                       : QStringLiteral("Archivo %1").arg(info.suffix().toUpper());
    }
};

// The folder a dialog proposes, made for it to open in when missing (the one above too);
// gone again, while still empty, when another one is chosen or none.
class PropuestaHecha
{
public:
    // Members are initialised in declaration order, so m_conPadre records whether the parent
    // existed before crearCarpeta() may create it. m_hecha is true only when the folder was
    // missing and was made.
    explicit PropuestaHecha(const QString &carpeta)
        : m_carpeta(QDir(carpeta).absolutePath()), m_conPadre(QFileInfo::exists(QFileInfo(m_carpeta).path())),
          m_hecha(!QFileInfo::exists(m_carpeta) && crearCarpeta(m_carpeta).ok())
    {}
    void elegida(const QString &elegida) const
    {
        // Nothing is undone when the folder was already there or is the one chosen. QDir::rmdir
        // removes only an empty directory, so a folder the user put files in stays. The parent is
        // removed only if it was made here too and is now empty.
        if (!m_hecha || QDir(elegida).absolutePath() == m_carpeta)
            return;
        QDir().rmdir(m_carpeta);
        if (!m_conPadre)
            QDir().rmdir(QFileInfo(m_carpeta).path());
    }

private:
    QString m_carpeta;
    bool m_conPadre;
    bool m_hecha;
};

void enEspanol(QFileDialog &d, const QString &aceptar)
{
    // Static, so it outlives every dialog that keeps a pointer to it; one instance serves them
    // all.
    static TiposEnEspanol tipos;
    d.setIconProvider(&tipos);
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    // The name label reads "Carpeta:" only when the dialog is already in folder mode, so callers
    // set the file mode and options before calling this.
    d.setLabelText(QFileDialog::FileName,
                   d.fileMode() == QFileDialog::Directory || d.testOption(QFileDialog::ShowDirsOnly)
                       ? QStringLiteral("Carpeta:")
                       : QStringLiteral("Nombre:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    d.setLabelText(QFileDialog::Accept, aceptar);
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
}

}  // namespace

QString DialogoDeArchivos::abrir(QWidget *padre, const QString &titulo, const QString &carpeta, const QString &filtro)
{
    QFileDialog d(padre, titulo, carpeta, filtro);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    enEspanol(d, QStringLiteral("Abrir"));
    // selectedFiles().value(0) gives an empty string when nothing is selected, the same as a
    // cancel.
    return d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
}

QString DialogoDeArchivos::guardar(QWidget *padre, const QString &titulo, const QString &propuesto,
                                   const QString &filtro)
{
    QFileDialog d(padre, titulo, propuesto, filtro);
    d.setFileMode(QFileDialog::AnyFile);
    d.setAcceptMode(QFileDialog::AcceptSave);
    enEspanol(d, QStringLiteral("Guardar"));
    return d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
}

ResultadoDe<QString> DialogoDeArchivos::exportar(QWidget *padre, const QString &titulo, const QString &registros,
                                                 const QString &nombre, const QString &filtro,
                                                 const std::function<Resultado(const QString &)> &escribir)
{
    // in the folder of the last export, or at first Informes/<today>, made for the dialog
    const QString donde = propuesta(registros, QStringLiteral("exportaciones"));
    const PropuestaHecha propuesta(donde);
    const QString ruta = guardar(padre, titulo, QDir(donde).filePath(nombre), filtro);
    // The proposal is settled before writing, using the chosen file's folder. A file saved into
    // the proposed folder keeps it; any other choice, or a cancel, removes it if it was made and
    // is still empty.
    propuesta.elegida(ruta.isEmpty() ? QString() : QFileInfo(ruta).absolutePath());
    if (ruta.isEmpty())
        return ResultadoDe<QString>::exito();
    if (const Resultado r = escribir(ruta); !r)
        return ResultadoDe<QString>::falla(QStringLiteral("No se pudo guardar «%1».\nMotivo: %2\n\nLos registros no "
                                                          "cambiaron; puede intentarlo en otra carpeta.")
                                               .arg(QDir::toNativeSeparators(ruta), r.razon()));
    // Stored under "salidas/exportaciones", the key propuesta(registros, "exportaciones") reads
    // back next time.
    if (!dentroDeEvaluaciones(registros, QFileInfo(ruta).absolutePath()))
        recordarEnCarpeta(registros, QStringLiteral("salidas/exportaciones"), QFileInfo(ruta).absolutePath());
    return ResultadoDe<QString>::exito(ruta);
}

QString DialogoDeArchivos::carpeta(QWidget *padre, const QString &titulo, const QString &carpeta)
{
    // The folder proposed is made for the dialog to open in it, so that "Elegir" takes it as it
    // is; it goes again when another is chosen, or none, while it is still empty.
    const PropuestaHecha propuesta(carpeta);
    QFileDialog d(padre, titulo, carpeta);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    enEspanol(d, QStringLiteral("Elegir"));
    const QString elegida = d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
    // Removes the made proposal unless it is the folder chosen.
    propuesta.elegida(elegida);
    return elegida;
}

QString DialogoDeArchivos::propuesta(const QString &registros, const QString &clave)
{
    const QString recordada = ajusteDeCarpeta(registros, QStringLiteral("salidas/") + clave).toString();
    // A remembered folder is used only while it is still a directory and lies outside the
    // evaluations folder. Otherwise the fallback path is returned, which may not exist yet.
    if (!recordada.isEmpty() && QFileInfo(recordada).isDir() && !dentroDeEvaluaciones(registros, recordada))
        return recordada;
    return QDir(registros).filePath(QStringLiteral("Informes/") + QDate::currentDate().toString(Qt::ISODate));
}

bool DialogoDeArchivos::dentroDeEvaluaciones(const QString &registros, const QString &ruta)
{
    const QString evaluaciones = QDir(QDir(registros).filePath(CarpetaEvaluaciones)).absolutePath();
    const QString absoluta = QDir(ruta).absolutePath();
    // The '/' in the prefix test keeps a sibling whose name merely begins with the evaluations
    // folder's name from counting as inside; the folder itself does count.
    return absoluta == evaluaciones || absoluta.startsWith(evaluaciones + QLatin1Char('/'));
}

QString DialogoDeArchivos::carpetaDeSalida(QWidget *padre, const QString &titulo, const QString &registros,
                                           const QString &clave)
{
    const QString elegida = carpeta(padre, titulo, propuesta(registros, clave));
    if (elegida.isEmpty())
        return QString();
    // Checked after the dialog closes, so a refused choice returns empty and is not remembered.
    if (dentroDeEvaluaciones(registros, elegida)) {
        QMessageBox::warning(padre, QStringLiteral("KORVA 4"),
                             QStringLiteral("«%1» está dentro de «%2», donde sólo van las evaluaciones guardadas: "
                                            "elija otra carpeta.")
                                 .arg(QDir::toNativeSeparators(elegida), CarpetaEvaluaciones));
        return QString();
    }
    recordarEnCarpeta(registros, QStringLiteral("salidas/") + clave, elegida);
    return elegida;
}

QString DialogoDeArchivos::carpetaExistente(QWidget *padre, const QString &titulo, const QString &carpeta)
{
    // No PropuestaHecha here: nothing is made or removed for this dialog.
    QFileDialog d(padre, titulo, carpeta);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    enEspanol(d, QStringLiteral("Abrir"));
    return d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
}

}  // namespace korva
