// The team report: it agrees with the screens, exports what a spreadsheet reads back, and
// survives any record file without ever writing one.
#include "nucleo/listas/archivo_zip.h"
#include "nucleo/listas/libro_de_calculo.h"
#include "pantallas/evaluacion/controles.h"
#include "apoyo/campana_ayuda.h"
#include "equipo/exportaciones/exportar.h"
#include "nucleo/informe/comparacion.h"
#include "nucleo/informe/tabla_equipo.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "equipo/documentos/informe_impreso.h"
#include "equipo/documentos/papel.h"
#include "equipo/documentos/hojas_del_equipo.h"
#include "pantallas/hoja/hoja_de_registro.h"
#include "equipo/tabla/ventana_equipo.h"
#include "apoyo/programa_prueba.h"
#include "nucleo/comun/def_archivo.h"
#include "nucleo/registros/mapa_campos.h"
#include "apoyo/registros_ayuda.h"
#include "apoyo/resultados_ayuda.h"

#include <QAction>
#include <QPrinter>
#include <QScrollBar>
#include <QProcess>
#include <QStandardPaths>
#include <QScreen>
#include <QTableView>
#include <QXmlStreamReader>

using namespace korva;
using P = ProgramaDePrueba;

namespace {

// Indexed in step with DefArchivos: the fifth entry is the fundamentals screen, matching the files
// for which archivoDeEquipo is called with fundamentos true.
const IdPantalla Pantallas[] = {IdPantalla::NIVEL1, IdPantalla::NIVEL2, IdPantalla::NIVEL3, IdPantalla::nivel4,
                                IdPantalla::fundamento};

// A record as a coach would have saved it, its values drawn at random, now and then a
// value that cannot be scored; some slots left empty.
QByteArray archivoDeEquipo(QRandomGenerator &azar, bool fundamentos)
{
    // Accented names make encoding problems show in the exports and PDFs; the record number
    // appended keeps each name unique within a file, so comparisons never hit duplicate names.
    static const QStringList nombres{"Ana López", "José Núñez", "Lucía Peña", "Mateo Ruiz", "Sofía Díaz", "Iván Ortiz"};
    QByteArray datos;
    // Always 30 slots, empty ones included, so a slot's position in the file is its record number.
    for (int n = 1; n <= 30; ++n) {
        TipoReg r;
        // About one slot in six stays empty.
        if (azar.bounded(6) != 0) {
            r.guardar(Campo::Nombre, nombres[azar.bounded(nombres.size())] + QString::number(n));
            r.guardar(Campo::Edad, QString::number(8 + azar.bounded(10)));
            const MapaCampos &mapa = fundamentos ? mapaFundamentos() : mapaNivel();
            for (std::size_t i = 2; i < mapa.size(); ++i) {
                // In the level files the third and fourth fields get two decimals (below 3.0 and
                // below 11.0); the rest are whole numbers below 45, or below 31 for fundamentals.
                const bool decimal = !fundamentos && i < 4;
                QString v = decimal ? QString::number(azar.generateDouble() * (i == 2 ? 3.0 : 11.0), 'f', 2)
                                    : QString::number(azar.bounded(fundamentos ? 31 : 45));
                // About one value in twelve becomes random text, which no screen can score.
                if (azar.bounded(12) == 0)
                    v = textoAlAzar(azar);
                r.guardar(mapa[i], v);
            }
        }
        // An empty record still adds its bytes, keeping later records at their positions.
        datos += r.bytes();
    }
    return datos;
}

// The cells of a sheet of an .xlsx file, row by row, as the program's own roster reader reads
// them (its texts; a number as "12" or "1.5"), which cells the file keeps as numbers, and
// whether the header row is bold.
struct HojaLeida {
    // One entry per row of the sheet, header included; each cell holds the reader's text, replaced
    // by a double where the sheet's XML stores a number.
    QList<QList<QVariant>> filas;
    bool cabeceraNegrita = false;
};

QByteArray archivoEntero(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray delZip(const QString &zip, const QString &parte)
{
    const QByteArray bytes = archivoEntero(zip);
    ArchivoZip archivo(bytes);
    // The part is read under a 32 MiB cap; a missing or unreadable part gives an empty array,
    // which the XML readers then treat as a document with no elements.
    const auto leida = archivo.leer(parte, 32 << 20);
    return leida ? leida.valor() : QByteArray();
}

// The sheet number is one-based, as in the part names sheet1.xml, sheet2.xml and so on.
HojaLeida leerHoja(const QString &zip, int numero)
{
    const QByteArray bytes = archivoEntero(zip);
    const auto hojas = leerLibroDeCalculo(bytes);
    // The first read lists the sheets; the second reads only the requested one; value() gives an
    // empty name when the number is past the last sheet.
    const auto libro = leerLibroDeCalculo(bytes, hojas.valor().hojas.value(numero - 1));
    if (!libro)
        return {};
    // the style with a bold font
    QList<bool> negritas;
    // Position in cellXfs is the style number a cell's "s" attribute refers to; each entry stores
    // the index of its font.
    QList<int> fuentesDeEstilo;
    QXmlStreamReader e(delZip(zip, "xl/styles.xml"));
    bool enFuentes = false, enEstilos = false;
    while (!e.atEnd()) {
        e.readNext();
        if (e.isStartElement() && e.name() == QLatin1String("fonts"))
            enFuentes = true;
        else if (e.isEndElement() && e.name() == QLatin1String("fonts"))
            enFuentes = false;
        else if (e.isStartElement() && e.name() == QLatin1String("cellXfs"))
            enEstilos = true;
        else if (e.isEndElement() && e.name() == QLatin1String("cellXfs"))
            enEstilos = false;
        else if (enFuentes && e.isStartElement() && e.name() == QLatin1String("font"))
            negritas << false;
        else if (enFuentes && e.isStartElement() && e.name() == QLatin1String("b"))
            negritas.last() = true;
        else if (enEstilos && e.isStartElement() && e.name() == QLatin1String("xf"))
            fuentesDeEstilo << e.attributes().value("fontId").toInt();
    }
    // the reader's texts, as numbers where the file keeps a number
    HojaLeida h;
    for (const QStringList &fila : libro.valor().filas) {
        h.filas.append(QList<QVariant>());
        for (const QString &celda : fila)
            h.filas.last().append(celda);
    }
    QXmlStreamReader x(delZip(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(numero)));
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != QLatin1String("c"))
            continue;
        // A cell with no "s" attribute reads as style 0.
        const int estilo = x.attributes().value("s").toInt();
        const QString ref = x.attributes().value("r").toString();
        int col = 0, fila = 0;
        // Column letters count in base 26 from A = 1: "AB7" gives 1 × 26 + 2 = 28, and its row is
        // the 7 that starts at the first digit.
        for (QChar c : ref)
            if (c.isLetter())
                col = col * 26 + (c.unicode() - 'A' + 1);
        fila = ref.mid(ref.indexOf(QRegularExpression("[0-9]"))).toInt();
        // The header counts as bold if any cell of the first row uses a style whose font is bold.
        if (fila == 1 && estilo < fuentesDeEstilo.size() && negritas.value(fuentesDeEstilo[estilo]))
            h.cabeceraNegrita = true;
        const QStringView tipo = x.attributes().value("t");
        // A cell with no type or type "n" is a stored number; shared or inline strings keep their
        // text, and cells beyond what the reader returned are skipped.
        if ((tipo.isEmpty() || tipo == QLatin1String("n")) && fila - 1 < h.filas.size()
            && col - 1 < h.filas[fila - 1].size())
            h.filas[fila - 1][col - 1] = h.filas[fila - 1][col - 1].toString().toDouble();
    }
    return h;
}

