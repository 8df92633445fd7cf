// The station grid of the whole squad: each athlete's result is what the screen of the
// athlete's own level shows after "Procesar Datos" with that value and the athlete's other
// stored values, for every test of the levels and of the fundamentals, at every level's band
// edges, in the coach's locale and in C; and the keyboard does the work: values and Enters
// down a column across two levels, Esc, undo and redo, a pasted column, the next test with
// the cursor kept, the warnings' line, the questions' words.
#include "pantallas/evaluacion/controles.h"
#include "apoyo/programa_prueba.h"
#include "apoyo/registros_ayuda.h"
#include "equipo/estacion/dialogo_elegir_prueba.h"
#include "equipo/estacion/rejilla_de_prueba.h"
#include "nucleo/registros/mapa_campos.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>

using namespace korva;
using P = ProgramaDePrueba;

namespace {

const IdPantalla Pantallas[] = {IdPantalla::NIVEL1, IdPantalla::NIVEL2, IdPantalla::NIVEL3, IdPantalla::nivel4,
                                IdPantalla::fundamento};

// An athlete with the other tests stored, so that every capacity can be scored.
QByteArray atletaCompleto(int pestana)
{
    TipoReg r;
    r.guardar(Campo::Nombre, QStringLiteral("Ana Peña"));
    r.guardar(Campo::Edad, QStringLiteral("10"));
    const QStringList nivel{"1.3", "8", "20", "21", "22"};
    const QStringList fundamentos{"12", "13", "7", "8", "6", "5", "9", "4"};
    const MapaCampos &mapa = pestana < 4 ? mapaNivel() : mapaFundamentos();
    for (std::size_t i = 2; i < mapa.size(); ++i)
        r.guardar(mapa[i], (pestana < 4 ? nivel : fundamentos)[int(i) - 2]);
    return r.bytes();
}

// The values tried in each test: the band edges of every level, a comma and a point.
QStringList valoresDe(const DefPrueba &p)
{
    if (p.campo == Campo::Resistencia)
        return {"1,10", "1.20", "1,25", "1,30", "1.40", "1,41", "1,50", "2", "2,01", "2.10", "2,11", "2:20", "2.35",
                "2.50", "3", "3.01", ""};
    if (p.campo == Campo::Velocidad)
        return {"5",   "5,2", "5.6", "6.0", "6,2", "6,5", "6.8", "6,81", "7", "7,1", "8",
                "8.5", "9",   "9,1", "10",  "10.1", "12", ""};
    if (p.forma == FormaDeValor::Entero && p.maximo == 10)
        return {"0", "3", "5", "7", "10", ""};
    if (p.campo == Campo::CondInterna || p.campo == Campo::CondExterna)
        return {"10", "12", "13", "17", "18", "22", "23", ""};
    return {"9", "10", "14", "15", "16", "17", "20", "24", "25", "30", "32", "40", "50", ""};
}

// A record file of athletes "Atleta 1" to "Atleta n", no test taken.
QByteArray atletasSinValores(int n)
{
    QByteArray archivo;
    for (int i = 1; i <= n; ++i) {
        TipoReg r;
        r.guardar(Campo::Nombre, QStringLiteral("Atleta %1").arg(i));
        archivo += r.bytes();
    }
    return archivo;
}

// A squad of two levels as the walk-through had it: 15 in NIVEL 2 and 7 in NIVEL 3.
void dosNiveles(const QString &carpeta)
{
    escribirArchivo(carpeta + "/nivel2.dat", atletasSinValores(15));
    QByteArray tres = atletasSinValores(22).mid(15 * 130);
    escribirArchivo(carpeta + "/nivel3.dat", tres);
}

// Answers the message boxes that open while a step runs, keeping their texts: the button
// whose text is given, or the first one.
class Respondedor : public QObject
{
public:
    explicit Respondedor(QString boton) : m_boton(std::move(boton))
    {
        connect(&m_reloj, &QTimer::timeout, this, [this] {
            if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                textos << caja->text();
                for (QAbstractButton *b : caja->buttons())
                    if (b->text() == m_boton) {
                        b->click();
                        return;
                    }
                caja->buttons().front()->click();
            }
        });
        m_reloj.start(20);
    }
    QStringList textos;

private:
    QString m_boton;
    QTimer m_reloj;
};

