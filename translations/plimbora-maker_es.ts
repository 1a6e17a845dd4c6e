<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>Booklet</name>
    <message>
        <source>Unisci i puntini</source>
        <translation>Une los puntos</translation>
    </message>
    <message>
        <source>Livello %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzle</source>
        <translation>
            <numerusform>%n juego</numerusform>
            <numerusform>%n juegos</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante</source>
        <translation>Para el docente</translation>
    </message>
    <message>
        <source>pag. %1: %2</source>
        <translation>pág. %1: %2</translation>
    </message>
    <message>
        <source>there is no puzzle to put in the booklet</source>
        <translation>no hay ningún juego que poner en el cuaderno</translation>
    </message>
</context>
<context>
    <name>ClassPage</name>
    <message>
        <source>come nel sistema</source>
        <translation>como en el sistema</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>tutti</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>solo quelli del gioco</source>
        <translation>solo los incluidos</translation>
    </message>
    <message>
        <source>solo i file</source>
        <translation>solo los archivos</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Non si chiude</source>
        <translation>No se cierra</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>tutti: del gioco e file</source>
        <translation>todos: incluidos y archivos</translation>
    </message>
    <message>
        <source>solo i file dei puzzle</source>
        <translation>solo los archivos de juegos</translation>
    </message>
    <message>
        <source>solo una cartella</source>
        <translation>solo una carpeta</translation>
    </message>
    <message>
        <source>Puzzle da giocare</source>
        <translation>Juegos para jugar</translation>
    </message>
    <message>
        <source>Cartella dei puzzle</source>
        <translation>Carpeta de los juegos</translation>
    </message>
    <message>
        <source>la cartella dei file .plimbora</source>
        <translation>la carpeta de los archivos .plimbora</translation>
    </message>
    <message>
        <source>Carte&amp;lla…</source>
        <translation>Carpe&amp;ta…</translation>
    </message>
    <message>
        <source>Scegli la cartella dei puzzle</source>
        <translation>Elegir la carpeta de los juegos</translation>
    </message>
    <message>
        <source>un puzzle del gioco</source>
        <translation>un juego incluido</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>Primo puzzle</source>
        <translation>Primer juego</translation>
    </message>
    <message>
        <source>Numero del primo puzzle</source>
        <translation>Número del primer juego</translation>
    </message>
    <message>
        <source>File del primo puzzle</source>
        <translation>Archivo del primer juego</translation>
    </message>
    <message>
        <source>un file .plimbora</source>
        <translation>un archivo .plimbora</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Archivo…</translation>
    </message>
    <message>
        <source>Scegli il file del primo puzzle</source>
        <translation>Elegir el archivo del primer juego</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Schermo &amp;intero:</source>
        <translation>&amp;Pantalla completa:</translation>
    </message>
    <message>
        <source>Non si c&amp;hiude:</source>
        <translation>No se cie&amp;rra:</translation>
    </message>
    <message>
        <source>S&amp;uoni:</source>
        <translation>&amp;Sonidos:</translation>
    </message>
    <message>
        <source>Puzzle &amp;da giocare:</source>
        <translation>&amp;Juegos para jugar:</translation>
    </message>
    <message>
        <source>Pri&amp;mo puzzle:</source>
        <translation>Primer j&amp;uego:</translation>
    </message>
    <message>
        <source>Lin&amp;gua:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Le impostazioni del gioco per questo account. Dove resta «come nel sistema» vale il file di sistema, indicato a destra.</source>
        <translation>Los ajustes del juego para esta cuenta. Donde queda «como en el sistema» vale el archivo del sistema, indicado a la derecha.</translation>
    </message>
    <message>
        <source>Problemi nei file delle impostazioni</source>
        <translation>Problemas en los archivos de ajustes</translation>
    </message>
    <message>
        <source>Righe che Salva non riscrive</source>
        <translation>Líneas que Guardar no vuelve a escribir</translation>
    </message>
    <message>
        <source>(vuoto: per ogni chiave vale il file di sistema)</source>
        <translation>(vacío: para cada clave vale el archivo del sistema)</translation>
    </message>
    <message>
        <source>Testo del file delle impostazioni</source>
        <translation>Texto del archivo de ajustes</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Salva le impostazioni</source>
        <translation>Guardar los ajustes</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>the game has only %1 puzzles</source>
        <translation>el juego solo tiene %1 figuras</translation>
    </message>
    <message>
        <source>Problemi (la riga è ignorata dal gioco):
