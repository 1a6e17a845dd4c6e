<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>unito</source>
        <translation>joined</translation>
    </message>
    <message>
        <source>il prossimo</source>
        <translation>next</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Risposta giusta: %1</source>
        <translation>Right answer: %1</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>puzzles=%1: no puzzle file (*%2) there; the built-in puzzles are drawn</source>
        <translation>puzzles=%1: no puzzle file (*%2) there; the built-in puzzles are drawn</translation>
    </message>
    <message>
        <source>start=%1: %2; ignored</source>
        <translation>start=%1: %2; ignored</translation>
    </message>
    <message>
        <source>start=%1: there are %2 built-in puzzles; ignored</source>
        <translation>start=%1: there are %2 built-in puzzles; ignored</translation>
    </message>
    <message>
        <source>%1: puzzles=%2: no puzzle file there; the built-in puzzles are drawn</source>
        <translation>%1: puzzles=%2: no puzzle file there; the built-in puzzles are drawn</translation>
    </message>
    <message>
        <source>desktop: %1</source>
        <translation>desktop: %1</translation>
    </message>
    <message>
        <source>No problems.</source>
        <translation>No problems.</translation>
    </message>
    <message>
        <source>1 problem; the game starts all the same, without it.</source>
        <translation>1 problem; the game starts all the same, without it.</translation>
    </message>
    <message>
        <source>%1 problems; the game starts all the same, without them.</source>
        <translation>%1 problems; the game starts all the same, without them.</translation>
    </message>
    <message>
        <source>Settings files read (weakest first):</source>
        <translation>Settings files read (weakest first):</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Settings in effect:</source>
        <translation>Settings in effect:</translation>
    </message>
    <message>
        <source>%1: level=%2: no puzzle of that level; all of them are drawn</source>
        <translation>%1: level=%2: no puzzle of that level; all of them are drawn</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>built-in %1</source>
        <translation>built-in %1</translation>
    </message>
    <message>
        <source>The next-puzzle button draws among these %1 puzzles:</source>
        <translation>The next-puzzle button draws among these %1 puzzles:</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Files left out:</translation>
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
        <translation>Usage: plimbora [OPTION]... [FILE]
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
</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>level %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>cannot connect to the Wayland display %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (Debian package qt6-wayland)</source>
        <translation>Qt&apos;s Wayland platform plugin is not installed (Debian package qt6-wayland)</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>cannot connect to the X display %1</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for Wayland, but WAYLAND_DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM asks for Wayland, but WAYLAND_DISPLAY is not set</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for X11, but DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM asks for X11, but DISPLAY is not set</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, and %2</translation>
    </message>
    <message>
        <source>no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Non si può giocare con il file «%1»:</source>
        <translation>You cannot play with the file “%1”:</translation>
    </message>
