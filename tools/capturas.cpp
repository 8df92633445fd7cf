// Renders every screen of the program, and the team report, to a PNG, offscreen, for a look
// next to the layout tables. Usage: korva4_capturas FOLDER (run it from a scratch directory: the
// evaluation screens read and write their record files there).
#include "pantallas/evaluacion/pantalla_evaluacion.h"
#include "programa/programa.h"
#include "equipo/familias/dialogo_familias.h"
#include "equipo/tabla/dialogo_comparacion.h"
#include "equipo/tabla/dialogo_datos_del_equipo.h"
#include "equipo/datos/dialogo_borrar_anteriores.h"
#include "equipo/datos/dialogo_elegir_atleta.h"
#include "equipo/estacion/dialogo_elegir_prueba.h"
#include "equipo/reunion/dialogo_reunir.h"
#include "equipo/tabla/dialogo_evaluacion.h"
#include "equipo/importacion/dialogo_importacion.h"
#include "equipo/estacion/rejilla_de_prueba.h"
#include "equipo/tabla/ventana_equipo.h"
#include "nucleo/escritura/importacion.h"
#include "nucleo/escritura/toma_del_equipo.h"
#include "nucleo/evaluaciones/evaluaciones.h"

#include <QPrinter>
#include "apoyo/escritorio_falso.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QUndoStack>

using namespace korva;

