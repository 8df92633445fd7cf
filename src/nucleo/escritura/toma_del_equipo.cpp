#include "nucleo/escritura/toma_del_equipo.h"

#include "nucleo/escritura/escritura_de_registros.h"

#include <QDir>

namespace korva {

ResultadoDe<TomaDelEquipo> TomaDelEquipo::abrir(const QString &carpeta, bool deNivel, int prueba)
{
    using R = ResultadoDe<TomaDelEquipo>;
    TomaDelEquipo t;
    t.m_carpeta = QDir(carpeta).absolutePath();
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

ResultadoDe<TomaDelEquipo::Valores> TomaDelEquipo::valoresDeFilas(const std::vector<QStringList> &filas,
                                                                  QStringList *avisos) const
{
    std::vector<const TomaDePrueba *> tomas;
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
    for (std::size_t i = 0; i < m_tomas.size() && i < valores.size(); ++i) {
        const ResultadoDe<int> plan = m_tomas[i].planear(escritura, valores[i]);
        if (!plan)
            return R::falla(plan);
        cambiados[i] = plan.valor();
    }
    if (escritura.cambios() > 0)
        if (const Resultado r = escritura.aplicar(); !r)
            return R::falla(r);
    return R::exito(cambiados);
}

}  // namespace korva
