// One test taken for a whole tab: how its values read, what looks wrong, a list of names and
// values, the writing of that field alone, and the recovery file. The core alone.
#include "apoyo/registros_ayuda.h"
#include "nucleo/calificacion/pruebas_en_el_nivel.h"
#include "nucleo/escritura/toma_de_prueba.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/registros/mapa_campos.h"
#include "nucleo/registros/una_copia.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace korva;

namespace {

QByteArray atleta(const QString &nombre, const QStringList &pruebas, bool fundamentos = false)
{
    TipoReg r;
    // Every record is built with the same age, "10", so only the name and the test values differ
    // between athletes.
    r.guardar(Campo::Nombre, nombre);
    r.guardar(Campo::Edad, QStringLiteral("10"));
    // When `fundamentos` is true, the fundamentals map is used instead of the level map. Value i
    // is stored under the map's entry i + 2, so the first value lands in the map's third entry. In
    // tomaEntera the second value is Ana's speed, "6.0".
    const MapaCampos &mapa = fundamentos ? mapaFundamentos() : mapaNivel();
    for (int i = 0; i < pruebas.size(); ++i)
        r.guardar(mapa[std::size_t(i + 2)], pruebas[i]);
    return r.bytes();
}

}  // namespace

class PruebaTomaDePrueba : public QObject
{
    Q_OBJECT

private slots:
    // leerValor sets the default locale for each row; resetting it to C after every test function
    // keeps an es_ES row from changing how later tests read decimals.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // What a value reads as, in the coach's locale and in C alike.
    void leerValor_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("prueba");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valida");
        // A blank entry reads as valid but has no number; the test compares that case as -1.
        QTest::addColumn<double>("numero");  // -1: blank
        QTest::addColumn<QString>("razon");
        // Every row is added twice, once in C and once in es_ES, so a value must read the same
        // whatever the default locale is.
        for (const char *locale : {"C", "es_ES"}) {
            const auto fila = [&](const char *n, const char *prueba, const char *texto, bool v, double num,
                                  const char *razon) {
                QTest::addRow("%s, %s", locale, n) << QString::fromLatin1(locale) << QString::fromUtf8(prueba)
                                                   << QString::fromUtf8(texto) << v << num << QString::fromUtf8(razon);
            };
            fila("coma", "Resistencia", "1,25", true, 1.25, "");
            fila("punto", "Resistencia", "1.25", true, 1.25, "");
            fila("en blanco", "Velocidad", "  ", true, -1, "");
            // Minutes and seconds are kept in a minutes.seconds form, not turned into decimal
            // minutes: "1:35" gives 1.35, not about 1.583.
            fila("minutos y segundos", "Resistencia", "1:35", true, 1.35, "");
            // The part after the colon must lie between 00 and 59, so "1:75" is refused.
            fila("segundos de más", "Resistencia", "1:75", false, 0, "van de 00 a 59");
            fila("letras", "Velocidad", "ocho", false, 0, "Segundos, con decimales: 8,45");
            fila("exponente", "Velocidad", "8e1", false, 0, "exponentes");
            fila("negativo", "Lagartijas", "-3", false, 0, "negativo");
            // Counts accept only whole numbers, so "25,5" is refused with a reason that mentions
            // "enteros".
            fila("cuenta con decimales", "Abdominales", "25,5", false, 0, "enteros");
            fila("cuenta entera", "Sentadillas", "18", true, 18, "");
            fila("buenos de 10", "Recepcion PIE", "7", true, 7, "");
            // The internal dribbling time takes whole seconds, so "14,2" is refused even though
            // speed times may have decimals.
            fila("conducción con décimas", "Conduccion INTERNA", "14,2", false, 0, "Segundos, enteros");
        }
    }
    void leerValor()
    {
        QFETCH(QString, locale);
        QFETCH(QString, prueba);
        QFETCH(QString, texto);
        QFETCH(bool, valida);
        QFETCH(double, numero);
        QFETCH(QString, razon);
        QLocale::setDefault(QLocale(locale));
        // A name not found among the file 1 tests is looked up again among the fundamentals. Every
        // row must then be found in one of the two, or QVERIFY fails.
        const DefPrueba *p = korva::pruebaPorNombre(DefArchivos[1], prueba);
        if (!p)
            p = korva::pruebaPorNombre(DefArchivos[ArchivoFundamentos], prueba);
        QVERIFY(p);
        const LecturaDeValor l = korva::leerValor(*p, texto);
        QCOMPARE(l.valida, valida);
        // A valid reading is checked by its number; a blank one is checked as -1.
        if (valida)
            QCOMPARE(l.numero ? *l.numero : -1.0, numero);
        else
            QVERIFY2(l.razon.contains(razon) && l.razon.contains(texto.trimmed()), qPrintable(l.razon));
    }

    void pruebaPorNombre_data()
    {
        // `pestana` indexes DefArchivos directly: 1 is the level 2 file and 4 is the fundamentals.
        QTest::addColumn<int>("pestana");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("campo");
        QTest::newRow("minúsculas") << 1 << "velocidad"
                                    << "Velocidad";
        // Matching ignores case and accents: "Recepción pie" finds the field named RePie.
        QTest::newRow("acentos") << 4 << "Recepción pie"
                                 << "RePie";
        QTest::newRow("mayúsculas") << 4 << "TIRO FRONTAL"
                                    << "TiroFrontal";
        // A test from another tab is not found; the lookup returns null, which the check below
        // turns into an empty string.
        QTest::newRow("otra pestaña") << 4 << "Velocidad"
                                      << "";
    }
    void pruebaPorNombre()
    {
        QFETCH(int, pestana);
        QFETCH(QString, nombre);
        QFETCH(QString, campo);
        const DefPrueba *p = korva::pruebaPorNombre(DefArchivos[std::size_t(pestana)], nombre);
        // A null result is compared as an empty QString, so the "otra pestaña" row expects "".
        QCOMPARE(p ? QString::fromLatin1(defCampo(p->campo).nombre) : QString(), campo);
    }

    // Soft warnings: a count above what a person does, a value far from the level's bands,
    // a grade two away from the one then; a plain value has none.
    // The station's group headings and the family report's test name, as the methodology
    // and the band tables have them: 400 m up to 11 years, 600 m from 12; the bands' ends
    // as a stopwatch reads them.
    void cabecerasDeCadaNivel_data()
    {
        // `archivo` 0 to 3 are the four levels and 4 is the fundamentals. `prueba` is the test's
        // position in that file's list.
        QTest::addColumn<int>("archivo");
        QTest::addColumn<int>("prueba");
        QTest::addColumn<QString>("cabecera");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("resistencia 1") << 0 << 0 << "NIVEL 1, de 8 a 9 años: 400 m, de 1:20 (I) a 2:11 (SN)"
                                       << "Resistencia (400 metros)";
        QTest::newRow("resistencia 2") << 1 << 0 << "NIVEL 2, de 10 a 11 años: 400 m, de 1:10 (I) a 1:41 (SN)"
                                       << "Resistencia (400 metros)";
        QTest::newRow("resistencia 3") << 2 << 0 << "NIVEL 3, de 12 a 14 años: 600 m, de 2:20 (I) a 3:01 (SN)"
                                       << "Resistencia (600 metros)";
        QTest::newRow("resistencia 4") << 3 << 0 << "NIVEL 4, de 15 a 17 años: 600 m, de 1:30 (I) a 2:01 (SN)"
                                       << "Resistencia (600 metros)";
        QTest::newRow("velocidad 3") << 2 << 1 << "NIVEL 3, de 12 a 14 años: 60 m, de 5,2 s (I) a 6,81 s (SN)"
                                     << "Velocidad (60 metros)";
        // Squats are counts, where more is better, so the header runs from a high count (I) down
        // to a low one (SN). Timed tests run the other way.
        QTest::newRow("sentadillas 1")
            << 0 << 4 << "NIVEL 1, de 8 a 9 años: repeticiones en 20 s, media de las tres de fuerza, de 25 (I) a 9 (SN)"
            << "Sentadillas en 20 segundos";
        QTest::newRow("tiro") << 4 << 5
                              << "FUNDAMENTOS TÉCNICOS: buenos de 10 entre dos conos (a 10 m hasta los 11 años, a 15 m "
                                 "desde los 12)"
                              << "Tiro con el interior";
    }
    void cabecerasDeCadaNivel()
    {
        QFETCH(int, archivo);
        QFETCH(int, prueba);
        QFETCH(QString, cabecera);
        QFETCH(QString, nombre);
        const DefArchivo &a = DefArchivos[std::size_t(archivo)];
        // The station header and the family report's name come from the same test and file pair,
        // so both must agree with the level's distance, for example 400 m in levels 1 and 2 and
        // 600 m in levels 3 and 4.
        QCOMPARE(cabeceraDelNivel(pruebasDe(a)[std::size_t(prueba)], a), cabecera);
        QCOMPARE(nombreEnElNivel(pruebasDe(a)[std::size_t(prueba)], a), nombre);
    }

    void avisos_data()
    {
        QTest::addColumn<int>("pestana");
        QTest::addColumn<QString>("prueba");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("11 buenos de 10") << 4 << "Recepcion PECHO" << 11.0 << "más de 10 buenos";
        QTest::newRow("300 lagartijas") << 1 << "Lagartijas" << 300.0 << "más repeticiones";
        QTest::newRow("velocidad de 25 s en nivel 2") << 1 << "Velocidad" << 25.0 << "mucho peor";
        QTest::newRow("55 lagartijas en nivel 2") << 1 << "Lagartijas" << 55.0 << "muy por encima";
        // In level 2, 38 push-ups raise no warning while 39 do. The margin ends between these two
        // values, and the warning quotes the band's start, "desde 30".
        QTest::newRow("38 lagartijas en nivel 2: en el margen") << 1 << "Lagartijas" << 38.0 << "";
        QTest::newRow("39 lagartijas en nivel 2") << 1 << "Lagartijas" << 39.0 << "desde 30";
        QTest::newRow("5 lagartijas en nivel 2") << 1 << "Lagartijas" << 5.0 << "muy por debajo";
        // The same 1.28 warns in level 3, whose 600 m bands start at 2:20, but not in level 2 (the
        // "1:28 en nivel 2" row). The warning bands depend on the level, not only on the test.
        QTest::newRow("1:28 en los 600 m de nivel 3") << 2 << "Resistencia" << 1.28 << "hasta 2 min 20 s";
        QTest::newRow("2:20 en nivel 3") << 2 << "Resistencia" << 2.20 << "";
        QTest::newRow("3:40 en nivel 3") << 2 << "Resistencia" << 3.40 << "mucho peor";
        QTest::newRow("1:28 en nivel 2") << 1 << "Resistencia" << 1.28 << "";
        QTest::newRow("velocidad de 4,4 s en nivel 2") << 1 << "Velocidad" << 4.4 << "mucho mejor";
        QTest::newRow("resistencia de 0,2") << 1 << "Resistencia" << 0.2 << "no parece";
        QTest::newRow("velocidad normal") << 1 << "Velocidad" << 8.5 << "";
        QTest::newRow("7 buenos") << 4 << "Tiro INTERNA" << 7.0 << "";
    }
    void avisos()
    {
        QFETCH(int, pestana);
        QFETCH(QString, prueba);
        QFETCH(double, valor);
        QFETCH(QString, aviso);
        const DefArchivo &a = DefArchivos[std::size_t(pestana)];
        // Each row must name a test that exists on its tab, because the lookup's result is used
        // directly.
        const QStringList avisos = avisosDeValor(*korva::pruebaPorNombre(a, prueba), a, valor);
        if (aviso.isEmpty())
            QCOMPARE(avisos, QStringList());
        else
            QVERIFY2(avisos.join(' ').contains(aviso), qPrintable(avisos.join(' ')));
    }

    // The grid's whole path in the core: then and now, results, a grade two away, the writing
    // of that field alone, the recovery file.
    void tomaEntera()
    {
        QTemporaryDir dir;
        // Two athletes plus a record from registroAjeno. Luis has no speed value, and the third
        // record still becomes a grid row (the check on row count below).
        QVERIFY(escribirArchivo(dir.filePath("nivel2.dat"),
                                atleta("Ana", {"1.0", "6.0", "30", "30", "30"})
                                    + atleta("Luis", {"1.25", "", "25", "26", "27"}) + registroAjeno(5)));
        // Saving an evaluation gives the grid its "antes" column: the values and grades at that
        // date.
        QVERIFY(guardarEvaluacion(dir.path(), "Inicio", QDate(2026, 9, 15)).ok());
        // This copy of the file before the save is the base for the byte-for-byte check below.
        const QByteArray antes = leerArchivo(dir.filePath("nivel2.dat"));
        const ResultadoDe<TomaDePrueba> t = TomaDePrueba::abrir(dir.path(), 1, 1);  // level 2, speed
        QVERIFY2(t.ok(), qPrintable(t.razon()));
        const TomaDePrueba &toma = t.valor();
        QCOMPARE(toma.evaluacionAntes(), QStringLiteral("2026-09-15 Inicio"));
        QCOMPARE(int(toma.filas().size()), 3);  // the record nobody wrote has a "name" too
        QCOMPARE(toma.filas()[0].antes, QStringLiteral("6.0"));
        QCOMPARE(toma.filas()[1].valor, QString());
        QVERIFY(toma.filas()[0].gradoAntes.has_value());
        // level 2 speed: 6.0 is band 1 (100, I); 9.1 and up band 5 (15, SN)
        QCOMPARE(toma.resultadoCon(0, "6,0").porcentaje, QStringLiteral("100"));
        QCOMPARE(toma.resultadoCon(0, "6,0").grado, QStringLiteral("I"));
        QCOMPARE(toma.resultadoCon(0, "9.5").grado, QStringLiteral("SN"));
        // Ana's earlier grade was I, so a 9.5 (SN) warns about the grade difference, while 6.5
        // raises no warning.
        QVERIFY(toma.avisos(0, 9.5).join(' ').contains("grados de diferencia"));
        QCOMPARE(toma.avisos(0, 6.5), QStringList());

        // The map goes from record number to typed text. Ana's "6.0" equals what is stored, so
        // only Luis's record counts as changed and the result is 1.
        const ResultadoDe<int> r = toma.guardar({{2, "8,45"}, {1, "6.0"}});
        QVERIFY2(r.ok(), qPrintable(r.razon()));
        QCOMPARE(r.valor(), 1);  // Ana's value did not change
        QByteArray esperado = antes;
        // Luis is the second record, so his record starts at byte 130 and his speed field sits 50
        // bytes into it. That is 10 bytes, padded by relleno, and every other byte must stay as in
        // `antes`.
        esperado.replace(130 + 50, 10, relleno("8,45", 10));  // Luis's speed field, nothing else
        QCOMPARE(leerArchivo(dir.filePath("nivel2.dat")), esperado);

        // the recovery file: back for the same athletes only
        QVERIFY(toma.guardarRecuperacion({{1, "7,1"}, {2, ""}}).ok());
        QCOMPARE(toma.leerRecuperacion(), (std::map<int, QString>{{1, "7,1"}, {2, ""}}));
        QByteArray otro = leerArchivo(dir.filePath("nivel2.dat"));
        // The first 30 bytes are Ana's name field. Renaming her record makes the reopened grid
        // drop record 1's recovered value and keep record 2's.
        otro.replace(0, 30, relleno("Otra", 30));
        QVERIFY(escribirArchivo(dir.filePath("nivel2.dat"), otro));
        const TomaDePrueba despues = TomaDePrueba::abrir(dir.path(), 1, 1).valor();
        QCOMPARE(despues.leerRecuperacion(), (std::map<int, QString>{{2, ""}}));
        // a recovery file changed by hand: only what a typed value could be comes back
        const QString cabecera = QString::fromUtf8(leerArchivo(despues.rutaDeRecuperacion())).section('\n', 0, 0);
        QVERIFY(escribirArchivo(despues.rutaDeRecuperacion(),
                                (cabecera
                                 + "\n2\tabc;DROP\tLuis\n2\t-999999999\tLuis\n2\t0000000000008,45\tLuis\n"
                                   "2\t8\u200b,45\tLuis\n")
                                    .toUtf8()));
        // Of the four hand-written lines, record 2 comes back with "8,45" and nothing else.
        QCOMPARE(despues.leerRecuperacion(), (std::map<int, QString>{{2, "8,45"}}));
        // and nothing but a value that passes is stored, whoever hands it over
        for (const char *malo : {"abc;DROP", "-999999999", "0000000000008,45", "\u07c8,45"})
            QVERIFY2(!despues.guardar({{2, QString::fromUtf8(malo)}}).ok(), malo);
        // and a record that changed hands since the grid opened is not written
        QVERIFY(!toma.guardar({{1, "7"}}).ok());
        toma.quitarRecuperacion();
        QVERIFY(!QFileInfo::exists(toma.rutaDeRecuperacion()));
    }

    // A list of names and values: matched by name; an unknown name, a value that does not
    // read or a name two athletes share refuse the whole list, with every reason.
    void valoresDeFilas_data()
    {
        QTest::addColumn<QList<QStringList>>("filas");
        QTest::addColumn<QString>("valores");  // "record=value ..." or the reasons expected
        QTest::addColumn<bool>("valida");
        using L = QList<QStringList>;
        // The header row is passed over, and names match regardless of case and surrounding
        // spaces. Ana and Luis are records 1 and 2.
        QTest::newRow("con cabecera") << L{{"Nombre", "Velocidad"}, {"ana", "7,1"}, {" LUIS ", "8.45"}}
                                      << "1=7,1 2=8.45" << true;
        // A blank value is accepted and stored as an empty text.
        QTest::newRow("en blanco") << L{{"Ana", ""}} << "1=" << true;
        QTest::newRow("desconocido") << L{{"Ana", "7"}, {"Nadie", "8"}} << "«Nadie»: no hay ningún atleta" << false;
        // "1:35" is not a speed value, and "Eva" names two records. Both reasons must appear in
        // the same refusal.
        QTest::newRow("ilegible y repetido") << L{{"Ana", "1:35"}, {"Eva", "8"}} << "«1:35»|dos atletas" << false;
        // A name given twice is refused, even though each value reads.
        QTest::newRow("dos veces") << L{{"Ana", "7"}, {"Ana", "8"}} << "ya tiene un valor" << false;
    }
    void valoresDeFilas()
    {
        QFETCH(QList<QStringList>, filas);
        QFETCH(QString, valores);
        QFETCH(bool, valida);
        QTemporaryDir dir;
        // Two records named Eva are what makes a name shared.
        QVERIFY(escribirArchivo(dir.filePath("nivel2.dat"),
                                atleta("Ana", {}) + atleta("Luis", {}) + atleta("Eva", {}) + atleta("Eva", {})));
        const TomaDePrueba toma = TomaDePrueba::abrir(dir.path(), 1, 1).valor();
        const ResultadoDe<std::map<int, QString>> r =
            toma.valoresDeFilas(std::vector<QStringList>(filas.begin(), filas.end()));
        QCOMPARE(r.ok(), valida);
        if (valida) {
            QStringList dados;
            // std::map iterates by record number, so the joined text is in record order.
            for (const auto &[n, v] : r.valor())
                dados << QStringLiteral("%1=%2").arg(n).arg(v);
            QCOMPARE(dados.join(' '), valores);
        } else {
            // The expected reasons are separated by "|", and each one must be in the refusal.
            for (const QString &razon : valores.split('|'))
                QVERIFY2(r.razon().contains(razon), qPrintable(r.razon()));
        }
    }

    // While the evaluation program is open, nothing is written.
    void conKorva4Abierto()
    {
        QTemporaryDir dir;
        QVERIFY(escribirArchivo(dir.filePath("nivel2.dat"), atleta("Ana", {})));
        const TomaDePrueba toma = TomaDePrueba::abrir(dir.path(), 1, 1).valor();
        // While this UnaCopia lives in the same folder, guardar must fail and leave the file as it
        // was.
        const UnaCopia korva4(dir.path());
        const ResultadoDe<int> r = toma.guardar({{1, "7"}});
        QVERIFY(!r.ok());
        QVERIFY(r.razon().contains("KORVA 4 está abierto"));
        // The file still holds exactly the bytes written before the grid opened.
        QCOMPARE(leerArchivo(dir.filePath("nivel2.dat")), atleta("Ana", {}));
    }
};

QTEST_GUILESS_MAIN(PruebaTomaDePrueba)
#include "prueba_toma_de_prueba.moc"
