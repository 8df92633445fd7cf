/*
 * Builds the status-bar notice: a label that counts the conflict copies and a button that emits
 * reunir. It starts hidden, and revisar scans the folder again and shows the notice only while
 * copies exist.
 */
#include "equipo/reunion/aviso_de_copias.h"

#include "nucleo/escritura/reunir.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace korva {

AvisoDeCopias::AvisoDeCopias(QWidget *padre) : QWidget(padre)
{
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    m_texto = new QLabel(this);
    m_texto->setStyleSheet(QStringLiteral("color: #965000; font-weight: bold"));
    auto *boton = new QPushButton(QStringLiteral("Reunir…"), this);
    boton->setToolTip(QStringLiteral("Reúne en los registros los valores que tomó el otro portátil"));
    connect(boton, &QPushButton::clicked, this, &AvisoDeCopias::reunir);
    h->addWidget(m_texto);
    h->addWidget(boton);
    hide();
}

void AvisoDeCopias::revisar(const QString &carpeta)
{
    const QStringList copias = copiasEnConflicto(carpeta);
    // One copy is named; several are only counted, while the tooltip lists every name, one per
    // line.
    m_texto->setText(copias.size() == 1 ? QStringLiteral("Hay una copia en conflicto de otro portátil: %1").arg(copias.front())
                                        : QStringLiteral("Hay %1 copias en conflicto de otro portátil").arg(copias.size()));
    m_texto->setToolTip(copias.join(QLatin1Char('\n')));
    setVisible(!copias.isEmpty());
}

}  // namespace korva
