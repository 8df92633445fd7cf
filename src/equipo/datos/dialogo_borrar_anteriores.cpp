/*
 * Builds the dialog that picks a cut-off date for erasing saved evaluations. Each time the date
 * changes, it asks evaluacionesAnterioresA which evaluations that date would remove and lists them
 * by name. The constructor sets up the widgets and runs mostrar once, so the list and the Borrar
 * button match the starting date before the dialog shows; after that, dateChanged keeps them in
 * step. The dialog itself erases nothing: the caller reads fecha() after accept.
 */
#include "equipo/datos/dialogo_borrar_anteriores.h"

#include "nucleo/escritura/datos_de_un_atleta.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

DialogoBorrarAnteriores::DialogoBorrarAnteriores(const QString &carpeta, QWidget *padre)
    : QDialog(padre), m_carpeta(carpeta)
{
    setWindowTitle(QStringLiteral("Borrar evaluaciones anteriores"));
    auto *v = new QVBoxLayout(this);
    auto *texto = new QLabel(QStringLiteral("Las evaluaciones guardadas tienen los datos de los atletas de entonces. "
                                            "Guarde sólo las que necesita: las de días anteriores a la fecha se "
                                            "borran enteras, y no se pueden recuperar."),
                             this);
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto *formulario = new QFormLayout;
    // Starts one year before today, so accepting at once proposes the evaluations older than a
    // year.
    m_fecha = new QDateEdit(QDate::currentDate().addYears(-1), this);
    m_fecha->setCalendarPopup(true);
    m_fecha->setDisplayFormat(QStringLiteral("d 'de' MMMM 'de' yyyy"));
    formulario->addRow(QStringLiteral("Borrar las &anteriores al:"), m_fecha);
    v->addLayout(formulario);
    m_cuales = new QLabel(this);
    m_cuales->setWordWrap(true);
    v->addWidget(m_cuales);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_borrar = botones->addButton(QStringLiteral("&Borrar"), QDialogButtonBox::DestructiveRole);
    // QDialogButtonBox does not route a DestructiveRole button to accepted, so the click of Borrar
    // is tied to accept by hand.
    connect(m_borrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(botones);
    connect(m_fecha, &QDateEdit::dateChanged, this, &DialogoBorrarAnteriores::mostrar);
    mostrar();
    setMinimumWidth(480);
}

QDate DialogoBorrarAnteriores::fecha() const
{
    return m_fecha->date();
}

void DialogoBorrarAnteriores::mostrar()
{
    const QStringList cuales = evaluacionesAnterioresA(m_carpeta, fecha()).valor();
    // With one evaluation the text reads "Se borrarán una: X."; with three it reads "Se borrarán
    // 3: A, B, C.".
    m_cuales->setText(cuales.isEmpty() ? QStringLiteral("No hay evaluaciones guardadas anteriores a esa fecha.")
                                       : QStringLiteral("Se borrarán %1: %2.")
                                             .arg(cuales.size() == 1 ? QStringLiteral("una")
                                                                     : QString::number(cuales.size()),
                                                  cuales.join(QStringLiteral(", "))));
    // Borrar is enabled only when the list is not empty, so the coach cannot press it with nothing
    // to erase.
    m_borrar->setEnabled(!cuales.isEmpty());
}

}  // namespace korva
