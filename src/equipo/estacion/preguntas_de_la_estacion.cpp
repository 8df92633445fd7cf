/*
 * Modal questions for the test station, built on QMessageBox with their own Spanish buttons, plus
 * a Spanish wording of a date and time.
 */
#include "equipo/estacion/preguntas_de_la_estacion.h"

#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace korva {

Respuesta preguntarSiGuardar(QWidget *padre, const QString &pregunta)
{
    QMessageBox caja(QMessageBox::Question, QStringLiteral("KORVA 4"), pregunta, QMessageBox::NoButton, padre);
    QPushButton *si = caja.addButton(QStringLiteral("Guardar"), QMessageBox::AcceptRole);
    QPushButton *no = caja.addButton(QStringLiteral("Descartar"), QMessageBox::DestructiveRole);
    caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caja.setDefaultButton(si);
    caja.exec();
    // Anything other than Guardar or Descartar counts as Cancelar.
    return caja.clickedButton() == si ? Respuesta::Guardar
        : caja.clickedButton() == no  ? Respuesta::Descartar
                                      : Respuesta::Cancelar;
}

bool preguntarSiRecuperar(QWidget *padre, const QString &texto)
{
    QMessageBox caja(QMessageBox::Question, QStringLiteral("KORVA 4"), texto, QMessageBox::NoButton, padre);
    QPushButton *recuperar = caja.addButton(QStringLiteral("Recuperar"), QMessageBox::AcceptRole);
    caja.addButton(QStringLiteral("Descartar"), QMessageBox::DestructiveRole);
    caja.setDefaultButton(recuperar);
    caja.exec();
    // Descartar and closing the box both give false.
    return caja.clickedButton() == recuperar;
}

QString cuandoEnPalabras(const QDateTime &cuando)
{
    // A fixed Spanish locale, whatever the desktop uses, gives the month in Spanish words and a
    // 24-hour time.
    return QLocale(QLocale::Spanish).toString(cuando, QStringLiteral("d 'de' MMMM 'a las' HH:mm"));
}

}  // namespace korva
