/*
 * Main window for one records folder, with one tab per DefArchivos entry. Each tab's page is
 * created and filled by pagina() the first time it is needed. abrirCarpeta sets the folder,
 * restores the remembered comparison and calls leer. leer marks every tab unread and rereads only
 * the open one; the others are reread when they are selected. The menus and the toolbar lead to
 * exports, printing, evaluations, imports and merging. Most of these end by calling leer, report
 * success in the status bar and report failure in a modal box through decir. MenuDeHojas and the
 * help menu get callbacks, so they read the current folder and tab when they act.
 */
#include "equipo/tabla/ventana_equipo.h"

#include "equipo/tabla/dialogo_comparacion.h"
#include "equipo/comun/dialogo_de_archivos.h"
#include "equipo/tabla/dialogo_datos_del_equipo.h"
#include "equipo/tabla/dialogo_evaluacion.h"
#include "equipo/importacion/dialogo_importacion.h"
#include "equipo/exportaciones/exportar.h"
#include "equipo/documentos/informe_impreso.h"
#include "equipo/tabla/menu_de_ayuda.h"
#include "equipo/tabla/menu_de_hojas.h"
#include "equipo/tabla/menu_de_recientes.h"
#include "equipo/tabla/pagina_equipo.h"
#include "equipo/comun/ajustar_a_pantalla.h"
#include "equipo/documentos/papel.h"
#include "equipo/comun/ajustes_de_carpeta.h"
#include "equipo/datos/menu_de_datos.h"
#include "equipo/reunion/aviso_de_copias.h"
#include "equipo/reunion/dialogo_reunir.h"
#include "equipo/estacion/dialogo_elegir_prueba.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/informe/datos_del_equipo.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace korva {

VentanaEquipo::VentanaEquipo(const QString &carpeta, QWidget *padre) : QMainWindow(padre)
{
    setObjectName(QStringLiteral("EQUIPO"));
    setWindowIcon(QIcon(QStringLiteral(":/korva4/icono.png")));

    auto *central = new QWidget(this);
    auto *columna = new QVBoxLayout(central);
    m_carpetaEtiqueta = new QLabel(central);
    m_carpetaEtiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    columna->addWidget(m_carpetaEtiqueta);
    // Each tab's page is built and filled when it is first looked at: the program opens on one.
    m_pestanasWidget = new QTabWidget(central);
    // Each tab starts as a placeholder widget; pagina later lays the real page into it.
    for (std::size_t i = 0; i < DefArchivos.size(); ++i)
        m_pestanasWidget->addTab(new QWidget(m_pestanasWidget), QString::fromUtf8(DefArchivos[i].titulo));
    columna->addWidget(m_pestanasWidget, 1);
    // Connected only after the tabs are added, so adding them builds no page. Later tab switches
    // build or reread the chosen tab.
    connect(m_pestanasWidget, &QTabWidget::currentChanged, this, [this](int i) { pagina(i); });
    setCentralWidget(central);
    // The lambdas call pestanaAbierta each time, so the sheets menu always follows the open tab.
    m_hojas = new MenuDeHojas([this] { return equipoEnOrden(pestanaAbierta()); },
                              [this] { return comparacion(pestanaAbierta()); }, [this] { return m_carpeta; }, this);
    // Success messages stay in the status bar for 10000 ms. Failures go to a modal box.
    connect(m_hojas, &MenuDeHojas::hecho, this, [this](const QString &t) { statusBar()->showMessage(t, 10000); });
    connect(m_hojas, &MenuDeHojas::falla, this, &VentanaEquipo::decir);
    construirMenus();
    // another laptop's values left beside the records by the sync engine: said, with "Reunir…"
    m_copias = new AvisoDeCopias(this);
    statusBar()->addPermanentWidget(m_copias);
    connect(m_copias, &AvisoDeCopias::reunir, this, &VentanaEquipo::preguntarReunion);

    // This must come after construirMenus and the AvisoDeCopias setup, because abrirCarpeta uses
    // m_recientes and leer uses m_copias.
    abrirCarpeta(carpeta);
    ajustarAPantalla(this, QSize(1280, 760));
}

