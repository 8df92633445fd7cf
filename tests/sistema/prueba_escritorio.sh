#!/bin/sh
# Real windows under Xvfb at 1366x768 with a window manager (openbox): the start screen's
# title bar stays on the screen; a folder chooser takes an existing empty folder and a new
# one, and proposes the last the next time; the print dialog's file starts as the team's, the
# tab's and the date's name. Skipped, with the reason, where Xvfb or openbox is missing.
#     prueba_escritorio.sh EN_UN_ESCRITORIO
set -u
programa=$1
salta() { echo "SKIP   : $*"; exit 0; }
falla() { echo "FALLA: $*"; exit 1; }
command -v Xvfb >/dev/null 2>&1 || salta "no está Xvfb (sh tools/dependencias.sh banco)"
command -v openbox >/dev/null 2>&1 || salta "no está openbox (sh tools/dependencias.sh banco)"
obra=$(mktemp -d)
trap 'kill $wm $x 2>/dev/null; rm -rf "$obra"' EXIT
pantalla=:$((90 + $$ % 9))
Xvfb "$pantalla" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
x=$!
sleep 1
DISPLAY=$pantalla openbox >/dev/null 2>&1 &
wm=$!
sleep 1
export DISPLAY=$pantalla QT_QPA_PLATFORM=xcb LANG=es_ES.UTF-8 XDG_CONFIG_HOME="$obra/config" HOME="$obra"
mkdir -p "$obra/registros"
printf 'nombre = CD San Blas\n' > "$obra/registros/equipo.txt"

salida=$(cd "$obra" && timeout 60 "$programa" inicio) || falla "el programa de la prueba no terminó bien"
echo "$salida"
set -- $(echo "$salida" | sed -n 's/^marco: //p')
[ "$#" -eq 4 ] || falla "no se vio el marco de la pantalla de inicio"
[ "$2" -ge 0 ] || falla "la barra de título de la pantalla de inicio queda fuera de la pantalla (y = $2)"
[ "$1" -ge 0 ] || falla "el marco de la pantalla de inicio sale por la izquierda (x = $1)"

salida=$(timeout 60 "$programa" carpetas "$obra/registros") || falla "el programa de la prueba no terminó bien"
echo "$salida"
hoy=$(date +%F)
echo "$salida" | grep -qx "propuesta: $obra/registros/Informes/$hoy" || falla "la primera vez no propone Informes/$hoy"
echo "$salida" | grep -qx "elegir activo: sí" || falla "«Elegir» no se puede pulsar en una carpeta vacía"
echo "$salida" | grep -qx "botón: Elegir" || falla "el botón no dice «Elegir»"
echo "$salida" | grep -qx "elegida: $obra/registros/vacía" || falla "no se eligió la carpeta vacía"
echo "$salida" | grep -qx "propuesta: $obra/registros/vacía" || falla "la segunda vez no propone la última"
echo "$salida" | grep -qx "tipo de una carpeta: Carpeta" || falla "la columna «Tipo» no dice «Carpeta»"
echo "$salida" | grep -qx "crear carpeta: Crear nueva carpeta" || falla "el botón de la carpeta nueva no está en español"
echo "$salida" | grep -q "^elegida: $obra/registros/vacía/Segundo trimestre$" || falla "no se eligió la carpeta nueva"
[ -d "$obra/registros/vacía/Segundo trimestre" ] || falla "la carpeta nueva no existe"
[ ! -e "$obra/registros/Informes/$hoy" ] || falla "la carpeta propuesta y no elegida se quedó"
echo "$salida" | grep -q "^recordada: $obra/registros/vacía/Segundo trimestre$" || falla "no se recuerda la última"

salida=$(timeout 60 "$programa" imprimir "$obra/registros") || falla "el programa de la prueba no terminó bien"
echo "$salida"
echo "$salida" | grep -qx "archivo: $obra/registros/Informes/$hoy/CD San Blas - NIVEL 2 - $hoy.pdf" ||
  falla "el archivo del diálogo de imprimir no empieza con el nombre del equipo, la pestaña y la fecha"
salida=$(timeout 60 "$programa" ayuda "$obra/registros") || falla "el programa de la prueba no terminó bien"
echo "$salida"
echo "$salida" | grep -q "^abierta: .*/guia/index.html$" || falla "F1 no abrió la guía en el navegador del escritorio"
guia=$(echo "$salida" | sed -n 's/^abierta: //p')
[ -f "$guia" ] || falla "la guía que abre F1 no existe: $guia"
echo "$salida" | grep -q "^acerca de: .*Versión 4\.[0-9]*\.[0-9]*" || falla "«Acerca de KORVA 4» no dice la versión"
echo "$salida" | grep -q "acerca de: .*$obra/registros" || falla "«Acerca de KORVA 4» no dice la carpeta de los registros"
echo "bien: 1 passed, 0 failed"
