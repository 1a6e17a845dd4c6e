<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>unito</source>
        <translation>unido</translation>
    </message>
    <message>
        <source>il prossimo</source>
        <translation>el siguiente</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Risposta giusta: %1</source>
        <translation>Respuesta correcta: %1</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>puzzles=%1: no puzzle file (*%2) there; the built-in puzzles are drawn</source>
        <translation>puzzles=%1: no hay ningún archivo de juego (*%2); se sacan los juegos incluidos</translation>
    </message>
    <message>
        <source>start=%1: %2; ignored</source>
        <translation>start=%1: %2; ignorado</translation>
    </message>
    <message>
        <source>start=%1: there are %2 built-in puzzles; ignored</source>
        <translation>start=%1: hay %2 juegos incluidos; ignorado</translation>
    </message>
    <message>
        <source>%1: puzzles=%2: no puzzle file there; the built-in puzzles are drawn</source>
        <translation>%1: puzzles=%2: no hay ningún archivo de juego; se sacan los juegos incluidos</translation>
    </message>
    <message>
        <source>desktop: %1</source>
        <translation>escritorio: %1</translation>
    </message>
    <message>
        <source>No problems.</source>
        <translation>Ningún problema.</translation>
    </message>
    <message>
        <source>1 problem; the game starts all the same, without it.</source>
        <translation>1 problema; el juego se inicia igualmente, sin ese ajuste.</translation>
    </message>
    <message>
        <source>%1 problems; the game starts all the same, without them.</source>
        <translation>%1 problemas; el juego se inicia igualmente, sin esos ajustes.</translation>
    </message>
    <message>
        <source>Settings files read (weakest first):</source>
        <translation>Archivos de ajustes leídos (el más débil primero):</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Settings in effect:</source>
        <translation>Ajustes en vigor:</translation>
    </message>
    <message>
        <source>%1: level=%2: no puzzle of that level; all of them are drawn</source>
        <translation>%1: level=%2: ningún juego de ese nivel; se sacan todos</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>built-in %1</source>
        <translation>incluido %1</translation>
    </message>
    <message>
        <source>The next-puzzle button draws among these %1 puzzles:</source>
        <translation>El botón del juego siguiente elige entre estos %1 juegos:</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Archivos descartados:</translation>
    </message>
    <message>
        <source>Usage: plimbora [OPTION]... [FILE]
A join-the-dots game for children: click the numbered dots in
order, then type the name of the object that appears.

Besides its eleven puzzles, the game plays every puzzle file (*.plimbora) in
plimbora/puzzles under $XDG_DATA_HOME (~/.local/share) and each directory of
$XDG_DATA_DIRS (/usr/local/share:/usr/share). FILE is a puzzle file to play
first; the next-puzzle button then draws among all of them.

      --list            list the puzzles the game can draw, and the files it
                        left out with the reason, then exit
      --help            show this help and exit
      --version         show the version and exit
      --check-settings  show every problem in the settings and the settings
                        in effect, and exit: status 0 when all is well, else 1

Settings for a classroom (all off by default):
      --fullscreen      cover the whole screen, the desktop&apos;s panels too
      --noquit          the close box and Alt+F4 do nothing;
                        Shift+Ctrl+Escape ends the game
      --nosound         play no sound at all
      --puzzles WHICH   the puzzles to draw from: builtin, files, all (default)
                        or a folder of puzzle files
      --start N|FILE    the first puzzle: built-in 1 to 11 (default 1) or a
                        puzzle file; FILE, when given, comes first
      --language CODE   the game&apos;s language: it, en, fr, de or es (default:
                        the desktop&apos;s, else Italian)
      --level N         draw only puzzles of level N: 1 (about 4 and 5 years),
                        2 (6 and 7), 3 (8 and older), or all (default)

Helps for the youngest (all off by default):
      --guide           a ring marks the number of the dot to click next
      --answer HOW      how the child names the object: type it (default),
                        or choose its picture among three (pictures)
      --voice           say the numbers and the object&apos;s name aloud, through
                        the desktop&apos;s speech service (speech-dispatcher)