void VentanaEquipo::construirMenus()
{
    // The menus hold everything, with the desktop's shortcuts; the bar above the tabs the
    // actions of every day.
    QMenu *archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    archivo->addAction(QStringLiteral("&Abrir otra carpeta…"), QKeySequence::Open, this,
                       &VentanaEquipo::preguntarCarpeta);
    m_recientes = new MenuDeRecientes(this);
    connect(m_recientes, &MenuDeRecientes::elegida, this, &VentanaEquipo::abrirCarpeta);
    archivo->addMenu(m_recientes);
    QAction *releer =
        archivo->addAction(QStringLiteral("&Volver a leer"), QKeySequence::Refresh, this, &VentanaEquipo::leer);
    releer->setToolTip(QStringLiteral("Lee otra vez los archivos, con lo que se haya guardado desde entonces"));
    DialogoDatosDelEquipo::agregarAcciones(
        archivo, [this] { return m_carpeta; },
        [this] { setWindowTitle(QStringLiteral("%1 — KORVA 4 Informe del equipo").arg(nombreDelEquipo(m_carpeta))); });
    archivo->addSeparator();
    auto *libro = new QMenu(QStringLiteral("Exportar a hoja de cálculo"), this);
    libro->addAction(QStringLiteral("Exportar esta pestaña a hoja de cálculo…"), this,
                     [this] { preguntarLibro(false); });
    libro->addAction(QStringLiteral("Exportar las cinco pestañas a hoja de cálculo…"), QKeySequence::SaveAs, this,
                     [this] { preguntarLibro(true); });
    // The same QAction objects go into Archivo, while the submenu itself goes on the toolbar, so
    // both places share one set of actions and shortcuts.
    archivo->addActions(libro->actions());
    QAction *csv = archivo->addAction(QStringLiteral("Exportar CSV…"), this, &VentanaEquipo::preguntarCsv);
    archivo->addSeparator();
    QAction *previa =
        archivo->addAction(QStringLiteral("Vista previa del informe…"), this, &VentanaEquipo::vistaPrevia);
    QAction *imprimir = archivo->addAction(QStringLiteral("&Imprimir el informe…"), QKeySequence::Print, this,
                                           &VentanaEquipo::imprimir);
    archivo->addSeparator();
    auto *datos = new MenuDeDatos([this] { return m_carpeta; }, this);
    // A change to the data makes the window reread the folder.
    connect(datos, &MenuDeDatos::cambiada, this, &VentanaEquipo::leer);
    connect(datos, &MenuDeDatos::dicho, this, [this](const QString &t) { statusBar()->showMessage(t); });
    archivo->addActions(datos->actions());
    archivo->addSeparator();
    archivo->addAction(QStringLiteral("&Salir"), QKeySequence::Quit, this, &QWidget::close);
    QMenu *evaluaciones = menuBar()->addMenu(QStringLiteral("&Evaluaciones"));
    evaluaciones->addAction(QStringLiteral("&Guardar evaluación…"), QKeySequence::Save, this,
                            [this] { preguntarEvaluacion(false); });
    evaluaciones->addAction(QStringLiteral("&Comparar con…"), this, &VentanaEquipo::preguntarComparacion);
    QAction *anteriores = evaluaciones->addAction(QStringLiteral("&Mostrar los valores anteriores"));
    anteriores->setCheckable(true);
    connect(anteriores, &QAction::toggled, this, [this](bool si) {
        // Kept in m_anteriores so pages built later start with the same setting; pages that
        // already exist are updated now.
        m_anteriores = si;
        for (const Pestana &p : m_pestanas)
            if (p.pagina)
                p.pagina->mostrarAnteriores(si);
    });
    evaluaciones->addSeparator();
    evaluaciones->addAction(QStringLiteral("&Tomar una prueba…"), QKeySequence(Qt::CTRL | Qt::Key_T), this,
                            &VentanaEquipo::tomarPrueba);
    evaluaciones->addAction(QStringLiteral("&Reunir…"), this, &VentanaEquipo::preguntarReunion)
        ->setToolTip(QStringLiteral("Reúne lo que tomó otro portátil: su carpeta, o las copias en conflicto"));
    evaluaciones->addAction(QStringLiteral("&Nueva evaluación…"), this, [this] { preguntarEvaluacion(true); });
    evaluaciones->addAction(QStringLiteral("Importar la &plantilla…"), this, [this] { preguntarImportacion(true); });
    evaluaciones->addAction(QStringLiteral("&Importar atletas en esta pestaña…"), this,
                            [this] { preguntarImportacion(false); });
    menuBar()->addMenu(m_hojas);
    menuBar()->addMenu(new MenuDeAyuda([this] { return m_carpeta; }, this));

    QToolBar *barra = addToolBar(QStringLiteral("Acciones"));
    barra->setObjectName(QStringLiteral("barraAcciones"));
    barra->setMovable(false);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addAction(libro->menuAction());
    barra->addAction(csv);
    barra->addAction(previa);
    barra->addAction(imprimir);
    barra->addAction(m_hojas->menuAction());
    barra->addAction(releer);
    // Both toolbar menus open on a single click.
    for (QAction *a : {libro->menuAction(), m_hojas->menuAction()})
        if (auto *boton = qobject_cast<QToolButton *>(barra->widgetForAction(a)))
            boton->setPopupMode(QToolButton::InstantPopup);
}