// Keys as a coach types them: each to the widget that has the focus (the first one opens
// the cell's editor, the rest go to it).
void teclear(const QString &texto)
{
    QTest::keyClicks(QApplication::focusWidget(), texto.left(1));
    QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
}

}  // namespace

class PruebaRejilla : public QObject
{
    Q_OBJECT

private slots:
    // what the grid remembers (the last test) goes to the tests' own settings, not the user's
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void comoLasPantallas_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("es_ES") << "es_ES";
    }
    // One athlete in each level and one in the fundamentals; every test's grid of the whole
    // squad, every value at every level's band edges, against the screen of each athlete's
    // own level.
    void comoLasPantallas()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        P p;
        const QString carpeta = QFileInfo(p.ruta("nivel1.dat")).absolutePath();
        for (int i = 0; i < 5; ++i)
            QVERIFY(escribirArchivo(p.ruta(DefArchivos[std::size_t(i)].archivo), atletaCompleto(i)));
        p.iniciarHastaInicio();
        int comparados = 0;
        for (const bool deNivel : {true, false}) {
            const auto &pruebas = pruebasDe(DefArchivos[deNivel ? 0 : 4]);
            for (int k = 0; k < int(pruebas.size()); ++k) {
                const DefPrueba &prueba = pruebas[std::size_t(k)];
                const ResultadoDe<TomaDelEquipo> toma = TomaDelEquipo::abrir(carpeta, deNivel, k);
                QVERIFY2(toma.ok(), qPrintable(toma.razon()));
                RejillaDePrueba rejilla(toma.valor());
                QCOMPARE(rejilla.atletas(), deNivel ? 4 : 1);
                QCOMPARE(rejilla.cabeceras().size(), deNivel ? 4 : 1);
                for (int a = 0; a < rejilla.atletas(); ++a) {
                    Pantalla *pantalla = p.mostrar(Pantallas[deNivel ? a : 4]);
                    const QString guardado = P::texto(pantalla, cajaDeCampo(prueba.campo))->text();
                    for (const QString &valor : valoresDe(prueba)) {
                        QVERIFY2(rejilla.tomar(a, valor), qPrintable(rejilla.mensaje()));
                        P::texto(pantalla, cajaDeCampo(prueba.campo))->setText(rejilla.valor(a));
                        P::pulsar(pantalla, "Command3");
                        const QStringList r = P::resultados(pantalla);
                        // where the screen shows nothing, the grid says why: the one test cleared
                        const QString esperado = r[prueba.capacidad].isEmpty() && r[4 + prueba.capacidad].isEmpty()
                            ? (valor.isEmpty() ? QStringLiteral("falta %1").arg(QString::fromUtf8(prueba.corto))
                                               : QStringLiteral("fuera de las bandas del nivel"))
                            : QStringLiteral("%1 %  ·  %2")
                                  .arg(r[prueba.capacidad], r[4 + prueba.capacidad].isEmpty()
                                                                ? QStringLiteral("—")
                                                                : r[4 + prueba.capacidad]);
                        QVERIFY2(rejilla.resultado(a) == esperado,
                                 qPrintable(QStringLiteral("%1, %2, «%3»: la rejilla da «%4», la pantalla «%5»")
                                                .arg(QString::fromUtf8(prueba.titulo), pantalla->objectName(), valor,
                                                     rejilla.resultado(a), esperado)));
                        ++comparados;
                    }
                    // the screen back as stored, for the next test
                    P::texto(pantalla, cajaDeCampo(prueba.campo))->setText(guardado);
                }
                rejilla.deshacer()->clear();
                toma.valor().quitarRecuperacion();
            }
        }
        QVERIFY(comparados > 350);
    }

    // A slip that reads (55 push-ups at level 2; a level-3 time typed in level 2's terms)
    // turns amber, and its reason stands in the line under the grid, typed and each time the
    // cursor comes back to it, without the mouse, in a grid of two levels.
    void avisoBajoLaRejilla_data()
    {
        QTest::addColumn<int>("primero");
        QTest::addColumn<int>("prueba");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("razon");
        QTest::addColumn<QString>("normal");
        QTest::newRow("55 lagartijas en nivel 2") << 0 << 2 << "55"
                                                  << "mejor banda de este nivel (desde 30)"
                                                  << "30";
        QTest::newRow("1:28 en los 600 m de nivel 3") << 15 << 0 << "1:28"
                                                      << "(hasta 2 min 20 s)"
                                                      << "2:30";
    }
    void avisoBajoLaRejilla()
    {
        QFETCH(int, primero);
        QFETCH(int, prueba);
        QFETCH(QString, valor);
        QFETCH(QString, razon);
        QFETCH(QString, normal);
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        QTemporaryDir dir;
        dosNiveles(dir.path());
        RejillaDePrueba rejilla(TomaDelEquipo::abrir(dir.path(), true, prueba).valor());
        rejilla.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rejilla));
        rejilla.irA(primero);
        teclear(valor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(rejilla.atletaActual(), primero + 1);
        QVERIFY2(rejilla.mensaje().contains(razon), qPrintable(rejilla.mensaje()));
        QCOMPARE(rejilla.celdaDeValor(primero)->background().color(), QColor(255, 224, 160));
        teclear(normal);  // a plain value for the next one clears the line
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!rejilla.mensaje().contains(razon));
        QTest::keyClick(rejilla.tabla(), Qt::Key_Up);
        QTest::keyClick(rejilla.tabla(), Qt::Key_Up);
        QCOMPARE(rejilla.atletaActual(), primero);
        QVERIFY2(rejilla.mensaje().startsWith(QStringLiteral("Atleta %1: ¿seguro?").arg(primero + 1)),
                 qPrintable(rejilla.mensaje()));
        QVERIFY(rejilla.mensaje().contains(razon));
        rejilla.deshacer()->clear();
        rejilla.toma().quitarRecuperacion();
    }

    // 22 values and 22 Enters across two levels, past the heading between them; the close
    // question names the test, the count and the levels; the values land in both files, that
    // field alone; Ctrl+PgDown goes on to the next test with the cursor on the same athlete.
    void todoElEquipoConElTeclado()
    {
        QTemporaryDir dir;
        dosNiveles(dir.path());
        const QByteArray antes2 = leerArchivo(dir.filePath("nivel2.dat")), antes3 = leerArchivo(dir.filePath("nivel3.dat"));
        RejillaDePrueba rejilla(TomaDelEquipo::abrir(dir.path(), true, 1).valor());
        rejilla.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rejilla));
        QCOMPARE(rejilla.cabeceras(),
                 (QStringList{"NIVEL 2, de 10 a 11 años: 60 m, de 6 s (I) a 9,1 s (SN)  ·  15 atletas",
                              "NIVEL 3, de 12 a 14 años: 60 m, de 5,2 s (I) a 6,81 s (SN)  ·  7 atletas"}));
        for (int n = 0; n < 22; ++n) {
            QCOMPARE(rejilla.atletaActual(), n);
            teclear(QStringLiteral("%1,%2").arg(QString::number(n < 15 ? 7 : 6), QString::number(n % 10)));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(rejilla.atletaActual(), 21);
        QCOMPARE(rejilla.resultado(14), QStringLiteral("50 %  ·  III"));  // 7,4 s at level 2
        QCOMPARE(rejilla.resultado(15), QStringLiteral("25 %  ·  IV"));  // 6,5 s at level 3
        QCOMPARE(rejilla.preguntaDeGuardar(), QStringLiteral("¿Guardar los 22 valores de «Velocidad» (NIVEL 2 y NIVEL 3)?"));

        // Esc asks, with those words; "Cancelar" keeps the grid and its values
        {
            Respondedor cancelar(QStringLiteral("Cancelar"));
            QTest::keyClick(rejilla.tabla(), Qt::Key_Escape);
            QCOMPARE(cancelar.textos, QStringList{rejilla.preguntaDeGuardar()});
        }
        QVERIFY(rejilla.isVisible());
        QCOMPARE(rejilla.valor(21), QStringLiteral("6,1"));
        rejilla.activateWindow();  // back from the question, as the window manager would
        QVERIFY(QTest::qWaitForWindowActive(&rejilla));

        const ResultadoDe<int> r = rejilla.guardar();
        QVERIFY2(r.ok(), qPrintable(r.razon()));
        QCOMPARE(r.valor(), 22);
        for (int n = 0; n < 22; ++n) {
            const QByteArray &antes = n < 15 ? antes2 : antes3;
            const int i = n < 15 ? n : n - 15;
            QByteArray esperado = antes.mid(i * 130, 130);
            esperado.replace(50, 10, relleno(rejilla.valor(n).toLatin1(), 10));
            QCOMPARE(leerArchivo(dir.filePath(n < 15 ? "nivel2.dat" : "nivel3.dat")).mid(i * 130, 130), esperado);
        }

        // on to the next test and back, the cursor on the same athlete; an unsaved value is asked about
        rejilla.irA(17);
        QTest::keyClick(rejilla.tabla(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(QString::fromUtf8(rejilla.toma().prueba().titulo), QStringLiteral("Lagartijas"));
        QCOMPARE(rejilla.atletaActual(), 17);
        QCOMPARE(rejilla.valor(17), QString());
        teclear(QStringLiteral("20"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        {
            Respondedor descartar(QStringLiteral("Descartar"));
            QTest::keyClick(rejilla.tabla(), Qt::Key_PageUp, Qt::ControlModifier);
            QCOMPARE(descartar.textos, QStringList{QStringLiteral("¿Guardar el valor de «Lagartijas» (NIVEL 3)?")});
        }
        QCOMPARE(QString::fromUtf8(rejilla.toma().prueba().titulo), QStringLiteral("Velocidad"));
        QCOMPARE(rejilla.atletaActual(), 18);  // where Enter had taken it
        QCOMPARE(rejilla.valor(17), QStringLiteral("6,7"));
        QCOMPARE(leerArchivo(dir.filePath("nivel3.dat")).mid(2 * 130 + 60, 10), antes3.mid(2 * 130 + 60, 10));

        // one level alone: Enter stays within it
        rejilla.filtrar(2);
        QCOMPARE(rejilla.cabeceras().size(), 1);
        QCOMPARE(rejilla.atletaActual(), 18);
        rejilla.irA(15);
        QTest::keyClick(rejilla.tabla(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(rejilla.atletaActual(), 15);
    }

    void elTecladoHaceElTrabajo()
    {
        QTemporaryDir dir;
        const QByteArray archivo = atletasSinValores(20);
        QVERIFY(escribirArchivo(dir.filePath("nivel2.dat"), archivo));
        RejillaDePrueba rejilla(TomaDePrueba::abrir(dir.path(), 1, 1).valor());
        rejilla.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rejilla));
        QTableWidget *t = rejilla.tabla();
        for (int n = 0; n < 20; ++n) {
            QCOMPARE(rejilla.atletaActual(), n);
            teclear(QStringLiteral("%1,5").arg(6 + n % 4));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        for (int n = 0; n < 20; ++n)
            QCOMPARE(rejilla.valor(n), QStringLiteral("%1,5").arg(6 + n % 4));
        QCOMPARE(rejilla.atletaActual(), 19);

        // Shift+Enter goes back; Esc leaves the cell as it was
        QTest::keyClick(t, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(rejilla.atletaActual(), 18);
        teclear(QStringLiteral("99"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(rejilla.valor(18), QStringLiteral("8,5"));

        // refused: stays on the row, says the form
        teclear(QStringLiteral("1:35"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(rejilla.atletaActual(), 18);
        QVERIFY2(rejilla.mensaje().contains("Segundos, con decimales"), qPrintable(rejilla.mensaje()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(rejilla.valor(18), QStringLiteral("8,5"));

        // undo and redo, across the grid
        QTest::keyClick(&rejilla, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rejilla.valor(19), QString());
        QTest::keyClick(&rejilla, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rejilla.valor(18), QString());
        QTest::keyClick(&rejilla, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rejilla.valor(18), QStringLiteral("8,5"));

        // a pasted column fills down from the current row, as one step to undo
        rejilla.irA(2);
        QApplication::clipboard()->setText(QStringLiteral("7,1\n7,2\n\n7,4\n"));
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE((QStringList{rejilla.valor(2), rejilla.valor(3), rejilla.valor(4), rejilla.valor(5)}),
                 (QStringList{"7,1", "7,2", "", "7,4"}));
        rejilla.deshacer()->undo();
        QCOMPARE(rejilla.valor(2), QStringLiteral("8,5"));

        // the values saved: that field of those records, all else as it was
        const ResultadoDe<int> r = rejilla.guardar();
        QVERIFY2(r.ok(), qPrintable(r.razon()));
        const QByteArray ahora = leerArchivo(dir.filePath("nivel2.dat"));
        for (int n = 0; n < 20; ++n) {
            QByteArray esperado = archivo.mid(n * 130, 130);
            if (!rejilla.valor(n).isEmpty())
                esperado.replace(50, 10, relleno(rejilla.valor(n).toLatin1(), 10));
            QCOMPARE(ahora.mid(n * 130, 130), esperado);
        }
        QVERIFY(!rejilla.hayCambios());
        QVERIFY(!QFileInfo::exists(TomaDePrueba::abrir(dir.path(), 1, 1).valor().rutaDeRecuperacion()));
    }

    // "Tomar una prueba…" from the window: a folder with nobody in the levels says so and
    // opens no grid; values a run cut off left are named with their test and count, that
    // test is proposed, and its grid offers them back.
    void abrirLaEstacion()
    {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        QVERIFY(escribirArchivo(dir.filePath("fundamentos.dat"), atletasSinValores(2)));
        {
            Respondedor si(QString{});
            QTimer::singleShot(0, [] {
                if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    d->accept();
            });
            QCOMPARE(tomarUnaPrueba(dir.path(), nullptr), -1);
            QCOMPARE(si.textos.size(), 1);
            QVERIFY2(si.textos.front().startsWith(QStringLiteral("No hay atletas en ningún nivel: no hay a quién tomarle")),
                     qPrintable(si.textos.front()));
        }
        dosNiveles(dir.path());
        {
            RejillaDePrueba cortada(TomaDelEquipo::abrir(dir.path(), true, 4).valor());
            QVERIFY(cortada.tomar(3, QStringLiteral("18")));
            QVERIFY(cortada.tomar(16, QStringLiteral("20")));
            // the grid goes as a crash would take it: its recovery files stay
        }
        DialogoElegirPrueba elegir(dir.path());
        QCOMPARE(elegir.deNivel(), true);
        QCOMPARE(elegir.prueba(), 4);
        const QString texto = elegir.findChildren<QLabel *>().last()->text();
        QVERIFY2(texto.contains(QStringLiteral("2 de «Sentadillas» (NIVEL 2 y NIVEL 3)")), qPrintable(texto));
        RejillaDePrueba rejilla(TomaDelEquipo::abrir(dir.path(), true, 4).valor());
        Respondedor recuperar(QStringLiteral("Recuperar"));
        QVERIFY(rejilla.ofrecerRecuperacion());
        QCOMPARE(recuperar.textos.size(), 1);
        QVERIFY2(recuperar.textos.front().startsWith(QStringLiteral("Hay 2 valores de «Sentadillas» (NIVEL 2 y NIVEL 3)")),
                 qPrintable(recuperar.textos.front()));
        QCOMPARE((QStringList{rejilla.valor(3), rejilla.valor(16)}), (QStringList{"18", "20"}));
        rejilla.toma().quitarRecuperacion();
        QVERIFY(TomaDelEquipo::recuperablesEn(dir.path()).empty());
        // the test taken last is the one proposed next time
        recordarPrueba(dir.path(), pruebasDe(DefArchivos[4])[2]);
        QCOMPARE(ultimaPrueba(dir.path()), std::make_pair(false, 2));
    }
};

QTEST_MAIN(PruebaRejilla)
#include "prueba_rejilla.moc"
