// Real windows on a real display (Xvfb with a window manager), for what only a desktop does:
// where the window manager puts a frame, what the desktop's dialogs show and take. Each step
// prints what it saw, one "name: value" a line, for prueba_escritorio.sh to check.
//     en_un_escritorio inicio
//     en_un_escritorio carpetas RECORDS_FOLDER
//     en_un_escritorio imprimir RECORDS_FOLDER
//     en_un_escritorio ayuda RECORDS_FOLDER
#include "apoyo/escritorio_falso.h"
#include "equipo/comun/dialogo_de_archivos.h"
#include "equipo/documentos/informe_impreso.h"
#include "equipo/documentos/papel.h"
#include "pantallas/aspecto/aspecto.h"
#include "equipo/tabla/ventana_equipo.h"
#include "programa/programa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QKeyEvent>
#include <QScreen>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QToolButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <functional>

using namespace korva;

namespace {

class Abridor : public QObject
{
    Q_OBJECT
public:
    QString abierta;
public slots:
    void abrir(const QUrl &url) { abierta = url.toLocalFile(); }
};

void decir(const char *que, const QString &valor)
{
    std::printf("%s: %s\n", que, valor.toUtf8().constData());
    std::fflush(stdout);
}

void esperar(int ms)
{
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Does what is given with the first modal dialog of that kind once it is on the screen.
template <typename Dialogo> void conElDialogo(std::function<void(Dialogo *)> hacer)
{
    auto *reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, hacer] {
        if (auto *d = qobject_cast<Dialogo *>(QApplication::activeModalWidget()); d && d->isVisible()) {
            reloj->stop();
            reloj->deleteLater();
            esperar(300);  // as a person would: once it has been drawn
            if (const QString fotos = qEnvironmentVariable("KORVA_CAPTURAS"); !fotos.isEmpty())
                d->grab().save(QDir(fotos).filePath(QString::fromLatin1(d->metaObject()->className()).section(':', -1)
                                                    + QStringLiteral(".png")));
            hacer(d);
        }
    });
    reloj->start(50);
}

QAbstractButton *botonDeAceptar(QFileDialog *d)
{
    return d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    instalarTraducciones();  // the dialogs in Spanish, as the programs show them
    const QString paso = app.arguments().value(1), carpeta = app.arguments().value(2);
    if (paso == QLatin1String("inicio")) {
        EscritorioFalso escritorio;
        Programa programa(escritorio);
        programa.iniciar();
        QWidget *inicio = programa.pantallas().mostrar(IdPantalla::INICIO);
        esperar(1500);
        const QRect marco = inicio->frameGeometry(), cliente = inicio->geometry();
        decir("marco", QStringLiteral("%1 %2 %3 %4").arg(marco.x()).arg(marco.y()).arg(marco.width()).arg(marco.height()));
        decir("cliente", QStringLiteral("%1 %2").arg(cliente.x()).arg(cliente.y()));
        decir("pantalla", QStringLiteral("%1 %2").arg(inicio->screen()->geometry().width()).arg(inicio->screen()->geometry().height()));
        return 0;
    }
    if (paso == QLatin1String("carpetas")) {
        // an existing empty folder taken as it is ("Elegir" at once, the dialog opened in it)
        const QString vacia = QDir(carpeta).filePath(QStringLiteral("vacía"));
        QDir().mkpath(vacia);
        conElDialogo<QFileDialog>([vacia](QFileDialog *d) {
            decir("propuesta", d->directory().absolutePath());
            d->setDirectory(vacia);
            esperar(200);
            decir("elegir activo", botonDeAceptar(d)->isEnabled() ? QStringLiteral("sí") : QStringLiteral("no"));
            decir("botón", botonDeAceptar(d)->text());
            botonDeAceptar(d)->click();
        });
        decir("elegida", DialogoDeArchivos::carpetaDeSalida(nullptr, QStringLiteral("Informes"), carpeta,
                                                             QStringLiteral("familias")));
        // a new one, with the dialog's own button
        conElDialogo<QFileDialog>([](QFileDialog *d) {
            decir("propuesta", d->directory().absolutePath());
            decir("tipo de una carpeta", d->iconProvider()->type(QFileInfo(d->directory().absolutePath())));
            auto *nueva = d->findChild<QToolButton *>(QStringLiteral("newFolderButton"));
            decir("crear carpeta", nueva ? nueva->toolTip() : QStringLiteral("(no hay botón)"));
            if (nueva)
                nueva->click();
            esperar(300);
            if (QWidget *editor = QApplication::focusWidget())
                if (auto *linea = qobject_cast<QLineEdit *>(editor)) {
                    linea->setText(QStringLiteral("Segundo trimestre"));
                    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(linea, &intro);
                }
            esperar(300);
            botonDeAceptar(d)->click();
        });
        decir("elegida", DialogoDeArchivos::carpetaDeSalida(nullptr, QStringLiteral("Informes"), carpeta,
                                                             QStringLiteral("familias")));
        decir("recordada", DialogoDeArchivos::propuesta(carpeta, QStringLiteral("familias")));
        return 0;
    }
    if (paso == QLatin1String("imprimir")) {
        conElDialogo<QPrintDialog>([](QPrintDialog *d) {
            if (auto *nombre = d->findChild<QLineEdit *>(QStringLiteral("filename")))
                decir("archivo", nombre->text());
            d->reject();
        });
        (void)InformeImpreso::imprimir(nullptr, DialogoDeArchivos::propuesta(carpeta, QStringLiteral("impresion")),
                                       nombreDeSalida(carpeta, 1), [](QPrinter &) { return 1; });
        return 0;
    }
    if (paso == QLatin1String("ayuda")) {
        // what the desktop is asked to open, seen through Qt's own seam for it
        Abridor abridor;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "abrir");
        VentanaEquipo ventana(carpeta);
        ventana.show();
        ventana.activateWindow();
        esperar(1000);
        conElDialogo<QMessageBox>([](QMessageBox *m) {  // none is expected: said, and closed
            decir("mensaje", m->text());
            m->accept();
        });
        QTest::keyClick(&ventana, Qt::Key_F1);
        esperar(300);
        decir("abierta", abridor.abierta);
        for (QAction *a : ventana.findChildren<QAction *>())
            if (a->text() == QLatin1String("&Acerca de KORVA 4")) {
                conElDialogo<QMessageBox>([](QMessageBox *m) {
                    decir("acerca de", m->text().remove(QRegularExpression(QStringLiteral("<[^>]+>"))));
                    m->accept();
                });
                a->trigger();
            }
        return 0;
    }
    return 2;
}

#include "en_un_escritorio.moc"
