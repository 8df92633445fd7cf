#!/usr/bin/env python3
"""A term as it comes in, one test at a time, through korva4-equipo as real processes.

A squad imported from a roster takes only the 60 m: the CSV export has each athlete's speed
percentage and grade and no average; the fundamentals with only conduction give
conduction's. An endurance time typed as a stopwatch shows it ("1:35") is stored as the
screens read it (1,35 under es_ES, 1.35 under C); "1:75" is refused and writes nothing. The
family reports, read by pdftotext: one page, an athlete with one test gets one, with
"pendiente" and the tests to come, "1 min 35 s", the technical part where the fundamentals
hold the athlete, the coach's line, and no other athlete's name. After a saved evaluation
and one test retaken, the compared exports (CSV and .xlsx through openpyxl) carry each raw
value then and its change in the test's unit, numbers as numbers, and the report each value
then with its date.

    prueba_un_trimestre.py KORVA4_EQUIPO
"""
import csv
import datetime
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAMA = None
MESES = ("enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
         "noviembre", "diciembre")
PLANTILLA = "nombre,edad\nAna Pérez,10\nLuis Gómez,11\nMarta Ruiz,10\nPablo Sanz,11\nIker Sanz,13\n"


def equipo(*argumentos, lang="es_ES.UTF-8"):
    entorno = dict(os.environ, LANG=lang, LC_ALL=lang, QT_QPA_PLATFORM="offscreen")
    entorno.pop("DISPLAY", None)
    return subprocess.run([PROGRAMA, *argumentos], env=entorno, capture_output=True, text=True, timeout=120)


def texto_pdf(ruta):
    r = subprocess.run(["pdftotext", "-layout", ruta, "-"], capture_output=True, text=True, timeout=60)
    return re.sub(r"\s+", " ", r.stdout)