// The screen on record n, stepping forward from where it stands (en), then "Procesar Datos".
void procesarRegistro(QWidget *pantalla, int &en, int n)
{
    // The position is updated in place, so callers must pass record numbers in increasing order,
    // starting from the record the screen shows first; the screen only ever steps forward.
    for (; en < n; ++en)
        P::pulsar(pantalla, "cmdRegSiguiente");
    P::pulsar(pantalla, "Command3");
}

QList<QStringList> leerCsv(const QString &ruta, QChar sep)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    QByteArray b = f.readAll();
    // A leading marker some writers put before UTF-8 text is stripped, so the first heading
    // compares equal.
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    const QString t = QString::fromUtf8(b);
    // A quoted field may hold the separator or a line break; inside quotes a doubled quote is one
    // literal quote.
    QList<QStringList> filas{QStringList()};
    QString campo;
    bool comillas = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (comillas) {
            if (c == '"' && i + 1 < t.size() && t[i + 1] == '"')
                campo += '"', ++i;
            else if (c == '"')
                comillas = false;
            else
                campo += c;
        } else if (c == '"') {
            comillas = true;
        } else if (c == sep) {
            filas.last() << campo, campo.clear();
        } else if (c == '\n') {
            // A line feed ends both the field and the row; carriage returns outside quotes are
            // dropped, so CRLF files read the same.
            filas.last() << campo, campo.clear();
            filas.append(QStringList());
        } else if (c != '\r') {
            campo += c;
        }
    }
    // The final line feed leaves one empty row behind; it is removed.
    if (filas.last().isEmpty())
        filas.removeLast();
    return filas;
}

}  // namespace

