#!/usr/bin/env python3
"""An athlete's data as the law asks, and only real saved evaluations, as real processes.

--borrar-atleta leaves no byte of the name anywhere under the records folder (record files,
saved evaluations, the coach's lines, recovery files; searched in Windows-1252 and UTF-8), and
every other byte as it was: the athlete's records emptied as "Borrar" and "Guardar Registro"
leave them, worked out here from the record layout. It is refused, changing nothing, while
the evaluation program runs. --datos-de writes that athlete's values and no other athlete's
name. New files are 0600 and new folders 0700 under umask 022. An empty folder or a stray file
inside Evaluaciones is no saved evaluation: --comparar-con refuses it. Saving "Inicio" and then
starting a new evaluation leaves one saved evaluation. --borrar-anteriores removes the older
ones whole.

    prueba_datos_personales.py KORVA4_EQUIPO COPIA_DE_PRUEBA
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prueba_salidas import registro  # noqa: E402

PROGRAMA = COPIA = None
NIVEL = ("1,25", "8,5", "25", "26", "27")
TECNICA = ("12", "13", "7", "8", "6", "5", "9", "4")


def equipo(*argumentos, lang="es_ES.UTF-8", umask=0o022):
    entorno = dict(os.environ, LANG=lang, LC_ALL=lang, QT_QPA_PLATFORM="offscreen")
    entorno.pop("DISPLAY", None)
    return subprocess.run([PROGRAMA, *argumentos], env=entorno, capture_output=True, text=True, timeout=120,
                          preexec_fn=lambda: os.umask(umask))


def blanco(nombre_archivo, b):
    """A record after "Borrar" and "Guardar Registro": its screen's fields blank, all else kept."""
    b = bytearray(b)
    campos = [(0, 40), (90, 130)] if nombre_archivo == "fundamentos.dat" else [(0, 90)]
    for desde, hasta in campos:
        b[desde:hasta] = b" " * (hasta - desde)
    return bytes(b)


