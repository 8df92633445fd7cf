/*
 * Describes the tests of the two kinds of record file and reads, words and checks their values.
 * pruebasDe holds the two static tables that the lookups by title and by field search and that the
 * scorers walk in file order. leerValor turns a typed text into the stored text and number,
 * reading endurance as minutes and seconds through minutosYSegundos; avisosDeValor then flags
 * values that read but look implausible. valorEnPalabras, cambioDeValor and cambioEnPalabras word
 * a value and the change between two values, counting endurance in seconds through enSegundos.
 */
#include "nucleo/calificacion/pruebas.h"

#include "nucleo/calificacion/calificar_nivel.h"
#include "nucleo/calificacion/conversiones.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace korva {

namespace {

// Help lines the tables attach to the tests; leerValor quotes a test's line after each reading
// error.
const char *const Resistencia = "Minutos y segundos: 1,35 es 1 min 35 s";
const char *const Velocidad = "Segundos, con decimales: 8,45";
const char *const Repeticiones = "Número de repeticiones, entero: 25";
const char *const Sentadillas = "Número de repeticiones en 20 segundos, entero: 18";
const char *const Conduccion = "Segundos, enteros (las pantallas no leen décimas aquí): 14";
const char *const Buenos = "Intentos buenos de 10, entero: 7";

// Without accents, in lower case, blanks folded.
QString comparable(const QString &texto)
{
    // NFD splits an accented letter into the letter and a combining mark, which the loop drops; so
    // "Conducción  interna" and "conduccion INTERNA" compare equal.
    QString sin;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            sin += c;
    return sin.toCaseFolded().simplified();
}

QString numeroEnEspanol(double v)
{
    // Spanish formatting gives a decimal comma, and 'g' with 6 significant digits drops trailing
    // zeros: 8.45 prints as "8,45", 25.0 as "25".
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(v, 'g', 6);
}

}  // namespace

const std::vector<DefPrueba> &pruebasDe(const DefArchivo &archivo)
{
    using F = FormaDeValor;
    // Function-local statics, built once, so the pointers handed out by pruebaPorNombre,
    // pruebaDeCampo and the scorers' lists stay valid for the whole run. Their order is the file's
    // test order: test i is read from text i + 2.
    static const std::vector<DefPrueba> nivel{
        {Campo::Resistencia, "Resistencia", "Resistencia", 0, F::Decimal, Resistencia, 0.3, 15,
         "Resistencia (400 metros)", "", true},
        {Campo::Velocidad, "Velocidad", "Velocidad", 1, F::Decimal, Velocidad, 4, 30, "Velocidad (60 metros)", "s",
         true},
        {Campo::Lagartijas, "Lagartijas", "Lagartijas", 2, F::Entero, Repeticiones, 0, 150, "Lagartijas", "rep.",
         false},
        {Campo::Abdominales, "Abdominales", "Abdominales", 2, F::Entero, Repeticiones, 0, 150, "Abdominales", "rep.",
         false},
        {Campo::Sentadillas, "Sentadillas", "Sentadillas", 2, F::Entero, Sentadillas, 0, 60,
         "Sentadillas en 20 segundos", "rep.", false},
    };
    static const std::vector<DefPrueba> fundamentos{
        {Campo::CondInterna, "Conduccion INTERNA", "Cond. interna", 0, F::Entero, Conduccion, 4, 120,
         "Conducción con la parte interna", "s", true},
        {Campo::CondExterna, "Conduccion EXTERNA", "Cond. externa", 0, F::Entero, Conduccion, 4, 120,
         "Conducción con la parte externa", "s", true},
        {Campo::RePecho, "Recepcion PECHO", "Rec. pecho", 1, F::Entero, Buenos, 0, 10, "Recepción con el pecho",
         "de 10", false},
        {Campo::ReMuslo, "Recepcion MUSLO", "Rec. muslo", 1, F::Entero, Buenos, 0, 10, "Recepción con el muslo",
         "de 10", false},
        {Campo::RePie, "Recepcion PIE", "Rec. pie", 1, F::Entero, Buenos, 0, 10, "Recepción con el pie", "de 10",
         false},
        {Campo::TiroInterna, "Tiro INTERNA", "Tiro interna", 2, F::Entero, Buenos, 0, 10, "Tiro con el interior",
         "de 10", false},
        {Campo::TiroExterna, "Tiro EXTERNA", "Tiro externa", 2, F::Entero, Buenos, 0, 10, "Tiro con el exterior",
         "de 10", false},
        {Campo::TiroFrontal, "Tiro FRONTAL", "Tiro frontal", 2, F::Entero, Buenos, 0, 10, "Tiro con el empeine",
         "de 10", false},
    };
    // Only the file's kind chooses, so every level file shares the one level table; the level
    // matters only in avisosDeValor's band check.
    return archivo.esDeNivel() ? nivel : fundamentos;
}

