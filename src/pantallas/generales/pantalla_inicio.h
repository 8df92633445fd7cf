#pragma once

#include "pantallas/base/pantalla.h"

namespace korva {

// The start screen: everything is reached from here.
class PantallaInicio : public Pantalla
{
    Q_OBJECT
public:
    explicit PantallaInicio(ConjuntoPantallas &conjunto);

protected:
    // Its client area stands at (3, 14) of the screen; once the window manager has framed it,
    // it moves down (and right) just as much as keeps its title bar on the screen, so that it
    // can still be moved with the mouse.
    void showEvent(QShowEvent *evento) override;

private:
    void dentroDeLaPantalla();
};

}  // namespace korva
