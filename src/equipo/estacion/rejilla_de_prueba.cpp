/*
 * A modal grid where one test's values are typed, pasted, undone and saved for every athlete of a
 * take, which may span several record files. Athletes are addressed by an index that the table
 * maps to a take and a row. m_valores holds each athlete's current text and m_guardados the text
 * last loaded or saved; sinGuardar reports the difference between them. Every edit goes through
 * tomar or pegar into a CambioDeValor on the undo stack, whose undo and redo call ponerValor,
 * which also writes a recovery copy. Closing and switching tests both go through puedeSeguir.
 */
#include "equipo/estacion/rejilla_de_prueba.h"

#include "equipo/estacion/delegado_de_valor.h"
#include "equipo/estacion/dialogo_elegir_prueba.h"
#include "equipo/estacion/preguntas_de_la_estacion.h"
#include "nucleo/calificacion/pruebas_en_el_nivel.h"
#include "nucleo/escritura/importacion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

namespace korva {

namespace {

constexpr auto ColValor = TablaDeLaEstacion::ColValor;

// Rojo marks refused values and failures and Gris marks neutral hints; avisar uses its own amber.
const QColor Rojo(170, 0, 0);
const QColor Gris(90, 90, 90);

// One taken value, undone and redone over the whole grid.
class CambioDeValor : public QUndoCommand
{
public:
    // Pushing a command onto a QUndoStack runs its redo, so pushing one is what applies the value.
    // Given a parent, the command becomes one step of a grouped change.
    CambioDeValor(RejillaDePrueba &rejilla, int atleta, QString antes, QString despues, QUndoCommand *padre = nullptr)
        : QUndoCommand(padre), m_rejilla(rejilla), m_atleta(atleta), m_antes(std::move(antes)),
          m_despues(std::move(despues))
    {}
    void undo() override { m_rejilla.ponerValor(m_atleta, m_antes); }
    void redo() override { m_rejilla.ponerValor(m_atleta, m_despues); }

private:
    RejillaDePrueba &m_rejilla;
    int m_atleta;
    QString m_antes, m_despues;
};

}  // namespace

// A single file's take is wrapped as a team take with one file.
RejillaDePrueba::RejillaDePrueba(TomaDePrueba toma, const QString &soloLectura, QWidget *padre)
    : RejillaDePrueba(TomaDelEquipo::deUna(std::move(toma)), soloLectura, padre)
{}

// A non-empty reason makes the grid read-only, and the reason is shown in the notice.
RejillaDePrueba::RejillaDePrueba(TomaDelEquipo toma, const QString &soloLectura, QWidget *padre)
    : QDialog(padre), m_toma(std::move(toma)), m_soloLectura(!soloLectura.isEmpty())
{
    auto *v = new QVBoxLayout(this);
    m_forma = new QLabel(this);
    m_forma->setWordWrap(true);
    v->addWidget(m_forma);
    if (m_soloLectura) {
        auto *aviso = new QLabel(QStringLiteral("Sólo se puede mirar: %1.").arg(soloLectura), this);
        aviso->setWordWrap(true);
        aviso->setStyleSheet(QStringLiteral("color: #aa0000; font-weight: bold"));
        v->addWidget(aviso);
    }
    auto *arriba = new QHBoxLayout;
    auto *etiqueta = new QLabel(QStringLiteral("&Mostrar:"), this);
    m_filtro = new QComboBox(this);
    etiqueta->setBuddy(m_filtro);
    arriba->addWidget(etiqueta);
    arriba->addWidget(m_filtro);
    arriba->addStretch(1);
    v->addLayout(arriba);
    m_tabla = new TablaDeLaEstacion(this);
    // the delegate speaks of the table's rows; the grid, of athletes
    m_tabla->setItemDelegateForColumn(
        ColValor, new DelegadoDeValor([this](int f, const QString &t) { return tomar(m_tabla->atletaDeFila(f), t); },
                                      [this](int f, const QString &t) { mostrarFila(m_tabla->atletaDeFila(f), t); },
                                      [this](int f, int paso) { moverse(m_tabla->atletaDeFila(f), paso); }, this));
    connect(m_tabla, &TablaDeLaEstacion::pegado, this, &RejillaDePrueba::pegar);
    connect(m_tabla, &TablaDeLaEstacion::otraPrueba, this, &RejillaDePrueba::cambiarDePrueba);
    // Clearing a cell goes through tomar with empty text, so it is validated and undoable like any
    // typed value.
    connect(m_tabla, &TablaDeLaEstacion::borrado, this, [this](int a) { tomar(a, QString()); });
    // a row whose value looks wrong says why as the cursor reaches it, without the mouse
    connect(m_tabla, &QTableWidget::currentCellChanged, this, [this](int f) {
        if (const int a = m_tabla->atletaDeFila(f); a >= 0)
            avisar(a);
    });
    v->addWidget(m_tabla, 1);
    m_mensaje = new QLabel(this);
    m_mensaje->setWordWrap(true);
    m_mensaje->setMinimumHeight(fontMetrics().height() * 2 + 4);
    v->addWidget(m_mensaje);

    m_deshacer = new QUndoStack(this);
    QAction *atras = m_deshacer->createUndoAction(this, QStringLiteral("&Deshacer"));
    atras->setShortcut(QKeySequence::Undo);
    QAction *adelante = m_deshacer->createRedoAction(this, QStringLiteral("&Rehacer"));
    adelante->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
    addActions({atras, adelante});
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // the keys as the window's actions (at once); the buttons, for the mouse
    auto *anterior = botones->addButton(QStringLiteral("◀ Prueba &anterior"), QDialogButtonBox::ActionRole);
    anterior->setToolTip(QStringLiteral("La prueba anterior del mismo equipo (Ctrl+RePág)"));
    auto *siguiente = botones->addButton(QStringLiteral("Prueba &siguiente ▶"), QDialogButtonBox::ActionRole);
    siguiente->setToolTip(QStringLiteral("La prueba siguiente del mismo equipo (Ctrl+AvPág)"));
    for (const int paso : {-1, 1}) {
        auto *accion = new QAction(this);
        accion->setShortcut(QKeySequence(Qt::CTRL | (paso > 0 ? Qt::Key_PageDown : Qt::Key_PageUp)));
        connect(accion, &QAction::triggered, this, [this, paso] { cambiarDePrueba(paso); });
        addAction(accion);
        QPushButton *boton = paso > 0 ? siguiente : anterior;
        // Not auto-default, so pressing Enter in the table does not press these buttons.
        boton->setAutoDefault(false);
        connect(boton, &QPushButton::clicked, this, [this, paso] { cambiarDePrueba(paso); });
    }
    m_guardar = botones->addButton(QStringLiteral("&Guardar"), QDialogButtonBox::AcceptRole);
    m_guardar->setShortcut(QKeySequence::Save);
    m_guardar->setToolTip(QStringLiteral("Guarda los valores cambiados (Ctrl+S)"));
    m_guardar->setEnabled(false);
    m_guardar->setAutoDefault(false);
    // Only the button's own click is wired, not the box's accepted signal, so saving leaves the
    // grid open.
    connect(m_guardar, &QPushButton::clicked, this, [this] {
        guardarODecir();
    });
    connect(botones, &QDialogButtonBox::rejected, this, &RejillaDePrueba::reject);
    // The save button is re-evaluated whenever the stack's clean state flips; ponerValor also
    // updates it on each change.
    connect(m_deshacer, &QUndoStack::cleanChanged, this,
            [this] { m_guardar->setEnabled(!m_soloLectura && hayCambios()); });
    v->addWidget(botones);
    connect(m_filtro, &QComboBox::activated, this, [this](int i) { filtrar(m_filtro->itemData(i).toInt()); });
    cargar();
    // The window is at least 720 wide, or the header plus 60, and 640 high, then bounded by the
    // screen less a margin. For example, a 900 header gives 960×640, which a 1000×700 available
    // area cuts to 960×620.
    QSize tamano(qMax(720, m_tabla->horizontalHeader()->length() + 60), 640);
    if (const QScreen *s = screen())
        tamano = tamano.boundedTo(s->availableGeometry().size() - QSize(40, 80));
    resize(tamano);
}

RejillaDePrueba::~RejillaDePrueba()
{
    // the undo stack and the table go after the values they would still ask about
    disconnect(m_deshacer, nullptr, this, nullptr);
    m_tabla->setItemDelegateForColumn(ColValor, nullptr);
}

void RejillaDePrueba::cargar()
{
    const QString prueba = QString::fromUtf8(m_toma.prueba().titulo);
    // A level take over more than one file is titled for the whole team; otherwise the first
    // file's title is used.
    setWindowTitle(QStringLiteral("%1: %2").arg(prueba, m_toma.deNivel() && m_toma.tomas().size() > 1
                                                            ? QStringLiteral("todo el equipo")
                                                            : QString::fromUtf8(m_toma.tomas().front().archivo().titulo)));
    m_forma->setText(TablaDeLaEstacion::presentacion(m_toma));
    // The table must be loaded before the loops below, because fila and mostrarFila look athletes
    // up through it.
    m_tabla->cargar(m_toma, m_soloLectura);
    m_valores.clear();
    for (int a = 0; a < atletas(); ++a)
        m_valores.push_back(fila(a).valor);
    // The loaded values become the saved baseline, so a freshly loaded take has nothing unsaved.
    m_guardados = m_valores;
    for (int a = 0; a < atletas(); ++a)
        mostrarFila(a, m_valores[std::size_t(a)]);
    m_tabla->llenarFiltro(m_filtro, m_toma);
    // The undo history belongs to one test and is cleared on every load.
    m_deshacer->clear();
    m_guardar->setEnabled(false);
    decir(m_soloLectura || atletas() == 0 ? QString()
                                             : QStringLiteral("Pegar (Ctrl+V) llena la columna desde la fila elegida. "
                                                              "Ctrl+AvPág: la prueba siguiente."),
          Gris);
    irA(0);
    m_tabla->setFocus();
}

const TomaDePrueba::Fila &RejillaDePrueba::fila(int atleta) const
{
    const TablaDeLaEstacion::Lugar &l = m_tabla->lugar(atleta);
    // The table maps the athlete index to a take and a row within it.
    return m_toma.tomas()[l.toma].filas()[l.fila];
}

void RejillaDePrueba::filtrar(int archivo)
{
    m_tabla->filtrar(archivo);
    m_filtro->setCurrentIndex(qMax(0, m_filtro->findData(archivo)));
}

QString RejillaDePrueba::mensaje() const
{
    return m_mensaje->text();
}

void RejillaDePrueba::decir(const QString &texto, const QColor &color)
{
    m_mensaje->setText(texto);
    QPalette p = m_mensaje->palette();
    p.setColor(QPalette::WindowText, color);
    m_mensaje->setPalette(p);
}

bool RejillaDePrueba::avisar(int atleta)
{
    // The warnings are the value cell's tooltip; an athlete out of range has none.
    const QString avisos = atleta >= 0 && atleta < atletas() ? celdaDeValor(atleta)->toolTip() : QString();
    // Tooltip lines are joined with "; " and a period is added unless the text ends in "?". For
    // example, lines A and B become "A; B." after the athlete's name.
    if (!avisos.isEmpty())
        decir(QStringLiteral("%1: ¿seguro? %2%3 Se guarda igual; corríjalo si fue un error.")
                  .arg(fila(atleta).nombre, QString(avisos).replace(QLatin1Char('\n'), QStringLiteral("; ")),
                       avisos.endsWith(QLatin1Char('?')) ? QString() : QStringLiteral(".")),
              QColor(150, 80, 0));
    // Returns whether a warning was shown, so tomar writes its own message only when there was
    // none.
    return !avisos.isEmpty();
}

void RejillaDePrueba::mostrarFila(int atleta, const QString &texto)
{
    m_tabla->mostrar(atleta, m_toma.tomas()[m_tabla->lugar(atleta).toma], texto);
}

bool RejillaDePrueba::tomar(int atleta, const QString &texto)
{
    if (m_soloLectura || atleta < 0 || atleta >= atletas())
        return false;
    // The text in the result, not what was typed, is what gets stored.
    const LecturaDeValor lectura = valorParaGuardar(m_toma.prueba(), texto);
    const QString &valor = lectura.texto, &nombre = fila(atleta).nombre;
    if (!lectura.valida) {
        // A refused value changes nothing: the message turns red and the row is redrawn with the
        // value it had.
        decir(QStringLiteral("%1: no se tomó. %2").arg(nombre, lectura.razon), Rojo);
        mostrarFila(atleta, m_valores[std::size_t(atleta)]);
        return false;
    }
    // An unchanged value pushes nothing, so retyping the same text adds no undo step but still
    // returns true.
    if (valor != m_valores[std::size_t(atleta)])
        m_deshacer->push(new CambioDeValor(*this, atleta, m_valores[std::size_t(atleta)], valor));
    if (!avisar(atleta))
        decir(valor.isEmpty() ? QStringLiteral("%1: aún no la hizo (en blanco).").arg(nombre) : QString(), Gris);
    return true;
}

void RejillaDePrueba::ponerValor(int atleta, const QString &valor)
{
    // Called by CambioDeValor's undo and redo, so the cell, the save button and the backup are
    // updated in both directions.
    m_valores[std::size_t(atleta)] = valor;
    celdaDeValor(atleta)->setText(valor);
    mostrarFila(atleta, valor);
    m_guardar->setEnabled(!m_soloLectura && hayCambios());
    // kept beside the record file at every value, for a crash or a power cut
    const std::size_t t = m_tabla->lugar(atleta).toma;
    // Only the affected file's backup is rewritten, holding all of that file's unsaved values, not
    // just this one.
    if (const ::korva::Resultado r = m_toma.tomas()[t].guardarRecuperacion(sinGuardar()[t]); !r)
        decir(QStringLiteral("No se pudo guardar la copia de seguridad de los valores: %1").arg(r.razon()), Rojo);
}

// Changed values are grouped by take and keyed by each row's numero; an athlete undone back to the
// saved text drops out. For example, an athlete in take 1 with numero 7 changed to 12 gives
// cambios[1][7] = 12.
TomaDelEquipo::Valores RejillaDePrueba::sinGuardar() const
{
    TomaDelEquipo::Valores cambios(m_toma.tomas().size());
    for (std::size_t a = 0; a < m_valores.size(); ++a)
        if (m_valores[a] != m_guardados[a])
            cambios[m_tabla->lugar(int(a)).toma][fila(int(a)).numero] = m_valores[a];
    return cambios;
}

QString RejillaDePrueba::preguntaDeGuardar() const
{
    const TomaDelEquipo::Cuenta c = m_toma.contar(sinGuardar());
    const QString prueba = QString::fromUtf8(m_toma.prueba().titulo), donde = enUnaLista(c.archivos);
    // A count of exactly one takes the singular wording; any other count takes the plural.
    return c.valores == 1 ? QStringLiteral("¿Guardar el valor de «%1» (%2)?").arg(prueba, donde)
                          : QStringLiteral("¿Guardar los %1 valores de «%2» (%3)?")
                                .arg(QString::number(c.valores), prueba, donde);
}

ResultadoDe<int> RejillaDePrueba::guardar()
{
    using R = ResultadoDe<int>;
    const TomaDelEquipo::Valores valores = sinGuardar();
    const ResultadoDe<std::vector<int>> r = m_toma.guardar(valores);
    // On failure nothing is reset: the values, the undo history and the backup stay as they were.
    if (!r)
        return R::falla(r);
    // Only after a successful save are the backups removed and the baseline moved to the current
    // values; setClean then marks this point of the stack as saved.
    m_toma.quitarRecuperacion();
    m_guardados = m_valores;
    m_deshacer->setClean();
    m_guardar->setEnabled(false);
    // The count uses the values captured before saving, because sinGuardar is empty once the
    // baseline has moved.
    const TomaDelEquipo::Cuenta c = m_toma.contar(valores);
    decir(QStringLiteral("Guardados: %1 de «%2»%3.")
              .arg(enNumero(c.valores, QStringLiteral("valor"), QStringLiteral("valores")),
                   QString::fromUtf8(m_toma.prueba().titulo),
                   c.archivos.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(enUnaLista(c.archivos))),
          Gris);
    return R::exito(c.valores);
}

bool RejillaDePrueba::guardarODecir()
{
    const ResultadoDe<int> r = guardar();
    if (!r)
        QMessageBox::warning(
            this, QStringLiteral("KORVA 4"),
            QStringLiteral("No se guardaron los valores.\nMotivo: %1\n\nLos valores siguen en la tabla.").arg(r.razon()));
    // The result tells callers such as puedeSeguir whether to go on.
    return r.ok();
}

bool RejillaDePrueba::ofrecerRecuperacion()
{
    if (m_soloLectura)
        return false;
    QDateTime cuando;
    TomaDelEquipo::Valores guardados;
    // Each file's backup is read in take order; the newest time among the non-empty backups is the
    // one shown.
    for (const TomaDePrueba &t : m_toma.tomas()) {
        QDateTime esa;
        guardados.push_back(t.leerRecuperacion(&esa));
        if (!guardados.back().empty())
            cuando = qMax(cuando, esa);
    }
    const TomaDelEquipo::Cuenta c = m_toma.contar(guardados);
    // With no recovered values nothing is asked and the backups are left alone.
    if (c.valores == 0)
        return false;
    if (!preguntarSiRecuperar(this, QStringLiteral("Hay %1 de «%2» (%3) escritos el %4 que no se guardaron "
                                                   "(el programa se cerró antes).\n\n¿Recuperarlos?")
                                        .arg(enNumero(c.valores, QStringLiteral("valor"), QStringLiteral("valores")),
                                             QString::fromUtf8(m_toma.prueba().titulo),
                                             enUnaLista(c.archivos), cuandoEnPalabras(cuando)))) {
        // Declining deletes the backups so they are not offered again.
        m_toma.quitarRecuperacion();
        return false;
    }
    // Recovered values are matched to athletes by row numero and applied as one undo step. Pushing
    // the step redoes each child, and ponerValor then rewrites the backups.
    auto *todos = new QUndoCommand(QStringLiteral("Recuperar"));
    for (int a = 0; a < atletas(); ++a) {
        const auto &suyos = guardados[m_tabla->lugar(a).toma];
        if (const auto it = suyos.find(fila(a).numero); it != suyos.end())
            new CambioDeValor(*this, a, m_valores[std::size_t(a)], it->second, todos);
    }
    m_deshacer->push(todos);
    return true;
}

bool RejillaDePrueba::pegar(const QString &texto)
{
    if (m_soloLectura)
        return false;
    const ResultadoDe<std::vector<TablaDeLaEstacion::Pegado>> pegados = m_tabla->pegados(m_toma.prueba(), texto);
    // A failed or empty paste shows the table's reason in red and changes nothing.
    if (!pegados || pegados.valor().empty()) {
        decir(pegados.razon(), Rojo);
        return false;
    }
    auto *todos = new QUndoCommand(QStringLiteral("Pegar"));
    // All pasted values form a single undo step under one parent command.
    for (const auto &[a, valor] : pegados.valor())
        new CambioDeValor(*this, a, m_valores[std::size_t(a)], valor, todos);
    m_deshacer->push(todos);
    decir(QStringLiteral("Pegados %1 valores, de %2 a %3.")
              .arg(QString::number(pegados.valor().size()), fila(pegados.valor().front().atleta).nombre,
                   fila(pegados.valor().back().atleta).nombre),
          Gris);
    return true;
}

bool RejillaDePrueba::puedeSeguir()
{
    // Any edit in progress is ended first, so a value still being typed is taken before checking
    // for changes.
    m_tabla->terminarEdicion();
    if (!hayCambios())
        return true;
    // Guardar goes on only if the save succeeds; Descartar drops the backups and goes on; Cancelar
    // stays.
    switch (preguntarSiGuardar(this, preguntaDeGuardar())) {
    case Respuesta::Guardar:
        return guardarODecir();
    case Respuesta::Descartar:
        m_toma.quitarRecuperacion();
        return true;
    case Respuesta::Cancelar:
        break;
    }
    return false;
}

bool RejillaDePrueba::cambiarDePrueba(int paso)
{
    const int otra = m_toma.indicePrueba() + paso;
    const auto &pruebas = pruebasDe(m_toma.tomas().front().archivo());
    // The bounds are checked before asking about unsaved values, so at either end the user is only
    // told, not questioned.
    if (otra < 0 || otra >= int(pruebas.size())) {
        decir(QStringLiteral("«%1» es la %2 prueba de %3.")
                  .arg(QString::fromUtf8(m_toma.prueba().titulo),
                       paso > 0 ? QStringLiteral("última") : QStringLiteral("primera"),
                       m_toma.deNivel() ? QStringLiteral("los niveles") : QStringLiteral("los fundamentos")),
              Gris);
        return false;
    }
    if (!puedeSeguir())
        return false;
    // A take over several files reopens the whole group at the new test; a single-file take
    // reopens only its own file.
    const ResultadoDe<TomaDelEquipo> nueva = m_toma.tomas().size() > 1
        ? TomaDelEquipo::abrir(m_toma.carpeta(), m_toma.deNivel(), otra)
        : TomaDelEquipo::abrirUna(m_toma.carpeta(), m_toma.tomas().front().indiceArchivo(), otra);
    if (!nueva) {
        QMessageBox::warning(this, QStringLiteral("KORVA 4"),
                             QStringLiteral("No se puede tomar la prueba.\nMotivo: %1").arg(nueva.razon()));
        return false;
    }
    // The current athlete and filter are read before the take is replaced, then restored on the
    // new test; a negative athlete is treated as the first.
    const int atleta = atletaActual(), filtro = m_filtro->currentData().toInt();
    m_toma = nueva.valor();
    cargar();
    filtrar(filtro);
    irA(m_tabla->desde(qMax(0, atleta), 1).front());
    recordarPrueba(m_toma.carpeta(), m_toma.prueba());
    // After the switch, the new test's own backups are offered.
    ofrecerRecuperacion();
    return true;
}

void RejillaDePrueba::reject()
{
    // Esc, "Cerrar" and the window's close box all come here
    if (puedeSeguir())
        QDialog::reject();
}

}  // namespace korva