namespace {

void teclear(QWidget *pantalla, const char *caja, const QString &texto)
{
    pantalla->findChild<QLineEdit *>(QString::fromLatin1(caja))->setText(texto);
}

void pulsar(QWidget *pantalla, const char *boton)
{
    pantalla->findChild<QPushButton *>(QString::fromLatin1(boton))->click();
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir destino(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    destino.mkpath(QStringLiteral("."));
    EscritorioFalso escritorio;
    Programa programa(escritorio);
    programa.iniciar();
    ConjuntoPantallas &pantallas = programa.pantallas();

    for (int i = 0; i < NumeroPantallas; ++i) {
        const auto id = IdPantalla(i);
        Pantalla *p = pantallas.mostrar(id);
        if (id == IdPantalla::NIVEL2) {
            teclear(p, "txtNombre", QStringLiteral("Ana Peña"));
            teclear(p, "txtedad", QStringLiteral("10"));
            teclear(p, "txtresistencia", QStringLiteral("1.25"));
            teclear(p, "txtvelocidad", QStringLiteral("8.5"));
            teclear(p, "txtlagartijas", QStringLiteral("25"));
            teclear(p, "txtabdominales", QStringLiteral("26"));
            teclear(p, "txtsentadillas", QStringLiteral("27"));
            pulsar(p, "Command3");
        }
        QApplication::processEvents();
        const QString archivo = destino.filePath(nombrePantalla(id) + QStringLiteral(".png"));
        p->grab().save(archivo);
        if (qobject_cast<PantallaEvaluacion *>(p)) {  // and the sheet that "IMPRIMIR" prints
            pulsar(p, "Command2");
            escritorio.impresas.last().save(
                destino.filePath(nombrePantalla(id) + QStringLiteral("-hoja-en-pantalla.png")));
        }
    }

    // The team report on the same folder, its level 2 tab open.
    VentanaEquipo equipo(QDir::currentPath());
    equipo.abrirPestana(1);
    equipo.show();
    QApplication::processEvents();
    equipo.grab().save(destino.filePath(QStringLiteral("EQUIPO.png")));
    // and compared with the newest saved evaluation, where the folder has one
    if (const QStringList guardadas = evaluacionesGuardadas(QDir::currentPath()); !guardadas.isEmpty()) {
        equipo.compararCon(guardadas.front());
        equipo.abrirPestana(1);
        QApplication::processEvents();
        equipo.grab().save(destino.filePath(QStringLiteral("EQUIPO-comparado.png")));
        // scrolled to the far right: the number and the name stay in view
        equipo.tabla(1)->horizontalScrollBar()->setValue(equipo.tabla(1)->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        equipo.grab().save(destino.filePath(QStringLiteral("EQUIPO-comparado-derecha.png")));
        // and its printed report, as a PDF
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(destino.filePath(QStringLiteral("EQUIPO-comparado.pdf")));
        impresora.setPageOrientation(QPageLayout::Landscape);
        impresora.setColorMode(QPrinter::Color);
        equipo.imprimirEn(impresora);
    }

    // The team report's smaller dialogs, each as it opens.
    const auto dialogo = [&destino](QDialog &d, const char *nombre) {
        d.show();
        QApplication::processEvents();
        d.grab().save(destino.filePath(QString::fromLatin1(nombre)));
    };
    DialogoComparacion comparacion({QStringLiteral("2026-12-01 Fin de trimestre"), QStringLiteral("2026-09-15 Inicio")},
                                   QString());
    dialogo(comparacion, "EQUIPO-dialogo-comparar.png");
    DialogoDatosDelEquipo datos(QDir::currentPath(), false);
    dialogo(datos, "EQUIPO-dialogo-equipo.png");
    DialogoElegirPrueba elegir(QDir::currentPath());
    dialogo(elegir, "EQUIPO-dialogo-prueba.png");
    DialogoEvaluacion nueva(DialogoEvaluacion::Tipo::Nueva);
    dialogo(nueva, "EQUIPO-dialogo-nueva.png");
    if (const ResultadoDe<Familias> familias = familiasDe(QDir::currentPath(), 1, QString()); familias) {
        ComentariosFamilias comentarios;
        if (const auto leidos = ComentariosFamilias::leer(QDir::currentPath()))
            comentarios = leidos.valor();
        DialogoFamilias deFamilias(familias.valor(), comentarios);
        dialogo(deFamilias, "EQUIPO-dialogo-familias.png");
    }

    // An athlete's data, and what the saved evaluations keep.
    DialogoElegirAtleta atletaABorrar(DialogoElegirAtleta::Para::Borrar, QDir::currentPath());
    dialogo(atletaABorrar, "EQUIPO-dialogo-borrar-atleta.png");
    DialogoBorrarAnteriores anteriores(QDir::currentPath());
    dialogo(anteriores, "EQUIPO-dialogo-borrar-anteriores.png");
    // Reunir, with a value changed on both laptops
    {
        const QString aqui = QDir::current().filePath(QStringLiteral("reunir/aqui")),
                      alli = QDir::current().filePath(QStringLiteral("reunir/alli"));
        QDir().mkpath(aqui);
        QDir().mkpath(alli);
        const ListaDeAtletas tres = leerLista(QStringLiteral("Nombre;Edad\nAna Peña;10\nLuis Pérez;11\nZoë Ibáñez;10\n"));
        for (const QString &c : {aqui, alli})
            (void)importarAtletas(c, tres.atletas, DestinoDeImportacion());
        (void)guardarEvaluacion(aqui, QStringLiteral("Inicio"));
        for (const auto &[c, valores] : {std::pair{aqui, QStringList{"Ana Peña;8,45", "Luis Pérez;7,9"}},
                                         std::pair{alli, QStringList{"Ana Peña;8,90", "Zoë Ibáñez;9,1"}}}) {
            TomaDelEquipo toma = TomaDelEquipo::abrir(c, true, 1).valor();
            std::vector<QStringList> filas;
            for (const QString &v : valores)
                filas.push_back(v.split(QLatin1Char(';')));
            (void)toma.guardar(toma.valoresDeFilas(filas).valor());
        }
        if (const ResultadoDe<PlanDeReunion> plan = planearReunion(aqui, alli); plan) {
            DialogoReunir reunion(alli, plan.valor());
            dialogo(reunion, "EQUIPO-dialogo-reunir.png");
        }
        // the window with the other laptop's copy beside the records: said, with "Reunir…"
        QFile::copy(alli + QStringLiteral("/nivel2.dat"), aqui + QStringLiteral("/nivel2.sync-conflict-20261209-101530-ABCDEF1.dat"));
        VentanaEquipo conCopias(aqui);
        conCopias.resize(1366, 740);
        conCopias.show();
        QApplication::processEvents();
        conCopias.grab().save(destino.filePath(QStringLiteral("EQUIPO-copias.png")));
    }

    // The import preview of a mixed-age squad, one without a level among them.
    const ListaDeAtletas plantilla = leerLista(QStringLiteral(
        "Nombre;Apellidos;Edad\nJosé;Núñez;7\nAna;Peña;9\nIñaki;Güell;10\nMaría José;López Fernández de la Vega;11\n"
        "Luis;Pérez;12\nRenée;D'Arcy;15\nÑoño;Martínez;17\n---;;12\n"));
    DialogoImportacion vista(QDir::currentPath(), -1, plantilla, {});
    vista.show();
    QApplication::processEvents();
    vista.grab().save(destino.filePath(QStringLiteral("EQUIPO-plantilla.png")));

    // Last season's export as the roster: its summary first, the squad in the level sheets.
    const QString temporada = QDir::current().filePath(QStringLiteral("temporada"));
    QDir().mkpath(temporada);
    const QString libro = QDir::current().filePath(QStringLiteral("temporada.xlsx"));
    if (importarAtletas(temporada, plantilla.atletas, DestinoDeImportacion()) && [&] {
            VentanaEquipo exportado(temporada);
            return exportado.exportarLibro(libro, true).ok();
        }()) {
        if (const ResultadoDe<ListaDeAtletas> lista = leerArchivoDeLista(libro); lista) {
            DialogoImportacion deLibro(QDir::currentPath(), -1, lista.valor(),
                                       [libro](const QString &hoja) { return leerArchivoDeLista(libro, hoja); });
            deLibro.show();
            QApplication::processEvents();
            deLibro.grab().save(destino.filePath(QStringLiteral("EQUIPO-plantilla-libro.png")));
        }
    }

    // The station grid of the under-12 squad of the walk-through, 15 in NIVEL 2 and 7 in NIVEL 3:
    // the 400 m and the 600 m under their levels' headings; a level-3 time typed in level 2's
    // terms (amber), the cursor on it, its reason under the grid.
    const QString estacion = QDir::current().filePath(QStringLiteral("estacion"));
    QDir().mkpath(estacion);
    QString nombres = QStringLiteral("Nombre;Edad\n");
    const QStringList apellidos{"Núñez", "Peña", "Güell", "López", "Martín", "Ibáñez", "Sáez", "Ruiz", "Gil", "Vega", "Soto"};
    for (int i = 0; i < 22; ++i)
        nombres += QStringLiteral("%1 %2;%3\n")
                       .arg(QStringList{"Ana", "Luis", "Iñaki", "Marta", "Pablo", "Lucía", "Hugo", "Sara"}[i % 8],
                            apellidos[i % apellidos.size()], QString::number(i < 15 ? 10 + i % 2 : 12));
    if (importarAtletas(estacion, leerLista(nombres).atletas, DestinoDeImportacion()))
        if (const ResultadoDe<TomaDelEquipo> toma = TomaDelEquipo::abrir(estacion, true, 0); toma) {
            RejillaDePrueba rejilla(toma.valor());
            rejilla.resize(1100, 700);
            rejilla.show();
            const QStringList valores{"1,25", "1:32", "1,18", "1:40", "1,22", "1,36", "1,29", "1,31", "1:24", "1,38",
                                      "1,27", "1,33", "1,20", "1,41", "1,26", "1:28", "2:31", "2,44"};
            for (int a = 0; a < valores.size(); ++a)
                rejilla.tomar(a, valores[a]);
            rejilla.irA(15);  // the amber row: its reason under the grid
            QApplication::processEvents();
            rejilla.grab().save(destino.filePath(QStringLiteral("EQUIPO-prueba.png")));
            rejilla.deshacer()->clear();
            rejilla.toma().quitarRecuperacion();
        }
    return 0;
}
