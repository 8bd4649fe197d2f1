<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Down arrow, held</source>
        <translation>Flecha abajo, pulsada</translation>
    </message>
    <message>
        <source>the translation, as holding the right mouse button on NEXT WORD</source>
        <translation>la traducción, como al mantener el botón derecho del ratón en NEXT WORD</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>moves the focus from control to control</source>
        <translation>mueve el foco de un control a otro</translation>
    </message>
    <message>
        <source>arrows, Page Up, Page Down</source>
        <translation>flechas, Re Pág, Av Pág</translation>
    </message>
    <message>
        <source>on the open help page: scroll it</source>
        <translation>en la página de ayuda abierta: la desplazan</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>on the open help page: puts it away, as NEXT WORD does</source>
        <translation>en la página de ayuda abierta: la cierra, como NEXT WORD</translation>
    </message>
    <message>
        <source>The card window&apos;s keyboard:</source>
        <translation>Teclado de la ventana de tarjetas:</translation>
    </message>
    <message>
        <source>Data folder:</source>
        <translation>Carpeta de datos:</translation>
    </message>
    <message>
        <source>The word pictures of Russian and Cherokee and the help pages are read from the
folder data/ beside the program or, when installed, from ../share/cardtrainer
beside its bin/ folder (/usr/share/cardtrainer for /usr/bin/cardtrainer).
Without it the program still runs, and the cards show without pictures.
The program writes no files and keeps nothing from one run to the next.
</source>
        <translation>Las imágenes de palabras del ruso y del cheroqui y las páginas de ayuda se
leen de la carpeta data/ junto al programa o, si está instalado, de
../share/cardtrainer junto a su carpeta bin/ (/usr/share/cardtrainer para
/usr/bin/cardtrainer). Sin ella el programa funciona igual, y las tarjetas se
muestran sin imágenes. El programa no escribe archivos ni guarda nada de una
ejecución a la siguiente.
</translation>
    </message>
    <message>
        <source>Flash-card trainer for a small vocabulary in eight languages.

Name the language you speak and the one you learn (English, German, Spanish,
French, Italian, Russian, Cherokee, Morse Code); the program then shows one
word at a time on an index card, with its translation on request. NEXT WORD,
BACK and TAB step through the twelve words, SHUFFLE draws them in random
order, MAKE LIST drills a short list, TIMER flips the cards by itself at the
speed of the slider, and HELP opens the help pages.</source>
        <translation>Entrenador de tarjetas para un vocabulario pequeño en ocho idiomas.

Indique el idioma que habla y el que aprende (English, German, Spanish,
French, Italian, Russian, Cherokee, Morse Code); el programa muestra entonces
una palabra cada vez en una ficha, con su traducción si la pide. NEXT WORD,
BACK y TAB recorren las doce palabras, SHUFFLE las saca en orden aleatorio,
MAKE LIST practica una lista corta, TIMER pasa las tarjetas solo a la
velocidad del control deslizante, y HELP abre las páginas de ayuda.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; see --help</source>
        <translation>argumento inesperado &apos;%1&apos;; consulte --help</translation>
    </message>
    <message>
        <source>NEXT WORD; in a practice list where NEXT WORD is disabled,
the list&apos;s Next Word</source>
        <translation>NEXT WORD; en una lista de práctica en la que NEXT WORD está desactivado,
el Next Word de la lista</translation>
    </message>
    <message>
        <source>A key works only while its button is enabled and shown. While the speed slider
or an open help page has the focus, the arrow keys move it instead; elsewhere
they never move the focus. A help page
that opens takes the focus; Esc puts it away.
</source>
        <translation>Una tecla solo funciona mientras su botón está activo y visible. Cuando el
control de velocidad o una página de ayuda abierta tiene el foco, las flechas
lo mueven a él; en otro caso nunca mueven el foco. Una página de ayuda que se
abre recibe el foco; Esc la cierra.
</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>says the word aloud (a click on the card does too); while the
translation shows, the translation after it</source>
        <translation>dice la palabra en voz alta (también un clic en la ficha);