</source>
        <translation>Problemas (el juego no tiene en cuenta la línea):
</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>quella del desktop</source>
        <translation>la del escritorio</translation>
    </message>
    <message>
        <source>nel sistema: %1 (%2)</source>
        <translation>en el sistema: %1 (%2)</translation>
    </message>
    <message>
        <source>Attenzione: Salva riscrive il file con le sole chiavi impostate qui. Del file attuale andranno perse le righe che il gioco non usa (commenti, chiavi sconosciute o ripetute, valori non validi): %1.</source>
        <translation>Atención: Guardar vuelve a escribir el archivo solo con las claves elegidas aquí. Se perderán las líneas del archivo actual que el juego no usa (comentarios, claves desconocidas o repetidas, valores no válidos): %1.</translation>
    </message>
    <message>
        <source>&amp;Testo del file %1:</source>
        <translation>Te&amp;xto del archivo %1:</translation>
    </message>
    <message>
        <source>Manca la cartella dei puzzle: la chiave puzzles non sarà scritta.</source>
        <translation>Falta la carpeta de los juegos: la clave puzzles no se escribirá.</translation>
    </message>
    <message>
        <source>La cartella «%1» non c&apos;è: il gioco ignorerà la chiave puzzles.</source>
        <translation>La carpeta «%1» no existe: el juego no tendrá en cuenta la clave puzzles.</translation>
    </message>
    <message>
        <source>Manca il file del primo puzzle: la chiave start non sarà scritta.</source>
        <translation>Falta el archivo del primer juego: la clave start no se escribirá.</translation>
    </message>
    <message>
        <source>Il file «%1» non c&apos;è: il gioco ignorerà la chiave start.</source>
        <translation>El archivo «%1» no existe: el juego no tendrá en cuenta la clave start.</translation>
    </message>
    <message>
        <source>Puzzle (*.%1)</source>
        <translation>Juegos (*.%1)</translation>
    </message>
    <message>
        <source>Non si può creare la cartella «%1».</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Non si può scrivere «%1»: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Segna il prossimo punto</source>
        <translation>Marcar el punto siguiente</translation>
    </message>
    <message>
        <source>scritta</source>
        <translation>escrita</translation>
    </message>
    <message>
        <source>scelta fra tre disegni</source>
        <translation>elegir entre tres dibujos</translation>
    </message>
    <message>
        <source>Risposta</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Segna il &amp;prossimo punto:</source>
        <translation>Marcar el punto si&amp;guiente:</translation>
    </message>
    <message>
        <source>&amp;Risposta:</source>
        <translation>R&amp;espuesta:</translation>
    </message>
    <message>
        <source>&amp;Voce che dice i numeri:</source>
        <translation>&amp;Voz que dice los números:</translation>
    </message>
    <message>
        <source>tutti i puzzle</source>
        <translation>todos los puzles</translation>
    </message>
    <message>
        <source>1: quattro e cinque anni</source>
        <translation>1: cuatro y cinco años</translation>
    </message>
    <message>
        <source>2: sei e sette anni</source>
        <translation>2: seis y siete años</translation>
    </message>
    <message>
        <source>3: otto anni e più</source>
        <translation>3: ocho años o más</translation>
    </message>
    <message>
        <source>Livello</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Li&amp;vello:</source>
        <translation>Ni&amp;vel:</translation>
    </message>
    <message>
        <source>per uno: 0, 1, 2, 3…</source>
        <translation>de 1 en 1: 0, 1, 2, 3…</translation>
    </message>
    <message>
        <source>per due: 0, 2, 4, 6…</source>
        <translation>de 2 en 2: 0, 2, 4, 6…</translation>
    </message>
    <message>
        <source>per cinque: 0, 5, 10, 15…</source>
        <translation>de 5 en 5: 0, 5, 10, 15…</translation>
    </message>
    <message>
        <source>per dieci: 0, 10, 20, 30…</source>
        <translation>de 10 en 10: 0, 10, 20, 30…</translation>
    </message>
    <message>
        <source>lettere: A, B, C, D…</source>
        <translation>letras: A, B, C, D…</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Contar</translation>
    </message>
    <message>
        <source>&amp;Conta:</source>
        <translation>&amp;Contar:</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>the file is not a well-formed SVG drawing (%1)</source>
        <translation>el archivo no es un dibujo SVG bien formado (%1)</translation>
    </message>
    <message>
        <source>the SVG refers to something outside itself (%1), which the maker does not read</source>
        <translation>el SVG remite a algo fuera de sí mismo (%1), que el creador no lee</translation>
    </message>
    <message>
        <source>the SVG is nested too deeply or has too many elements (%1)</source>
        <translation>el SVG está demasiado anidado o tiene demasiados elementos (%1)</translation>
    </message>
    <message>
        <source>the SVG would take too long to draw (%1)</source>
        <translation>el SVG tardaría demasiado en dibujarse (%1)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file</source>
        <translation>no se puede leer %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>the PNG picture is damaged or cut short</source>
        <translation>la imagen PNG está dañada o incompleta</translation>
    </message>
    <message>
        <source>the JPEG picture would take too long to decode (%1)</source>
        <translation>la imagen JPEG tardaría demasiado en decodificarse (%1)</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>no existe el archivo %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 ocupa más de %2 MiB</translation>
    </message>
    <message>
        <source>the %1 picture cannot be read</source>
        <translation>no se puede leer la imagen %1</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the maker reads at most %3 pixels each way and %4 million in all</source>
        <translation>la imagen mide %1 x %2 píxeles; el creador lee como mucho %3 píxeles en cada sentido y %4 millones en total</translation>
    </message>
    <message>
        <source>the %1 picture is damaged: %2</source>
        <translation>la imagen %1 está dañada: %2</translation>
    </message>
    <message>
        <source>the file is not a picture the maker reads (SVG, PNG or JPEG)</source>
        <translation>el archivo no es una imagen que el creador lea (SVG, PNG o JPEG)</translation>
    </message>
    <message>
        <source>the SVG has no drawing area the maker can use</source>
        <translation>el SVG no tiene ninguna zona de dibujo que el creador pueda usar</translation>
    </message>
    <message>
        <source>the SVG has entities or other declarations in its document type (%1), which the maker does not read</source>
        <translation>el SVG tiene entidades u otras declaraciones en su tipo de documento (%1), que el taller no lee</translation>
    </message>
    <message>
        <source>the picture would take %1 MiB once decoded; the maker decodes at most %2 MiB</source>
        <translation>la imagen ocuparía %1 MiB una vez decodificada; el creador decodifica como mucho %2 MiB</translation>
    </message>
