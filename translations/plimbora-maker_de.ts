<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Booklet</name>
    <message>
        <source>Unisci i puntini</source>
        <translation>Verbinde die Punkte</translation>
    </message>
    <message>
        <source>Livello %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzle</source>
        <translation>
            <numerusform>%n Rätsel</numerusform>
            <numerusform>%n Rätsel</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante</source>
        <translation>Für die Lehrkraft</translation>
    </message>
    <message>
        <source>pag. %1: %2</source>
        <translation>S. %1: %2</translation>
    </message>
    <message>
        <source>there is no puzzle to put in the booklet</source>
        <translation>es gibt kein Rätsel für das Heft</translation>
    </message>
</context>
<context>
    <name>ClassPage</name>
    <message>
        <source>come nel sistema</source>
        <translation>wie im System</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>tutti</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>solo quelli del gioco</source>
        <translation>nur die mitgelieferten</translation>
    </message>
    <message>
        <source>solo i file</source>
        <translation>nur die Dateien</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Non si chiude</source>
        <translation>Nicht beendbar</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>tutti: del gioco e file</source>
        <translation>alle: mitgelieferte und Dateien</translation>
    </message>
    <message>
        <source>solo i file dei puzzle</source>
        <translation>nur Rätseldateien</translation>
    </message>
    <message>
        <source>solo una cartella</source>
        <translation>nur ein Ordner</translation>
    </message>
    <message>
        <source>Puzzle da giocare</source>
        <translation>Rätsel zum Spielen</translation>
    </message>
    <message>
        <source>Cartella dei puzzle</source>
        <translation>Rätselordner</translation>
    </message>
    <message>
        <source>la cartella dei file .plimbora</source>
        <translation>der Ordner mit den .plimbora-Dateien</translation>
    </message>
    <message>
        <source>Carte&amp;lla…</source>
        <translation>&amp;Ordner…</translation>
    </message>
    <message>
        <source>Scegli la cartella dei puzzle</source>
        <translation>Rätselordner wählen</translation>
    </message>
    <message>
        <source>un puzzle del gioco</source>
        <translation>ein mitgeliefertes Rätsel</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>Primo puzzle</source>
        <translation>Erstes Rätsel</translation>
    </message>
    <message>
        <source>Numero del primo puzzle</source>
        <translation>Nummer des ersten Rätsels</translation>
    </message>
    <message>
        <source>File del primo puzzle</source>
        <translation>Datei des ersten Rätsels</translation>
    </message>
    <message>
        <source>un file .plimbora</source>
        <translation>eine .plimbora-Datei</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Datei…</translation>
    </message>
    <message>
        <source>Scegli il file del primo puzzle</source>
        <translation>Datei des ersten Rätsels wählen</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Schermo &amp;intero:</source>
        <translation>&amp;Vollbild:</translation>
    </message>
    <message>
        <source>Non si c&amp;hiude:</source>
        <translation>Nicht &amp;beendbar:</translation>
    </message>
    <message>
        <source>S&amp;uoni:</source>
        <translation>Tö&amp;ne:</translation>
    </message>
    <message>
        <source>Puzzle &amp;da giocare:</source>
        <translation>&amp;Rätsel zum Spielen:</translation>
    </message>
    <message>
        <source>Pri&amp;mo puzzle:</source>
        <translation>Erstes Rä&amp;tsel:</translation>
    </message>
    <message>
        <source>Lin&amp;gua:</source>
        <translation>Spr&amp;ache:</translation>
    </message>
    <message>
        <source>Le impostazioni del gioco per questo account. Dove resta «come nel sistema» vale il file di sistema, indicato a destra.</source>
        <translation>Die Einstellungen des Spiels für dieses Konto. Wo „wie im System“ stehen bleibt, gilt die Systemdatei, rechts angezeigt.</translation>
    </message>
    <message>
        <source>Problemi nei file delle impostazioni</source>
        <translation>Probleme in den Einstellungsdateien</translation>
    </message>
    <message>
        <source>Righe che Salva non riscrive</source>
        <translation>Zeilen, die Speichern nicht neu schreibt</translation>
    </message>
    <message>
        <source>(vuoto: per ogni chiave vale il file di sistema)</source>
        <translation>(leer: für jeden Schlüssel gilt die Systemdatei)</translation>
    </message>
    <message>
        <source>Testo del file delle impostazioni</source>
        <translation>Text der Einstellungsdatei</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Salva le impostazioni</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>the game has only %1 puzzles</source>
        <translation>das Spiel hat nur %1 Rätsel</translation>
    </message>
    <message>
        <source>Problemi (la riga è ignorata dal gioco):
