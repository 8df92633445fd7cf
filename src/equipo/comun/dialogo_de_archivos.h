#pragma once

#include "nucleo/comun/resultado.h"

#include <QString>

#include <functional>

class QWidget;

namespace korva {

// The desktop's file dialogs, wholly in Spanish (Qt's own dialog leaves some of its labels in
// English where its translation lacks them): a file to open, a file to save, a folder to
// write into (an existing one, or a new one the coach types, which is made).
class DialogoDeArchivos
{
public:
    static QString abrir(QWidget *padre, const QString &titulo, const QString &carpeta, const QString &filtro);
    static QString guardar(QWidget *padre, const QString &titulo, const QString &propuesto, const QString &filtro);
    // An export: the file asked, then written; carries its path (empty when cancelled), or
    // the message of the failure, with the path and its reason.
    // It proposes the name given in the folder of the last export of this records folder, or
    // at first in Informes/<today>.
    static ResultadoDe<QString> exportar(QWidget *padre, const QString &titulo, const QString &registros,
                                         const QString &nombre, const QString &filtro,
                                         const std::function<Resultado(const QString &)> &escribir);
    // An existing folder, empty or not, or one made with the dialog's "Crear carpeta"; it opens
    // in the folder proposed, made for it when missing (and gone again when not chosen while
    // still empty). Empty when cancelled.
    static QString carpeta(QWidget *padre, const QString &titulo, const QString &carpeta);
    // A folder for the outputs of one kind (clave: "familias", "hojas", "exportaciones",
    // "impresion"), as carpeta() asks it: the last one chosen for this records folder, or at
    // first Informes/<today> inside it; never one inside Evaluaciones, which is refused with
    // why. The one chosen is remembered.
    static QString carpetaDeSalida(QWidget *padre, const QString &titulo, const QString &registros,
                                   const QString &clave);
    // What carpetaDeSalida() proposes, without asking.
    static QString propuesta(const QString &registros, const QString &clave);
    static bool dentroDeEvaluaciones(const QString &registros, const QString &ruta);
    // An existing folder.
    static QString carpetaExistente(QWidget *padre, const QString &titulo, const QString &carpeta);
};

}  // namespace korva
