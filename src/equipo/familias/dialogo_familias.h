#pragma once

#include "equipo/familias/comentarios_familias.h"
#include "equipo/familias/informe_familia.h"

#include <QDialog>

class QTableWidget;

namespace korva {

// "Informes para las familias": who gets a report and with what (the level, the fundamentals
// or both), and a line of the coach's own for each family, kept with the records.
class DialogoFamilias : public QDialog
{
    Q_OBJECT
public:
    DialogoFamilias(const Familias &familias, const ComentariosFamilias &comentarios, QWidget *padre = nullptr);

    // The lines as they stand in the dialog, over those it was given.
    ComentariosFamilias comentarios() const;
    bool cambiados() const;

private:
    const Familias &m_familias;
    ComentariosFamilias m_antes;
    QTableWidget *m_tabla = nullptr;
};

}  // namespace korva