mientras se ve la traducción, después la traducción</translation>
    </message>
    <message>
        <source>presses the focused button; on TAB, holds it down while the
key is held</source>
        <translation>pulsa el botón que tiene el foco; en TAB, lo mantiene
pulsado mientras se mantenga la tecla</translation>
    </message>
    <message>
        <source>Hearing the words:</source>
        <translation>Escuchar las palabras:</translation>
    </message>
    <message>
        <source>Each word is said in the voice of its language through the desktop&apos;s speech
service (speech-dispatcher with espeak-ng): Russian from the picture&apos;s text,
Cherokee by its syllable name. Morse Code is played as tones of 700 Hz at 20
words a minute. With --speak every new card is said as it appears, also when
the timer flips it; a new card stops the word before it. Where the speech
service, a voice for the language or the sound server is missing, the program
says so once and goes on without sound.
</source>
        <translation>Cada palabra se dice con la voz de su idioma a través del servicio de voz del
escritorio (speech-dispatcher con espeak-ng): Russian a partir del texto de la
imagen, Cherokee por el nombre de su sílaba. Morse Code se reproduce como tonos
de 700 Hz a 20 palabras por minuto. Con --speak cada ficha nueva se dice al
aparecer, también cuando la pasa el temporizador; una ficha nueva detiene la
palabra anterior. Si falta el servicio de voz, una voz para el idioma o el
servidor de sonido, el programa lo dice una vez y sigue sin sonido.
</translation>
    </message>
    <message>
        <source>Say every new card aloud as it appears.</source>
        <translation>Decir en voz alta cada ficha nueva al aparecer.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>data folder not found; pictures and help pages will be missing. Folders tried: %1</source>
        <translation>no se encontró la carpeta de datos; faltarán las imágenes y las páginas de ayuda. Carpetas probadas: %1</translation>
    </message>
    <message>
        <source>The data folder was not found, so the word pictures and the help pages are missing.

Folders tried:
%1</source>
        <translation>No se encontró la carpeta de datos, así que faltan las imágenes de palabras y las páginas de ayuda.

