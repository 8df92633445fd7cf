// "Reunir", case by case, byte for byte: a copy of the team's folder merged into this one,
// field by field against the newest saved evaluation; what is refused writes nothing.
#include "apoyo/registros_ayuda.h"
#include "nucleo/escritura/reunir.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/registros/tipo_reg.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace korva;

namespace {

// An athlete of a level file: name, age, speed; the other tests blank as a screen stores them.
QByteArray atleta(const QString &nombre, const QString &velocidad, const QString &lagartijas = QString())
{
    // Each blank test is stored as an empty string, the way a screen stores it, so the byte
    // comparisons in casos match.
    TipoReg r;
    r.guardar(Campo::Nombre, nombre);
    r.guardar(Campo::Edad, QStringLiteral("10"));
    for (Campo c : {Campo::Resistencia, Campo::Abdominales, Campo::Sentadillas})
        r.guardar(c, QString());
    r.guardar(Campo::Velocidad, velocidad);
    r.guardar(Campo::Lagartijas, lagartijas);
    return r.bytes();
}

// Builds n athletes with distinct names, "Atleta 1" to "Atleta n", each with speed 9. In the "no
// caben" row, 30 of them leave no room for Luis from the copy.
QByteArray lleno(int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += atleta(QStringLiteral("Atleta %1").arg(i), QStringLiteral("9"));
    return b;
}

// As a base, Vacio means no saved evaluation; as esperado, it means the merge is refused.
const QByteArray Vacio;

}  // namespace