void VentanaEquipo::abrirCarpeta(const QString &carpeta)
{
    // Stored as an absolute path, so the title, the label and the recent list all use one form for
    // the same folder.
    m_carpeta = QDir(carpeta).absolutePath();
    setWindowTitle(QStringLiteral("%1 — KORVA 4 Informe del equipo").arg(nombreDelEquipo(m_carpeta)));
    m_carpetaEtiqueta->setText(QStringLiteral("Carpeta de registros: %1").arg(QDir::toNativeSeparators(m_carpeta)));
    m_recientes->recordar(m_carpeta);
    // the comparison chosen in this folder, until the coach chooses "Sin comparación"
    m_comparadaCon = ajusteDeCarpeta(m_carpeta, QStringLiteral("comparacion")).toString();
    // A remembered comparison that no longer names a saved evaluation is dropped, so pagina never
    // compares against a missing one.
    if (!evaluacionesGuardadas(m_carpeta).contains(m_comparadaCon))
        m_comparadaCon.clear();
    // leer fills the current tab. If the loop then switches tabs, currentChanged fills the new
    // one. If no tab has athletes, the current tab stays.
    leer();
    // It opens on the first tab that has athletes.
    for (int i = 0; i < int(m_pestanas.size()); ++i)
        if (!equipo(i).atletas.empty()) {
            abrirPestana(i);
            break;
        }
}

void VentanaEquipo::preguntarCarpeta()
{
    const QString c =
        DialogoDeArchivos::carpetaExistente(this, QStringLiteral("Abrir la carpeta de otro equipo"), m_carpeta);
    if (!c.isEmpty())
        abrirCarpeta(c);
}

void VentanaEquipo::leer()
{
    // Only the open tab is reread now; the others are reread when they are next selected.
    for (Pestana &p : m_pestanas)
        p.leida = false;
    pagina(pestanaAbierta());
    m_copias->revisar(m_carpeta);
    // what stands in Evaluaciones and is no saved evaluation is said once
    const QStringList noSon = noSonEvaluaciones(m_carpeta);
    // The extra sentence appears only when the list is non-empty and differs from the last read,
    // so the same stray entries are not repeated on every reread.
    const bool nuevas = !noSon.isEmpty() && noSon != m_noSonEvaluaciones;
    m_noSonEvaluaciones = noSon;
    statusBar()->showMessage(
        QStringLiteral("Archivos leídos de «%1» a las %2.%3")
            .arg(QDir::toNativeSeparators(m_carpeta), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                 nuevas ? QStringLiteral(" En «%1» se deja fuera lo que no es una evaluación guardada: «%2».")
                              .arg(CarpetaEvaluaciones, noSon.join(QStringLiteral("», «")))
                        : QString()));
}

PaginaEquipo &VentanaEquipo::pagina(int i)
{
    Pestana &p = m_pestanas[std::size_t(i)];
    // Each tab's page is built once and starts with the current "valores anteriores" setting.
    if (!p.pagina) {
        // The tab's placeholder gives way to its page.
        p.pagina = new PaginaEquipo;
        p.pagina->mostrarAnteriores(m_anteriores);
        auto *lugar = new QVBoxLayout(m_pestanasWidget->widget(i));
        lugar->setContentsMargins(0, 0, 0, 0);
        lugar->addWidget(p.pagina);
    }
    if (!p.leida) {
        p.leida = true;
        // The comparison is computed against the team just read, so it matches the page's data.
        Equipo e = leerEquipo(m_carpeta, DefArchivos[std::size_t(i)]);
        std::optional<Comparacion> comparacion;
        if (!m_comparadaCon.isEmpty())
            comparacion = compararConGuardada(m_carpeta, m_comparadaCon, e);
        p.pagina->ponerEquipo(std::move(e), std::move(comparacion));
    }
    return *p.pagina;
}

