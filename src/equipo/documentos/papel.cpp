/*
 * Shared helpers for printed output: the paper size from the locale or the default printer, a PDF
 * drawn into a byte array by a caller's function, a long Spanish date, and a printer's output name
 * and where its output went. None of them keeps state. pdfEnMemoria sets up the QPdfWriter and
 * hands it to the callback. It returns the bytes only after the writer has gone out of scope.
 */
#include "equipo/documentos/papel.h"

#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/escritura/toma_del_equipo.h"
#include "nucleo/informe/datos_del_equipo.h"

#include <QBuffer>
#include <QDir>
#include <QPrinter>
#include <QPdfWriter>
#include <QPrinterInfo>

namespace korva {

QPageSize papelDelPais(const QLocale &locale)
{
    // Only the US imperial system gets Letter; the UK imperial and the metric systems both get A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QPageSize papelPredeterminado()
{
    const QPrinterInfo impresora = QPrinterInfo::defaultPrinter();
    // With no default printer, or one whose default page size is invalid, the locale's paper is
    // used.
    if (!impresora.isNull() && impresora.defaultPageSize().isValid())
        return impresora.defaultPageSize();
    return papelDelPais();
}

ResultadoDe<QByteArray> pdfEnMemoria(const QPageLayout &pagina, const QString &titulo,
                                     const std::function<bool(QPdfWriter &)> &pintar)
{
    using R = ResultadoDe<QByteArray>;
    QByteArray bytes;
    {
        // The inner block destroys the writer and the buffer before the bytes are returned, so
        // they have finished with bytes before it is copied into the result.
        QBuffer destino(&bytes);
        destino.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&destino);
        pdf.setCreator(QStringLiteral("KORVA 4"));
        pdf.setTitle(titulo);
        pdf.setResolution(96);
        pdf.setPageLayout(pagina);
        if (!pintar(pdf))
            return R::falla(QStringLiteral("no se pudo componer el PDF"));
    }
    return R::exito(bytes);
}

QString fechaEnEspanol(const QDate &fecha, const QLocale &locale)
{
    // The program speaks Spanish: the date in words is Spanish, in the form of the desktop's
    // country where Spanish has one (es_US, es_MX…), else as in Spain.
    const QLocale espanol =
        locale.language() == QLocale::Spanish ? locale : QLocale(QLocale::Spanish, locale.territory());
    return espanol.toString(fecha, QLocale::LongFormat);
}

}  // namespace korva

namespace korva {

QString nombreDeSalida(const QString &registros, int archivo, const QDate &fecha)
{
    // A negative archivo means the whole team. Any other value indexes DefArchivos directly, so it
    // must be a valid record file index.
    const QString parte = archivo < 0 ? QStringLiteral("equipo") : nombreCortoDe(DefArchivos[std::size_t(archivo)]);
    return comoNombreDeArchivo(
        QStringLiteral("%1 - %2 - %3").arg(nombreDelEquipo(registros), parte, fecha.toString(Qt::ISODate)));
}

void nombrarSalida(QPrinter &impresora, const QString &carpeta, const QString &nombre)
{
    impresora.setDocName(nombre);
    impresora.setOutputFileName(QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")));
    // This is set after the file name because giving a QPrinter an output file name switches it to
    // PDF output.
    impresora.setOutputFormat(QPrinter::NativeFormat);  // the file is the dialog's choice, not ours
}

QString destinoDeImpresion(const QPrinter &impresora)
{
    if (impresora.outputFormat() == QPrinter::PdfFormat || impresora.printerName().isEmpty())
        return QStringLiteral("el archivo «%1»").arg(QDir::toNativeSeparators(impresora.outputFileName()));
    return QStringLiteral("«%1»").arg(impresora.printerName());
}

}  // namespace korva