The same settings can stand in an INI file, one key=value a line:
  fullscreen=true  noquit=true  sound=false  puzzles=WHICH  start=N|FILE
  language=CODE  level=N  guide=true  answer=type|pictures  voice=true
read from, weakest first:
  plimbora/plimbora.conf in each of $XDG_CONFIG_DIRS (default /etc/xdg):
    /etc/xdg/plimbora/plimbora.conf, for every user of the computer;
  $XDG_CONFIG_HOME/plimbora/plimbora.conf (default ~/.config):
    ~/.config/plimbora/plimbora.conf, for one user;
then the options above. A setting that cannot be read is reported on
standard error and left out; the game starts all the same.

Any other option is ignored.
Report bugs at &lt;https://github.com/plimbora/plimbora/issues&gt;.
</source>
        <translation>Uso: plimbora [OPCIÓN]... [ARCHIVO]
Un juego de unir puntos para niños: haz clic en los puntos numerados en orden
y luego escribe el nombre del objeto que aparece.

Además de sus once juegos, el juego usa cada archivo de juego (*.plimbora) de
plimbora/puzzles bajo $XDG_DATA_HOME (~/.local/share) y en cada carpeta de
$XDG_DATA_DIRS (/usr/local/share:/usr/share). ARCHIVO es un archivo de juego
para jugar primero; el botón del juego siguiente elige después entre todos.

      --list            lista los juegos que se pueden elegir, y los archivos
                        descartados con el motivo, y termina
      --help            muestra esta ayuda y termina
      --version         muestra la versión y termina
      --check-settings  muestra cada problema de los ajustes y los ajustes en
                        vigor, y termina: estado 0 si todo va bien, si no 1

Ajustes para una clase (todos desactivados por defecto):
      --fullscreen      cubre toda la pantalla, también las barras del escritorio
      --noquit          el botón de cerrar y Alt+F4 no hacen nada;
                        Mayús+Ctrl+Esc termina el juego
      --nosound         ningún sonido
      --puzzles CUÁLES  los juegos entre los que elegir: builtin, files, all
                        (por defecto) o una carpeta de archivos de juego
      --start N|ARCHIVO el primer juego: incluido 1 a 11 (por defecto 1) o un
                        archivo de juego; ARCHIVO, si se da, va primero
      --language CÓDIGO el idioma del juego: it, en, fr, de o es (por defecto:
                        el del escritorio, si no el italiano)
      --level N         sacar solo puzles del nivel N: 1 (unos 4 y 5 años),
                        2 (6 y 7), 3 (8 y más), o all (predeterminado)

Ayudas para los más pequeños (todas desactivadas por defecto):
      --guide           un anillo marca el número del punto que toca pulsar
      --answer CÓMO     cómo nombra el niño el objeto: escribiéndolo (por
                        defecto) o eligiendo su dibujo entre tres (pictures)
      --voice           decir en voz alta los números y el nombre del objeto,
                        con el servicio de voz del escritorio (speech-dispatcher)

Los mismos ajustes pueden ir en un archivo INI, una clave=valor por línea:
  fullscreen=true  noquit=true  sound=false  puzzles=CUÁLES  start=N|ARCHIVO
  language=CÓDIGO  level=N  guide=true  answer=type|pictures  voice=true
leídos, del más débil al más fuerte, de:
  plimbora/plimbora.conf en cada carpeta de $XDG_CONFIG_DIRS (por defecto
  /etc/xdg): /etc/xdg/plimbora/plimbora.conf, para todos los usuarios;
  $XDG_CONFIG_HOME/plimbora/plimbora.conf (por defecto ~/.config):
    ~/.config/plimbora/plimbora.conf, para un usuario;
y luego las opciones de arriba. Un ajuste que no se puede leer se avisa en la
salida de errores y se descarta; el juego se inicia igualmente.