class PruebaDatosPersonales(unittest.TestCase):
    def setUp(self):
        self.raiz = tempfile.mkdtemp(prefix="korva4-datos-")
        self.carpeta = os.path.join(self.raiz, "equipo")
        os.mkdir(self.carpeta)

    def tearDown(self):
        shutil.rmtree(self.raiz, ignore_errors=True)

    def ruta(self, *partes):
        return os.path.join(self.carpeta, *partes)

    def escribir(self, nombre, b, carpeta=None):
        with open(os.path.join(carpeta or self.carpeta, nombre), "wb") as f:
            f.write(b)

    def leer(self, *partes):
        with open(self.ruta(*partes), "rb") as f:
            return f.read()

    def todos_los_archivos(self):
        for raiz, _, archivos in os.walk(self.carpeta):
            for a in archivos:
                if a != "korva4.lock":  # the lock a running program makes, empty
                    yield os.path.join(raiz, a)

    def equipo_de_prueba(self):
        """Ana Peña in NIVEL 2 (twice: the name in two records), in the fundamentals, in a saved
        evaluation, in the coach's lines and in a recovery file; Luis and Eva beside her."""
        self.escribir("nivel2.dat", registro("Ana Peña", "10", nivel=NIVEL) + registro("Luis Pérez", "11", nivel=NIVEL)
                      + registro("ANA PEÑA ", "10", nivel=NIVEL) + b"ajeno" * 26)
        self.escribir("nivel3.dat", registro("Eva Ríos", "12", nivel=NIVEL))
        self.escribir("fundamentos.dat", registro("Luis Pérez", "11", fundamentos=TECNICA)
                      + registro("Ana Peña", "10", fundamentos=TECNICA))
        r = equipo("--carpeta", self.carpeta, "--guardar-evaluacion", "Inicio")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.escribir("comentarios_familias.txt", "# notas\nLuis Pérez = Muy constante\nAna Peña = Ha mejorado\n"
                      .encode())
        self.escribir(".valores-sin-guardar-otro-portatil-nivel2-Velocidad.txt",
                      "KORVA 4: valores escritos y no guardados\n1\t8,1\tAna Peña\n2\t7,9\tLuis Pérez\n".encode())

    def test_borrar_atleta(self):
        self.equipo_de_prueba()
        antes = {p: open(p, "rb").read() for p in self.todos_los_archivos()}
        # refused while KORVA 4 is open in the folder, changing nothing
        entorno = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        copia = subprocess.Popen([COPIA], cwd=self.carpeta, env=entorno, stdout=subprocess.PIPE, text=True)
        try:
            self.assertIn("INICIADO", copia.stdout.readline())
            r = equipo("--carpeta", self.carpeta, "--borrar-atleta", "Ana Peña")
            self.assertEqual(r.returncode, 1)
            self.assertIn("KORVA 4 está abierto", r.stderr)
            self.assertEqual({p: open(p, "rb").read() for p in self.todos_los_archivos()}, antes)
        finally:
            copia.kill()
            copia.wait()
            copia.stdout.close()
        for lang in ("C", "es_ES.UTF-8"):
            with self.subTest(lang=lang):
                r = equipo("--carpeta", self.carpeta, "--borrar-atleta", "  ana peña", lang=lang)
                if lang == "C":
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertIn("Borrado «Ana Peña» de 6 archivos", r.stdout)
                else:  # nothing left to erase: said, nothing written
                    self.assertEqual(r.returncode, 1)
                    self.assertIn("no hay ningún atleta «ana peña»", r.stderr)
                for p in self.todos_los_archivos():
                    b = open(p, "rb").read()
                    for nombre in ("Peña", "PEÑA", "Pe\u00f1a"):
                        self.assertNotIn(nombre.encode("cp1252"), b, p)
                        self.assertNotIn(nombre.encode("utf-8"), b, p)
        # every other byte as it was
        for p, b in antes.items():
            nombre = os.path.basename(p)
            ahora = open(p, "rb").read()
            if nombre.endswith(".dat"):
                esperado = b"".join(blanco(nombre, b[i:i + 130]) if b[i:i + 30].decode("cp1252").strip().lower()
                                    == "ana peña" else b[i:i + 130] for i in range(0, len(b), 130))
                self.assertEqual(ahora, esperado, p)
            elif nombre == "comentarios_familias.txt":
                self.assertEqual(ahora, "# notas\nLuis Pérez = Muy constante\n".encode())
            else:
                self.assertEqual(ahora, "KORVA 4: valores escritos y no guardados\n2\t7,9\tLuis Pérez\n".encode())
        self.assertIn("Luis Pérez".encode("cp1252"),
                      self.leer("Evaluaciones", os.listdir(self.ruta("Evaluaciones"))[0], "nivel2.dat"))

    def test_datos_de_un_atleta(self):
        self.equipo_de_prueba()
        salida = os.path.join(self.raiz, "para la familia")
        r = equipo("--carpeta", self.carpeta, "--datos-de", "Luis Pérez", "--salida", salida)
        self.assertEqual(r.returncode, 0, r.stderr)
        textos = ""
        for a in sorted(os.listdir(salida)):
            ruta = os.path.join(salida, a)
            if a.endswith(".pdf"):
                textos += subprocess.run(["pdftotext", ruta, "-"], capture_output=True, text=True, check=True).stdout
            else:
                textos += open(ruta, encoding="utf-8").read()
        self.assertTrue(any(a.endswith(".pdf") for a in os.listdir(salida)), os.listdir(salida))
        for esperado in ("Luis Pérez", "Velocidad: 8,5", "Tiro FRONTAL: 4", "Evaluación guardada", "Muy constante",
                         "Velocidad (NIVEL 2): 7,9"):
            self.assertIn(esperado, textos)
        for ajeno in ("Ana", "Peña", "Eva Ríos", "Ríos", "Ha mejorado"):
            self.assertNotIn(ajeno, textos)
        # inside the records folder it is refused: erasing the athlete would leave it there
        r = equipo("--carpeta", self.carpeta, "--datos-de", "Luis Pérez", "--salida", self.ruta("dentro"))
        self.assertEqual(r.returncode, 2)
        self.assertFalse(os.path.exists(self.ruta("dentro")))

    def test_nuevos_son_privados(self):
        self.escribir("nivel2.dat", registro("Ana Peña", "10", nivel=NIVEL))
        lista = os.path.join(self.raiz, "lista.csv")
        with open(lista, "w", encoding="utf-8") as f:
            f.write("Nombre;Edad\nLuis Pérez;12\n")
        for argumentos in (["--importar", lista], ["--guardar-evaluacion", "Inicio"],
                           ["--exportar", os.path.join(self.raiz, "equipo.xlsx")],
                           ["--familias", os.path.join(self.raiz, "informes", "hoy")],
                           ["--hojas", os.path.join(self.raiz, "hojas")]):
            r = equipo("--carpeta", self.carpeta, *argumentos, umask=0o022)
            self.assertEqual(r.returncode, 0, (argumentos, r.stderr))
        nuevos = [self.ruta("nivel3.dat"), self.ruta("fundamentos.dat"), self.ruta("korva4.lock"),
                  os.path.join(self.raiz, "equipo.xlsx")]
        carpetas = [self.ruta("Evaluaciones"), os.path.join(self.raiz, "informes"),
                    os.path.join(self.raiz, "informes", "hoy"), os.path.join(self.raiz, "hojas")]
        guardada = self.ruta("Evaluaciones", os.listdir(self.ruta("Evaluaciones"))[0])
        carpetas.append(guardada)
        for c in carpetas[1:4]:
            nuevos += [os.path.join(c, a) for a in os.listdir(c) if os.path.isfile(os.path.join(c, a))]
        self.assertGreaterEqual(len(nuevos), 6)
        for p in nuevos:
            self.assertEqual(stat.S_IMODE(os.stat(p).st_mode), 0o600, p)
        for c in carpetas:
            self.assertEqual(stat.S_IMODE(os.stat(c).st_mode), 0o700, c)
        for a in os.listdir(guardada):
            self.assertEqual(stat.S_IMODE(os.stat(os.path.join(guardada, a)).st_mode), 0o400, a)
        # what was there keeps its permissions
        self.assertEqual(stat.S_IMODE(os.stat(self.ruta("nivel2.dat")).st_mode), 0o644)

    def test_solo_evaluaciones_de_verdad(self):
        # a folder with no record file has nothing to save: refused, no empty folder left
        r = equipo("--carpeta", self.carpeta, "--guardar-evaluacion", "Inicio")
        self.assertEqual(r.returncode, 1)
        self.assertIn("no hay ningún archivo de registros", r.stderr)
        self.assertFalse(os.path.exists(self.ruta("Evaluaciones")))
        self.escribir("nivel2.dat", registro("Ana Peña", "10", nivel=NIVEL))
        r = equipo("--carpeta", self.carpeta, "--guardar-evaluacion", "Inicio")
        self.assertEqual(r.returncode, 0, r.stderr)
        r = equipo("--carpeta", self.carpeta, "--nueva-evaluacion")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("El trimestre queda guardado como «Inicio»", r.stdout)
        self.assertEqual(len(os.listdir(self.ruta("Evaluaciones"))), 1, "una sola evaluación guardada")
        os.mkdir(self.ruta("Evaluaciones", "Informes familias"))
        self.escribir("nota.txt", b"nada", self.ruta("Evaluaciones"))
        os.mkdir(self.ruta("Evaluaciones", "2026-01-01 Fotos"))
        self.escribir("foto.jpg", b"\xff\xd8", self.ruta("Evaluaciones", "2026-01-01 Fotos"))
        for extrana in ("Informes familias", "nota.txt", "2026-01-01 Fotos", "Fotos"):
            with self.subTest(extrana=extrana):
                r = equipo("--carpeta", self.carpeta, "--exportar", os.path.join(self.raiz, "x.xlsx"),
                           "--comparar-con", extrana)
                self.assertEqual(r.returncode, 2, r.stdout)
                self.assertFalse(os.path.exists(os.path.join(self.raiz, "x.xlsx")))
                if extrana != "Fotos":
                    self.assertIn("no es una evaluación guardada", r.stderr)
        # the real one still compares, and the new term is blank
        r = equipo("--carpeta", self.carpeta, "--exportar", os.path.join(self.raiz, "x.xlsx"), "--comparar-con",
                   "Inicio")
        self.assertEqual(r.returncode, 0, r.stderr)

    def test_borrar_anteriores(self):
        self.escribir("nivel2.dat", registro("Ana Peña", "10", nivel=NIVEL))
        vieja = self.ruta("Evaluaciones", "2025-09-15 Inicio")
        os.makedirs(vieja)
        self.escribir("nivel2.dat", registro("Ana Peña", "9", nivel=NIVEL), vieja)
        r = equipo("--carpeta", self.carpeta, "--guardar-evaluacion", "Hoy")
        self.assertEqual(r.returncode, 0, r.stderr)
        r = equipo("--carpeta", self.carpeta, "--borrar-anteriores", "2026-01-01")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("2025-09-15 Inicio", r.stdout)
        self.assertEqual([n for n in os.listdir(self.ruta("Evaluaciones"))], [os.listdir(self.ruta("Evaluaciones"))[0]])
        self.assertFalse(os.path.exists(vieja))
        self.assertTrue(os.listdir(self.ruta("Evaluaciones"))[0].endswith(" Hoy"))
        r = equipo("--carpeta", self.carpeta, "--borrar-anteriores", "15/09/2025")
        self.assertEqual(r.returncode, 2)
        self.assertIn("no es una fecha", r.stderr)


if __name__ == "__main__":
    COPIA = os.path.abspath(sys.argv.pop(2))
    PROGRAMA = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
