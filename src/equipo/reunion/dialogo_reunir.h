#pragma once

#include "nucleo/escritura/reunir.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

namespace korva {

// "Reunir": what the merge of a copy would bring (values taken, new athletes, the files it
// changes), and each field changed on both sides with its two values and their files' dates,
// for the coach to choose which stays. "Reunir" writes it all through the one writer.
class DialogoReunir : public QDialog
{
    Q_OBJECT
public:
    DialogoReunir(const QString &origen, const PlanDeReunion &plan, QWidget *padre = nullptr);
    // The coach's choice for each conflict, by its place in the plan.
    std::map<std::size_t, Preferir> elegidos() const;

    // The whole of "Reunir…": where the copy is (the conflict copies found beside the records,
    // or another folder), the plan, the choices, and the merge. Carries what the status line
    // says; empty when the coach cancelled.
    static ResultadoDe<QString> reunirDesde(const QString &carpeta, QWidget *padre);

private:
    QTableWidget *m_conflictos = nullptr;
    std::vector<QComboBox *> m_elecciones;
};

}  // namespace korva