Cualquier otra opción se ignora.
Informe de errores en &lt;https://github.com/plimbora/plimbora/issues&gt;.
</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>no se puede conectar con la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (Debian package qt6-wayland)</source>
        <translation>el módulo Wayland de Qt no está instalado (paquete de Debian qt6-wayland)</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>no se puede conectar con la pantalla X %1</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for Wayland, but WAYLAND_DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM pide Wayland, pero WAYLAND_DISPLAY no está definido</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for X11, but DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM pide X11, pero DISPLAY no está definido</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>no se ha encontrado ninguna pantalla gráfica (DISPLAY y WAYLAND_DISPLAY no están definidos)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Non si può giocare con il file «%1»:</source>
        <translation>No se puede jugar con el archivo «%1»:</translation>
    </message>
</context>
<context>
    <name>PuzzleFileError</name>
    <message>
        <source>è un gioco valido</source>
        <translation>es un juego válido</translation>
    </message>
    <message>
        <source>non si può leggere: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>è troppo grande (%1 byte); un gioco può essere al massimo di %2 byte</source>
        <translation>es demasiado grande (%1 bytes); un juego tiene como máximo %2 bytes</translation>
    </message>
    <message>
        <source>non è un gioco di Plimbora</source>
        <translation>no es un juego de Plimbora</translation>
    </message>
    <message>
        <source>è rovinato o incompleto</source>
        <translation>está dañado o incompleto</translation>
    </message>
    <message>
        <source>è fatto per un Plimbora più nuovo (formato %1; questo legge al massimo il formato %2)</source>
        <translation>está hecho para un Plimbora más nuevo (formato %1; este lee como máximo el formato %2)</translation>
    </message>
    <message>
        <source>contiene %1 parti; un gioco ne contiene al massimo %2</source>
        <translation>tiene %1 partes; un juego tiene como máximo %2</translation>
    </message>
    <message>
        <source>manca della sua parte &quot;%1&quot;</source>
        <translation>no tiene su parte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ha una parte &quot;%1&quot; più grande di %2 byte una volta estratta</source>
        <translation>tiene una parte &quot;%1&quot; de más de %2 bytes una vez descomprimida</translation>
    </message>
    <message>
        <source>ha una descrizione (manifest.json) illeggibile: %1</source>
        <translation>tiene una descripción (manifest.json) que no se puede leer: %1</translation>
    </message>
    <message>
        <source>non indica &quot;%1&quot;</source>
        <translation>no indica &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ha &quot;%1&quot; sbagliato: deve essere %2</source>
        <translation>tiene &quot;%1&quot; incorrecto: debe ser %2</translation>
    </message>
    <message>
        <source>ha %1 punti; un gioco ne vuole almeno %2</source>
        <translation>tiene %1 puntos; un juego necesita al menos %2</translation>
    </message>
    <message>
        <source>ha %1 punti; un gioco ne può avere al massimo %2</source>
        <translation>tiene %1 puntos; un juego puede tener como máximo %2</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; una posizione che non è un numero intero di twip</source>
        <translation>tiene en &quot;%1&quot; una posición que no es un número entero de twips</translation>
    </message>
    <message>
        <source>mette &quot;%1&quot; fuori dalla finestra (%2 x %3 twip)</source>
        <translation>pone &quot;%1&quot; fuera de la ventana (%2 x %3 twips)</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; un testo più lungo di %2 caratteri</source>
        <translation>tiene en &quot;%1&quot; un texto de más de %2 caracteres</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; un testo vuoto, con spazi all&apos;inizio o alla fine, o con caratteri di controllo</source>
        <translation>tiene en &quot;%1&quot; un texto vacío, con espacios al principio o al final, o con caracteres de control</translation>
    </message>
    <message>
        <source>non indica la parola da indovinare</source>
        <translation>no indica la palabra que hay que adivinar</translation>
    </message>
    <message>
        <source>indica %1 parole da indovinare; al massimo se ne ammettono %2</source>
        <translation>indica %1 palabras que adivinar; como máximo se permiten %2</translation>
    </message>
    <message>
        <source>ha %1 linee fisse; al massimo se ne ammettono %2</source>
        <translation>tiene %1 líneas fijas; como máximo se permiten %2</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che non è né un PNG né un SVG leggibile</source>
        <translation>tiene una imagen &quot;%1&quot; que no es ni un PNG ni un SVG legible</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; di %2 x %3 pixel; al massimo se ne ammettono %4 x %4</source>
        <translation>tiene una imagen &quot;%1&quot; de %2 x %3 píxeles; como máximo se permiten %4 x %4</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che rimanda ad altri file o indirizzi web, che il gioco non segue</source>
        <translation>tiene una imagen &quot;%1&quot; que remite a otros archivos o direcciones web, que el juego no sigue</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; annidata oltre %2 livelli o con più di %3 elementi</source>
        <translation>tiene una imagen &quot;%1&quot; anidada en más de %2 niveles o con más de %3 elementos</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che il gioco non disegna: costerebbe troppo tempo o memoria</source>
        <translation>tiene una imagen &quot;%1&quot; que el juego no dibuja: costaría demasiado tiempo o memoria</translation>
    </message>
    <message>
        <source>non si può scrivere: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>un numero intero da 1 in su</source>
        <translation>un número entero desde 1</translation>
    </message>
    <message>
        <source>un gruppo di campi con nome { ... }</source>
        <translation>un grupo de campos con nombre { ... }</translation>
    </message>
    <message>
        <source>un elenco [ ... ]</source>
        <translation>una lista [ ... ]</translation>
    </message>
    <message>
        <source>un testo tra virgolette</source>
        <translation>un texto entre comillas</translation>
    </message>
    <message>
        <source>true o false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>&quot;crescendo&quot; o &quot;decrescendo&quot;</source>
        <translation>&quot;crescendo&quot; o &quot;decrescendo&quot;</translation>
    </message>
    <message>
        <source>una posizione [sinistra, alto] in twip</source>
        <translation>una posición [izquierda, arriba] en twips</translation>
    </message>
    <message>
        <source>una linea [x1, y1, x2, y2] in twip</source>
        <translation>una línea [x1, y1, x2, y2] en twips</translation>
    </message>
    <message>
        <source>un rettangolo [sinistra, alto, larghezza, altezza] in twip, non vuoto</source>
        <translation>un rectángulo [izquierda, arriba, ancho, alto] en twips, no vacío</translation>
    </message>
    <message>
        <source>una dimensione [larghezza, altezza] in pixel, da 1 a 4096 ciascuna</source>
        <translation>un tamaño [ancho, alto] en píxeles, de 1 a 4096 cada uno</translation>
    </message>
    <message>
        <source>il nome di un&apos;immagine nel file, che finisce in .svg o .png</source>
        <translation>el nombre de una imagen del archivo, que termina en .svg o .png</translation>
    </message>
    <message>
        <source>un gruppo di codici di lingua (&quot;en&quot;, &quot;fr&quot;, ...), al massimo 32</source>
        <translation>un grupo de códigos de idioma (&quot;en&quot;, &quot;fr&quot;, ...), como máximo 32</translation>
    </message>
    <message>
        <source>un elenco da 1 a 16 parole</source>
        <translation>una lista de 1 a 16 palabras</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; con entità o altre dichiarazioni nel tipo di documento, che il gioco non legge</source>
        <translation>tiene una imagen &quot;%1&quot; con entidades u otras declaraciones en su tipo de documento, que el juego no lee</translation>
    </message>
    <message>
        <source>1, 2 o 3</source>
        <translation>1, 2 o 3</translation>
    </message>
