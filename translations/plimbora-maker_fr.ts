<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>Booklet</name>
    <message>
        <source>Unisci i puntini</source>
        <translation>Relie les points</translation>
    </message>
    <message>
        <source>Livello %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzle</source>
        <translation>
            <numerusform>%n jeu</numerusform>
            <numerusform>%n jeux</numerusform>
        </translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Soluzioni</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Per l&apos;insegnante</source>
        <translation>Pour l&apos;enseignant</translation>
    </message>
    <message>
        <source>pag. %1: %2</source>
        <translation>p. %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no puzzle to put in the booklet</source>
        <translation>il n&apos;y a aucun jeu à mettre dans le livret</translation>
    </message>
</context>
<context>
    <name>ClassPage</name>
    <message>
        <source>come nel sistema</source>
        <translation>comme dans le système</translation>
    </message>
    <message>
        <source>sì</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>tutti</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>solo quelli del gioco</source>
        <translation>seulement ceux fournis</translation>
    </message>
    <message>
        <source>solo i file</source>
        <translation>seulement les fichiers</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Non si chiude</source>
        <translation>Ne se ferme pas</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>tutti: del gioco e file</source>
        <translation>tous&#xa0;: fournis et fichiers</translation>
    </message>
    <message>
        <source>solo i file dei puzzle</source>
        <translation>seulement les fichiers de jeux</translation>
    </message>
    <message>
        <source>solo una cartella</source>
        <translation>un seul dossier</translation>
    </message>
    <message>
        <source>Puzzle da giocare</source>
        <translation>Jeux proposés</translation>
    </message>
    <message>
        <source>Cartella dei puzzle</source>
        <translation>Dossier des jeux</translation>
    </message>
    <message>
        <source>la cartella dei file .plimbora</source>
        <translation>le dossier des fichiers .plimbora</translation>
    </message>
    <message>
        <source>Carte&amp;lla…</source>
        <translation>&amp;Dossier…</translation>
    </message>
    <message>
        <source>Scegli la cartella dei puzzle</source>
        <translation>Choisir le dossier des jeux</translation>
    </message>
    <message>
        <source>un puzzle del gioco</source>
        <translation>un jeu fourni</translation>
    </message>
    <message>
        <source>un file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>Primo puzzle</source>
        <translation>Premier jeu</translation>
    </message>
    <message>
        <source>Numero del primo puzzle</source>
        <translation>Numéro du premier jeu</translation>
    </message>
    <message>
        <source>File del primo puzzle</source>
        <translation>Fichier du premier jeu</translation>
    </message>
    <message>
        <source>un file .plimbora</source>
        <translation>un fichier .plimbora</translation>
    </message>
    <message>
        <source>&amp;File…</source>
        <translation>&amp;Fichier…</translation>
    </message>
    <message>
        <source>Scegli il file del primo puzzle</source>
        <translation>Choisir le fichier du premier jeu</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Schermo &amp;intero:</source>
        <translation>&amp;Plein écran&#xa0;:</translation>
    </message>
    <message>
        <source>Non si c&amp;hiude:</source>
        <translation>Ne se fer&amp;me pas&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;uoni:</source>
        <translation>&amp;Sons&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzle &amp;da giocare:</source>
        <translation>Jeux pr&amp;oposés&#xa0;:</translation>
    </message>
    <message>
        <source>Pri&amp;mo puzzle:</source>
        <translation>Premier je&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>Lin&amp;gua:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Le impostazioni del gioco per questo account. Dove resta «come nel sistema» vale il file di sistema, indicato a destra.</source>
        <translation>Les réglages du jeu pour ce compte. Là où il reste «&#xa0;comme dans le système&#xa0;», c&apos;est le fichier du système qui compte, indiqué à droite.</translation>
    </message>
    <message>
        <source>Problemi nei file delle impostazioni</source>
        <translation>Problèmes dans les fichiers de réglages</translation>
    </message>
    <message>
        <source>Righe che Salva non riscrive</source>
        <translation>Lignes qu&apos;Enregistrer ne réécrit pas</translation>
    </message>
    <message>
        <source>(vuoto: per ogni chiave vale il file di sistema)</source>
        <translation>(vide&#xa0;: pour chaque clé, le fichier du système s&apos;applique)</translation>
    </message>
    <message>
        <source>Testo del file delle impostazioni</source>
        <translation>Texte du fichier de réglages</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Salva le impostazioni</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>État</translation>
    </message>
    <message>
        <source>the game has only %1 puzzles</source>
        <translation>le jeu n&apos;a que %1 figures</translation>
    </message>
    <message>
        <source>Problemi (la riga è ignorata dal gioco):
</source>
        <translation>Problèmes (le jeu ignore la ligne)&#xa0;:
</translation>
    </message>
    <message>
        <source>predefinito</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>quella del desktop</source>
        <translation>celle du bureau</translation>
    </message>
    <message>
        <source>nel sistema: %1 (%2)</source>
        <translation>dans le système&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Attenzione: Salva riscrive il file con le sole chiavi impostate qui. Del file attuale andranno perse le righe che il gioco non usa (commenti, chiavi sconosciute o ripetute, valori non validi): %1.</source>
        <translation>Attention&#xa0;: Enregistrer réécrit le fichier avec les seules clés réglées ici. Les lignes du fichier actuel que le jeu n&apos;utilise pas (commentaires, clés inconnues ou répétées, valeurs non valables) seront perdues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Testo del file %1:</source>
        <translation>&amp;Texte du fichier %1&#xa0;:</translation>
    </message>
    <message>
        <source>Manca la cartella dei puzzle: la chiave puzzles non sarà scritta.</source>
        <translation>Le dossier des jeux manque&#xa0;: la clé puzzles ne sera pas écrite.</translation>
    </message>
    <message>
        <source>La cartella «%1» non c&apos;è: il gioco ignorerà la chiave puzzles.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas&#xa0;: le jeu ignorera la clé puzzles.</translation>
    </message>
    <message>
        <source>Manca il file del primo puzzle: la chiave start non sarà scritta.</source>
        <translation>Le fichier du premier jeu manque&#xa0;: la clé start ne sera pas écrite.</translation>
    </message>
    <message>
        <source>Il file «%1» non c&apos;è: il gioco ignorerà la chiave start.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;existe pas&#xa0;: le jeu ignorera la clé start.</translation>
    </message>
    <message>
        <source>Puzzle (*.%1)</source>
        <translation>Jeux (*.%1)</translation>
    </message>
    <message>
        <source>Non si può creare la cartella «%1».</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Non si può scrivere «%1»: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Segna il prossimo punto</source>
        <translation>Montrer le point suivant</translation>
    </message>
    <message>
        <source>scritta</source>
        <translation>écrite</translation>
    </message>
    <message>
        <source>scelta fra tre disegni</source>
        <translation>choix entre trois dessins</translation>
    </message>
    <message>
        <source>Risposta</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Segna il &amp;prossimo punto:</source>
        <translation>Montrer le point suivan&amp;t&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Risposta:</source>
        <translation>&amp;Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Voce che dice i numeri:</source>
        <translation>&amp;Voix qui dit les nombres&#xa0;:</translation>
    </message>
    <message>
        <source>tutti i puzzle</source>
        <translation>tous les puzzles</translation>
    </message>
    <message>
        <source>1: quattro e cinque anni</source>
        <translation>1 : quatre et cinq ans</translation>
    </message>
    <message>
        <source>2: sei e sette anni</source>
        <translation>2 : six et sept ans</translation>
    </message>
    <message>
        <source>3: otto anni e più</source>
        <translation>3 : huit ans et plus</translation>
    </message>
    <message>
        <source>Livello</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Li&amp;vello:</source>
        <translation>Ni&amp;veau :</translation>
    </message>
    <message>
        <source>per uno: 0, 1, 2, 3…</source>
        <translation>de 1 en 1 : 0, 1, 2, 3…</translation>
    </message>
    <message>
        <source>per due: 0, 2, 4, 6…</source>
        <translation>de 2 en 2 : 0, 2, 4, 6…</translation>
    </message>
    <message>
        <source>per cinque: 0, 5, 10, 15…</source>
        <translation>de 5 en 5 : 0, 5, 10, 15…</translation>
    </message>
    <message>
        <source>per dieci: 0, 10, 20, 30…</source>
        <translation>de 10 en 10 : 0, 10, 20, 30…</translation>
    </message>
    <message>
        <source>lettere: A, B, C, D…</source>
        <translation>lettres : A, B, C, D…</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Compter</translation>
    </message>
    <message>
        <source>&amp;Conta:</source>
        <translation>&amp;Compter :</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>the file is not a well-formed SVG drawing (%1)</source>
        <translation>le fichier n&apos;est pas un dessin SVG bien formé (%1)</translation>
    </message>
    <message>
        <source>the SVG refers to something outside itself (%1), which the maker does not read</source>
        <translation>le SVG renvoie à quelque chose hors de lui-même (%1), que le créateur ne lit pas</translation>
    </message>
    <message>
        <source>the SVG is nested too deeply or has too many elements (%1)</source>
        <translation>le SVG est trop imbriqué ou a trop d&apos;éléments (%1)</translation>
    </message>
    <message>
        <source>the SVG would take too long to draw (%1)</source>
        <translation>le SVG prendrait trop de temps à dessiner (%1)</translation>
    </message>
    <message>
        <source>cannot read %1: not a regular file</source>
        <translation>impossible de lire %1 : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the PNG picture is damaged or cut short</source>
        <translation>l&apos;image PNG est abîmée ou tronquée</translation>
    </message>
    <message>
        <source>the JPEG picture would take too long to decode (%1)</source>
        <translation>l&apos;image JPEG prendrait trop de temps à décoder (%1)</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 fait plus de %2 Mio</translation>
    </message>
    <message>
        <source>the %1 picture cannot be read</source>
        <translation>l&apos;image %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; the maker reads at most %3 pixels each way and %4 million in all</source>
        <translation>l&apos;image fait %1 x %2 pixels&#xa0;; le créateur lit au plus %3 pixels dans chaque sens et %4 millions en tout</translation>
    </message>
    <message>
        <source>the %1 picture is damaged: %2</source>
        <translation>l&apos;image %1 est abîmée&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is not a picture the maker reads (SVG, PNG or JPEG)</source>
        <translation>le fichier n&apos;est pas une image que le créateur lit (SVG, PNG ou JPEG)</translation>
    </message>
    <message>
        <source>the SVG has no drawing area the maker can use</source>
        <translation>le SVG n&apos;a pas de zone de dessin que le créateur puisse utiliser</translation>
    </message>
    <message>
        <source>the SVG has entities or other declarations in its document type (%1), which the maker does not read</source>
        <translation>le fichier SVG a des entités ou d&apos;autres déclarations dans son type de document (%1), que l&apos;atelier ne lit pas</translation>
    </message>
    <message>
        <source>the picture would take %1 MiB once decoded; the maker decodes at most %2 MiB</source>
        <translation>l&apos;image prendrait %1 Mio une fois décodée&#xa0;; le créateur en décode au plus %2 Mio</translation>
    </message>
</context>
<context>
    <name>MakerCommands</name>
    <message>
        <source>make: -n %1: there is no language &apos;%2&apos; (the languages are %3)</source>
        <translation>make&#xa0;: -n %1&#xa0;: il n&apos;y a pas de langue «&#xa0;%2&#xa0;» (les langues sont %3)</translation>
    </message>
    <message>
        <source>make: -n %1 needs a word after the language</source>
        <translation>make&#xa0;: -n %1 demande un mot après la langue</translation>
    </message>
    <message>
        <source>make: %1 needs a value</source>
        <translation>make&#xa0;: %1 demande une valeur</translation>
    </message>
    <message>
        <source>make: --dots takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>make&#xa0;: --dots prend un nombre de %1 à %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>make: --order is crescendo or decrescendo, not &apos;%1&apos;</source>
        <translation>make&#xa0;: --order vaut crescendo ou decrescendo, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>make: --level takes 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>make&#xa0;: --level vaut 1, 2 ou 3, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>make: unknown option &apos;%1&apos;</source>
        <translation>make&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>make: unexpected argument &apos;%1&apos;</source>
        <translation>make&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>make needs a DRAWING (SVG, PNG or JPEG)</source>
        <translation>make demande un DESSIN (SVG, PNG ou JPEG)</translation>
    </message>
    <message>
        <source>make needs the object&apos;s name: -n WORD</source>
        <translation>make demande le nom de l&apos;objet&#xa0;: -n MOT</translation>
    </message>
    <message>
        <source>%1: %2 dots</source>
        <translation>%1&#xa0;: %2 points</translation>
    </message>
    <message>
        <source>there is no built-in puzzle %1 (1 to %2)</source>
        <translation>il n&apos;y a pas de jeu fourni numéro %1 (de 1 à %2)</translation>
    </message>
    <message>
        <source>dots needs one FILE (or a built-in puzzle&apos;s number)</source>
        <translation>dots demande un FICHIER (ou le numéro d&apos;un jeu fourni)</translation>
    </message>
    <message>
        <source>worksheet: -o needs a FILE</source>
        <translation>worksheet&#xa0;: -o demande un FICHIER</translation>
    </message>
    <message>
        <source>worksheet: unknown option &apos;%1&apos;</source>
        <translation>worksheet&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>worksheet: unexpected argument &apos;%1&apos;</source>
        <translation>worksheet&#xa0;: argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>worksheet needs a FILE or a built-in puzzle&apos;s number</source>
        <translation>worksheet demande un FICHIER ou le numéro d&apos;un jeu fourni</translation>
    </message>
    <message>
        <source>Try &apos;plimbora-maker --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;plimbora-maker --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>check needs at least one FILE</source>
        <translation>check demande au moins un FICHIER</translation>
    </message>
    <message>
        <source>%1: ok</source>
        <translation>%1&#xa0;: correct</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <translation>%1 demande un FICHIER</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>export needs a puzzle number from 1 to %1</source>
        <translation>export demande un numéro de jeu de 1 à %1</translation>
    </message>
    <message>
        <source>export needs -o FILE</source>
        <translation>export demande -o FICHIER</translation>
    </message>
    <message>
        <source>%1: built-in puzzle %2 (%3)</source>
        <translation>%1&#xa0;: jeu fourni %2 (%3)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>booklet: -o needs a FILE</source>
        <translation>booklet&#xa0;: -o demande un FICHIER</translation>
    </message>
    <message>
        <source>booklet: --level takes 1, 2 or 3, not &apos;%1&apos;</source>
        <translation>booklet&#xa0;: --level prend 1, 2 ou 3, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>booklet: unknown option &apos;%1&apos;</source>
        <translation>booklet&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 (left out of the booklet)</source>
        <translation>%1&#xa0;: %2 (laissé hors du livret)</translation>
    </message>
    <message>
        <source>%1: there is no puzzle file (*.plimbora) in this folder</source>
        <translation>%1&#xa0;: il n&apos;y a aucun fichier de jeu (*.plimbora) dans ce dossier</translation>
    </message>
    <message>
        <source>booklet: there is no puzzle of level %1 among them</source>
        <translation>booklet&#xa0;: il n&apos;y a aucun jeu du niveau %1 parmi eux</translation>
    </message>
    <message>
        <source>booklet: there is no puzzle to print</source>
        <translation>booklet&#xa0;: il n&apos;y a aucun jeu à imprimer</translation>
    </message>
    <message>
        <source>%1: %2 pages</source>
        <translation>%1&#xa0;: %2 pages</translation>
    </message>
    <message>
        <source>make: --count-by takes 1, 2, 5 or 10, not &apos;%1&apos;, and not beside --letters</source>
        <translation>make : --count-by prend 1, 2, 5 ou 10, pas « %1 », et pas avec --letters</translation>
    </message>
    <message>
        <source>make: --letters and --count-by exclude each other</source>
        <translation>make : --letters et --count-by s&apos;excluent</translation>
    </message>
    <message>
        <source>worksheet: --counting takes 1, 2, 5, 10 or letters</source>
        <translation>worksheet : --counting prend 1, 2, 5, 10 ou letters</translation>
    </message>
    <message>
        <source>worksheet: %1 has %2 dots, more than the alphabet&apos;s %3 letters</source>
        <translation>worksheet : %1 a %2 points, plus que les %3 lettres de l&apos;alphabet</translation>
    </message>
    <message>
        <source>booklet: --counting takes 1, 2, 5, 10 or letters</source>
        <translation>booklet : --counting prend 1, 2, 5, 10 ou letters</translation>
    </message>
    <message>
        <source>booklet: %1 has %2 dots, more than the alphabet&apos;s %3 letters; left out</source>
        <translation>booklet : %1 a %2 points, plus que les %3 lettres de l&apos;alphabet ; laissé de côté</translation>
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
        <translation>Utilisation&#xa0;: plimbora-maker COMMANDE [ARGUMENT]...
Crée et vérifie des fichiers de jeux (.plimbora) pour Plimbora?, le jeu de
points à relier. Sans commande, il ouvre sa fenêtre, qui demande un écran&#xa0;;
les commandes n&apos;en demandent pas.

Commandes&#xa0;:
  check FICHIER...    vérifie que chaque FICHIER est un jeu que Plimbora? peut
                      jouer&#xa0;; écrit une ligne pour chaque mauvais fichier, qui
                      dit ce qui ne va pas, et les réponses de chaque bon
                      fichier dans chaque langue
  export N -o FICHIER
                      écrit le jeu fourni numéro N (1 à 11) dans FICHIER
  make DESSIN -n MOT [-n MOT]... [--dots N] [--order crescendo|decrescendo]
       [--level L] [--count-by N | --letters] [-o FICHIER]
                      crée un jeu à partir d&apos;un dessin (SVG, PNG ou JPEG)&#xa0;: des
                      points sur le contour de sa plus grande figure, N de 8 à
                      50 (choisi d&apos;après la figure s&apos;il n&apos;est pas donné), les
                      mots comme réponses&#xa0;; -n LANGUE:MOT est une réponse dans
                      une seule langue (it, en, fr, de, es), par exemple
                      -n en:house -n fr:maison&#xa0;; L dit à quels enfants il
                      convient&#xa0;: 1 (vers 4 et 5 ans), 2 (6 et 7 ans) ou 3 (8 ans
                      et plus), d&apos;après les points s&apos;il n&apos;est pas donné&#xa0;;
                      --count-by N (2, 5 ou 10) ou --letters : les points
                      montrent leur numéro fois N, ou des lettres, quel que
                      soit le compte de la classe (en lettres, 21 points au plus)
  dots FICHIER|N      écrit les numéros des points d&apos;un jeu en JSON (en pixels,
                      à l&apos;échelle 1)
  worksheet FICHIER|N [--counting M] [-o SORTIE.pdf]
                      imprime un jeu sur papier A4 (ou Letter) en PDF;
                      ses numéros comptent de M en M (1, 2, 5 ou 10) ou sont
                      des lettres (letters), si le jeu n&apos;a pas son propre compte
  booklet [--level N] [--counting M] [-o SORTIE.pdf] [FICHIER|N|DOSSIER]...
                      imprime plusieurs jeux en un seul PDF&#xa0;: une couverture,
                      une fiche pour chacun et leurs solutions pour
                      l&apos;enseignant&#xa0;; un DOSSIER donne ses fichiers de jeux,
                      sans argument tous les jeux où le jeu puise selon ses
                      réglages&#xa0;; --level N garde ceux du niveau N (1 à 3)&#xa0;; --counting M comme pour worksheet

