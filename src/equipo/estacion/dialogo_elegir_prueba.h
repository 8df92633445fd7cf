#pragma once

#include "nucleo/calificacion/pruebas.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace korva {

// "Tomar una prueba…": the test to take for the whole squad, by the screens' own captions,
// the level tests for the four levels together and the technical ones for the fundamentals,
// with the form its values take and how many athletes it lists. It starts at the last test
// taken in the folder, or at one whose values a run cut off left, and says which tests have
// such values and how many.
class DialogoElegirPrueba : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoElegirPrueba(const QString &carpeta, QWidget *padre = nullptr);
    bool deNivel() const;
    int prueba() const;
    void elegir(bool deNivel, int prueba);

private:
    void mostrarForma();
    QString m_carpeta;
    QComboBox *m_prueba = nullptr;
    QLabel *m_forma = nullptr;
    std::array<int, 5> m_atletas{};
};

// The last test taken in a folder, remembered across runs; the first level test at first.
void recordarPrueba(const QString &carpeta, const DefPrueba &prueba);
std::pair<bool, int> ultimaPrueba(const QString &carpeta);

// The whole of "Tomar una prueba…": the test asked, the grid of the squad (read-only, saying
// why, while KORVA 4 is open in the folder; the values of a run cut off offered back), or why
// there is nobody to take it. The record file the window had best show after it (the first
// of the test's files with athletes), or -1 when nothing was taken.
int tomarUnaPrueba(const QString &carpeta, QWidget *padre);

}  // namespace korva