class PruebaEquipo : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, and before every data row; "C" keeps decimals written with a point
    // unless a test sets another locale itself.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Each athlete's results in the table are what its screen shows after "Procesar Datos" on
    // that record, capacity by capacity: where the screen's run stopped early, the table
    // scores the capacities on their own (the core's suite holds those cases).
    void acuerdoConLasPantallas()
    {
        QRandomGenerator azar(20261209);
        P p;
        for (std::size_t i = 0; i < DefArchivos.size(); ++i)
            QVERIFY(escribirArchivo(p.ruta(DefArchivos[i].archivo), archivoDeEquipo(azar, i == 4)));
        // The window reads the same folder the program's screens will read.
        VentanaEquipo equipo(QFileInfo(p.ruta("nivel1.dat")).absolutePath());
        p.iniciarHastaInicio();
        int comparados = 0;
        for (std::size_t i = 0; i < DefArchivos.size(); ++i) {
            const Equipo &e = equipo.equipo(int(i));
            QCOMPARE(e.estado, Equipo::Estado::Leido);
            Pantalla *pantalla = p.mostrar(Pantallas[i]);
            int enPantalla = 1;
            for (const Atleta &a : e.atletas) {
                // The athletes come in increasing record order, as procesarRegistro needs.
                procesarRegistro(pantalla, enPantalla, a.numero);
                const QStringList r = P::resultados(pantalla);
                // Empty screen results are skipped: the table may hold a score where the screen's
                // run stopped before reaching it.
                for (int k = 0; k < TipoResultados::Cantidad; ++k)
                    if (!r[k].isEmpty())
                        QCOMPARE(a.resultados[k], r[k]);
                QCOMPARE(a.datos.value(0), P::texto(pantalla, "txtNombre")->text().trimmed());
                ++comparados;
            }
            // and the table shows them
            const QAbstractItemModel *m = equipo.tabla(int(i))->model();
            QCOMPARE(m->rowCount(), int(e.atletas.size()));
            if (!e.atletas.empty())
                QCOMPARE(m->index(0, m->columnCount() - 1).data().toString(),
                         e.atletas.front().resultados.gradoGeneral);
        }
        // With roughly five slots in six filled across five files of 30, well over 100 athletes
        // are compared.
        QVERIFY(comparados > 100);
    }

    void ordenPorNivel()
    {
        QTemporaryDir dir;
        QByteArray datos;
        for (const char *nivel : {"1.0", "2.5", "1.3", "1.15", "", "1.45"}) {  // level 2: I, SN, III, II, -, SN
            TipoReg r;
            r.guardar(Campo::Nombre, QStringLiteral("X"));
            r.guardar(Campo::Resistencia, QString::fromLatin1(nivel));
            datos += r.bytes();
        }
        QVERIFY(escribirArchivo(dir.filePath("nivel2.dat"), datos));
        VentanaEquipo equipo(dir.path());
        QTableView *t = equipo.tabla(1);
        // Results start right after the data columns; the fifth of them holds the endurance grade.
        const int columna = int(columnasDatos(DefArchivos[1]).size()) + 4;  // the endurance grade
        t->sortByColumn(columna, Qt::AscendingOrder);
        QStringList orden;
        for (int r = 0; r < t->model()->rowCount(); ++r)
            orden << t->model()->index(r, columna).data().toString();
        QCOMPARE(orden, (QStringList{"I", "II", "III", "SN", "SN", ""}));
        t->sortByColumn(columna, Qt::DescendingOrder);
        QCOMPARE(t->model()->index(0, columna).data().toString(), QStringLiteral("SN"));
        // Descending puts SN first and the empty grade still last, in the sixth row.
        QCOMPARE(t->model()->index(5, columna).data().toString(), QString());
    }

    void hojaDeCalculoYCsv()
    {
        QRandomGenerator azar(7);
        QTemporaryDir dir;
        for (std::size_t i = 0; i < DefArchivos.size(); ++i)
            QVERIFY(escribirArchivo(dir.filePath(DefArchivos[i].archivo), archivoDeEquipo(azar, i == 4)));
        VentanaEquipo equipo(dir.path());
        const QString xlsx = dir.filePath("equipo.xlsx");
        // The folder holds all five files, so the workbook gets one sheet per file.
        QVERIFY(equipo.exportarLibro(xlsx, true).ok());
        const QByteArray libro = delZip(xlsx, "xl/workbook.xml");
        for (const auto &a : DefArchivos)
            QVERIFY2(libro.contains(a.titulo), a.titulo);
        for (int h = 0; h < 5; ++h) {
            const Equipo &e = equipo.equipo(h);
            // Sheet h + 2: the first sheet is the summary.
            const HojaLeida hoja = leerHoja(xlsx, h + 2);  // after the sheet "Resumen"
            QVERIFY(hoja.cabeceraNegrita);
            // One header row plus one row per athlete, none for empty slots.
            QCOMPARE(hoja.filas.size(), int(e.atletas.size()) + 1);
            QCOMPARE(hoja.filas[0].value(1).toString(), QStringLiteral("Nombre"));
            for (std::size_t r = 0; r < e.atletas.size(); ++r) {
                const QStringList esperadas = celdas(e.atletas[r]);
                const auto &fila = hoja.filas[int(r) + 1];
                for (int c = 0; c < esperadas.size(); ++c) {
                    const QVariant v = fila.value(c);
                    // A numeric column's cell must be stored as a double equal to the table's
                    // number; other cells must match the table's text, except blank ones, which a
                    // sheet may leave out.
                    const auto numero = esColumnaNumerica(e.archivo, c) ? comoNumero(esperadas[c]) : std::nullopt;
                    if (numero) {
                        QCOMPARE(v.typeId(), int(QMetaType::Double));
                        QCOMPARE(v.toDouble(), *numero);
                    } else if (!esperadas[c].trimmed().isEmpty())
                        QCOMPARE(v.toString(), esperadas[c]);
                }
            }
        }

        // CSV as a Spanish spreadsheet reads it: ";" between fields, "," for decimals
        equipo.abrirPestana(1);
        const QLocale es(QStringLiteral("es_ES"));
        const QString csv = dir.filePath("nivel2.csv");
        QVERIFY(exportarCsv(csv, equipo.equipo(1), es).ok());
        const QList<QStringList> filas = leerCsv(csv, separadorCsv(es));
        // es_ES writes decimals with a comma and so separates fields with ";"; es_MX, whose
        // decimal point is ".", keeps ",".
        QCOMPARE(separadorCsv(es), QLatin1Char(';'));
        QCOMPARE(separadorCsv(QLocale(QStringLiteral("es_MX"))), QLatin1Char(','));
        const Equipo &e = equipo.equipo(1);
        QCOMPARE(filas.size(), int(e.atletas.size()) + 1);
        for (std::size_t r = 0; r < e.atletas.size(); ++r) {
            const QStringList esperadas = celdas(e.atletas[r]);
            for (int c = 0; c < esperadas.size(); ++c) {
                const auto numero = esColumnaNumerica(e.archivo, c) ? comoNumero(esperadas[c]) : std::nullopt;
                // Numbers are read back with the Spanish locale, so a cell "1,5" must give 1.5.
                if (numero)
                    QCOMPARE(es.toDouble(filas[int(r) + 1].value(c)), *numero);
                else
                    QCOMPARE(filas[int(r) + 1].value(c), esperadas[c]);
            }
        }

        // a write that fails says why, and leaves what was there
        QVERIFY(!equipo.exportarLibro(dir.filePath("no/existe/equipo.xlsx"), false).ok());
        QVERIFY(!exportarCsv(dir.filePath("no/existe/e.csv"), e).razon().isEmpty());
        const QByteArray antes = leerArchivo(xlsx);
        // A folder with the target's name makes the next export fail; the workbook written earlier
        // must stay byte for byte as it was.
        QVERIFY(QDir(dir.path()).mkdir("ocupado.xlsx"));
        QVERIFY(!equipo.exportarLibro(dir.filePath("ocupado.xlsx"), true).ok());
        QCOMPARE(leerArchivo(xlsx), antes);
    }

    // A missing file is an empty tab, an unreadable one says why in its tab, and no file of
    // any length or content stops the program; none is ever written.
    void archivosMalos()
    {
        QTemporaryDir dir;
        // A folder named like the third file makes that file unreadable; the first file simply
        // does not exist.
        QVERIFY(QDir(dir.path()).mkdir("nivel3.dat"));
        {
            VentanaEquipo equipo(dir.path());
            QCOMPARE(equipo.equipo(0).estado, Equipo::Estado::SinArchivo);
            QCOMPARE(equipo.tabla(0)->model()->rowCount(), 0);
            QVERIFY(equipo.aviso(0).contains(dir.filePath("nivel1.dat")));
            QCOMPARE(equipo.equipo(2).estado, Equipo::Estado::Ilegible);
            QVERIFY2(equipo.aviso(2).contains("Motivo: "), qPrintable(equipo.aviso(2)));
        }
        // Opening and closing the window created no file; the entry list counts files only, so the
        // folder made above is not listed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());  // nothing was made

        QRandomGenerator azar(99);
        // Forty rounds of random bytes of random length in every file: each tab shows at most 30
        // rows, every file stays unchanged, and the workbook is still exported.
        for (int vuelta = 0; vuelta < 40; ++vuelta) {
            QTemporaryDir d;
            QList<QByteArray> antes;
            for (const auto &a : DefArchivos) {
                antes << archivoAlAzar(azar);
                QVERIFY(escribirArchivo(d.filePath(a.archivo), antes.last()));
            }
            VentanaEquipo equipo(d.path());
            for (std::size_t i = 0; i < DefArchivos.size(); ++i) {
                QVERIFY(equipo.tabla(int(i))->model()->rowCount() <= 30);
                QCOMPARE(leerArchivo(d.filePath(DefArchivos[i].archivo)), antes[int(i)]);
            }
            QVERIFY(equipo.exportarLibro(d.filePath("x.xlsx"), true).ok());
        }
    }

    // On paper too small for the table, every page of it starts with the header row.
    void cabeceraEnCadaPagina()
    {
        // The test checks the PDF's text, which it can only get from pdftotext.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("sin pdftotext (paquete poppler-utils)");
        QRandomGenerator azar(3);
        QTemporaryDir dir;
        QVERIFY(escribirArchivo(dir.filePath("fundamentos.dat"), archivoDeEquipo(azar, true)));
        VentanaEquipo equipo(dir.path());
        // The only file written here is the fundamentals one; its tab is opened before printing.
        equipo.abrirPestana(4);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.filePath("informe.pdf"));
        pdf.setPageSize(QPageSize(QPageSize::A7));  // small enough for several pages even in the smaller type
        pdf.setPageOrientation(QPageLayout::Landscape);
        // The count of pages printed; each one is then extracted on its own.
        const int paginas = equipo.imprimirEn(pdf);
        QVERIFY(paginas >= 3);
        int conFilas = 0;
        for (int i = 1; i <= paginas; ++i) {
            QProcess texto;
            texto.start("pdftotext",
                        {"-f", QString::number(i), "-l", QString::number(i), dir.filePath("informe.pdf"), "-"});
            QVERIFY(texto.waitForFinished(30000));
            const QString t = QString::fromUtf8(texto.readAllStandardOutput());
            // A page that holds rows is recognized by names from archivoDeEquipo's list.
            if (t.contains(QString::fromUtf8("Núñez")) || t.contains("López")
                || t.contains(QString::fromUtf8("Peña"))) {
                ++conFilas;
                // "Nombre" and "general" come from the header row, which must be repeated on every
                // page that carries rows.
                QVERIFY2(t.contains("Nombre") && t.contains("general"), qPrintable(QStringLiteral("página %1").arg(i)));
            }
        }
        // At least two pages with rows, so the repetition is really tested.
        QVERIFY(conFilas >= 2);
    }

    // Every athlete's sheet is the sheet "IMPRIMIR" prints on that record's screen after
    // "Procesar Datos", pixel for pixel; its PDF, read by pdftotext, holds what the screen
    // showed, on a landscape page; names of every kind make files that exist and open.
    void hojasComoImprimir_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("es_ES") << "es_ES";
    }
    void hojasComoImprimir()
    {
        QFETCH(QString, locale);
        // The date on each sheet follows the default locale, checked in two of them.
        QLocale::setDefault(QLocale(locale));
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("sin pdftotext (paquete poppler-utils) no se leen los PDF");
        QRandomGenerator azar(7);
        P p;
        // The first five records of a random level file; the extra athletes below become records 6
        // to 9.
        QByteArray nivel2 = archivoDeEquipo(azar, false).left(5 * 130);
        // Names with slashes, quotes, leading and trailing dots and characters that some file
        // systems refuse, used for the PDF file names.
        for (const char *nombre : {"José/Núñez", "O'Brien \"Tito\"", "...Punto.", "A:B*C?<>|"}) {
            TipoReg r;
            r.guardar(Campo::Nombre, QString::fromUtf8(nombre));
            r.guardar(Campo::Edad, QStringLiteral("11"));
            // A decimal comma in one field and a decimal point in the other.
            r.guardar(Campo::Resistencia, QStringLiteral("1,25"));
            r.guardar(Campo::Velocidad, QStringLiteral("8.5"));
            for (Campo c : {Campo::Lagartijas, Campo::Abdominales, Campo::Sentadillas})
                r.guardar(c, QStringLiteral("26"));
            nivel2 += r.bytes();
        }
        QVERIFY(escribirArchivo(p.ruta("nivel2.dat"), nivel2));
        QVERIFY(escribirArchivo(p.ruta("fundamentos.dat"), archivoDeEquipo(azar, true).left(4 * 130)));
        p.iniciarHastaInicio();
        QTemporaryDir pdfs;
        int hojas = 0;
        // Only the level 2 file and the fundamentals file are written; these are their positions
        // in DefArchivos.
        for (int i : {1, 4}) {
            const Equipo e = leerEquipo(QFileInfo(p.ruta("nivel2.dat")).absolutePath(), DefArchivos[std::size_t(i)]);
            QVERIFY(!e.atletas.empty());
            // One PDF per athlete; the count returned must equal the athletes read.
            const ResultadoDe<int> guardadas = guardarHojasEnPdf(e, pdfs.path());
            QVERIFY2(guardadas.ok(), qPrintable(guardadas.razon()));
            QCOMPARE(guardadas.valor(), int(e.atletas.size()));
            Pantalla *pantalla = p.mostrar(Pantallas[i]);
            int enPantalla = 1;
            for (const Atleta &a : e.atletas) {
                procesarRegistro(pantalla, enPantalla, a.numero);
                // "Command2" prints the record on the screen; the last image printed must match
                // the sheet drawn from the file's texts pixel for pixel.
                P::pulsar(pantalla, "Command2");
                QCOMPARE(hojaDeRegistro(e.archivo, a.datos).imagen(), p.escritorio.impresas.last());

                const QString pdf = QDir(pdfs.path()).filePath(nombreDeHoja(e, a));
                QVERIFY2(QFileInfo::exists(pdf), qPrintable(pdf));
                QProcess leer;
                leer.start("pdftotext", {"-layout", pdf, "-"});
                QVERIFY(leer.waitForFinished(30000));
                const QString texto = QString::fromUtf8(leer.readAllStandardOutput());
                // Everything the screen shows must also appear in the PDF's text: the name, the
                // label, each field, the eight results and today's date in the row's locale.
                QStringList esperado{P::texto(pantalla, "txtNombre")->text(), P::etiqueta(pantalla, "Label19")->text()};
                for (const Campo campo : camposDe(DefArchivos[std::size_t(i)]))
                    esperado << P::texto(pantalla, cajaDeCampo(campo))->text().trimmed();
                esperado << P::resultados(pantalla) << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
                for (const QString &t : esperado)
                    QVERIFY2(texto.contains(t),
                             qPrintable(QStringLiteral("«%1» no está en %2").arg(t, nombreDeHoja(e, a))));
                QProcess info;
                info.start("pdfinfo", {pdf});
                QVERIFY(info.waitForFinished(30000));
                const QString datos = QString::fromUtf8(info.readAllStandardOutput());
                // Exactly one page, and wider than tall.
                QVERIFY2(datos.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(datos));
                const QRegularExpressionMatch tamano =
                    QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(datos);
                QVERIFY(tamano.hasMatch());
                QVERIFY2(tamano.captured(1).toDouble() > tamano.captured(2).toDouble(), "la hoja va apaisada");
                ++hojas;
            }
        }
        // As many PDFs as sheets checked: no two names collided into one file.
        QCOMPARE(QDir(pdfs.path()).entryList({"*.pdf"}, QDir::Files).size(), hojas);
        // Record 6, "José/Núñez", has its slash replaced by "-"; record 8, "...Punto.", loses its
        // leading and trailing dots.
        QVERIFY(QFileInfo::exists(QDir(pdfs.path()).filePath(QString::fromUtf8("NIVEL 2 - 06 - José-Núñez.pdf"))));
        QVERIFY(QFileInfo::exists(QDir(pdfs.path()).filePath(QString::fromUtf8("NIVEL 2 - 08 - Punto.pdf"))));
    }

    // The window opens on the first tab with athletes; the printed report follows the order on
    // screen and names the team's folder, not its path; it fits a 1366 x 768 screen.
    void ventanaDelEquipo()
    {
        QTemporaryDir raiz;
        // The team's folder name has a space and a hyphen; the report must name it alone.
        const QString carpeta = raiz.filePath("Sub-12 Tigres");
        QVERIFY(QDir().mkpath(carpeta));
        QByteArray datos;
        for (const char *nombre : {"Primero", "Segundo", "Tercero"}) {
            TipoReg r;
            r.guardar(Campo::Nombre, QString::fromLatin1(nombre));
            datos += r.bytes();
        }
        // level 2: I, SN, III by endurance alone; the overall grade needs all three
        const char *resistencia[] = {"1.0", "2.5", "1.3"};
        for (int n = 0; n < 3; ++n) {
            // Each record is rewritten in its 130-byte slice, keeping its name.
            TipoReg r = TipoReg::desdeBytes(datos.mid(n * 130, 130));
            r.guardar(Campo::Resistencia, QString::fromLatin1(resistencia[n]));
            r.guardar(Campo::Velocidad, QStringLiteral("7"));
            for (Campo c : {Campo::Lagartijas, Campo::Abdominales, Campo::Sentadillas})
                r.guardar(c, QStringLiteral("25"));
            datos.replace(n * 130, 130, r.bytes());
        }
        QVERIFY(escribirArchivo(QDir(carpeta).filePath("nivel2.dat"), datos));
        VentanaEquipo equipo(carpeta);
        // With no first file, the window opens on the second tab, the first with athletes.
        QCOMPARE(equipo.pestanaAbierta(), 1);
        QVERIFY(equipo.windowTitle().contains("Sub-12 Tigres"));

        // Sorted by the overall grade, descending: SN, III, I, which puts the records in the order
        // Segundo, Tercero, Primero.
        equipo.tabla(1)->sortByColumn(equipo.tabla(1)->model()->columnCount() - 1, Qt::DescendingOrder);
        QStringList enPantalla;
        for (int r = 0; r < 3; ++r)
            enPantalla << equipo.tabla(1)->model()->index(r, 1).data().toString();
        QCOMPARE(enPantalla, (QStringList{"Segundo", "Tercero", "Primero"}));
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(raiz.filePath("informe.pdf"));
        impresora.setPageOrientation(QPageLayout::Landscape);
        // The printed report takes the rows in this sorted order.
        QVERIFY(equipo.imprimirEn(impresora) > 0);
        QProcess leer;
        leer.start("pdftotext", {raiz.filePath("informe.pdf"), "-"});
        // If pdftotext is not there or hangs, the report cannot be read and the rest is skipped.
        if (!leer.waitForFinished(30000))
            QSKIP("sin pdftotext (paquete poppler-utils) no se lee el informe");
        const QString texto = QString::fromUtf8(leer.readAllStandardOutput());
        QVERIFY(texto.indexOf("Segundo") < texto.indexOf("Tercero"));
        QVERIFY(texto.indexOf("Tercero") < texto.indexOf("Primero"));
        QVERIFY2(texto.contains("Equipo: Sub-12 Tigres"), qPrintable(texto.left(400)));
        // The temporary root's path never appears, only the folder's own name.
        QVERIFY(!texto.contains(raiz.path()));

        // a 1366 x 768 screen keeps about 700 pixels for a window under its title bar and panel
        QVERIFY2(equipo.minimumSizeHint().height() <= 700,
                 qPrintable(QString::number(equipo.minimumSizeHint().height())));
        QVERIFY(equipo.minimumSizeHint().width() <= 1366);
        const QRect libre = equipo.screen()->availableGeometry();
        // The window's height stays within the screen's free height, with 30 pixels to spare for
        // the frame; on a screen smaller than the minimum, the minimum plus 30 is the limit.
        QVERIFY(equipo.height() + 30 <= qMax(libre.height(), equipo.minimumSizeHint().height() + 30));
    }

    void fechaEnEspanol_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fecha");
        // Every locale, Spanish or not, gives the same Spanish text.
        QTest::newRow("en_US") << "en_US" << QString::fromUtf8("miércoles, 9 de diciembre de 2026");
        QTest::newRow("de_DE") << "de_DE" << QString::fromUtf8("miércoles, 9 de diciembre de 2026");
        QTest::newRow("es_MX") << "es_MX" << QString::fromUtf8("miércoles, 9 de diciembre de 2026");
        QTest::newRow("C") << "C" << QString::fromUtf8("miércoles, 9 de diciembre de 2026");
    }
    void fechaEnEspanol()
    {
        QFETCH(QString, locale);
        QFETCH(QString, fecha);
        QCOMPARE(korva::fechaEnEspanol(QDate(2026, 12, 9), QLocale(locale)), fecha);
    }

    // Two evaluations of the same athletes: every change in the table is the difference of
    // what the screens show for that athlete in each.
    void comparacionComoLasPantallas()
    {
        QRandomGenerator azar(19);
        P p;
        p.iniciarHastaInicio();
        // what the screens show, for each file, then and now: record number -> the eight results
        std::array<QHash<int, QStringList>, 2> enPantalla[5];
        const auto mirar = [&](int vez) {
            for (std::size_t i = 0; i < DefArchivos.size(); ++i) {
                Pantalla *pantalla = p.mostrar(Pantallas[i]);
                const Equipo e = leerEquipo(QFileInfo(p.ruta("nivel1.dat")).absolutePath(), DefArchivos[i]);
                int en = 1;
                for (const Atleta &a : e.atletas) {
                    procesarRegistro(pantalla, en, a.numero);
                    enPantalla[i][std::size_t(vez)][a.numero] = P::resultados(pantalla);
                }
                // Deleting the screen makes the next mostrar open a new one that reads the
                // rewritten file.
                delete pantalla;  // opened again, it reads its file again
            }
        };
        std::array<QByteArray, 5> antes;
        for (std::size_t i = 0; i < DefArchivos.size(); ++i)
            QVERIFY(escribirArchivo(p.ruta(DefArchivos[i].archivo), antes[i] = archivoDeEquipo(azar, i == 4)));
        mirar(0);
        const QString carpeta = QFileInfo(p.ruta("nivel1.dat")).absolutePath();
        // Saves the folder's current state under "Inicio" and returns the saved file's path; its
        // file name is what compararCon takes.
        const ResultadoDe<QString> guardada = guardarEvaluacion(carpeta, QStringLiteral("Inicio"));
        QVERIFY2(guardada.ok(), qPrintable(guardada.razon()));
        // the same athletes in the same records, other results
        for (std::size_t i = 0; i < DefArchivos.size(); ++i) {
            QByteArray despues = archivoDeEquipo(azar, i == 4);
            for (int n = 0; n < 30; ++n) {
                const TipoReg viejo = TipoReg::desdeBytes(antes[i].mid(n * 130, 130));
                TipoReg nuevo = TipoReg::desdeBytes(despues.mid(n * 130, 130));
                // Athletes are matched by name, so the second evaluation keeps each record's name
                // and changes only its values.
                nuevo.guardar(Campo::Nombre, viejo.campo(Campo::Nombre));
                despues.replace(n * 130, 130, nuevo.bytes());
            }
            QVERIFY(escribirArchivo(p.ruta(DefArchivos[i].archivo), despues));
        }
        mirar(1);

        VentanaEquipo equipo(carpeta);
        equipo.compararCon(QFileInfo(guardada.valor()).fileName());
        int cambios = 0;
        for (int i = 0; i < 5; ++i) {
            const Equipo &e = equipo.equipo(i);
            // The table as the window holds it, with the comparison's columns after the first
            // columnasPropias.
            const TablaEquipo t = equipo.tablaEnOrden(i);
            const int base = t.columnasPropias;
            for (const QStringList &fila : t.filas) {
                const int numero = fila[0].toInt();
                // Rows for athletes who are gone have no record number and read as 0.
                if (numero == 0)
                    continue;  // nobody is gone: same names
                const QStringList entonces = enPantalla[i][0].value(numero), ahora = enPantalla[i][1].value(numero);
                const QStringList resultados = columnasResultados(e.archivo);
                for (int k = 0; k < 4; ++k) {
                    // Each of the first four results has a column for its value then, followed by
                    // the column for its change.
                    const int antes = int(t.columnas.indexOf(resultados[k] + QStringLiteral(" antes")));
                    QVERIFY(antes >= base);
                    // where the screen's run stopped early, the table has scored more: compare
                    // what the screen shows
                    if (!entonces[k].isEmpty())
                        QCOMPARE(fila[antes], entonces[k]);
                    bool a = false, b = false;
                    // The change is now minus then: 12.5 then and 13 now show "+0.5", 3 then and 0
                    // now show "-3", and no change shows "0".
                    const double d = ahora[k].toDouble(&b) - entonces[k].toDouble(&a);
                    if (a && b)
                        QCOMPARE(fila[antes + 1], (d > 0 ? QStringLiteral("+") : QString()) + QString::number(d));
                    // Only pairs where both screen values are numbers are counted and checked.
                    cambios += a && b;
                }
                // The eighth result is the overall grade; its value then is in the column "Nivel
                // general antes".
                if (!entonces[7].isEmpty())
                    QCOMPARE(fila[int(t.columnas.indexOf(QStringLiteral("Nivel general antes")))], entonces[7]);
            }
            // No athlete left and none came in, so there is one row per athlete and none for the
            // gone.
            QCOMPARE(int(t.filas.size()), int(e.atletas.size()));
        }
        QVERIFY(cambios > 300);
    }

    // At 1366 x 768 with a comparison: the changes show and the values then wait behind a
    // choice; scrolled to the far right, the number and the name stay in view.
    void comparacionEnUnPortatil()
    {
        QRandomGenerator azar(5);
        QTemporaryDir dir;
        QVERIFY(escribirArchivo(dir.filePath("nivel2.dat"), archivoDeEquipo(azar, false)));
        const ResultadoDe<QString> guardada = guardarEvaluacion(dir.path(), "Inicio");
        QVERIFY(guardada.ok());
        VentanaEquipo equipo(dir.path());
        equipo.resize(1366, 700);
        equipo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&equipo));
        // Compared with an evaluation of these same files, so every athlete is present in both.
        equipo.compararCon(QFileInfo(guardada.valor()).fileName());
        QTableView *t = equipo.tabla(1);
        const QAbstractItemModel *m = t->model();
        QStringList visibles, ocultas;
        for (int c = 0; c < m->columnCount(); ++c)
            (t->isColumnHidden(c) ? ocultas : visibles) << m->headerData(c, Qt::Horizontal).toString();
        // Exactly the ten columns of values then are hidden by default, in this order; the changes
        // and the evolution column stay visible.
        QCOMPARE(ocultas,
                 (QStringList{"% resist. antes", "Resistencia antes", "% veloc. antes", "Velocidad antes",
                              "% fuerza antes", "Lagartijas antes", "Abdominales antes", "Sentadillas antes",
                              "% prom. antes", "Nivel general antes"}));
        QVERIFY(visibles.contains("Cambio % resist.") && visibles.contains(ColumnaEvolucion));
        auto *fija = t->findChild<QTableView *>("columnasFijas");
        QVERIFY(fija && fija->isVisible());
        // The fixed view shows only the first two columns, the record number and the name.
        QVERIFY(!fija->isColumnHidden(0) && !fija->isColumnHidden(1) && fija->isColumnHidden(2));
        t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        QVERIFY(t->horizontalScrollBar()->value() > 0);
        // the fixed columns cover the left of the table, whatever is scrolled under them
        QCOMPARE(fija->geometry().left(), t->frameWidth());
        QCOMPARE(fija->width(), t->columnWidth(0) + t->columnWidth(1));
        QCOMPARE(fija->model()->index(0, 1).data().toString(), t->model()->index(0, 1).data().toString());
        // the values then, on demand
        for (QAction *a : equipo.findChildren<QAction *>())
            if (a->text() == QStringLiteral("&Mostrar los valores anteriores"))
                a->trigger();
        for (int c = 0; c < m->columnCount(); ++c)
            QVERIFY(!t->isColumnHidden(c));
    }
};

// Creates the application and runs every private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(PruebaEquipo)
#include "prueba_equipo.moc"