int VentanaEquipo::pestanaAbierta() const
{
    return m_pestanasWidget->currentIndex();
}

void VentanaEquipo::abrirPestana(int i)
{
    m_pestanasWidget->setCurrentIndex(i);
}

Resultado VentanaEquipo::exportarLibro(const QString &ruta, bool todas)
{
    std::vector<const Equipo *> equipos;
    std::vector<const Comparacion *> comparaciones;
    // With todas false, only the open tab is exported. The two vectors stay aligned by index for
    // exportarXlsx.
    for (int i = 0; i < int(m_pestanas.size()); ++i)
        if (todas || i == pestanaAbierta()) {
            equipos.push_back(&equipo(i));
            comparaciones.push_back(comparacion(i));
        }
    return exportarXlsx(ruta, equipos, comparaciones);
}

Resultado VentanaEquipo::exportarCsv(const QString &ruta)
{
    return korva::exportarCsv(ruta, equipo(pestanaAbierta()), QLocale(), comparacion(pestanaAbierta()));
}

int VentanaEquipo::imprimirEn(QPrinter &impresora)
{
    const int i = pestanaAbierta();
    return pintarInforme(impresora, equipo(i), tablaEnOrden(i), comparacion(i));
}

void VentanaEquipo::compararCon(const QString &evaluacion)
{
    m_comparadaCon = evaluacion;
    // An empty name stores an invalid QVariant instead of an empty string. leer then rereads with
    // the new comparison.
    recordarEnCarpeta(m_carpeta, QStringLiteral("comparacion"), evaluacion.isEmpty() ? QVariant() : evaluacion);
    leer();
    statusBar()->showMessage(evaluacion.isEmpty()
                                 ? QStringLiteral("Sin comparación.")
                                 : QStringLiteral("Comparado con la evaluación «%1».").arg(evaluacion));
}

void VentanaEquipo::preguntarComparacion()
{
    const QStringList guardadas = evaluacionesGuardadas(m_carpeta);
    if (guardadas.isEmpty()) {
        decir(QStringLiteral("Todavía no hay evaluaciones guardadas en esta carpeta.\n\n"
                             "Use «Guardar evaluación…» al terminar de evaluar al equipo."));
        return;
    }
    DialogoComparacion dialogo(guardadas, m_comparadaCon, this);
    if (dialogo.exec() == QDialog::Accepted)
        compararCon(dialogo.elegida());
}

void VentanaEquipo::preguntarEvaluacion(bool nueva)
{
    const ResultadoDe<QString> r = DialogoEvaluacion::hacer(nueva, m_carpeta, this);
    // There are three outcomes: a failure; a saved evaluation, whose path is shown; or a new
    // evaluation, which rereads the folder because the tests were left blank. An empty value is
    // treated as a cancel and says nothing.
    if (!r)
        decir((nueva ? QStringLiteral("No se empezó una nueva evaluación.\nMotivo: %1")
                     : QStringLiteral("No se guardó la evaluación.\nMotivo: %1"))
                  .arg(r.razon()));
    else if (!nueva && !r.valor().isEmpty())
        statusBar()->showMessage(
            QStringLiteral("Evaluación guardada en «%1».").arg(QDir::toNativeSeparators(r.valor())));
    else if (!r.valor().isEmpty()) {
        leer();
        decir(QStringLiteral("Nueva evaluación lista: los atletas siguen, sus pruebas están en blanco.\n\nEl "
                             "trimestre queda guardado como «%1» (en «%2»); puede compararlo con «Comparar con…».")
                  .arg(etiquetaDeEvaluacion(QFileInfo(r.valor()).fileName()), QDir::toNativeSeparators(r.valor())));
    }
}

void VentanaEquipo::preguntarImportacion(bool todoElEquipo)
{
    // -1 asks the dialog for the whole team across all tabs.
    const int pestana = todoElEquipo ? -1 : pestanaAbierta();
    int primera = -1;  // the tab to show: the first that received athletes
    // Importing zero records says nothing. After an import, the window moves to the first tab that
    // received athletes, or stays on the open tab if none is reported.
    if (const ResultadoDe<int> r = DialogoImportacion::importar(m_carpeta, pestana, this, &primera); r && r.valor() > 0) {
        leer();
        abrirPestana(primera >= 0 ? primera : pestanaAbierta());
        statusBar()->showMessage(
            todoElEquipo
                ? QStringLiteral("%1 registros nuevos en las pestañas del equipo.").arg(r.valor())
                : QStringLiteral("%1 atletas importados en «%2».")
                      .arg(QString::number(r.valor()), QString::fromUtf8(DefArchivos[std::size_t(pestana)].titulo)));
    } else if (!r) {
        decir(QStringLiteral("No se importaron los atletas.\nMotivo: %1").arg(r.razon()));
    }
}

