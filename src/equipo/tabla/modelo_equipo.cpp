/*
 * Qt table model for one tab's team. ponerEquipo rebuilds the whole display table through
 * tablaDeEquipo and also computes a sort key for every cell; data then serves the text, colour,
 * alignment and those keys to the view. The model is flat: any valid parent has no rows and no
 * columns. Each column's TipoColumna decides both how its cells sort and how they are coloured.
 */
#include "equipo/tabla/modelo_equipo.h"

#include <QColor>
#include <QFontMetrics>
#include <QSet>

namespace korva {

ModeloEquipo::ModeloEquipo(QObject *padre) : QAbstractTableModel(padre) {}

void ModeloEquipo::ponerEquipo(Equipo equipo, std::optional<Comparacion> comparacion)
{
    beginResetModel();
    m_equipo = std::move(equipo);
    m_comparacion = std::move(comparacion);
    // The comparison is passed as a pointer, or null when there is none.
    m_tabla = tablaDeEquipo(m_equipo, m_comparacion ? &*m_comparacion : nullptr);
    m_claves.clear();
    // Sort keys are built once per reset with the same shape as filas, so RolOrden is only a
    // lookup. Every row needs a numeros entry for each of its cells, because at() throws on a
    // missing one.
    for (std::size_t f = 0; f < m_tabla.filas.size(); ++f) {
        const QStringList &fila = m_tabla.filas[f];
        std::vector<QVariant> claves;
        for (int c = 0; c < fila.size(); ++c)
            claves.push_back(claveDeOrden(c, fila[c], m_tabla.numeros[f].at(std::size_t(c))));
        m_claves.push_back(std::move(claves));
    }
    endResetModel();
}

int ModeloEquipo::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(m_tabla.filas.size());
}

int ModeloEquipo::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : int(m_tabla.columnas.size());
}

bool ModeloEquipo::esColumnaDeGrado(int columna) const
{
    return m_tabla.tipos.at(std::size_t(columna)) == TipoColumna::Grado;
}

// Blank cells get an invalid QVariant. Grade columns sort by ordenDeGrado. Number and change
// columns sort by their parsed value when there is one. Everything else, including a number cell
// with no value, sorts as text.
QVariant ModeloEquipo::claveDeOrden(int columna, const QString &t, std::optional<double> numero) const
{
    if (t.trimmed().isEmpty())
        return {};
    if (esColumnaDeGrado(columna))
        return ordenDeGrado(t);
    if ((m_tabla.tipos.at(std::size_t(columna)) == TipoColumna::Numero
         || m_tabla.tipos.at(std::size_t(columna)) == TipoColumna::Cambio)
        && numero)
        return *numero;
    return t;
}

std::vector<int> ModeloEquipo::anchos(const QFontMetrics &fm) const
{
    // Only the longest texts of a column are measured: in a column of numbers or grades
    // the longest is the widest, and in the names nearly so.
    std::vector<int> a;
    for (int c = 0; c < m_tabla.columnas.size(); ++c) {
        qsizetype largo = 0;
        for (const QStringList &fila : m_tabla.filas)
            largo = std::max(largo, fila[c].size());
        // The header is always measured.
        QSet<QString> medir{m_tabla.columnas[c]};
        for (const QStringList &fila : m_tabla.filas)
            if (fila[c].size() + (c == 1 ? 3 : 0) >= largo)
                medir.insert(fila[c]);
        int w = 0;
        for (const QString &t : medir)
            w = std::max(w, fm.horizontalAdvance(t));
        a.push_back(w);
    }
    return a;
}

QVariant ModeloEquipo::data(const QModelIndex &indice, int rol) const
{
    // Out-of-range indices return an invalid QVariant, so stale indices after a reset read as
    // empty.
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount())
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return texto(indice.row(), indice.column());
    case Qt::ForegroundRole: {
        // how an athlete went since the saved evaluation, in colour at a glance: better in
        // green (a lower time, more repetitions, a higher percentage), worse in red
        const std::size_t f = std::size_t(indice.row()), c = std::size_t(indice.column());
        // Columns before columnasPropias are the tab's own columns. In them, only a numeric cell
        // with text but no parsed number is coloured.
        if (indice.column() < m_tabla.columnasPropias) {
            // a capacity still waiting for its tests, in grey
            const bool numerica = m_tabla.tipos.at(c) == TipoColumna::Numero;
            return numerica && !m_tabla.numeros[f].at(c) && !texto(indice.row(), indice.column()).isEmpty()
                ? QVariant(QColor(110, 110, 110))
                : QVariant();
        }
        const QString t = texto(indice.row(), indice.column());
        // For a change column, a nonzero delta is judged by esMejora for the column's test when
        // one is known; otherwise a positive delta counts as better. A zero delta gets no colour.
        if (m_tabla.tipos.at(c) == TipoColumna::Cambio && m_tabla.numeros[f].at(c) && *m_tabla.numeros[f].at(c) != 0) {
            const double d = *m_tabla.numeros[f].at(c);
            const bool mejor = m_tabla.pruebas.at(c) ? esMejora(*m_tabla.pruebas.at(c), d) : d > 0;
            return mejor ? QColor(0, 130, 0) : QColor(200, 0, 0);
        }
        // Other comparison columns are coloured by their evolucion marker text.
        if (t == evolucion::Mejora)
            return QColor(0, 130, 0);
        if (t == evolucion::Baja)
            return QColor(200, 0, 0);
        return {};
    }
    case Qt::TextAlignmentRole:
        // Column 1 is left-aligned and every other column is centred.
        return indice.column() == 1 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    case RolOrden:
        return m_claves[std::size_t(indice.row())][std::size_t(indice.column())];
    default:
        return {};
    }
}

QVariant ModeloEquipo::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (orientacion == Qt::Horizontal)
        return m_tabla.columnas.value(seccion);
    return {};
}

}  // namespace korva
