/*
 * Takes one test for one record file. abrir reads the athletes as they stand now and, when the
 * first listed saved evaluation can be compared, gives each row its earlier value and grade.
 * resultadoCon and avisos score a candidate value by putting it into a copy of the row's texts.
 * Values reach the file only through planear: it reads the file through the writer, checks each
 * value with valorParaGuardar, checks that the record still holds the name shown, and hands the
 * changed bytes back. Unsaved values go to a recovery text file named by the host, and
 * valoresDeFilasEn matches pasted name/value rows to rows by name key.
 */
#include "nucleo/escritura/toma_de_prueba.h"

#include "nucleo/calificacion/por_capacidad.h"
#include "nucleo/calificacion/conversiones.h"
#include "nucleo/comun/archivos_del_sistema.h"
#include "nucleo/escritura/escritura_de_registros.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/informe/comparacion.h"
#include "nucleo/informe/equipo.h"
#include "nucleo/registros/archivo_entero.h"
#include "nucleo/registros/mapa_campos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>

namespace korva {

namespace {

// The place of the test's text among a record's texts (name, age, the tests).
int lugarEnTextos(const DefArchivo &archivo, Campo campo)
{
    // Walks the file's field map in order; the index found is the field's place in an athlete's
    // datos and in Fila::textos. Gives -1 when the field is not in the map.
    const MapaCampos &mapa = camposDe(archivo);
    for (std::size_t i = 0; i < mapa.size(); ++i)
        if (mapa[i] == campo)
            return int(i);
    return -1;
}

// A row is a header when its trimmed, case-folded first cell is a known word for the name column,
// its second cell is a known word for a value, or its second cell is the test's title. For
// example, "Nombre | 8,45" is a header because of its first cell.
bool esCabecera(const QStringList &fila, const DefPrueba &prueba)
{
    static const QStringList nombres{
        "nombre", "nombres", "atleta", "jugador", "jugadora", "alumno", "alumna", "nombre y apellidos", "deportista"};
    static const QStringList valores{"valor", "tiempo", "marca", "resultado", "segundos", "minutos", "repeticiones"};
    const QString n = fila.value(0).trimmed().toCaseFolded(), v = fila.value(1).trimmed().toCaseFolded();
    return nombres.contains(n) || valores.contains(v) || v == QString::fromUtf8(prueba.titulo).toCaseFolded();
}

// Must be exactly the first line of a recovery file; leerRecuperacion ignores any file that starts
// otherwise.
const QString CabeceraDeRecuperacion = QStringLiteral("KORVA 4: valores escritos y no guardados");

// "nivel2-Velocidad": the record file and the test of a take.
QString nombreDeRecuperacion(const TomaDePrueba &t)
{
    // completeBaseName drops only the last extension, so "nivel2.dat" with the field "Velocidad"
    // gives "nivel2-Velocidad".
    return QStringLiteral("%1-%2").arg(QFileInfo(QString::fromLatin1(t.archivo().archivo)).completeBaseName(),
                                       QString::fromLatin1(defCampo(t.prueba().campo).nombre));
}

// The name before this computer's was given: read once more, so that an update does not
// lose what a crash left.
QString rutaSinEquipo(const TomaDePrueba &t)
{
    return QDir(t.carpeta()).filePath(PrefijoDeRecuperacion + nombreDeRecuperacion(t) + QStringLiteral(".txt"));
}

}  // namespace

LecturaDeValor valorParaGuardar(const DefPrueba &prueba, const QString &texto)
{
    const QString limpio = sinFormato(texto);
    const auto falla = [&](const QString &por) {
        LecturaDeValor l;
        l.valida = false;
        l.razon = QStringLiteral("«%1» %2").arg(limpio.left(40), por);
        return l;
    };
    // Width is compared in characters on the cleaned text. Once the round trip below passes, each
    // character is one Windows-1252 byte, so this count is the stored length.
    const int ancho = defCampo(prueba.campo).ancho;
    if (limpio.size() > ancho)
        return falla(QStringLiteral("tiene %1 caracteres y el registro guarda %2 en esta prueba")
                         .arg(QString::number(limpio.size()), QString::number(ancho)));
    // what the record would hold must read back as the very text that is checked
    if (deWindows1252(aWindows1252(limpio)) != limpio)
        return falla(QStringLiteral("tiene caracteres que el registro no puede guardar (escriba las cifras 0 a 9)"));
    // The scoring parses only what passed both checks; its texto is what planear writes.
    return leerValor(prueba, limpio);
}

ResultadoDe<TomaDePrueba> TomaDePrueba::abrir(const QString &carpeta, int archivo, int prueba)
{
    using R = ResultadoDe<TomaDePrueba>;
    TomaDePrueba t;
    t.m_carpeta = QDir(carpeta).absolutePath();
    t.m_indice = archivo;
    t.m_prueba = prueba;
    const Equipo ahora = leerEquipo(t.m_carpeta, t.archivo());
    // Only an unreadable file is fatal; any other state goes on with the athletes that were read.
    if (ahora.estado == Equipo::Estado::Ilegible)
        return R::falla(
            QStringLiteral("no se pudo leer «%1»: %2").arg(QDir::toNativeSeparators(ahora.ruta), ahora.razon));
    const int lugar = lugarEnTextos(t.archivo(), t.prueba().campo);
    std::optional<Comparacion> comparacion;
    // The front of the saved list is the one used for "Antes"; with none saved, no row gets an
    // earlier value.
    if (const QStringList guardadas = evaluacionesGuardadas(t.m_carpeta); !guardadas.isEmpty()) {
        comparacion = compararConGuardada(t.m_carpeta, guardadas.front(), ahora);
        if (comparacionLeida(*comparacion))
            t.m_evaluacionAntes = guardadas.front();
        else
            comparacion.reset();  // what cannot be read is no "Antes"
    }
    for (std::size_t i = 0; i < ahora.atletas.size(); ++i) {
        const Atleta &a = ahora.atletas[i];
        Fila f;
        f.numero = a.numero;
        f.nombre = a.datos.value(0);
        f.edad = a.datos.value(1);
        f.textos = a.datos;
        f.valor = a.datos.value(lugar);
        // cambios runs parallel to ahora.atletas, indexed by the same i. Only a Comparado entry
        // carries the index of the matching athlete in the earlier evaluation.
        if (comparacion && comparacion->cambios[i].estado == Comparacion::Estado::Comparado) {
            const Atleta &entonces = comparacion->antes.atletas[std::size_t(comparacion->cambios[i].antes)];
            f.antes = entonces.datos.value(lugar);
            // An order of Grados.size() or more means no grade then, so gradoAntes stays empty and
            // avisos skips the grade comparison.
            const int orden = ordenDeGrado(entonces.resultados.grado[std::size_t(t.prueba().capacidad)]);
            if (orden < int(Grados.size()))
                f.gradoAntes = Grados[std::size_t(orden)];
        }
        t.m_filas.push_back(f);
    }
    return R::exito(t);
}

QString TomaDePrueba::Resultado::enTexto() const
{
    // With neither percentage nor grade, the reason is shown. A missing grade alone shows a dash,
    // as in "75 %  ·  —".
    if (porcentaje.isEmpty() && grado.isEmpty())
        return porQue;
    return QStringLiteral("%1 %  ·  %2").arg(porcentaje, grado.isEmpty() ? QStringLiteral("—") : grado);
}

TomaDePrueba::Resultado TomaDePrueba::resultadoCon(std::size_t fila, const QString &valor) const
{
    // Works on a copy, so the stored row is untouched. The whole record is scored with the new
    // value, and k picks this test's capacity from the result.
    QStringList textos = m_filas[fila].textos;
    textos[lugarEnTextos(archivo(), prueba().campo)] = valor;
    const CalificacionPorCapacidad c = calificarPorCapacidad(archivo(), textos);
    const std::size_t k = std::size_t(prueba().capacidad);
    return {c.resultados.porcentaje[k], c.resultados.grado[k], c.porQue[k]};
}

QStringList TomaDePrueba::avisos(std::size_t fila, double valor) const
{
    QStringList avisos = avisosDeValor(prueba(), archivo(), valor);
    const Fila &f = m_filas[fila];
    if (f.gradoAntes) {
        // Formats the double with 15 significant digits for the scoring. The grade comparison
        // warns only when the new grade is readable. For example, order 1 then and 3 now gives "2
        // grados de diferencia".
        const QString grado = resultadoCon(fila, QString::number(valor, 'g', 15)).grado;
        const int ahora = ordenDeGrado(grado), antes = int(*f.gradoAntes);
        if (ahora < int(Grados.size()) && std::abs(ahora - antes) >= 2)
            avisos << QStringLiteral("%1 grados de diferencia con la evaluación anterior (%2 entonces, %3 ahora)")
                          .arg(QString::number(std::abs(ahora - antes)), textoGrado(*f.gradoAntes), grado);
    }
    return avisos;
}

ResultadoDe<int> TomaDePrueba::guardar(const std::map<int, QString> &valores) const
{
    using R = ResultadoDe<int>;
    // The writer's lock comes first; without it nothing is read or written.
    EscrituraDeRegistros escritura(m_carpeta);
    if (!escritura.cerrojo())
        return R::falla(escritura.cerrojo());
    const R plan = planear(escritura, valores);
    // A failed plan, or a plan that changed nothing, returns before aplicar, so an unchanged file
    // is never rewritten.
    if (!plan || plan.valor() == 0)
        return plan;
    if (const ::korva::Resultado r = escritura.aplicar(); !r)
        return R::falla(r);
    return plan;
}

ResultadoDe<int> TomaDePrueba::planear(EscrituraDeRegistros &escritura, const std::map<int, QString> &valores) const
{
    using R = ResultadoDe<int>;
    if (valores.empty())
        return R::exito(0);
    // The file is read through the writer, and the new bytes go back to it with cambiar. Nothing
    // touches the disk in this method.
    const ResultadoDe<QByteArray> leido = escritura.leer(archivo());
    if (!leido)
        return R::falla(QStringLiteral("%1; no se guardó ningún valor").arg(leido.razon()));
    QByteArray bytes = leido.valor();
    int cambiados = 0;
    // Any bad value or moved record returns before cambiar, so the whole set is dropped: all or
    // nothing.
    for (const auto &[numero, valor] : valores) {
        const auto fila =
            std::find_if(m_filas.begin(), m_filas.end(), [n = numero](const Fila &f) { return f.numero == n; });
        const LecturaDeValor lectura = valorParaGuardar(prueba(), valor);
        if (!lectura.valida)
            return R::falla(QStringLiteral("registro %1: %2; no se guardó ningún valor")
                                .arg(QString::number(numero), lectura.razon));
        TipoReg r = registroEn(bytes, numero);
        // the athlete the coach saw in that record, still there
        if (fila == m_filas.end() || claveDeNombre(sinRelleno(r.campo(Campo::Nombre))) != claveDeNombre(fila->nombre))
            return R::falla(
                QStringLiteral("el registro %1 de «%2» ya no es de %3 (alguien lo cambió mientras tanto); no "
                               "se guardó ningún valor")
                    .arg(QString::number(numero), QString::fromLatin1(archivo().archivo),
                         fila == m_filas.end() ? QString() : fila->nombre));
        const QByteArray antes = r.bytes();
        r.guardar(prueba().campo, lectura.texto);
        // A value equal to the one stored leaves the bytes the same and is not counted. Three
        // values, one of them already stored, give 2.
        if (r.bytes() == antes)
            continue;
        ponerRegistroEn(bytes, numero, r);
        ++cambiados;
    }
    // Bytes are handed to the writer only when something changed.
    if (cambiados > 0)
        escritura.cambiar(archivo(), bytes);
    return R::exito(cambiados);
}

QString TomaDePrueba::rutaDeRecuperacion() const
{
    // Gives, for example, ".valores-sin-guardar-" + host + "-nivel2-Velocidad.txt".
    return QDir(m_carpeta).filePath(QStringLiteral("%1%2-%3.txt").arg(PrefijoDeRecuperacion, nombreDeEsteEquipo(),
                                                                     nombreDeRecuperacion(*this)));
}

::korva::Resultado TomaDePrueba::guardarRecuperacion(const std::map<int, QString> &valores) const
{
    // With nothing pending, both the host-named file and the older file are removed, so stale
    // values are not offered again.
    if (valores.empty()) {
        quitarRecuperacion();
        return ::korva::Resultado::exito();
    }
    QString texto = CabeceraDeRecuperacion + QLatin1Char('\n');
    for (const auto &[numero, valor] : valores) {
        const auto fila =
            std::find_if(m_filas.begin(), m_filas.end(), [n = numero](const Fila &f) { return f.numero == n; });
        // Each line is "number\tvalue\tname". Tabs and newlines are stripped from the value so
        // that a line splits back into its parts. The name is kept for the check on reading. The
        // whole file is rewritten with every pending value on each call.
        texto += QStringLiteral("%1\t%2\t%3\n")
                     .arg(QString::number(numero), QString(valor).remove(QLatin1Char('\t')).remove(QLatin1Char('\n')),
                          fila == m_filas.end() ? QString() : fila->nombre);
    }
    return escribirArchivoEntero(rutaDeRecuperacion(), texto.toUtf8());
}

std::map<int, QString> TomaDePrueba::leerRecuperacion(QDateTime *cuando) const
{
    std::map<int, QString> valores;
    QString ruta = rutaDeRecuperacion();
    // Falls back to the name without the computer's name when the host-named file is absent.
    if (!QFileInfo::exists(ruta))
        ruta = rutaSinEquipo(*this);
    // The read is bounded at 256 * 1024 bytes; a failed read gives an empty map.
    const ResultadoDe<QByteArray> bytes = leerArchivoAcotado(ruta, 256 * 1024);
    if (!bytes)
        return valores;
    const QStringList lineas = QString::fromUtf8(bytes.valor()).split(QLatin1Char('\n'));
    if (lineas.value(0) != CabeceraDeRecuperacion)
        return valores;
    for (const QString &l : lineas.mid(1)) {
        const QStringList partes = l.split(QLatin1Char('\t'));
        bool ok = false;
        const int numero = partes.value(0).toInt(&ok);
        const auto fila =
            std::find_if(m_filas.begin(), m_filas.end(), [numero](const Fila &f) { return f.numero == numero; });
        // only for the athlete who is still in that record, and only a value that passes the
        // rule a typed one passes (the file may have been changed by hand)
        if (ok && partes.size() >= 3 && fila != m_filas.end()
            && claveDeNombre(fila->nombre) == claveDeNombre(partes[2]))
            if (const LecturaDeValor l = valorParaGuardar(prueba(), partes[1]); l.valida)
                valores[numero] = l.texto;
    }
    // The time is set only for a file whose header matched, even when none of its lines passed.
    if (cuando)
        *cuando = QFileInfo(ruta).lastModified();
    return valores;
}

void TomaDePrueba::quitarRecuperacion() const
{
    // Removes both names, so an older recovery file cannot come back either.
    QFile::remove(rutaDeRecuperacion());
    QFile::remove(rutaSinEquipo(*this));
}

QString nombreDeEsteEquipo()
{
    // only what any file system and sync engine takes, and short
    QString nombre;
    // Keeps ASCII letters, digits and hyphens, up to 40 of them: "pc_01.local" gives "pc01local".
    // A name left empty becomes "equipo".
    for (const QChar c : QSysInfo::machineHostName())
        if (nombre.size() < 40 && c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-')))
            nombre += c;
    return nombre.isEmpty() ? QStringLiteral("equipo") : nombre;
}

ResultadoDe<std::map<int, QString>> TomaDePrueba::valoresDeFilas(const std::vector<QStringList> &filas,
                                                                 QStringList *avisos) const
{
    // One take wrapped as a list of one; its map is the only one returned.
    const ResultadoDe<std::vector<std::map<int, QString>>> r = valoresDeFilasEn({this}, filas, avisos);
    if (!r)
        return ResultadoDe<std::map<int, QString>>::falla(r);
    return ResultadoDe<std::map<int, QString>>::exito(r.valor().front());
}

ResultadoDe<std::vector<std::map<int, QString>>> valoresDeFilasEn(const std::vector<const TomaDePrueba *> &tomas,
                                                                  const std::vector<QStringList> &filas,
                                                                  QStringList *avisos)
{
    using R = ResultadoDe<std::vector<std::map<int, QString>>>;
    // The test is taken from the first take, so the list must not be empty, and every take is read
    // by that test's rules.
    Q_ASSERT(!tomas.empty());
    struct Lugar {
        std::size_t toma, fila;
    };
    // Indexes every row of every take by name key. A key shared by two rows, in one file or two,
    // maps to two places.
    QHash<QString, std::vector<Lugar>> porNombre;
    for (std::size_t t = 0; t < tomas.size(); ++t)
        for (std::size_t i = 0; i < tomas[t]->filas().size(); ++i)
            porNombre[claveDeNombre(tomas[t]->filas()[i].nombre)].push_back({t, i});
    const auto titulo = [&tomas](std::size_t t) { return QString::fromUtf8(tomas[t]->archivo().titulo); };
    const DefPrueba &prueba = tomas.front()->prueba();
    std::vector<std::map<int, QString>> valores(tomas.size());
    std::map<std::pair<std::size_t, int>, int> filaDeCadaUno;
    QStringList razones;
    // Header detection applies only to the first non-blank row; later, a row such as "Nombre" is
    // matched as a name.
    bool primera = true;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const QStringList &f = filas[i];
        // Fully blank rows are skipped and are not the "first" row. Row numbers in messages are i
        // + 1 over all rows, blank ones included.
        if (f.isEmpty() || (f.value(0).trimmed().isEmpty() && f.value(1).trimmed().isEmpty()))
            continue;
        if (primera && esCabecera(f, prueba)) {
            primera = false;
            continue;
        }
        primera = false;
        const QString nombre = f.value(0).trimmed();
        const QString donde = QStringLiteral("fila %1, «%2»").arg(QString::number(i + 1), nombre);
        const std::vector<Lugar> quienes = porNombre.value(claveDeNombre(nombre));
        if (quienes.empty()) {
            razones << QStringLiteral("%1: no hay ningún atleta con ese nombre en %2")
                           .arg(donde, tomas.size() == 1 ? titulo(0) : QStringLiteral("ningún nivel"));
            continue;
        }
        if (quienes.size() > 1) {
            // dosArchivos is set when the holders are in different takes. The message then gives
            // each file and record; otherwise it gives only record numbers.
            bool dosArchivos = false;
            for (const Lugar &q : quienes)
                dosArchivos = dosArchivos || q.toma != quienes.front().toma;
            QStringList lugares;
            for (const Lugar &q : quienes) {
                const QString numero = QString::number(tomas[q.toma]->filas()[q.fila].numero);
                lugares << (dosArchivos ? QStringLiteral("%1, registro %2").arg(titulo(q.toma), numero) : numero);
            }
            if (dosArchivos)
                razones << QStringLiteral("%1: ese nombre está en dos niveles (%2): guarde el valor de cada "
                                          "uno en su nivel")
                               .arg(donde, lugares.join(QStringLiteral("; ")));
            else
                razones << QStringLiteral("%1: dos atletas tienen ese nombre (registros %2): escriba su valor en la "
                                          "pantalla de cada uno")
                               .arg(donde, lugares.join(QStringLiteral(" y ")));
            continue;
        }
        const LecturaDeValor lectura = valorParaGuardar(prueba, f.value(1));
        if (!lectura.valida) {
            razones << QStringLiteral("%1: %2").arg(donde, lectura.razon);
            continue;
        }
        const Lugar lugar = quienes.front();
        const int numero = tomas[lugar.toma]->filas()[lugar.fila].numero;
        const auto clave = std::make_pair(lugar.toma, numero);
        // The same athlete listed twice is refused at the second row, citing the first row's
        // number.
        if (filaDeCadaUno.count(clave)) {
            razones << QStringLiteral("%1: ya tiene un valor en la fila %2")
                           .arg(donde, QString::number(filaDeCadaUno[clave]));
            continue;
        }
        filaDeCadaUno[clave] = int(i) + 1;
        valores[lugar.toma][numero] = lectura.texto;
        // Warnings are collected only when avisos is given and the value is a number; they never
        // refuse the row.
        if (avisos && lectura.numero)
            for (const QString &a : tomas[lugar.toma]->avisos(lugar.fila, *lectura.numero))
                *avisos << QStringLiteral("%1: %2").arg(donde, a);
    }
    // Past 50 reasons, the first 50 are kept plus a count: 63 reasons give 50 lines and "y 13
    // filas más con faltas".
    if (razones.size() > 50) {
        const qsizetype mas = razones.size() - 50;
        razones.erase(razones.begin() + 50, razones.end());
        razones << QStringLiteral("y %1 filas más con faltas").arg(QString::number(mas));
    }
    // Any reason refuses the whole list; no partial map is returned.
    if (!razones.isEmpty())
        return R::falla(razones.join(QLatin1Char('\n')));
    return R::exito(valores);
}

}  // namespace korva