</source>
        <translation>Probleme (das Spiel übergeht die Zeile):
</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>quella del desktop</source>
        <translation>die des Desktops</translation>
    </message>
    <message>
        <source>nel sistema: %1 (%2)</source>
        <translation>im System: %1 (%2)</translation>
    </message>
    <message>
        <source>Attenzione: Salva riscrive il file con le sole chiavi impostate qui. Del file attuale andranno perse le righe che il gioco non usa (commenti, chiavi sconosciute o ripetute, valori non validi): %1.</source>
        <translation>Achtung: Speichern schreibt die Datei nur mit den hier gesetzten Schlüsseln neu. Die Zeilen der jetzigen Datei, die das Spiel nicht nutzt (Kommentare, unbekannte oder doppelte Schlüssel, ungültige Werte), gehen verloren: %1.</translation>
    </message>
    <message>
        <source>&amp;Testo del file %1:</source>
        <translation>Te&amp;xt der Datei %1:</translation>
    </message>
    <message>
        <source>Manca la cartella dei puzzle: la chiave puzzles non sarà scritta.</source>
        <translation>Der Rätselordner fehlt: Der Schlüssel puzzles wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>La cartella «%1» non c&apos;è: il gioco ignorerà la chiave puzzles.</source>
        <translation>Den Ordner „%1“ gibt es nicht: Das Spiel übergeht den Schlüssel puzzles.</translation>
    </message>
    <message>
        <source>Manca il file del primo puzzle: la chiave start non sarà scritta.</source>
        <translation>Die Datei des ersten Rätsels fehlt: Der Schlüssel start wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>Il file «%1» non c&apos;è: il gioco ignorerà la chiave start.</source>
        <translation>Die Datei „%1“ gibt es nicht: Das Spiel übergeht den Schlüssel start.</translation>
    </message>
    <message>
        <source>Puzzle (*.%1)</source>
        <translation>Rätsel (*.%1)</translation>
    </message>
    <message>
        <source>Non si può creare la cartella «%1».</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Non si può scrivere «%1»: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Segna il prossimo punto</source>
        <translation>Nächsten Punkt zeigen</translation>
    </message>
    <message>
        <source>scritta</source>
        <translation>getippt</translation>
    </message>
    <message>
        <source>scelta fra tre disegni</source>
        <translation>Wahl aus drei Bildern</translation>
    </message>
    <message>
        <source>Risposta</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Segna il &amp;prossimo punto:</source>
        <translation>Nächsten &amp;Punkt zeigen:</translation>
    </message>
    <message>
        <source>&amp;Risposta:</source>
        <translation>Ant&amp;wort:</translation>
    </message>
    <message>
        <source>&amp;Voce che dice i numeri:</source>
        <translation>&amp;Stimme sagt die Zahlen:</translation>
    </message>
    <message>
        <source>tutti i puzzle</source>
        <translation>alle Rätsel</translation>
    </message>
    <message>
        <source>1: quattro e cinque anni</source>
        <translation>1: vier und fünf Jahre</translation>
    </message>
    <message>
        <source>2: sei e sette anni</source>
        <translation>2: sechs und sieben Jahre</translation>
    </message>
    <message>
        <source>3: otto anni e più</source>
        <translation>3: acht Jahre und älter</translation>
    </message>
    <message>
        <source>Livello</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Li&amp;vello:</source>
        <translation>Stu&amp;fe:</translation>
    </message>
    <message>
        <source>per uno: 0, 1, 2, 3…</source>
        <translation>in Einerschritten: 0, 1, 2, 3…</translation>
    </message>
    <message>
        <source>per due: 0, 2, 4, 6…</source>
        <translation>in Zweierschritten: 0, 2, 4, 6…</translation>
    </message>
    <message>
        <source>per cinque: 0, 5, 10, 15…</source>
        <translation>in Fünferschritten: 0, 5, 10, 15…</translation>
    </message>
    <message>
        <source>per dieci: 0, 10, 20, 30…</source>
        <translation>in Zehnerschritten: 0, 10, 20, 30…</translation>
    </message>
    <message>
        <source>lettere: A, B, C, D…</source>
        <translation>Buchstaben: A, B, C, D…</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>&amp;Conta:</source>
        <translation>&amp;Zählen:</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>the file is not a well-formed SVG drawing (%1)</source>
        <translation>die Datei ist keine fehlerfreie SVG-Zeichnung (%1)</translation>
    </message>
    <message>
        <source>the SVG refers to something outside itself (%1), which the maker does not read</source>
        <translation>die SVG-Datei verweist auf etwas außerhalb ihrer selbst (%1), das die Werkstatt nicht liest</translation>
    </message>
    <message>
        <source>the SVG is nested too deeply or has too many elements (%1)</source>
        <translation>die SVG-Datei ist zu tief verschachtelt oder hat zu viele Elemente (%1)</translation>
    </message>
    <message>
        <source>the SVG would take too long to draw (%1)</source>
        <translation>das SVG bräuchte zu lange zum Zeichnen (%1)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file</source>
        <translation>%1 kann nicht gelesen werden: keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the PNG picture is damaged or cut short</source>
        <translation>das PNG-Bild ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>the JPEG picture would take too long to decode (%1)</source>
        <translation>das JPEG-Bild bräuchte zu lange zum Dekodieren (%1)</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>die Datei %1 gibt es nicht</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>the %1 picture cannot be read</source>
        <translation>das %1-Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the maker reads at most %3 pixels each way and %4 million in all</source>
        <translation>das Bild hat %1 x %2 Pixel; die Werkstatt liest höchstens %3 Pixel in jede Richtung und %4 Millionen insgesamt</translation>
    </message>
    <message>
        <source>the %1 picture is damaged: %2</source>
        <translation>das %1-Bild ist beschädigt: %2</translation>
    </message>
    <message>
        <source>the file is not a picture the maker reads (SVG, PNG or JPEG)</source>
        <translation>die Datei ist kein Bild, das die Werkstatt liest (SVG, PNG oder JPEG)</translation>
    </message>
    <message>
        <source>the SVG has no drawing area the maker can use</source>
        <translation>die SVG-Datei hat keine Zeichenfläche, die die Werkstatt nutzen kann</translation>
    </message>
    <message>
        <source>the SVG has entities or other declarations in its document type (%1), which the maker does not read</source>
        <translation>die SVG-Datei hat Entitäten oder andere Deklarationen in ihrem Dokumenttyp (%1), die die Werkstatt nicht liest</translation>
    </message>
    <message>
        <source>the picture would take %1 MiB once decoded; the maker decodes at most %2 MiB</source>
        <translation>das Bild bräuchte dekodiert %1 MiB; die Werkstatt dekodiert höchstens %2 MiB</translation>
    </message>
