#include "equipo/datos/dialogo_elegir_atleta.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

DialogoElegirAtleta::DialogoElegirAtleta(const QString &titulo, const QString &explicacion, const QString &boton,
                                         const QStringList &nombres, QWidget *padre)
    : QDialog(padre)
{
    setWindowTitle(titulo);
    auto *v = new QVBoxLayout(this);
    auto *texto = new QLabel(explicacion, this);
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto *formulario = new QFormLayout;
    m_nombre = new QComboBox(this);
    m_nombre->setEditable(true);
    m_nombre->setInsertPolicy(QComboBox::NoInsert);
    m_nombre->addItems(nombres);
    m_nombre->setCurrentIndex(-1);
    m_nombre->lineEdit()->setPlaceholderText(QStringLiteral("Nombre y apellidos"));
    formulario->addRow(QStringLiteral("&Atleta:"), m_nombre);
    v->addLayout(formulario);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *hacer = botones->button(QDialogButtonBox::Ok);
    hacer->setText(boton);
    hacer->setEnabled(false);
    connect(m_nombre, &QComboBox::currentTextChanged, this,
            [hacer](const QString &t) { hacer->setEnabled(!t.trimmed().isEmpty()); });
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(botones);
    setMinimumWidth(480);
}

QString DialogoElegirAtleta::nombre() const
{
    return m_nombre->currentText().trimmed();
}

}  // namespace korva
