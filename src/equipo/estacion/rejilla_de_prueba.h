#pragma once

#include "equipo/estacion/tabla_de_la_estacion.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QUndoStack;

namespace korva {

// The station grid: one test for the whole squad, typed down a column. The athletes of every
// file of the test stand in groups, one per level in record order, each under a heading with
// the level's ages, the test's form there and the range of its bands; a filter narrows the
// grid to one level. Each row holds the athlete's number, name and age, the value in the
// latest saved evaluation ("Antes"), today's value (the one column that takes typing) and the
// capacity's result on the athlete's own level's tables, live as the coach types. A value the
// scoring cannot read is refused at once with the form the test takes; one that reads but
// looks wrong is kept, in amber, with its reason under the grid as the cursor reaches it.
// Ctrl+Z and Ctrl+Shift+Z undo and redo, a pasted column fills down from the current row, a
// blank is "not done". "Guardar" (Ctrl+S) writes the changed values of every file at once,
// that field alone, through the one writer; Ctrl+PgDown and Ctrl+PgUp go on to the next or
// previous test of the same squad with the cursor on the same athlete. Every value taken is
// also kept in a small recovery file per record file until it is saved or discarded. While
// KORVA 4 is open in the folder the grid can only be looked at, and says why.
class RejillaDePrueba : public QDialog
{
    Q_OBJECT
public:
    RejillaDePrueba(TomaDelEquipo toma, const QString &soloLectura = QString(), QWidget *padre = nullptr);
    // One record file's take alone.
    explicit RejillaDePrueba(TomaDePrueba toma, const QString &soloLectura = QString(), QWidget *padre = nullptr);
    ~RejillaDePrueba() override;

    // Athletes are counted over every group, in the grid's order, from 0.
    int atletas() const { return m_tabla->atletas(); }
    int atletaActual() const { return m_tabla->atletaActual(); }
    void irA(int atleta) { m_tabla->irA(atleta); }
    QTableWidgetItem *celdaDeValor(int atleta) const { return m_tabla->celda(atleta, TablaDeLaEstacion::ColValor); }
    // The groups' headings shown, in order.
    QStringList cabeceras() const { return m_tabla->cabeceras(); }
    // Shows one record file's group alone (by its index in DefArchivos), or every group (-1).
    void filtrar(int archivo);

    // What the keyboard does, for the tests: the value typed for an athlete, as Enter takes it
    // (false when refused); the athlete's shown value and result; the message under the grid.
    bool tomar(int atleta, const QString &texto);
    QString valor(int atleta) const { return m_valores[std::size_t(atleta)]; }
    QString resultado(int atleta) const { return m_tabla->celda(atleta, TablaDeLaEstacion::ColResultado)->text(); }
    QString mensaje() const;
    bool hayCambios() const { return m_valores != m_guardados; }
    // "¿Guardar los 12 valores de «Velocidad» (NIVEL 2 y NIVEL 3)?"
    QString preguntaDeGuardar() const;
    // Saves every changed value; carries how many.
    ResultadoDe<int> guardar();
    // The values kept from a run that was cut off, if any, offered back (true: taken).
    bool ofrecerRecuperacion();
    // The next (1) or previous (-1) test of the same squad, the unsaved values saved or
    // discarded as the coach answers first; false when it stays on this one.
    bool cambiarDePrueba(int paso);
    TablaDeLaEstacion *tabla() const { return m_tabla; }
    QUndoStack *deshacer() const { return m_deshacer; }
    const TomaDelEquipo &toma() const { return m_toma; }

    // The values a paste gives, from the current athlete down; refused whole when one does
    // not read.
    bool pegar(const QString &texto);

    // Sets an athlete's value as taken (what undo and redo call).
    void ponerValor(int atleta, const QString &valor);

    void reject() override;

private:
    void cargar();
    const TomaDePrueba::Fila &fila(int atleta) const;
    void mostrarFila(int atleta, const QString &texto);
    void decir(const QString &texto, const QColor &color);
    // Why a row's value looks wrong (its amber cell's reasons), in the line under the grid;
    // false when it looks right.
    bool avisar(int atleta);
    void moverse(int atleta, int paso) { m_tabla->irA(m_tabla->vecino(atleta, paso)); }
    TomaDelEquipo::Valores sinGuardar() const;
    // Whether the grid may go on (close, or another test): nothing unsaved, or the coach
    // chose what to do with it.
    bool puedeSeguir();
    // Saves, or says why not in a message box.
    bool guardarODecir();

    TomaDelEquipo m_toma;
    bool m_soloLectura = false;
    std::vector<QString> m_valores;    // one per athlete, as taken
    std::vector<QString> m_guardados;  // one per athlete, as stored
    QLabel *m_forma = nullptr;
    QComboBox *m_filtro = nullptr;
    TablaDeLaEstacion *m_tabla = nullptr;
    QLabel *m_mensaje = nullptr;
    QPushButton *m_guardar = nullptr;
    QUndoStack *m_deshacer = nullptr;
};

}  // namespace korva
