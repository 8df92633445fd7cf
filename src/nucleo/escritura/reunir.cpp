/*
 * Merges another laptop's copy of the record files into this folder. fuentesDe gathers what to
 * merge from three kinds of origin: the conflict copies beside the records, another folder, or one
 * file. planear folds each source into this folder's bytes athlete by athlete, matching names by
 * their key and comparing field by field against the first saved evaluation as a common base. The
 * values that changed on both sides become conflicts, each numbered by its position in the plan.
 * reunir runs planear under the lock, refuses while any conflict has no winner, writes all changed
 * files or none, then moves the conflict copies into Reunidos.
 */
#include "nucleo/escritura/reunir.h"

#include "nucleo/calificacion/pruebas.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/comun/carpetas_privadas.h"
#include "nucleo/escritura/escritura_de_registros.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/registros/archivo_entero.h"
#include "nucleo/registros/clave_de_nombre.h"
#include "nucleo/registros/mapa_campos.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <array>
#include <cstdio>
#include <functional>

namespace korva {

namespace {

// What one side of a merge holds of a file: the athletes by their name's key.
struct Atletas {
    // The record number held for each name key; records with an empty key are not listed.
    std::map<QString, int> registro;
    QString doble;  // a name held twice, said
};

Atletas atletasDe(const QByteArray &bytes, const DefArchivo &archivo, const QString &lado)
{
    Atletas a;
    // Records are read only as far as the bytes reach, so an empty or missing base gives no
    // athletes.
    for (int n = 1; n <= RegistrosPorArchivo && qsizetype(n) * LongitudRegistro <= bytes.size(); ++n) {
        const QString nombre = sinRelleno(registroEn(bytes, n).campo(Campo::Nombre));
        const QString clave = claveDeNombre(nombre);
        if (clave.isEmpty())
            continue;
        // Only the first repeated name is reported; the map keeps the first record number for a
        // key, because emplace leaves an existing entry as it is.
        if (const auto ya = a.registro.find(clave); ya != a.registro.end() && a.doble.isEmpty())
            a.doble = QStringLiteral("«%1» está dos veces en %2 de %3 (registros %4 y %5): deje uno antes de reunir")
                          .arg(nombre, QString::fromUtf8(archivo.titulo), lado, QString::number(ya->second),
                               QString::number(n));
        a.registro.emplace(clave, n);
    }
    return a;
}

bool libre(const QByteArray &bytes, int n)
{
    // A record beyond the end of the bytes counts as free, so a short or missing file can still
    // take new athletes.
    return qsizetype(n) * LongitudRegistro > bytes.size()
        || sinRelleno(registroEn(bytes, n).campo(Campo::Nombre)).trimmed().isEmpty();
}

QString campoEn(const QByteArray &bytes, int n, Campo c)
{
    return sinRelleno(registroEn(bytes, n).campo(c)).trimmed();
}

// The field's bytes of the copy's record, as they are, into ours.
void tomarCampo(QByteArray &nuestros, int n, const QByteArray &suyos, int m, Campo c)
{
    const DefCampo &d = defCampo(c);
    // Copies the raw bytes of the field, padding included, so the value lands exactly as the copy
    // stores it.
    nuestros.replace(posicionDeRegistro(n) + d.desplazamiento, d.ancho,
                     suyos.mid(posicionDeRegistro(m) + d.desplazamiento, d.ancho));
}

struct Fuente {
    int archivo = 0;
    QByteArray bytes;
    QDateTime fecha;
    QString ruta;
    // Set only for conflict copies found in this folder, because only those are moved into
    // Reunidos after the merge.
    bool esCopia = false;  // a conflict copy beside the records, to go to Reunidos/
};

ResultadoDe<std::vector<Fuente>> fuentesDe(const QString &carpeta, const QString &origen)
{
    using R = ResultadoDe<std::vector<Fuente>>;
    std::vector<Fuente> fuentes;
    const auto anadir = [&fuentes](const QString &ruta, int archivo, bool esCopia) -> Resultado {
        const ResultadoDe<QByteArray> b = leerArchivoEntero(ruta);
        if (!b)
            return Resultado::falla(QStringLiteral("no se pudo leer «%1»: %2").arg(QDir::toNativeSeparators(ruta), b.razon()));
        fuentes.push_back({archivo, b.valor(), QFileInfo(ruta).lastModified(), ruta, esCopia});
        return Resultado::exito();
    };
    const QDir aqui(carpeta);
    // With no origin, every conflict copy beside the records is merged, and there must be at least
    // one.
    if (origen.isEmpty()) {
        for (const QString &c : copiasEnConflicto(carpeta))
            if (const Resultado r = anadir(aqui.filePath(c), copiaEnConflictoDe(c), true); !r)
                return R::falla(r);
        if (fuentes.empty())
            return R::falla(QStringLiteral("no hay copias en conflicto junto a los registros de «%1»")
                                .arg(QDir::toNativeSeparators(carpeta)));
        return R::exito(fuentes);
    }
    const QFileInfo info(origen);
    if (info.isDir()) {
        // Canonical paths are compared so that another path to this same folder, through a link
        // for example, is refused too.
        if (QDir(origen).canonicalPath() == aqui.canonicalPath())
            return R::falla(QStringLiteral("«%1» es esta misma carpeta: elija la copia de otro portátil")
                                .arg(QDir::toNativeSeparators(origen)));
        for (int i = 0; i < int(DefArchivos.size()); ++i)
            if (const QString ruta = QDir(origen).filePath(QString::fromLatin1(DefArchivos[std::size_t(i)].archivo));
                QFileInfo::exists(ruta))
                if (const Resultado r = anadir(ruta, i, false); !r)
                    return R::falla(r);
        if (fuentes.empty())
            return R::falla(QStringLiteral("en «%1» no hay ningún archivo de registros (nivel1.dat … fundamentos.dat)")
                                .arg(QDir::toNativeSeparators(origen)));
        return R::exito(fuentes);
    }
    if (!info.exists())
        return R::falla(QStringLiteral("«%1» no existe").arg(QDir::toNativeSeparators(origen)));
    // A single file is accepted as a conflict copy of a record file, or under a record file's own
    // name.
    int archivo = copiaEnConflictoDe(info.fileName());
    for (int i = 0; archivo < 0 && i < int(DefArchivos.size()); ++i)
        if (info.fileName() == QLatin1String(DefArchivos[std::size_t(i)].archivo))
            archivo = i;
    if (archivo < 0)
        return R::falla(QStringLiteral("«%1» no es un archivo de registros ni una copia en conflicto de uno")
                            .arg(QDir::toNativeSeparators(origen)));
    // This folder's own record file is refused, but a conflict copy in this folder is accepted and
    // marked to be moved afterwards.
    if (info.absolutePath() == aqui.absolutePath() && copiaEnConflictoDe(info.fileName()) < 0)
        return R::falla(QStringLiteral("«%1» es el archivo de esta misma carpeta").arg(QDir::toNativeSeparators(origen)));
    if (const Resultado r = anadir(info.absoluteFilePath(), archivo,
                                   copiaEnConflictoDe(info.fileName()) >= 0 && info.absolutePath() == aqui.absolutePath());
        !r)
        return R::falla(r);
    return R::exito(fuentes);
}

using Leer = std::function<ResultadoDe<QByteArray>(const DefArchivo &)>;
using Archivos = std::array<QByteArray, DefArchivos.size()>;

// Every copy folded into this folder's files, each against the base.
ResultadoDe<PlanDeReunion> planear(const QString &carpeta, const QString &origen, Preferir preferir,
                                   const std::map<std::size_t, Preferir> &elegidos, const Leer &leer, Archivos &nuevos)
{
    using R = ResultadoDe<PlanDeReunion>;
    const ResultadoDe<std::vector<Fuente>> fuentes = fuentesDe(carpeta, origen);
    if (!fuentes)
        return R::falla(fuentes);
    PlanDeReunion plan;
    const QStringList guardadas = evaluacionesGuardadas(carpeta);
    plan.base = guardadas.value(0);
    std::array<bool, DefArchivos.size()> leidos{};
    Archivos antes;
    for (const Fuente &f : fuentes.valor()) {
        const DefArchivo &d = DefArchivos[std::size_t(f.archivo)];
        // Each of our files is read once. Later sources for the same file keep folding into the
        // bytes already merged, while antes keeps the first read so that a change can be detected
        // at the end.
        if (!leidos[std::size_t(f.archivo)]) {
            const ResultadoDe<QByteArray> nuestros = leer(d);
            if (!nuestros)
                return R::falla(nuestros);
            nuevos[std::size_t(f.archivo)] = antes[std::size_t(f.archivo)] = nuestros.valor();
            leidos[std::size_t(f.archivo)] = true;
        }
        QByteArray &nuestros = nuevos[std::size_t(f.archivo)];
        QByteArray base;
        // With no saved evaluation, or a base file that cannot be read, base stays empty: every
        // value that differs on both sides then becomes a conflict.
        if (!plan.base.isEmpty())
            if (const auto b = leerArchivoEntero(QDir(carpetaDeEvaluacion(carpeta, plan.base)).filePath(QString::fromLatin1(d.archivo))))
                base = b.valor();
        const Atletas aqui = atletasDe(nuestros, d, QStringLiteral("esta carpeta"));
        const Atletas alli = atletasDe(f.bytes, d, QStringLiteral("la copia"));
        const Atletas enLaBase = atletasDe(base, d, QStringLiteral("la evaluación guardada"));
        // A name held twice here or in the copy stops the whole merge, because its record could
        // not be matched to one athlete. Duplicates in the base are not checked.
        for (const QString &doble : {aqui.doble, alli.doble})
            if (!doble.isEmpty())
                return R::falla(doble + QStringLiteral("; no se cambió nada"));
        const QDateTime fechaEste = QFileInfo(QDir(carpeta).filePath(QString::fromLatin1(d.archivo))).lastModified();
        // in the copy's record order, so that the new ones take free records in that order
        std::vector<std::pair<int, QString>> suyos;
        for (const auto &[clave, m] : alli.registro)
            suyos.emplace_back(m, clave);
        std::sort(suyos.begin(), suyos.end());
        QStringList noCaben;
        int puestos = 0;  // athletes of the copy given free records of this file
        // Record order decides which free records the copy's new athletes take; the map alone
        // would order them by key.
        for (const auto &[m, clave] : suyos) {
            const auto mio = aqui.registro.find(clave);
            if (mio == aqui.registro.end()) {
                int n = 1;
                // The search starts at record 1 each time, so each athlete takes the lowest record
                // still free, including records the copy's earlier athletes did not fill.
                while (n <= RegistrosPorArchivo && !libre(nuestros, n))
                    ++n;
                if (n > RegistrosPorArchivo) {
                    noCaben << campoEn(f.bytes, m, Campo::Nombre);
                    continue;
                }
                ponerRegistroEn(nuestros, n, registroEn(f.bytes, m));
                ++plan.atletasNuevos;
                ++puestos;
                continue;
            }
            const int n = mio->second;
            const auto enBase = enLaBase.registro.find(clave);
            for (const Campo c : camposDe(d)) {
                if (c == Campo::Nombre)
                    continue;
                const QString este = campoEn(nuestros, n, c), otro = campoEn(f.bytes, m, c);
                // An empty value in the copy never clears ours, and equal values need nothing.
                if (este == otro || otro.isEmpty())
                    continue;
                if (este.isEmpty()) {
                    tomarCampo(nuestros, n, f.bytes, m, c);
                    ++plan.valoresTomados;
                    continue;
                }
                // A three-way merge: a value unchanged since the base keeps the other side's
                // change. For example, base «10», here «10», copy «12» takes 12, while base «10»,
                // here «11», copy «10» keeps 11.
                if (enBase != enLaBase.registro.end()) {
                    const QString entonces = campoEn(base, enBase->second, c);
                    if (otro == entonces)
                        continue;  // changed here alone
                    if (este == entonces) {
                        tomarCampo(nuestros, n, f.bytes, m, c);  // changed there alone
                        ++plan.valoresTomados;
                        continue;
                    }
                }
                // A conflict's index is its position in this plan, which is also the key into
                // elegidos; the index matches only a plan made from the same files, origin and
                // order.
                const std::size_t indice = plan.conflictos.size();
                plan.conflictos.push_back({f.archivo, n, campoEn(nuestros, n, Campo::Nombre), c, este, otro, fechaEste,
                                           f.fecha, f.ruta});
                const auto elegido = elegidos.find(indice);
                // A choice of Nadie for this conflict falls back to the overall preference, and
                // any winner other than Otro leaves our value.
                const Preferir gana = elegido != elegidos.end() && elegido->second != Preferir::Nadie ? elegido->second
                                                                                                     : preferir;
                if (gana == Preferir::Otro) {
                    tomarCampo(nuestros, n, f.bytes, m, c);
                    ++plan.valoresTomados;
                }
            }
        }
        // One athlete who does not fit fails the merge for every file, before anything is written.
        if (!noCaben.isEmpty())
            return R::falla(QStringLiteral("en %1 no caben los atletas de la copia que no están aquí (%2): quedan %3 "
                                           "registros libres y hacen falta %4; libere registros o quite atletas; no "
                                           "se cambió nada")
                                .arg(QString::fromUtf8(d.titulo), noCaben.join(QStringLiteral(", ")),
                                     QString::number(puestos), QString::number(puestos + noCaben.size())));
        if (f.esCopia)
            plan.copias << f.ruta;
    }
    // A file is listed as changed only when its merged bytes differ from what was read.
    for (std::size_t i = 0; i < DefArchivos.size(); ++i)
        if (leidos[i] && nuevos[i] != antes[i])
            plan.archivosCambiados << QString::fromLatin1(DefArchivos[i].archivo);
    return R::exito(plan);
}

bool sinDecidir(const PlanDeReunion &plan, Preferir preferir, const std::map<std::size_t, Preferir> &elegidos,
                QStringList &cuales)
{
    for (std::size_t i = 0; i < plan.conflictos.size(); ++i) {
        const auto e = elegidos.find(i);
        // Conflicts count as undecided only when there is no overall preference and no choice
        // other than Nadie for them.
        if (preferir == Preferir::Nadie && (e == elegidos.end() || e->second == Preferir::Nadie))
            cuales << plan.conflictos[i].enPalabras();
    }
    return !cuales.isEmpty();
}

}  // namespace

int copiaEnConflictoDe(const QString &nombre)
{
    // The name is case-folded first, so the markers and the base name match in any case. For
    // example, "Nivel1 (copia en conflicto).dat" ends in .dat, holds a marker and starts with
    // "nivel1 ", so it maps to nivel1.dat.
    const QString n = nombre.toCaseFolded();
    if (!n.endsWith(QStringLiteral(".dat")))
        return -1;
    const bool conflicto = n.contains(QStringLiteral(".sync-conflict-")) || n.contains(QStringLiteral("conflicted copy"))
        || n.contains(QStringLiteral("copia en conflicto"));
    if (!conflicto)
        return -1;
    for (int i = 0; i < int(DefArchivos.size()); ++i) {
        const QString base = QFileInfo(QString::fromLatin1(DefArchivos[std::size_t(i)].archivo)).completeBaseName();
        // The base name must be followed by a dot or a space, so a record file's name cannot match
        // a longer name that merely starts with it.
        if (n.startsWith(base + QLatin1Char('.')) || n.startsWith(base + QLatin1Char(' ')))
            return i;
    }
    return -1;
}

QStringList copiasEnConflicto(const QString &carpeta)
{
    QStringList copias;
    for (const QString &n : QDir(carpeta).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name))
        if (copiaEnConflictoDe(n) >= 0)
            copias << n;
    return copias;
}