void VentanaEquipo::preguntarReunion()
{
    // An empty value means there is nothing to report.
    if (const ResultadoDe<QString> r = DialogoReunir::reunirDesde(m_carpeta, this); !r)
        decir(QStringLiteral("No se reunió nada.\nMotivo: %1").arg(r.razon()));
    else if (!r.valor().isEmpty()) {
        leer();
        statusBar()->showMessage(r.valor());
    }
}

void VentanaEquipo::tomarPrueba()
{
    // The folder is reread whatever tomarUnaPrueba returns. The tab changes only when the test's
    // file and the open file differ in esDeNivel, so a level test taken while a level tab is open
    // keeps that tab.
    const int archivo = tomarUnaPrueba(m_carpeta, this);
    leer();
    // the tab of the test's athletes, unless one of its files is already open
    if (archivo >= 0 && DefArchivos[std::size_t(pestanaAbierta())].esDeNivel() != DefArchivos[std::size_t(archivo)].esDeNivel())
        abrirPestana(archivo);
}

int VentanaEquipo::imprimirHojasEn(QPrinter &impresora)
{
    return m_hojas->imprimirEn(impresora);
}

Resultado VentanaEquipo::guardarHojas(const QString &carpeta)
{
    return m_hojas->guardarEn(carpeta);
}

QString VentanaEquipo::nombrePropuesto(const QString &extension, bool todas) const
{
    // "CD San Blas - NIVEL 2 - 2026-12-09.xlsx"
    return nombreDeSalida(m_carpeta, todas ? -1 : pestanaAbierta()) + extension;
}

void VentanaEquipo::decir(const QString &texto)
{
    // Every message goes through this modal box without an icon.
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("KORVA 4"), texto, QMessageBox::Ok, this);
    caja.exec();
}

void VentanaEquipo::preguntarLibro(bool todas)
{
    avisarDeExportacion(DialogoDeArchivos::exportar(
        this, QStringLiteral("Exportar a hoja de cálculo"), m_carpeta, nombrePropuesto(QStringLiteral(".xlsx"), todas),
        QStringLiteral("Hoja de cálculo (*.xlsx)"),
        [this, todas](const QString &ruta) { return exportarLibro(ruta, todas); }));
}

void VentanaEquipo::preguntarCsv()
{
    avisarDeExportacion(DialogoDeArchivos::exportar(
        this, QStringLiteral("Exportar CSV"), m_carpeta, nombrePropuesto(QStringLiteral(".csv"), false),
        QStringLiteral("Texto separado (*.csv)"), [this](const QString &ruta) { return exportarCsv(ruta); }));
}

void VentanaEquipo::avisarDeExportacion(const ResultadoDe<QString> &r)
{
    // An empty path means the export was cancelled, so nothing is shown.
    if (!r)
        decir(r.razon());
    else if (!r.valor().isEmpty())
        statusBar()->showMessage(QStringLiteral("Guardado en «%1».").arg(QDir::toNativeSeparators(r.valor())));
}

void VentanaEquipo::vistaPrevia()
{
    // The painting callback reads the open tab at paint time.
    InformeImpreso::vistaPrevia(this, nombreDeImpresion(), [this](QPrinter &p) { return imprimirEn(p); });
}

void VentanaEquipo::imprimir()
{
    // On success the value describes the destination; an empty value means the print was
    // cancelled.
    const ResultadoDe<QString> r =
        InformeImpreso::imprimir(this, DialogoDeArchivos::propuesta(m_carpeta, QStringLiteral("impresion")),
                                 nombreDeImpresion(), [this](QPrinter &p) { return imprimirEn(p); });
    if (!r)
        decir(QStringLiteral("No se imprimió el informe.\nMotivo: %1").arg(r.razon()));
    else if (!r.valor().isEmpty())
        statusBar()->showMessage(QStringLiteral("Informe enviado a %1.").arg(r.valor()));
}

QString VentanaEquipo::nombreDeImpresion() const
{
    // also the name a print to a file proposes
    return nombreDeSalida(m_carpeta, pestanaAbierta());
}

}  // namespace korva