const DefPrueba *pruebaPorNombre(const DefArchivo &archivo, const QString &nombre)
{
    // The first match in table order wins; an unknown name gives null.
    for (const DefPrueba &p : pruebasDe(archivo))
        if (comparable(QString::fromUtf8(p.titulo)) == comparable(nombre))
            return &p;
    return nullptr;
}

const DefPrueba *pruebaDeCampo(Campo campo)
{
    // Searches these two files' tables in this order and returns the first test with the field; a
    // field in neither, such as Campo::Edad, gives null.
    for (const DefArchivo &d : {DefArchivos[0], DefArchivos[ArchivoFundamentos]})
        for (const DefPrueba &p : pruebasDe(d))
            if (p.campo == campo)
                return &p;
    return nullptr;
}

QString ayudaDeCampo(Campo campo)
{
    if (campo == Campo::Edad)
        return QStringLiteral("Años cumplidos, entero: 10");
    const DefPrueba *p = pruebaDeCampo(campo);
    return p ? QString::fromUtf8(p->ayuda) : QString();
}

TiempoLeido minutosYSegundos(const QString &texto, QChar marca)
{
    TiempoLeido l;
    // One to three digits of minutes, optionally a separator among : ' . , followed by the seconds
    // and an optional closing " or ''. So "1,35", "1:35", "1'35''" and a bare "2" match; "1 min
    // 35" does not.
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,3})(?:([:'.,])(\\d*)(?:\"|'')?)?$"));
    const QRegularExpressionMatch m = forma.match(sinFormato(texto));
    if (!m.hasMatch()) {
        l.razon = QStringLiteral("no es un tiempo en minutos y segundos");
        return l;
    }
    const QString segundos = m.captured(3);
    // The two-digit rule applies only with a separator: "1,5" is refused rather than guessed as 5
    // or 50 seconds, and "1," is refused for its empty seconds.
    if (!m.captured(2).isEmpty() && segundos.size() != 2) {
        l.razon = QStringLiteral("los segundos se escriben con dos cifras (1,05 es 1 min 5 s; 1,50 es 1 min 50 s)");
        return l;
    }
    // A bare minute count has empty seconds, which toInt reads as 0, so it passes.
    if (segundos.toInt() >= 60) {
        l.razon = QStringLiteral("tiene %1 segundos, y los segundos van de 00 a 59").arg(segundos);
        return l;
    }
    const QString separador = m.captured(2);
    // A typed comma or point is kept; a colon or apostrophe becomes the given mark, and any mark
    // other than a comma becomes a point. With marca ',': "1:05" gives "1,05", "001,35" gives
    // "1,35", "2" gives "2,00".
    const QChar puesta = separador == QLatin1String(",") || separador == QLatin1String(".") ? separador.front() : marca;
    l.texto = QString::number(m.captured(1).toInt()) + (puesta == u',' ? u',' : u'.')
        + (segundos.isEmpty() ? QStringLiteral("00") : segundos);
    return l;
}

namespace {

// An endurance time "m,ss" in seconds; none when its seconds are not 00 to 59 (a value typed
// as decimal minutes before the times were read as minutes and seconds).
std::optional<int> enSegundos(double t)
{
    // The negated test also turns away NaN, and keeps the value small enough for the int
    // conversion.
    if (!(t >= 0 && t < 1000))
        return std::nullopt;
    const int c = int(std::lround(t * 100));
    // The time must be a whole number of hundredths: 1.35 gives 135, so 60 + 35 = 95 s; 1.75 has
    // 75 seconds and 1.355 is no m,ss, so both give none.
    if (std::abs(t * 100 - c) > 1e-6 || c % 100 >= 60)
        return std::nullopt;
    return (c / 100) * 60 + c % 100;
}

}  // namespace

QString valorEnPalabras(const DefPrueba &prueba, double v)
{
    if (prueba.esMinutosYSegundos()) {
        const auto s = enSegundos(v);
        // A time that is no valid m,ss is worded as decimal minutes ("1,75 min"); under a minute
        // as seconds only ("0,45" gives "45 s"); else as "1 min 35 s".
        if (!s)
            return QStringLiteral("%1 min").arg(numeroEnEspanol(v));
        if (*s < 60)
            return QStringLiteral("%1 s").arg(*s);
        return QStringLiteral("%1 min %2 s").arg(QString::number(*s / 60), QString::number(*s % 60));
    }
    return QStringLiteral("%1 %2").arg(numeroEnEspanol(v), QString::fromUtf8(prueba.unidad));
}

std::optional<double> cambioDeValor(const DefPrueba &prueba, double antes, double ahora)
{
    if (!prueba.esMinutosYSegundos())
        return std::round((ahora - antes) * 1e6) / 1e6;  // 9,3 − 9,1 is 0,2, not 0,2000000000000011
    // Endurance changes count in seconds: 1,35 to 1,20 is 80 − 95 = −15. Either time not a valid
    // m,ss gives no change.
    const auto a = enSegundos(antes), b = enSegundos(ahora);
    if (!a || !b)
        return std::nullopt;
    return double(*b - *a);
}

QString cambioEnPalabras(const DefPrueba &prueba, double d)
{
    // The minus is the typographic sign U+2212; the amount itself is worded without sign.
    const QString signo = d > 0 ? QStringLiteral("+") : d < 0 ? QStringLiteral("−") : QString();
    // An endurance change is already in seconds, so it stays in seconds even past a minute: 75
    // reads "+75 s".
    if (prueba.esMinutosYSegundos())
        return signo + QStringLiteral("%1 s").arg(numeroEnEspanol(std::abs(d)));
    return signo + valorEnPalabras(prueba, std::abs(d));
}

bool esMejora(const DefPrueba &prueba, double cambio)
{
    // A zero change is never an improvement, whichever direction is better.
    return prueba.menorEsMejor ? cambio < 0 : cambio > 0;
}

LecturaDeValor leerValor(const DefPrueba &prueba, const QString &texto)
{
    LecturaDeValor l;
    const QString t = texto.trimmed();
    l.texto = t;
    if (t.isEmpty())
        return l;  // not done: stored blank, never as 0
    // Every failure marks the reading invalid and quotes the text, the reason and the test's help
    // line.
    const auto falla = [&](const QString &por) {
        l.valida = false;
        l.razon = QStringLiteral("«%1» %2. Escriba: %3").arg(t, por, QString::fromUtf8(prueba.ayuda));
        return l;
    };
    if (prueba.esMinutosYSegundos()) {
        // The current locale's decimal point replaces a typed colon or apostrophe, so on a system
        // with a decimal comma "1:35" is stored as "1,35".
        const TiempoLeido tiempo = minutosYSegundos(t, QLocale().decimalPoint().front());
        if (!tiempo.texto)
            return falla(tiempo.razon);
        l.texto = *tiempo.texto;
        l.numero = Convertir_Decimal(*tiempo.texto);
        return l;
    }
    const std::optional<double> numero = Convertir_Decimal(t);
    if (!numero) {
        // These checks only choose the message: a colon, apostrophe or quote suggests minutes and
        // seconds written apart, an e after a leading digit an exponent.
        if (t.contains(QLatin1Char(':')) || t.contains(QLatin1Char('\'')) || t.contains(QLatin1Char('"')))
            return falla(QStringLiteral("no se puede leer: el tiempo no se escribe con minutos y segundos separados"));
        if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive) && t.front().isDigit())
            return falla(QStringLiteral("no se puede leer: sin exponentes"));
        return falla(QStringLiteral("no es un número"));
    }
    if (*numero < 0)
        return falla(QStringLiteral("es negativo"));
    // Counts must be whole: 7,5 is refused for a count but accepted for a decimal test.
    if (prueba.forma == FormaDeValor::Entero && *numero != std::floor(*numero))
        return falla(QStringLiteral("tiene decimales, y esta prueba se cuenta en enteros"));
    l.numero = numero;
    return l;
}

