#include "nucleo/calificacion/pruebas_en_el_nivel.h"

#include "nucleo/calificacion/calificar_nivel.h"

#include <QLocale>

#include <cmath>

namespace korva {

namespace {

// Uses the Spanish decimal comma and at most six significant digits, with trailing zeros dropped
// as 'g' does, so 6.80 reads "6,8".
QString numero(double v)
{
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(v, 'g', 6);
}

// A band's bound of an endurance table as the stopwatch shows it: 2.2 is "2:20", 3.01 "3:01".
QString comoCronometro(double v)
{
    // Works in whole hundredths first. For 1.05 that gives 105, so minutes are 105 / 100 = 1 and
    // seconds are 105 % 100 = 5, padded to "05", which reads "1:05".
    const int centesimas = int(std::lround(v * 100));
    return QStringLiteral("%1:%2").arg(QString::number(centesimas / 100),
                                       QString::number(centesimas % 100).rightJustified(2, QLatin1Char('0')));
}

}  // namespace

QString formaEnElNivel(const DefPrueba &prueba, const DefArchivo &archivo)
{
    switch (prueba.campo) {
    case Campo::Resistencia:
        // 400 m up to 11 years; the older levels run the 600 m of the material's list
        return archivo.nivel >= 3 ? QStringLiteral("600 m") : QStringLiteral("400 m");
    case Campo::Velocidad:
        return QStringLiteral("60 m");
    case Campo::Lagartijas:
    case Campo::Abdominales:
        return QStringLiteral("repeticiones bien hechas");
    case Campo::Sentadillas:
        return QStringLiteral("repeticiones en 20 s");
    case Campo::CondInterna:
    case Campo::CondExterna:
        return QStringLiteral("zigzag de 20 m entre 5 conos, ida y vuelta");
    case Campo::RePecho:
    case Campo::ReMuslo:
    case Campo::RePie:
        return QStringLiteral("buenas de 10 lanzamientos");
    case Campo::TiroInterna:
    case Campo::TiroExterna:
    case Campo::TiroFrontal:
        return QStringLiteral("buenos de 10 entre dos conos (a 10 m hasta los 11 años, a 15 m desde los 12)");
    default:
        return QString();
    }
}

QString nombreEnElNivel(const DefPrueba &prueba, const DefArchivo &archivo)
{
    if (prueba.campo != Campo::Resistencia || !archivo.esDeNivel())
        return QString::fromUtf8(prueba.nombre);
    // The distance is the first word of the form, so level 3 reads "Resistencia (600 metros)" and
    // level 2 reads "Resistencia (400 metros)".
    return QStringLiteral("Resistencia (%1 metros)").arg(formaEnElNivel(prueba, archivo).section(QLatin1Char(' '), 0, 0));
}

QString bandasEnPalabras(const DefPrueba &prueba, const DefArchivo &archivo)
{
    if (!archivo.esDeNivel())
        return QString();
    const BandasDeNivel &b = BandasNivel[std::size_t(archivo.nivel - 1)];
    switch (prueba.campo) {
    case Campo::Resistencia:
        return QStringLiteral("de %1 (I) a %2 (SN)")
            .arg(comoCronometro(b.resistenciaPorcentaje[0]), comoCronometro(b.resistenciaPorcentaje[4]));
    case Campo::Velocidad:
        return QStringLiteral("de %1 s (I) a %2 s (SN)").arg(numero(b.velocidad[0]), numero(b.velocidad[4]));
    default:
        return QStringLiteral("media de las tres de fuerza, de %1 (I) a %2 (SN)")
            .arg(QString::number(b.fuerza[0]), QString::number(b.fuerza[4]));
    }
}

QString cabeceraDelNivel(const DefPrueba &prueba, const DefArchivo &archivo)
{
    const QString forma = formaEnElNivel(prueba, archivo), bandas = bandasEnPalabras(prueba, archivo);
    const QString nombre = archivo.esDeNivel()
        ? QStringLiteral("NIVEL %1, de %2 a %3 años")
              .arg(QString::number(archivo.nivel), QString::number(archivo.edadMinima),
                   QString::number(archivo.edadMaxima))
        : QStringLiteral("FUNDAMENTOS TÉCNICOS");
    // Without bands, as for the fundamentals, this reads "FUNDAMENTOS TÉCNICOS: buenas de 10
    // lanzamientos".
    return bandas.isEmpty() ? QStringLiteral("%1: %2").arg(nombre, forma)
                            : QStringLiteral("%1: %2, %3").arg(nombre, forma, bandas);
}

}  // namespace korva
