/*
 * Plans and carries out bringing a list of athletes into the folder's record files.
 * planDeImportacion works from bytes already read: it finds each file's free records and the names
 * already present, then decides for each row which files it goes to, which free record it takes
 * and what note the coach sees. planearImportacion builds that plan for a preview from files read
 * without the lock, while importarAtletas takes the lock, reads through EscrituraDeRegistros,
 * plans again from exactly those bytes and writes every file or none.
 */
#include "nucleo/escritura/importacion.h"

#include "nucleo/escritura/escritura_de_registros.h"
#include "nucleo/informe/comparacion.h"
#include "nucleo/registros/archivo_entero.h"
#include "nucleo/registros/mapa_campos.h"
#include "nucleo/registros/tipo_reg.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace korva {

namespace {

QString titulo(int archivo)
{
    // Indexes DefArchivos without a range check, so archivo must be a valid file index.
    return QString::fromUtf8(DefArchivos[std::size_t(archivo)].titulo);
}

// The record files a row goes to: its own (given, or by its age), and the fundamentals.
std::vector<int> archivosDe(const PlanDeImportacion::Fila &f, int i, const DestinoDeImportacion &d)
{
    // A fixed destination, as for one tab, overrides both the age and the fundamentals: the row
    // goes to that one file only.
    if (d.archivo >= 0)
        return {d.archivo};
    std::vector<int> p;
    const auto dada = d.asignadas.find(i);
    // A level picked for this row wins over its age; with neither, nivel is negative and only the
    // fundamentals can be added. For example, a level file picked with conFundamentos set gives
    // {that file, ArchivoFundamentos}, while no age, no pick and no conFundamentos gives an empty
    // list.
    const int nivel = dada != d.asignadas.end() ? dada->second : f.nivelPorEdad;
    if (nivel >= 0 && nivel != ArchivoFundamentos)
        p.push_back(nivel);
    // When the level itself is the fundamentals, that file is added here only once, because the
    // check above leaves it out.
    if (d.conFundamentos || nivel == ArchivoFundamentos)
        p.push_back(ArchivoFundamentos);
    return p;
}

}  // namespace

QString PlanDeImportacion::Fila::nota() const
{
    QStringList notas;
    // A row left out shows only this note, whatever else is true of it.
    if (quitada)
        return QStringLiteral("se deja fuera");
    if (sinNivel)
        notas << (atleta.edad.isEmpty()
                      ? QStringLiteral("sin edad: elija su nivel o se deja fuera")
                      : QStringLiteral("ningún nivel es de %1 años: elija uno o se deja fuera").arg(atleta.edad));
    if (fueraDeEdad)
        notas << QStringLiteral("%1 años no es la edad de esta pestaña").arg(atleta.edad);
    for (const Lugar &l : lugares) {
        if (l.yaEsta)
            notas << QStringLiteral("ya está en %1: no se importa ahí").arg(titulo(l.archivo));
        else if (l.registro == 0)
            notas << QStringLiteral("no cabe en %1").arg(titulo(l.archivo));
    }
    if (!enOtras.isEmpty())
        notas << QStringLiteral("ya está también en %1").arg(enOtras.join(QStringLiteral(", ")));
    // cortado is set by planDeImportacion when the stored name differs from the typed name after
    // NFC normalization and trimming.
    if (cortado) {
        // a name longer than the record: the part that would be lost, said, so that the coach
        // can shorten it as they would
        const QString entero = atleta.nombre.normalized(QString::NormalizationForm_C).trimmed();
        // When the stored name is a prefix of the typed one, the lost tail is shown; otherwise,
        // when normalization changed more than the length, the note shows the whole stored form
        // instead.
        if (entero.size() > guardado.size() && entero.startsWith(guardado))
            notas << QStringLiteral("no cabe entero (%1 letras como mucho): se perdería «%2»; acórtelo en la "
                                    "columna «Nombre»")
                         .arg(QString::number(defCampo(Campo::Nombre).ancho), entero.mid(guardado.size()).trimmed());
        else
            notas << QStringLiteral("se guardará como «%1»").arg(guardado);
    }
    return notas.join(QStringLiteral("; "));
}

// Every file's count of new athletes must fit its free records. The plan still counts rows beyond
// that, so a plan that does not fit is reported whole rather than cut short.
bool PlanDeImportacion::cabe() const
{
    for (std::size_t i = 0; i < libres.size(); ++i)
        if (aImportar[i] > libres[i])
            return false;
    return true;
}

int PlanDeImportacion::nuevos() const
{
    int n = 0;
    for (int a : aImportar)
        n += a;
    return n;
}

