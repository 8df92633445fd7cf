#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

namespace korva {

// "Borrar evaluaciones anteriores a…": the date, and as it changes, the saved evaluations
// that would go, by name; "Borrar" only when there is one.
class DialogoBorrarAnteriores : public QDialog
{
    Q_OBJECT
public:
    explicit DialogoBorrarAnteriores(const QString &carpeta, QWidget *padre = nullptr);
    QDate fecha() const;

private:
    void mostrar();
    QString m_carpeta;
    QDateEdit *m_fecha = nullptr;
    QLabel *m_cuales = nullptr;
    QPushButton *m_borrar = nullptr;
};

}  // namespace korva
