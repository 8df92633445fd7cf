#pragma once

#include <QDialog>

class QComboBox;

namespace korva {

// One athlete of the records folder, by name: the names the folder holds today to choose
// from, or one typed (an athlete who is only in a saved evaluation).
class DialogoElegirAtleta : public QDialog
{
    Q_OBJECT
public:
    DialogoElegirAtleta(const QString &titulo, const QString &explicacion, const QString &boton,
                        const QStringList &nombres, QWidget *padre = nullptr);
    QString nombre() const;

private:
    QComboBox *m_nombre = nullptr;
};

}  // namespace korva