</context>
<context>
    <name>PuzzleLibrary</name>
    <message>
        <source>hidden by %1, which has the same name</source>
        <translation>oculto por %1, que tiene el mismo nombre</translation>
    </message>
    <message>
        <source>more than %1 puzzle files; this one is left out</source>
        <translation>más de %1 archivos de juego; este se descarta</translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message>
        <source>Puntini</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>crescendo</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>decrescendo</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>Do la soluzione</source>
        <translation>¡Ya lo sé!</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Un&apos;altra figura</source>
        <translation>Otro dibujo</translation>
    </message>
    <message>
        <source>Sbircia il disegno</source>
        <translation>Mirar el dibujo</translation>
    </message>
    <message>
        <source>Il nome dell&apos;oggetto è ...</source>
        <translation>Esta cosa se llama ...</translation>
    </message>
    <message>
        <source>CANCELLA</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>Figura completa</source>
        <translation>¡El dibujo está listo!</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>línea de órdenes</translation>
    </message>
    <message>
        <source>%1: not true or false; ignored</source>
        <translation>%1: no es true ni false; ignorado</translation>
    </message>
    <message>
        <source>%1 has no value; ignored</source>
        <translation>%1 no tiene valor; ignorado</translation>
    </message>
    <message>
        <source>%1: not builtin, files or all, and no folder %2; ignored</source>
        <translation>%1: no es builtin, files ni all, y no hay carpeta %2; ignorado</translation>
    </message>
    <message>
        <source>%1: puzzles are numbered from 1; ignored</source>
        <translation>%1: los juegos se numeran desde 1; ignorado</translation>
    </message>
    <message>
        <source>%1: not a puzzle number, and no file %2; ignored</source>
        <translation>%1: no es un número de juego, y no hay archivo %2; ignorado</translation>
    </message>
    <message>
        <source>%1: not one of %2; ignored</source>
        <translation>%1: no es ninguno de %2; ignorado</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; ignored</source>
        <translation>clave desconocida &quot;%1&quot;; ignorada</translation>
    </message>
    <message>
        <source>unknown section [%1]; its keys are ignored (keys stand at the top of the file, or under [General])</source>
        <translation>sección desconocida [%1]; sus claves se ignoran (las claves van al principio del archivo, o bajo [General])</translation>
    </message>
    <message>
        <source>not a key=value line</source>
        <translation>no es una línea clave=valor</translation>
    </message>
    <message>
        <source>%1 given again (first at line %2); this line counts</source>
        <translation>%1 dado otra vez (primero en la línea %2); cuenta esta línea</translation>
    </message>
    <message>
        <source>%1 more lines that are not key=value; not an INI file?</source>
        <translation>%1 líneas más que no son clave=valor; ¿no es un archivo INI?</translation>
    </message>
    <message>
        <source>a folder, not a settings file; ignored</source>
        <translation>una carpeta, no un archivo de ajustes; ignorado</translation>
    </message>
    <message>
        <source>a link to nothing; ignored</source>
        <translation>un enlace a nada; ignorado</translation>
    </message>
    <message>
        <source>not a plain file; ignored</source>
        <translation>no es un archivo normal; ignorado</translation>
    </message>
    <message>
        <source>larger than %1 KiB, not a settings file; ignored</source>
        <translation>más de %1 KiB, no es un archivo de ajustes; ignorado</translation>
    </message>
    <message>
        <source>cannot be read (%1); ignored</source>
        <translation>no se puede leer (%1); ignorado</translation>
    </message>
    <message>
        <source>not a text file, so not an INI file; ignored</source>
        <translation>no es un archivo de texto, así que no es un archivo INI; ignorado</translation>
    </message>
    <message>
        <source>cannot be read; ignored</source>
        <translation>no se puede leer; ignorado</translation>
    </message>
    <message>
        <source>not an INI file as a whole; what could be read is used</source>
        <translation>en conjunto no es un archivo INI; se usa lo que se pudo leer</translation>
    </message>
    <message>
        <source> (keys are lower case: %1)</source>
        <translation> (las claves van en minúsculas: %1)</translation>
    </message>
    <message>
        <source>%1 has several values, separated by commas; one is wanted (a path with a comma goes in double quotes); ignored</source>
        <translation>%1 tiene varios valores, separados por comas; se necesita uno (una ruta con coma va entre comillas dobles); ignorado</translation>
    </message>
    <message>
        <source>%1 takes no value; ignored</source>
        <translation>%1 no lleva valor; ignorado</translation>
    </message>
    <message>
        <source>builtin, files, all or a folder</source>
        <translation>builtin, files, all o una carpeta</translation>
    </message>
    <message>
        <source>a puzzle number or a puzzle file</source>
        <translation>un número de juego o un archivo de juego</translation>
    </message>
    <message>
        <source>a language: %1</source>
        <translation>un idioma: %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1: not 1, 2, 3 or all; ignored</source>
        <translation>%1: no es 1, 2, 3 ni all; ignorado</translation>
    </message>
    <message>
        <source>1, 2, 3 or all</source>
        <translation>1, 2, 3 o all</translation>
    </message>
</context>
</TS>
