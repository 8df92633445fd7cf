/*
 * Builds the dialog that asks for one athlete's name, either to gather their data or to erase
 * them; Para chooses the title, the explanation and the OK button's text. The name box offers the
 * names nombresDeLaCarpeta finds in the folder and also takes any typed name. The OK button is
 * enabled only while the text holds more than spaces. elegir runs the dialog modally and returns
 * the trimmed name, or an empty string on cancel, which the callers take as doing nothing.
 */
#include "equipo/datos/dialogo_elegir_atleta.h"

#include "equipo/datos/datos_de_atletas.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

DialogoElegirAtleta::DialogoElegirAtleta(Para para, const QString &carpeta, QWidget *padre) : QDialog(padre)
{
    const bool datos = para == Para::Datos;
    setWindowTitle(datos ? QStringLiteral("Datos de un atleta") : QStringLiteral("Borrar un atleta"));
    auto *v = new QVBoxLayout(this);
    auto *texto = new QLabel(
        datos ? QStringLiteral("Todo lo que esta carpeta guarda de un atleta (sus registros, los de cada evaluación "
                               "guardada, la línea del entrenador y su informe) se guarda en una carpeta, para "
                               "entregárselo a la familia que lo pida.")
              : QStringLiteral("Se borra al atleta de los archivos de registros, de todas las evaluaciones guardadas, "
                               "de las líneas del entrenador y de los valores sin guardar. Antes se dice dónde está."),
        this);
    texto->setWordWrap(true);
    v->addWidget(texto);
    auto *formulario = new QFormLayout;
    m_nombre = new QComboBox(this);
    // Editable with NoInsert: a typed name becomes the result but is never added to the list of
    // choices.
    m_nombre->setEditable(true);
    m_nombre->setInsertPolicy(QComboBox::NoInsert);
    m_nombre->addItems(nombresDeLaCarpeta(carpeta));
    // No name starts selected, so the coach must choose or type one; until then the text is empty
    // and the button stays disabled.
    m_nombre->setCurrentIndex(-1);
    m_nombre->lineEdit()->setPlaceholderText(QStringLiteral("Nombre y apellidos"));
    formulario->addRow(QStringLiteral("&Atleta:"), m_nombre);
    v->addLayout(formulario);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *hacer = botones->button(QDialogButtonBox::Ok);
    hacer->setText(datos ? QStringLiteral("&Elegir la carpeta…") : QStringLiteral("&Buscar…"));
    hacer->setEnabled(false);
    // Trimming means a name made only of spaces leaves the button disabled, which matches
    // nombre(), since it returns the trimmed text.
    connect(m_nombre, &QComboBox::currentTextChanged, this,
            [hacer](const QString &t) { hacer->setEnabled(!t.trimmed().isEmpty()); });
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(botones);
    setMinimumWidth(480);
}

QString DialogoElegirAtleta::elegir(Para para, const QString &carpeta, QWidget *padre)
{
    DialogoElegirAtleta dialogo(para, carpeta, padre);
    return dialogo.exec() == QDialog::Accepted ? dialogo.nombre() : QString();
}

QString DialogoElegirAtleta::nombre() const
{
    return m_nombre->currentText().trimmed();
}

}  // namespace korva