</context>
<context>
    <name>MakerCommands</name>
    <message>
        <source>make: -n %1: there is no language &apos;%2&apos; (the languages are %3)</source>
        <translation>make: -n %1: Die Sprache „%2“ gibt es nicht (die Sprachen sind %3)</translation>
    </message>
    <message>
        <source>make: -n %1 needs a word after the language</source>
        <translation>make: -n %1 braucht ein Wort nach der Sprache</translation>
    </message>
    <message>
        <source>make: %1 needs a value</source>
        <translation>make: %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>make: --dots takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>make: --dots nimmt eine Zahl von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>make: --order is crescendo or decrescendo, not &apos;%1&apos;</source>
        <translation>make: --order ist crescendo oder decrescendo, nicht „%1“</translation>
    </message>
    <message>
        <source>make: --level takes 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>make: --level nimmt 1, 2 oder 3, nicht „%1“</translation>
    </message>
    <message>
        <source>make: unknown option &apos;%1&apos;</source>
        <translation>make: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>make: unexpected argument &apos;%1&apos;</source>
        <translation>make: unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>make needs a DRAWING (SVG, PNG or JPEG)</source>
        <translation>make braucht eine ZEICHNUNG (SVG, PNG oder JPEG)</translation>
    </message>
    <message>
        <source>make needs the object&apos;s name: -n WORD</source>
        <translation>make braucht den Namen des Gegenstands: -n WORT</translation>
    </message>
    <message>
        <source>%1: %2 dots</source>
        <translation>%1: %2 Punkte</translation>
    </message>
    <message>
        <source>there is no built-in puzzle %1 (1 to %2)</source>
        <translation>es gibt kein mitgeliefertes Rätsel %1 (1 bis %2)</translation>
    </message>
    <message>
        <source>dots needs one FILE (or a built-in puzzle&apos;s number)</source>
        <translation>dots braucht eine DATEI (oder die Nummer eines mitgelieferten Rätsels)</translation>
    </message>
    <message>
        <source>worksheet: -o needs a FILE</source>
        <translation>worksheet: -o braucht eine DATEI</translation>
    </message>
    <message>
        <source>worksheet: unknown option &apos;%1&apos;</source>
        <translation>worksheet: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>worksheet: unexpected argument &apos;%1&apos;</source>
        <translation>worksheet: unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>worksheet needs a FILE or a built-in puzzle&apos;s number</source>
        <translation>worksheet braucht eine DATEI oder die Nummer eines mitgelieferten Rätsels</translation>
    </message>
    <message>
        <source>Try &apos;plimbora-maker --help&apos; for more information.</source>
        <translation>„plimbora-maker --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>check needs at least one FILE</source>
        <translation>check braucht mindestens eine DATEI</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: in Ordnung</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <translation>%1 braucht eine DATEI</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>export needs a puzzle number from 1 to %1</source>
        <translation>export braucht eine Rätselnummer von 1 bis %1</translation>
    </message>
    <message>
        <source>export needs -o FILE</source>
        <translation>export braucht -o DATEI</translation>
    </message>
    <message>
        <source>%1: built-in puzzle %2 (%3)</source>
        <translation>%1: mitgeliefertes Rätsel %2 (%3)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>booklet: -o needs a FILE</source>
        <translation>booklet: -o braucht eine DATEI</translation>
    </message>
    <message>
        <source>booklet: --level takes 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>booklet: --level nimmt 1, 2 oder 3, nicht „%1“</translation>
    </message>
    <message>
        <source>booklet: unknown option &apos;%1&apos;</source>
        <translation>booklet: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1: %2 (left out of the booklet)</source>
        <translation>%1: %2 (nicht im Heft)</translation>
    </message>
    <message>
        <source>%1: there is no puzzle file (*.plimbora) in this folder</source>
        <translation>%1: in diesem Ordner gibt es keine Rätseldatei (*.plimbora)</translation>
    </message>
    <message>
        <source>booklet: there is no puzzle of level %1 among them</source>
        <translation>booklet: keines der Rätsel hat die Stufe %1</translation>
    </message>
    <message>
        <source>booklet: there is no puzzle to print</source>
        <translation>booklet: es gibt kein Rätsel zu drucken</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: %2 Seiten</translation>
    </message>
    <message>
        <source>make: --count-by takes 1, 2, 5 or 10, not &apos;%1&apos;, and not beside --letters</source>
        <translation>make: --count-by nimmt 1, 2, 5 oder 10, nicht „%1“, und nicht neben --letters</translation>
    </message>
    <message>
        <source>make: --letters and --count-by exclude each other</source>
        <translation>make: --letters und --count-by schließen einander aus</translation>
    </message>
    <message>
        <source>worksheet: --counting takes 1, 2, 5, 10 or letters</source>
        <translation>worksheet: --counting nimmt 1, 2, 5, 10 oder letters</translation>
    </message>
    <message>
        <source>worksheet: %1 has %2 dots, more than the alphabet&apos;s %3 letters</source>
        <translation>worksheet: %1 hat %2 Punkte, mehr als die %3 Buchstaben des Alphabets</translation>
    </message>
    <message>
        <source>booklet: --counting takes 1, 2, 5, 10 or letters</source>
        <translation>booklet: --counting nimmt 1, 2, 5, 10 oder letters</translation>
    </message>
    <message>
        <source>booklet: %1 has %2 dots, more than the alphabet&apos;s %3 letters; left out</source>
        <translation>booklet: %1 hat %2 Punkte, mehr als die %3 Buchstaben des Alphabets; ausgelassen</translation>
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
        <translation>Aufruf: plimbora-maker BEFEHL [ARGUMENT]...