QString ConflictoDeCampo::enPalabras() const
{
    // A field that is not a test is named as the age.
    const DefPrueba *prueba = pruebaDeCampo(campo);
    const QLocale espanol(QLocale::Spanish);
    const QString formato = QStringLiteral("d MMM HH:mm");
    return QStringLiteral("%1, %2, %3: aquí «%4» (%5); en la copia «%6» (%7)")
        .arg(QString::fromUtf8(DefArchivos[std::size_t(archivo)].titulo), nombre,
             prueba ? QString::fromUtf8(prueba->titulo) : QStringLiteral("Edad"), este,
             espanol.toString(fechaEste, formato), otro, espanol.toString(fechaOtro, formato));
}

ResultadoDe<PlanDeReunion> planearReunion(const QString &carpeta, const QString &origen, Preferir preferir,
                                          const std::map<std::size_t, Preferir> &elegidos)
{
    Archivos nuevos;
    const QDir aqui(carpeta);
    // A read-only plan for the screen: it takes no lock, and a missing file reads as empty instead
    // of failing.
    return planear(aqui.absolutePath(), origen, preferir, elegidos,
                   [&aqui](const DefArchivo &d) -> ResultadoDe<QByteArray> {
                       const QString ruta = aqui.filePath(QString::fromLatin1(d.archivo));
                       return QFileInfo::exists(ruta) ? leerArchivoEntero(ruta) : ResultadoDe<QByteArray>::exito();
                   },
                   nuevos);
}

