<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>unito</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>il prossimo</source>
        <translation>der nächste</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Risposta giusta: %1</source>
        <translation>Richtig: %1</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>puzzles=%1: no puzzle file (*%2) there; the built-in puzzles are drawn</source>
        <translation>puzzles=%1: dort ist keine Spieldatei (*%2); die eingebauten Spiele werden gezogen</translation>
    </message>
    <message>
        <source>start=%1: %2; ignored</source>
        <translation>start=%1: %2; übergangen</translation>
    </message>
    <message>
        <source>start=%1: there are %2 built-in puzzles; ignored</source>
        <translation>start=%1: es gibt %2 eingebaute Spiele; übergangen</translation>
    </message>
    <message>
        <source>%1: puzzles=%2: no puzzle file there; the built-in puzzles are drawn</source>
        <translation>%1: puzzles=%2: dort ist keine Spieldatei; die eingebauten Spiele werden gezogen</translation>
    </message>
    <message>
        <source>desktop: %1</source>
        <translation>Desktop: %1</translation>
    </message>
    <message>
        <source>No problems.</source>
        <translation>Keine Probleme.</translation>
    </message>
    <message>
        <source>1 problem; the game starts all the same, without it.</source>
        <translation>1 Problem; das Spiel startet trotzdem, ohne diese Einstellung.</translation>
    </message>
    <message>
        <source>%1 problems; the game starts all the same, without them.</source>
        <translation>%1 Probleme; das Spiel startet trotzdem, ohne diese Einstellungen.</translation>
    </message>
    <message>
        <source>Settings files read (weakest first):</source>
        <translation>Gelesene Einstellungsdateien (die schwächste zuerst):</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Settings in effect:</source>
        <translation>Geltende Einstellungen:</translation>
    </message>
    <message>
        <source>%1: level=%2: no puzzle of that level; all of them are drawn</source>
        <translation>%1: level=%2: kein Spiel dieser Stufe; alle werden gezogen</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>built-in %1</source>
        <translation>eingebaut %1</translation>
    </message>
    <message>
        <source>The next-puzzle button draws among these %1 puzzles:</source>
        <translation>Der Knopf für das nächste Spiel zieht aus diesen %1 Spielen:</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Ausgelassene Dateien:</translation>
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
        <translation>Aufruf: plimbora [OPTION]... [DATEI]
Ein Punkt-zu-Punkt-Spiel für Kinder: Klicke die Punkte der Reihe nach an und
schreib dann den Namen des Dings, das erscheint.

Neben seinen elf Spielen spielt das Spiel jede Spieldatei (*.plimbora) in
plimbora/puzzles unter $XDG_DATA_HOME (~/.local/share) und in jedem Ordner von
$XDG_DATA_DIRS (/usr/local/share:/usr/share). DATEI ist eine Spieldatei, die
zuerst gespielt wird; der Knopf für das nächste Spiel zieht dann aus allen.

      --list            die Spiele auflisten, die das Spiel ziehen kann, und die
                        ausgelassenen Dateien mit Grund, dann beenden
      --help            diese Hilfe zeigen und beenden
      --version         die Version zeigen und beenden
      --check-settings  jedes Problem der Einstellungen und die geltenden
                        Einstellungen zeigen und beenden: Status 0, wenn alles
                        in Ordnung ist, sonst 1

Einstellungen für eine Klasse (alle vorgegeben aus):
      --fullscreen      den ganzen Bildschirm bedecken, auch die Leisten
      --noquit          Schließknopf und Alt+F4 tun nichts;
                        Umschalt+Strg+Esc beendet das Spiel
      --nosound         keinerlei Ton
      --puzzles WELCHE  die Spiele, aus denen gezogen wird: builtin, files,
                        all (Vorgabe) oder ein Ordner mit Spieldateien
      --start N|DATEI   das erste Spiel: eingebaut 1 bis 11 (Vorgabe 1) oder
                        eine Spieldatei; DATEI kommt, wenn angegeben, zuerst
      --language CODE   die Sprache des Spiels: it, en, fr, de oder es
                        (Vorgabe: die des Desktops, sonst Italienisch)
      --level N         nur Rätsel der Stufe N ziehen: 1 (etwa 4 und 5 Jahre),
                        2 (6 und 7), 3 (ab 8), oder all (Vorgabe)

Hilfen für die Jüngsten (alle ohne Angabe aus):
      --guide           ein Ring markiert die Zahl des nächsten Punkts
      --answer WIE      wie das Kind den Gegenstand nennt: tippen (Vorgabe)
                        oder sein Bild unter dreien wählen (pictures)
      --voice           die Zahlen und den Namen des Gegenstands laut sagen,
                        über den Sprachdienst des Desktops (speech-dispatcher)

