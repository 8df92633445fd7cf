/*
 * Lays out and paints one team's report on a QPrinter page by page, and wraps the print dialog and
 * the preview around any painting function. InformeImpreso holds the running state of one pass.
 * pintar opens the painter, measures the page and the columns, then paints the title, the header
 * row, each row and the summary in that order, with m_y as the cursor down the page. pintarFila
 * and pintarResumen start a new page when the next piece no longer fits above m_fondo. paginaNueva
 * paints the footer of the page it leaves, so every page gets its number.
 */
#include "equipo/documentos/informe_impreso.h"

#include "equipo/comun/grafica_grados.h"
#include "equipo/documentos/papel.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/comun/carpetas_privadas.h"
#include "nucleo/informe/datos_del_equipo.h"
#include "nucleo/informe/resumen.h"

#include <QDate>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace korva {

namespace {

QFont letra(double puntos, bool negrita = false)
{
    // Every type in the report is this family sized in points, so its size on paper does not
    // depend on the printer's resolution.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

const QFont &letraTitulo()
{
    static const QFont f = letra(14, true);
    return f;
}

}  // namespace

namespace {

// The table as it fits a landscape page: without the tests' values then (the window, too,
// shows them only on request), and a capacity still waiting for its tests as "pendiente".
TablaEquipo enPapel(const TablaEquipo &tabla)
{
    std::vector<int> quedan;
    // A column stays when anteriores has no flag for it or its flag is false, so when anteriores
    // is shorter than columnas the extra columns are kept.
    for (int c = 0; c < int(tabla.columnas.size()); ++c)
        if (c >= int(tabla.anteriores.size()) || !tabla.anteriores[std::size_t(c)])
            quedan.push_back(c);
    TablaEquipo t;
    t.columnasPropias = tabla.columnasPropias;
    for (int c : quedan) {
        t.columnas << tabla.columnas[c];
        t.tipos.push_back(tabla.tipos[std::size_t(c)]);
    }
    for (std::size_t f = 0; f < tabla.filas.size(); ++f) {
        QStringList fila;
        std::vector<std::optional<double>> numeros;
        for (int c : quedan) {
            QString texto = tabla.filas[f].value(c);
            const std::optional<double> n = tabla.numeros[f].at(std::size_t(c));
            // Only a Numero column with no number and a text starting with "falta" becomes
            // "pendiente"; the empty number is still copied alongside.
            if (tabla.tipos[std::size_t(c)] == TipoColumna::Numero && !n && texto.startsWith(QStringLiteral("falta")))
                texto = QStringLiteral("pendiente");
            fila << texto;
            numeros.push_back(n);
        }
        t.filas.push_back(fila);
        t.numeros.push_back(std::move(numeros));
    }
    return t;
}

}  // namespace

InformeImpreso::InformeImpreso(QPrinter &impresora, const Equipo &equipo, const TablaEquipo &tabla,
                               const Comparacion *comparacion)
    : m_impresora(impresora), m_equipo(equipo), m_tabla(enPapel(tabla)), m_comparacion(comparacion)
{}

QRectF InformeImpreso::renglon(double alto) const
{
    return QRectF(m_pagina.left(), m_y, m_pagina.width(), alto);
}

void InformeImpreso::medirColumnas()
{
    // The columns share the width in proportion to what they hold.
    const QStringList &columnas = m_tabla.columnas;
    m_anchos.assign(std::size_t(columnas.size()), 0);
    // medir sets each column's width to the widest of two measures, plus one and a half average
    // characters, and returns the sum. The first measure is the widest header word, in bold one
    // point smaller; the second is the widest cell text. Header words are measured one at a time
    // because the header wraps.
    const auto medir = [&](double tamano) {
        const QFontMetricsF fmN(letra(tamano), &m_impresora), fmC(letra(tamano - 1, true), &m_impresora);
        double total = 0;
        for (int c = 0; c < columnas.size(); ++c) {
            double w = 0;
            for (const QString &palabra : columnas[c].split(QLatin1Char(' ')))
                w = qMax(w, fmC.horizontalAdvance(palabra));
            for (const QStringList &fila : m_tabla.filas)
                w = qMax(w, fmN.horizontalAdvance(fila.value(c)));
            m_anchos[std::size_t(c)] = w + fmN.averageCharWidth() * 1.5;
            total += m_anchos[std::size_t(c)];
        }
        return total;
    };
    // At 9 points, a table summing 1500 on a 1000-wide page drops to max(6, 9×1000/1500) = 6
    // points; a table summing 1200 drops to 7.5. The table is then measured again at that size.
    double puntos = 9;
    double total = medir(puntos);
    if (total > m_pagina.width()) {
        puntos = qMax(6.0, puntos * m_pagina.width() / total);
        total = medir(puntos);
    }
    // Scaling every width by the page width over the total makes the row span the page exactly,
    // whether it was narrower or, at the 6-point floor, still wider.
    for (double &w : m_anchos)
        w *= m_pagina.width() / total;
    m_normal = letra(puntos);
    m_cabecera = letra(puntos - 1, true);
    const QFontMetricsF fmNormal(m_normal, &m_impresora), fmCabecera(m_cabecera, &m_impresora);
    m_altoFila = fmNormal.height() * 1.6;
    // three lines for the comparison's longer headings ("Nivel general antes")
    m_altoCabecera = fmCabecera.height() * (int(m_tabla.columnas.size()) > m_tabla.columnasPropias ? 3.6 : 2.6);
    m_fondo = m_pagina.bottom() - fmNormal.height() * 1.5;  // above the page number
}

void InformeImpreso::pintarPie()
{
    const QFontMetricsF fm(m_normal, &m_impresora);
    m_p.setFont(letra(8));
    m_p.drawText(QRectF(m_pagina.left(), m_pagina.bottom() - fm.height(), m_pagina.width(), fm.height()),
                 Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Página %1").arg(m_numero));
}

void InformeImpreso::paginaNueva()
{
    // The footer is drawn before newPage, so it lands on the page being left with that page's
    // number; only then does the count move on.
    pintarPie();
    m_impresora.newPage();
    ++m_numero;
    m_y = m_pagina.top();
}

void InformeImpreso::pintarTitulo()
{
    const QFontMetricsF fmTitulo(letraTitulo(), &m_impresora), fmNormal(m_normal, &m_impresora);
    m_p.setFont(letraTitulo());
    m_p.drawText(renglon(fmTitulo.height()), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("KORVA 4 Informe del equipo: %1").arg(QString::fromUtf8(m_equipo.archivo.titulo)));
    m_y += fmTitulo.height() * 1.2;
    m_p.setFont(m_normal);
    m_p.drawText(
        renglon(fmNormal.height()), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Fecha: %1    Equipo: %2")
            .arg(fechaEnEspanol(QDate::currentDate()), nombreDelEquipo(QFileInfo(m_equipo.ruta).absolutePath())));
    m_y += fmNormal.height() * 1.8;
}

void InformeImpreso::pintarCabecera()
{
    double x = m_pagina.left();
    m_p.setFont(m_cabecera);
    m_p.setPen(QPen(Qt::black, 0));
    for (int c = 0; c < m_tabla.columnas.size(); ++c) {
        const QRectF celda(x, m_y, m_anchos[std::size_t(c)], m_altoCabecera);
        m_p.fillRect(celda, QColor(255, 220, 180));
        m_p.drawRect(celda);
        m_p.drawText(celda.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, m_tabla.columnas[c]);
        x += m_anchos[std::size_t(c)];
    }
    m_y += m_altoCabecera;
}

void InformeImpreso::pintarFila(const QStringList &textos)
{
    // A row that would cross m_fondo goes to a new page, which repeats the header row before it.
    if (m_y + m_altoFila > m_fondo) {
        paginaNueva();
        pintarCabecera();
    }
    const QFontMetricsF fm(m_normal, &m_impresora);
    double x = m_pagina.left();
    m_p.setFont(m_normal);
    for (int c = 0; c < textos.size(); ++c) {
        const QRectF celda(x, m_y, m_anchos[std::size_t(c)], m_altoFila);
        m_p.drawRect(celda);
        m_p.drawText(celda.adjusted(fm.averageCharWidth() * 0.5, 0, -fm.averageCharWidth() * 0.5, 0),
                     (c == 1 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, textos[c]);
        x += m_anchos[std::size_t(c)];
    }
    m_y += m_altoFila;
}

void InformeImpreso::pintarResumen()
{
    // The summary and its chart on one page, with what SN and "Sin nivel" mean, in the
    // report's own type whatever the table's.
    const QFont letraResumen = letra(9);
    const QFontMetricsF fmResumen(letraResumen, &m_impresora), fmTitulo(letraTitulo(), &m_impresora);
    const Resumen resumen = resumir(m_equipo);
    const QStringList lineas = lineasDelResumen(m_equipo, m_comparacion);
    std::optional<Resumen> resumenAntes;
    if (m_comparacion)
        resumenAntes = resumir(m_comparacion->antes);
    // The chart is at most 35% of the page height or fourteen lines of text, whichever is smaller,
    // and below it is drawn at most 2.4 times as wide as it is tall.
    const double altoGrafica = qMin(m_pagina.height() * 0.35, fmResumen.height() * 14);
    const double altoResumen = fmTitulo.height() * 2 + fmResumen.height() * 1.4 * (lineas.size() + 1) + altoGrafica;
    // The summary is measured as one block, so one that would cross m_fondo starts on a new page
    // instead of being split.
    if (m_y + altoResumen > m_fondo)
        paginaNueva();
    m_y += fmTitulo.height() * 0.8;
    m_p.setFont(letra(12, true));
    m_p.drawText(renglon(fmTitulo.height()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Resumen del equipo"));
    m_y += fmTitulo.height() * 1.2;
    m_p.setFont(letraResumen);
    for (const QString &l : lineas) {
        m_p.drawText(renglon(fmResumen.height()), Qt::AlignLeft | Qt::AlignVCenter, l);
        m_y += fmResumen.height() * 1.4;
    }
    dibujarGrafica(m_p, QRectF(m_pagina.left(), m_y, qMin(m_pagina.width(), altoGrafica * 2.4), altoGrafica), resumen,
                   letraResumen, resumenAntes ? &*resumenAntes : nullptr);
    m_y += altoGrafica + fmResumen.height() * 0.4;
    m_p.setFont(letra(8));
    m_p.drawText(renglon(fmResumen.height()), Qt::AlignLeft | Qt::AlignVCenter, LeyendaGrados);
}

std::unique_ptr<QPrinter> InformeImpreso::nuevaImpresora(const QString &nombre)
{
    auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impresora->setPageOrientation(QPageLayout::Landscape);
    impresora->setColorMode(QPrinter::Color);
    impresora->setDocName(nombre.isEmpty() ? QStringLiteral("KORVA 4 Informe del equipo") : nombre);
    return impresora;
}

ResultadoDe<QString> InformeImpreso::imprimir(QWidget *padre, const QString &carpeta, const QString &nombre,
                                              const Pintar &pintar)
{
    using R = ResultadoDe<QString>;
    const std::unique_ptr<QPrinter> impresora = nuevaImpresora(nombre);
    nombrarSalida(*impresora, carpeta, nombre);
    QPrintDialog dialogo(impresora.get(), padre);
    dialogo.setWindowTitle(QStringLiteral("Imprimir el informe"));
    // Cancelling is a success with an empty text, which callers can tell apart from a failure.
    if (dialogo.exec() != QDialog::Accepted)
        return R::exito(QString());
    // Only a print to a PDF file needs its folder created before painting.
    if (impresora->outputFormat() == QPrinter::PdfFormat)
        if (const Resultado r = crearCarpeta(QFileInfo(impresora->outputFileName()).absolutePath()); !r)
            return R::falla(r);
    // pintar returns the number of pages painted, so 0 is taken as the printer refusing the job.
    if (pintar(*impresora) == 0)
        return R::falla(QStringLiteral("%1 no aceptó el trabajo").arg(destinoDeImpresion(*impresora)));
    return R::exito(destinoDeImpresion(*impresora));
}

void InformeImpreso::vistaPrevia(QWidget *padre, const QString &nombre, const Pintar &pintar)
{
    const std::unique_ptr<QPrinter> impresora = nuevaImpresora(nombre);
    QPrintPreviewDialog dialogo(impresora.get(), padre);
    dialogo.setWindowTitle(QStringLiteral("Vista previa del informe"));
    // paintRequested can fire more than once while the preview is open; each time the report is
    // painted again, from the start, on the printer it passes.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [&pintar](QPrinter *p) { pintar(*p); });
    dialogo.exec();
}

int InformeImpreso::pintar()
{
    if (!m_p.begin(&m_impresora))
        return 0;
    m_p.setRenderHint(QPainter::Antialiasing);
    // The page rectangle starts at 0,0 in device pixels of the paintable area, so every coordinate
    // that follows is at the printer's resolution.
    m_pagina = QRectF(QPointF(0, 0), m_impresora.pageLayout().paintRectPixels(m_impresora.resolution()).size());
    m_y = 0;
    m_numero = 1;
    medirColumnas();
    pintarTitulo();
    pintarCabecera();
    for (const QStringList &textos : m_tabla.filas)
        pintarFila(textos);
    pintarResumen();
    pintarPie();
    // The page count is returned only when end succeeds; a failed end counts as a refused job.
    return m_p.end() ? m_numero : 0;
}

int pintarInforme(QPrinter &impresora, const Equipo &equipo, const TablaEquipo &tabla, const Comparacion *comparacion)
{
    // A new object for each call, so the cursor, the page number, the widths and the fonts start
    // fresh every time the report is painted.
    return InformeImpreso(impresora, equipo, tabla, comparacion).pintar();
}

}  // namespace korva