</context>
<context>
    <name>PuzzleFileError</name>
    <message>
        <source>è un gioco valido</source>
        <translation>is a good puzzle</translation>
    </message>
    <message>
        <source>non si può leggere: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>è troppo grande (%1 byte); un gioco può essere al massimo di %2 byte</source>
        <translation>is too big (%1 bytes); a puzzle file may hold at most %2 bytes</translation>
    </message>
    <message>
        <source>non è un gioco di Plimbora</source>
        <translation>is not a Plimbora puzzle file</translation>
    </message>
    <message>
        <source>è rovinato o incompleto</source>
        <translation>is damaged or cut short</translation>
    </message>
    <message>
        <source>è fatto per un Plimbora più nuovo (formato %1; questo legge al massimo il formato %2)</source>
        <translation>was made for a newer Plimbora (format %1; this one reads format %2 at most)</translation>
    </message>
    <message>
        <source>contiene %1 parti; un gioco ne contiene al massimo %2</source>
        <translation>holds %1 parts; a puzzle file holds at most %2</translation>
    </message>
    <message>
        <source>manca della sua parte &quot;%1&quot;</source>
        <translation>lacks its part &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ha una parte &quot;%1&quot; più grande di %2 byte una volta estratta</source>
        <translation>has a part &quot;%1&quot; larger than %2 bytes once unpacked</translation>
    </message>
    <message>
        <source>ha una descrizione (manifest.json) illeggibile: %1</source>
        <translation>has a description (manifest.json) that cannot be read: %1</translation>
    </message>
    <message>
        <source>non indica &quot;%1&quot;</source>
        <translation>does not give &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ha &quot;%1&quot; sbagliato: deve essere %2</source>
        <translation>has a wrong &quot;%1&quot;: it must be %2</translation>
    </message>
    <message>
        <source>ha %1 punti; un gioco ne vuole almeno %2</source>
        <translation>has %1 dots; a puzzle needs at least %2</translation>
    </message>
    <message>
        <source>ha %1 punti; un gioco ne può avere al massimo %2</source>
        <translation>has %1 dots; a puzzle may have at most %2</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; una posizione che non è un numero intero di twip</source>
        <translation>has a place in &quot;%1&quot; that is not a whole number of twips</translation>
    </message>
    <message>
        <source>mette &quot;%1&quot; fuori dalla finestra (%2 x %3 twip)</source>
        <translation>puts &quot;%1&quot; outside the window (%2 x %3 twips)</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; un testo più lungo di %2 caratteri</source>
        <translation>has a text in &quot;%1&quot; longer than %2 characters</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; un testo vuoto, con spazi all&apos;inizio o alla fine, o con caratteri di controllo</source>
        <translation>has a text in &quot;%1&quot; that is empty, starts or ends with a blank, or holds a control character</translation>
    </message>
    <message>
        <source>non indica la parola da indovinare</source>
        <translation>gives no answer word</translation>
    </message>
    <message>
        <source>indica %1 parole da indovinare; al massimo se ne ammettono %2</source>
        <translation>gives %1 answer words; at most %2 are allowed</translation>
    </message>
    <message>
        <source>ha %1 linee fisse; al massimo se ne ammettono %2</source>
        <translation>has %1 fixed lines; at most %2 are allowed</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che non è né un PNG né un SVG leggibile</source>
        <translation>has a picture &quot;%1&quot; that is neither a readable PNG nor a readable SVG</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; di %2 x %3 pixel; al massimo se ne ammettono %4 x %4</source>
        <translation>has a picture &quot;%1&quot; of %2 x %3 pixels; at most %4 x %4 are allowed</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che rimanda ad altri file o indirizzi web, che il gioco non segue</source>
        <translation>has a picture &quot;%1&quot; that refers to other files or web addresses, which the game does not follow</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; annidata oltre %2 livelli o con più di %3 elementi</source>
        <translation>has a picture &quot;%1&quot; nested deeper than %2 levels or with more than %3 elements</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che il gioco non disegna: costerebbe troppo tempo o memoria</source>
        <translation>has a picture &quot;%1&quot; that the game will not draw: it would cost too much time or memory</translation>
    </message>
    <message>
        <source>non si può scrivere: %1</source>
        <translation>cannot be written: %1</translation>
    </message>
    <message>
        <source>un numero intero da 1 in su</source>
        <translation>a whole number from 1</translation>
    </message>
    <message>
        <source>un gruppo di campi con nome { ... }</source>
        <translation>a group of named fields { ... }</translation>
    </message>
    <message>
        <source>un elenco [ ... ]</source>
        <translation>a list [ ... ]</translation>
    </message>
    <message>
        <source>un testo tra virgolette</source>
        <translation>a text in quotes</translation>
    </message>
    <message>
        <source>true o false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>&quot;crescendo&quot; o &quot;decrescendo&quot;</source>
        <translation>&quot;crescendo&quot; or &quot;decrescendo&quot;</translation>
    </message>
    <message>
        <source>una posizione [sinistra, alto] in twip</source>
        <translation>a place [left, top] in twips</translation>
    </message>
    <message>
        <source>una linea [x1, y1, x2, y2] in twip</source>
        <translation>a line [x1, y1, x2, y2] in twips</translation>
    </message>
    <message>
        <source>un rettangolo [sinistra, alto, larghezza, altezza] in twip, non vuoto</source>
        <translation>a rectangle [left, top, width, height] in twips, not empty</translation>
    </message>
    <message>
        <source>una dimensione [larghezza, altezza] in pixel, da 1 a 4096 ciascuna</source>
        <translation>a size [width, height] in pixels, from 1 to 4096 each</translation>
    </message>
    <message>
        <source>il nome di un&apos;immagine nel file, che finisce in .svg o .png</source>
        <translation>the name of a picture in the file, ending in .svg or .png</translation>
    </message>
    <message>
        <source>un gruppo di codici di lingua (&quot;en&quot;, &quot;fr&quot;, ...), al massimo 32</source>
        <translation>a group of language codes (&quot;en&quot;, &quot;fr&quot;, ...), at most 32</translation>
    </message>
    <message>
        <source>un elenco da 1 a 16 parole</source>
        <translation>a list of 1 to 16 words</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; con entità o altre dichiarazioni nel tipo di documento, che il gioco non legge</source>
        <translation>has a picture &quot;%1&quot; with entities or other declarations in its document type, which the game does not read</translation>
    </message>
    <message>
        <source>1, 2 o 3</source>
        <translation>1, 2 or 3</translation>
    </message>
