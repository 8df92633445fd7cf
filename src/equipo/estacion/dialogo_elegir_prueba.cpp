/*
 * Lets the user pick one test to take for the whole squad, then runs it. One combo box lists every
 * level test and then every fundamentals test. Each item carries a QPoint whose x is 1 for level
 * tests and 0 for fundamentals, and whose y is the test's index; deNivel and prueba read the
 * current item back from it. Athlete counts per record file are read once, on construction.
 * tomarUnaPrueba runs the dialog, opens the take, remembers the test per folder and shows the
 * grid.
 */
#include "equipo/estacion/dialogo_elegir_prueba.h"

#include "equipo/comun/ajustes_de_carpeta.h"
#include "equipo/estacion/preguntas_de_la_estacion.h"
#include "equipo/estacion/rejilla_de_prueba.h"
#include "nucleo/escritura/importacion.h"
#include "nucleo/informe/equipo.h"
#include "nucleo/registros/tipo_reg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace korva {

namespace {

const QString ClaveDePrueba = QStringLiteral("estacion/prueba");

const DefArchivo &deUnNivel(bool deNivel)
{
    // Level tests are read from the first record file and fundamentals tests from
    // ArchivoFundamentos.
    return DefArchivos[deNivel ? 0 : std::size_t(ArchivoFundamentos)];
}

}  // namespace

void recordarPrueba(const QString &carpeta, const DefPrueba &prueba)
{
    // The field's name is stored rather than the test's position; ultimaPrueba finds the position
    // again by matching that name.
    recordarEnCarpeta(carpeta, ClaveDePrueba, QString::fromLatin1(defCampo(prueba.campo).nombre));
}

std::pair<bool, int> ultimaPrueba(const QString &carpeta)
{
    const QString campo = ajusteDeCarpeta(carpeta, ClaveDePrueba).toString();
    // Level tests are searched before fundamentals and the first match wins. An empty or unknown
    // setting falls through to the first level test.
    for (const bool deNivel : {true, false}) {
        const auto &pruebas = pruebasDe(deUnNivel(deNivel));
        for (std::size_t p = 0; p < pruebas.size(); ++p)
            if (QString::fromLatin1(defCampo(pruebas[p].campo).nombre) == campo)
                return {deNivel, int(p)};
    }
    return {true, 0};
}

DialogoElegirPrueba::DialogoElegirPrueba(const QString &carpeta, QWidget *padre) : QDialog(padre), m_carpeta(carpeta)
{
    setWindowTitle(QStringLiteral("Tomar una prueba"));
    // Each record file is read from disk here, once; mostrarForma only reuses these counts when
    // the selection changes.
    for (std::size_t i = 0; i < DefArchivos.size(); ++i)
        m_atletas[i] = int(leerEquipo(carpeta, DefArchivos[i]).atletas.size());
    auto *v = new QVBoxLayout(this);
    auto *texto = new QLabel(QStringLiteral("Una prueba para todo el equipo, sea cual sea su edad, como en una "
                                            "estación: escriba el valor de cada uno y pulse Intro para pasar al "
                                            "siguiente. Cada atleta se califica con las bandas de su nivel."),
                             this);
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto *formulario = new QFormLayout;
    m_prueba = new QComboBox(this);
    for (const bool deNivel : {true, false}) {
        const auto &pruebas = pruebasDe(deUnNivel(deNivel));
        // The item's data identifies the test, not its row, because the separator takes a row of
        // its own; lookups use findData for the same reason.
        for (std::size_t p = 0; p < pruebas.size(); ++p)
            m_prueba->addItem(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(pruebas[p].titulo),
                                                            deNivel ? QStringLiteral("niveles")
                                                                    : QStringLiteral("fundamentos")),
                              QVariant::fromValue(QPoint(deNivel ? 1 : 0, int(p))));
        // Level tests are added first, so the only separator falls between the two groups.
        if (deNivel)
            m_prueba->insertSeparator(m_prueba->count());
    }
    m_forma = new QLabel(this);
    m_forma->setWordWrap(true);
    formulario->addRow(QStringLiteral("P&rueba:"), m_prueba);
    formulario->addRow(QString(), m_forma);
    v->addLayout(formulario);
    // what a run cut off left, test by test: named, counted, and the first one proposed
    const auto recuperables = TomaDelEquipo::recuperablesEn(carpeta);
    QStringList cuales;
    for (const auto &r : recuperables) {
        cuales << QStringLiteral("%1 de «%2» (%3)")
                      .arg(QString::number(r.valores),
                           QString::fromUtf8(pruebasDe(deUnNivel(r.deNivel))[std::size_t(r.prueba)].titulo),
                           enUnaLista(r.archivos));
        // The item is found by its data and its caption gains the unsaved count. For example, 3
        // values add " — 3 sin guardar" after the title and group.
        const int i = m_prueba->findData(QVariant::fromValue(QPoint(r.deNivel ? 1 : 0, r.prueba)));
        m_prueba->setItemText(i, QStringLiteral("%1 — %2 sin guardar").arg(m_prueba->itemText(i), QString::number(r.valores)));
    }
    if (!cuales.isEmpty()) {
        auto *aviso = new QLabel(QStringLiteral("Hay valores escritos y no guardados (el programa se cerró antes): "
                                                "%1. Al abrir esa prueba se le ofrecen de nuevo.")
                                     .arg(enUnaLista(cuales)),
                                 this);
        aviso->setWordWrap(true);
        aviso->setStyleSheet(QStringLiteral("color: #965000; font-weight: bold"));
        v->addWidget(aviso);
    }
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Tomar la prueba"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(botones);
    connect(m_prueba, &QComboBox::currentIndexChanged, this, &DialogoElegirPrueba::mostrarForma);
    // A test with values left over wins over the remembered one; when several have them, the first
    // is chosen.
    const auto [deNivel, prueba] = recuperables.empty()
        ? ultimaPrueba(carpeta)
        : std::make_pair(recuperables.front().deNivel, recuperables.front().prueba);
    elegir(deNivel, prueba);
    // This is called directly because when elegir leaves the index at 0, no currentIndexChanged is
    // emitted and the label would stay empty.
    mostrarForma();
    setMinimumWidth(520);
}

