// Timings of KORVA 4: start-up to the first painted window and peak memory, each next to a
// bare Qt Widgets window started the same way, and the median time of each action.
// Run from the build folder: bench/korva4_bench. With --corto each action runs once or twice
// and only its result is checked (a test runs it so: a benchmark that no longer runs, or
// whose actions no longer do what they time, fails there); nothing is timed.
#include "pantallas/evaluacion/pantalla_evaluacion.h"
#include "programa/programa.h"
#include "equipo/exportaciones/exportar.h"
#include "equipo/familias/informe_familia.h"
#include "nucleo/calificacion/por_capacidad.h"
#include "equipo/documentos/hojas_del_equipo.h"
#include "equipo/estacion/rejilla_de_prueba.h"
#include "nucleo/informe/comparacion.h"
#include "nucleo/escritura/importacion.h"
#include "nucleo/escritura/nueva_evaluacion.h"
#include "nucleo/escritura/toma_del_equipo.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/informe/tabla_equipo.h"
#include "equipo/tabla/ventana_equipo.h"
#include "apoyo/escritorio_falso.h"
#include "apoyo/registros_ayuda.h"
#include "nucleo/calificacion/calificar_registro.h"
#include "nucleo/listas/libro_de_calculo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace korva;

namespace {

// Takes the value at index size/2 of a sorted copy: the middle one for odd counts, the upper of
// the two middle ones for even counts, and 0 for none. For {4, 1, 3} the sorted {1, 3, 4} gives 3;
// for {4, 1, 3, 2} the sorted {1, 2, 3, 4} gives 3 as well. The odd run counts passed to veces()
// below keep it the true median.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// What one start reports: ms is the wall time from launching the process to its first output line,
// kb the number the child prints after PINTADO on that line.
struct Arranque {
    double ms = 0;
    long kb = 0;
};

// One start of a program, in a scratch folder, until it reports its first paint.
Arranque arrancar(const QString &programa, const QString &carpeta)
{
    // The child runs in the folder given, so whatever it reads or leaves behind stays in that
    // scratch folder.
    QProcess p;
    p.setProgram(programa);
    p.setWorkingDirectory(carpeta);
    QElapsedTimer reloj;
    reloj.start();
    p.start();
    QByteArray salida;
    // Output is collected until it holds a newline. A 10-second wait with nothing new also ends
    // the loop, leaving the line incomplete or empty, and the check below turns that into a fatal
    // error.
    while (!salida.contains('\n') && p.waitForReadyRead(10000))
        salida += p.readAllStandardOutput();
    Arranque a;
    // The clock is read as soon as the line is in, before waiting for the child to finish, so its
    // exit is not counted.
    a.ms = reloj.nsecsElapsed() / 1e6;
    p.waitForFinished(5000);
    // The line is expected as "PINTADO <kB>"; a missing second word gives 0 through value() and
    // toLong().
    const QList<QByteArray> partes = salida.trimmed().split(' ');
    if (partes.value(0) != "PINTADO")
        qFatal("%s no pintó: %s", qPrintable(programa), salida.constData());
    a.kb = partes.value(1).toLong();
    return a;
}

// Set once from --corto in main(); read by veces() and by the short exit at the end.
bool corto = false;
// Counts the checks that passed; the short run prints it as its whole result.
int comprobadas = 0;

// A result the benchmark relies on: when it is not so, the figures would time something else.
void comprobar(bool cierto, const char *que)
{
    // qFatal ends the process, so a benchmark whose action no longer does what it times stops at
    // once instead of printing figures.
    if (!cierto)
        qFatal("el banco no mide lo que dice: %s", que);
    ++comprobadas;
}

// Runs the action n times and returns each run's duration in milliseconds, in order. In the short
// run n is held to at most 2. The clock restarts before every run, so only the action itself is
// measured.
std::vector<double> veces(int n, const std::function<void()> &accion)
{
    if (corto)
        n = qMin(n, 2);
    std::vector<double> t;
    QElapsedTimer reloj;
    for (int i = 0; i < n; ++i) {
        reloj.start();
        accion();
        t.push_back(reloj.nsecsElapsed() / 1e6);
    }
    return t;
}

// Clicks the button found by object name anywhere below w, reaching its slot as a user's click
// would.
void pulsar(QWidget *w, const char *nombre)
{
    w->findChild<QAbstractButton *>(QString::fromLatin1(nombre))->click();
}

}  // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication is built, since the platform plugin is chosen at construction. The
    // children started later inherit the environment, so neither they nor the benchmark need a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corto = QCoreApplication::arguments().contains(QStringLiteral("--corto"));
    // The helper programs are looked for next to the benchmark's own executable.
    const QString aqui = QCoreApplication::applicationDirPath();
    // Removed with everything in it when main() returns.
    QTemporaryDir carpeta;

    // Start-up, alternating the two programs so that both see the same machine.
    std::vector<double> korva, vacia, texto;
    // Memory in kB is kept as double so that mediana() serves both series.
    std::vector<double> memKorva, memVacia, memTexto;
    // 21 rounds (an odd count), or one in the short run; each round starts the three programs one
    // after the other, so all three see the same machine state.
    for (int i = 0; i < (corto ? 1 : 21); ++i) {
        // Any korva4.lock a previous start left in the folder is removed, so every start of
        // korva4_arranque finds the folder the same.
        QFile::remove(carpeta.filePath(QStringLiteral("korva4.lock")));
        const Arranque k = arrancar(aqui + QStringLiteral("/korva4_arranque"), carpeta.path());
        const Arranque v = arrancar(aqui + QStringLiteral("/ventana_vacia"), carpeta.path());
        const Arranque t = arrancar(aqui + QStringLiteral("/ventana_con_texto"), carpeta.path());
        korva.push_back(k.ms);
        vacia.push_back(v.ms);
        texto.push_back(t.ms);
        memKorva.push_back(k.kb);
        memVacia.push_back(v.kb);
        memTexto.push_back(t.kb);
    }

    // The actions, in-process, on a level screen with a full 30-record file.
    QDir::setCurrent(carpeta.path());
    {
        // The block closes the QFile before the program opens the same file.
        QFile f(QStringLiteral("nivel2.dat"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (int r = 0; r < 30; ++r) {
            // r + 1 numbers the names ATLETA 1 to ATLETA 30, each padded to 30 bytes. With six
            // 10-byte fields and 40 zero bytes that is 30 + 6 × 10 + 40 = 130 bytes per record,
            // 3900 for the file.
            QByteArray reg = QByteArray("ATLETA ").append(QByteArray::number(r + 1)).leftJustified(30, ' ');
            reg += QByteArray("10").leftJustified(10, ' ') + QByteArray("1.25").leftJustified(10, ' ')
                + QByteArray("8.5").leftJustified(10, ' ') + QByteArray("25").leftJustified(10, ' ')
                + QByteArray("26").leftJustified(10, ' ') + QByteArray("27").leftJustified(10, ' ')
                + QByteArray(40, '\0');
            f.write(reg);
        }
    }
    EscritorioFalso escritorio;
    Programa programa(escritorio);
    programa.iniciar();
    std::vector<double> crear;
    PantallaEvaluacion *n2 = nullptr;
    for (int i = 0; i < (corto ? 1 : 20); ++i) {
        // From the second round on, the previous screen is closed and pending deferred deletions
        // are run, so objects it scheduled for deletion are gone before the next mostrar() is
        // timed.
        if (n2) {
            n2->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QElapsedTimer reloj;
        // Only mostrar() is timed, not the closing above.
        reloj.start();
        n2 = qobject_cast<PantallaEvaluacion *>(programa.pantallas().mostrar(IdPantalla::NIVEL2));
        crear.push_back(reloj.nsecsElapsed() / 1e6);
    }
    // The trailing space keeps ATLETA 10 to ATLETA 19 from passing for ATLETA 1.
    comprobar(n2 && n2->libro().TablaReg()[1].campo(Campo::Nombre).startsWith(QStringLiteral("ATLETA 1 ")),
              "la pantalla NIVEL 2 con el archivo de 30 registros");
    // The file's bytes before any save, kept for the comparison after «Guardar Registro».
    const QByteArray nivel2 = leerArchivo(carpeta.filePath(QStringLiteral("nivel2.dat")));
    // 501 presses. The check after compares the screen's results with calificarRegistro() run on
    // the same field texts.
    const auto procesar = veces(501, [&] { pulsar(n2, "Command3"); });
    comprobar(n2->resultados() == calificarRegistro(DefArchivos[1], n2->textosDeCampos()),
              "«Procesar Datos» da los resultados de la calificación");
    comprobar(!n2->resultados().gradoGeneral.isEmpty(), "«Procesar Datos» da un nivel general");
    int paso = 0;
    // paso counts from 1: presses whose paso mod 58 is below 29 go forward, the others go back, so
    // the index moves in runs of up to 29 each way across the 30 records. In the short run both
    // presses, paso 1 and 2, go forward, which the check expects to leave the index at 3.
    const auto siguiente = veces(501, [&] { pulsar(n2, ++paso % 58 < 29 ? "cmdRegSiguiente" : "cmdRegAnterior"); });
    comprobar(n2->libro().IndiceReg == (corto ? 3 : 21),
              "«Registro Siguiente» y «Registro Anterior» pasan de registro");
    // Nothing has changed, so every save must leave the file byte for byte as it was read earlier.
    const auto guardar = veces(101, [&] { pulsar(n2, "cmdGuardarReg"); });
    comprobar(leerArchivo(carpeta.filePath(QStringLiteral("nivel2.dat"))) == nivel2,
              "«Guardar Registro» sin cambios deja el archivo igual");
    const auto carga = veces(301, [&] { n2->cargar(); });
    comprobar(n2->libro().leido(), "la carga lee el archivo");
    // The printed page built, up to handing it to the printer: the sheet recorded and laid
    // out on an A4 page of a PDF job.
    QTemporaryDir trabajos;
    // A new QPrinter each run, writing over the same hoja.pdf. The size check after it (over 1000
    // bytes) shows that the last run put a real page there.
    const auto imagen = veces(51, [&] {
        QPrinter pdf(QPrinter::ScreenResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setOutputFileName(trabajos.filePath(QStringLiteral("hoja.pdf")));
        pintarHoja(pdf, n2->hojaImpresa());
    });
    comprobar(QFileInfo(trabajos.filePath(QStringLiteral("hoja.pdf"))).size() > 1000, "la hoja impresa en PDF");

    // The team report over five full files (150 athletes): its start next to the evaluation
    // program's, all five tabs read, scored and shown again, and the five sheets written.
    QTemporaryDir equipoDir;
    // The one 30-record file is copied under five names, giving the team report 150 athletes.
    for (const char *nombre : {"nivel1.dat", "nivel2.dat", "nivel3.dat", "nivel4.dat", "fundamentos.dat"})
        QFile::copy(carpeta.filePath(QStringLiteral("nivel2.dat")), equipoDir.filePath(QString::fromLatin1(nombre)));
    std::vector<double> equipoInicio, evaluacionInicio;
    for (int i = 0; i < (corto ? 1 : 21); ++i) {
        // The evaluation program starts first, then the team report, in the same folder; each
        // round removes the lock file first.
        QFile::remove(equipoDir.filePath(QStringLiteral("korva4.lock")));
        evaluacionInicio.push_back(arrancar(aqui + QStringLiteral("/korva4_arranque"), equipoDir.path()).ms);
        equipoInicio.push_back(arrancar(aqui + QStringLiteral("/korva4_equipo_arranque"), equipoDir.path()).ms);
    }
    VentanaEquipo informe(equipoDir.path());
    // The window is shown and its events processed before timing, so the first run does not also
    // pay for the window's first show.
    informe.show();
    QCoreApplication::processEvents();
    // repaint() paints at once instead of queuing an update, so each tab's painting falls inside
    // the timed run.
    const auto pestanas = veces(51, [&] {
        informe.leer();
        for (int t = 0; t < 5; ++t) {  // each tab opened, its page painted
            informe.abrirPestana(t);
            informe.tabla(t)->parentWidget()->repaint();
        }
    });
    // The same reading and scoring without opening or painting tabs; the difference from the run
    // above is what showing costs.
    const auto soloLeer = veces(51, [&] {
        informe.leer();
        for (int t = 0; t < 5; ++t)
            informe.equipo(t);
    });
    for (int t = 0; t < 5; ++t)
        comprobar(informe.equipo(t).atletas.size() == 30, "cada pestaña con sus 30 atletas");
    // The 150 athletes scored each capacity on its own, as the team report scores them.
    std::vector<std::pair<int, QStringList>> hojas150;
    // The field texts are gathered once, outside the timing, each paired with the tab index that
    // selects its DefArchivos entry.
    for (int t = 0; t < 5; ++t)
        for (const Atleta &a : informe.equipo(t).atletas)
            hojas150.emplace_back(t, a.datos);
    int conPromedio = 0;
    const auto porCapacidad = veces(201, [&] {
        // Reset each run, so the check after counts only the last run.
        conPromedio = 0;
        for (const auto &[t, textos] : hojas150)
            conPromedio += !calificarPorCapacidad(DefArchivos[std::size_t(t)], textos).resultados.promedio.isEmpty();
    });
    comprobar(conPromedio > 0, "los 150 atletas calificados capacidad a capacidad");
    // A family report for each of a level's 30 athletes, with the fundamentals beside it.
    const QString familias = trabajos.filePath(QStringLiteral("familias"));
    QDir().mkpath(familias);
    // One run in the short mode, five otherwise. The count of 30 files checked after the runs
    // shows that each run writes the same 30 file names over again rather than adding new ones.
    const auto informesFamilias = veces(corto ? 1 : 5, [&] {
        const ResultadoDe<Familias> f = familiasDe(equipoDir.path(), 1, QString());
        if (!f || !guardarInformesDeFamilias(f.valor(), familias))
            qFatal("no se guardaron los informes para las familias");
    });
    comprobar(QDir(familias).entryList(QDir::Files).size() == 30, "30 informes para las familias");
    const auto xlsx = veces(51, [&] {
        if (!informe.exportarLibro(trabajos.filePath(QStringLiteral("equipo.xlsx")), true))
            qFatal("no se escribió la hoja de cálculo");
    });
    {
        const auto leido = leerLibroDeCalculo(leerArchivo(trabajos.filePath(QStringLiteral("equipo.xlsx"))),
                                              QStringLiteral("NIVEL 3 (12-14 años)"));
        // The check expects six sheets (the summary and the five tabs) and 31 rows on the level
        // sheet read: the 30 athletes and one row more.
        comprobar(leido && leido.valor().hojas.size() == 6 && leido.valor().filas.size() == 31,
                  "la hoja de cálculo con el resumen y las cinco pestañas de 30 atletas");
    }
    // Every athlete's sheet of a full file as one PDF each.
    QTemporaryDir hojasDir;
    const auto hojasPdf = veces(11, [&] {
        // Uses level file 1 of the team report; the check runs inside the timed lambda, on every
        // run.
        const ResultadoDe<int> n = guardarHojasEnPdf(informe.equipo(1), hojasDir.path());
        comprobar(n && n.valor() == 30, "30 hojas en PDF");
    });

    // Evaluations kept over time, on five full files.
    if (!guardarEvaluacion(equipoDir.path(), QStringLiteral("referencia")))
        qFatal("no se guardó la evaluación");
    // The first saved evaluation listed, after the save just above, is the reference that every
    // run compares against.
    const QString referencia = evaluacionesGuardadas(equipoDir.path()).front();
    const auto compararCinco = veces(51, [&] {
        // For each file definition, both the current team and the saved one are read again,
        // compared and made into a table; an empty table is fatal.
        for (const DefArchivo &d : DefArchivos) {
            const Equipo ahora = leerEquipo(equipoDir.path(), d);
            const Comparacion c =
                comparar(leerEquipo(carpetaDeEvaluacion(equipoDir.path(), referencia), d), ahora, referencia);
            if (tablaDeEquipo(ahora, &c).filas.empty())
                qFatal("sin atletas");
        }
    });
    QTemporaryDir evaluacionesDir;
    // A separate copy of the files, so whatever saving and starting evaluations change stays out
    // of equipoDir, whose files the grid below reads.
    for (const DefArchivo &d : DefArchivos)
        QFile::copy(equipoDir.filePath(QString::fromLatin1(d.archivo)),
                    evaluacionesDir.filePath(QString::fromLatin1(d.archivo)));
    const auto guardarUna = veces(21, [&] {
        if (!guardarEvaluacion(evaluacionesDir.path(), QString()))
            qFatal("no se guardó la evaluación");
    });
    const auto nuevaUna = veces(21, [&] {
        if (!nuevaEvaluacion(evaluacionesDir.path(), QString()))
            qFatal("no se empezó una nueva evaluación");
    });
    std::vector<AtletaImportado> treinta;
    for (int i = 1; i <= 30; ++i)
        treinta.push_back({QStringLiteral("Atleta Importado %1").arg(i), QStringLiteral("10")});
    const auto importar = veces(21, [&] {
        // The file is removed first, so every run imports the 30 names from the same starting
        // state.
        QFile::remove(evaluacionesDir.filePath(QStringLiteral("nivel1.dat")));
        const ResultadoDe<int> n = importarAtletas(evaluacionesDir.path(), DefArchivos[0], treinta);
        comprobar(n && n.valor() == 30, "30 nombres importados");
    });

    // A squad's roster of 200 rows as an .xlsx (the team's own export has the columns
    // "Nombre" and "Edad"), read and planned into the five tabs.
    Equipo doscientos;
    doscientos.archivo = DefArchivos[1];
    doscientos.estado = Equipo::Estado::Leido;
    for (int i = 1; i <= 200; ++i) {
        Atleta a;
        a.numero = i;
        // Ages are 8 + i mod 10, from 8 to 17: athlete 1 is 9 and athlete 10 is 8. Five empty
        // texts follow the name and the age.
        a.datos << QStringLiteral("Atleta Núñez %1").arg(i) << QString::number(8 + i % 10);
        for (int t = 0; t < 5; ++t)
            a.datos << QString();
        doscientos.atletas.push_back(a);
    }
    const QString rosterXlsx = evaluacionesDir.filePath(QStringLiteral("plantilla.xlsx"));
    // Written once; only the reading and planning are timed.
    if (!exportarXlsx(rosterXlsx, {&doscientos}))
        qFatal("no se escribió la plantilla");
    const auto leerPlantilla = veces(21, [&] {
        const ResultadoDe<ListaDeAtletas> lista = leerArchivoDeLista(rosterXlsx);
        comprobar(lista && lista.valor().atletas.size() == 200
                      && planearImportacion(evaluacionesDir.path(), lista.valor().atletas, DestinoDeImportacion()),
                  "la plantilla de 200 filas leída y planeada");
    });

    // The station grid of the whole squad (four full level files, 120 athletes): opened, a
    // value typed (its result shown on the athlete's own level), 120 values saved with their
    // flushes, every file at once.
    std::unique_ptr<RejillaDePrueba> rejilla;
    const auto abrirRejilla = veces(21, [&] {
        // Assigning a new grid destroys the previous one, and that happens inside the timed run.
        rejilla = std::make_unique<RejillaDePrueba>(TomaDelEquipo::abrir(equipoDir.path(), true, 1).valor());
    });
    // 120 athletes over 4 headers means four of the copied files, 30 athletes each.
    comprobar(rejilla->atletas() == 120 && rejilla->cabeceras().size() == 4, "la rejilla de 120 atletas en 4 niveles");
    int vez = 0;
    // Builds a decimal text with a comma: the integer part is 6 + (a + v) mod 4, from 6 to 9, and
    // the decimal digit is v mod 10. For example, valorDe(0, 13) gives "7,3".
    const auto valorDe = [](int a, int v) {
        return QString::number(6 + (a + v) % 4) + QLatin1Char(',') + QString::number(v % 10);
    };
    // vez % 120 walks through the athletes. vez is shared with the saves below, so the values keep
    // changing from run to run.
    const auto teclearValor = veces(101, [&] {
        if (!rejilla->tomar(vez % 120, valorDe(0, vez)))
            qFatal("no se tomó el valor");
        ++vez;
    });
    // Every run types a fresh value for all 120 athletes, then saves.
    const auto guardarPrueba = veces(corto ? 1 : 21, [&] {
        for (int a = 0; a < 120; ++a)
            rejilla->tomar(a, valorDe(a, vez));
        ++vez;
        if (!rejilla->guardar())
            qFatal("no se guardó la prueba");
    });
    for (const char *nombre : {"nivel1.dat", "nivel4.dat"}) {
        // Reads the first record (the first 130 bytes) of nivel1.dat and of nivel4.dat. nombre[5]
        // is the level digit, and in the grid nivel4's first athlete is number 90, after three
        // files of 30. vez - 1 is the value of the last save.
        const TipoReg r = TipoReg::desdeBytes(leerArchivo(equipoDir.filePath(QString::fromLatin1(nombre))).left(130));
        comprobar(sinRelleno(r.campo(Campo::Velocidad)) == valorDe(nombre[5] == '1' ? 0 : 90, vez - 1),
                  "la prueba guardada en su campo, en cada nivel");
    }
    // The grid is destroyed before the whole-squad take opens the same files.
    rejilla.reset();
    // One test for the whole squad: 120 values into the four level files, put in place together.
    const TomaDelEquipo deTodos = TomaDelEquipo::abrir(equipoDir.path(), true, 1).valor();
    const auto guardarEquipo = veces(corto ? 1 : 21, [&] {
        // One set of values per opened file, keyed by record number 1 to 30.
        TomaDelEquipo::Valores v(deTodos.tomas().size());
        for (std::size_t t = 0; t < v.size(); ++t)
            for (int n = 1; n <= 30; ++n)
                v[t][n] = QString::number(6 + (n + vez) % 4) + QLatin1Char(',') + QString::number(vez % 10);
        ++vez;
        // The save must report four entries, one per level file.
        const ResultadoDe<std::vector<int>> r = deTodos.guardar(v);
        if (!r || r.valor().size() != 4)
            qFatal("no se guardó la prueba del equipo");
    });
    // The short run stops here with the count of checks passed; no medians are printed.
    if (corto) {
        std::printf("banco corto: %d resultados comprobados\n", comprobadas);
        return 0;
    }

    // The targets printed below are only shown beside each figure; nothing fails when one is
    // missed.
    const double mk = mediana(korva), mv = mediana(vacia);
    const double rk = mediana(memKorva), rv = mediana(memVacia);
    std::printf("KORVA 4 timings (median)\n");
    std::printf("  start to first painted window   %8.1f ms   bare window %8.1f ms   ratio %.2f (target 1.15)\n", mk,
                mv, mk / mv);
    std::printf("  peak resident memory            %8.0f kB   bare window %8.0f kB   ratio %.2f (target 1.25)\n", rk,
                rv, rk / rv);
    std::printf("  (a window with one label: start %.1f ms, ratio %.2f; memory %.0f kB, ratio %.2f)\n", mediana(texto),
                mk / mediana(texto), mediana(memTexto), rk / mediana(memTexto));
    std::printf("  \"Procesar Datos\"                %8.3f ms   (target 1 ms)\n", mediana(procesar));
    std::printf("  \"Registro Siguiente\"/\"Anterior\" %8.3f ms   (target 1 ms)\n", mediana(siguiente));
    std::printf("  load of a full 30-record file   %8.3f ms   (target 1 ms)\n", mediana(carga));
    std::printf("  \"Guardar Registro\" with flush   %8.3f ms\n", mediana(guardar));
    std::printf("  \"IMPRIMIR\" printed page built    %8.3f ms   (target 50 ms)\n", mediana(imagen));
    std::printf("  a level screen built and shown  %8.3f ms\n", mediana(crear));
    std::printf("KORVA 4 Informe del equipo, five full files (150 athletes)\n");
    std::printf("  start to first painted window   %8.1f ms   evaluation program %8.1f ms   ratio %.2f (target 1.3)\n",
                mediana(equipoInicio), mediana(evaluacionInicio), mediana(equipoInicio) / mediana(evaluacionInicio));
    std::printf("  five tabs read, scored, shown   %8.3f ms   (target 20 ms)\n", mediana(pestanas));
    std::printf("  (of which read and scored      %8.3f ms)\n", mediana(soloLeer));
    std::printf("  150 scored, each capacity alone %8.3f ms   (target 5 ms)\n", mediana(porCapacidad));
    std::printf("  30 family reports, two parts    %8.3f ms   (target 1000 ms)\n", mediana(informesFamilias));
    std::printf("  the five sheets as .xlsx        %8.3f ms   (target 100 ms)\n", mediana(xlsx));
    std::printf("  30 sheets, one PDF each         %8.3f ms   (target 1000 ms)\n", mediana(hojasPdf));
    std::printf("  compare with a saved evaluation %8.3f ms   (target 20 ms)\n", mediana(compararCinco));
    std::printf("  save an evaluation, flushed     %8.3f ms   (target 200 ms)\n", mediana(guardarUna));
    std::printf("  new evaluation, flushed         %8.3f ms   (target 300 ms)\n", mediana(nuevaUna));
    std::printf("  import 30 names                 %8.3f ms   (target 50 ms)\n", mediana(importar));
    std::printf("  a 200-row .xlsx roster read and planned %8.3f ms   (target 100 ms)\n", mediana(leerPlantilla));
    std::printf("  the squad's grid (120) opened   %8.3f ms   (target 100 ms)\n", mediana(abrirRejilla));
    std::printf("  a typed value taken, result shown %6.3f ms   (target 16 ms)\n", mediana(teclearValor));
    std::printf("  120 typed in the grid and saved %8.3f ms   (target 150 ms)\n", mediana(guardarPrueba));
    std::printf("  120 values saved in four files  %8.3f ms   (target 150 ms)\n", mediana(guardarEquipo));
    return 0;
}