QStringList PlanDeImportacion::queNoCabe() const
{
    QStringList no;
    for (std::size_t i = 0; i < libres.size(); ++i)
        if (aImportar[i] > libres[i])
            no << QStringLiteral("en %1 hay %2 atletas nuevos y sólo %3 registros libres")
                      .arg(titulo(int(i)), QString::number(aImportar[i]), QString::number(libres[i]));
    return no;
}

PlanDeImportacion planDeImportacion(const std::array<QByteArray, DefArchivos.size()> &archivos,
                                    const std::vector<AtletaImportado> &lista, const DestinoDeImportacion &destino)
{
    PlanDeImportacion plan;
    std::array<std::vector<int>, DefArchivos.size()> libres;
    std::array<QSet<QString>, DefArchivos.size()> presentes;
    for (std::size_t p = 0; p < DefArchivos.size(); ++p) {
        for (int n = 1; n <= RegistrosPorArchivo; ++n) {
            // A record counts as free only when its name is blank after trimming; free record
            // numbers are gathered in ascending order, so new athletes fill the lowest free
            // records first.
            const QString nombre = registroEn(archivos[p], n).campo(Campo::Nombre);
            if (nombre.trimmed().isEmpty())
                libres[p].push_back(n);
            else
                presentes[p].insert(claveDeNombre(nombre));
        }
        plan.libres[p] = int(libres[p].size());
    }
    // The next unused entry of each file's free list, advanced as rows take records.
    std::array<std::size_t, DefArchivos.size()> siguiente{};
    for (int i = 0; i < int(lista.size()); ++i) {
        PlanDeImportacion::Fila f;
        f.atleta = lista[std::size_t(i)];
        TipoReg r;
        // The name is stored in a scratch record so that guardado is the name exactly as the file
        // will hold it, cut to the field's width, and the comparison with what already exists uses
        // that form.
        r.guardar(Campo::Nombre, f.atleta.nombre);
        f.guardado = sinRelleno(r.campo(Campo::Nombre));
        f.cortado = f.guardado != f.atleta.nombre.normalized(QString::NormalizationForm_C).trimmed();
        const QString clave = claveDeNombre(f.guardado);
        if (const auto edad = edadDeTexto(f.atleta.edad))
            f.nivelPorEdad = archivoPorEdad(*edad);
        // Only a fixed level destination checks the age against that tab; a level chosen by age
        // cannot be out of age.
        if (destino.archivo >= 0 && DefArchivos[std::size_t(destino.archivo)].esDeNivel()) {
            const auto edad = edadDeTexto(f.atleta.edad);
            f.fueraDeEdad = edad && !DefArchivos[std::size_t(destino.archivo)].esDeSuEdad(*edad);
        }
        f.quitada = std::find(destino.quitadas.begin(), destino.quitadas.end(), i) != destino.quitadas.end();
        const std::vector<int> destinos = archivosDe(f, i, destino);
        // A row with no level file among its destinations is marked only when no fixed file was
        // given; it then gets no places at all, the fundamentals included.
        f.sinNivel = destino.archivo < 0 && std::none_of(destinos.begin(), destinos.end(), [](int p) {
                         return DefArchivos[std::size_t(p)].esDeNivel();
                     });
        // Names already present in level files the row does not go to are reported only, never
        // changed.
        for (std::size_t p = 0; p < DefArchivos.size(); ++p)
            if (presentes[p].contains(clave) && std::find(destinos.begin(), destinos.end(), int(p)) == destinos.end()
                && DefArchivos[p].esDeNivel())
                f.enOtras << titulo(int(p));
        // a row without a level is left out whole, the fundamentals too: the coach gives it one
        if (!f.quitada && !f.sinNivel)
            for (int p : destinos) {
                PlanDeImportacion::Lugar l;
                l.archivo = p;
                l.yaEsta = presentes[std::size_t(p)].contains(clave);
                if (!l.yaEsta) {
                    // The key is added at once, so a later row with the same stored name finds it
                    // as already present and gets no second record in this file.
                    presentes[std::size_t(p)].insert(clave);
                    ++plan.aImportar[std::size_t(p)];
                    // Once the free records run out, the place keeps record 0: the athlete is
                    // still counted in aImportar, which makes cabe() fail. For example, 3 free
                    // records and 4 new athletes leave the fourth at record 0 and report 4 against
                    // 3.
                    if (siguiente[std::size_t(p)] < libres[std::size_t(p)].size())
                        l.registro = libres[std::size_t(p)][siguiente[std::size_t(p)]++];
                }
                f.lugares.push_back(l);
            }
        plan.filas.push_back(f);
    }
    return plan;
}

