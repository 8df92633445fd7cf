#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QTextStream>

namespace korva {

// The command line's actions on the folder as a whole: an athlete's personal data
// (--datos-de with --salida, --borrar-atleta, --borrar-anteriores) and the merge of another
// laptop's copy (--reunir, with --preferir este|otro). Each is said on standard output or,
// with its reason, on standard error.
class OrdenesDeDatos
{
public:
    OrdenesDeDatos();
    void agregarA(QCommandLineParser &parser) const;
    // Whether one of them was asked; whether it changes the folder's files.
    bool pedida(const QCommandLineParser &parser) const;
    bool escribe(const QCommandLineParser &parser) const;
    // Their arguments checked before anything is written: 0, or the exit code with the reason said.
    int comprobar(const QCommandLineParser &parser, const QString &carpeta, QTextStream &errores);
    // The action asked, if any: the process's exit code.
    int ejecutar(const QCommandLineParser &parser, const QString &carpeta, QTextStream &salida, QTextStream &errores);

    QCommandLineOption datosDe;
    QCommandLineOption salida;
    QCommandLineOption borrarAtleta;
    QCommandLineOption borrarAnteriores;
    QCommandLineOption reunir;
    QCommandLineOption preferir;

private:
    QDate m_anterioresA;
};

}  // namespace korva
