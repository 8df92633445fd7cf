#pragma once

#include "nucleo/calificacion/pruebas.h"

namespace korva {

// How a test is taken at a level, from the methodology, in a few words: "600 m" for a
// 12-year-old's endurance, "60 m", "repeticiones en 20 s", "zigzag de 20 m entre 5 conos".
QString formaEnElNivel(const DefPrueba &prueba, const DefArchivo &archivo);

// The test's name in a sentence a family reads, with the distance the athlete's level runs:
// "Resistencia (600 metros)" for NIVEL 3 and 4, the catalogue's name otherwise.
QString nombreEnElNivel(const DefPrueba &prueba, const DefArchivo &archivo);

// The range of that level's bands for the test, best first, as a coach reads a stopwatch or a
// count: "de 2:20 (I) a 3:01 (SN)", "de 5,2 s (I) a 6,81 s (SN)", "media de las tres, de 32
// (I) a 16 (SN)". Empty for the fundamentals, whose bands are not per level.
QString bandasEnPalabras(const DefPrueba &prueba, const DefArchivo &archivo);

// A level's heading at the station: its name, its ages, the test's form and its bands:
// "NIVEL 3, de 12 a 14 años: 600 m, de 2:20 (I) a 3:01 (SN)".
QString cabeceraDelNivel(const DefPrueba &prueba, const DefArchivo &archivo);

}  // namespace korva
