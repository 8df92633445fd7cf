#include "equipo/comun/ajustes_de_carpeta.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>

namespace korva {

namespace {

// One group per folder: a short digest of its path, so that no character of a path can
// change how the settings file reads.
QString grupo(const QString &carpeta)
{
    const QByteArray ruta = QDir(carpeta).absolutePath().toUtf8();
    return QStringLiteral("carpetas/")
        + QString::fromLatin1(QCryptographicHash::hash(ruta, QCryptographicHash::Sha256).toHex().left(20));
}

}  // namespace

QVariant ajusteDeCarpeta(const QString &carpeta, const QString &clave)
{
    return QSettings(QStringLiteral("KORVA 4"), QStringLiteral("korva4-equipo")).value(grupo(carpeta) + '/' + clave);
}

void recordarEnCarpeta(const QString &carpeta, const QString &clave, const QVariant &valor)
{
    QSettings ajustes(QStringLiteral("KORVA 4"), QStringLiteral("korva4-equipo"));
    ajustes.setValue(grupo(carpeta) + QStringLiteral("/ruta"), QDir(carpeta).absolutePath());
    if (valor.isNull())
        ajustes.remove(grupo(carpeta) + '/' + clave);
    else
        ajustes.setValue(grupo(carpeta) + '/' + clave, valor);
}

}  // namespace korva
