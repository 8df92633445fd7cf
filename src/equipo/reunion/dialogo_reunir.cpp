/*
 * Shows a merge plan and lets the coach settle each field that changed on both sides before the
 * merge writes. The constructor builds a summary sentence. For each conflict it adds a table row
 * with a combo box whose data is a Preferir value. The Reunir button stays disabled while any box
 * still holds Nadie. elegidos reads the boxes back by row. reunirDesde chains the steps: choose
 * the source, plan the merge, run this dialog, merge, and build the status message.
 */
#include "equipo/reunion/dialogo_reunir.h"

#include "equipo/comun/dialogo_de_archivos.h"
#include "nucleo/calificacion/pruebas.h"
#include "nucleo/escritura/toma_del_equipo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// Column indexes of the conflict table; Columnas is their count, and ColQueda holds a combo box
// instead of text.
enum Columna { ColArchivo, ColAtleta, ColPrueba, ColEste, ColOtro, ColQueda, Columnas };

QString conFecha(const QString &valor, const QDateTime &fecha)
{
    // The date of the value's file, as day, abbreviated Spanish month and hour:minute, follows the
    // value after three spaces.
    return QStringLiteral("%1   (%2)").arg(valor, QLocale(QLocale::Spanish).toString(fecha, QStringLiteral("d MMM HH:mm")));
}

}  // namespace

DialogoReunir::DialogoReunir(const QString &origen, const PlanDeReunion &plan, QWidget *padre)
    : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Reunir"));
    auto *v = new QVBoxLayout(this);
    // An empty origen means the conflict copies beside the records are the source.
    const QString deDonde = origen.isEmpty() ? QStringLiteral("las copias en conflicto de esta carpeta")
                                             : QStringLiteral("«%1»").arg(QDir::toNativeSeparators(origen));
    auto *resumen = new QLabel(
        QStringLiteral("De %1 se toman %2 y %3%4.%5")
            .arg(deDonde, enNumero(plan.valoresTomados, QStringLiteral("valor"), QStringLiteral("valores")),
                 enNumero(plan.atletasNuevos, QStringLiteral("atleta nuevo"), QStringLiteral("atletas nuevos")),
                 plan.archivosCambiados.isEmpty() ? QString()
                                                  : QStringLiteral(", en %1").arg(plan.archivosCambiados.join(QStringLiteral(", "))),
                 plan.base.isEmpty() ? QStringLiteral(" No hay evaluación guardada: sin una base común, un valor que "
                                                      "difiere en los dos lados es un conflicto.")
                                     : QStringLiteral(" La base común es la evaluación «%1».").arg(plan.base)),
        this);
    resumen->setWordWrap(true);
    v->addWidget(resumen);
    if (!plan.conflictos.empty()) {
        auto *explica = new QLabel(
            plan.conflictos.size() == 1
                ? QStringLiteral("<b>Un valor cambió en los dos lados.</b> Elija cuál se queda:")
                : QStringLiteral("<b>%1 valores cambiaron en los dos lados.</b> Elija cuál se queda en cada uno:")
                      .arg(plan.conflictos.size()),
            this);
        v->addWidget(explica);
        m_conflictos = new QTableWidget(int(plan.conflictos.size()), Columnas, this);
        m_conflictos->setHorizontalHeaderLabels({QStringLiteral("Nivel"), QStringLiteral("Atleta"), QStringLiteral("Prueba"),
                                                 QStringLiteral("Aquí"), QStringLiteral("En la copia"),
                                                 QStringLiteral("Se queda")});
        m_conflictos->verticalHeader()->hide();
        m_conflictos->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (int f = 0; f < int(plan.conflictos.size()); ++f) {
            const ConflictoDeCampo &c = plan.conflictos[std::size_t(f)];
            // A field with no test definition is labelled as the age.
            const DefPrueba *prueba = pruebaDeCampo(c.campo);
            const QStringList textos{QString::fromUtf8(DefArchivos[std::size_t(c.archivo)].titulo), c.nombre,
                                     prueba ? QString::fromUtf8(prueba->titulo) : QStringLiteral("Edad"),
                                     conFecha(c.este, c.fechaEste), conFecha(c.otro, c.fechaOtro)};
            for (int k = 0; k < textos.size(); ++k)
                m_conflictos->setItem(f, k, new QTableWidgetItem(textos[k]));
            auto *queda = new QComboBox(m_conflictos);
            // The first entry, Nadie, forces an explicit choice; each entry's data is the Preferir
            // value cast to int and is read back in elegidos.
            queda->addItem(QStringLiteral("Elija…"), int(Preferir::Nadie));
            queda->addItem(QStringLiteral("El de aquí: %1").arg(c.este), int(Preferir::Este));
            queda->addItem(QStringLiteral("El de la copia: %1").arg(c.otro), int(Preferir::Otro));
            queda->setAccessibleName(QStringLiteral("Qué valor de %1 se queda").arg(c.nombre));
            m_conflictos->setCellWidget(f, ColQueda, queda);
            m_elecciones.push_back(queda);
        }
        m_conflictos->resizeColumnsToContents();
        m_conflictos->horizontalHeader()->setStretchLastSection(true);
        v->addWidget(m_conflictos, 1);
    }
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *hacer = botones->addButton(QStringLiteral("&Reunir"), QDialogButtonBox::AcceptRole);
    // Reunir is enabled only when no box holds Nadie; with no conflicts the loop is empty, so the
    // button is enabled from the start.
    const auto revisar = [this, hacer] {
        bool todos = true;
        for (const QComboBox *c : m_elecciones)
            todos = todos && c->currentData().toInt() != int(Preferir::Nadie);
        hacer->setEnabled(todos);
        hacer->setToolTip(todos ? QString() : QStringLiteral("Elija qué valor se queda en cada conflicto"));
    };
    for (QComboBox *c : m_elecciones)
        connect(c, &QComboBox::currentIndexChanged, this, revisar);
    // Run once so the button's initial state is right before any box changes.
    revisar();
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(botones);
    // A smaller window is enough when only the summary is shown.
    resize(plan.conflictos.empty() ? QSize(560, 160) : QSize(980, 420));
}