Carpetas probadas:
%1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>not in the data folder</source>
        <translation>no está en la carpeta de datos</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>no es una imagen legible</translation>
    </message>
    <message>
        <source>picture too large</source>
        <translation>imagen demasiado grande</translation>
    </message>
    <message>
        <source>no text</source>
        <translation>sin texto</translation>
    </message>
    <message>
        <source>symbolic links in a loop</source>
        <translation>enlaces simbólicos en bucle</translation>
    </message>
    <message>
        <source>the page is larger than 1 MB; only its beginning is shown</source>
        <translation>la página ocupa más de 1 MB; solo se muestra su comienzo</translation>
    </message>
    <message>
        <source>not an RTF page</source>
        <translation>no es una página RTF</translation>
    </message>
    <message>
        <source>the page is empty</source>
        <translation>la página está vacía</translation>
    </message>
    <message>
        <source>the page ends before its last group is closed</source>
        <translation>la página termina antes de cerrarse su último grupo</translation>
    </message>
    <message>
        <source>groups are nested too deeply; the deepest ones were left out</source>
        <translation>los grupos están anidados demasiado; se omitieron los más profundos</translation>
    </message>
    <message>
        <source>the page has text after its end</source>
        <translation>la página tiene texto después de su final</translation>
    </message>
    <message>
        <source>binary data runs past the end of the page</source>
        <translation>los datos binarios pasan del final de la página</translation>
    </message>
    <message>
        <source>the page is too long; only its beginning is shown</source>
        <translation>la página es demasiado larga; solo se muestra su comienzo</translation>
    </message>
    <message>
        <source>a list label is too long; only its beginning is shown</source>
        <translation>una etiqueta de lista es demasiado larga; solo se muestra su comienzo</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>no hay carpeta de datos</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help page not found: %1. There is no data folder; the program looked in: %2</source>
        <translation>No se encontró la página de ayuda: %1. No hay carpeta de datos; el programa buscó en: %2</translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>No se encontró la página de ayuda.</translation>
    </message>
    <message>
        <source>Help page not found: %1</source>
        <translation>No se encontró la página de ayuda: %1</translation>
    </message>
    <message>
        <source>Help page could not be read: %1 (%2)</source>
        <translation>No se pudo leer la página de ayuda: %1 (%2)</translation>
    </message>
    <message>
        <source>(The rest of this help page could not be read.)</source>
        <translation>(No se pudo leer el resto de esta página de ayuda.)</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Flash cards: the word to learn on an index card, and the buttons that move through the list</source>
        <translation>Tarjetas: la palabra que se aprende en una ficha, y los botones que recorren la lista</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Back and tab</source>
        <translation>Atrás y salto</translation>
    </message>
    <message>
        <source>Frame behind BACK and TAB</source>
        <translation>Marco detrás de BACK y TAB</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Palabra siguiente</translation>
    </message>
    <message>
        <source>Frame behind NEXT WORD</source>
        <translation>Marco detrás de NEXT WORD</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Frame behind MAKE LIST and EXIT LIST</source>
        <translation>Marco detrás de MAKE LIST y EXIT LIST</translation>
    </message>
    <message>
        <source>Makes a practice list of the length you give, then steps through it</source>
        <translation>Crea una lista de práctica de la longitud que indique y luego la recorre</translation>
    </message>
    <message>
        <source>Ends the practice list</source>
        <translation>Termina la lista de práctica</translation>
    </message>
    <message>
        <source>Shows the previous word (Left arrow key)</source>
        <translation>Muestra la palabra anterior (tecla de flecha izquierda)</translation>
    </message>
    <message>
        <source>Skips ahead in the list and shows the position while held</source>
        <translation>Avanza en la lista y muestra la posición mientras está pulsado</translation>
    </message>
    <message>
        <source>Shows the next word (Right arrow key); hold the right mouse button or the Down arrow key to see its translation</source>
        <translation>Muestra la palabra siguiente (tecla de flecha derecha); mantenga pulsado el botón derecho del ratón o la tecla de flecha abajo para ver su traducción</translation>
    </message>
    <message>
        <source>Card options</source>
        <translation>Opciones de la tarjeta</translation>
    </message>
    <message>
        <source>Holds SHOW TRANSLATION and SHUFFLE</source>
        <translation>Contiene SHOW TRANSLATION y SHUFFLE</translation>
    </message>
    <message>
        <source>Names the check box beside it</source>
        <translation>Da nombre a la casilla de al lado</translation>
    </message>
    <message>
        <source>When ticked, every word comes with its translation</source>
        <translation>Si está marcada, cada palabra aparece con su traducción</translation>
    </message>
    <message>
        <source>When ticked, NEXT WORD shows the words in random order</source>
        <translation>Si está marcada, NEXT WORD muestra las palabras en orden aleatorio</translation>
    </message>
    <message>
        <source>Timed flashing</source>
        <translation>Pase automático</translation>
    </message>
    <message>
        <source>Holds the speed slider, TIMER and PAUSE</source>
        <translation>Contiene el control de velocidad, TIMER y PAUSE</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; moving it starts the flashing</source>
        <translation>Lo rápido que pasan solas las tarjetas; al moverlo empieza el pase</translation>
    </message>
    <message>
        <source>Switches the timed flashing on</source>
        <translation>Activa el pase automático</translation>
    </message>
    <message>
        <source>Switches the timed flashing off</source>
        <translation>Desactiva el pase automático</translation>
    </message>
    <message>
        <source>Help and exit</source>
        <translation>Ayuda y salida</translation>
    </message>
    <message>
        <source>Holds HELP and EXIT</source>
        <translation>Contiene HELP y EXIT</translation>
    </message>
    <message>
        <source>Opens the program help or the page of the language you learn (F1 key)</source>
        <translation>Abre la ayuda del programa o la página del idioma que aprende (tecla F1)</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Unused label</source>
        <translation>Etiqueta sin uso</translation>
    </message>
    <message>
        <source>Never shown</source>
        <translation>Nunca se muestra</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>The word to learn</source>
        <translation>La palabra que se aprende</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>The word in the language you speak; hold the right mouse button or the Down arrow key on NEXT WORD to see it</source>
        <translation>La palabra en el idioma que habla; mantenga pulsado el botón derecho del ratón o la tecla de flecha abajo en NEXT WORD para verla</translation>
    </message>
    <message>
        <source>Word picture</source>
        <translation>Imagen de la palabra</translation>
    </message>
    <message>
        <source>The word to learn, as a picture (Russian and Cherokee)</source>
        <translation>La palabra que se aprende, como imagen (ruso y cheroqui)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>The place in the list, shown while TAB is held</source>
        <translation>El lugar en la lista, visible mientras TAB está pulsado</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>The help page opened by HELP</source>
        <translation>La página de ayuda abierta con HELP</translation>
    </message>
    <message>
        <source>Choose the language you speak and the language you want to learn</source>
        <translation>Elija el idioma que habla y el idioma que quiere aprender</translation>
    </message>
    <message>
        <source>Language You Speak</source>
        <translation>Idioma que habla</translation>
    </message>
    <message>
        <source>Choose or type the language you speak</source>
        <translation>Elija o escriba el idioma que habla</translation>
    </message>
    <message>
        <source>Language To Learn</source>
        <translation>Idioma que aprende</translation>
    </message>
    <message>
        <source>Choose or type the language you want to learn</source>
        <translation>Elija o escriba el idioma que quiere aprender</translation>
    </message>
    <message>
        <source>Opens the card window with the chosen languages</source>
        <translation>Abre la ventana de tarjetas con los idiomas elegidos</translation>
    </message>
    <message>
        <source>The index card the word is shown on; a click on it or the Up arrow key says the word aloud</source>
        <translation>La ficha en la que se muestra la palabra; un clic en ella o la tecla Flecha arriba dice la palabra en voz alta</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Word picture %1</source>
        <translation>Imagen de la palabra %1</translation>
    </message>
    <message>
        <source>Picture not shown: %1 (%2)</source>
        <translation>Imagen no mostrada: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot show picture %1: %2</source>
        <translation>no se puede mostrar la imagen %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>No speech service is running: speech-dispatcher cannot be reached%1</source>
        <translation>No hay ningún servicio de voz en marcha: no se puede contactar con speech-dispatcher%1</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>No hay ninguna voz instalada para %1</translation>
    </message>
    <message>
        <source>No sound server is running: no word can be heard</source>
        <translation>No hay ningún servidor de sonido en marcha: no se puede oír ninguna palabra</translation>
    </message>
    <message>
        <source>No word can be heard: the sound module %1 cannot be loaded (%2)</source>
        <translation>No se puede oír ninguna palabra: no se puede cargar el módulo de sonido %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ct::CardView</name>
    <message>
        <source>List ended</source>
        <translation>Lista terminada</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Flashing paused</source>
        <translation>Pase en pausa</translation>
    </message>
    <message>
        <source>Flashing, %1</source>
        <translation>Pase, %1</translation>
    </message>
    <message>
        <source>every 1 second</source>
        <translation>cada segundo</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>cada %1 segundos</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; moving it starts the flashing</source>
        <translation>Lo rápido que pasan solas las tarjetas; al moverlo empieza el pase</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves, now %1</source>
        <translation>Lo rápido que pasan solas las tarjetas, ahora %1</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; TIMER starts the flashing</source>
        <translation>Lo rápido que pasan solas las tarjetas; TIMER empieza el pase</translation>
    </message>
</context>
<context>
    <name>ct::PictureView</name>
    <message>
        <source>Picture not shown</source>
        <translation>Imagen no mostrada</translation>
    </message>
</context>
</TS>
