/*
 * Checks scoring by capacity against the whole-sheet scoring of calificarRegistro, in the C and
 * es_ES locales. It also covers what each capacity gives on its own when another cannot be scored,
 * reading stopwatch times into the stored minutes-and-seconds text, and wording values and changes
 * in each test's unit. Each sheet is built with hoja, and its level definition is taken from
 * DefArchivos by index. Results are compared as string lists through deResultados. cleanup puts
 * the default locale back to C after each test function, so a locale set by one test does not
 * carry into the next.
 */
#include "nucleo/calificacion/calificar_registro.h"
#include "nucleo/calificacion/conversiones.h"
#include "nucleo/calificacion/por_capacidad.h"
#include "nucleo/calificacion/pruebas.h"
#include "apoyo/resultados_ayuda.h"

#include <QtTest>

using namespace korva;

namespace {

// Name and age, then the tests.
QStringList hoja(const QStringList &pruebas)
{
    // The test values start at index 2 of the sheet; e.g. hoja({"1,3", "5"}) gives {"Ana", "10",
    // "1,3", "5"}.
    return QStringList{"Ana", "10"} + pruebas;
}

const DefArchivo &archivo(int i)
{
    // The int index is converted to size_t for DefArchivos; callers pass levels 0 to 3 and
    // ArchivoFundamentos.
    return DefArchivos[std::size_t(i)];
}

}  // namespace