ResultadoDe<PlanDeReunion> reunir(const QString &carpeta, const QString &origen, Preferir preferir,
                                  const std::map<std::size_t, Preferir> &elegidos)
{
    using R = ResultadoDe<PlanDeReunion>;
    EscrituraDeRegistros escritura(carpeta);
    if (!escritura.cerrojo())
        return R::falla(escritura.cerrojo());
    Archivos nuevos;
    // Under the lock the files are read through the writer, so the bytes merged are the ones that
    // get replaced.
    const R plan = planear(escritura.carpeta(), origen, preferir, elegidos,
                           [&escritura](const DefArchivo &d) { return escritura.leer(d); }, nuevos);
    if (!plan)
        return plan;
    // The whole merge is refused while any conflict is undecided, so no file changes before every
    // conflict has a winner.
    if (QStringList cuales; sinDecidir(plan.valor(), preferir, elegidos, cuales))
        return R::falla(QStringLiteral("%1 valores cambiaron en los dos lados y nadie eligió cuál se queda; no se "
                                       "cambió nada. Elíjalo en «Reunir…», o diga --preferir este (los de aquí) o "
                                       "--preferir otro (los de la copia):\n%2")
                            .arg(QString::number(cuales.size()), cuales.join(QLatin1Char('\n'))));
    for (std::size_t i = 0; i < DefArchivos.size(); ++i)
        if (plan.valor().archivosCambiados.contains(QString::fromLatin1(DefArchivos[i].archivo)))
            escritura.cambiar(DefArchivos[i], nuevos[i]);
    // When no file changed, nothing is written, but conflict copies are still moved.
    if (escritura.cambios() > 0)
        if (const Resultado r = escritura.aplicar(); !r)
            return R::falla(r);
    // the merge written: the conflict copies kept aside, never lost
    const QString reunidos = QDir(escritura.carpeta()).filePath(CarpetaReunidos);
    if (!plan.valor().copias.isEmpty())
        if (const Resultado r = crearCarpeta(reunidos); !r)
            return R::falla(QStringLiteral("la reunión se guardó, pero no se pudo crear «%1» para las copias: %2")
                                .arg(QDir::toNativeSeparators(reunidos), r.razon()));
    for (const QString &copia : plan.valor().copias) {
        // An existing name in Reunidos gets " (2)", " (3)" and so on added to the copy's base
        // name, so earlier copies there are not overwritten by the usual case.
        QString destino = QDir(reunidos).filePath(QFileInfo(copia).fileName());
        for (int n = 2; QFileInfo::exists(destino) && n < 1000; ++n)
            destino = QDir(reunidos).filePath(QStringLiteral("%1 (%2).dat").arg(QFileInfo(copia).completeBaseName(), QString::number(n)));
        // The merge is already written by now: a failure here names the copy and leaves it where
        // it was, and copies moved earlier stay moved.
        if (std::rename(QFile::encodeName(copia).constData(), QFile::encodeName(destino).constData()) != 0)
            return R::falla(QStringLiteral("la reunión se guardó, pero «%1» no se pudo llevar a «%2»: %3")
                                .arg(QDir::toNativeSeparators(copia), CarpetaReunidos, razonDelSistema()));
    }
    if (!plan.valor().copias.isEmpty())
        (void)asentarCarpeta(escritura.carpeta());
    return plan;
}

}  // namespace korva
