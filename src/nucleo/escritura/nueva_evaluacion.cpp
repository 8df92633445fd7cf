/*
 * Starts a new evaluation: under the folder's lock it reads every record file, blanks the test
 * values of every named athlete and plans those bytes with EscrituraDeRegistros. The checks and
 * the writing beside the files in preparar() come before the current term is saved, so a refused
 * folder leaves no saved copy behind. Only then is the evaluation saved, or an identical saved one
 * reused, and the new files are renamed into place with aplicar().
 */
#include "nucleo/escritura/nueva_evaluacion.h"

#include "nucleo/escritura/escritura_de_registros.h"
#include "nucleo/evaluaciones/evaluaciones.h"
#include "nucleo/registros/archivo_entero.h"
#include "nucleo/registros/mapa_campos.h"

#include <QDir>

namespace korva {

ResultadoDe<QString> nuevaEvaluacion(const QString &carpeta, const QString &etiqueta)
{
    using R = ResultadoDe<QString>;
    EscrituraDeRegistros escritura(carpeta);
    if (!escritura.cerrojo())
        return R::falla(escritura.cerrojo());
    // The bytes as they stand before the change, kept for comparison with the saved evaluations.
    std::vector<QByteArray> ahora;
    for (const DefArchivo &d : DefArchivos) {
        const ResultadoDe<QByteArray> leido = escritura.leer(d);
        if (!leido)
            return R::falla(QStringLiteral("%1; no se cambió nada").arg(leido.razon()));
        ahora.push_back(leido.valor());
        QByteArray bytes = leido.valor();
        const MapaCampos &mapa = camposDe(d);
        // The loop also stops at the end of the bytes, so a missing or short file has no records
        // to clear and stays as read.
        for (int n = 1; n <= RegistrosPorArchivo && qsizetype(n) * LongitudRegistro <= bytes.size(); ++n) {
            TipoReg r = registroEn(bytes, n);
            if (r.campo(Campo::Nombre).trimmed().isEmpty())
                continue;
            for (std::size_t i = 2; i < mapa.size(); ++i)  // the tests; the name and age stay
                r.guardar(mapa[i], QString());
            ponerRegistroEn(bytes, n, r);
        }
        escritura.cambiar(d, bytes);
    }
    // preparar() runs before anything is saved: if it refuses, no saved evaluation has been made.
    if (const Resultado r = escritura.preparar(); !r)
        return R::falla(r);
    // the term that ends is kept once: when it was just saved as it stands, that copy serves
    const QString igual = guardadaIgualA(escritura.carpeta(), ahora);
    const bool yaEstaba = !igual.isEmpty();
    const ResultadoDe<QString> guardada = yaEstaba
        ? ResultadoDe<QString>::exito(carpetaDeEvaluacion(escritura.carpeta(), igual))
        : guardarEvaluacion(escritura.carpeta(), etiqueta);
    if (!guardada)
        return R::falla(
            QStringLiteral("no se pudo guardar la evaluación actual (%1); no se cambió nada").arg(guardada.razon()));
    if (const Resultado r = escritura.aplicar(); !r) {
        // Nothing changed: the evaluation saved for this action goes too.
        if (escritura.todoComoAntes() && !yaEstaba)
            QDir(guardada.valor()).removeRecursively();
        return R::falla(r);
    }
    return guardada;
}

}  // namespace korva
