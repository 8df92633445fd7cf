/*
 * Finds, prints and erases everything a records folder holds about one athlete, and removes saved
 * evaluations older than a date. recorrer does the finding for both paths. Without a writer it
 * only reads, which is buscarAtleta. Given the writer that borrarAtleta holds under the folder
 * lock, each file it reads is registered with that writer and handed its athlete-free bytes, and
 * aplicar then writes them all or none. Record files are scanned record by record by name key,
 * while the comments file and the recovery files are split line by line by separar.
 */
#include "nucleo/escritura/datos_de_un_atleta.h"

#include "nucleo/calificacion/pruebas.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/escritura/escritura_de_registros.h"
#include "nucleo/escritura/toma_del_equipo.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/registros/archivo_entero.h"
#include "nucleo/registros/clave_de_nombre.h"
#include "nucleo/registros/mapa_campos.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

namespace korva {

namespace {

// Cap on the bytes read from the comments file and from each recovery file; record files are read
// whole.
constexpr qint64 MaximoDeTexto = 512 * 1024;

// A record file of the folder or of a saved evaluation, by its path inside the folder.
struct ArchivoDeRegistros {
    QString ruta;
    // Empty for today's files; otherwise the saved evaluation's folder name under
    // CarpetaEvaluaciones.
    QString evaluacion;
    // Index into DefArchivos.
    int archivo;
};

// Lists today's record files first, then the same files inside each saved evaluation, whether or
// not they exist; recorrer skips the missing ones.
std::vector<ArchivoDeRegistros> archivosDeRegistros(const QString &carpeta)
{
    std::vector<ArchivoDeRegistros> todos;
    for (int i = 0; i < int(DefArchivos.size()); ++i)
        todos.push_back({QString::fromLatin1(DefArchivos[std::size_t(i)].archivo), QString(), i});
    for (const QString &e : evaluacionesGuardadas(carpeta))
        for (int i = 0; i < int(DefArchivos.size()); ++i)
            todos.push_back({CarpetaEvaluaciones + QLatin1Char('/') + e + QLatin1Char('/')
                                 + QString::fromLatin1(DefArchivos[std::size_t(i)].archivo),
                             e, i});
    return todos;
}

QStringList recuperaciones(const QString &carpeta)
{
    // Hidden files whose names begin with PrefijoDeRecuperacion, sorted by name so they are
    // visited in a stable order.
    return QDir(carpeta).entryList({PrefijoDeRecuperacion + QLatin1Char('*')}, QDir::Files | QDir::Hidden,
                                   QDir::Name);
}

// The lines of a text that do not name the athlete, and those that do, as the name of each
// line reads (the part before "=" of the coach's lines, the third column of a recovery file).
struct Lineas {
    QByteArray otras;
    QStringList suyas;
};
Lineas separar(const QByteArray &bytes, const QString &clave, bool deRecuperacion)
{
    Lineas l;
    // Lines kept for other athletes are copied back byte for byte; only the athlete's own lines
    // are decoded to text.
    for (const QByteArray &linea : bytes.split('\n')) {
        const QString texto = QString::fromUtf8(linea);
        // In the comments file, lines that are commented with # or lack an '=' never match, nor
        // does a blank name, so they always stay in otras.
        const QString nombre = deRecuperacion ? texto.section(QLatin1Char('\t'), 2, 2)
                                              : (texto.trimmed().startsWith(QLatin1Char('#')) || !texto.contains('=')
                                                     ? QString()
                                                     : texto.section(QLatin1Char('='), 0, 0));
        if (!nombre.trimmed().isEmpty() && claveDeNombre(nombre) == clave)
            l.suyas << texto;
        else
            l.otras += linea + '\n';
    }
    l.otras.chop(1);  // the split gave one line more than the newlines
    // Example: the bytes a=1, newline, b=2, newline split into "a=1", "b=2" and an empty piece;
    // rebuilt, they carry one newline too many, which the chop removes, so untouched text comes
    // back identical.
    return l;
}

// Reads every file that may hold the athlete, through the writer when one is given, and
// notes what holds them; with borrar, plans each file without them.
ResultadoDe<AtletaEnLaCarpeta> recorrer(const QString &carpeta, const QString &nombre, EscrituraDeRegistros *escritura)
{
    using R = ResultadoDe<AtletaEnLaCarpeta>;
    const QString clave = claveDeNombre(nombre);
    // A name whose key is empty, such as one of only blanks, is refused before anything is read.
    if (clave.isEmpty())
        return R::falla(QStringLiteral("escriba el nombre del atleta"));
    AtletaEnLaCarpeta a;
    const QDir dir(carpeta);
    for (const ArchivoDeRegistros &f : archivosDeRegistros(carpeta)) {
        const QString ruta = dir.filePath(f.ruta);
        if (!QFileInfo::exists(ruta))
            continue;
        // Through the writer, the read also registers the file for writing later; a saved
        // evaluation's file is flagged as a read-only copy, to be replaced whole.
        const ResultadoDe<QByteArray> leido = escritura ? escritura->leerEn(f.ruta, -1, !f.evaluacion.isEmpty())
                                                        : leerArchivoEntero(ruta);
        if (!leido)
            return R::falla(QStringLiteral("no se pudo leer «%1»: %2").arg(QDir::toNativeSeparators(ruta), leido.razon()));
        QByteArray bytes = leido.valor();
        const DefArchivo &d = DefArchivos[std::size_t(f.archivo)];
        const MapaCampos &mapa = camposDe(d);
        bool suyo = false;
        // Only whole records are looked at: with bytes for two and a half records, n runs 1 and 2
        // and the trailing part is left as it is.
        for (int n = 1; n <= RegistrosPorArchivo && qsizetype(n) * LongitudRegistro <= bytes.size(); ++n) {
            TipoReg r = registroEn(bytes, n);
            const QString enElRegistro = sinRelleno(r.campo(Campo::Nombre));
            if (claveDeNombre(enElRegistro) != clave)
                continue;
            // The texts follow the order of the file's field map, which atletaEnTexto relies on to
            // label them.
            AtletaEnLaCarpeta::Registro registro{f.evaluacion, f.archivo, n, {}};
            for (const Campo c : mapa)
                registro.textos << sinRelleno(r.campo(c));
            a.registros.push_back(registro);
            // The name shown is the first match's, without padding; later records with another
            // spelling of the same key don't change it.
            if (a.nombre.isEmpty())
                a.nombre = enElRegistro;
            suyo = true;
            // as "Borrar" then "Guardar Registro" leave it: every field of its screen blank
            for (const Campo c : mapa)
                r.guardar(c, QString());
            // Blanking happens even when only searching; without a writer the changed bytes are
            // simply dropped.
            ponerRegistroEn(bytes, n, r);
        }
        if (suyo) {
            a.archivos << f.ruta;
            // Only files that held the athlete are handed new bytes; others the writer read keep
            // their bytes and are not written.
            if (escritura)
                escritura->cambiarEn(f.ruta, bytes);
        }
    }
    // the coach's line, and the values typed and not saved, of every computer
    QStringList textos{ArchivoDeComentarios};
    textos << recuperaciones(carpeta);
    for (const QString &t : textos) {
        const QString ruta = dir.filePath(t);
        if (!QFileInfo::exists(ruta))
            continue;
        const ResultadoDe<QByteArray> leido =
            escritura ? escritura->leerEn(t, MaximoDeTexto) : leerArchivoAcotado(ruta, MaximoDeTexto);
        if (!leido)
            return R::falla(QStringLiteral("no se pudo leer «%1»: %2").arg(QDir::toNativeSeparators(ruta), leido.razon()));
        const bool deRecuperacion = t != ArchivoDeComentarios;
        const Lineas l = separar(leido.valor(), clave, deRecuperacion);
        if (l.suyas.isEmpty())
            continue;
        a.archivos << t;
        if (escritura)
            escritura->cambiarEn(t, l.otras);
        for (const QString &s : l.suyas) {
            if (!deRecuperacion) {
                // Everything after the first '=' is the comment, so an '=' inside it survives;
                // with several matching lines the last one wins.
                a.comentario = s.section(QLatin1Char('='), 1).trimmed();
                continue;
            }
            // ".valores-sin-guardar-PORTATIL-nivel2-Velocidad.txt": the file and the test
            const QStringList partes = QFileInfo(t).completeBaseName().split(QLatin1Char('-'));
            // The last two dash-separated parts of the name give the file and the test: for the
            // example above, nivel2 and Velocidad. A file matching a DefArchivos entry's name plus
            // .dat is shown by its short name instead.
            QString archivo = partes.value(partes.size() - 2);
            for (const DefArchivo &d : DefArchivos)
                if (QString::fromLatin1(d.archivo) == archivo + QStringLiteral(".dat"))
                    archivo = nombreCortoDe(d);
            // The value is the second tab-separated column of the line.
            a.sinGuardar << QStringLiteral("%1 (%2): %3")
                                .arg(partes.value(partes.size() - 1), archivo, s.section(QLatin1Char('\t'), 1, 1));
        }
    }
    // Nothing found in any record or text is a failure, so borrarAtleta never applies an empty
    // plan.
    if (a.archivos.isEmpty())
        return R::falla(QStringLiteral("no hay ningún atleta «%1» en «%2» ni en sus evaluaciones guardadas")
                            .arg(nombre.trimmed(), QDir::toNativeSeparators(carpeta)));
    // When only texts held the athlete, the typed name, trimmed, is used.
    if (a.nombre.isEmpty())
        a.nombre = nombre.trimmed();
    return R::exito(a);
}

}  // namespace

QStringList AtletaEnLaCarpeta::lugares() const
{
    QStringList l;
    for (const Registro &r : registros) {
        // One line per record in the order found: today's files first, then each saved
        // evaluation's.
        const QString donde = QStringLiteral("%1, registro %2")
                                  .arg(QString::fromUtf8(DefArchivos[std::size_t(r.archivo)].titulo), QString::number(r.numero));
        l << (r.evaluacion.isEmpty() ? donde : QStringLiteral("evaluación «%1»: %2").arg(r.evaluacion, donde));
    }
    if (!comentario.isEmpty())
        l << QStringLiteral("las palabras del entrenador (%1)").arg(ArchivoDeComentarios);
    if (!sinGuardar.isEmpty())
        l << QStringLiteral("valores escritos y no guardados: %1").arg(sinGuardar.join(QStringLiteral("; ")));
    return l;
}

ResultadoDe<AtletaEnLaCarpeta> buscarAtleta(const QString &carpeta, const QString &nombre)
{
    // Reads only; no writer and no folder lock are involved.
    return recorrer(QDir(carpeta).absolutePath(), nombre, nullptr);
}

QString atletaEnTexto(const AtletaEnLaCarpeta &atleta, const QString &carpeta)
{
    // The date is today's, written in Spanish long form: day, month name and year.
    QString t = QStringLiteral("KORVA 4 · Datos de «%1»\nCarpeta: %2\nFecha: %3\n")
                    .arg(atleta.nombre, QDir::toNativeSeparators(QDir(carpeta).absolutePath()),
                         QLocale(QLocale::Spanish).toString(QDate::currentDate(), QStringLiteral("d 'de' MMMM 'de' yyyy")));
    for (const AtletaEnLaCarpeta::Registro &r : atleta.registros) {
        const DefArchivo &d = DefArchivos[std::size_t(r.archivo)];
        t += QStringLiteral("\n%1 · %2, registro %3\n")
                 .arg(r.evaluacion.isEmpty() ? QStringLiteral("Hoy") : QStringLiteral("Evaluación guardada «%1»").arg(r.evaluacion),
                      QString::fromUtf8(d.titulo), QString::number(r.numero));
        const MapaCampos &mapa = camposDe(d);
        for (std::size_t i = 0; i < mapa.size(); ++i)
        {
            const DefPrueba *prueba = pruebaDeCampo(mapa[i]);
            // Fields without a test are labeled Nombre for the name field and Edad for any other.
            const QString campo = prueba ? QString::fromUtf8(prueba->titulo)
                : mapa[i] == Campo::Nombre ? QStringLiteral("Nombre")
                                           : QStringLiteral("Edad");
            // value() yields an empty text if the record carries fewer texts than the map has
            // fields.
            t += QStringLiteral("  %1: %2\n").arg(campo, r.textos.value(int(i)));
        }
    }
    if (!atleta.comentario.isEmpty())
        t += QStringLiteral("\nPalabras del entrenador para la familia: %1\n").arg(atleta.comentario);
    for (const QString &s : atleta.sinGuardar)
        t += QStringLiteral("\nValor escrito y no guardado: %1").arg(s);
    return t + QLatin1Char('\n');
}

ResultadoDe<AtletaEnLaCarpeta> borrarAtleta(const QString &carpeta, const QString &nombre)
{
    using R = ResultadoDe<AtletaEnLaCarpeta>;
    EscrituraDeRegistros escritura(carpeta);
    // Without the lock nothing is read or planned.
    if (!escritura.cerrojo())
        return R::falla(escritura.cerrojo());
    // The writer's absolute folder is used, so the existence checks in recorrer look at the same
    // files the writer reads.
    const R plan = recorrer(escritura.carpeta(), nombre, &escritura);
    if (!plan)
        return plan;
    // aplicar writes every changed file at once or puts them back; a failure here returns its
    // reason instead of the plan.
    if (const Resultado r = escritura.aplicar(); !r)
        return R::falla(r);
    return plan;
}

ResultadoDe<QStringList> evaluacionesAnterioresA(const QString &carpeta, const QDate &fecha)
{
    QStringList anteriores;
    for (const QString &e : evaluacionesGuardadas(carpeta))
        if (const QDate dia = QDate::fromString(e.left(10), Qt::ISODate); dia.isValid() && dia < fecha)
            anteriores << e;
    return ResultadoDe<QStringList>::exito(anteriores);
}

ResultadoDe<QStringList> borrarEvaluacionesAnteriores(const QString &carpeta, const QDate &fecha)
{
    using R = ResultadoDe<QStringList>;
    EscrituraDeRegistros escritura(carpeta);
    if (!escritura.cerrojo())
        return R::falla(escritura.cerrojo());
    // Taking valor() directly works because evaluacionesAnterioresA never returns a failure.
    const QStringList anteriores = evaluacionesAnterioresA(escritura.carpeta(), fecha).valor();
    const QDir evaluaciones(QDir(escritura.carpeta()).filePath(CarpetaEvaluaciones));
    // Each one first put aside under a hidden name a later action removes: all aside, or
    // every one back where it was.
    std::vector<std::pair<QString, QString>> apartadas;
    for (const QString &e : anteriores) {
        QString aparte;
        // Draws a random base-36 name, padded with zeros to six characters, retrying up to 100
        // times while the name is taken.
        for (int intento = 0; intento < 100 && (aparte.isEmpty() || QFileInfo::exists(aparte)); ++intento)
            aparte = evaluaciones.filePath(
                PrefijoEnCurso
                + QString::number(QRandomGenerator::global()->generate() % 2176782336u, 36).rightJustified(6, '0'));
        if (std::rename(QFile::encodeName(evaluaciones.filePath(e)).constData(), QFile::encodeName(aparte).constData())
            != 0) {
            const QString razon = razonDelSistema();
            // Moves back in reverse order, each aside name to its evaluation's name; the results
            // of these moves are not reported.
            for (auto a = apartadas.rbegin(); a != apartadas.rend(); ++a)
                std::rename(QFile::encodeName(a->second).constData(), QFile::encodeName(a->first).constData());
            return R::falla(QStringLiteral("no se pudo quitar la evaluación «%1»: %2; no se borró ninguna").arg(e, razon));
        }
        apartadas.emplace_back(evaluaciones.filePath(e), aparte);
    }
    (void)asentarCarpeta(evaluaciones.path());
    for (const auto &a : apartadas)
        QDir(a.second).removeRecursively();
    return R::exito(anteriores);
}

}  // namespace korva
