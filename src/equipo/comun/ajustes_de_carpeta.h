#pragma once

#include <QString>
#include <QVariant>

namespace korva {

// What the team report remembers of one records folder across runs (the last test taken, the
// last folders chosen), in the desktop's usual place for the program's settings
// (~/.config/KORVA 4/korva4-equipo.conf), under the folder's absolute path. Nothing of it is
// kept in the records folder, which a sync engine carries to other laptops.
QVariant ajusteDeCarpeta(const QString &carpeta, const QString &clave);
void recordarEnCarpeta(const QString &carpeta, const QString &clave, const QVariant &valor);

}  // namespace korva
