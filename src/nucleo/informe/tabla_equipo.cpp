/*
 * Builds the team report's table: column titles, a type per column, and each row as texts and as
 * numbers. The team's own columns come first: number, name, age, raw test values, four
 * percentages, then four grades. When a Comparacion is given, tablaDeEquipo appends, for each
 * capacity and the average, the earlier percentage and its change, then each of its tests' earlier
 * value and change, then the earlier overall grade and an evolution text. tipos, pruebas and
 * anteriores grow along with columnas, and each row of numeros is padded to the same width, so one
 * index names one column in all of them.
 */
#include "nucleo/informe/tabla_equipo.h"

#include "nucleo/calificacion/grado.h"
#include "nucleo/calificacion/pruebas.h"
#include "nucleo/registros/mapa_campos.h"

namespace korva {

namespace {

QString conSigno(double d)
{
    // Uses up to 15 significant digits, with a plus only above zero: 2.5 gives "+2.5", -3 gives
    // "-3", 0 gives "0".
    const QString n = QString::number(d, 'g', 15);
    return d > 0 ? QLatin1Char('+') + n : n;
}

QString comoEvoluciono(const QString &antes, const QString &ahora)
{
    const int a = ordenDeGrado(antes), b = ordenDeGrado(ahora);
    // A grade outside Grados gives no text. A smaller order now than before reads as Mejora, and a
    // larger one as Baja.
    if (a >= int(Grados.size()) || b >= int(Grados.size()))
        return QString();
    return b < a ? evolucion::Mejora : b > a ? evolucion::Baja : evolucion::Igual;
}

// A test's value of an athlete (after the name and the age), when there is one.
std::optional<double> valorDe(const Atleta *a, std::size_t lugar)
{
    return a && lugar < a->valores.size() ? a->valores[lugar] : std::nullopt;
}

}  // namespace

QStringList columnasDatos(const DefArchivo &archivo)
{
    QStringList c{QStringLiteral("Nº"), QStringLiteral("Nombre"), QStringLiteral("Edad")};
    // The test titles follow pruebasDe order, the same order in which columnasDeCambio reads test
    // i at value 2 + i.
    for (const DefPrueba &p : pruebasDe(archivo))
        c << QString::fromUtf8(p.corto);
    return c;
}

QStringList columnasResultados(const DefArchivo &archivo)
{
    // Level files and the fundamentals name their three capacities differently. The eight titles
    // are the four percentages, then the four grades.
    const QStringList c = archivo.esDeNivel()
        ? QStringList{QStringLiteral("resist."), QStringLiteral("veloc."), QStringLiteral("fuerza")}
        : QStringList{QStringLiteral("cond."), QStringLiteral("recep."), QStringLiteral("tiro")};
    return {QStringLiteral("% ") + c[0],     QStringLiteral("% ") + c[1],     QStringLiteral("% ") + c[2],
            QStringLiteral("% prom."),       QStringLiteral("Nivel ") + c[0], QStringLiteral("Nivel ") + c[1],
            QStringLiteral("Nivel ") + c[2], QStringLiteral("Nivel general")};
}

QStringList celdas(const Atleta &atleta)
{
    QStringList c{QString::number(atleta.numero)};
    c << atleta.datos;
    for (int i = 0; i < TipoResultados::Cantidad; ++i)
        // a capacity without its result says why: the tests still to come, or what does not read
        c << (i < 3 && atleta.resultados[i].isEmpty() ? atleta.porQue[std::size_t(i)] : atleta.resultados[i]);
    return c;
}

bool esColumnaDeGrado(const DefArchivo &archivo, int columna)
{
    // the number, name and age, the raw values (5 or 8), then four percentages
    const int datos = 3 + int(camposDe(archivo).size()) - 2;
    // For example, a field map of 7 gives datos = 8, so columns 8 to 11 are percentages and
    // columns 12 to 15 are grades.
    return columna >= datos + 4;
}

bool esColumnaNumerica(const DefArchivo &archivo, int columna)
{
    // Only the name (column 1) and the grade columns are text; the number and the age count as
    // numbers.
    return columna != 1 && !esColumnaDeGrado(archivo, columna);
}

TablaEquipo tablaDeEquipo(const Equipo &equipo, const Comparacion *c)
{
    TablaEquipo t;
    t.columnas = columnasDatos(equipo.archivo) + columnasResultados(equipo.archivo);
    for (int i = 0; i < t.columnas.size(); ++i)
        t.tipos.push_back(esColumnaDeGrado(equipo.archivo, i)        ? TipoColumna::Grado
                              : esColumnaNumerica(equipo.archivo, i) ? TipoColumna::Numero
                                                                     : TipoColumna::Texto);
    // Everything past columnasPropias belongs to the comparison; for the team's own columns,
    // pruebas stays null and anteriores stays false.
    t.columnasPropias = int(t.columnas.size());
    t.pruebas.resize(std::size_t(t.columnasPropias), nullptr);
    t.anteriores.resize(std::size_t(t.columnasPropias), false);
    for (const Atleta &a : equipo.atletas) {
        t.filas.push_back(celdas(a));
        std::vector<std::optional<double>> n{double(a.numero)};
        n.insert(n.end(), a.valores.begin(), a.valores.end());
        // The row is padded or cut so that the percentages land right after the data columns, then
        // padded again so the grade columns stay empty. With 16 own columns, the number and 7
        // values make 8, the percentages bring it to 12, and the resize to 16.
        n.resize(std::size_t(t.columnasPropias) - TipoResultados::Cantidad);
        n.insert(n.end(), a.porcentajes.begin(), a.porcentajes.end());
        n.resize(std::size_t(t.columnasPropias));
        t.numeros.push_back(std::move(n));
    }
    // Without a comparison, the table holds only the team's own columns.
    if (!c)
        return t;

    // For each capacity: its percentage then and the change, then each of its tests then and
    // its change in the test's unit; the average's; the overall grade then and how it went.
    const QStringList resultados = columnasResultados(equipo.archivo);
    const std::vector<DefPrueba> &pruebas = pruebasDe(equipo.archivo);
    const auto columna = [&t](const QString &titulo, TipoColumna tipo, const DefPrueba *prueba, bool anterior) {
        t.columnas << titulo;
        t.tipos.push_back(tipo);
        t.pruebas.push_back(prueba);
        t.anteriores.push_back(anterior);
    };
    for (int k = 0; k < 4; ++k) {
        columna(resultados[k] + QStringLiteral(" antes"), TipoColumna::Numero, nullptr, false);
        columna(QStringLiteral("Cambio ") + resultados[k], TipoColumna::Cambio, nullptr, false);
        for (const DefPrueba &p : pruebas) {
            if (p.capacidad != k)
                continue;
            const QString nombre = QString::fromUtf8(p.corto);
            // Only a test's earlier-value column sets anteriores; the percentage, grade and change
            // columns leave it false.
            columna(nombre + QStringLiteral(" antes"), TipoColumna::Numero, &p, true);
            // The change of a minutes-and-seconds test is titled in seconds.
            columna(QStringLiteral("Cambio ") + nombre + (p.esMinutosYSegundos() ? QStringLiteral(" (s)") : QString()),
                    TipoColumna::Cambio, &p, false);
        }
    }
    columna(QStringLiteral("Nivel general antes"), TipoColumna::Grado, nullptr, false);
    columna(ColumnaEvolucion, TipoColumna::Texto, nullptr, false);

    // The comparison's cells of a row, as texts and as numbers.
    const auto columnasDeCambio = [&pruebas](const Atleta *antes, const Atleta *ahora, const QString &estado,
                                             QStringList &f, std::vector<std::optional<double>> &n) {
        for (std::size_t k = 0; k < 4; ++k) {
            f << (antes ? antes->resultados[int(k)] : QString());
            n.push_back(antes ? antes->porcentajes[k] : std::nullopt);
            // A change needs both the earlier and the current athlete, so a new athlete or one no
            // longer there gets empty change cells.
            const auto d = antes && ahora ? cambioDe(antes->porcentajes[k], ahora->porcentajes[k]) : std::nullopt;
            f << (d ? conSigno(*d) : QString());
            n.push_back(d);
            for (std::size_t i = 0; i < pruebas.size(); ++i) {
                const DefPrueba &p = pruebas[i];
                if (p.capacidad != int(k))
                    continue;
                const std::size_t lugar = 2 + i;  // in the athlete's values, after the name and the age
                const std::optional<double> entonces = valorDe(antes, lugar), luego = valorDe(ahora, lugar);
                f << (antes ? antes->datos.value(int(lugar)) : QString());
                n.push_back(entonces);
                const std::optional<double> c =
                    entonces && luego ? cambioDeValor(p, entonces.value(), luego.value()) : std::nullopt;
                f << (c ? cambioEnPalabras(p, *c) : QString());
                n.push_back(c);
            }
        }
        f << (antes ? antes->resultados.gradoGeneral : QString());
        // A given state (new, repeated or gone) takes priority over the change of the overall
        // grade.
        f << (!estado.isEmpty()    ? estado
                  : antes && ahora ? comoEvoluciono(antes->resultados.gradoGeneral, ahora->resultados.gradoGeneral)
                                   : QString());
        // The two last comparison columns are text, so they get empty numbers that keep the row as
        // wide as the columns.
        n.resize(n.size() + 2);
    };
    for (std::size_t i = 0; i < equipo.atletas.size(); ++i) {
        // A row past the end of cambios takes a default Cambio. Only a Comparado change points,
        // through cambio.antes, at an athlete of the earlier team.
        const Comparacion::Cambio cambio = i < c->cambios.size() ? c->cambios[i] : Comparacion::Cambio{};
        const Atleta *antes =
            cambio.estado == Comparacion::Estado::Comparado ? &c->antes.atletas[std::size_t(cambio.antes)] : nullptr;
        const QString estado = cambio.estado == Comparacion::Estado::Nuevo ? evolucion::Nuevo
            : cambio.estado == Comparacion::Estado::Repetido               ? evolucion::Repetido
                                                                           : QString();
        columnasDeCambio(antes, &equipo.atletas[i], estado, t.filas[i], t.numeros[i]);
    }
    for (int j : c->yaNoEstan) {
        const Atleta &antes = c->antes.atletas[std::size_t(j)];
        // Each earlier athlete who is no longer in the team gets an extra row. Its own cells are
        // empty except the name, taken from the first text, and its numbers are all empty. It then
        // shows the earlier values with no change and the YaNoEsta state.
        QStringList f(t.columnasPropias);
        f[1] = antes.datos.value(0);
        std::vector<std::optional<double>> n(std::size_t(t.columnasPropias));
        columnasDeCambio(&antes, nullptr, evolucion::YaNoEsta, f, n);
        t.filas.push_back(f);
        t.numeros.push_back(std::move(n));
    }
    return t;
}

}  // namespace korva
