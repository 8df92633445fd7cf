/*
 * Resizes a window to the wished size, held within its screen's free area minus a 16×48 allowance
 * for frame and title bar and never under its minimum size hint. It then moves the window to the
 * area's top, centred across; with no screen it only resizes.
 */
#include "equipo/comun/ajustar_a_pantalla.h"

#include <QScreen>
#include <QWidget>

namespace korva {

void ajustarAPantalla(QWidget *ventana, const QSize &deseado)
{
    const QScreen *s = ventana->screen();
    if (!s) {
        ventana->resize(deseado.expandedTo(ventana->minimumSizeHint()));
        return;
    }
    const QRect libre = s->availableGeometry();
    const QSize marco(16, 48);
    const QSize tamano = deseado.boundedTo(libre.size() - marco).expandedTo(ventana->minimumSizeHint());
    ventana->resize(tamano);
    ventana->move(libre.left() + qMax(0, (libre.width() - tamano.width() - marco.width()) / 2), libre.top());
}

}  // namespace korva
