#!/usr/bin/env python3
"""The coach's guide as it is built: every option of korva4-equipo --ayuda and every menu entry
of the team report's window is named in it, so that a new one without a word there fails;
every picture it shows exists; it holds no English sentence (a short list of English words
never appears outside code); it names the acceptance's menu items.

    prueba_guia.py KORVA4_EQUIPO GUIA_INDEX_HTML SRC_EQUIPO
"""
import glob
import html
import os
import re
import subprocess
import sys
import unittest

PROGRAMA = GUIA = FUENTES = None
INGLES = ["the", "and", "click", "file", "folder", "save", "open", "with", "your", "settings", "print", "help",
          "menu", "select", "press", "report", "team"]


def texto_de_la_guia(sin_codigo=False):
    with open(GUIA, encoding="utf-8") as f:
        t = f.read()
    if sin_codigo:
        t = re.sub(r"<(pre|code)>.*?</\1>", " ", t, flags=re.S)
        t = re.sub(r"<(style|head)>.*?</\1>", " ", t, flags=re.S)
    return re.sub(r"\s+", " ", html.unescape(re.sub(r"<[^>]+>", "", t)))


class PruebaGuia(unittest.TestCase):
    def test_cada_opcion(self):
        ayuda = subprocess.run([PROGRAMA, "--ayuda"], capture_output=True, text=True, timeout=30,
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
        opciones = set(re.findall(r"^\s+(?:-\w, )?(--[a-z-]+)", ayuda, flags=re.M))
        self.assertGreater(len(opciones), 15, ayuda)
        guia = texto_de_la_guia()
        faltan = sorted(o for o in opciones if o not in guia)
        self.assertEqual(faltan, [], "opciones de --ayuda que la guía no nombra")

    def test_cada_menu(self):
        entradas = set()
        for ruta in glob.glob(os.path.join(FUENTES, "**", "*.cpp"), recursive=True):
            with open(ruta, encoding="utf-8") as f:
                codigo = f.read()
            for t in re.findall(r'(?:addAction|QMenu|addMenu)\(QStringLiteral\("([^"]+)"\)', codigo):
                if not t.startswith("("):
                    entradas.add(t.replace("&", "").replace("…", "").strip())
        self.assertGreater(len(entradas), 25)
        guia = texto_de_la_guia()
        faltan = sorted(e for e in entradas if e not in guia)
        self.assertEqual(faltan, [], "entradas de los menús que la guía no nombra")
        for pedido in ("Importar la plantilla", "Tomar una prueba", "Informes para las familias", "Reunir",
                       "Borrar un atleta", "Guía de KORVA 4", "Acerca de KORVA 4"):
            self.assertIn(pedido, guia)

    def test_imagenes(self):
        with open(GUIA, encoding="utf-8") as f:
            imagenes = re.findall(r'src="([^"]+)"', f.read())
        self.assertGreater(len(imagenes), 4)
        for i in imagenes:
            self.assertTrue(os.path.isfile(os.path.join(os.path.dirname(GUIA), i)), i)

    def test_sin_ingles(self):
        guia = texto_de_la_guia(sin_codigo=True).lower()
        for palabra in INGLES:
            self.assertIsNone(re.search(r"\b%s\b" % palabra, guia), f"«{palabra}» en la guía")
        self.assertNotIn("@KORVA_VERSION@", guia)


if __name__ == "__main__":
    FUENTES = os.path.abspath(sys.argv.pop(3))
    GUIA = os.path.abspath(sys.argv.pop(2))
    PROGRAMA = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
