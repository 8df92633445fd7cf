/*
 * Draws one family report onto a painter. componer lays the page out from top to bottom with
 * Composicion, whose y each drawing call moves down: a header band, the scale's explanation, one
 * section per Parte through parte, a box of advice for the worst grade found, and the coach's
 * line, then it returns the height used. A single Peor is passed by reference through every parte
 * call, so the advice follows the worst grade across both record files. pintarInformeDeFamilia
 * first composes into throwaway QPictures to measure, shrinking the scale until the report fits
 * above the footer band. Then it composes for real at that scale and draws the footer at full
 * size.
 */
#include "equipo/documentos/papel.h"
#include "equipo/familias/informe_familia.h"
#include "nucleo/calificacion/pruebas_en_el_nivel.h"
#include "nucleo/calificacion/por_capacidad.h"
#include "nucleo/informe/resumen.h"

#include <QLocale>
#include <QPainter>
#include <QPicture>

namespace korva {

namespace {

// Gives the decimal comma in percentages and changes, and the Spanish month names in the
// comparison's date.
const QLocale Espanol(QLocale::Spanish, QLocale::Spain);

// These four arrays are indexed by capacity k (0 to 2), in the same order as the athlete's grado,
// porcentaje, faltan and porQue arrays. The Claves arrays are the keys that
// TextosFamilias::consejos is asked with.
const std::array<const char *, 3> Fisicas{"Resistencia", "Velocidad", "Fuerza"};
const std::array<const char *, 3> Tecnicas{"Conducción", "Recepción", "Tiro"};
const std::array<const char *, 3> ClavesFisicas{"resistencia", "velocidad", "fuerza"};
const std::array<const char *, 3> ClavesTecnicas{"conduccion", "recepcion", "tiro"};

QColor colorDeGrado(Grado g)
{
    switch (g) {
    case Grado::I:
        return QColor(46, 150, 70);
    case Grado::II:
        return QColor(130, 190, 60);
    case Grado::III:
        return QColor(235, 190, 30);
    case Grado::IV:
        return QColor(235, 130, 40);
    case Grado::SN:
        return QColor(210, 60, 50);
    }
    return Qt::gray;
}

// The size is truncated to whole pixels, so 12.9 gives 12.
QFont letra(double px, bool negrita = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(px));
    f.setBold(negrita);
    return f;
}

// The page composed top to bottom at a width; y grows as it goes.
class Composicion
{
public:
    Composicion(QPainter &p, double ancho) : m_p(p), m_ancho(ancho) {}

    // The top of the next thing drawn, in the painter's coordinates. Callers also add fixed gaps
    // to it directly.
    double y = 0;
    double ancho() const { return m_ancho; }
    QPainter &p() { return m_p; }

    // Text wrapped in the width from x on, at y; returns the height it took.
    double texto(double x, double w, const QString &t, const QFont &f, const QColor &color = Qt::black,
                 bool avanzar = true)
    {
        m_p.setFont(f);
        m_p.setPen(color);
        // Measuring against a box 4000 high gives the wrapped height. The text is then drawn in a
        // box of exactly that height, which is also the height returned.
        const QRectF caja = m_p.boundingRect(QRectF(x, y, w, 4000), Qt::TextWordWrap | Qt::AlignLeft, t);
        m_p.drawText(QRectF(x, y, w, caja.height()), Qt::TextWordWrap | Qt::AlignLeft, t);
        // With avanzar false, several items share one row: parte puts the label at x 0, the
        // percentage at x 170 and the scale on the right, then adds a fixed step itself.
        if (avanzar)
            y += caja.height();
        return caja.height();
    }

