#pragma once

#include "nucleo/comun/resultado.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

#include <functional>

class QPdfWriter;
class QPrinter;

namespace korva {

// The helpers every paper document of the team report shares: the paper, the PDF made in
// memory, the date in words.

// A4, or Letter where the locale measures in inches: the one choice of paper by country.
QPageSize papelDelPais(const QLocale &locale = QLocale());
// The paper of a PDF meant for the printer: the default printer's, or else the country's.
QPageSize papelPredeterminado();

// A PDF made in memory: its creator KORVA 4, its title, the page given, drawn in 96-dpi
// units by the function given (false: it could not be drawn).
ResultadoDe<QByteArray> pdfEnMemoria(const QPageLayout &pagina, const QString &titulo,
                                     const std::function<bool(QPdfWriter &)> &pintar);

// The name an output of the team report starts with: the team's, the record file's and the
// date, "CD San Blas - NIVEL 2 - 2026-12-09" (the whole team without a file: archivo -1), as
// a file's name can hold it.
QString nombreDeSalida(const QString &registros, int archivo, const QDate &fecha = QDate::currentDate());

// A printer whose "print to a file" starts at that name in the folder given, as a PDF, while
// the desktop's printer stays the one chosen at first.
void nombrarSalida(QPrinter &impresora, const QString &carpeta, const QString &nombre);
// Where the sheets went, as the status line says it: "«Oficina»" or "el archivo «…pdf»".
QString destinoDeImpresion(const QPrinter &impresora);

// A date in Spanish words, whatever the desktop's language.
QString fechaEnEspanol(const QDate &fecha, const QLocale &locale = QLocale());

}  // namespace korva
