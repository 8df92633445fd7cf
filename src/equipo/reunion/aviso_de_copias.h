#pragma once

#include <QWidget>

class QLabel;

namespace korva {

// In the status bar, while conflict copies of the record files lie beside them (another
// laptop's values, left there by the sync engine): how many, and "Reunir…".
class AvisoDeCopias : public QWidget
{
    Q_OBJECT
public:
    explicit AvisoDeCopias(QWidget *padre = nullptr);
    // Looks again in the folder; shown only when there are copies.
    void revisar(const QString &carpeta);

signals:
    void reunir();

private:
    QLabel *m_texto = nullptr;
};

}  // namespace korva
