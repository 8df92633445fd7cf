/*
 * Builds and drives the station's table. cargar lays out one heading row for each take that has
 * athletes, followed by that take's athletes, and fills three parallel maps (m_lugares,
 * m_filaDeTabla, m_atletaDeFila) that translate between athlete indices counted over all groups
 * and table rows. irA, vecino and desde walk those maps and skip the rows filtrar hid, so Enter,
 * paste and moves land only on shown athletes. mostrar scores one row's text live, pegados turns a
 * clipboard column into values, and keyPressEvent turns paste, Delete and Ctrl+PgDown/PgUp into
 * signals for the dialog. cargar must run before the rest, which index its maps.
 */
#include "equipo/estacion/tabla_de_la_estacion.h"

#include "nucleo/calificacion/pruebas_en_el_nivel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>

namespace korva {

// No rows until cargar; the column count comes from the enum's last member.
TablaDeLaEstacion::TablaDeLaEstacion(QWidget *padre) : QTableWidget(0, Columnas, padre)
{
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TablaDeLaEstacion::cargar(const TomaDelEquipo &toma, bool soloLectura)
{
    // The "Antes" heading names the previous evaluation of the first take only; front() needs the
    // squad to hold at least one take.
    const QString antes = toma.tomas().front().evaluacionAntes();
    // Spans are cleared before the rows go, so a heading's span from an earlier load cannot
    // stretch over a new athlete row.
    clearSpans();
    setRowCount(0);
    setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Nombre"), QStringLiteral("Edad"),
                               antes.isEmpty() ? QStringLiteral("Antes") : QStringLiteral("Antes (%1)").arg(antes),
                               QString::fromUtf8(toma.prueba().titulo), QStringLiteral("Resultado")});
    setEditTriggers(soloLectura ? QAbstractItemView::NoEditTriggers
                                : QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                          | QAbstractItemView::EditKeyPressed);
    // The maps are rebuilt from nothing and stay in step with the rows inserted below.
    m_lugares.clear();
    m_filaDeTabla.clear();
    m_atletaDeFila.clear();
    QFont negrita = font();
    negrita.setBold(true);
    for (std::size_t t = 0; t < toma.tomas().size(); ++t) {
        const TomaDePrueba &suya = toma.tomas()[t];
        // A take with no athletes gets neither a heading nor rows, so it takes no athlete index.
        if (suya.filas().empty())
            continue;
        const int cabecera = rowCount();
        insertRow(cabecera);
        // A heading row maps to -1, which is what atletaActual returns while the cursor is on one.
        m_atletaDeFila.push_back(-1);
        auto *titulo = new QTableWidgetItem(QStringLiteral("%1  ·  %2 atletas")
                                                .arg(cabeceraDelNivel(toma.prueba(), suya.archivo()),
                                                     QString::number(suya.filas().size())));
        titulo->setFlags(Qt::NoItemFlags);  // the cursor passes it by
        // Every cell of the group, heading included, carries the take's file index; filtrar reads
        // it from column 0 to hide whole groups.
        titulo->setData(Qt::UserRole, suya.indiceArchivo());
        titulo->setFont(negrita);
        titulo->setForeground(QColor(20, 40, 100));
        titulo->setBackground(QColor(222, 230, 242));
        setItem(cabecera, 0, titulo);
        setSpan(cabecera, 0, 1, Columnas);
        for (std::size_t i = 0; i < suya.filas().size(); ++i) {
            const TomaDePrueba::Fila &f = suya.filas()[i];
            const int fila = rowCount();
            insertRow(fila);
            // The athlete index is the count so far. With two groups of three: row 0 is a heading,
            // rows 1–3 are athletes 0–2, row 4 is a heading and rows 5–7 are athletes 3–5, so
            // m_filaDeTabla[3] is 5 and m_atletaDeFila[4] is -1.
            m_atletaDeFila.push_back(int(m_lugares.size()));
            m_filaDeTabla.push_back(fila);
            m_lugares.push_back({t, i});
            // The result column starts blank; mostrar fills it.
            const QStringList textos{QString::number(f.numero), f.nombre, f.edad, f.antes, f.valor, QString()};
            for (int c = 0; c < Columnas; ++c) {
                auto *item = new QTableWidgetItem(textos[c]);
                item->setFlags(c == ColValor && !soloLectura ? item->flags() | Qt::ItemIsEditable
                                                             : item->flags() & ~Qt::ItemIsEditable);
                item->setData(Qt::UserRole, suya.indiceArchivo());
                if (c != ColNombre)
                    item->setTextAlignment(Qt::AlignCenter);
                setItem(fila, c, item);
            }
        }
    }
    resizeColumnsToContents();  // the headings span every column: they do not widen the first
    const QFontMetrics medidas = fontMetrics();
    // Number and age get at least the width of "Edad" plus 24, and otherwise their content width
    // capped at 70: content of 120 gives 70 unless that floor is larger.
    for (const int c : {ColNumero, ColEdad})
        setColumnWidth(c, qMax(medidas.horizontalAdvance(QStringLiteral("Edad")) + 24, qMin(columnWidth(c), 70)));
    // The previous value's width is held between the width of "Antes" plus 24 and 160.
    setColumnWidth(ColAntes, qBound(medidas.horizontalAdvance(QStringLiteral("Antes")) + 24, columnWidth(ColAntes), 160));
    setColumnWidth(ColValor, qMax(qMin(columnWidth(ColValor), 200), 110));
    // room for the longest reason: "faltan Lagartijas, Abdominales y Sentadillas"
    setColumnWidth(ColResultado,
                   medidas.horizontalAdvance(QStringLiteral("faltan Lagartijas, Abdominales y Sentadillas")) + 24);
    // The name takes whatever width the fixed columns leave.
    horizontalHeader()->setSectionResizeMode(ColNombre, QHeaderView::Stretch);
}

