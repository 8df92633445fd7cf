#pragma once

#include "nucleo/comun/campo.h"
#include "nucleo/comun/def_archivo.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace korva {

// How the scoring reads a test's value: a number with decimals, or a whole number (a count,
// or a time the scoring rounds to whole seconds).
enum class FormaDeValor { Decimal, Entero };

// One raw test of an evaluation screen: its field, its caption on the screen and its short
// caption in the team's table, the capacity it scores (0, 1 or 2: the index of its
// percentage and grade among the results), the form its value takes and, in words, its unit
// and an example from the methodology, and the range a person's value can have (a count
// above the top is more than a person does; a time outside both is no time of that test).
// The one catalogue of the tests: the screens' tooltips, the table's headings and column
// kinds, the station and the lists all take them from here.
struct DefPrueba {
    Campo campo;
    const char *titulo;
    const char *corto;
    int capacidad;
    FormaDeValor forma;
    const char *ayuda;
    double minimo;
    double maximo;
    const char *nombre;  // in a sentence a family reads: "Recepción con el pecho"
    const char *unidad;  // "s" for a time, "rep." for a count, "de 10" for good attempts; "" for endurance
    bool menorEsMejor;   // a time: less is better

    // Endurance is written as minutes and seconds ("1,35" is 1 min 35 s), as the bands read it.
    bool esMinutosYSegundos() const { return campo == Campo::Resistencia; }
};

// The five tests of the level screens, or the eight of the fundamentals, in screen order.
const std::vector<DefPrueba> &pruebasDe(const DefArchivo &archivo);
// A test of that file by its box's caption ("Velocidad", "Recepcion PIE"), without regard to
// case, accents or blanks; none for an unknown one.
const DefPrueba *pruebaPorNombre(const DefArchivo &archivo, const QString &nombre);
// The test of a field, in either catalogue; none for the name and the age.
const DefPrueba *pruebaDeCampo(Campo campo);
// The unit and the form a field's value takes, for its box's tooltip and accessible
// description: "Segundos, con decimales: 8,45". Empty for the name.
QString ayudaDeCampo(Campo campo);

// A value as the coach typed it: blank (the test not done), a number the scoring reads, or
// refused, with why and the form the test takes.
struct LecturaDeValor {
    bool valida = true;
    std::optional<double> numero;  // none: blank
    QString razon;
    QString texto;  // the text to store: as typed, or an endurance time as the screens read it
};
LecturaDeValor leerValor(const DefPrueba &prueba, const QString &texto);

// A value as a family reads it, with its unit: "1 min 35 s", "8,45 s", "25 rep.", "7 de 10".
QString valorEnPalabras(const DefPrueba &prueba, double valor);
// A value's change, now minus then, in the test's unit: seconds for a time (an endurance time's
// in seconds too: 1,35 to 1,28 is −7). None for an endurance time whose seconds are not 00
// to 59 (one typed as decimal minutes).
std::optional<double> cambioDeValor(const DefPrueba &prueba, double antes, double ahora);
// That change with its sign and unit: "−0,35 s", "+3 rep.", "−7 s".
QString cambioEnPalabras(const DefPrueba &prueba, double cambio);
// Whether that change is for the better: less time, more repetitions.
bool esMejora(const DefPrueba &prueba, double cambio);
// An endurance time typed as minutes and seconds ("1:35", "1'35", "1.35", "1,35", or whole
// minutes "2") as the screens read it: minutes, the decimal mark given, two digits of
// seconds ("1,35"). None, with why, for seconds from 60 up or for what is not such a time.
struct TiempoLeido {
    std::optional<QString> texto;
    QString razon;
};
TiempoLeido minutosYSegundos(const QString &texto, QChar marca);

// Why a value that reads looks wrong (it can still be stored): a count above what a person
// does, or a value far outside every band of that level's table.
QStringList avisosDeValor(const DefPrueba &prueba, const DefArchivo &archivo, double valor);

}  // namespace korva