Dieselben Einstellungen können in einer INI-Datei stehen, ein Schlüssel=Wert
pro Zeile:
  fullscreen=true  noquit=true  sound=false  puzzles=WELCHE  start=N|DATEI
  language=CODE  level=N  guide=true  answer=type|pictures  voice=true
gelesen, die schwächste zuerst, aus:
  plimbora/plimbora.conf in jedem Ordner von $XDG_CONFIG_DIRS (Vorgabe
  /etc/xdg): /etc/xdg/plimbora/plimbora.conf, für alle Benutzer;
  $XDG_CONFIG_HOME/plimbora/plimbora.conf (Vorgabe ~/.config):
    ~/.config/plimbora/plimbora.conf, für einen Benutzer;
dann die Optionen oben. Eine Einstellung, die nicht gelesen werden kann, wird
auf der Fehlerausgabe gemeldet und ausgelassen; das Spiel startet trotzdem.

Jede andere Option wird übergangen.
Fehler bitte an &lt;https://github.com/plimbora/plimbora/issues&gt; melden.
</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Stufe %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>keine Verbindung zur Wayland-Anzeige %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (Debian package qt6-wayland)</source>
        <translation>das Wayland-Modul von Qt ist nicht installiert (Debian-Paket qt6-wayland)</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>keine Verbindung zur X-Anzeige %1</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for Wayland, but WAYLAND_DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM verlangt Wayland, aber WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for X11, but DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM verlangt X11, aber DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Non si può giocare con il file «%1»:</source>
        <translation>Mit der Datei „%1“ kann man nicht spielen:</translation>
    </message>