QString TablaDeLaEstacion::presentacion(const TomaDelEquipo &toma)
{
    QStringList vacios;
    for (const TomaDePrueba &t : toma.tomas())
        if (t.filas().empty())
            vacios << nombreCortoDe(t.archivo());
    // Three cases: nobody in the whole squad gives the bold note on importing; one take only, or
    // none empty, gives nothing; otherwise the levels without athletes are listed.
    const QString otros = toma.atletas() == 0
        ? QStringLiteral("<br><b>No hay atletas: importe la plantilla (Archivo ▸ Importar la plantilla…) o escríbalos "
                         "en KORVA 4.</b>")
        : vacios.isEmpty() || toma.tomas().size() < 2 ? QString()
                                                      : QStringLiteral(" Sin atletas: %1.").arg(enUnaLista(vacios));
    // Title and help are escaped because the text goes out as rich text; the sentence on each
    // level's bands appears only for a test graded by level.
    return QStringLiteral("<b>%1</b> — %2. %3Escriba el valor y pulse Intro para pasar al siguiente; en blanco: aún no "
                          "la hizo.%4")
        .arg(QString::fromUtf8(toma.prueba().titulo).toHtmlEscaped(),
             QString::fromUtf8(toma.prueba().ayuda).toHtmlEscaped(),
             toma.deNivel() ? QStringLiteral("Cada atleta se califica con las bandas de su nivel. ") : QString(), otros);
}

void TablaDeLaEstacion::llenarFiltro(QComboBox *filtro, const TomaDelEquipo &toma) const
{
    filtro->clear();
    // The first choice carries -1, which filtrar takes as every group.
    filtro->addItem(toma.deNivel() ? QStringLiteral("Todos los niveles") : QStringLiteral("Todos"), -1);
    for (const TomaDePrueba &t : toma.tomas())
        if (!t.filas().empty())
            filtro->addItem(QStringLiteral("%1 (%2)").arg(nombreCortoDe(t.archivo()), QString::number(t.filas().size())),
                            t.indiceArchivo());
    // Enabled only with at least two groups to choose between, besides "all".
    filtro->setEnabled(filtro->count() > 2);
}

int TablaDeLaEstacion::atletaDeFila(int fila) const
{
    // A row out of range, such as -1 when there is no current cell, gives -1 like a heading.
    return fila >= 0 && fila < int(m_atletaDeFila.size()) ? m_atletaDeFila[std::size_t(fila)] : -1;
}

void TablaDeLaEstacion::irA(int atleta)
{
    // Out-of-range athletes are ignored; the cursor always lands in the value column.
    if (atleta >= 0 && atleta < atletas())
        setCurrentCell(m_filaDeTabla[std::size_t(atleta)], ColValor);
}

int TablaDeLaEstacion::vecino(int atleta, int paso) const
{
    // Starting from -1 with paso 1 finds the first shown athlete. If every athlete past this one
    // in that direction is hidden, the loop ends and the same athlete comes back.
    for (int a = atleta + paso; a >= 0 && a < atletas(); a += paso)
        if (!isRowHidden(m_filaDeTabla[std::size_t(a)]))
            return a;
    return atleta;
}

QTableWidgetItem *TablaDeLaEstacion::celda(int atleta, Columna columna) const
{
    // No range check: atleta must be a valid index.
    return item(m_filaDeTabla[std::size_t(atleta)], columna);
}

void TablaDeLaEstacion::mostrar(int atleta, const TomaDePrueba &toma, const QString &texto)
{
    // The text is scored with the athlete's own take's row.
    const std::size_t f = lugar(atleta).fila;
    const LecturaDeValor lectura = leerValor(toma.prueba(), texto);
    // A result is shown only when the text reads; otherwise the cell is emptied.
    celda(atleta, ColResultado)->setText(lectura.valida ? toma.resultadoCon(f, texto).enTexto() : QString());
    // Warnings come only from a valid numeric reading; anything else clears the amber and the
    // tooltip.
    const QStringList avisos = lectura.valida && lectura.numero ? toma.avisos(f, *lectura.numero) : QStringList();
    celda(atleta, ColValor)->setBackground(avisos.isEmpty() ? QBrush() : QBrush(QColor(255, 224, 160)));
    celda(atleta, ColValor)->setToolTip(avisos.join(QLatin1Char('\n')));
}

