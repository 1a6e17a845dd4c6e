<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Booklet</name>
    <message>
        <source>Unisci i puntini</source>
        <translation>Join the dots</translation>
    </message>
    <message>
        <source>Livello %1</source>
        <translation>Level %1</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzle</source>
        <translation>
            <numerusform>%n puzzle</numerusform>
            <numerusform>%n puzzles</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante</source>
        <translation>For the teacher</translation>
    </message>
    <message>
        <source>pag. %1: %2</source>
        <translation>p. %1: %2</translation>
    </message>
    <message>
        <source>there is no puzzle to put in the booklet</source>
        <translation>there is no puzzle to put in the booklet</translation>
    </message>
</context>
<context>
    <name>ClassPage</name>
    <message>
        <source>come nel sistema</source>
        <translation>as the system sets it</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>tutti</source>
        <translation>all</translation>
    </message>
    <message>
        <source>solo quelli del gioco</source>
        <translation>only the built-in ones</translation>
    </message>
    <message>
        <source>solo i file</source>
        <translation>only the files</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Classroom</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Non si chiude</source>
        <translation>No quitting</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>tutti: del gioco e file</source>
        <translation>all: built-in and files</translation>
    </message>
    <message>
        <source>solo i file dei puzzle</source>
        <translation>only puzzle files</translation>
    </message>
    <message>
        <source>solo una cartella</source>
        <translation>only one folder</translation>
    </message>
    <message>
        <source>Puzzle da giocare</source>
        <translation>Puzzles to play</translation>
    </message>
    <message>
        <source>Cartella dei puzzle</source>
        <translation>Puzzle folder</translation>
    </message>
    <message>
        <source>la cartella dei file .plimbora</source>
        <translation>the folder of the .plimbora files</translation>
    </message>
    <message>
        <source>Carte&amp;lla…</source>
        <translation>Fol&amp;der…</translation>
    </message>
    <message>
        <source>Scegli la cartella dei puzzle</source>
        <translation>Choose the puzzle folder</translation>
    </message>
    <message>
        <source>un puzzle del gioco</source>
        <translation>a built-in puzzle</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>Primo puzzle</source>
        <translation>First puzzle</translation>
    </message>
    <message>
        <source>Numero del primo puzzle</source>
        <translation>Number of the first puzzle</translation>
    </message>
    <message>
        <source>File del primo puzzle</source>
        <translation>File of the first puzzle</translation>
    </message>
    <message>
        <source>un file .plimbora</source>
        <translation>a .plimbora file</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>Fil&amp;e…</translation>
    </message>
    <message>
        <source>Scegli il file del primo puzzle</source>
        <translation>Choose the file of the first puzzle</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Schermo &amp;intero:</source>
        <translation>&amp;Full screen:</translation>
    </message>
    <message>
        <source>Non si c&amp;hiude:</source>
        <translation>No &amp;quitting:</translation>
    </message>
    <message>
        <source>S&amp;uoni:</source>
        <translation>S&amp;ounds:</translation>
    </message>
    <message>
        <source>Puzzle &amp;da giocare:</source>
        <translation>&amp;Puzzles to play:</translation>
    </message>
    <message>
        <source>Pri&amp;mo puzzle:</source>
        <translation>F&amp;irst puzzle:</translation>
    </message>
    <message>
        <source>Lin&amp;gua:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>Le impostazioni del gioco per questo account. Dove resta «come nel sistema» vale il file di sistema, indicato a destra.</source>
        <translation>The game&apos;s settings for this account. Where “as the system sets it” stays, the system&apos;s file applies, as shown on the right.</translation>
    </message>
    <message>
        <source>Problemi nei file delle impostazioni</source>
        <translation>Problems in the settings files</translation>
    </message>
    <message>
        <source>Righe che Salva non riscrive</source>
        <translation>Lines that Save does not write again</translation>
    </message>
    <message>
        <source>(vuoto: per ogni chiave vale il file di sistema)</source>
        <translation>(empty: the system&apos;s file applies to every key)</translation>
    </message>
    <message>
        <source>Testo del file delle impostazioni</source>
        <translation>Text of the settings file</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salva le impostazioni</source>
        <translation>Save the settings</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>the game has only %1 puzzles</source>
        <translation>the game has only %1 puzzles</translation>
    </message>
    <message>
        <source>Problemi (la riga è ignorata dal gioco):
