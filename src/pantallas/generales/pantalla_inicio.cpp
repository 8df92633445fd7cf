/*
 * Builds the start screen from a fixed table of control definitions: a picture that holds the
 * title labels and a frame with three buttons, plus two buttons placed outside it. The constructor
 * lays the controls out, sets the tab order and makes each button open another screen or end the
 * program. Every time the screen is shown, it checks its frame twice, once right away and once 250
 * ms later, and moves the window just enough to keep its title bar inside the screen's free area.
 */
#include "pantallas/generales/pantalla_inicio.h"

#include <QScreen>
#include <QTimer>

#include "pantallas/base/conjunto_pantallas.h"

namespace korva {

namespace {

// Built once on first use and shared by every start screen; controls marked with en() name the
// control they sit inside, so "Picture1" and "Frame1" appear before the controls placed in them.
const std::vector<DefControl> &controlesInicio()
{
    static const std::vector<DefControl> c{
        cajaImagen("Picture1", ":/korva4/coleccion.bmp", {48, 24, 712, 542}),
        etiqueta("Label1", "KORVA 4", {8, 256, 407, 110})
            .conLetra({72, true, false, "Courier New"})
            .conColor(color::rojo)
            .centrado()
            .ajustado()
            .en("Picture1"),
        etiqueta("Label2", "ENTRENAMIENTO DEPORTIVO ", {16, 344, 389, 29})
            .conLetra({18, true})
            .conColor(color::naranja)
            .ajustado()
            .en("Picture1"),
        etiqueta("Label4", "FUTBOL", {416, 344, 137, 33})
            .conLetra({24, false})
            .conColor(color::azulOscuro)
            .centrado()
            .en("Picture1"),
        marco("Frame1", "OPCIONES", {560, 264, 153, 273}, color::verdeOscuro).conLetra(letra::Subtitulo).en("Picture1"),
        boton("Command1", "CAPACIDADES FISICAS", {32, 24, 97, 33}, color::naranja).en("Frame1"),
        boton("Command2", "FUNDAMENTOS", {32, 72, 97, 33}, color::naranja).en("Frame1"),
        boton("Command3", "SALIR", {32, 224, 97, 33}, color::rojo).en("Frame1"),
        boton("Command4", "METODOLOGIA", {640, 416, 97, 33}, color::naranja),
        boton("Command5", "FORMATO", {640, 464, 97, 33}, color::naranja),
    };
    return c;
}

}  // namespace

PantallaInicio::PantallaInicio(ConjuntoPantallas &conjunto) : Pantalla(conjunto, IdPantalla::INICIO)
{
    setWindowTitle(TituloPrograma);
    ponerFondo(this, color::fondo);
    // The size is fixed first, then the client area is put at (3, 14); dentroDeLaPantalla may
    // later move it down or right.
    setFixedSize(794, 567);
    setGeometry(3, 14, 794, 567);
    construir({}, controlesInicio());
    // Tab stops run from the picture to SALIR, then the other buttons; focus starts on the
    // picture, the first of them.
    ordenTabulacion(controles(), {"Picture1", "Command3", "Command2", "Command1", "Command4", "Command5"});
    control<QWidget>("Picture1")->setFocus();

    alPulsar("Command1", [this] { mostrar(IdPantalla::MENU); });
    alPulsar("Command2", [this] { mostrar(IdPantalla::fundamento); });
    alPulsar("Command4", [this] { mostrar(IdPantalla::METODOLOGIA); });
    alPulsar("Command5", [this] { mostrar(IdPantalla::formas); });
    // this-> is needed: inside the lambda the bare name would be the constructor's parameter,
    // which the lambda does not capture.
    alPulsar("Command3", [this] { this->conjunto().terminar(); });
}

void PantallaInicio::showEvent(QShowEvent *evento)
{
    Pantalla::showEvent(evento);
    // the frame is known once the window manager has put it around the window
    QTimer::singleShot(0, this, &PantallaInicio::dentroDeLaPantalla);
    // A second try for window managers that frame the window later than the first pass of the
    // event loop.
    QTimer::singleShot(250, this, &PantallaInicio::dentroDeLaPantalla);
}

void PantallaInicio::dentroDeLaPantalla()
{
    const QScreen *pantalla = screen();
    // Either timer may fire after the window was hidden or lost its screen; then there is nothing
    // to fix.
    if (!pantalla || !isVisible())
        return;
    const QRect libre = pantalla->availableGeometry(), marco = frameGeometry();
    // Only the part that sticks out above or left of the free area counts: a client top of 14
    // under a 30-pixel title bar puts the frame at -16, so with a free area starting at 0 it moves
    // down 16; a frame already inside gives (0, 0) and no move.
    const QPoint falta(qMax(0, libre.left() - marco.left()), qMax(0, libre.top() - marco.top()));
    if (!falta.isNull())
        move(pos() + falta);
}

}  // namespace korva