</context>
<context>
    <name>PuzzleFileError</name>
    <message>
        <source>è un gioco valido</source>
        <translation>ist ein gutes Spiel</translation>
    </message>
    <message>
        <source>non si può leggere: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>è troppo grande (%1 byte); un gioco può essere al massimo di %2 byte</source>
        <translation>ist zu groß (%1 Byte); ein Spiel hat höchstens %2 Byte</translation>
    </message>
    <message>
        <source>non è un gioco di Plimbora</source>
        <translation>ist kein Plimbora-Spiel</translation>
    </message>
    <message>
        <source>è rovinato o incompleto</source>
        <translation>ist kaputt oder unvollständig</translation>
    </message>
    <message>
        <source>è fatto per un Plimbora più nuovo (formato %1; questo legge al massimo il formato %2)</source>
        <translation>ist für ein neueres Plimbora gemacht (Format %1; dieses liest höchstens Format %2)</translation>
    </message>
    <message>
        <source>contiene %1 parti; un gioco ne contiene al massimo %2</source>
        <translation>hat %1 Teile; ein Spiel hat höchstens %2</translation>
    </message>
    <message>
        <source>manca della sua parte &quot;%1&quot;</source>
        <translation>hat seinen Teil &quot;%1&quot; nicht</translation>
    </message>
    <message>
        <source>ha una parte &quot;%1&quot; più grande di %2 byte una volta estratta</source>
        <translation>hat einen Teil &quot;%1&quot;, der entpackt größer als %2 Byte ist</translation>
    </message>
    <message>
        <source>ha una descrizione (manifest.json) illeggibile: %1</source>
        <translation>hat eine unlesbare Beschreibung (manifest.json): %1</translation>
    </message>
    <message>
        <source>non indica &quot;%1&quot;</source>
        <translation>gibt &quot;%1&quot; nicht an</translation>
    </message>
    <message>
        <source>ha &quot;%1&quot; sbagliato: deve essere %2</source>
        <translation>hat ein falsches &quot;%1&quot;: es muss %2 sein</translation>
    </message>
    <message>
        <source>ha %1 punti; un gioco ne vuole almeno %2</source>
        <translation>hat %1 Punkte; ein Spiel braucht mindestens %2</translation>
    </message>
    <message>
        <source>ha %1 punti; un gioco ne può avere al massimo %2</source>
        <translation>hat %1 Punkte; ein Spiel darf höchstens %2 haben</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; una posizione che non è un numero intero di twip</source>
        <translation>hat in &quot;%1&quot; eine Stelle, die keine ganze Zahl von Twips ist</translation>
    </message>
    <message>
        <source>mette &quot;%1&quot; fuori dalla finestra (%2 x %3 twip)</source>
        <translation>setzt &quot;%1&quot; außerhalb des Fensters (%2 x %3 Twips)</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; un testo più lungo di %2 caratteri</source>
        <translation>hat in &quot;%1&quot; einen Text mit mehr als %2 Zeichen</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; un testo vuoto, con spazi all&apos;inizio o alla fine, o con caratteri di controllo</source>
        <translation>hat in &quot;%1&quot; einen Text, der leer ist, mit einem Leerzeichen beginnt oder endet oder Steuerzeichen enthält</translation>
    </message>
    <message>
        <source>non indica la parola da indovinare</source>
        <translation>gibt kein Lösungswort an</translation>
    </message>
    <message>
        <source>indica %1 parole da indovinare; al massimo se ne ammettono %2</source>
        <translation>gibt %1 Lösungswörter an; höchstens %2 sind erlaubt</translation>
    </message>
    <message>
        <source>ha %1 linee fisse; al massimo se ne ammettono %2</source>
        <translation>hat %1 feste Linien; höchstens %2 sind erlaubt</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che non è né un PNG né un SVG leggibile</source>
        <translation>hat ein Bild &quot;%1&quot;, das weder ein lesbares PNG noch ein lesbares SVG ist</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; di %2 x %3 pixel; al massimo se ne ammettono %4 x %4</source>
        <translation>hat ein Bild &quot;%1&quot; mit %2 x %3 Pixeln; höchstens %4 x %4 sind erlaubt</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che rimanda ad altri file o indirizzi web, che il gioco non segue</source>
        <translation>hat ein Bild &quot;%1&quot;, das auf andere Dateien oder Webadressen verweist, denen das Spiel nicht folgt</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; annidata oltre %2 livelli o con più di %3 elementi</source>
        <translation>hat ein Bild &quot;%1&quot;, das tiefer als %2 Ebenen verschachtelt ist oder mehr als %3 Elemente hat</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che il gioco non disegna: costerebbe troppo tempo o memoria</source>
        <translation>hat ein Bild &quot;%1&quot;, das das Spiel nicht zeichnet: es würde zu viel Zeit oder Speicher kosten</translation>
    </message>
    <message>
        <source>non si può scrivere: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>un numero intero da 1 in su</source>
        <translation>eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>un gruppo di campi con nome { ... }</source>
        <translation>eine Gruppe benannter Felder { ... }</translation>
    </message>
    <message>
        <source>un elenco [ ... ]</source>
        <translation>eine Liste [ ... ]</translation>
    </message>
    <message>
        <source>un testo tra virgolette</source>
        <translation>ein Text in Anführungszeichen</translation>
    </message>
    <message>
        <source>true o false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>&quot;crescendo&quot; o &quot;decrescendo&quot;</source>
        <translation>&quot;crescendo&quot; oder &quot;decrescendo&quot;</translation>
    </message>
    <message>
        <source>una posizione [sinistra, alto] in twip</source>
        <translation>eine Stelle [links, oben] in Twips</translation>
    </message>
    <message>
        <source>una linea [x1, y1, x2, y2] in twip</source>
        <translation>eine Linie [x1, y1, x2, y2] in Twips</translation>
    </message>
    <message>
        <source>un rettangolo [sinistra, alto, larghezza, altezza] in twip, non vuoto</source>
        <translation>ein Rechteck [links, oben, Breite, Höhe] in Twips, nicht leer</translation>
    </message>
    <message>
        <source>una dimensione [larghezza, altezza] in pixel, da 1 a 4096 ciascuna</source>
        <translation>eine Größe [Breite, Höhe] in Pixeln, je 1 bis 4096</translation>
    </message>
    <message>
        <source>il nome di un&apos;immagine nel file, che finisce in .svg o .png</source>
        <translation>der Name eines Bildes in der Datei, der auf .svg oder .png endet</translation>
    </message>
    <message>
        <source>un gruppo di codici di lingua (&quot;en&quot;, &quot;fr&quot;, ...), al massimo 32</source>
        <translation>eine Gruppe von Sprachcodes (&quot;en&quot;, &quot;fr&quot;, ...), höchstens 32</translation>
    </message>
    <message>
        <source>un elenco da 1 a 16 parole</source>
        <translation>eine Liste mit 1 bis 16 Wörtern</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; con entità o altre dichiarazioni nel tipo di documento, che il gioco non legge</source>
        <translation>hat ein Bild &quot;%1&quot; mit Entitäten oder anderen Deklarationen in seinem Dokumenttyp, die das Spiel nicht liest</translation>
    </message>
    <message>
        <source>1, 2 o 3</source>
        <translation>1, 2 oder 3</translation>
    </message>