</context>
<context>
    <name>PuzzleLibrary</name>
    <message>
        <source>hidden by %1, which has the same name</source>
        <translation>hidden by %1, which has the same name</translation>
    </message>
    <message>
        <source>more than %1 puzzle files; this one is left out</source>
        <translation>more than %1 puzzle files; this one is left out</translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message>
        <source>Puntini</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>crescendo</source>
        <translation>counting up</translation>
    </message>
    <message>
        <source>decrescendo</source>
        <translation>counting down</translation>
    </message>
    <message>
        <source>Do la soluzione</source>
        <translation>I know it!</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Un&apos;altra figura</source>
        <translation>Another picture</translation>
    </message>
    <message>
        <source>Sbircia il disegno</source>
        <translation>Peek at the picture</translation>
    </message>
    <message>
        <source>Il nome dell&apos;oggetto è ...</source>
        <translation>This thing is called ...</translation>
    </message>
    <message>
        <source>CANCELLA</source>
        <translation>ERASE</translation>
    </message>
    <message>
        <source>Figura completa</source>
        <translation>The picture is done!</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>command line</translation>
    </message>
    <message>
        <source>%1: not true or false; ignored</source>
        <translation>%1: not true or false; ignored</translation>
    </message>
    <message>
        <source>%1 has no value; ignored</source>
        <translation>%1 has no value; ignored</translation>
    </message>
    <message>
        <source>%1: not builtin, files or all, and no folder %2; ignored</source>
        <translation>%1: not builtin, files or all, and no folder %2; ignored</translation>
    </message>
    <message>
        <source>%1: puzzles are numbered from 1; ignored</source>
        <translation>%1: puzzles are numbered from 1; ignored</translation>
    </message>
    <message>
        <source>%1: not a puzzle number, and no file %2; ignored</source>
        <translation>%1: not a puzzle number, and no file %2; ignored</translation>
    </message>
    <message>
        <source>%1: not one of %2; ignored</source>
        <translation>%1: not one of %2; ignored</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; ignored</source>
        <translation>unknown key &quot;%1&quot;; ignored</translation>
    </message>
    <message>
        <source>unknown section [%1]; its keys are ignored (keys stand at the top of the file, or under [General])</source>
        <translation>unknown section [%1]; its keys are ignored (keys stand at the top of the file, or under [General])</translation>
    </message>
    <message>
        <source>not a key=value line</source>
        <translation>not a key=value line</translation>
    </message>
    <message>
        <source>%1 given again (first at line %2); this line counts</source>
        <translation>%1 given again (first at line %2); this line counts</translation>
    </message>
    <message>
        <source>%1 more lines that are not key=value; not an INI file?</source>
        <translation>%1 more lines that are not key=value; not an INI file?</translation>
    </message>
    <message>
        <source>a folder, not a settings file; ignored</source>
        <translation>a folder, not a settings file; ignored</translation>
    </message>
    <message>
        <source>a link to nothing; ignored</source>
        <translation>a link to nothing; ignored</translation>
    </message>
    <message>
        <source>not a plain file; ignored</source>
        <translation>not a plain file; ignored</translation>
    </message>
    <message>
        <source>larger than %1 KiB, not a settings file; ignored</source>
        <translation>larger than %1 KiB, not a settings file; ignored</translation>
    </message>
    <message>
        <source>cannot be read (%1); ignored</source>
        <translation>cannot be read (%1); ignored</translation>
    </message>
    <message>
        <source>not a text file, so not an INI file; ignored</source>
        <translation>not a text file, so not an INI file; ignored</translation>
    </message>
    <message>
        <source>cannot be read; ignored</source>
        <translation>cannot be read; ignored</translation>
    </message>
    <message>
        <source>not an INI file as a whole; what could be read is used</source>
        <translation>not an INI file as a whole; what could be read is used</translation>
    </message>
    <message>
        <source> (keys are lower case: %1)</source>
        <translation> (keys are lower case: %1)</translation>
    </message>
    <message>
        <source>%1 has several values, separated by commas; one is wanted (a path with a comma goes in double quotes); ignored</source>
        <translation>%1 has several values, separated by commas; one is wanted (a path with a comma goes in double quotes); ignored</translation>
    </message>
    <message>
        <source>%1 takes no value; ignored</source>
        <translation>%1 takes no value; ignored</translation>
    </message>
    <message>
        <source>builtin, files, all or a folder</source>
        <translation>builtin, files, all or a folder</translation>
    </message>
    <message>
        <source>a puzzle number or a puzzle file</source>
        <translation>a puzzle number or a puzzle file</translation>
    </message>
    <message>
        <source>a language: %1</source>
        <translation>a language: %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>%1: not 1, 2, 3 or all; ignored</source>
        <translation>%1: not 1, 2, 3 or all; ignored</translation>
    </message>
    <message>
        <source>1, 2, 3 or all</source>
        <translation>1, 2, 3 or all</translation>
    </message>
</context>
</TS>