class PruebaUnTrimestre(unittest.TestCase):
    def setUp(self):
        self.raiz = tempfile.mkdtemp(prefix="korva4-trimestre-")
        self.carpeta = os.path.join(self.raiz, "equipo")
        os.mkdir(self.carpeta)
        lista = os.path.join(self.raiz, "lista.csv")
        with open(lista, "w", encoding="utf-8") as f:
            f.write(PLANTILLA)
        self.ok(equipo("--carpeta", self.carpeta, "--importar", lista))

    def tearDown(self):
        shutil.rmtree(self.raiz, ignore_errors=True)

    def ok(self, r):
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        return r

    def valores(self, pestana, prueba, filas, lang="es_ES.UTF-8"):
        ruta = os.path.join(self.raiz, "valores.csv")
        with open(ruta, "w", encoding="utf-8") as f:
            f.write("".join(f"{n};{v}\n" for n, v in filas))
        donde = ("--pestana", pestana) if pestana else ()
        return equipo("--carpeta", self.carpeta, *donde, "--prueba", prueba, "--valores", ruta, lang=lang)

    def exportada(self, pestana, *mas):
        destino = os.path.join(self.raiz, pestana + ".csv")
        self.ok(equipo("--carpeta", self.carpeta, "--pestana", pestana, "--exportar", destino, *mas, lang="C.UTF-8"))
        with open(destino, encoding="utf-8-sig") as f:
            filas = list(csv.reader(f))
        return {f[1]: dict(zip(filas[0], f)) for f in filas[1:]}

    def test_cada_capacidad_por_su_cuenta(self):
        self.ok(self.valores("nivel2", "Velocidad", [("Ana Pérez", "8,45"), ("Luis Gómez", "9,1")]))
        self.ok(self.valores("fundamentos", "Conduccion INTERNA", [("Ana Pérez", "12")]))
        self.ok(self.valores("fundamentos", "Conduccion EXTERNA", [("Ana Pérez", "13")]))
        tabla = self.exportada("nivel2")
        for nombre, porcentaje, grado in (("Ana Pérez", "25", "IV"), ("Luis Gómez", "15", "SN")):
            fila = tabla[nombre]
            self.assertEqual((fila["% veloc."], fila["Nivel veloc."]), (porcentaje, grado), nombre)
            self.assertEqual((fila["% prom."], fila["Nivel general"]), ("", ""), nombre)
            self.assertEqual(fila["% fuerza"], "faltan Lagartijas, Abdominales y Sentadillas")
            self.assertEqual(fila["% resist."], "falta Resistencia")
        fundamentos = self.exportada("fundamentos")["Ana Pérez"]
        self.assertEqual((fundamentos["% cond."], fundamentos["Nivel cond."]), ("75", "II"))
        self.assertEqual((fundamentos["% prom."], fundamentos["Nivel general"]), ("", ""))

    def archivos(self):
        datos = {}
        for nombre in ("nivel1.dat", "nivel2.dat", "nivel3.dat", "nivel4.dat", "fundamentos.dat"):
            ruta = os.path.join(self.carpeta, nombre)
            if os.path.exists(ruta):
                with open(ruta, "rb") as f:
                    datos[nombre] = f.read()
        return datos

    def test_valores_de_todo_el_equipo(self):
        """Without --pestana, one list over two levels: each athlete's field alone, each row
        scored on its own level; a name in two tabs writes nothing."""
        antes = self.archivos()
        for lang, seis in (("es_ES.UTF-8", "6,1"), ("C.UTF-8", "6.1")):
            with self.subTest(lang=lang):
                r = self.ok(self.valores("", "Velocidad", [("Ana Pérez", seis), ("Iker Sanz", seis),
                                                           ("Luis Gómez", "7,5" if seis == "6,1" else "7.5")],
                                         lang=lang))
                self.assertIn("3 valores de «Velocidad» guardados en «nivel2.dat» y «nivel3.dat»", r.stdout)
        despues = self.archivos()
        self.assertEqual(despues["fundamentos.dat"], antes["fundamentos.dat"])
        velocidad = slice(50, 60)  # the speed field of a 130-byte record
        for nombre in ("nivel2.dat", "nivel3.dat"):
            a, d = antes[nombre], despues[nombre]
            self.assertEqual(len(a), len(d))
            for n in range(len(a) // 130):
                ra, rd = a[n * 130:(n + 1) * 130], d[n * 130:(n + 1) * 130]
                self.assertEqual(ra[:50] + ra[60:], rd[:50] + rd[60:], f"{nombre} registro {n + 1}")
        self.assertEqual(despues["nivel3.dat"][50:60], b"6.1".ljust(10))  # Iker Sanz, record 1 of level 3
        # 6,1 s is 75 % (II) at level 2 and 50 % (III) at level 3
        nivel2, nivel3 = self.exportada("nivel2"), self.exportada("nivel3")
        self.assertEqual((nivel2["Ana Pérez"]["% veloc."], nivel2["Ana Pérez"]["Nivel veloc."]), ("75", "II"))
        self.assertEqual((nivel3["Iker Sanz"]["% veloc."], nivel3["Iker Sanz"]["Nivel veloc."]), ("50", "III"))
        # the same name in two tabs: nothing is written, and the reason says where
        lista = os.path.join(self.raiz, "otra.csv")
        with open(lista, "w", encoding="utf-8") as f:
            f.write("nombre\nAna Pérez\n")
        self.ok(equipo("--carpeta", self.carpeta, "--pestana", "nivel3", "--importar", lista))
        antes = self.archivos()
        r = self.valores("", "Velocidad", [("Luis Gómez", "7,9"), ("Ana Pérez", "8,0")])
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("ese nombre está en dos niveles", r.stderr)
        self.assertIn("NIVEL 2 (10-11 años), registro 1", r.stderr)
        self.assertEqual(self.archivos(), antes, "una lista rechazada no escribe nada")

    def test_resistencia_en_minutos_y_segundos(self):
        for lang, guardado in (("es_ES.UTF-8", b"1,35"), ("C.UTF-8", b"1.35")):
            with self.subTest(lang=lang):
                self.ok(self.valores("nivel2", "Resistencia", [("Ana Pérez", "1:35")], lang=lang))
                with open(os.path.join(self.carpeta, "nivel2.dat"), "rb") as f:
                    self.assertEqual(f.read()[40:50], guardado.ljust(10, b" "))
        with open(os.path.join(self.carpeta, "nivel2.dat"), "rb") as f:
            antes = f.read()
        r = self.valores("nivel2", "Resistencia", [("Luis Gómez", "1:20"), ("Ana Pérez", "1:75")])
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("los segundos van de 00 a 59", r.stderr)
        with open(os.path.join(self.carpeta, "nivel2.dat"), "rb") as f:
            self.assertEqual(f.read(), antes, "un valor rechazado no escribe nada")

    def test_informes_de_un_trimestre(self):
        if not shutil.which("pdftotext"):
            self.skipTest("sin pdftotext (paquete poppler-utils) no se leen los informes")
        self.ok(self.valores("nivel2", "Velocidad", [("Ana Pérez", "8,45"), ("Luis Gómez", "9,1")]))
        self.ok(self.valores("nivel2", "Resistencia", [("Ana Pérez", "1:35")]))
        self.ok(self.valores("fundamentos", "Recepcion PIE", [("Ana Pérez", "7")]))
        with open(os.path.join(self.carpeta, "comentarios_familias.txt"), "w", encoding="utf-8") as f:
            f.write("# notas\nana pérez = Muy constante en los entrenamientos.\n")
        self.ok(equipo("--carpeta", self.carpeta, "--guardar-evaluacion", "Inicio"))
        # the second term: the 60 m retaken, and the endurance of one
        self.ok(self.valores("nivel2", "Velocidad", [("Ana Pérez", "8,10"), ("Luis Gómez", "9,3")]))
        self.ok(self.valores("nivel2", "Resistencia", [("Ana Pérez", "1'28")]))

        tabla = self.exportada("nivel2", "--comparar-con", "Inicio")
        ana = tabla["Ana Pérez"]
        self.assertEqual((ana["Velocidad antes"], ana["Cambio Velocidad"]), ("8.45", "-0.35"))
        self.assertEqual((ana["Resistencia antes"], ana["Cambio Resistencia (s)"]), ("1.35", "-7"))
        self.assertEqual(tabla["Luis Gómez"]["Cambio Velocidad"], "0.2")
        import openpyxl
        xlsx = os.path.join(self.raiz, "equipo.xlsx")
        self.ok(equipo("--carpeta", self.carpeta, "--exportar", xlsx, "--comparar-con", "Inicio"))
        hoja = openpyxl.load_workbook(xlsx)["NIVEL 2 (10-11 años)"]
        cabecera = [c.value for c in hoja[1]]
        fila = {cabecera[i]: c.value for i, c in enumerate(hoja[2])}
        self.assertEqual(fila["Nombre"], "Ana Pérez")
        self.assertEqual((fila["Velocidad antes"], fila["Cambio Velocidad"]), (8.45, -0.35))
        self.assertEqual(fila["Cambio Resistencia (s)"], -7)

        for lang in ("es_ES.UTF-8", "C.UTF-8"):
            with self.subTest(lang=lang):
                salida = os.path.join(self.raiz, "familias-" + lang)
                r = self.ok(equipo("--carpeta", self.carpeta, "--familias", salida, "--comparar-con", "Inicio",
                                   lang=lang))
                self.assertIn("Guardados 2 informes", r.stdout)
                self.assertIn("Marta Ruiz (registro 3): sin pruebas hechas", r.stderr)
                pdfs = {os.path.basename(p): p for p in glob.glob(os.path.join(salida, "*.pdf"))}
                self.assertEqual(sorted(pdfs), ["Familia - NIVEL 2 - 01 - Ana Pérez.pdf",
                                                "Familia - NIVEL 2 - 02 - Luis Gómez.pdf"])
                ana = texto_pdf(pdfs["Familia - NIVEL 2 - 01 - Ana Pérez.pdf"])
                hoy = datetime.date.today()
                for dato in ("Ana Pérez", "Condición física", "Técnica", "FUNDAMENTOS", "pendiente",
                             "Pendiente: faltan lagartijas, abdominales y sentadillas en 20 segundos",
                             "1 min 28 s", f"el {hoy.day} de {MESES[hoy.month - 1]}: 1 min 35 s", "ha mejorado 7 s",
                             "8,1 s", "8,45 s", "ha mejorado 0,35 s", "Recepción con el pie: 7 de 10",
                             "Muy constante en los entrenamientos.", "I es el mejor", "SN («sin nivel»)"):
                    self.assertIn(dato, ana)
                self.assertNotIn("sin hacer", ana)
                luis = texto_pdf(pdfs["Familia - NIVEL 2 - 02 - Luis Gómez.pdf"])
                self.assertIn("ha bajado 0,2 s", luis)
                self.assertNotIn("Muy constante", luis)
                for texto, otros in ((ana, ("Luis", "Marta", "Pablo", "Iker")), (luis, ("Ana", "Marta", "Pablo", "Iker"))):
                    for otro in otros:
                        self.assertNotIn(otro, texto)
                for pdf in pdfs.values():
                    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
                    self.assertRegex(info, r"Pages:\s+1\n")
        # the fundamentals' tab alone: the same person's report, with the level's part
        salida = os.path.join(self.raiz, "fundamentos")
        self.ok(equipo("--carpeta", self.carpeta, "--pestana", "fundamentos", "--familias", salida))
        ana = texto_pdf(os.path.join(salida, "Familia - NIVEL 2 - 01 - Ana Pérez.pdf"))
        self.assertIn("Condición física", ana)
        self.assertIn("Recepción con el pie: 7 de 10", ana)


if __name__ == "__main__":
    PROGRAMA = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
