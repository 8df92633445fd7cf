#pragma once

#include <QDialog>

class QComboBox;

namespace korva {

// One athlete of the records folder, by name: the names the folder holds today to choose
// from, or one typed (an athlete who is only in a saved evaluation); for their data, or to
// erase them, with what that does in words.
class DialogoElegirAtleta : public QDialog
{
    Q_OBJECT
public:
    enum class Para { Datos, Borrar };
    DialogoElegirAtleta(Para para, const QString &carpeta, QWidget *padre = nullptr);
    QString nombre() const;
    // The name chosen; empty when the coach cancelled.
    static QString elegir(Para para, const QString &carpeta, QWidget *padre);

private:
    QComboBox *m_nombre = nullptr;
};

}  // namespace korva