</context>
<context>
    <name>MakerCommands</name>
    <message>
        <source>make: -n %1: there is no language &apos;%2&apos; (the languages are %3)</source>
        <translation>make: -n %1: no existe el idioma «%2» (los idiomas son %3)</translation>
    </message>
    <message>
        <source>make: -n %1 needs a word after the language</source>
        <translation>make: -n %1 necesita una palabra después del idioma</translation>
    </message>
    <message>
        <source>make: %1 needs a value</source>
        <translation>make: %1 necesita un valor</translation>
    </message>
    <message>
        <source>make: --dots takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>make: --dots admite un número de %1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>make: --order is crescendo or decrescendo, not &apos;%1&apos;</source>
        <translation>make: --order es crescendo o decrescendo, no «%1»</translation>
    </message>
    <message>
        <source>make: --level takes 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>make: --level es 1, 2 o 3, no «%1»</translation>
    </message>
    <message>
        <source>make: unknown option &apos;%1&apos;</source>
        <translation>make: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>make: unexpected argument &apos;%1&apos;</source>
        <translation>make: argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>make needs a DRAWING (SVG, PNG or JPEG)</source>
        <translation>make necesita un DIBUJO (SVG, PNG o JPEG)</translation>
    </message>
    <message>
        <source>make needs the object&apos;s name: -n WORD</source>
        <translation>make necesita el nombre del objeto: -n PALABRA</translation>
    </message>
    <message>
        <source>%1: %2 dots</source>
        <translation>%1: %2 puntos</translation>
    </message>
    <message>
        <source>there is no built-in puzzle %1 (1 to %2)</source>
        <translation>no hay ningún juego incluido con el número %1 (de 1 a %2)</translation>
    </message>
    <message>
        <source>dots needs one FILE (or a built-in puzzle&apos;s number)</source>
        <translation>dots necesita un ARCHIVO (o el número de un juego incluido)</translation>
    </message>
    <message>
        <source>worksheet: -o needs a FILE</source>
        <translation>worksheet: -o necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>worksheet: unknown option &apos;%1&apos;</source>
        <translation>worksheet: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>worksheet: unexpected argument &apos;%1&apos;</source>
        <translation>worksheet: argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>worksheet needs a FILE or a built-in puzzle&apos;s number</source>
        <translation>worksheet necesita un ARCHIVO o el número de un juego incluido</translation>
    </message>
    <message>
        <source>Try &apos;plimbora-maker --help&apos; for more information.</source>
        <translation>Pruebe «plimbora-maker --help» para saber más.</translation>
    </message>
    <message>
        <source>check needs at least one FILE</source>
        <translation>check necesita al menos un ARCHIVO</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: correcto</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <translation>%1 necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>export needs a puzzle number from 1 to %1</source>
        <translation>export necesita un número de juego de 1 a %1</translation>
    </message>
    <message>
        <source>export needs -o FILE</source>
        <translation>export necesita -o ARCHIVO</translation>
    </message>
    <message>
        <source>%1: built-in puzzle %2 (%3)</source>
        <translation>%1: juego incluido %2 (%3)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ningún comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido «%1»</translation>
    </message>
    <message>
        <source>booklet: -o needs a FILE</source>
        <translation>booklet: -o necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>booklet: --level takes 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>booklet: --level admite 1, 2 o 3, no «%1»</translation>
    </message>
    <message>
        <source>booklet: unknown option &apos;%1&apos;</source>
        <translation>booklet: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1: %2 (left out of the booklet)</source>
        <translation>%1: %2 (queda fuera del cuaderno)</translation>
    </message>
    <message>
        <source>%1: there is no puzzle file (*.plimbora) in this folder</source>
        <translation>%1: no hay ningún archivo de juego (*.plimbora) en esta carpeta</translation>
    </message>
    <message>
        <source>booklet: there is no puzzle of level %1 among them</source>
        <translation>booklet: ninguno de los juegos es del nivel %1</translation>
    </message>
    <message>
        <source>booklet: there is no puzzle to print</source>
        <translation>booklet: no hay ningún juego que imprimir</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: %2 páginas</translation>
    </message>
    <message>
        <source>make: --count-by takes 1, 2, 5 or 10, not &apos;%1&apos;, and not beside --letters</source>
        <translation>make: --count-by admite 1, 2, 5 o 10, no «%1», y no junto a --letters</translation>
    </message>
    <message>
        <source>make: --letters and --count-by exclude each other</source>
        <translation>make: --letters y --count-by se excluyen</translation>
    </message>
    <message>
        <source>worksheet: --counting takes 1, 2, 5, 10 or letters</source>
        <translation>worksheet: --counting admite 1, 2, 5, 10 o letters</translation>
    </message>
    <message>
        <source>worksheet: %1 has %2 dots, more than the alphabet&apos;s %3 letters</source>
        <translation>worksheet: %1 tiene %2 puntos, más que las %3 letras del alfabeto</translation>
    </message>
    <message>
        <source>booklet: --counting takes 1, 2, 5, 10 or letters</source>
        <translation>booklet: --counting admite 1, 2, 5, 10 o letters</translation>
    </message>
    <message>
        <source>booklet: %1 has %2 dots, more than the alphabet&apos;s %3 letters; left out</source>
        <translation>booklet: %1 tiene %2 puntos, más que las %3 letras del alfabeto; se deja fuera</translation>
    </message>
    <message>
        <source>Usage: plimbora-maker COMMAND [ARGUMENT]...
