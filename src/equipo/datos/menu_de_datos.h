#pragma once

#include <QMenu>

#include <functional>

namespace korva {

// The athletes' personal data, as the law asks of a club or a school: "Datos de un atleta…"
// (everything the folder keeps of one, into a folder to hand to the family), "Borrar un
// atleta…" (from every file, after naming every place), "Borrar evaluaciones anteriores a…"
// and "Hacer privada la carpeta" (the folder and its files for the coach's user alone).
class MenuDeDatos : public QMenu
{
    Q_OBJECT
public:
    // carpeta gives the records folder the window has open.
    MenuDeDatos(std::function<QString()> carpeta, QWidget *padre = nullptr);

    void datosDeUnAtleta();
    void borrarUnAtleta();
    void borrarAnteriores();
    void hacerPrivada();

signals:
    // The folder's files changed: the window reads them again.
    void cambiada();
    // A line for the status bar.
    void dicho(const QString &texto);

private:
    void avisar(const QString &texto);
    std::function<QString()> m_carpeta;
};

}  // namespace korva
