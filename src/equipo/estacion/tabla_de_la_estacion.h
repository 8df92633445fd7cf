#pragma once

#include "nucleo/escritura/toma_del_equipo.h"

#include <QTableWidget>

class QComboBox;

namespace korva {

// The station's table: the athletes of a test's squad in groups, one per record file in
// record order, each under a heading (the level, its ages, the test's form there and its
// bands) that the cursor passes by. Athletes are counted over every group, from 0; the table
// keeps where each one stands, and can show one group alone.
class TablaDeLaEstacion : public QTableWidget
{
    Q_OBJECT
public:
    enum Columna { ColNumero, ColNombre, ColEdad, ColAntes, ColValor, ColResultado, Columnas };
    struct Lugar {
        std::size_t toma, fila;  // the take in the squad, the athlete's row in the take
    };

    explicit TablaDeLaEstacion(QWidget *padre = nullptr);

    // The squad's athletes with their stored values; only the value's column can be typed in,
    // and none when soloLectura.
    void cargar(const TomaDelEquipo &toma, bool soloLectura);

    // What the grid's top line says of the test: its form, that each level has its bands, and
    // the levels with no athlete, or that there is nobody at all and what to do.
    static QString presentacion(const TomaDelEquipo &toma);
    // The filter's choices: every group, then each one with its count.
    void llenarFiltro(QComboBox *filtro, const TomaDelEquipo &toma) const;

    int atletas() const { return int(m_lugares.size()); }
    const Lugar &lugar(int atleta) const { return m_lugares[std::size_t(atleta)]; }
    // The athlete of a row of the table; -1 for a heading.
    int atletaDeFila(int fila) const;
    int atletaActual() const { return atletaDeFila(currentRow()); }
    void irA(int atleta);
    // The athlete shown that is paso (1 or -1) past this one, past the headings and the groups
    // filtered out; the same one at either end.
    int vecino(int atleta, int paso) const;
    QTableWidgetItem *celda(int atleta, Columna columna) const;
    // The athlete's result with that text as the value, and the value's cell in amber with its
    // reasons as tooltip when it reads but looks wrong.
    void mostrar(int atleta, const TomaDePrueba &toma, const QString &texto);
    QStringList cabeceras() const;
    // Shows one record file's group alone (by its index in DefArchivos), or all of them (-1).
    void filtrar(int archivo);
    // Up to n athletes shown, from this one down.
    std::vector<int> desde(int atleta, int n) const;
    // A pasted column as values, one a line (a spreadsheet's first cell), for the athletes
    // shown from the current one down; refused whole, with why, when one does not read or
    // there are fewer athletes than lines.
    struct Pegado {
        int atleta;
        QString valor;
    };
    ResultadoDe<std::vector<Pegado>> pegados(const DefPrueba &prueba, const QString &texto) const;
    // A value typed and not yet entered is taken, as if Enter had taken it.
    void terminarEdicion();

signals:
    // Ctrl+V outside a cell's editor: the clipboard's text, from the current athlete down.
    void pegado(const QString &texto);
    // Delete or Backspace outside the editor: the athlete's value left blank ("not done").
    void borrado(int atleta);
    // Ctrl+PgDown (1) or Ctrl+PgUp (-1), when no shortcut of the window took them first.
    void otraPrueba(int paso);

protected:
    // Outside the editor, Enter moves down as in a spreadsheet and Shift+Enter up.
    void keyPressEvent(QKeyEvent *evento) override;

private:
    std::vector<Lugar> m_lugares;     // one per athlete
    std::vector<int> m_filaDeTabla;   // the athlete's row in the table
    std::vector<int> m_atletaDeFila;  // the row's athlete, -1 for a heading
};

}  // namespace korva