std::map<std::size_t, Preferir> DialogoReunir::elegidos() const
{
    std::map<std::size_t, Preferir> e;
    // Keys run from 0 to n-1 in table-row order, which is the order of plan.conflictos, so each
    // choice matches its conflict by index.
    for (std::size_t i = 0; i < m_elecciones.size(); ++i)
        e[i] = Preferir(m_elecciones[i]->currentData().toInt());
    return e;
}

ResultadoDe<QString> DialogoReunir::reunirDesde(const QString &carpeta, QWidget *padre)
{
    using R = ResultadoDe<QString>;
    QString origen;
    const QStringList copias = copiasEnConflicto(carpeta);
    // When copies exist, the coach chooses between them and another folder; Cancel or closing the
    // box returns success with an empty message, meaning nothing was done.
    if (!copias.isEmpty()) {
        QMessageBox pregunta(QMessageBox::Question, QStringLiteral("Reunir"),
                             QStringLiteral("Junto a los registros hay %1 copias en conflicto que dejó la "
                                            "sincronización con otro portátil:\n• %2\n\n¿Reunirlas, o reunir la "
                                            "carpeta de otro portátil?")
                                 .arg(QString::number(copias.size()), copias.join(QStringLiteral("\n• "))),
                             QMessageBox::Cancel, padre);
        QPushButton *estas = pregunta.addButton(QStringLiteral("Reunir las copias"), QMessageBox::AcceptRole);
        QPushButton *otra = pregunta.addButton(QStringLiteral("Otra carpeta…"), QMessageBox::ActionRole);
        pregunta.setDefaultButton(estas);
        pregunta.exec();
        if (pregunta.clickedButton() != estas && pregunta.clickedButton() != otra)
            return R::exito(QString());
        if (pregunta.clickedButton() == otra)
            origen = QStringLiteral("?");
    }
    if (copias.isEmpty() || origen == QLatin1String("?")) {
        // Without copies, or after "Otra carpeta…", a folder picker opens at the team folder, and
        // an empty answer counts as a cancel.
        origen = DialogoDeArchivos::carpetaExistente(
            padre, QStringLiteral("La carpeta del equipo en el otro portátil (o en la memoria USB)"), carpeta);
        if (origen.isEmpty())
            return R::exito(QString());
    }
    // The plan is made before the dialog so the coach sees what would change; a planning failure
    // is returned with its reason.
    const ResultadoDe<PlanDeReunion> plan = planearReunion(carpeta, origen);
    if (!plan)
        return R::falla(plan);
    DialogoReunir dialogo(origen, plan.valor(), padre);
    if (dialogo.exec() != QDialog::Accepted)
        return R::exito(QString());
    // Passes Preferir::Nadie together with the per-conflict choices, which accepting required to
    // be Este or Otro.
    const ResultadoDe<PlanDeReunion> hecho = reunir(carpeta, origen, Preferir::Nadie, dialogo.elegidos());
    if (!hecho)
        return R::falla(hecho);
    // The message counts what the merge took and, when it handled copies, says they now lie in
    // CarpetaReunidos.
    return R::exito(QStringLiteral("Reunido: %1 y %2 de la copia%3.")
                        .arg(enNumero(hecho.valor().valoresTomados, QStringLiteral("valor"), QStringLiteral("valores")),
                             enNumero(hecho.valor().atletasNuevos, QStringLiteral("atleta nuevo"),
                                      QStringLiteral("atletas nuevos")),
                             hecho.valor().copias.isEmpty()
                                 ? QString()
                                 : QStringLiteral("; las copias en conflicto quedan en «%1»").arg(CarpetaReunidos)));
}

}  // namespace korva