</context>
<context>
    <name>PuzzleLibrary</name>
    <message>
        <source>hidden by %1, which has the same name</source>
        <translation>verdeckt von %1, das denselben Namen hat</translation>
    </message>
    <message>
        <source>more than %1 puzzle files; this one is left out</source>
        <translation>mehr als %1 Spieldateien; diese wird ausgelassen</translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message>
        <source>Puntini</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>crescendo</source>
        <translation>aufwärts</translation>
    </message>
    <message>
        <source>decrescendo</source>
        <translation>abwärts</translation>
    </message>
    <message>
        <source>Do la soluzione</source>
        <translation>Ich weiß es!</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Un&apos;altra figura</source>
        <translation>Noch ein Bild</translation>
    </message>
    <message>
        <source>Sbircia il disegno</source>
        <translation>Ins Bild gucken</translation>
    </message>
    <message>
        <source>Il nome dell&apos;oggetto è ...</source>
        <translation>Das Ding heißt ...</translation>
    </message>
    <message>
        <source>CANCELLA</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Figura completa</source>
        <translation>Das Bild ist fertig!</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>%1: not true or false; ignored</source>
        <translation>%1: weder true noch false; übergangen</translation>
    </message>
    <message>
        <source>%1 has no value; ignored</source>
        <translation>%1 hat keinen Wert; übergangen</translation>
    </message>
    <message>
        <source>%1: not builtin, files or all, and no folder %2; ignored</source>
        <translation>%1: weder builtin, files noch all, und kein Ordner %2; übergangen</translation>
    </message>
    <message>
        <source>%1: puzzles are numbered from 1; ignored</source>
        <translation>%1: die Spiele sind ab 1 nummeriert; übergangen</translation>
    </message>
    <message>
        <source>%1: not a puzzle number, and no file %2; ignored</source>
        <translation>%1: keine Spielnummer, und keine Datei %2; übergangen</translation>
    </message>
    <message>
        <source>%1: not one of %2; ignored</source>
        <translation>%1: nicht eines von %2; übergangen</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; ignored</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;; übergangen</translation>
    </message>
    <message>
        <source>unknown section [%1]; its keys are ignored (keys stand at the top of the file, or under [General])</source>
        <translation>unbekannter Abschnitt [%1]; seine Schlüssel werden übergangen (Schlüssel stehen oben in der Datei oder unter [General])</translation>
    </message>
    <message>
        <source>not a key=value line</source>
        <translation>keine Zeile Schlüssel=Wert</translation>
    </message>
    <message>
        <source>%1 given again (first at line %2); this line counts</source>
        <translation>%1 noch einmal angegeben (zuerst in Zeile %2); diese Zeile gilt</translation>
    </message>
    <message>
        <source>%1 more lines that are not key=value; not an INI file?</source>
        <translation>%1 weitere Zeilen, die nicht Schlüssel=Wert sind; keine INI-Datei?</translation>
    </message>
    <message>
        <source>a folder, not a settings file; ignored</source>
        <translation>ein Ordner, keine Einstellungsdatei; übergangen</translation>
    </message>
    <message>
        <source>a link to nothing; ignored</source>
        <translation>ein Verweis ins Leere; übergangen</translation>
    </message>
    <message>
        <source>not a plain file; ignored</source>
        <translation>keine gewöhnliche Datei; übergangen</translation>
    </message>
    <message>
        <source>larger than %1 KiB, not a settings file; ignored</source>
        <translation>größer als %1 KiB, keine Einstellungsdatei; übergangen</translation>
    </message>
    <message>
        <source>cannot be read (%1); ignored</source>
        <translation>nicht lesbar (%1); übergangen</translation>
    </message>
    <message>
        <source>not a text file, so not an INI file; ignored</source>
        <translation>keine Textdatei, also keine INI-Datei; übergangen</translation>
    </message>
    <message>
        <source>cannot be read; ignored</source>
        <translation>nicht lesbar; übergangen</translation>
    </message>
    <message>
        <source>not an INI file as a whole; what could be read is used</source>
        <translation>insgesamt keine INI-Datei; was gelesen werden konnte, gilt</translation>
    </message>
    <message>
        <source> (keys are lower case: %1)</source>
        <translation> (Schlüssel sind kleingeschrieben: %1)</translation>
    </message>
    <message>
        <source>%1 has several values, separated by commas; one is wanted (a path with a comma goes in double quotes); ignored</source>
        <translation>%1 hat mehrere Werte, durch Kommas getrennt; einer wird gebraucht (ein Pfad mit Komma steht in doppelten Anführungszeichen); übergangen</translation>
    </message>
    <message>
        <source>%1 takes no value; ignored</source>
        <translation>%1 nimmt keinen Wert; übergangen</translation>
    </message>
    <message>
        <source>builtin, files, all or a folder</source>
        <translation>builtin, files, all oder einen Ordner</translation>
    </message>
    <message>
        <source>a puzzle number or a puzzle file</source>
        <translation>eine Spielnummer oder eine Spieldatei</translation>
    </message>
    <message>
        <source>a language: %1</source>
        <translation>eine Sprache: %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1: not 1, 2, 3 or all; ignored</source>
        <translation>%1: weder 1, 2, 3 noch all; übergangen</translation>
    </message>
    <message>
        <source>1, 2, 3 or all</source>
        <translation>1, 2, 3 oder all</translation>
    </message>
</context>
</TS>