QStringList avisosDeValor(const DefPrueba &prueba, const DefArchivo &archivo, double v)
{
    // Each path adds at most one warning before returning, so the list holds zero or one.
    QStringList avisos;
    // Counts with a floor of 0 warn only above their ceiling, worded by whether that ceiling is 10
    // attempts or a repetition count; the band check is skipped.
    if (prueba.forma == FormaDeValor::Entero && prueba.minimo == 0 && v > prueba.maximo) {
        avisos << (prueba.maximo == 10 ? QStringLiteral("más de 10 buenos de 10 intentos")
                                       : QStringLiteral("más repeticiones de las que hace una persona (%1)")
                                             .arg(numeroEnEspanol(prueba.maximo)));
        return avisos;
    }
    // Any other value outside the test's range gets the general warning and skips the band check.
    if (v < prueba.minimo || v > prueba.maximo) {
        avisos << QStringLiteral("no parece un tiempo de esta prueba (entre %1 y %2)")
                      .arg(numeroEnEspanol(prueba.minimo), numeroEnEspanol(prueba.maximo));
        return avisos;
    }
    if (!archivo.esDeNivel())
        return avisos;
    // Far outside the level's band table: beyond its best band, or its worst, by more than half
    // the table's width (55 push-ups at level 2, whose best band starts at 30; a 12-year-old's
    // 600 m in 1:28, where level 3's best band ends at 2:20). Endurance times count in seconds.
    const BandasDeNivel &b = BandasNivel[std::size_t(archivo.nivel - 1)];
    const bool tiempo = prueba.menorEsMejor;
    // The best bound is band 1's and the worst is band 5's; for endurance they come from the
    // percentage table.
    const double cotaMejor = prueba.campo == Campo::Resistencia ? b.resistenciaPorcentaje[0]
        : prueba.campo == Campo::Velocidad                      ? b.velocidad[0]
                                                                : double(b.fuerza[0]);
    const double cotaPeor = prueba.campo == Campo::Resistencia ? b.resistenciaPorcentaje[4]
        : prueba.campo == Campo::Velocidad                     ? b.velocidad[4]
                                                               : double(b.fuerza[4]);
    // A value or bound that is no valid m,ss skips the band check with no warning.
    const auto enEscala = [&prueba](double x) -> std::optional<double> {
        if (!prueba.esMinutosYSegundos())
            return x;
        const auto s = enSegundos(x);
        return s ? std::optional<double>(*s) : std::nullopt;
    };
    const auto x = enEscala(v), mejor = enEscala(cotaMejor), peor = enEscala(cotaPeor);
    if (!x || !mejor || !peor)
        return avisos;
    // Example, level 1 speed: best 7,0, worst 10,1, margin 1,55; 5,2 s is below 5,45 and warned as
    // much better, 12 s is above 11,65 and warned as much worse.
    const double margen = std::abs(*peor - *mejor) / 2;
    const auto enPalabras = [&prueba](double cota) {
        return prueba.esMinutosYSegundos() ? valorEnPalabras(prueba, cota) : numeroEnEspanol(cota);
    };
    if (tiempo ? *x < *mejor - margen : *x > *mejor + margen)
        avisos << (tiempo ? QStringLiteral("mucho mejor que la mejor banda de este nivel (hasta %1): ¿es de otro "
                                           "nivel, o está mal escrito?")
                          : QStringLiteral("muy por encima de la mejor banda de este nivel (desde %1)"))
                      .arg(enPalabras(cotaMejor));
    else if (tiempo ? *x > *peor + margen : *x < *peor - margen)
        avisos << (tiempo ? QStringLiteral("mucho peor que la última banda de este nivel (desde %1)")
                          : QStringLiteral("muy por debajo de la última banda de este nivel (hasta %1)"))
                      .arg(enPalabras(cotaPeor));
    return avisos;
}

}  // namespace korva