</source>
        <translation>Problems (the game ignores the line):
</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>default</translation>
    </message>
    <message>
        <source>quella del desktop</source>
        <translation>the desktop&apos;s</translation>
    </message>
    <message>
        <source>nel sistema: %1 (%2)</source>
        <translation>in the system: %1 (%2)</translation>
    </message>
    <message>
        <source>Attenzione: Salva riscrive il file con le sole chiavi impostate qui. Del file attuale andranno perse le righe che il gioco non usa (commenti, chiavi sconosciute o ripetute, valori non validi): %1.</source>
        <translation>Note: Save writes the file again with only the keys set here. The lines of the current file that the game does not use (comments, unknown or repeated keys, values that are not valid) will be lost: %1.</translation>
    </message>
    <message>
        <source>&amp;Testo del file %1:</source>
        <translation>&amp;Text of the file %1:</translation>
    </message>
    <message>
        <source>Manca la cartella dei puzzle: la chiave puzzles non sarà scritta.</source>
        <translation>The puzzle folder is missing: the key puzzles will not be written.</translation>
    </message>
    <message>
        <source>La cartella «%1» non c&apos;è: il gioco ignorerà la chiave puzzles.</source>
        <translation>There is no folder “%1”: the game will ignore the key puzzles.</translation>
    </message>
    <message>
        <source>Manca il file del primo puzzle: la chiave start non sarà scritta.</source>
        <translation>The file of the first puzzle is missing: the key start will not be written.</translation>
    </message>
    <message>
        <source>Il file «%1» non c&apos;è: il gioco ignorerà la chiave start.</source>
        <translation>There is no file “%1”: the game will ignore the key start.</translation>
    </message>
    <message>
        <source>Puzzle (*.%1)</source>
        <translation>Puzzles (*.%1)</translation>
    </message>
    <message>
        <source>Non si può creare la cartella «%1».</source>
        <translation>The folder “%1” cannot be made.</translation>
    </message>
    <message>
        <source>Non si può scrivere «%1»: %2</source>
        <translation>“%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Saved in %1</translation>
    </message>
    <message>
        <source>Segna il prossimo punto</source>
        <translation>Show the next dot</translation>
    </message>
    <message>
        <source>scritta</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>scelta fra tre disegni</source>
        <translation>choose from three pictures</translation>
    </message>
    <message>
        <source>Risposta</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Segna il &amp;prossimo punto:</source>
        <translation>Show the &amp;next dot:</translation>
    </message>
    <message>
        <source>&amp;Risposta:</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>&amp;Voce che dice i numeri:</source>
        <translation>&amp;Voice saying the numbers:</translation>
    </message>
    <message>
        <source>tutti i puzzle</source>
        <translation>all puzzles</translation>
    </message>
    <message>
        <source>1: quattro e cinque anni</source>
        <translation>1: four and five years</translation>
    </message>
    <message>
        <source>2: sei e sette anni</source>
        <translation>2: six and seven years</translation>
    </message>
    <message>
        <source>3: otto anni e più</source>
        <translation>3: eight years and older</translation>
    </message>
    <message>
        <source>Livello</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Li&amp;vello:</source>
        <translation>Le&amp;vel:</translation>
    </message>
    <message>
        <source>per uno: 0, 1, 2, 3…</source>
        <translation>by ones: 0, 1, 2, 3…</translation>
    </message>
    <message>
        <source>per due: 0, 2, 4, 6…</source>
        <translation>by twos: 0, 2, 4, 6…</translation>
    </message>
    <message>
        <source>per cinque: 0, 5, 10, 15…</source>
        <translation>by fives: 0, 5, 10, 15…</translation>
    </message>
    <message>
        <source>per dieci: 0, 10, 20, 30…</source>
        <translation>by tens: 0, 10, 20, 30…</translation>
    </message>
    <message>
        <source>lettere: A, B, C, D…</source>
        <translation>letters: A, B, C, D…</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>&amp;Conta:</source>
        <translation>&amp;Counting:</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>the file is not a well-formed SVG drawing (%1)</source>
        <translation>the file is not a well-formed SVG drawing (%1)</translation>
    </message>
    <message>
        <source>the SVG refers to something outside itself (%1), which the maker does not read</source>
        <translation>the SVG refers to something outside itself (%1), which the maker does not read</translation>
    </message>
    <message>
        <source>the SVG is nested too deeply or has too many elements (%1)</source>
        <translation>the SVG is nested too deeply or has too many elements (%1)</translation>
    </message>
    <message>
        <source>the SVG would take too long to draw (%1)</source>
        <translation>the SVG would take too long to draw (%1)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file</source>
        <translation>cannot read %1: not a regular file</translation>
    </message>
    <message>
        <source>the PNG picture is damaged or cut short</source>
        <translation>the PNG picture is damaged or cut short</translation>
    </message>
    <message>
        <source>the JPEG picture would take too long to decode (%1)</source>
        <translation>the JPEG picture would take too long to decode (%1)</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>there is no file %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 is larger than %2 MiB</translation>
    </message>
    <message>
        <source>the %1 picture cannot be read</source>
        <translation>the %1 picture cannot be read</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the maker reads at most %3 pixels each way and %4 million in all</source>
        <translation>the picture is %1 x %2 pixels; the maker reads at most %3 pixels each way and %4 million in all</translation>
    </message>
    <message>
        <source>the %1 picture is damaged: %2</source>
        <translation>the %1 picture is damaged: %2</translation>
    </message>
    <message>
        <source>the file is not a picture the maker reads (SVG, PNG or JPEG)</source>
        <translation>the file is not a picture the maker reads (SVG, PNG or JPEG)</translation>
    </message>
    <message>
        <source>the SVG has no drawing area the maker can use</source>
        <translation>the SVG has no drawing area the maker can use</translation>
    </message>
    <message>
        <source>the SVG has entities or other declarations in its document type (%1), which the maker does not read</source>
        <translation>the SVG has entities or other declarations in its document type (%1), which the maker does not read</translation>
    </message>
    <message>
        <source>the picture would take %1 MiB once decoded; the maker decodes at most %2 MiB</source>
        <translation>the picture would take %1 MiB once decoded; the maker decodes at most %2 MiB</translation>
    </message>
