#pragma once

#include "nucleo/escritura/toma_de_prueba.h"

#include <map>
#include <vector>

namespace korva {

// One test taken for the whole squad, whatever their ages: a level test over the four level
// files (each athlete scored on its own level's tables), a technical one over the
// fundamentals. A list of names and values is matched over all of them, and a save puts every
// file it touches in place together, through the one writer: all or nothing, the test's
// field alone.
class TomaDelEquipo
{
public:
    // The test of that kind of file (a level's or the fundamentals', by pruebasDe() order).
    static ResultadoDe<TomaDelEquipo> abrir(const QString &carpeta, bool deNivel, int prueba);
    // One record file's take alone, as a squad of one file.
    static TomaDelEquipo deUna(TomaDePrueba toma);
    static ResultadoDe<TomaDelEquipo> abrirUna(const QString &carpeta, int archivo, int prueba);

    const std::vector<TomaDePrueba> &tomas() const { return m_tomas; }
    const DefPrueba &prueba() const { return m_tomas.front().prueba(); }
    int indicePrueba() const { return m_tomas.front().indicePrueba(); }
    bool deNivel() const { return m_tomas.front().archivo().esDeNivel(); }
    const QString &carpeta() const { return m_carpeta; }
    // Athletes in every file together.
    int atletas() const;

    // The values of each take, in the order of tomas(): record number -> value.
    using Valores = std::vector<std::map<int, QString>>;
    ResultadoDe<Valores> valoresDeFilas(const std::vector<QStringList> &filas, QStringList *avisos = nullptr) const;
    // Writes them, every file at once or none. Carries the record files changed and how many
    // records in each, in the order of tomas().
    ResultadoDe<std::vector<int>> guardar(const Valores &valores) const;

    // How many values a set of them holds, and in which files: "NIVEL 2", "NIVEL 3".
    struct Cuenta {
        int valores = 0;
        QStringList archivos;
    };
    Cuenta contar(const Valores &valores) const;

    // The values a run cut off left in this folder, test by test, from this computer's
    // recovery files: which test, how many values, in which files, and when.
    struct Recuperables {
        bool deNivel = true;
        int prueba = 0;
        int valores = 0;
        QStringList archivos;  // "NIVEL 2", "NIVEL 3"
        QDateTime cuando;
    };
    static std::vector<Recuperables> recuperablesEn(const QString &carpeta);
    // This computer's recovery files of every take, removed (saved, or discarded).
    void quitarRecuperacion() const;

private:
    QString m_carpeta;
    std::vector<TomaDePrueba> m_tomas;
};

// A record file's name in a sentence: "NIVEL 2", "FUNDAMENTOS".
QString nombreCortoDe(const DefArchivo &archivo);
// A count with its noun: "1 valor", "3 valores".
QString enNumero(int n, const QString &uno, const QString &varios);
// Names in a sentence: "NIVEL 2", "NIVEL 2 y NIVEL 3", "NIVEL 1, NIVEL 2 y NIVEL 3".
QString enUnaLista(const QStringList &nombres);

}  // namespace korva