Options&#xa0;:
      --help     affiche cette aide et quitte
      --version  affiche la version et quitte

Code de sortie&#xa0;: 0 si tout s&apos;est bien passé, 1 si un fichier est mauvais ou
ne peut pas être écrit, 2 si la ligne de commande est fausse.
Signalez les bogues sur &lt;https://github.com/plimbora/plimbora/issues&gt;.
</translation>
    </message>
</context>
<context>
    <name>MakerWindow</name>
    <message>
        <source>Parole della risposta</source>
        <translation>Mots de la réponse</translation>
    </message>
    <message>
        <source>la risposta, poi altre parole giuste</source>
        <translation>la réponse, puis d&apos;autres mots justes</translation>
    </message>
    <message>
        <source>Altre &amp;lingue</source>
        <translation>Autres &amp;langues</translation>
    </message>
    <message>
        <source>Le parole della risposta in ogni lingua</source>
        <translation>Les mots de la réponse dans chaque langue</translation>
    </message>
    <message>
        <source>Parole della risposta: %1</source>
        <translation>Mots de la réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>le parole di questa lingua</source>
        <translation>les mots dans cette langue</translation>
    </message>
    <message>
        <source>Altre lingue</source>
        <translation>Autres langues</translation>
    </message>
    <message>
        <source>Plimbora? – crea un puzzle</source>
        <translation>Plimbora? – créer un jeu</translation>
    </message>
    <message>
        <source>Crea un puzzle</source>
        <translation>Créer un jeu</translation>
    </message>
    <message>
        <source>Puzzle del gioco</source>
        <translation>Jeux fournis</translation>
    </message>
    <message>
        <source>Puzzle del &amp;gioco:</source>
        <translation>&amp;Jeux fournis&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Nuovo puzzle da un disegno…</source>
        <translation>&amp;Nouveau jeu à partir d&apos;un dessin…</translation>
    </message>
    <message>
        <source>Nuovo puzzle da un disegno</source>
        <translation>Nouveau jeu à partir d&apos;un dessin</translation>
    </message>
    <message>
        <source>Anteprima del puzzle</source>
        <translation>Aperçu du jeu</translation>
    </message>
    <message>
        <source>Scegli un puzzle o apri un disegno.</source>
        <translation>Choisissez un jeu ou ouvrez un dessin.</translation>
    </message>
    <message>
        <source>Numero dei puntini</source>
        <translation>Nombre de points</translation>
    </message>
    <message>
        <source>crescendo</source>
        <translation>croissant</translation>
    </message>
    <message>
        <source>decrescendo</source>
        <translation>décroissant</translation>
    </message>
    <message>
        <source>Ordine dei numeri</source>
        <translation>Ordre des nombres</translation>
    </message>
    <message>
        <source>&amp;Puntini:</source>
        <translation>&amp;Points&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Ordine:</source>
        <translation>&amp;Ordre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Risposta:</source>
        <translation>&amp;Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pro&amp;va</source>
        <translation>E&amp;ssayer</translation>
    </message>
    <message>
        <source>Prova</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Pagine</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Cr&amp;ea un puzzle</source>
        <translation>&amp;Créer un jeu</translation>
    </message>
    <message>
        <source>&amp;Classe</source>
        <translation>Cl&amp;asse</translation>
    </message>
    <message>
        <source>%1 (non valido)</source>
        <translation>%1 (non valable)</translation>
    </message>
    <message>
        <source>Non si può aprire «%1»: %2</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Un puzzle del gioco.</source>
        <translation>Un jeu fourni.</translation>
    </message>
    <message>
        <source>Disegni (*.svg *.png *.jpg *.jpeg)</source>
        <translation>Dessins (*.svg *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Non si può usare il disegno «%1»: %2</source>
        <translation>Impossible d&apos;utiliser le dessin «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Non si può fare un puzzle di «%1»: %2</source>
        <translation>Impossible de faire un jeu avec «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Troppi puntini per questo disegno: %1</source>
        <translation>Trop de points pour ce dessin&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 puntini.</source>
        <translation>%1 points.</translation>
    </message>
    <message>
        <source>I puntini seguono il contorno meno da vicino del dovuto: il disegno è troppo fine o intricato per tanti puntini.</source>
        <translation>Les points suivent le contour de moins près qu&apos;il ne faudrait&#xa0;: le dessin est trop fin ou trop compliqué pour autant de points.</translation>
    </message>
    <message>
        <source>Scrivi la risposta prima di salvare: il nome dell&apos;oggetto.</source>
        <translation>Écrivez la réponse avant d&apos;enregistrer&#xa0;: le nom de l&apos;objet.</translation>
    </message>
    <message>
        <source>Non si può salvare il puzzle: %1</source>
        <translation>Impossible d&apos;enregistrer le jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Non si può creare la cartella «%1».</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Non si può scrivere nella cartella «%1».</source>
        <translation>Impossible d&apos;écrire dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Non si può salvare il puzzle nella cartella «%1».</source>
        <translation>Impossible d&apos;enregistrer le jeu dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Salvato in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Il gioco «plimbora» non è installato.</source>
        <translation>Le jeu «&#xa0;plimbora&#xa0;» n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Non si può provare il puzzle: %1</source>
        <translation>Impossible d&apos;essayer le jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Non si può avviare il gioco «%1».</source>
        <translation>Impossible de lancer le jeu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Stampa la scheda</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>Non si può stampare la scheda.</source>
        <translation>Impossible d&apos;imprimer la fiche.</translation>
    </message>
    <message>
        <source>Il puzzle fatto da «%1» non è salvato. Salvarlo?</source>
        <translation>Le jeu fait à partir de «&#xa0;%1&#xa0;» n&apos;est pas enregistré. L&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Non salvare</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 · livello %2</source>
        <translation>%1 · niveau %2</translation>
    </message>
    <message>
        <source>Libretto</source>
        <translation>Livret</translation>
    </message>
    <message>
        <source>Un libretto da stampare, in PDF: i puzzle scelti nell&apos;elenco (con Ctrl o Maiusc), o tutti, con le soluzioni in fondo</source>
        <translation>Un livret à imprimer, en PDF&#xa0;: les jeux choisis dans la liste (avec Ctrl ou Maj), ou tous, avec les solutions à la fin</translation>
    </message>
    <message>
        <source>Non si può salvare il libretto «%1»: %2</source>
        <translation>Impossible d&apos;enregistrer le livret «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Libretto di %n puzzle salvato in %1.</source>
        <translation>
            <numerusform>Livret de %n jeu enregistré dans %1.</numerusform>
            <numerusform>Livret de %n jeux enregistré dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>libretto-plimbora.pdf</source>
        <translation>livret-plimbora.pdf</translation>
    </message>
    <message>
        <source>Salva il libretto</source>
        <translation>Enregistrer le livret</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Li&amp;bretto…</source>
        <translation>Li&amp;vret…</translation>
    </message>
    <message>
        <source>Nessuno dei puzzle scelti si può aprire: il libretto non è salvato.</source>
        <translation>Aucun des jeux choisis ne peut être ouvert&#xa0;: le livret n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Non si può aprire: %1.</source>
        <translation>Ce fichier ne peut pas être ouvert&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Non si possono aprire: %1.</source>
        <translation>Ces fichiers ne peuvent pas être ouverts&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Non si possono aprire: %1 e altri %n.</source>
        <translation>
            <numerusform>Ces fichiers ne peuvent pas être ouverts&#xa0;: %1 et %n autre.</numerusform>
            <numerusform>Ces fichiers ne peuvent pas être ouverts&#xa0;: %1 et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a file&apos;s name in the status line</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <source>the number of dots must be from %1 to %2</source>
        <translation>le nombre de points doit aller de %1 à %2</translation>
    </message>
    <message>
        <source>the drawing is blank: it has no ink to make a figure of</source>
        <translation>le dessin est vide&#xa0;: il n&apos;a pas de trait dont faire une figure</translation>
    </message>
    <message>
        <source>the drawing&apos;s largest piece of ink is too small to make a figure of</source>
        <translation>le plus grand trait du dessin est trop petit pour en faire une figure</translation>
    </message>
    <message>
        <source>the drawing&apos;s figure is too small a part of its canvas to fit the board</source>
        <translation>la figure du dessin occupe une trop petite part de sa page pour remplir le plateau</translation>
    </message>
    <message>
        <source>the figure has room for only %1 dots a child can hit, not %2; ask for fewer with --dots</source>
        <translation>la figure n&apos;a de la place que pour %1 points qu&apos;un enfant peut toucher, pas %2&#xa0;; demandez-en moins avec --dots</translation>
    </message>
    <message>
        <source>the figure has room for only %1 dots a child can hit; a puzzle needs %2</source>
        <translation>la figure n&apos;a de la place que pour %1 points qu&apos;un enfant peut toucher&#xa0;; un jeu en demande %2</translation>
    </message>
    <message>
        <source>the dots follow the outline only to within %1 % (path) and %2 % (outline) of its size, not 2 % and 4 %: it is too intricate or too thin for %3 dots a child can hit</source>
        <translation>les points ne suivent le contour qu&apos;à %1 % (chemin) et %2 % (contour) de sa taille près, pas 2 % et 4 %&#xa0;: il est trop compliqué ou trop fin pour %3 points qu&apos;un enfant peut toucher</translation>
    </message>
    <message>
        <source>in letters a puzzle has at most %1 dots, not %2</source>
        <translation>en lettres un jeu a au plus %1 points, pas %2</translation>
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
        <translation>Ça s&apos;appelle ...</translation>
    </message>
    <message>
        <source>the PDF cannot be drawn</source>
        <translation>le PDF ne peut pas être dessiné</translation>
    </message>
</context>
</TS>