Erstellt und prüft Rätseldateien (.plimbora) für das Punkt-zu-Punkt-Spiel
Plimbora?. Ohne Befehl öffnet es sein Fenster, das einen Bildschirm braucht;
die Befehle brauchen keinen.

Befehle:
  check DATEI...      prüft, ob jede DATEI ein Rätsel ist, das das Spiel
                      spielen kann; schreibt für jede fehlerhafte eine Zeile
                      mit dem Fehler und für jede gute die Antworten in jeder
                      Sprache
  export N -o DATEI   schreibt das mitgelieferte Rätsel N (1 bis 11) in DATEI
  make ZEICHNUNG -n WORT [-n WORT]... [--dots N] [--order crescendo|decrescendo]
       [--level L] [--count-by N | --letters] [-o DATEI]
                      erstellt ein Rätsel aus einer Zeichnung (SVG, PNG oder
                      JPEG): Punkte auf dem Umriss ihrer größten Figur, N von 8
                      bis 50 (nach der Figur gewählt, wenn nicht angegeben),
                      die Wörter als Antworten; -n SPRACHE:WORT ist eine
                      Antwort in nur einer Sprache (it, en, fr, de, es), z. B.
                      -n en:house -n de:Haus; L sind die Kinder, für die es
                      passt: 1 (etwa 4 und 5 Jahre), 2 (6 und 7) oder 3 (ab 8),
                      nach den Punkten bestimmt, wenn nicht angegeben;
                      --count-by N (2, 5 oder 10) oder --letters: die Punkte
                      zeigen ihre Nummer mal N oder Buchstaben, gleich welche
                      Zählung die Klasse hat (mit Buchstaben höchstens 21 Punkte)
  dots DATEI|N        gibt die Punktbeschriftungen eines Rätsels als JSON aus
                      (Pixel bei Maßstab 1)
  worksheet DATEI|N [--counting M] [-o AUSGABE.pdf]
                      druckt ein Rätsel auf A4- (oder Letter-)Papier als PDF; seine Zahlen
                      zählen in M-Schritten (1, 2, 5 oder 10) oder sind
                      Buchstaben (letters), wenn das Rätsel keine eigene Zählung hat
  booklet [--level N] [--counting M] [-o AUSGABE.pdf] [DATEI|N|ORDNER]...
                      druckt viele Rätsel als ein PDF: ein Deckblatt, ein
                      Arbeitsblatt für jedes und die Lösungen für die
                      Lehrkraft; ein ORDNER gibt seine Rätseldateien, ohne
                      Argument alle Rätsel, aus denen das Spiel nach seinen
                      Einstellungen wählt; --level N behält die der Stufe N
                      (1 bis 3); --counting M wie bei worksheet