</context>
<context>
    <name>MakerCommands</name>
    <message>
        <source>make: -n %1: there is no language &apos;%2&apos; (the languages are %3)</source>
        <translation>make: -n %1: there is no language &apos;%2&apos; (the languages are %3)</translation>
    </message>
    <message>
        <source>make: -n %1 needs a word after the language</source>
        <translation>make: -n %1 needs a word after the language</translation>
    </message>
    <message>
        <source>make: %1 needs a value</source>
        <translation>make: %1 needs a value</translation>
    </message>
    <message>
        <source>make: --dots takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>make: --dots takes a number from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>make: --order is crescendo or decrescendo, not &apos;%1&apos;</source>
        <translation>make: --order is crescendo or decrescendo, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>make: --level takes 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>make: --level takes 1, 2 or 3, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>make: unknown option &apos;%1&apos;</source>
        <translation>make: unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>make: unexpected argument &apos;%1&apos;</source>
        <translation>make: unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>make needs a DRAWING (SVG, PNG or JPEG)</source>
        <translation>make needs a DRAWING (SVG, PNG or JPEG)</translation>
    </message>
    <message>
        <source>make needs the object&apos;s name: -n WORD</source>
        <translation>make needs the object&apos;s name: -n WORD</translation>
    </message>
    <message>
        <source>%1: %2 dots</source>
        <translation>%1: %2 dots</translation>
    </message>
    <message>
        <source>there is no built-in puzzle %1 (1 to %2)</source>
        <translation>there is no built-in puzzle %1 (1 to %2)</translation>
    </message>
    <message>
        <source>dots needs one FILE (or a built-in puzzle&apos;s number)</source>
        <translation>dots needs one FILE (or a built-in puzzle&apos;s number)</translation>
    </message>
    <message>
        <source>worksheet: -o needs a FILE</source>
        <translation>worksheet: -o needs a FILE</translation>
    </message>
    <message>
        <source>worksheet: unknown option &apos;%1&apos;</source>
        <translation>worksheet: unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>worksheet: unexpected argument &apos;%1&apos;</source>
        <translation>worksheet: unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>worksheet needs a FILE or a built-in puzzle&apos;s number</source>
        <translation>worksheet needs a FILE or a built-in puzzle&apos;s number</translation>
    </message>
    <message>
        <source>Try &apos;plimbora-maker --help&apos; for more information.</source>
        <translation>Try &apos;plimbora-maker --help&apos; for more information.</translation>
    </message>
    <message>
        <source>check needs at least one FILE</source>
        <translation>check needs at least one FILE</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1: ok</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <translation>%1 needs a FILE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>export needs a puzzle number from 1 to %1</source>
        <translation>export needs a puzzle number from 1 to %1</translation>
    </message>
    <message>
        <source>export needs -o FILE</source>
        <translation>export needs -o FILE</translation>
    </message>
    <message>
        <source>%1: built-in puzzle %2 (%3)</source>
        <translation>%1: built-in puzzle %2 (%3)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>booklet: -o needs a FILE</source>
        <translation>booklet: -o needs a FILE</translation>
    </message>
    <message>
        <source>booklet: --level takes 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>booklet: --level takes 1, 2 or 3, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>booklet: unknown option &apos;%1&apos;</source>
        <translation>booklet: unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2 (left out of the booklet)</source>
        <translation>%1: %2 (left out of the booklet)</translation>
    </message>
    <message>
        <source>%1: there is no puzzle file (*.plimbora) in this folder</source>
        <translation>%1: there is no puzzle file (*.plimbora) in this folder</translation>
    </message>
    <message>
        <source>booklet: there is no puzzle of level %1 among them</source>
        <translation>booklet: there is no puzzle of level %1 among them</translation>
    </message>
    <message>
        <source>booklet: there is no puzzle to print</source>
        <translation>booklet: there is no puzzle to print</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1: %2 pages</translation>
    </message>
    <message>
        <source>make: --count-by takes 1, 2, 5 or 10, not &apos;%1&apos;, and not beside --letters</source>
        <translation>make: --count-by takes 1, 2, 5 or 10, not &apos;%1&apos;, and not beside --letters</translation>
    </message>
    <message>
        <source>make: --letters and --count-by exclude each other</source>
        <translation>make: --letters and --count-by exclude each other</translation>
    </message>
    <message>
        <source>worksheet: --counting takes 1, 2, 5, 10 or letters</source>
        <translation>worksheet: --counting takes 1, 2, 5, 10 or letters</translation>
    </message>
    <message>
        <source>worksheet: %1 has %2 dots, more than the alphabet&apos;s %3 letters</source>
        <translation>worksheet: %1 has %2 dots, more than the alphabet&apos;s %3 letters</translation>
    </message>
    <message>
        <source>booklet: --counting takes 1, 2, 5, 10 or letters</source>
        <translation>booklet: --counting takes 1, 2, 5, 10 or letters</translation>
    </message>
    <message>
        <source>booklet: %1 has %2 dots, more than the alphabet&apos;s %3 letters; left out</source>
        <translation>booklet: %1 has %2 dots, more than the alphabet&apos;s %3 letters; left out</translation>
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
        <translation>Usage: plimbora-maker COMMAND [ARGUMENT]...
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
</translation>
    </message>
