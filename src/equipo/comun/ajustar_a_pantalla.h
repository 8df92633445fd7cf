#pragma once

#include <QSize>

class QWidget;

namespace korva {

// A window of the size wished, within its screen's free area (without the desktop's panels),
// the frame and the title bar the window manager adds included, from the area's top and
// centred across it: never a title bar above the screen, never an edge past it.
void ajustarAPantalla(QWidget *ventana, const QSize &deseado);

}  // namespace korva
