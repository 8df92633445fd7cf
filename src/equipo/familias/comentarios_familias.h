#pragma once

#include "nucleo/comun/resultado.h"
#include "nucleo/escritura/datos_de_un_atleta.h"

#include <QHash>
#include <QString>

namespace korva {

// The coach's own line for each family, kept with the records: a plain text file beside them,
// "comentarios_familias.txt", one "name = text" a line (a line starting with # is a note).
// Names match as the comparison matches them (composed, case and blanks around ignored).
class ComentariosFamilias
{
public:
    static inline const QString NombreDelArchivo = ArchivoDeComentarios;
    static constexpr int MaximoPorComentario = 400;  // a line under the results, not a letter
    static constexpr qint64 MaximoDelArchivo = 512 * 1024;

    // The folder's file; none there is no comment. One that cannot be read says why.
    static ResultadoDe<ComentariosFamilias> leer(const QString &carpeta);

    QString de(const QString &nombre) const;
    // Sets (or, with an empty text, removes) an athlete's line; the text is kept to one line
    // and to MaximoPorComentario characters.
    void poner(const QString &nombre, const QString &texto);
    // Writes the file whole beside the records (a temporary name, then renamed over): the
    // lines it had for other names stay as they were.
    Resultado guardar(const QString &carpeta) const;

private:
    struct Linea {
        QString nombre;
        QString texto;
    };
    std::vector<Linea> m_lineas;  // in the file's order
    QHash<QString, int> m_porClave;
};

}  // namespace korva
