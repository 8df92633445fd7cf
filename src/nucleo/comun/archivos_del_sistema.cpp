/*
 * Wraps the POSIX calls the programs make on files so that each one fails with a Spanish reason
 * instead of waiting or leaving a file half written. Reads go through abrirArchivoNormal, which
 * refuses anything but a regular file, and then through leerDescriptorAcotado, which stops at a
 * byte bound; leerArchivoAcotado joins the two. Writes go through escribirArchivoEntero:
 * escribirAlLado puts the bytes in a hidden file beside the target, rename() swaps that file in,
 * and asentarCarpeta flushes the folder. bloquearSinEsperar and CerrojoDeArchivo take flock()
 * locks with a bounded retry, and the remaining functions shape names, sizes and permissions.
 */
#include "nucleo/comun/archivos_del_sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

namespace korva {

QString razonDelSistema(int error)
{
    switch (error) {
    case EACCES:
        return QStringLiteral("permiso denegado");
    case EPERM:
        return QStringLiteral("operación no permitida");
    case ENOENT:
        return QStringLiteral("no existe el archivo o la carpeta");
    case ENOTDIR:
        return QStringLiteral("una parte de la ruta no es una carpeta");
    case EISDIR:
        return QStringLiteral("es una carpeta, no un archivo");
    case ENOSPC:
        return QStringLiteral("no queda espacio en el disco");
    case EDQUOT:
        return QStringLiteral("se agotó la cuota de disco del usuario");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case EIO:
        return QStringLiteral("error de lectura o escritura en el disco");
    case EEXIST:
        return QStringLiteral("ya existe");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre es demasiado largo");
    case ELOOP:
        return QStringLiteral("demasiados enlaces simbólicos seguidos");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("hay demasiados archivos abiertos");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("el archivo está ocupado");
    case EXDEV:
        return QStringLiteral("no se puede mover entre discos distintos");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("el dispositivo no existe o no está conectado");
    case EAGAIN:
        return QStringLiteral("el recurso no está disponible por ahora");
    case EINTR:
        return QStringLiteral("la operación fue interrumpida");
    case EINVAL:
        return QStringLiteral("operación no válida para este archivo");
    case ESPIPE:
        return QStringLiteral("no es un archivo normal (es una tubería o un dispositivo)");
    case EFBIG:
        return QStringLiteral("el archivo es demasiado grande");
    case ENOMEM:
        return QStringLiteral("no queda memoria");
    case ENOTEMPTY:
        return QStringLiteral("la carpeta no está vacía");
    case ESTALE:
        return QStringLiteral("el archivo de red ya no está disponible");
    case ENOLCK:
        return QStringLiteral("no quedan cerrojos de archivo disponibles");
    case EOPNOTSUPP:
        return QStringLiteral("el sistema de archivos no admite esta operación");
    case EBADF:
        return QStringLiteral("el archivo no está abierto");
    default:
        // An unlisted number is still reported, with its value, so no failure ever reaches a
        // message without a reason.
        return QStringLiteral("error del sistema número %1").arg(error);
    }
}

QString razonDelSistema()
{
    return razonDelSistema(errno);
}

namespace {

// What stands in a file's place when it is not a regular file.
QString queEs(mode_t modo)
{
    if (S_ISDIR(modo))
        return QStringLiteral("es una carpeta, no un archivo");
    if (S_ISFIFO(modo))
        return QStringLiteral("no es un archivo normal: es una tubería (FIFO)");
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return QStringLiteral("no es un archivo normal: es un dispositivo");
    if (S_ISSOCK(modo))
        return QStringLiteral("no es un archivo normal: es un socket");
    return QStringLiteral("no es un archivo normal");
}

// The process's umask, read without changing it (umask() would change it for every thread).
mode_t mascaraDelProceso()
{
    // Reads a line such as "Umask:\t0022". The text after "Umask:" is trimmed and read in octal,
    // giving 022.
    const ResultadoDe<QByteArray> estado = leerArchivoAcotado(QStringLiteral("/proc/self/status"), 64 * 1024);
    if (estado)
        for (const QByteArray &linea : estado.valor().split('\n'))
            if (linea.startsWith("Umask:")) {
                bool ok = false;
                const uint m = linea.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(m);
            }
    // If the status cannot be read or has no readable Umask line, the common 022 is assumed.
    return 022;
}

}  // namespace

bool esInvisible(QChar c)
{
    // zero-width spaces and joiners, the byte order mark, and the marks and overrides of
    // direction, which make a name read otherwise than it sorts
    const char16_t u = c.unicode();
    return (u >= 0x200B && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2060 && u <= 0x2069) || u == 0xFEFF
        || u == 0x061C;
}

int abrirArchivoNormal(const QString &ruta, int banderas, QString &razon, unsigned modo)
{
    // Never waiting: a FIFO opened without O_NONBLOCK waits for the other end forever.
    const int fd = ::open(QFile::encodeName(ruta).constData(), banderas | O_NONBLOCK | O_CLOEXEC, mode_t(modo));
    if (fd < 0) {
        razon = razonDelSistema();
        return -1;
    }
    // The check runs on the descriptor already opened, not on the path again, so the object
    // checked is the one that was opened.
    struct stat datos {};
    if (::fstat(fd, &datos) != 0) {
        razon = razonDelSistema();
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(datos.st_mode)) {
        razon = queEs(datos.st_mode);
        ::close(fd);
        return -1;
    }
    // The non-blocking mode was only for the open, so it is cleared unless the caller asked for
    // it; reads and writes then wait normally.
    if (!(banderas & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

QString comoNombreDeArchivo(const QString &texto)
{
    QString nombre;
    // Example: the text "Ana: 2/3". first gets its quotes turned to single ones, then its colon
    // and slash turned to "-", and then the trailing dot removed, which leaves 'Ana- 2-3'. A text
    // of only dots and blanks ends up empty.
    for (const QChar c : texto.normalized(QString::NormalizationForm_C).simplified()) {
        if (esInvisible(c))
            continue;
        if (c == QLatin1Char('"'))
            nombre += QLatin1Char('\'');
        else if (QStringLiteral("/\\:*?<>|").contains(c) || c.category() == QChar::Other_Control)
            nombre += QLatin1Char('-');
        else
            nombre += c;
    }
    while (!nombre.isEmpty() && (nombre.endsWith(QLatin1Char('.')) || nombre.endsWith(QLatin1Char(' '))))
        nombre.chop(1);
    while (nombre.startsWith(QLatin1Char('.')) || nombre.startsWith(QLatin1Char(' ')))
        nombre.remove(0, 1);
    return nombre;
}

unsigned permisosNuevos(unsigned base)
{
    // Example: a base of 0666 under a umask of 022 gives 0644, and PermisosDeArchivo (0600) stays
    // 0600.
    return base & ~unsigned(mascaraDelProceso());
}

Resultado asentarCarpeta(const QString &carpeta)
{
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Resultado::falla(razonDelSistema());
    // Some file systems cannot flush a folder, and a read-only one has nothing to flush, so both
    // of those answers count as success. errno is saved before close() can change it.
    const bool bien = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    const int error = errno;
    ::close(fd);
    return bien ? Resultado::exito() : Resultado::falla(razonDelSistema(error));
}

ResultadoDe<QByteArray> leerDescriptorAcotado(int fd, qint64 maximo)
{
    using R = ResultadoDe<QByteArray>;
    struct stat datos {};
    if (::fstat(fd, &datos) != 0)
        return R::falla(razonDelSistema());
    if (!S_ISREG(datos.st_mode))
        return R::falla(queEs(datos.st_mode));
    const auto demasiado = [&](qint64 mide) {
        // in bytes where the rounded sizes would read the same
        const QLocale espanol(QLocale::Spanish, QLocale::Spain);
        // When both sizes round to the same words, such as 2 010 000 and 2 000 000 bytes (both "2
        // MB"), the exact byte counts are given instead so that the message does not contradict
        // itself.
        const bool iguales = tamanoEnPalabras(mide) == tamanoEnPalabras(maximo);
        return R::falla(
            QStringLiteral("el archivo es demasiado grande: mide %1 y no puede pasar de %2")
                .arg(iguales ? espanol.toString(mide) + QStringLiteral(" bytes") : tamanoEnPalabras(mide),
                     iguales ? espanol.toString(maximo) + QStringLiteral(" bytes") : tamanoEnPalabras(maximo)));
    };
    // The size on disk is refused before anything is read. The loop below still counts every byte,
    // because the file can grow after fstat().
    if (datos.st_size > maximo)
        return demasiado(datos.st_size);
    // Never more than the bound, even from a file that grows while it is read.
    QByteArray todo;
    todo.reserve(qsizetype(datos.st_size));
    char bloque[16384];
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return R::falla(razonDelSistema());
        if (n == 0)
            break;
        // The check comes before the append, so the buffer never holds more than maximo bytes.
        if (todo.size() + n > maximo)
            return demasiado(todo.size() + n);
        todo.append(bloque, n);
    }
    return R::exito(todo);
}

Resultado bloquearSinEsperar(int fd, int modo, const QString &ruta)
{
    // a busy file is tried again every 20 ms, for about two seconds in all
    for (int vez = 0; vez < 100; ++vez) {
        if (::flock(fd, modo | LOCK_NB) == 0)
            return Resultado::exito();
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Resultado::falla(razonDelSistema());
        // Only a lock held by someone else makes the loop wait. With 100 tries of 20 ms each, the
        // wait comes to about two seconds.
        if (errno == EWOULDBLOCK)
            ::usleep(20 * 1000);
    }
    return Resultado::falla(QStringLiteral("«%1» está ocupado por otro programa (que lo tiene bloqueado); "
                                           "inténtelo de nuevo cuando termine")
                                .arg(QDir::toNativeSeparators(ruta)));
}

CerrojoDeArchivo::CerrojoDeArchivo(int fd, int modo, const QString &ruta)
    : m_fd(fd), m_tomado(bloquearSinEsperar(fd, modo, ruta))
{}

CerrojoDeArchivo::~CerrojoDeArchivo()
{
    // Only a lock that was actually taken is released. The descriptor is left open.
    if (m_tomado)
        ::flock(m_fd, LOCK_UN);
}

ResultadoDe<QByteArray> leerArchivoAcotado(const QString &ruta, qint64 maximo)
{
    QString razon;
    const int fd = abrirArchivoNormal(ruta, O_RDONLY, razon);
    if (fd < 0)
        return ResultadoDe<QByteArray>::falla(razon);
    ResultadoDe<QByteArray> r = leerDescriptorAcotado(fd, maximo);
    ::close(fd);
    return r;
}

QString tamanoEnPalabras(qint64 bytes)
{
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    if (bytes < 1000)
        return QStringLiteral("%1 bytes").arg(bytes);
    const char *unidades[] = {"kB", "MB", "GB", "TB"};
    double v = double(bytes);
    int u = -1;
    // Divides by 1000 up to TB. Example: 3 800 bytes become 3.8, and with fewer than 10 units two
    // significant digits give "3,8 kB"; 123 456 789 bytes become 123.46, and three digits give
    // "123 MB".
    while (v >= 1000 && u < 3) {
        v /= 1000;
        ++u;
    }
    return QStringLiteral("%1 %2").arg(espanol.toString(v, 'g', v < 10 ? 2 : 3), QLatin1String(unidades[u]));
}

bool esNombreAlLado(const QString &nombre, const QString &de)
{
    const QString inicio = QLatin1Char('.') + de + QLatin1Char('.');
    if (!nombre.startsWith(inicio) || !nombre.endsWith(QLatin1String(".tmp")))
        return false;
    // the number of 32 bits in base 36 that escribirAlLado() puts there: 1 to 7 characters
    const QStringView medio = QStringView(nombre).mid(inicio.size(), nombre.size() - inicio.size() - 4);
    if (medio.isEmpty() || medio.size() > 7)
        return false;
    for (const QChar c : medio)
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    return true;
}

ResultadoDe<QString> escribirAlLado(const QString &ruta, const QByteArray &bytes, unsigned permisos, long propietario,
                                    long grupo)
{
    using R = ResultadoDe<QString>;
    const QFileInfo destino(ruta);
    const QByteArray carpeta = QFile::encodeName(destino.absolutePath());

    // A name of our own beside it, reserved with O_EXCL: nobody else's file is ever opened.
    QByteArray obra;
    int fd = -1;
    // Up to 100 random names are tried. O_EXCL together with O_NOFOLLOW makes any file or link
    // already at a name fail with EEXIST, which moves on to the next name; any other error stops
    // at once.
    for (int intento = 0; fd < 0 && intento < 100; ++intento) {
        obra = carpeta + "/." + QFile::encodeName(destino.fileName()) + "."
            + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        // The file is created 0600 and only reaches the requested permissions after every byte is
        // written, so a partial file is never wider than the owner.
        fd = ::open(obra.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return R::falla(razonDelSistema());
    }
    if (fd < 0)
        return R::falla(razonDelSistema(EEXIST));

    // Every failure after creation closes the temporary file and removes it, so no hidden file is
    // left behind.
    const auto fallar = [&](int error) {
        ::close(fd);
        ::unlink(obra.constData());
        return R::falla(razonDelSistema(error));
    };
    qsizetype escritos = 0;
    while (escritos < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + escritos, size_t(bytes.size() - escritos));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that reports zero bytes without an error is treated as a full disk, which also
        // ends the loop.
        if (n <= 0)
            return fallar(n < 0 ? errno : ENOSPC);
        escritos += n;
    }
    // the coach's file stays the coach's when an administrator runs the action
    if ((propietario >= 0 || grupo >= 0) && ::geteuid() == 0)
        (void)!::fchown(fd, uid_t(propietario), gid_t(grupo));
    if (::fchmod(fd, mode_t(permisos)) != 0)
        return fallar(errno);
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return fallar(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(obra.constData());
        return R::falla(razonDelSistema(error));
    }
    // The caller receives the temporary path and must rename it into place or remove it.
    return R::exito(QFile::decodeName(obra));
}

Resultado escribirArchivoEntero(const QString &ruta, const QByteArray &bytes)
{
    const QFileInfo destino(ruta);
    const QByteArray nombre = QFile::encodeName(destino.absoluteFilePath());

    // What stands at the name now: a regular file keeps its permissions, a link is replaced,
    // anything else is refused.
    mode_t permisos = 0;
    struct stat antes {};
    // lstat() looks at the name itself, so a symbolic link is seen as a link rather than as its
    // target. A link leaves the permissions at 0, and rename() below replaces the link instead of
    // writing through it.
    if (::lstat(nombre.constData(), &antes) == 0) {
        if (S_ISREG(antes.st_mode))
            permisos = antes.st_mode & 07777;
        else if (!S_ISLNK(antes.st_mode))
            return Resultado::falla(queEs(antes.st_mode));
    } else if (errno != ENOENT) {
        return Resultado::falla(razonDelSistema());
    }
    // This applies to a new name, to a link, and also to a regular file with no permission bits,
    // which receives the umask's usual permissions.
    if (permisos == 0)
        permisos = permisosNuevos(PermisosDeArchivo);

    const ResultadoDe<QString> obra = escribirAlLado(ruta, bytes, permisos);
    if (!obra)
        return Resultado::falla(obra);
    const QByteArray nombreObra = QFile::encodeName(obra.valor());
    // rename() swaps the name in a single step, so a reader sees either the old file or the new
    // one. On failure, the temporary file is removed and the old file stays as it was.
    if (::rename(nombreObra.constData(), nombre.constData()) != 0) {
        const int error = errno;
        ::unlink(nombreObra.constData());
        return Resultado::falla(razonDelSistema(error));
    }
    // Flushing the folder makes the rename itself survive a crash. A failure here is reported even
    // though the new bytes are already in place.
    return asentarCarpeta(destino.absolutePath());
}

}  // namespace korva