void DialogoElegirPrueba::elegir(bool deNivel, int prueba)
{
    // findData gives -1 for a test that is not listed; qMax turns that into the first item instead
    // of clearing the selection.
    m_prueba->setCurrentIndex(qMax(0, m_prueba->findData(QVariant::fromValue(QPoint(deNivel ? 1 : 0, prueba)))));
}

void DialogoElegirPrueba::mostrarForma()
{
    const DefPrueba &p = pruebasDe(deUnNivel(deNivel()))[std::size_t(prueba())];
    QStringList donde;
    int total = 0;
    // Only record files of the selected group that have athletes count. For example, two level
    // files with 12 and 9 athletes give a total of 21 and are both listed, while a total of 0
    // gives the "No hay atletas" line.
    for (std::size_t i = 0; i < DefArchivos.size(); ++i)
        if (DefArchivos[i].esDeNivel() == deNivel() && m_atletas[i] > 0) {
            total += m_atletas[i];
            donde << QStringLiteral("%1 en %2").arg(QString::number(m_atletas[i]), nombreCortoDe(DefArchivos[i]));
        }
    m_forma->setText(QStringLiteral("Se escribe: %1.\n%2")
                         .arg(QString::fromUtf8(p.ayuda),
                              total == 0 ? QStringLiteral("No hay atletas en %1 de esta carpeta.")
                                               .arg(deNivel() ? QStringLiteral("los niveles")
                                                              : QStringLiteral("los fundamentos"))
                                         : QStringLiteral("Atletas: %1.").arg(enUnaLista(donde))));
}

bool DialogoElegirPrueba::deNivel() const
{
    return m_prueba->currentData().toPoint().x() == 1;
}

int DialogoElegirPrueba::prueba() const
{
    return m_prueba->currentData().toPoint().y();
}

int tomarUnaPrueba(const QString &carpeta, QWidget *padre)
{
    DialogoElegirPrueba elegir(carpeta, padre);
    if (elegir.exec() != QDialog::Accepted)
        return -1;
    const ResultadoDe<TomaDelEquipo> toma = TomaDelEquipo::abrir(carpeta, elegir.deNivel(), elegir.prueba());
    if (!toma) {
        QMessageBox::warning(padre, QStringLiteral("KORVA 4"),
                             QStringLiteral("No se puede tomar la prueba.\nMotivo: %1").arg(toma.razon()));
        return -1;
    }
    // The test is remembered as soon as the take opens, before the empty check, so even an empty
    // test is proposed next time.
    recordarPrueba(carpeta, toma.valor().prueba());
    // a grid never opens empty without saying why
    if (toma.valor().atletas() == 0) {
        QMessageBox::information(
            padre, QStringLiteral("KORVA 4"),
            QStringLiteral("No hay atletas en %1: no hay a quién tomarle «%2».\n\nImporte la plantilla (Archivo ▸ "
                           "Importar la plantilla…) o escriba los atletas en KORVA 4.")
                .arg(elegir.deNivel() ? QStringLiteral("ningún nivel") : QStringLiteral("los fundamentos"),
                     QString::fromUtf8(toma.valor().prueba().titulo)));
        return -1;
    }
    // If the folder is not free, its reason becomes the grid's read-only notice; a free folder
    // passes an empty string and the grid is editable.
    const ::korva::Resultado libre = carpetaLibre(carpeta, 0);
    RejillaDePrueba rejilla(toma.valor(), libre ? QString() : libre.razon(), padre);
    // The offer is deferred until the grid's own event loop runs, so the recovery question comes
    // over the open grid; exec blocks until the grid closes.
    QTimer::singleShot(0, &rejilla, [&rejilla] { rejilla.ofrecerRecuperacion(); });
    rejilla.exec();
    // After the grid closes, the first take with rows gives the file index, whether or not
    // anything was saved.
    for (const TomaDePrueba &t : rejilla.toma().tomas())
        if (!t.filas().empty())
            return t.indiceArchivo();
    return -1;
}

}  // namespace korva
