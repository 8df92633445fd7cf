#pragma once

#include <QMenu>

#include <functional>

namespace korva {

// "Ayuda": "Guía de KORVA 4" (F1), the coach's guide in the desktop's browser; "Acerca de
// KORVA 4", the version, the licence, the records folder and where the coach's texts and
// settings live; "Acerca de Qt".
class MenuDeAyuda : public QMenu
{
    Q_OBJECT
public:
    MenuDeAyuda(std::function<QString()> carpeta, QWidget *padre = nullptr);

    // The guide: the one built beside the program in a build tree, else the installed one.
    static QString rutaDeLaGuia();
    void abrirGuia();
    // What "Acerca de KORVA 4" says, as rich text.
    QString acercaDe() const;

private:
    std::function<QString()> m_carpeta;
};

}  // namespace korva