    // The five-step scale, the athlete's grade strong, the others pale.
    void escala(const QRectF &zona, std::optional<Grado> grado)
    {
        // The zone is split evenly among the grades. With the 230-wide zone parte uses and five
        // grades, each cell is 46 wide and drawn 42 wide, with 2 on each side.
        const double paso = zona.width() / Grados.size();
        for (std::size_t i = 0; i < Grados.size(); ++i) {
            const QRectF r(zona.left() + i * paso + 2, zona.top(), paso - 4, zona.height());
            QColor c = colorDeGrado(Grados[i]);
            const bool suyo = grado && *grado == Grados[i];
            // Alpha 55 of 255 leaves the other grades faint behind the athlete's own, which also
            // gets a 2-pixel black outline and bigger, bold white type.
            if (!suyo)
                c.setAlpha(55);
            m_p.setPen(suyo ? QPen(Qt::black, 2) : QPen(c, 1));
            m_p.setBrush(c);
            m_p.drawRoundedRect(r, 4, 4);
            m_p.setFont(letra(suyo ? 14 : 11, suyo));
            m_p.setPen(suyo ? Qt::white : QColor(90, 90, 90));
            m_p.drawText(r, Qt::AlignCenter, textoGrado(Grados[i]));
        }
        // The brush is cleared so later shapes on this painter are not filled with the last
        // grade's color.
        m_p.setBrush(Qt::NoBrush);
    }

private:
    QPainter &m_p;
    double m_ancho;
};

// Returns an empty string when there is no earlier percentage, which parte then drops from its
// note. Example with cuando "antes", antes 62.5 and ahora 70: "antes: 62,5 %" plus the earlier
// grade in brackets, then "▲" with the improvement text and "7,5 puntos". The 'g', 4 format keeps
// four significant digits, so 123.456 shows as 123,5.
QString cambioDePorcentaje(const TextosFamilias &t, std::optional<double> antes, std::optional<double> ahora,
                           const QString &gradoAntes, const QString &cuando)
{
    if (!antes)
        return QString();
    QString texto = QStringLiteral("%1: %2 %").arg(cuando, Espanol.toString(*antes, 'g', 4));
    if (!gradoAntes.isEmpty())
        texto += QStringLiteral(" (%1)").arg(gradoAntes);
    if (!ahora)
        return texto;
    const double d = *ahora - *antes;
    const QString puntos = Espanol.toString(std::abs(d), 'g', 4);
    if (d > 0)
        return texto + QStringLiteral("  ▲ %1 %2 puntos").arg(t.texto(QStringLiteral("cambio.mejora")), puntos);
    if (d < 0)
        return texto + QStringLiteral("  ▼ %1 %2 puntos").arg(t.texto(QStringLiteral("cambio.baja")), puntos);
    return texto + QStringLiteral("  ► %1").arg(t.texto(QStringLiteral("cambio.igual")));
}

// A test's line: its value now and, with a comparison, then, on which date, and how it went.
QString lineaDePrueba(const TextosFamilias &t, const DefPrueba &prueba, const DefArchivo &archivo, const Atleta &a,
                      const Atleta *antes, std::size_t lugar, const QString &cuando)
{
    // Shows the numeric value in words when there is one. Otherwise it shows the cell's text as
    // typed, between «», or "pendiente" when the cell is blank. The same index lugar selects both
    // valores and the datos column.
    const auto valor = [&prueba, lugar](const Atleta &de) -> QString {
        if (lugar < de.valores.size() && de.valores[lugar])
            return valorEnPalabras(prueba, *de.valores[lugar]);
        const QString texto = de.datos.value(int(lugar)).trimmed();
        return texto.isEmpty() ? QStringLiteral("pendiente") : QStringLiteral("«%1»").arg(texto);
    };
    QString linea = QStringLiteral("%1: %2").arg(nombreEnElNivel(prueba, archivo), valor(a));
    // With no earlier athlete, or a blank cell then, the line shows only today's value.
    if (!antes || antes->datos.value(int(lugar)).trimmed().isEmpty())
        return linea;
    linea += QStringLiteral("   ·   %1: %2").arg(cuando, valor(*antes));
    const auto entonces = antes->valores[lugar], ahora = lugar < a.valores.size() ? a.valores[lugar] : std::nullopt;
    // An arrow is only added when both values are numbers and cambioDeValor gives a difference.
    if (!entonces || !ahora)
        return linea;
    const auto d = cambioDeValor(prueba, *entonces, *ahora);
    if (!d)
        return linea;
    if (*d == 0)
        return linea + QStringLiteral("   ► %1").arg(t.texto(QStringLiteral("cambio.igual")));
    // The direction comes from esMejora, not from the sign of d. The '+' is removed from the
    // amount because the arrow already shows which way it went.
    const bool mejor = esMejora(prueba, *d);
    return linea
        + QStringLiteral("   %1 %2 %3")
              .arg(mejor ? QStringLiteral("▲") : QStringLiteral("▼"),
                   t.texto(mejor ? QStringLiteral("cambio.mejora") : QStringLiteral("cambio.baja")).toLower(),
                   cambioEnPalabras(prueba, std::abs(*d)).remove(QLatin1Char('+')));
}

// The worst grade seen so far: the capacity's display name and the key that the advice is looked
// up by. A higher Grado value counts as worse.
struct Peor {
    std::optional<Grado> grado;
    QString nombre, clave;
};

// One record file's part of the report: its heading, a row per capacity, the overall result.
void parte(Composicion &c, const Familias &familias, const Familias::Parte &parte, const DatosFamilia &d, Peor &peor)
{
    const TextosFamilias &t = *d.textos;
    const Equipo &e = familias.equipos[std::size_t(parte.archivo)];
    const Atleta &a = familias.atleta(parte);
    const Atleta *antes = familias.antes(parte);
    // Level files report the physical capacities; any other file reports the technical ones.
    const bool fisica = e.archivo.esDeNivel();
    // Either "el" with the day and month of the saved evaluation, or "antes" when its date is not
    // valid.
    const QString cuando = familias.fechaAntes.isValid()
        ? QStringLiteral("el %1").arg(Espanol.toString(familias.fechaAntes, QStringLiteral("d 'de' MMMM")))
        : QStringLiteral("antes");
    // The whole team's summary, used for the team average in each capacity's note.
    const Resumen equipo = resumir(e);
    const double w = c.ancho();

    c.p().fillRect(QRectF(0, c.y, w, 26), QColor(235, 240, 246));
    c.texto(8, w - 16,
            (fisica ? QStringLiteral("Condición física · %1") : QStringLiteral("Técnica · %1"))
                .arg(QString::fromUtf8(e.archivo.titulo)),
            letra(15, true), QColor(40, 70, 110), false);
    // The heading is drawn without moving y, so this step clears the 26-high band plus a 6-pixel
    // gap.
    c.y += 32;
    const std::vector<DefPrueba> &pruebas = pruebasDe(e.archivo);
    for (std::size_t k = 0; k < 3; ++k) {
        const QString nombre = QString::fromUtf8(fisica ? Fisicas[k] : Tecnicas[k]);
        const auto grado = gradoDeTexto(a.resultados.grado[k]);
        // The comparison is strictly greater, so on a tie the capacity met first keeps the advice.
        // Parts are met in the order of informe.partes.
        if (grado && (!peor.grado || int(*grado) > int(*peor.grado)))
            peor = {grado, nombre, QString::fromUtf8(fisica ? ClavesFisicas[k] : ClavesTecnicas[k])};
        c.texto(0, 170, nombre, letra(17, true), Qt::black, false);
        // "pendiente" means no percentage yet and some tests still missing. No percentage with
        // nothing missing is "sin resultado", and porQue gives the reason below.
        const bool pendiente = a.resultados.porcentaje[k].isEmpty() && !a.faltan[k].empty();
        const QString porcentaje = !a.resultados.porcentaje[k].isEmpty()
            ? QStringLiteral("%1 %").arg(a.resultados.porcentaje[k])
            : pendiente ? QStringLiteral("pendiente")
                        : QStringLiteral("sin resultado");
        c.texto(170, 150, porcentaje, letra(17, true), pendiente ? QColor(110, 110, 110) : QColor(40, 40, 40), false);
        c.escala(QRectF(w - 230, c.y, 230, 24), grado);
        c.y += 28;
        // Lists the tests of this capacity whose data column (2 + i) is not blank. The test's
        // index in the file definition plus 2 is its column, and column 1 holds the age.
        for (std::size_t i = 0; i < pruebas.size(); ++i)
            if (pruebas[i].capacidad == int(k) && !a.datos.value(int(2 + i)).trimmed().isEmpty())
                c.texto(12, w - 12, lineaDePrueba(t, pruebas[i], e.archivo, a, antes, 2 + i, cuando), letra(12),
                        QColor(50, 50, 50));
        if (pendiente) {
            QStringList faltan;
            for (const DefPrueba *p : a.faltan[k])
                faltan << QString::fromUtf8(p->nombre).toLower();
            // The verb becomes "faltan" when more than one test is missing.
            c.texto(12, w - 12,
                    QStringLiteral("Pendiente: falta%1 %2.")
                        .arg(faltan.size() > 1 ? QStringLiteral("n") : QString(), enumeracion(faltan)),
                    letra(12, true), QColor(90, 90, 90));
        } else if (a.resultados.porcentaje[k].isEmpty()) {
            c.texto(12, w - 12, QStringLiteral("Sin resultado: %1.").arg(a.porQue[k]), letra(12), QColor(90, 90, 90));
        }
        if (grado)
            c.texto(12, w - 12, t.nivel(grado), letra(12, true), colorDeGrado(*grado).darker(150));
        QStringList nota;
        if (equipo.medias[k])
            nota << QStringLiteral("Media del equipo: %1 %").arg(Espanol.toString(*equipo.medias[k], 'f', 0));
        if (antes)
            nota << cambioDePorcentaje(t, antes->porcentajes[k], a.porcentajes[k], antes->resultados.grado[k], cuando);
        // Drops the empty entry that cambioDePorcentaje returns when there is no earlier
        // percentage.
        nota.removeAll(QString());
        if (!nota.isEmpty())
            c.texto(12, w - 12, nota.join(QStringLiteral("   ·   ")), letra(11), QColor(90, 90, 90));
        c.y += 8;
    }
    // The overall row follows the same layout. The overall percentage is porcentajes[3], after the
    // three capacities.
    const auto general = gradoDeTexto(a.resultados.gradoGeneral);
    c.texto(0, 170, QStringLiteral("Resultado general"), letra(15, true), Qt::black, false);
    if (!a.resultados.promedio.isEmpty())
        c.texto(170, 150, QStringLiteral("%1 %").arg(a.resultados.promedio), letra(15, true), QColor(40, 40, 40),
                false);
    c.escala(QRectF(w - 230, c.y, 230, 22), general);
    c.y += 26;
    c.texto(12, w - 12, t.general(general), letra(12, true), general ? colorDeGrado(*general).darker(150) : Qt::black);
    if (antes)
        c.texto(12, w - 12,
                cambioDePorcentaje(t, antes->porcentajes[3], a.porcentajes[3], antes->resultados.gradoGeneral, cuando),
                letra(11), QColor(90, 90, 90));
    c.y += 12;
}

// The whole report, from the top, at the width given; returns its height.
double componer(QPainter &p, double ancho, const Familias &familias, const Familias::Informe &informe,
                const DatosFamilia &d)
{
    const TextosFamilias &t = *d.textos;
    // There is a 48-pixel margin on each side. All content below the header is drawn in width w.
    const double margen = 48, w = ancho - 2 * margen;
    // The name and age come from the first part, so informe.partes must not be empty.
    const Atleta &a = familias.atleta(informe.partes.front());
    p.setRenderHint(QPainter::Antialiasing);

    // Who, where, when.
    Composicion cabecera(p, ancho);
    cabecera.y = 36;
    // The band is painted before the header text. The content starts at 150 at the earliest, and
    // lower if a long name wrapped.
    p.fillRect(QRectF(0, 0, ancho, 138), QColor(230, 240, 250));
    cabecera.texto(margen, w, QStringLiteral("KORVA 4 · Informe para la familia"), letra(13), QColor(60, 90, 130));
    cabecera.texto(margen, w, informe.nombre, letra(28, true));
    const QString edad = a.datos.value(1).trimmed();
    QStringList linea{edad.isEmpty() ? QString() : QStringLiteral("%1 años").arg(edad), d.nombreEquipo};
    linea.removeAll(QString());
    QString fecha = fechaEnEspanol(d.fecha);
    if (!d.datos.entrenador.isEmpty())
        fecha += QStringLiteral("  ·  Entrenador: %1").arg(d.datos.entrenador.left(MaximoDeDatoDelEquipo));
    linea << fecha;
    cabecera.texto(margen, w, linea.join(QStringLiteral("  ·  ")), letra(14), QColor(50, 50, 50));

    // After the translation, the body's Composicion can work from x 0. restore undoes the
    // translation before returning.
    p.save();
    p.translate(margen, 0);
    Composicion c(p, w);
    c.y = std::max(150.0, cabecera.y + 12);
    c.texto(0, w, t.texto(QStringLiteral("escala")), letra(12), QColor(60, 60, 60));
    c.y += 12;

    Peor peor;
    for (const Familias::Parte &cada : informe.partes)
        parte(c, familias, cada, d, peor);

    // What to work on next.
    if (peor.grado) {
        // Comes from the worst capacity's key, for example "velocidad".
        const QStringList consejos = t.consejos(peor.clave);
        const double arriba = c.y;
        c.y += 8;
        QPicture fondo;  // the box is drawn under the text, once its height is known
        {
            // The inner scope ends painter m before the picture is replayed; the picture can only
            // be played once its painter has finished.
            QPainter m(&fondo);
            Composicion caja(m, w);
            caja.y = c.y;
            caja.texto(12, w - 24, QStringLiteral("Para seguir mejorando: %1").arg(peor.nombre.toLower()),
                       letra(15, true));
            caja.y += 4;
            for (const QString &consejo : consejos) {
                caja.texto(20, w - 40, QStringLiteral("•  ") + consejo, letra(12));
                caja.y += 4;
            }
            c.y = caja.y + 8;
        }
        // The box is filled from its top to the height the text reached, and the recorded text is
        // played over it.
        p.fillRect(QRectF(0, arriba, w, c.y - arriba), QColor(245, 245, 235));
        fondo.play(&p);
        c.y += 12;
    }

    // The coach's own line.
    if (!d.comentario.trimmed().isEmpty()) {
        c.texto(0, w, t.texto(QStringLiteral("comentario")), letra(13, true), QColor(40, 70, 110));
        c.texto(0, w, d.comentario, letra(13));
        c.y += 10;
    }
    p.restore();
    // The height is in the units of the width given, before pintarInformeDeFamilia scales it.
    return c.y;
}

}  // namespace

