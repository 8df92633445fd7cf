/*
 * Reads one record file into a team of scored athletes and answers small questions about them.
 * leerEquipo opens the file read-only and keeps each record whose name is not blank. It passes
 * that record's field texts, in the field map's order, to atletaCalificado, which trims them for
 * display, reads them as numbers through comoNumero and scores each capacity with
 * calificarPorCapacidad. equiposLeidos then turns the first unreadable team of a list into an
 * error.
 */
#include "nucleo/informe/equipo.h"

#include "nucleo/calificacion/por_capacidad.h"
#include "nucleo/calificacion/conversiones.h"
#include "nucleo/registros/archivo_registros.h"
#include "nucleo/registros/mapa_campos.h"

#include <QDir>

namespace korva {

bool tieneResultados(const Atleta &atleta)
{
    for (int i = 0; i < TipoResultados::Cantidad; ++i)
        if (!atleta.resultados[i].trimmed().isEmpty())
            return true;
    return false;
}

bool tieneValores(const Atleta &atleta)
{
    // Indexes 0 and 1 are the name and the age, so only the test texts from index 2 on count as a
    // value taken.
    for (int i = 2; i < atleta.datos.size(); ++i)
        if (!atleta.datos[i].trimmed().isEmpty())
            return true;
    return false;
}

Atleta atletaCalificado(const DefArchivo &archivo, int numero, const QStringList &textos)
{
    Atleta a;
    a.numero = numero;
    for (int i = 0; i < textos.size(); ++i) {
        a.datos << sinRelleno(textos[i]);
        // The name never gets a number, so valores keeps exactly one entry per text of datos, with
        // the same index.
        a.valores.push_back(i == 0 ? std::nullopt : comoNumero(a.datos.last()));
    }
    // The scoring is given the untrimmed texts, padding kept, not the trimmed datos.
    CalificacionPorCapacidad c = calificarPorCapacidad(archivo, textos);
    a.resultados = std::move(c.resultados);
    a.faltan = std::move(c.faltan);
    a.porQue = std::move(c.porQue);
    // Only the first four results are read as numbers: the three capacities' percentages and the
    // average.
    for (std::size_t k = 0; k < a.porcentajes.size(); ++k)
        a.porcentajes[k] = comoNumero(a.resultados[int(k)]);
    return a;
}

Equipo leerEquipo(const QString &carpeta, const DefArchivo &archivo)
{
    Equipo e;
    e.archivo = archivo;
    e.ruta = QDir(carpeta).filePath(QString::fromLatin1(archivo.archivo));
    ArchivoRegistros f(e.ruta);
    // A missing file leaves the state SinArchivo with no athletes, which equiposLeidos does not
    // count as a failure.
    if (!f.existe())
        return e;
    TablaRegistros tabla;
    Resultado r = f.abrirSoloLectura();
    if (r)
        r = f.leerTodos(tabla);
    if (!r) {
        e.estado = Equipo::Estado::Ilegible;
        e.razon = r.razon();
        return e;
    }
    e.estado = Equipo::Estado::Leido;
    const MapaCampos &mapa = camposDe(archivo);
    for (int n = 1; n <= RegistrosPorArchivo; ++n) {
        const TipoReg &reg = tabla[std::size_t(n)];
        // Only a record with a non-blank name is an athlete; its record number n is kept as the
        // athlete's number.
        if (reg.campo(Campo::Nombre).trimmed().isEmpty())
            continue;
        QStringList tal;  // the texts as the screen's boxes show them
        for (const Campo campo : mapa)
            tal << reg.campo(campo);
        e.atletas.push_back(atletaCalificado(archivo, n, tal));
    }
    return e;
}

std::optional<double> comoNumero(const QString &texto)
{
    return Convertir_Decimal(texto);
}

Resultado equiposLeidos(const std::vector<const Equipo *> &equipos)
{
    // The first team marked Ilegible decides the error; the later ones are not looked at.
    for (const Equipo *e : equipos)
        if (e->estado == Equipo::Estado::Ilegible)
            return Resultado::falla(
                QStringLiteral("no se pudo leer el archivo «%1»: %2").arg(QDir::toNativeSeparators(e->ruta), e->razon));
    return Resultado::exito();
}

}  // namespace korva