Makes and checks puzzle files (.plimbora) for the join-the-dots game Plimbora?.
Without a command it opens its window, which needs a display; the commands
need none.

Commands:
  check FILE...       check that each FILE is a puzzle the game can play;
                      print one line for each bad one, saying what is wrong,
                      and the answers each good one has in each language
  export N -o FILE    write the game&apos;s built-in puzzle N (1 to 11) to FILE
  make DRAWING -n WORD [-n WORD]... [--dots N] [--order crescendo|decrescendo]
       [--level L] [--count-by N | --letters] [-o FILE]
                      make a puzzle from a drawing (SVG, PNG or JPEG): dots on
                      the outline of its largest figure, N from 8 to 50 (chosen
                      from the figure if not given), the words as answers;
                      -n LANG:WORD is an answer in one language only (it, en,
                      fr, de, es), e.g. -n en:house -n fr:maison; L is the
                      children it suits: 1 (about 4 and 5 years), 2 (6 and 7)
                      or 3 (8 and older), told by the dots if not given;
                      --count-by N (2, 5 or 10) or --letters: the dots show
                      their numbers times N, or letters, whatever the
                      classroom&apos;s counting (in letters at most 21 dots)
  dots FILE|N         print a puzzle&apos;s dot labels as JSON (pixels at scale 1)
  worksheet FILE|N [--counting M] [-o OUT.pdf]
                      print a puzzle on A4 (or Letter) paper as a PDF; its
                      numbers count by M (1, 2, 5 or 10) or are letters
                      (letters), where the puzzle has no counting of its own
  booklet [--level N] [--counting M] [-o OUT.pdf] [FILE|N|FOLDER]...
                      print many puzzles as one PDF: a cover, a worksheet for
                      each, and their answers for the teacher; a FOLDER gives
                      its puzzle files, no argument every puzzle the game
                      draws from under its settings; --level N keeps those
                      of level N (1 to 3); --counting M as for worksheet

