/*
 * Scores a sheet capacity by capacity. estados sorts each capacity's tests into those not in and
 * those that do not read, porQue turns that into the short reason, then nivel or fundamentos, by
 * the file's kind, scores only the capacities whose tests are all in and readable. Texts are read
 * by position: test i of pruebasDe is text i + 2, after name and age.
 */
#include "nucleo/calificacion/por_capacidad.h"

#include "nucleo/calificacion/calificar_fundamentos.h"
#include "nucleo/calificacion/calificar_nivel.h"
#include "nucleo/calificacion/conversiones.h"
#include "nucleo/calificacion/pruebas.h"

namespace korva {

// An empty list gives an empty string through value(0).
QString enumeracion(const QStringList &partes)
{
    if (partes.size() < 2)
        return partes.value(0);
    return QStringList(partes.mid(0, partes.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" y ")
        + partes.last();
}

namespace {

// A capacity's tests sorted: which are not in yet, which do not read.
struct Estado {
    std::vector<const DefPrueba *> faltan;
    QStringList ilegibles;
    bool completa() const { return faltan.empty() && ilegibles.isEmpty(); }
};

std::array<Estado, 3> estados(const DefArchivo &archivo, const QStringList &textos)
{
    std::array<Estado, 3> e;
    const std::vector<DefPrueba> &pruebas = pruebasDe(archivo);
    for (std::size_t i = 0; i < pruebas.size(); ++i) {
        const QString t = sinFormato(textos.value(int(i) + 2));
        Estado &de = e[std::size_t(pruebas[i].capacidad)];
        if (t.isEmpty())
            de.faltan.push_back(&pruebas[i]);
        else if (!Convertir_Decimal(t))
            de.ilegibles << QString::fromUtf8(pruebas[i].corto);
    }
    return e;
}

// Unreadable tests win over missing ones: a capacity with both is reported only as "no se lee …".
// A complete capacity gets an empty reason, which the scorers may replace.
QString porQue(const Estado &e)
{
    if (!e.ilegibles.isEmpty())
        return QStringLiteral("no se lee %1").arg(enumeracion(e.ilegibles));
    if (e.faltan.empty())
        return QString();
    QStringList nombres;
    for (const DefPrueba *p : e.faltan)
        nombres << QString::fromUtf8(p->corto);
    return (nombres.size() == 1 ? QStringLiteral("falta %1") : QStringLiteral("faltan %1")).arg(enumeracion(nombres));
}

const QString FueraDeBandas = QStringLiteral("fuera de las bandas del nivel");
const QString Desborde = QStringLiteral("las cuentas no caben en el cálculo");

void nivel(int n, const QStringList &t, const std::array<Estado, 3> &e, CalificacionPorCapacidad &c)
{
    const BandasDeNivel &b = BandasNivel[std::size_t(n - 1)];
    TipoResultados &r = c.resultados;
    if (e[0].completa()) {
        const double x = *Convertir_Decimal(t.value(2));
        if (const auto k = bandaMenorMejor(x, b.resistenciaPorcentaje))
            r.porcentaje[0] = porcentajeDeBanda(*k);
        if (const auto k = bandaMenorMejor(x, b.resistenciaGrado))
            r.grado[0] = gradoDeBanda(*k);
        // The two endurance tables share their gap, so a time in it (level 2: above 1,40 and below
        // 1,41) leaves both captions empty; the reason follows the percentage alone.
        if (r.porcentaje[0].isEmpty())
            c.porQue[0] = FueraDeBandas;
    }
    if (e[1].completa()) {
        // Level 2 speed: 8,5 s is within the fourth bound 9,0, so band index 3 and "25"; 9,05
        // falls between 9,0 and 9,1 and gets FueraDeBandas.
        if (const auto k = bandaMenorMejor(*Convertir_Decimal(t.value(3)), b.velocidad)) {
            r.porcentaje[1] = porcentajeDeBanda(*k);
            r.grado[1] = gradoDeBanda(*k);
        } else {
            c.porQue[1] = FueraDeBandas;
        }
    }
    if (e[2].completa()) {
        if (const auto media = mediaRedondeada({t.value(4), t.value(5), t.value(6)})) {
            // The fifth strength bound is one below the fourth at every level (level 1: 10 and 9),
            // so bandaMayorMejor returns a band for any mean.
            const int k = *bandaMayorMejor(*media, b.fuerza);  // every integer has a band
            r.porcentaje[2] = porcentajeDeBanda(k);
            r.grado[2] = gradoDeBanda(k);
        } else {
            c.porQue[2] = Desborde;
        }
    }
    if (r.porcentaje[0].isEmpty() || r.porcentaje[1].isEmpty() || r.porcentaje[2].isEmpty())
        return;
    if (const auto m = mediaRedondeada(r.porcentaje)) {
        r.promedio = Texto_Entero(*m);
        r.gradoGeneral = textoGrado(gradoGeneralDeNivel(*m));
    }
}

void fundamentos(const QStringList &t, const std::array<Estado, 3> &e, CalificacionPorCapacidad &c)
{
    TipoResultados &r = c.resultados;
    std::array<std::optional<qint16>, 3> v{};
    if (e[0].completa()) {
        if (const auto s = Sumar_Enteros({t.value(2), t.value(3)}))
            v[0] = qint16(porcentajeConduccion(*s));
    }
    if (e[1].completa())
        v[1] = diezVecesMedia({t.value(4), t.value(5), t.value(6)});
    if (e[2].completa())
        v[2] = diezVecesMedia({t.value(7), t.value(8), t.value(9)});
    // A complete capacity without a value failed in its sum and is reported as Desborde; an
    // incomplete one keeps the reason porQue gave it.
    for (std::size_t k = 0; k < 3; ++k) {
        if (!v[k]) {
            if (e[k].completa())
                c.porQue[k] = Desborde;
            continue;
        }
        r.porcentaje[k] = Texto_Entero(*v[k]);
        // Values 16 to 24 have no grade, so the percentage shows while the grade caption stays
        // empty.
        r.grado[k] = gradoFundamentos(*v[k]).value_or(QString());
    }
    if (!v[0] || !v[1] || !v[2])
        return;
    // Example: times 14 and 18 sum 32, percentage 50; receptions 7, 8, 9 give 80; shots 5, 5, 6
    // give 53; the average 183 / 3 = 61 grades III.
    if (const auto m = promedioFundamentos(*v[0], *v[1], *v[2])) {
        r.promedio = Texto_Entero(*m);
        r.gradoGeneral = gradoFundamentos(*m).value_or(QString());
    }
}

}  // namespace

CalificacionPorCapacidad calificarPorCapacidad(const DefArchivo &archivo, const QStringList &textos)
{
    CalificacionPorCapacidad c;
    const std::array<Estado, 3> e = estados(archivo, textos);
    for (std::size_t k = 0; k < 3; ++k) {
        c.faltan[k] = e[k].faltan;
        c.porQue[k] = porQue(e[k]);
    }
    // Reasons are set from estados before scoring, so the scorers overwrite only those of complete
    // capacities.
    if (archivo.esDeNivel())
        nivel(archivo.nivel, textos, e, c);
    else
        fundamentos(textos, e, c);
    return c;
}

}  // namespace korva
