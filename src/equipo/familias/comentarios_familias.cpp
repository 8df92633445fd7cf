/*
 * Reads, edits and writes the coach's lines for each family. leer feeds the file's lines through
 * poner, de looks a name up by its key, and guardar writes every non-empty line back in the order
 * first seen. m_lineas keeps the order and the names as written, and m_porClave maps each name's
 * key to its index there.
 */
#include "equipo/familias/comentarios_familias.h"

#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/registros/clave_de_nombre.h"

#include <QDir>
#include <QFileInfo>

namespace korva {

namespace {

// One line of text, no control characters, within the bound.
QString enUnaLinea(const QString &texto, int maximo)
{
    // Invisible characters go, controls and line or paragraph separators become spaces, and
    // simplified collapses runs: "Muy\tbien\n" becomes "Muy bien" before the cut to maximo.
    QString t;
    for (const QChar c : texto)
        if (!esInvisible(c))
            t += c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
                ? QChar(u' ')
                : c;
    return t.simplified().left(maximo);
}

}  // namespace

ResultadoDe<ComentariosFamilias> ComentariosFamilias::leer(const QString &carpeta)
{
    using R = ResultadoDe<ComentariosFamilias>;
    ComentariosFamilias c;
    const QString ruta = QDir(carpeta).filePath(NombreDelArchivo);
    // A missing file is an empty set of comments, not a failure.
    if (!QFileInfo::exists(ruta))
        return R::exito(c);
    const ResultadoDe<QByteArray> bytes = leerArchivoAcotado(ruta, MaximoDelArchivo);
    if (!bytes)
        return R::falla(QStringLiteral("no se pudo leer «%1»: %2").arg(QDir::toNativeSeparators(ruta), bytes.razon()));
    for (const QString &linea : QString::fromUtf8(bytes.valor()).split(QLatin1Char('\n'))) {
        const QString l = linea.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')) || !l.contains(QLatin1Char('=')))
            continue;
        // The name ends at the first "="; the text is all the rest, so it may hold "=" itself. The
        // spaces around it go in enUnaLinea.
        c.poner(l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1));
    }
    return R::exito(c);
}

QString ComentariosFamilias::de(const QString &nombre) const
{
    const auto i = m_porClave.constFind(claveDeNombre(nombre));
    return i == m_porClave.cend() ? QString() : m_lineas[std::size_t(*i)].texto;
}

void ComentariosFamilias::poner(const QString &nombre, const QString &texto)
{
    // "=" ends the name in the file: a name that holds one cannot carry a line
    const QString n = enUnaLinea(nombre, 200);
    const QString clave = claveDeNombre(n);
    // Names with an empty key, or holding "=", are dropped without a word.
    if (clave.isEmpty() || n.contains(QLatin1Char('=')))
        return;
    const QString t = enUnaLinea(texto, MaximoPorComentario);
    const auto i = m_porClave.constFind(clave);
    // A known name has its text replaced even by an empty one; that entry then stays with no text,
    // and guardar skips it.
    if (i != m_porClave.cend()) {
        m_lineas[std::size_t(*i)].texto = t;
        return;
    }
    // A new name with no text adds nothing.
    if (t.isEmpty())
        return;
    m_porClave.insert(clave, int(m_lineas.size()));
    m_lineas.push_back({n, t});
}

Resultado ComentariosFamilias::guardar(const QString &carpeta) const
{
    // The heading line starts with "#", so leer skips it on the next read.
    QByteArray bytes("# KORVA 4: una línea del entrenador para el informe de cada familia («nombre = texto»).\n");
    for (const Linea &l : m_lineas)
        if (!l.texto.isEmpty())
            bytes += (l.nombre + QStringLiteral(" = ") + l.texto).toUtf8() + '\n';
    return escribirArchivoEntero(QDir(carpeta).filePath(NombreDelArchivo), bytes);
}

}  // namespace korva