class PruebaPorCapacidad : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Wherever every value reads and falls in a band, each capacity alone gives exactly what
    // "Procesar Datos" gives for the whole sheet, in both locales: every value of the
    // band edges and around them, for every level and the fundamentals.
    void igualQueLaPantalla_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("es_ES") << "es_ES";
    }
    void igualQueLaPantalla()
    {
        QFETCH(QString, locale);
        // The value lists mix ',' and '.', so each default locale is fed both separators.
        QLocale::setDefault(QLocale(locale));
        // The times sit on and around band edges; cadaCapacidadSola shows "1,40" in the fourth
        // band of level 2 and "1,41" in the fifth.
        const QStringList tiempos{"0,5", "1,10", "1,2", "1.30", "1,35", "1,40", "1.41", "2,00", "2,10", "2,11",
                                  "2,35", "2,50", "3,00", "3,01", "4"};
        const QStringList velocidades{"4", "5,0", "5.2", "5,6", "6", "6,2", "6.5", "6,8", "6,81", "7", "8", "9.0",
                                      "9,1", "10", "10,1", "12"};
        // "24.5" is a count with a fraction, mixed in among the whole counts.
        const QStringList cuentas{"0", "9", "10", "14", "15", "16", "20", "24", "25", "27", "30", "32", "35", "40",
                                  "24.5"};
        int comparadas = 0;
        // Four level files, each with 15 times and 16 speeds, give 240 sheets per level and 960 in
        // all before gaps are skipped.
        for (int n = 0; n < 4; ++n)
            for (int i = 0; i < tiempos.size(); ++i)
                for (int j = 0; j < velocidades.size(); ++j) {
                    // The three counts use different strides, (i+j), (2i+j) and (i+3j) mod 15, so
                    // they do not move together; e.g. i=1, j=2 picks cuentas[3], [7] and [4]? No:
                    // it picks indices 3, 4 and 7, giving "14", "15" and "24".
                    const QStringList t = hoja({tiempos[i], velocidades[j], cuentas[(i + j) % cuentas.size()],
                                                cuentas[(2 * i + j) % cuentas.size()],
                                                cuentas[(i + 3 * j) % cuentas.size()]});
                    const TipoResultados pantalla = calificarRegistro(archivo(n), t);
                    const CalificacionPorCapacidad sola = calificarPorCapacidad(archivo(n), t);
                    // An empty general grade marks a gap in the whole-sheet result. In that case
                    // endurance or speed must lack a percentage, and the sheet is not counted.
                    if (pantalla.gradoGeneral.isEmpty()) {
                        // a gap: that capacity alone has none, and says why
                        QVERIFY(sola.resultados.porcentaje[0].isEmpty() || sola.resultados.porcentaje[1].isEmpty());
                        continue;
                    }
                    QCOMPARE(deResultados(sola.resultados), deResultados(pantalla));
                    ++comparadas;
                }
        // Fundamentals sheets hold two conduction times followed by six scores from buenos, with
        // mixed strides. That gives 9 × 8 = 72 sheets, all compared with no gap check.
        const QStringList buenos{"0", "1", "2", "3", "5", "7", "8", "10"};
        const QStringList conduccion{"5", "10", "12", "13", "15", "17", "18", "20", "25"};
        for (int i = 0; i < conduccion.size(); ++i)
            for (int j = 0; j < buenos.size(); ++j) {
                const QStringList t = hoja({conduccion[i], conduccion[(i + j) % conduccion.size()], buenos[j],
                                            buenos[(j + 1) % buenos.size()], buenos[(j + i) % buenos.size()],
                                            buenos[(2 * j) % buenos.size()], buenos[(i * j) % buenos.size()],
                                            buenos[(j + 5) % buenos.size()]});
                QCOMPARE(deResultados(calificarPorCapacidad(archivo(ArchivoFundamentos), t).resultados),
                         deResultados(calificarRegistro(archivo(ArchivoFundamentos), t)));
                ++comparadas;
            }
        // This keeps the sweep from quietly shrinking: 960 level sheets plus 72 fundamentals must
        // give more than 800 comparisons, so at most 231 level sheets may be gaps.
        QVERIFY(comparadas > 800);
    }

    // One capacity that cannot be scored leaves the others their result, and says why.
    void cadaCapacidadSola_data()
    {
        // The column is an index into DefArchivos: 0 is level 1, 1 is level 2, 2 is level 3.
        QTest::addColumn<int>("archivo");
        QTest::addColumn<QStringList>("pruebas");
        // Positions 0 to 2 hold the percentage of each capacity (endurance, speed, counts) and
        // positions 4 to 6 hold its grade. In every row here, positions 3 and 7 stay empty.
        QTest::addColumn<QStringList>("esperados");
        // One reason per capacity, empty when that capacity scored.
        QTest::addColumn<QStringList>("porQue");

        const QStringList nada{"", "", ""};
        QTest::newRow("sólo la velocidad") << 1 << QStringList{"", "8,45", "", "", ""}
                                           << QStringList{"", "25", "", "", "", "IV", "", ""}
                                           << QStringList{"falta Resistencia", "",
                                                          "faltan Lagartijas, Abdominales y Sentadillas"};
        QTest::newRow("resistencia en blanco, el resto entero")
            << 1 << QStringList{"", "8.5", "25", "26", "27"} << QStringList{"", "25", "75", "", "", "IV", "II", ""}
            << QStringList{"falta Resistencia", "", ""};
        QTest::newRow("velocidad ilegible") << 1 << QStringList{"1,25", "8s", "25", "26", "27"}
                                            << QStringList{"50", "", "75", "", "III", "", "II", ""}
                                            << QStringList{"", "no se lee Velocidad", ""};
        // In each "hueco" row, a value reads correctly but falls between two bands. Only that
        // capacity gets "fuera de las bandas del nivel", and the others still score.
        QTest::newRow("resistencia en el hueco de nivel 1")
            << 0 << QStringList{"2.105", "7", "25", "25", "25"} << QStringList{"", "100", "100", "", "", "I", "I", ""}
            << QStringList{"fuera de las bandas del nivel", "", ""};
        QTest::newRow("velocidad en el hueco de nivel 3")
            << 2 << QStringList{"2,2", "6,805", "32", "32", "32"}
            << QStringList{"100", "", "100", "", "II", "", "I", ""}
            << QStringList{"", "fuera de las bandas del nivel", ""};
        // Together with the next row, this pins the edge: in level 2, 1,40 gives 25 and IV, while
        // 1,41 gives 15 and SN.
        QTest::newRow("cotas: 1,41 es la quinta banda de nivel 2")
            << 1 << QStringList{"1,41", "", "", "", ""} << QStringList{"15", "", "", "", "SN", "", "", ""}
            << QStringList{"", "falta Velocidad", "faltan Lagartijas, Abdominales y Sentadillas"};
        QTest::newRow("cotas: 1,40 es la cuarta") << 1 << QStringList{"1,40", "", "", "", ""}
                                                  << QStringList{"25", "", "", "", "IV", "", "", ""}
                                                  << QStringList{"", "falta Velocidad",
                                                                 "faltan Lagartijas, Abdominales y Sentadillas"};
        QTest::newRow("falta una cuenta") << 3 << QStringList{"1,3", "5", "40", "", "40"}
                                          << QStringList{"100", "100", "", "", "I", "I", "", ""}
                                          << QStringList{"", "", "falta Abdominales"};
        // The counts capacity is refused with its own reason, while endurance and speed still
        // score 100.
        QTest::newRow("cuentas que desbordan 16 bits")
            << 0 << QStringList{"1,2", "7", "30000", "30000", "30000"}
            << QStringList{"100", "100", "", "", "I", "I", "", ""}
            << QStringList{"", "", "las cuentas no caben en el cálculo"};
        QTest::newRow("fundamentos: sólo la conducción")
            << ArchivoFundamentos << QStringList{"12", "13", "", "", "", "", "", ""}
            << QStringList{"75", "", "", "", "II", "", "", ""}
            << QStringList{"", "faltan Rec. pecho, Rec. muslo y Rec. pie",
                           "faltan Tiro interna, Tiro externa y Tiro frontal"};
        // Reception scores 20 but gets no grade, so a percentage can appear with an empty grade
        // beside it.
        QTest::newRow("fundamentos: recepción de 20, sin grado, y tiro entero")
            << ArchivoFundamentos << QStringList{"", "15", "2", "2", "2", "10", "10", "10"}
            << QStringList{"", "20", "100", "", "", "", "I", ""}
            << QStringList{"falta Cond. interna", "", ""};
        QTest::newRow("fundamentos: un tiro ilegible")
            << ArchivoFundamentos << QStringList{"10", "10", "7", "7", "7", "7", "x", "7"}
            << QStringList{"100", "70", "", "", "I", "III", "", ""} << QStringList{"", "", "no se lee Tiro externa"};
    }
    void cadaCapacidadSola()
    {
        QFETCH(int, archivo);
        QFETCH(QStringList, pruebas);
        QFETCH(QStringList, esperados);
        QFETCH(QStringList, porQue);
        // Every row runs under both locales against the same expected strings, so percentages,
        // grades and reasons must not depend on the default locale.
        for (const char *locale : {"C", "es_ES"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            const CalificacionPorCapacidad c = calificarPorCapacidad(DefArchivos[std::size_t(archivo)], hoja(pruebas));
            QCOMPARE(deResultados(c.resultados), esperados);
            QCOMPARE((QStringList{c.porQue[0], c.porQue[1], c.porQue[2]}), porQue);
        }
    }

    // An endurance time as a stopwatch shows it, kept as the screens read it.
    void minutosYSegundos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("guardado");  // empty: refused
        QTest::addColumn<QString>("razon");
        // marca is the decimal mark passed as a QChar. A colon, an apostrophe or a trailing quote
        // becomes that mark, while a comma or point typed by the user is kept whatever the mark.
        QTest::newRow("dos puntos, en España") << "1:35" << "," << "1,35" << "";
        QTest::newRow("dos puntos, en C") << "1:35" << "." << "1.35" << "";
        QTest::newRow("apóstrofo") << "1'35" << "," << "1,35" << "";
        QTest::newRow("apóstrofo y comillas") << "1'35\"" << "," << "1,35" << "";
        QTest::newRow("punto tecleado se queda") << "1.35" << "," << "1.35" << "";
        QTest::newRow("coma tecleada se queda") << "1,35" << "." << "1,35" << "";
        // Whole minutes get two zero seconds: "2" becomes "2,00".
        QTest::newRow("minutos enteros") << "2" << "," << "2,00" << "";
        QTest::newRow("cero minutos") << "0:58" << "," << "0,58" << "";
        QTest::newRow("segundos 59") << "2:59" << "," << "2,59" << "";
        QTest::newRow("segundos 60") << "1:60" << "," << "" << "van de 00 a 59";
        // Seconds must run from 00 to 59 after a decimal mark too, so "1,75" is refused rather
        // than read as decimal minutes.
        QTest::newRow("1,75") << "1,75" << "," << "" << "van de 00 a 59";
        QTest::newRow("1:75") << "1:75" << "," << "" << "van de 00 a 59";
        // Exactly two second digits are required: "1,5" and "1,355" are both refused.
        QTest::newRow("una cifra de segundos") << "1,5" << "," << "" << "dos cifras";
        QTest::newRow("tres cifras de segundos") << "1,355" << "," << "" << "dos cifras";
        QTest::newRow("décimas tras los segundos") << "1:35.2" << "," << "" << "no es un tiempo";
        QTest::newRow("negativo") << "-1:35" << "," << "" << "no es un tiempo";
        QTest::newRow("letras") << "1 min 35" << "," << "" << "no es un tiempo";
    }
    void minutosYSegundos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, marca);
        QFETCH(QString, guardado);
        QFETCH(QString, razon);
        // front() takes the only character of each row's marca.
        const TiempoLeido t = korva::minutosYSegundos(texto, marca.front());
        QCOMPARE(t.texto.value_or(QString()), guardado);
        // Contains with an empty razon always passes, so accepted rows check only the kept text.
        QVERIFY2(t.razon.contains(razon), qPrintable(t.razon));
        if (!guardado.isEmpty())  // what is kept scores as the time typed
            QVERIFY(Convertir_Decimal(*t.texto));
    }

    // A value and a change as a family reads them, in the test's unit.
    void enPalabras_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<double>("antes");
        QTest::addColumn<double>("ahora");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<bool>("mejora");
        // Campo values travel as int because the data column is int; they are converted back at
        // the call to pruebaDeCampo.
        const int r = int(Campo::Resistencia), v = int(Campo::Velocidad), l = int(Campo::Lagartijas),
                  c = int(Campo::CondInterna), p = int(Campo::RePie);
        // 1,35 is read as 1 min 35 s and 1,28 as 1 min 28 s, so the change is −7 s. A lower
        // endurance time counts as an improvement.
        QTest::newRow("resistencia 1,35 a 1,28") << r << 1.35 << 1.28 << "1 min 28 s" << "−7 s" << true;
        // 2,05 is 125 s and 1,55 is 115 s, so the change is −10 s, not the −0,50 that subtracting
        // the decimals would give.
        QTest::newRow("resistencia 2,05 a 1,55: diez segundos") << r << 2.05 << 1.55 << "1 min 55 s" << "−10 s"
                                                               << true;
        // 0,58 is 58 s and 1,02 is 62 s: +4 s, which is worse.
        QTest::newRow("resistencia 0,58 a 1,02") << r << 0.58 << 1.02 << "1 min 2 s" << "+4 s" << false;
        // Speed is shown as decimal seconds, with the trailing zero of 8,10 dropped.
        QTest::newRow("velocidad 8,45 a 8,10") << v << 8.45 << 8.10 << "8,1 s" << "−0,35 s" << true;
        QTest::newRow("velocidad 9,1 a 9,3") << v << 9.1 << 9.3 << "9,3 s" << "+0,2 s" << false;
        QTest::newRow("lagartijas 18 a 21") << l << 18.0 << 21.0 << "21 rep." << "+3 rep." << true;
        QTest::newRow("conducción 14 a 12") << c << 14.0 << 12.0 << "12 s" << "−2 s" << true;
        // Reception is out of 10, so a lower score is not an improvement, unlike the timed tests
        // above.
        QTest::newRow("recepción 7 a 6") << p << 7.0 << 6.0 << "6 de 10" << "−1 de 10" << false;
    }
    void enPalabras()
    {
        QFETCH(int, campo);
        QFETCH(double, antes);
        QFETCH(double, ahora);
        QFETCH(QString, valor);
        QFETCH(QString, cambio);
        QFETCH(bool, mejora);
        // The pointer is dereferenced directly, so each row's field must have a test definition.
        const DefPrueba &prueba = *pruebaDeCampo(Campo(campo));
        QCOMPARE(valorEnPalabras(prueba, ahora), valor);
        const auto d = cambioDeValor(prueba, antes, ahora);
        // cambioDeValor can return no change at all, as the next test shows.
        QVERIFY(d);
        QCOMPARE(cambioEnPalabras(prueba, *d), cambio);
        QCOMPARE(esMejora(prueba, *d), mejora);
    }

    // An endurance time typed as decimal minutes before ("1,75") has no change in seconds.
    void tiempoDeAntesEnMinutosDecimales()
    {
        const DefPrueba &resistencia = *pruebaDeCampo(Campo::Resistencia);
        // 1,75 cannot be minutes and seconds because 75 is past 59, so no change in seconds exists
        // and the value is shown as decimal minutes.
        QVERIFY(!cambioDeValor(resistencia, 1.75, 1.35));
        QCOMPARE(valorEnPalabras(resistencia, 1.75), QStringLiteral("1,75 min"));
    }
};

QTEST_GUILESS_MAIN(PruebaPorCapacidad)
#include "prueba_por_capacidad.moc"