Options:
      --help     show this help and exit
      --version  show the version and exit

Exit status: 0 if all went well, 1 if a file is bad or cannot be written,
2 if the command line is wrong.
Report bugs at &lt;https://github.com/plimbora/plimbora/issues&gt;.
</source>
        <translation>Uso: plimbora-maker COMANDO [ARGUMENTO]...
Crea y comprueba archivos de juegos (.plimbora) para Plimbora?, el juego de
unir los puntos. Sin comando abre su ventana, que necesita una pantalla; los
comandos no la necesitan.

Comandos:
  check ARCHIVO...    comprueba que cada ARCHIVO es un juego que Plimbora?
                      puede jugar; escribe una línea por cada archivo malo,
                      que dice qué falla, y las respuestas de cada archivo
                      bueno en cada idioma
  export N -o ARCHIVO
                      escribe el juego incluido número N (1 a 11) en ARCHIVO
  make DIBUJO -n PALABRA [-n PALABRA]... [--dots N] [--order crescendo|decrescendo]
       [--level L] [--count-by N | --letters] [-o ARCHIVO]
                      crea un juego a partir de un dibujo (SVG, PNG o JPEG):
                      puntos sobre el contorno de su figura más grande, N de 8
                      a 50 (elegido según la figura si no se da), las palabras
                      como respuestas; -n IDIOMA:PALABRA es una respuesta en
                      un solo idioma (it, en, fr, de, es), por ejemplo
                      -n en:house -n es:casa; L son los niños para los que
                      sirve: 1 (hacia 4 y 5 años), 2 (6 y 7) o 3 (8 y más),
                      según los puntos si no se da;
                      --count-by N (2, 5 o 10) o --letters: los puntos
                      muestran su número por N, o letras, sea cual sea la
                      cuenta de la clase (con letras, 21 puntos como máximo)
  dots ARCHIVO|N      escribe las etiquetas de los puntos de un juego en JSON
                      (píxeles a escala 1)
  worksheet ARCHIVO|N [--counting M] [-o SALIDA.pdf]
                      imprime un juego en papel A4 (o Letter) como PDF; sus números
                      cuentan de M en M (1, 2, 5 o 10) o son letras (letters),
                      si el puzle no tiene su propia cuenta
  booklet [--level N] [--counting M] [-o SALIDA.pdf] [ARCHIVO|N|CARPETA]...
                      imprime muchos juegos en un solo PDF: una portada, una
                      ficha para cada uno y sus soluciones para el docente;
                      una CARPETA da sus archivos de juego, sin argumento
                      todos los juegos entre los que elige el juego según
                      sus ajustes; --level N deja los del nivel N (1 a 3); --counting M como en worksheet

