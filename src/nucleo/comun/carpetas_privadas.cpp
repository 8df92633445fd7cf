/*
 * Makes folders and narrows permissions on a folder tree using POSIX calls directly. crearCarpeta
 * walks upward from the absolute path with stat until it meets something that exists, then makes
 * the missing folders from the top down with PermisosDeCarpeta. hacerPrivada walks the tree with
 * lstat, narrows folders and regular files, counts each change, and reports only the first chmod
 * failure after trying every entry.
 */
#include "nucleo/comun/carpetas_privadas.h"

#include "nucleo/comun/archivos_del_sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <cerrno>
#include <sys/stat.h>

namespace korva {

Resultado crearCarpeta(const QString &ruta)
{
    const QString absoluta = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
    QStringList faltan;
    QString aqui = absoluta;
    struct stat datos {};
    // stat follows links, so a link to a folder counts as an existing folder. Example: for /a/b/c
    // with only /a present, faltan ends as /a/b then /a/b/c, so parents are made before their
    // children.
    while (::stat(QFile::encodeName(aqui).constData(), &datos) != 0) {
        if (errno != ENOENT)
            return Resultado::falla(razonDelSistema());
        faltan.prepend(aqui);
        const QString arriba = QFileInfo(aqui).path();
        if (arriba == aqui)
            break;
        aqui = arriba;
    }
    // Only checked when the path itself exists; a missing path below a file fails later, in mkdir.
    if (faltan.isEmpty() && !S_ISDIR(datos.st_mode))
        return Resultado::falla(QStringLiteral("«%1» no es una carpeta").arg(QDir::toNativeSeparators(absoluta)));
    for (const QString &c : faltan)
        if (::mkdir(QFile::encodeName(c).constData(), mode_t(PermisosDeCarpeta)) != 0 && errno != EEXIST)
            return Resultado::falla(razonDelSistema());
    return Resultado::exito();
}

ResultadoDe<int> hacerPrivada(const QString &carpeta)
{
    int cambiados = 0;
    QString error;
    // only what lies under the folder itself: a link is neither followed nor changed
    const std::function<void(const QString &, int)> recorrer = [&](const QString &ruta, int hondo) {
        struct stat datos {};
        if (::lstat(QFile::encodeName(ruta).constData(), &datos) != 0 || S_ISLNK(datos.st_mode))
            return;
        const mode_t actual = datos.st_mode & 07777;
        // Regular files keep only their owner bits: 0644 becomes 0600 and 0400 stays 0400. Folders
        // become PermisosDeCarpeta whatever they had.
        mode_t privada = actual & 0700;
        if (S_ISDIR(datos.st_mode))
            privada = PermisosDeCarpeta;
        else if (!S_ISREG(datos.st_mode))
            return;
        if (privada != actual) {
            if (::chmod(QFile::encodeName(ruta).constData(), privada) == 0)
                ++cambiados;
            else if (error.isEmpty())
                error = QStringLiteral("«%1»: %2").arg(QDir::toNativeSeparators(ruta), razonDelSistema());
        }
        // A folder at depth 8 is still changed, but its entries are not listed.
        if (S_ISDIR(datos.st_mode) && hondo < 8)
            for (const QString &n : QDir(ruta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                recorrer(QDir(ruta).filePath(n), hondo + 1);
    };
    recorrer(QDir(carpeta).absolutePath(), 0);
    if (!error.isEmpty())
        return ResultadoDe<int>::falla(QStringLiteral("no se pudieron cambiar los permisos de %1").arg(error));
    return ResultadoDe<int>::exito(cambiados);
}

}  // namespace korva