void pintarInformeDeFamilia(QPainter &p, const QSizeF &pagina, const Familias &familias,
                            const Familias::Informe &informe, const DatosFamilia &d)
{
    const TextosFamilias &t = *d.textos;
    const double pie = 60;  // the footer's band
    // Example: on a page 1123 high, 1063 is left for the report.
    const double disponible = pagina.height() - pie;
    // Measured first: a report with both parts and a comparison may need a smaller type.
    double escala = 1;
    // Each try composes at page width divided by the scale. Once scaled, the report spans the
    // whole page width again, and its text wraps more loosely as the scale falls.
    for (int intento = 0; intento < 4; ++intento) {
        QPicture medida;
        QPainter m(&medida);
        const double alto = componer(m, pagina.width() / escala, familias, informe, d);
        m.end();
        if (alto * escala <= disponible)
            break;
        // Each try cuts by at most half, and the 0.99 aims a little under the target. Example:
        // 1200 high against 1063 gives 1 × 1063/1200 × 0.99 ≈ 0.877.
        escala *= std::max(0.5, disponible / (alto * escala)) * 0.99;
    }
    // The scale applies only to the report body. The footer below is drawn at full size in page
    // coordinates.
    p.save();
    p.scale(escala, escala);
    componer(p, pagina.width() / escala, familias, informe, d);
    p.restore();

    // Who it is for.
    QString texto = t.texto(d.datos.entrenador.isEmpty() ? QStringLiteral("pie.sinentrenador") : QStringLiteral("pie"));
    // The text is looked up without a coach's placeholder when no coach is named. The coach's name
    // is cut to the same length as in the header.
    texto.replace(QStringLiteral("{nombre}"), informe.nombre)
        .replace(QStringLiteral("{entrenador}"), d.datos.entrenador.left(MaximoDeDatoDelEquipo));
    texto.truncate(TextosFamilias::MaximoPorTexto);
    Composicion c(p, pagina.width());
    // The footer's top is 68 pixels above the page bottom, with the same 48-pixel side margins as
    // the body.
    c.y = pagina.height() - 48 - 20;
    c.texto(48, pagina.width() - 96, texto, letra(11), QColor(90, 90, 90));
}

}  // namespace korva
