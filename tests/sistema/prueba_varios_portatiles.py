#!/usr/bin/env python3
"""Several laptops, one squad, as real processes: two copies of the team's folder that took
different tests merge with --reunir and every value of both lands; a value changed on both
sides writes nothing and lists the conflict, unless --preferir says which side wins; the
conflict copy a sync engine left ends in Reunidos/; SIGKILL at any moment of a merge leaves
every record file old or new, byte for byte. Under es_ES.UTF-8 and C.

    prueba_varios_portatiles.py KORVA4_EQUIPO
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from prueba_salidas import registro  # noqa: E402

PROGRAMA = None
NIVEL2 = [("Ana Peña", "10"), ("Luis Pérez", "11"), ("Zoë Ibáñez", "10")]
NIVEL3 = [("Eva Ríos", "12"), ("Iñaki Güell", "13")]


def equipo(*argumentos, lang="es_ES.UTF-8"):
    entorno = dict(os.environ, LANG=lang, LC_ALL=lang, QT_QPA_PLATFORM="offscreen")
    entorno.pop("DISPLAY", None)
    return subprocess.run([PROGRAMA, *argumentos], env=entorno, capture_output=True, text=True, timeout=60)


def campo(b, n, desde, hasta):
    return b[(n - 1) * 130 + desde:(n - 1) * 130 + hasta].rstrip(b" \0").decode("cp1252")


class PruebaReunir(unittest.TestCase):
    def setUp(self):
        self.raiz = tempfile.mkdtemp(prefix="korva4-reunir-")
        self.aqui = os.path.join(self.raiz, "portátil 1")
        self.alli = os.path.join(self.raiz, "portátil 2")
        os.mkdir(self.aqui)
        with open(os.path.join(self.aqui, "nivel2.dat"), "wb") as f:
            f.write(b"".join(registro(n, e, nivel=("", "", "", "", "")) for n, e in NIVEL2))
        with open(os.path.join(self.aqui, "nivel3.dat"), "wb") as f:
            f.write(b"".join(registro(n, e, nivel=("", "", "", "", "")) for n, e in NIVEL3))
        r = equipo("--carpeta", self.aqui, "--guardar-evaluacion", "Inicio")
        self.assertEqual(r.returncode, 0, r.stderr)
        shutil.copytree(self.aqui, self.alli)

    def tearDown(self):
        shutil.rmtree(self.raiz, ignore_errors=True)

    def valores(self, carpeta, prueba, texto):
        lista = os.path.join(self.raiz, "lista.csv")
        with open(lista, "w", encoding="utf-8") as f:
            f.write(texto)
        r = equipo("--carpeta", carpeta, "--prueba", prueba, "--valores", lista)
        self.assertEqual(r.returncode, 0, r.stderr)

    def leer(self, carpeta, nombre):
        with open(os.path.join(carpeta, nombre), "rb") as f:
            return f.read()

    def dos_estaciones(self):
        """Laptop 1 timed the 60 m, laptop 2 counted push-ups, across two levels."""
        self.valores(self.aqui, "Velocidad", "Ana Peña;8,45\nLuis Pérez;7.9\nEva Ríos;6,1\n")
        self.valores(self.alli, "Lagartijas", "Ana Peña;20\nZoë Ibáñez;31\nIñaki Güell;25\n")

    def test_dos_portatiles(self):
        for lang in ("es_ES.UTF-8", "C"):
            with self.subTest(lang=lang):
                self.tearDown()
                self.setUp()
                self.dos_estaciones()
                otro = {n: self.leer(self.alli, n) for n in ("nivel2.dat", "nivel3.dat")}
                r = equipo("--carpeta", self.aqui, "--reunir", self.alli, lang=lang)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertIn("3 valores tomados", r.stdout)
                n2, n3 = self.leer(self.aqui, "nivel2.dat"), self.leer(self.aqui, "nivel3.dat")
                # speed (50-60) from here, push-ups (60-70) from there, every athlete's own
                self.assertEqual([campo(n2, i, 50, 60) for i in (1, 2, 3)], ["8,45", "7.9", ""])
                self.assertEqual([campo(n2, i, 60, 70) for i in (1, 2, 3)], ["20", "", "31"])
                self.assertEqual([campo(n3, i, 50, 60) for i in (1, 2)], ["6,1", ""])
                self.assertEqual([campo(n3, i, 60, 70) for i in (1, 2)], ["", "25"])
                for i in range(1, 4):
                    self.assertEqual(campo(n2, i, 0, 30), NIVEL2[i - 1][0])
                # the other laptop's folder is only read
                self.assertEqual({n: self.leer(self.alli, n) for n in otro}, otro)

    def test_conflicto(self):
        self.dos_estaciones()
        self.valores(self.alli, "Velocidad", "Ana Peña;8,90\n")
        antes = {n: self.leer(self.aqui, n) for n in ("nivel2.dat", "nivel3.dat")}
        r = equipo("--carpeta", self.aqui, "--reunir", self.alli)
        self.assertEqual(r.returncode, 1)
        self.assertIn("Ana Peña, Velocidad: aquí «8,45»", r.stderr)
        self.assertIn("en la copia «8,90»", r.stderr)
        self.assertEqual({n: self.leer(self.aqui, n) for n in antes}, antes, "un conflicto no escribe nada")
        r = equipo("--carpeta", self.aqui, "--reunir", self.alli, "--preferir", "otro")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(campo(self.leer(self.aqui, "nivel2.dat"), 1, 50, 60), "8,90")
        self.assertEqual(campo(self.leer(self.aqui, "nivel2.dat"), 1, 60, 70), "20")
        r = equipo("--carpeta", self.aqui, "--reunir", self.alli, "--preferir", "ninguno")
        self.assertEqual(r.returncode, 2)

    def test_copia_en_conflicto(self):
        self.dos_estaciones()
        copia = "nivel2.sync-conflict-20261209-101530-ABCDEF1.dat"
        shutil.copy(os.path.join(self.alli, "nivel2.dat"), os.path.join(self.aqui, copia))
        suya = self.leer(self.aqui, copia)
        r = equipo("--carpeta", self.aqui, "--reunir", "")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.aqui, copia)))
        self.assertEqual(self.leer(os.path.join(self.aqui, "Reunidos"), copia), suya)
        self.assertEqual(campo(self.leer(self.aqui, "nivel2.dat"), 3, 60, 70), "31")
        r = equipo("--carpeta", self.aqui, "--reunir", "")
        self.assertEqual(r.returncode, 1)
        self.assertIn("no hay copias en conflicto", r.stderr)

    def test_cortado(self):
        """SIGKILL at random moments of a merge: each file old or new, byte for byte."""
        self.dos_estaciones()
        nombres = ("nivel2.dat", "nivel3.dat")
        viejo = {n: self.leer(self.aqui, n) for n in nombres}
        ensayo = os.path.join(self.raiz, "ensayo")
        shutil.copytree(self.aqui, ensayo)
        r = equipo("--carpeta", ensayo, "--reunir", self.alli)
        self.assertEqual(r.returncode, 0, r.stderr)
        nuevo = {n: self.leer(ensayo, n) for n in nombres}
        self.assertNotEqual(viejo, nuevo)
        azar = random.Random(11)
        entorno = dict(os.environ, LANG="es_ES.UTF-8", QT_QPA_PLATFORM="offscreen")
        vistos = set()
        for vez in range(60):
            for n in nombres:
                with open(os.path.join(self.aqui, n), "wb") as f:
                    f.write(viejo[n])
            p = subprocess.Popen([PROGRAMA, "--carpeta", self.aqui, "--reunir", self.alli], env=entorno,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(azar.uniform(0, 0.12))
            p.send_signal(signal.SIGKILL)
            p.wait()
            estado = tuple("nuevo" if self.leer(self.aqui, n) == nuevo[n] else "viejo" for n in nombres)
            for n in nombres:
                self.assertIn(self.leer(self.aqui, n), (viejo[n], nuevo[n]), f"vez {vez + 1}: {n} a medias")
            vistos.add(estado)
        self.assertIn(("viejo", "viejo"), vistos)
        # the next action removes what a cut-off one left, and merges whole
        r = equipo("--carpeta", self.aqui, "--reunir", self.alli)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual({n: self.leer(self.aqui, n) for n in nombres}, nuevo)
        self.assertEqual([f for f in os.listdir(self.aqui) if f.endswith(".tmp")], [])


if __name__ == "__main__":
    PROGRAMA = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