// Reads every record file whole without the lock and stops at the first one that cannot be read,
// naming its path.
ResultadoDe<std::array<QByteArray, DefArchivos.size()>> leerLosCincoArchivos(const QString &carpeta)
{
    using R = ResultadoDe<std::array<QByteArray, DefArchivos.size()>>;
    std::array<QByteArray, DefArchivos.size()> archivos;
    for (std::size_t p = 0; p < DefArchivos.size(); ++p) {
        const QString ruta = QDir(carpeta).filePath(QString::fromLatin1(DefArchivos[p].archivo));
        const ResultadoDe<QByteArray> leido = leerArchivoEntero(ruta);
        if (!leido)
            return R::falla(
                QStringLiteral("no se pudo leer «%1»: %2").arg(QDir::toNativeSeparators(ruta), leido.razon()));
        archivos[p] = leido.valor();
    }
    return R::exito(archivos);
}

// A preview only: it takes no lock, so the files may change before an import, which plans again
// under the lock.
ResultadoDe<PlanDeImportacion> planearImportacion(const QString &carpeta, const std::vector<AtletaImportado> &lista,
                                                  const DestinoDeImportacion &destino)
{
    const auto archivos = leerLosCincoArchivos(carpeta);
    if (!archivos)
        return ResultadoDe<PlanDeImportacion>::falla(archivos);
    return ResultadoDe<PlanDeImportacion>::exito(planDeImportacion(archivos.valor(), lista, destino));
}

ResultadoDe<int> importarAtletas(const QString &carpeta, const std::vector<AtletaImportado> &lista,
                                 const DestinoDeImportacion &destino)
{
    using R = ResultadoDe<int>;
    // The writer holds the folder's lock for the whole import, so the files read below are the
    // ones written.
    EscrituraDeRegistros escritura(carpeta);
    if (!escritura.cerrojo())
        return R::falla(escritura.cerrojo());
    std::array<QByteArray, DefArchivos.size()> archivos;
    for (std::size_t p = 0; p < DefArchivos.size(); ++p) {
        const ResultadoDe<QByteArray> leido = escritura.leer(DefArchivos[p]);
        if (!leido)
            return R::falla(QStringLiteral("%1; no se importó ninguno").arg(leido.razon()));
        archivos[p] = leido.valor();
    }
    // Planned again from the bytes read under the lock rather than reusing a preview, so the
    // records chosen are still free.
    const PlanDeImportacion plan = planDeImportacion(archivos, lista, destino);
    // Nothing is written unless every new athlete fits, so an import never stores only part of a
    // list.
    if (!plan.cabe())
        return R::falla(QStringLiteral("%1; no se importó ninguno").arg(plan.queNoCabe().join(QStringLiteral("; "))));
    int hechos = 0;
    for (const PlanDeImportacion::Fila &f : plan.filas)
        for (const PlanDeImportacion::Lugar &l : f.lugares) {
            // Places already holding the name get record 0 and are skipped; after cabe() every
            // other place has a record.
            if (l.registro == 0)
                continue;
            QByteArray &bytes = archivos[std::size_t(l.archivo)];
            const MapaCampos &mapa = camposDe(DefArchivos[std::size_t(l.archivo)]);
            TipoReg r = registroEn(bytes, l.registro);
            // as the screen stores a record where only the name and the age were typed
            r.guardar(Campo::Nombre, f.atleta.nombre);
            r.guardar(Campo::Edad, f.atleta.edad);
            // Every field after the first two of the file's map is cleared, as nuevaEvaluacion
            // does when it keeps the name and the age.
            for (std::size_t i = 2; i < mapa.size(); ++i)
                r.guardar(mapa[i], QString());
            ponerRegistroEn(bytes, l.registro, r);
            ++hechos;
        }
    // With nothing new, no file is handed to the writer and the folder stays untouched.
    if (hechos == 0)
        return R::exito(0);
    // Every file is handed over, but a file whose bytes did not change is not rewritten.
    for (std::size_t p = 0; p < DefArchivos.size(); ++p)
        escritura.cambiar(DefArchivos[p], archivos[p]);
    if (const Resultado r = escritura.aplicar(); !r)
        return R::falla(r);
    return R::exito(hechos);
}

ResultadoDe<int> importarAtletas(const QString &carpeta, const DefArchivo &archivo,
                                 const std::vector<AtletaImportado> &lista)
{
    DestinoDeImportacion destino;
    // The given file is matched to DefArchivos by its file name, which selects a single fixed
    // destination.
    for (std::size_t p = 0; p < DefArchivos.size(); ++p)
        if (QLatin1String(DefArchivos[p].archivo) == QLatin1String(archivo.archivo))
            destino.archivo = int(p);
    return importarAtletas(carpeta, lista, destino);
}

Resultado carpetaLibre(const QString &carpeta, int esperar)
{
    // Tries the folder's lock on its absolute path, waiting up to esperar milliseconds, and turns
    // the outcome into the reason an action would be refused.
    const UnaCopia cerrojo(QDir(carpeta).absolutePath(), esperar);
    return cerrojoDeLaAccion(cerrojo, QDir(carpeta).absolutePath());
}

}  // namespace korva
