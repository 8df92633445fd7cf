/*
 * Lists one row per report in familias.informes, with the athlete's name, the record files the
 * report draws on, and an editable line seeded from the comments given. comentarios and cambiados
 * read the table against the copy taken at construction. Row f stands for informes[f]. familias is
 * held by reference, so it must outlive the dialog.
 */
#include "equipo/familias/dialogo_familias.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

enum Columna { ColNombre, ColPartes, ColComentario };

}  // namespace

DialogoFamilias::DialogoFamilias(const Familias &familias, const ComentariosFamilias &comentarios, QWidget *padre)
    : QDialog(padre), m_familias(familias), m_antes(comentarios)
{
    setWindowTitle(QStringLiteral("Informes para las familias"));
    auto *v = new QVBoxLayout(this);
    QString texto = QStringLiteral("Un informe de una página para cada familia, con las pruebas hechas hasta hoy; "
                                   "lo que falta sale como «pendiente». Puede añadir unas palabras suyas para "
                                   "cada familia: se guardan junto a los registros, en «%1».")
                        .arg(ComentariosFamilias::NombreDelArchivo);
    // The comparison sentence is added only when an evaluation was chosen.
    if (!familias.evaluacion.isEmpty())
        texto += QStringLiteral(" Cada prueba se compara con la evaluación «%1».").arg(familias.evaluacion);
    auto *explica = new QLabel(texto, this);
    explica->setWordWrap(true);
    m_tabla = new QTableWidget(int(familias.informes.size()), 3, this);
    m_tabla->setHorizontalHeaderLabels(
        {QStringLiteral("Atleta"), QStringLiteral("Con"), QStringLiteral("Palabras del entrenador (opcional)")});
    m_tabla->verticalHeader()->hide();
    m_tabla->horizontalHeader()->setStretchLastSection(true);
    // Every trigger edits, but the name and files cells lose the editable flag below, so only the
    // comment column can be typed in.
    m_tabla->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int f = 0; f < int(familias.informes.size()); ++f) {
        const Familias::Informe &informe = familias.informes[std::size_t(f)];
        QStringList partes;
        for (const Familias::Parte &p : informe.partes)
            partes << QString::fromUtf8(DefArchivos[std::size_t(p.archivo)].titulo).section(QStringLiteral(" ("), 0, 0);
        auto *nombre = new QTableWidgetItem(informe.nombre);
        auto *con = new QTableWidgetItem(partes.join(QStringLiteral(" y ")));
        for (QTableWidgetItem *solo : {nombre, con})
            solo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_tabla->setItem(f, ColNombre, nombre);
        m_tabla->setItem(f, ColPartes, con);
        m_tabla->setItem(f, ColComentario, new QTableWidgetItem(comentarios.de(informe.nombre)));
    }
    m_tabla->resizeColumnToContents(ColNombre);
    m_tabla->resizeColumnToContents(ColPartes);
    explica->setBuddy(m_tabla);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Saving only accepts the dialog; the caller is the one that reads comentarios().
    QPushButton *guardar = botones->addButton(QStringLiteral("&Guardar los informes…"), QDialogButtonBox::AcceptRole);
    guardar->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(explica);
    v->addWidget(m_tabla);
    v->addWidget(botones);
    resize(760, 520);
}

ComentariosFamilias DialogoFamilias::comentarios() const
{
    // Starting from the given lines keeps those of names not in the table. poner normalises each
    // text, and an emptied cell removes the line.
    ComentariosFamilias c = m_antes;
    for (int f = 0; f < m_tabla->rowCount(); ++f)
        c.poner(m_familias.informes[std::size_t(f)].nombre, m_tabla->item(f, ColComentario)->text());
    return c;
}

bool DialogoFamilias::cambiados() const
{
    for (int f = 0; f < m_tabla->rowCount(); ++f)
        if (m_tabla->item(f, ColComentario)->text().simplified()
            != m_antes.de(m_familias.informes[std::size_t(f)].nombre))
            return true;
    return false;
}

}  // namespace korva