Optionen:
      --help     diese Hilfe anzeigen und beenden
      --version  die Version anzeigen und beenden

Rückgabewert: 0, wenn alles gut ging, 1, wenn eine Datei fehlerhaft ist oder
nicht geschrieben werden kann, 2, wenn die Befehlszeile falsch ist.
Fehler bitte melden unter &lt;https://github.com/plimbora/plimbora/issues&gt;.
</translation>
    </message>
</context>
<context>
    <name>MakerWindow</name>
    <message>
        <source>Parole della risposta</source>
        <translation>Wörter der Antwort</translation>
    </message>
    <message>
        <source>la risposta, poi altre parole giuste</source>
        <translation>die Antwort, dann weitere richtige Wörter</translation>
    </message>
    <message>
        <source>Altre &amp;lingue</source>
        <translation>Weitere Spra&amp;chen</translation>
    </message>
    <message>
        <source>Le parole della risposta in ogni lingua</source>
        <translation>Die Wörter der Antwort in jeder Sprache</translation>
    </message>
    <message>
        <source>Parole della risposta: %1</source>
        <translation>Wörter der Antwort: %1</translation>
    </message>
    <message>
        <source>le parole di questa lingua</source>
        <translation>die Wörter in dieser Sprache</translation>
    </message>
    <message>
        <source>Altre lingue</source>
        <translation>Weitere Sprachen</translation>
    </message>
    <message>
        <source>Plimbora? – crea un puzzle</source>
        <translation>Plimbora? – Rätsel erstellen</translation>
    </message>
    <message>
        <source>Crea un puzzle</source>
        <translation>Rätsel erstellen</translation>
    </message>
    <message>
        <source>Puzzle del gioco</source>
        <translation>Mitgelieferte Rätsel</translation>
    </message>
    <message>
        <source>Puzzle del &amp;gioco:</source>
        <translation>&amp;Mitgelieferte Rätsel:</translation>
    </message>
    <message>
        <source>&amp;Nuovo puzzle da un disegno…</source>
        <translation>&amp;Neues Rätsel aus einer Zeichnung…</translation>
    </message>
    <message>
        <source>Nuovo puzzle da un disegno</source>
        <translation>Neues Rätsel aus einer Zeichnung</translation>
    </message>
    <message>
        <source>Anteprima del puzzle</source>
        <translation>Vorschau des Rätsels</translation>
    </message>
    <message>
        <source>Scegli un puzzle o apri un disegno.</source>
        <translation>Wählen Sie ein Rätsel oder öffnen Sie eine Zeichnung.</translation>
    </message>
    <message>
        <source>Numero dei puntini</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>crescendo</source>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <source>decrescendo</source>
        <translation>absteigend</translation>
    </message>
    <message>
        <source>Ordine dei numeri</source>
        <translation>Reihenfolge der Zahlen</translation>
    </message>
    <message>
        <source>&amp;Puntini:</source>
        <translation>&amp;Punkte:</translation>
    </message>
    <message>
        <source>&amp;Ordine:</source>
        <translation>&amp;Reihenfolge:</translation>
    </message>
    <message>
        <source>&amp;Risposta:</source>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Pro&amp;va</source>
        <translation>A&amp;usprobieren</translation>
    </message>
    <message>
        <source>Prova</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pagine</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Cr&amp;ea un puzzle</source>
        <translation>Rätsel &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Classe</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>%1 (non valido)</source>
        <translation>%1 (ungültig)</translation>
    </message>
    <message>
        <source>Non si può aprire «%1»: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Un puzzle del gioco.</source>
        <translation>Ein mitgeliefertes Rätsel.</translation>
    </message>
    <message>
        <source>Disegni (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Zeichnungen (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Non si può usare il disegno «%1»: %2</source>
        <translation>Die Zeichnung „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Non si può fare un puzzle di «%1»: %2</source>
        <translation>Aus „%1“ lässt sich kein Rätsel machen: %2</translation>
    </message>
    <message>
        <source>Troppi puntini per questo disegno: %1</source>
        <translation>Zu viele Punkte für diese Zeichnung: %1</translation>
    </message>
    <message>
        <source>%1 puntini.</source>
        <translation>%1 Punkte.</translation>
    </message>
    <message>
        <source>I puntini seguono il contorno meno da vicino del dovuto: il disegno è troppo fine o intricato per tanti puntini.</source>
        <translation>Die Punkte folgen dem Umriss nicht so genau, wie sie sollten: Die Zeichnung ist für so viele Punkte zu fein oder zu verschlungen.</translation>
    </message>
    <message>
        <source>Scrivi la risposta prima di salvare: il nome dell&apos;oggetto.</source>
        <translation>Schreiben Sie vor dem Speichern die Antwort: den Namen des Gegenstands.</translation>
    </message>
    <message>
        <source>Non si può salvare il puzzle: %1</source>
        <translation>Das Rätsel kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Non si può creare la cartella «%1».</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Non si può scrivere nella cartella «%1».</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Non si può salvare il puzzle nella cartella «%1».</source>
        <translation>Das Rätsel kann nicht im Ordner „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Il gioco «plimbora» non è installato.</source>
        <translation>Das Spiel „plimbora“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>Non si può provare il puzzle: %1</source>
        <translation>Das Rätsel kann nicht ausprobiert werden: %1</translation>
    </message>
    <message>
        <source>Non si può avviare il gioco «%1».</source>
        <translation>Das Spiel „%1“ kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Stampa la scheda</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Non si può stampare la scheda.</source>
        <translation>Das Arbeitsblatt kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Il puzzle fatto da «%1» non è salvato. Salvarlo?</source>
        <translation>Das Rätsel aus „%1“ ist nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Non salvare</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 · livello %2</source>
        <translation>%1 · Stufe %2</translation>
    </message>
    <message>
        <source>Libretto</source>
        <translation>Heft</translation>
    </message>
    <message>
        <source>Un libretto da stampare, in PDF: i puzzle scelti nell&apos;elenco (con Ctrl o Maiusc), o tutti, con le soluzioni in fondo</source>
        <translation>Ein Heft zum Drucken, als PDF: die in der Liste gewählten Rätsel (mit Strg oder Umschalt) oder alle, mit den Lösungen am Ende</translation>
    </message>
    <message>
        <source>Non si può salvare il libretto «%1»: %2</source>
        <translation>Das Heft „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Libretto di %n puzzle salvato in %1.</source>
        <translation>
            <numerusform>Heft mit %n Rätsel gespeichert in %1.</numerusform>
            <numerusform>Heft mit %n Rätseln gespeichert in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>libretto-plimbora.pdf</source>
        <translation>plimbora-heft.pdf</translation>
    </message>
    <message>
        <source>Salva il libretto</source>
        <translation>Heft speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Li&amp;bretto…</source>
        <translation>&amp;Heft…</translation>
    </message>
    <message>
        <source>Nessuno dei puzzle scelti si può aprire: il libretto non è salvato.</source>
        <translation>Keines der gewählten Rätsel lässt sich öffnen: Das Heft wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Non si può aprire: %1.</source>
        <translation>Diese Datei lässt sich nicht öffnen: %1.</translation>
    </message>
    <message>
        <source>Non si possono aprire: %1.</source>
        <translation>Diese Dateien lassen sich nicht öffnen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Non si possono aprire: %1 e altri %n.</source>
        <translation>
            <numerusform>Diese Dateien lassen sich nicht öffnen: %1 und %n weitere.</numerusform>
            <numerusform>Diese Dateien lassen sich nicht öffnen: %1 und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a file&apos;s name in the status line</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <source>the number of dots must be from %1 to %2</source>
        <translation>die Zahl der Punkte muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>the drawing is blank: it has no ink to make a figure of</source>
        <translation>die Zeichnung ist leer: Sie hat keine Striche, aus denen eine Figur werden kann</translation>
    </message>
    <message>
        <source>the drawing&apos;s largest piece of ink is too small to make a figure of</source>
        <translation>der größte Strich der Zeichnung ist zu klein für eine Figur</translation>
    </message>
    <message>
        <source>the drawing&apos;s figure is too small a part of its canvas to fit the board</source>
        <translation>die Figur nimmt zu wenig von ihrer Zeichenfläche ein, um das Spielfeld zu füllen</translation>
    </message>
    <message>
        <source>the figure has room for only %1 dots a child can hit, not %2; ask for fewer with --dots</source>
        <translation>die Figur hat nur Platz für %1 Punkte, die ein Kind treffen kann, nicht für %2; mit --dots weniger wählen</translation>
    </message>
    <message>
        <source>the figure has room for only %1 dots a child can hit; a puzzle needs %2</source>
        <translation>die Figur hat nur Platz für %1 Punkte, die ein Kind treffen kann; ein Rätsel braucht %2</translation>
    </message>
    <message>
        <source>the dots follow the outline only to within %1 % (path) and %2 % (outline) of its size, not 2 % and 4 %: it is too intricate or too thin for %3 dots a child can hit</source>
        <translation>die Punkte folgen dem Umriss nur auf %1 % (Weg) und %2 % (Umriss) seiner Größe genau, nicht auf 2 % und 4 %: Er ist zu verschlungen oder zu dünn für %3 Punkte, die ein Kind treffen kann</translation>
    </message>
    <message>
        <source>in letters a puzzle has at most %1 dots, not %2</source>
        <translation>mit Buchstaben hat ein Rätsel höchstens %1 Punkte, nicht %2</translation>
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
        <translation>Das heißt ...</translation>
    </message>
    <message>
        <source>the PDF cannot be drawn</source>
        <translation>das PDF kann nicht gezeichnet werden</translation>
    </message>
</context>
</TS>