class PruebaReunir : public QObject
{
    Q_OBJECT

private slots:
    void casos_data()
    {
        QTest::addColumn<QByteArray>("base");  // nivel2.dat of the saved evaluation; empty: none saved
        QTest::addColumn<QByteArray>("aqui");
        QTest::addColumn<QByteArray>("alli");
        // 0 is passed as Preferir(0); rows that need one side to win name Preferir::Otro or
        // Preferir::Este.
        QTest::addColumn<int>("preferir");  // Preferir
        QTest::addColumn<QByteArray>("esperado");  // empty: refused, nothing written
        QTest::addColumn<QString>("razon");

        // The two records differ only in the speed field, which is blank in anaSin.
        const QByteArray ana = atleta("Ana Peña", "8,45"), anaSin = atleta("Ana Peña", "");
        QTest::newRow("iguales") << Vacio << ana << ana << 0 << ana << "";
        // With no base, a blank on either side loses to a value.
        QTest::newRow("un valor y un blanco") << Vacio << anaSin << ana << 0 << ana << "";
        QTest::newRow("un blanco allí") << Vacio << ana << anaSin << 0 << ana << "";
        // With a base, a field changed on one side only takes that side's value.
        QTest::newRow("cambiado allí") << ana << ana << atleta("Ana Peña", "8,10") << 0 << atleta("Ana Peña", "8,10")
                                       << "";
        QTest::newRow("cambiado aquí") << ana << atleta("Ana Peña", "8,10") << ana << 0 << atleta("Ana Peña", "8,10")
                                       << "";
        // A field changed to different values on both sides is refused, with the reason naming the
        // athlete, the field and this side's value.
        QTest::newRow("cambiado en los dos") << ana << atleta("Ana Peña", "8,10") << atleta("Ana Peña", "8,30") << 0
                                             << Vacio << "Ana Peña, Velocidad: aquí «8,10»";
        QTest::newRow("en los dos, gana la copia") << ana << atleta("Ana Peña", "8,10") << atleta("Ana Peña", "8,30")
                                                   << int(Preferir::Otro) << atleta("Ana Peña", "8,30") << "";
        QTest::newRow("en los dos, gana esta") << ana << atleta("Ana Peña", "8,10") << atleta("Ana Peña", "8,30")
                                               << int(Preferir::Este) << atleta("Ana Peña", "8,10") << "";
        // Without a base, two different values cannot be traced to a side, so they are refused as
        // changed on both.
        QTest::newRow("sin base, distintos") << Vacio << atleta("Ana Peña", "8,10") << atleta("Ana Peña", "8,30") << 0
                                             << Vacio << "cambiaron en los dos lados";
        // Since the base, each side filled a different test, and the merge keeps both.
        QTest::newRow("cada lado una prueba")
            << anaSin << atleta("Ana Peña", "8,45") << atleta("Ana Peña", "", "25") << 0
            << atleta("Ana Peña", "8,45", "25") << "";
        // The copy's new athlete takes the blank block between Ana and Eva, and Eva stays after
        // him.
        QTest::newRow("sólo en la copia") << Vacio << ana + QByteArray(130, '\0') + atleta("Eva Ríos", "7")
                                         << atleta("Luis Pérez", "7,5") << 0
                                         << ana + atleta("Luis Pérez", "7,5") + atleta("Eva Ríos", "7") << "";
        QTest::newRow("no caben") << Vacio << lleno(30) << atleta("Luis Pérez", "7,5") << 0 << Vacio
                                  << "no caben los atletas de la copia que no están aquí (Luis Pérez)";
        // "ANA PEÑA " and "Ana Peña" match once case and blanks are ignored. That makes one name
        // appear twice in this folder, so the merge is refused; the reason quotes the trimmed name
        // and the level's label.
        QTest::newRow("un nombre dos veces") << Vacio << ana + atleta("ANA PEÑA ", "") << ana << 0 << Vacio
                                             << "«ANA PEÑA» está dos veces en NIVEL 2 (10-11 años) de esta carpeta";
    }
    void casos()
    {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, aqui);
        QFETCH(QByteArray, alli);
        QFETCH(int, preferir);
        QFETCH(QByteArray, esperado);
        QFETCH(QString, razon);
        QTemporaryDir dir;
        const QString carpeta = dir.filePath("equipo"), otra = dir.filePath("otro portátil");
        QVERIFY(QDir().mkpath(carpeta) && QDir().mkpath(otra));
        // The base is written and saved as the evaluation "Inicio" before aqui overwrites
        // nivel2.dat. That way the saved evaluation holds the base and the folder holds this side.
        if (!base.isEmpty()) {
            QVERIFY(escribirArchivo(carpeta + "/nivel2.dat", base));
            QVERIFY(guardarEvaluacion(carpeta, QStringLiteral("Inicio")).ok());
        }
        QVERIFY(escribirArchivo(carpeta + "/nivel2.dat", aqui));
        QVERIFY(escribirArchivo(otra + "/nivel2.dat", alli));
        const ResultadoDe<PlanDeReunion> r = reunir(carpeta, otra, Preferir(preferir));
        if (esperado.isEmpty()) {
            QVERIFY(!r.ok());
            QVERIFY2(r.razon().contains(razon), qPrintable(r.razon()));
            // On refusal, this folder's file stays byte for byte as it was.
            QCOMPARE(leerArchivo(carpeta + "/nivel2.dat"), aqui);
        } else {
            QVERIFY2(r.ok(), qPrintable(r.razon()));
            QCOMPARE(leerArchivo(carpeta + "/nivel2.dat"), esperado);
        }
        QCOMPARE(leerArchivo(otra + "/nivel2.dat"), alli);  // the other laptop's copy is only read
    }

    // The copies a sync engine leaves, by name; and they end in Reunidos/ once merged.
    void copiasEnConflicto_data()
    {
        QTest::addColumn<QString>("nombre");
        // The expected DefArchivos index of the file the copy belongs to, or -1 when the name is
        // not a conflict copy.
        QTest::addColumn<int>("archivo");
        QTest::newRow("Syncthing") << "nivel2.sync-conflict-20261209-101530-ABCDEF1.dat" << 1;
        QTest::newRow("Nextcloud") << "fundamentos (conflicted copy 2026-12-09 101530).dat" << 4;
        QTest::newRow("Dropbox") << "nivel3 (Ana's conflicted copy 2026-12-09).dat" << 2;
        QTest::newRow("en español") << "nivel1 (copia en conflicto 2026-12-09).dat" << 0;
        // The file itself, a copy made by hand and a conflict name on a non-level file are all
        // rejected.
        QTest::newRow("el archivo mismo") << "nivel2.dat" << -1;
        QTest::newRow("una copia a mano") << "nivel2 copia.dat" << -1;
        QTest::newRow("otro archivo") << "notas.sync-conflict-20261209-101530-ABCDEF1.txt" << -1;
    }
    void copiasEnConflicto()
    {
        QFETCH(QString, nombre);
        QFETCH(int, archivo);
        QCOMPARE(copiaEnConflictoDe(nombre), archivo);
    }

    void laCopiaVaAReunidos()
    {
        QTemporaryDir dir;
        const QString copia = dir.filePath("nivel2.sync-conflict-20261209-101530-ABCDEF1.dat");
        QVERIFY(escribirArchivo(dir.filePath("nivel2.dat"), atleta("Ana Peña", "")));
        QVERIFY(escribirArchivo(copia, atleta("Ana Peña", "8,45")));
        QCOMPARE(korva::copiasEnConflicto(dir.path()), QStringList{QFileInfo(copia).fileName()});
        // With an empty second path, reunir merges the conflict copies found in the folder itself,
        // then moves each one into Reunidos/ under its own name.
        const ResultadoDe<PlanDeReunion> r = reunir(dir.path(), QString());
        QVERIFY2(r.ok(), qPrintable(r.razon()));
        QCOMPARE(leerArchivo(dir.filePath("nivel2.dat")), atleta("Ana Peña", "8,45"));
        QVERIFY(!QFileInfo::exists(copia));
        QCOMPARE(leerArchivo(dir.filePath("Reunidos/" + QFileInfo(copia).fileName())), atleta("Ana Peña", "8,45"));
        QVERIFY(korva::copiasEnConflicto(dir.path()).isEmpty());
    }
};

QTEST_MAIN(PruebaReunir)
#include "prueba_reunir.moc"
