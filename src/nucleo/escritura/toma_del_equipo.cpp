/*
 * Groups takes of the same test index over several record files: every level file, every other
 * file, or a single take. valoresDeFilas passes pointers to its takes to valoresDeFilasEn, which
 * returns one map per take in the same order. guardar plans each take into one shared writer under
 * one lock and applies once, so the files change together or not at all. recuperablesEn finds
 * pending recovery files per test before opening any take. Small helpers format file names, counts
 * and lists for messages.
 */
#include "nucleo/escritura/toma_del_equipo.h"

#include "nucleo/escritura/escritura_de_registros.h"
#include "nucleo/registros/tipo_reg.h"

#include <QDir>

namespace korva {

ResultadoDe<TomaDelEquipo> TomaDelEquipo::abrir(const QString &carpeta, bool deNivel, int prueba)
{
    using R = ResultadoDe<TomaDelEquipo>;
    TomaDelEquipo t;
    t.m_carpeta = QDir(carpeta).absolutePath();
    // Takes follow DefArchivos order, filtered by esDeNivel, with the same test index in each
    // file. Any unreadable file fails the whole opening.
    for (int i = 0; i < int(DefArchivos.size()); ++i) {
        if (DefArchivos[std::size_t(i)].esDeNivel() != deNivel)
            continue;
        ResultadoDe<TomaDePrueba> toma = TomaDePrueba::abrir(carpeta, i, prueba);
        if (!toma)
            return R::falla(toma);
        t.m_tomas.push_back(toma.valor());
    }
    return R::exito(std::move(t));
}

TomaDelEquipo TomaDelEquipo::deUna(TomaDePrueba toma)
{
    TomaDelEquipo t;
    t.m_carpeta = toma.carpeta();
    t.m_tomas.push_back(std::move(toma));
    return t;
}

ResultadoDe<TomaDelEquipo> TomaDelEquipo::abrirUna(const QString &carpeta, int archivo, int prueba)
{
    const ResultadoDe<TomaDePrueba> toma = TomaDePrueba::abrir(carpeta, archivo, prueba);
    if (!toma)
        return ResultadoDe<TomaDelEquipo>::falla(toma);
    return ResultadoDe<TomaDelEquipo>::exito(deUna(toma.valor()));
}

int TomaDelEquipo::atletas() const
{
    int n = 0;
    // Total rows over every take.
    for (const TomaDePrueba &t : m_tomas)
        n += int(t.filas().size());
    return n;
}

ResultadoDe<TomaDelEquipo::Valores> TomaDelEquipo::valoresDeFilas(const std::vector<QStringList> &filas,
                                                                  QStringList *avisos) const
{
    std::vector<const TomaDePrueba *> tomas;
    // Pointers into m_tomas, used only for the length of this call.
    for (const TomaDePrueba &t : m_tomas)
        tomas.push_back(&t);
    return valoresDeFilasEn(tomas, filas, avisos);
}

ResultadoDe<std::vector<int>> TomaDelEquipo::guardar(const Valores &valores) const
{
    using R = ResultadoDe<std::vector<int>>;
    EscrituraDeRegistros escritura(m_carpeta);
    if (!escritura.cerrojo())
        return R::falla(escritura.cerrojo());
    std::vector<int> cambiados(m_tomas.size(), 0);
    // valores[i] belongs to take i, in the order valoresDeFilas returns; extra entries on either
    // side are ignored. Any failed plan returns before aplicar, so nothing is written.
    for (std::size_t i = 0; i < m_tomas.size() && i < valores.size(); ++i) {
        const ResultadoDe<int> plan = m_tomas[i].planear(escritura, valores[i]);
        if (!plan)
            return R::falla(plan);
        cambiados[i] = plan.valor();
    }
    // Applies only when some file has new bytes.
    if (escritura.cambios() > 0)
        if (const Resultado r = escritura.aplicar(); !r)
            return R::falla(r);
    return R::exito(cambiados);
}

TomaDelEquipo::Cuenta TomaDelEquipo::contar(const Valores &valores) const
{
    Cuenta c;
    for (std::size_t t = 0; t < valores.size() && t < m_tomas.size(); ++t)
        if (!valores[t].empty()) {
            c.valores += int(valores[t].size());
            c.archivos << nombreCortoDe(m_tomas[t].archivo());
        }
    return c;
}

std::vector<TomaDelEquipo::Recuperables> TomaDelEquipo::recuperablesEn(const QString &carpeta)
{
    std::vector<Recuperables> todas;
    // most folders hold none: the files are looked for before any take is opened
    const QStringList archivos = QDir(carpeta).entryList({PrefijoDeRecuperacion + QLatin1Char('*')},
                                                         QDir::Files | QDir::Hidden | QDir::System);
    if (archivos.isEmpty())
        return todas;
    for (const bool deNivel : {true, false}) {
        // Index 0 stands for the level files and ArchivoFundamentos for the rest; the tests to
        // check are those of that one file.
        const DefArchivo &uno = DefArchivos[deNivel ? 0 : std::size_t(ArchivoFundamentos)];
        for (int p = 0; p < int(pruebasDe(uno).size()); ++p) {
            const QString campo = QString::fromLatin1(defCampo(pruebasDe(uno)[std::size_t(p)].campo).nombre);
            bool alguno = false;
            for (const QString &a : archivos)
                alguno = alguno || a.endsWith(QLatin1Char('-') + campo + QStringLiteral(".txt"));
            if (!alguno)
                continue;
            const ResultadoDe<TomaDelEquipo> toma = abrir(carpeta, deNivel, p);
            // A test whose files cannot be opened is skipped without a message.
            if (!toma)
                continue;
            Recuperables r{deNivel, p, 0, {}, {}};
            for (const TomaDePrueba &t : toma.valor().tomas()) {
                QDateTime cuando;
                const std::size_t n = t.leerRecuperacion(&cuando).size();
                if (n == 0)
                    continue;
                r.valores += int(n);
                r.archivos << nombreCortoDe(t.archivo());
                // Keeps the newest modification time among the files that had values.
                r.cuando = qMax(r.cuando, cuando);
            }
            if (r.valores > 0)
                todas.push_back(r);
        }
    }
    return todas;
}

void TomaDelEquipo::quitarRecuperacion() const
{
    for (const TomaDePrueba &t : m_tomas)
        t.quitarRecuperacion();
}

QString nombreCortoDe(const DefArchivo &archivo)
{
    // For example, level 2 gives "NIVEL 2"; every file that is not a level file gives
    // "FUNDAMENTOS".
    return archivo.esDeNivel() ? QStringLiteral("NIVEL %1").arg(archivo.nivel) : QStringLiteral("FUNDAMENTOS");
}

QString enNumero(int n, const QString &uno, const QString &varios)
{
    // enNumero(1, "valor", "valores") gives "1 valor"; 0 gives "0 valores".
    return QStringLiteral("%1 %2").arg(QString::number(n), n == 1 ? uno : varios);
}

QString enUnaLista(const QStringList &nombres)
{
    // ["a", "b", "c"] gives "a, b y c"; a single name stands alone, and an empty list gives an
    // empty string.
    if (nombres.size() < 2)
        return nombres.join(QString());
    return QStringLiteral("%1 y %2").arg(nombres.mid(0, nombres.size() - 1).join(QStringLiteral(", ")), nombres.last());
}

}  // namespace korva
