#pragma once

#include <QString>

class QDateTime;
class QWidget;

namespace korva {

// The station's questions, in the desktop's message boxes with the program's own buttons.
enum class Respuesta { Guardar, Descartar, Cancelar };
// Unsaved values: "Guardar" (the default), "Descartar" or "Cancelar".
Respuesta preguntarSiGuardar(QWidget *padre, const QString &pregunta);
// Values a run cut off left: "Recuperar" (the default) or "Descartar".
bool preguntarSiRecuperar(QWidget *padre, const QString &texto);
// A date and time in a sentence: "9 de diciembre a las 10:15".
QString cuandoEnPalabras(const QDateTime &cuando);

}  // namespace korva
