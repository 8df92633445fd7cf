#pragma once

#include "nucleo/escritura/importacion.h"

#include <QTextStream>

namespace korva {

// --importar: the roster into the folder, every file at once through the one writer; what is
// left out or noted said first on standard error, then how many records each file got. The
// process's exit code.
int importarDesdeOrdenes(const QString &carpeta, const ListaDeAtletas &lista, const DestinoDeImportacion &destino,
                         QTextStream &salida, QTextStream &errores);

}  // namespace korva