Opciones:
      --help     muestra esta ayuda y sale
      --version  muestra la versión y sale

Estado de salida: 0 si todo ha ido bien, 1 si un archivo es malo o no se
puede escribir, 2 si la línea de comandos es incorrecta.
Informe de los errores en &lt;https://github.com/plimbora/plimbora/issues&gt;.
</translation>
    </message>
</context>
<context>
    <name>MakerWindow</name>
    <message>
        <source>Parole della risposta</source>
        <translation>Palabras de la respuesta</translation>
    </message>
    <message>
        <source>la risposta, poi altre parole giuste</source>
        <translation>la respuesta y luego otras palabras correctas</translation>
    </message>
    <message>
        <source>Altre &amp;lingue</source>
        <translation>Otros idio&amp;mas</translation>
    </message>
    <message>
        <source>Le parole della risposta in ogni lingua</source>
        <translation>Las palabras de la respuesta en cada idioma</translation>
    </message>
    <message>
        <source>Parole della risposta: %1</source>
        <translation>Palabras de la respuesta: %1</translation>
    </message>
    <message>
        <source>le parole di questa lingua</source>
        <translation>las palabras en este idioma</translation>
    </message>
    <message>
        <source>Altre lingue</source>
        <translation>Otros idiomas</translation>
    </message>
    <message>
        <source>Plimbora? – crea un puzzle</source>
        <translation>Plimbora? – crear un juego</translation>
    </message>
    <message>
        <source>Crea un puzzle</source>
        <translation>Crear un juego</translation>
    </message>
    <message>
        <source>Puzzle del gioco</source>
        <translation>Juegos incluidos</translation>
    </message>
    <message>
        <source>Puzzle del &amp;gioco:</source>
        <translation>&amp;Juegos incluidos:</translation>
    </message>
    <message>
        <source>&amp;Nuovo puzzle da un disegno…</source>
        <translation>&amp;Nuevo juego a partir de un dibujo…</translation>
    </message>
    <message>
        <source>Nuovo puzzle da un disegno</source>
        <translation>Nuevo juego a partir de un dibujo</translation>
    </message>
    <message>
        <source>Anteprima del puzzle</source>
        <translation>Vista previa del juego</translation>
    </message>
    <message>
        <source>Scegli un puzzle o apri un disegno.</source>
        <translation>Elige un juego o abre un dibujo.</translation>
    </message>
    <message>
        <source>Numero dei puntini</source>
        <translation>Número de puntos</translation>
    </message>
    <message>
        <source>crescendo</source>
        <translation>creciente</translation>
    </message>
    <message>
        <source>decrescendo</source>
        <translation>decreciente</translation>
    </message>
    <message>
        <source>Ordine dei numeri</source>
        <translation>Orden de los números</translation>
    </message>
    <message>
        <source>&amp;Puntini:</source>
        <translation>&amp;Puntos:</translation>
    </message>
    <message>
        <source>&amp;Ordine:</source>
        <translation>&amp;Orden:</translation>
    </message>
    <message>
        <source>&amp;Risposta:</source>
        <translation>&amp;Respuesta:</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Pro&amp;va</source>
        <translation>Pro&amp;bar</translation>
    </message>
    <message>
        <source>Prova</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Pagine</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Cr&amp;ea un puzzle</source>
        <translation>&amp;Crear un juego</translation>
    </message>
    <message>
        <source>&amp;Classe</source>
        <translation>C&amp;lase</translation>
    </message>
    <message>
        <source>%1 (non valido)</source>
        <translation>%1 (no válido)</translation>
    </message>
    <message>
        <source>Non si può aprire «%1»: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Un puzzle del gioco.</source>
        <translation>Un juego incluido.</translation>
    </message>
    <message>
        <source>Disegni (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Dibujos (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Non si può usare il disegno «%1»: %2</source>
        <translation>No se puede usar el dibujo «%1»: %2</translation>
    </message>
    <message>
        <source>Non si può fare un puzzle di «%1»: %2</source>
        <translation>No se puede hacer un juego con «%1»: %2</translation>
    </message>
    <message>
        <source>Troppi puntini per questo disegno: %1</source>
        <translation>Demasiados puntos para este dibujo: %1</translation>
    </message>
    <message>
        <source>%1 puntini.</source>
        <translation>%1 puntos.</translation>
    </message>
    <message>
        <source>I puntini seguono il contorno meno da vicino del dovuto: il disegno è troppo fine o intricato per tanti puntini.</source>
        <translation>Los puntos siguen el contorno con menos precisión de la debida: el dibujo es demasiado fino o enredado para tantos puntos.</translation>
    </message>
    <message>
        <source>Scrivi la risposta prima di salvare: il nome dell&apos;oggetto.</source>
        <translation>Escribe la respuesta antes de guardar: el nombre del objeto.</translation>
    </message>
    <message>
        <source>Non si può salvare il puzzle: %1</source>
        <translation>No se puede guardar el juego: %1</translation>
    </message>
    <message>
        <source>Non si può creare la cartella «%1».</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Non si può scrivere nella cartella «%1».</source>
        <translation>No se puede escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>Non si può salvare il puzzle nella cartella «%1».</source>
        <translation>No se puede guardar el juego en la carpeta «%1».</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Il gioco «plimbora» non è installato.</source>
        <translation>El juego «plimbora» no está instalado.</translation>
    </message>
    <message>
        <source>Non si può provare il puzzle: %1</source>
        <translation>No se puede probar el juego: %1</translation>
    </message>
    <message>
        <source>Non si può avviare il gioco «%1».</source>
        <translation>No se puede abrir el juego «%1».</translation>
    </message>
    <message>
        <source>Stampa la scheda</source>
        <translation>Imprimir la ficha</translation>
    </message>
    <message>
        <source>Non si può stampare la scheda.</source>
        <translation>No se puede imprimir la ficha.</translation>
    </message>
    <message>
        <source>Il puzzle fatto da «%1» non è salvato. Salvarlo?</source>
        <translation>El juego hecho con «%1» no está guardado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>Non salvare</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 · livello %2</source>
        <translation>%1 · nivel %2</translation>
    </message>
    <message>
        <source>Libretto</source>
        <translation>Cuaderno</translation>
    </message>
    <message>
        <source>Un libretto da stampare, in PDF: i puzzle scelti nell&apos;elenco (con Ctrl o Maiusc), o tutti, con le soluzioni in fondo</source>
        <translation>Un cuaderno para imprimir, en PDF: los juegos elegidos en la lista (con Ctrl o Mayús), o todos, con las soluciones al final</translation>
    </message>
    <message>
        <source>Non si può salvare il libretto «%1»: %2</source>
        <translation>No se puede guardar el cuaderno «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>Libretto di %n puzzle salvato in %1.</source>
        <translation>
            <numerusform>Cuaderno de %n juego guardado en %1.</numerusform>
            <numerusform>Cuaderno de %n juegos guardado en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>libretto-plimbora.pdf</source>
        <translation>cuaderno-plimbora.pdf</translation>
    </message>
    <message>
        <source>Salva il libretto</source>
        <translation>Guardar el cuaderno</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Li&amp;bretto…</source>
        <translation>C&amp;uaderno…</translation>
    </message>
    <message>
        <source>Nessuno dei puzzle scelti si può aprire: il libretto non è salvato.</source>
        <translation>No se puede abrir ninguno de los juegos elegidos: el cuaderno no se guarda.</translation>
    </message>
    <message>
        <source>Non si può aprire: %1.</source>
        <translation>No se puede abrir este archivo: %1.</translation>
    </message>
    <message>
        <source>Non si possono aprire: %1.</source>
        <translation>No se pueden abrir estos archivos: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Non si possono aprire: %1 e altri %n.</source>
        <translation>
            <numerusform>No se pueden abrir estos archivos: %1 y %n más.</numerusform>
            <numerusform>No se pueden abrir estos archivos: %1 y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a file&apos;s name in the status line</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <source>the number of dots must be from %1 to %2</source>
        <translation>el número de puntos debe ir de %1 a %2</translation>
    </message>
    <message>
        <source>the drawing is blank: it has no ink to make a figure of</source>
        <translation>el dibujo está en blanco: no tiene trazos con los que hacer una figura</translation>
    </message>
    <message>
        <source>the drawing&apos;s largest piece of ink is too small to make a figure of</source>
        <translation>el trazo más grande del dibujo es demasiado pequeño para hacer una figura</translation>
    </message>
    <message>
        <source>the drawing&apos;s figure is too small a part of its canvas to fit the board</source>
        <translation>la figura ocupa una parte demasiado pequeña de su lienzo para llenar el tablero</translation>
    </message>
    <message>
        <source>the figure has room for only %1 dots a child can hit, not %2; ask for fewer with --dots</source>
        <translation>la figura solo tiene sitio para %1 puntos que un niño pueda tocar, no %2; pide menos con --dots</translation>
    </message>
    <message>
        <source>the figure has room for only %1 dots a child can hit; a puzzle needs %2</source>
        <translation>la figura solo tiene sitio para %1 puntos que un niño pueda tocar; un juego necesita %2</translation>
    </message>
    <message>
        <source>the dots follow the outline only to within %1 % (path) and %2 % (outline) of its size, not 2 % and 4 %: it is too intricate or too thin for %3 dots a child can hit</source>
        <translation>los puntos siguen el contorno solo con un margen del %1 % (recorrido) y del %2 % (contorno) de su tamaño, no del 2 % y el 4 %: es demasiado enredado o demasiado fino para %3 puntos que un niño pueda tocar</translation>
    </message>
    <message>
        <source>in letters a puzzle has at most %1 dots, not %2</source>
        <translation>con letras un puzle tiene como máximo %1 puntos, no %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Plimbora?</source>
        <translation>Plimbora?</translation>
    </message>
    <message>
        <source>Il nome dell&apos;oggetto è ...</source>
        <translation>Se llama ...</translation>
    </message>
    <message>
        <source>the PDF cannot be drawn</source>
        <translation>no se puede dibujar el PDF</translation>
    </message>
</context>
</TS>