QStringList TablaDeLaEstacion::cabeceras() const
{
    QStringList c;
    for (std::size_t f = 0; f < m_atletaDeFila.size(); ++f)
        if (m_atletaDeFila[f] < 0 && !isRowHidden(int(f)))
            c << item(int(f), 0)->text();
    return c;
}

void TablaDeLaEstacion::filtrar(int archivo)
{
    for (int f = 0; f < rowCount(); ++f)
        setRowHidden(f, archivo >= 0 && item(f, 0)->data(Qt::UserRole).toInt() != archivo);
    const int actual = atletaActual();
    // When the cursor is on a heading, nowhere, or on a row just hidden, it moves to the first
    // shown athlete; with none shown, irA ignores the -1 it gets.
    if (actual < 0 || isRowHidden(m_filaDeTabla[std::size_t(actual)]))
        irA(vecino(-1, 1));
}

std::vector<int> TablaDeLaEstacion::desde(int atleta, int n) const
{
    std::vector<int> quienes{atleta};
    // The list starts with atleta itself. It stops at n, or when vecino returns its argument,
    // meaning there is no further shown athlete.
    while (int(quienes.size()) < n && vecino(quienes.back(), 1) != quienes.back())
        quienes.push_back(vecino(quienes.back(), 1));
    return quienes;
}

ResultadoDe<std::vector<TablaDeLaEstacion::Pegado>> TablaDeLaEstacion::pegados(const DefPrueba &prueba,
                                                                               const QString &texto) const
{
    using R = ResultadoDe<std::vector<Pegado>>;
    // Any newline convention splits lines; the trailing blank lines a spreadsheet copy leaves are
    // dropped.
    QStringList lineas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
        lineas.removeLast();
    if (lineas.isEmpty() || atletas() == 0)
        return R::exito({});
    // A cursor on a heading, or nowhere, pastes from athlete 0. Three lines pasted on athlete 4 of
    // 6 shown reach only 4 and 5, so the paste is refused with "son 3 valores… sólo hay 2".
    const std::vector<int> quienes = desde(qMax(0, atletaActual()), int(lineas.size()));
    if (int(quienes.size()) < lineas.size())
        return R::falla(QStringLiteral("No se pegó: son %1 valores y desde esta fila sólo hay %2 atletas.")
                            .arg(QString::number(lineas.size()), QString::number(quienes.size())));
    std::vector<Pegado> valores;
    for (int i = 0; i < lineas.size(); ++i) {
        // Only a line's first tab-separated cell counts; the first line that fails to read refuses
        // the whole paste, naming that line from 1.
        const LecturaDeValor l = valorParaGuardar(prueba, lineas[i].section(QLatin1Char('\t'), 0, 0));
        if (!l.valida)
            return R::falla(QStringLiteral("No se pegó nada: en la línea %1, %2").arg(QString::number(i + 1), l.razon));
        valores.push_back({quienes[std::size_t(i)], l.texto});
    }
    return R::exito(valores);
}

void TablaDeLaEstacion::terminarEdicion()
{
    // Outside an edit there is nothing to take.
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget *editor = QApplication::focusWidget();
    // The focused widget counts as the editor only when it sits on the viewport; committing
    // through the value column's delegate, then closing with NoHint, stores the text without
    // moving the cursor.
    if (editor && editor->parentWidget() == viewport()) {
        QAbstractItemDelegate *delegado = itemDelegateForColumn(ColValor);
        emit delegado->commitData(editor);
        emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TablaDeLaEstacion::keyPressEvent(QKeyEvent *tecla)
{
    // The athlete is read before any move, so Delete and Enter act from the row the key was
    // pressed on.
    const int atleta = atletaActual();
    if (tecla->matches(QKeySequence::Paste))
        emit pegado(QApplication::clipboard()->text());
    else if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        irA(vecino(atleta, tecla->modifiers() & Qt::ShiftModifier ? -1 : 1));
    else if ((tecla->key() == Qt::Key_PageDown || tecla->key() == Qt::Key_PageUp)
             && tecla->modifiers() == Qt::ControlModifier)
        emit otraPrueba(tecla->key() == Qt::Key_PageDown ? 1 : -1);
    else if ((tecla->key() == Qt::Key_Delete || tecla->key() == Qt::Key_Backspace) && atleta >= 0)
        emit borrado(atleta);
    else
        QTableWidget::keyPressEvent(tecla);
}

}  // namespace korva