</context>
<context>
    <name>MakerWindow</name>
    <message>
        <source>Parole della risposta</source>
        <translation>Answer words</translation>
    </message>
    <message>
        <source>la risposta, poi altre parole giuste</source>
        <translation>the answer, then other right words</translation>
    </message>
    <message>
        <source>Altre &amp;lingue</source>
        <translation>Other &amp;languages</translation>
    </message>
    <message>
        <source>Le parole della risposta in ogni lingua</source>
        <translation>The answer words in each language</translation>
    </message>
    <message>
        <source>Parole della risposta: %1</source>
        <translation>Answer words: %1</translation>
    </message>
    <message>
        <source>le parole di questa lingua</source>
        <translation>the words in this language</translation>
    </message>
    <message>
        <source>Altre lingue</source>
        <translation>Other languages</translation>
    </message>
    <message>
        <source>Plimbora? – crea un puzzle</source>
        <translation>Plimbora? – make a puzzle</translation>
    </message>
    <message>
        <source>Crea un puzzle</source>
        <translation>Make a puzzle</translation>
    </message>
    <message>
        <source>Puzzle del gioco</source>
        <translation>The game&apos;s puzzles</translation>
    </message>
    <message>
        <source>Puzzle del &amp;gioco:</source>
        <translation>The &amp;game&apos;s puzzles:</translation>
    </message>
    <message>
        <source>&amp;Nuovo puzzle da un disegno…</source>
        <translation>&amp;New puzzle from a drawing…</translation>
    </message>
    <message>
        <source>Nuovo puzzle da un disegno</source>
        <translation>New puzzle from a drawing</translation>
    </message>
    <message>
        <source>Anteprima del puzzle</source>
        <translation>Puzzle preview</translation>
    </message>
    <message>
        <source>Scegli un puzzle o apri un disegno.</source>
        <translation>Choose a puzzle or open a drawing.</translation>
    </message>
    <message>
        <source>Numero dei puntini</source>
        <translation>Number of dots</translation>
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
        <source>Ordine dei numeri</source>
        <translation>Order of the numbers</translation>
    </message>
    <message>
        <source>&amp;Puntini:</source>
        <translation>&amp;Dots:</translation>
    </message>
    <message>
        <source>&amp;Ordine:</source>
        <translation>&amp;Order:</translation>
    </message>
    <message>
        <source>&amp;Risposta:</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Pro&amp;va</source>
        <translation>&amp;Try</translation>
    </message>
    <message>
        <source>Prova</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pagine</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Cr&amp;ea un puzzle</source>
        <translation>&amp;Make a puzzle</translation>
    </message>
    <message>
        <source>&amp;Classe</source>
        <translation>&amp;Classroom</translation>
    </message>
    <message>
        <source>%1 (non valido)</source>
        <translation>%1 (not valid)</translation>
    </message>
    <message>
        <source>Non si può aprire «%1»: %2</source>
        <translation>“%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>Un puzzle del gioco.</source>
        <translation>A built-in puzzle.</translation>
    </message>
    <message>
        <source>Disegni (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Drawings (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Non si può usare il disegno «%1»: %2</source>
        <translation>The drawing “%1” cannot be used: %2</translation>
    </message>
    <message>
        <source>Non si può fare un puzzle di «%1»: %2</source>
        <translation>No puzzle can be made of “%1”: %2</translation>
    </message>
    <message>
        <source>Troppi puntini per questo disegno: %1</source>
        <translation>Too many dots for this drawing: %1</translation>
    </message>
    <message>
        <source>%1 puntini.</source>
        <translation>%1 dots.</translation>
    </message>
    <message>
        <source>I puntini seguono il contorno meno da vicino del dovuto: il disegno è troppo fine o intricato per tanti puntini.</source>
        <translation>The dots follow the outline less closely than they should: the drawing is too fine or too tangled for so many dots.</translation>
    </message>
    <message>
        <source>Scrivi la risposta prima di salvare: il nome dell&apos;oggetto.</source>
        <translation>Write the answer before saving: the object&apos;s name.</translation>
    </message>
    <message>
        <source>Non si può salvare il puzzle: %1</source>
        <translation>The puzzle cannot be saved: %1</translation>
    </message>
    <message>
        <source>Non si può creare la cartella «%1».</source>
        <translation>The folder “%1” cannot be made.</translation>
    </message>
    <message>
        <source>Non si può scrivere nella cartella «%1».</source>
        <translation>Nothing can be written in the folder “%1”.</translation>
    </message>
    <message>
        <source>Non si può salvare il puzzle nella cartella «%1».</source>
        <translation>The puzzle cannot be saved in the folder “%1”.</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Saved in %1</translation>
    </message>
    <message>
        <source>Il gioco «plimbora» non è installato.</source>
        <translation>The game “plimbora” is not installed.</translation>
    </message>
    <message>
        <source>Non si può provare il puzzle: %1</source>
        <translation>The puzzle cannot be tried: %1</translation>
    </message>
    <message>
        <source>Non si può avviare il gioco «%1».</source>
        <translation>The game “%1” cannot be started.</translation>
    </message>
    <message>
        <source>Stampa la scheda</source>
        <translation>Print the worksheet</translation>
    </message>
    <message>
        <source>Non si può stampare la scheda.</source>
        <translation>The worksheet cannot be printed.</translation>
    </message>
    <message>
        <source>Il puzzle fatto da «%1» non è salvato. Salvarlo?</source>
        <translation>The puzzle made from “%1” is not saved. Save it?</translation>
    </message>
    <message>
        <source>Non salvare</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 · livello %2</source>
        <translation>%1 · level %2</translation>
    </message>
    <message>
        <source>Libretto</source>
        <translation>Booklet</translation>
    </message>
    <message>
        <source>Un libretto da stampare, in PDF: i puzzle scelti nell&apos;elenco (con Ctrl o Maiusc), o tutti, con le soluzioni in fondo</source>
        <translation>A booklet to print, as a PDF: the puzzles chosen in the list (with Ctrl or Shift), or all of them, with the answers at the end</translation>
    </message>
    <message>
        <source>Non si può salvare il libretto «%1»: %2</source>
        <translation>The booklet “%1” cannot be saved: %2</translation>
    </message>
    <message numerus="yes">
        <source>Libretto di %n puzzle salvato in %1.</source>
        <translation>
            <numerusform>Booklet of %n puzzle saved in %1.</numerusform>
            <numerusform>Booklet of %n puzzles saved in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>libretto-plimbora.pdf</source>
        <translation>plimbora-booklet.pdf</translation>
    </message>
    <message>
        <source>Salva il libretto</source>
        <translation>Save the booklet</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Li&amp;bretto…</source>
        <translation>&amp;Booklet…</translation>
    </message>
    <message>
        <source>Nessuno dei puzzle scelti si può aprire: il libretto non è salvato.</source>
        <translation>None of the puzzles chosen can be opened: the booklet is not saved.</translation>
    </message>
    <message>
        <source>Non si può aprire: %1.</source>
        <translation>This file cannot be opened: %1.</translation>
    </message>
    <message>
        <source>Non si possono aprire: %1.</source>
        <translation>These files cannot be opened: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Non si possono aprire: %1 e altri %n.</source>
        <translation>
            <numerusform>These files cannot be opened: %1 and %n more.</numerusform>
            <numerusform>These files cannot be opened: %1 and %n more.</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a file&apos;s name in the status line</comment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <source>the number of dots must be from %1 to %2</source>
        <translation>the number of dots must be from %1 to %2</translation>
    </message>
    <message>
        <source>the drawing is blank: it has no ink to make a figure of</source>
        <translation>the drawing is blank: it has no ink to make a figure of</translation>
    </message>
    <message>
        <source>the drawing&apos;s largest piece of ink is too small to make a figure of</source>
        <translation>the drawing&apos;s largest piece of ink is too small to make a figure of</translation>
    </message>
    <message>
        <source>the drawing&apos;s figure is too small a part of its canvas to fit the board</source>
        <translation>the drawing&apos;s figure is too small a part of its canvas to fit the board</translation>
    </message>
    <message>
        <source>the figure has room for only %1 dots a child can hit, not %2; ask for fewer with --dots</source>
        <translation>the figure has room for only %1 dots a child can hit, not %2; ask for fewer with --dots</translation>
    </message>
    <message>
        <source>the figure has room for only %1 dots a child can hit; a puzzle needs %2</source>
        <translation>the figure has room for only %1 dots a child can hit; a puzzle needs %2</translation>
    </message>
    <message>
        <source>the dots follow the outline only to within %1 % (path) and %2 % (outline) of its size, not 2 % and 4 %: it is too intricate or too thin for %3 dots a child can hit</source>
        <translation>the dots follow the outline only to within %1 % (path) and %2 % (outline) of its size, not 2 % and 4 %: it is too intricate or too thin for %3 dots a child can hit</translation>
    </message>
    <message>
        <source>in letters a puzzle has at most %1 dots, not %2</source>
        <translation>in letters a puzzle has at most %1 dots, not %2</translation>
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
        <translation>It&apos;s called ...</translation>
    </message>
    <message>
        <source>the PDF cannot be drawn</source>
        <translation>the PDF cannot be drawn</translation>
    </message>
</context>
</TS>
