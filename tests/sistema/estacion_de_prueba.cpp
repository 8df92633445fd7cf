// A station grid as a real process, for the recovery test: with values, it opens the grid of
// the test given, for one record file (0 to 4) or for the whole squad ("equipo": the four
// levels), takes each value in turn for the athletes in the grid's order as Enter does, says
// "TECLEADO" and waits to be killed ("-" passes an athlete by); with --recuperar, it opens the same test afresh and
// prints, one per line, "file<TAB>record<TAB>value" for each value it would offer back, then
// "ofrecidos: N" as the grid's question counts them.
//     estacion_de_prueba FOLDER FILE|equipo TEST [--recuperar | VALUE...]
#include "equipo/estacion/rejilla_de_prueba.h"

#include <QApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    const auto toma = args[2] == QLatin1String("equipo")
        ? korva::TomaDelEquipo::abrir(args[1], true, args[3].toInt())
        : korva::TomaDelEquipo::abrirUna(args[1], args[2].toInt(), args[3].toInt());
    if (!toma) {
        std::fprintf(stderr, "%s\n", toma.razon().toUtf8().constData());
        return 1;
    }
    if (args.value(4) == QLatin1String("--recuperar")) {
        for (const korva::TomaDePrueba &t : toma.valor().tomas())
            for (const auto &[numero, valor] : t.leerRecuperacion())
                std::printf("%s\t%d\t%s\n", t.archivo().archivo, numero, valor.toUtf8().constData());
        for (const auto &r : korva::TomaDelEquipo::recuperablesEn(args[1]))
            std::printf("ofrecidos: %d (%s)\n", r.valores, r.archivos.join(QStringLiteral(", ")).toUtf8().constData());
        return 0;
    }
    korva::RejillaDePrueba rejilla(toma.valor());
    rejilla.show();
    for (int i = 4; i < args.size(); ++i)
        if (args[i] != QLatin1String("-") && !rejilla.tomar(i - 4, args[i]))
            return 1;
    std::printf("TECLEADO\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}
