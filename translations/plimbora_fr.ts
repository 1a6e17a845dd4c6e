<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>unito</source>
        <translation>relié</translation>
    </message>
    <message>
        <source>il prossimo</source>
        <translation>le suivant</translation>
    </message>
</context>
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Risposta giusta: %1</source>
        <translation>Bonne réponse : %1</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>puzzles=%1: no puzzle file (*%2) there; the built-in puzzles are drawn</source>
        <translation>puzzles=%1 : aucun fichier de jeu (*%2) ici ; le jeu tire ses propres puzzles</translation>
    </message>
    <message>
        <source>start=%1: %2; ignored</source>
        <translation>start=%1 : %2 ; ignoré</translation>
    </message>
    <message>
        <source>start=%1: there are %2 built-in puzzles; ignored</source>
        <translation>start=%1 : le jeu a %2 puzzles ; ignoré</translation>
    </message>
    <message>
        <source>%1: puzzles=%2: no puzzle file there; the built-in puzzles are drawn</source>
        <translation>%1 : puzzles=%2 : aucun fichier de jeu ici ; le jeu tire ses propres puzzles</translation>
    </message>
    <message>
        <source>desktop: %1</source>
        <translation>bureau : %1</translation>
    </message>
    <message>
        <source>No problems.</source>
        <translation>Aucun problème.</translation>
    </message>
    <message>
        <source>1 problem; the game starts all the same, without it.</source>
        <translation>1 problème ; le jeu démarre quand même, sans ce réglage.</translation>
    </message>
    <message>
        <source>%1 problems; the game starts all the same, without them.</source>
        <translation>%1 problèmes ; le jeu démarre quand même, sans ces réglages.</translation>
    </message>
    <message>
        <source>Settings files read (weakest first):</source>
        <translation>Fichiers de réglages lus (le plus faible en premier) :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Settings in effect:</source>
        <translation>Réglages en vigueur :</translation>
    </message>
    <message>
        <source>%1: level=%2: no puzzle of that level; all of them are drawn</source>
        <translation>%1 : level=%2 : aucun puzzle de ce niveau ; le jeu les tire tous</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>built-in %1</source>
        <translation>intégré %1</translation>
    </message>
    <message>
        <source>The next-puzzle button draws among these %1 puzzles:</source>
        <translation>Le bouton du puzzle suivant tire parmi ces %1 puzzles :</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Fichiers laissés de côté :</translation>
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
        <translation>Utilisation : plimbora [OPTION]... [FICHIER]
Un jeu de points à relier pour les enfants : clique sur les points numérotés
dans l&apos;ordre, puis écris le nom de l&apos;objet qui apparaît.

En plus de ses onze puzzles, le jeu joue chaque fichier de jeu (*.plimbora) de
plimbora/puzzles sous $XDG_DATA_HOME (~/.local/share) et dans chaque dossier de
$XDG_DATA_DIRS (/usr/local/share:/usr/share). FICHIER est un fichier de jeu à
jouer d&apos;abord ; le bouton du puzzle suivant tire ensuite parmi tous.

      --list            liste les puzzles que le jeu peut tirer, et les fichiers
                        laissés de côté avec la raison, puis quitte
      --help            affiche cette aide et quitte
      --version         affiche la version et quitte
      --check-settings  affiche chaque problème des réglages et les réglages en
                        vigueur, puis quitte : état 0 si tout va bien, sinon 1

Réglages pour une classe (tous désactivés par défaut) :
      --fullscreen      couvre tout l&apos;écran, y compris les barres du bureau
      --noquit          la case de fermeture et Alt+F4 ne font rien ;
                        Maj+Ctrl+Échap termine le jeu
      --nosound         aucun son
      --puzzles QUELS   les puzzles à tirer : builtin, files, all (par défaut)
                        ou un dossier de fichiers de jeu
      --start N|FICHIER le premier puzzle : intégré 1 à 11 (par défaut 1) ou un
                        fichier de jeu ; FICHIER, s&apos;il est donné, passe d&apos;abord
      --language CODE   la langue du jeu : it, en, fr, de ou es (par défaut :
                        celle du bureau, sinon l&apos;italien)
      --level N         ne tirer que les puzzles du niveau N : 1 (4 et 5 ans
                        environ), 2 (6 et 7), 3 (8 et plus), ou all (défaut)

Aides pour les plus jeunes (toutes désactivées par défaut) :
      --guide           un anneau marque le numéro du point à cliquer ensuite
      --answer COMMENT  comment l&apos;enfant nomme l&apos;objet : en l&apos;écrivant (par
                        défaut), ou en choisissant son image parmi trois (pictures)
      --voice           dire à voix haute les nombres et le nom de l&apos;objet, par
                        le service vocal du bureau (speech-dispatcher)

Les mêmes réglages peuvent être écrits dans un fichier INI, une clé=valeur par
ligne :
  fullscreen=true  noquit=true  sound=false  puzzles=QUELS  start=N|FICHIER
  language=CODE  level=N  guide=true  answer=type|pictures  voice=true
lus, du plus faible au plus fort, dans :
  plimbora/plimbora.conf dans chaque dossier de $XDG_CONFIG_DIRS (par défaut
  /etc/xdg) : /etc/xdg/plimbora/plimbora.conf, pour tous les utilisateurs ;
  $XDG_CONFIG_HOME/plimbora/plimbora.conf (par défaut ~/.config) :
    ~/.config/plimbora/plimbora.conf, pour un seul utilisateur ;
puis les options ci-dessus. Un réglage illisible est signalé sur la sortie
d&apos;erreur et laissé de côté ; le jeu démarre quand même.

Toute autre option est ignorée.
Signalez les bogues sur &lt;https://github.com/plimbora/plimbora/issues&gt;.
</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>impossible de se connecter à l&apos;écran Wayland %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (Debian package qt6-wayland)</source>
        <translation>le module Wayland de Qt n&apos;est pas installé (paquet Debian qt6-wayland)</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>impossible de se connecter à l&apos;écran X %1</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for Wayland, but WAYLAND_DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM demande Wayland, mais WAYLAND_DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM asks for X11, but DISPLAY is not set</source>
        <translation>QT_QPA_PLATFORM demande X11, mais DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>aucun écran graphique trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Non si può giocare con il file «%1»:</source>
        <translation>On ne peut pas jouer avec le fichier « %1 » :</translation>
    </message>
</context>
<context>
    <name>PuzzleFileError</name>
    <message>
        <source>è un gioco valido</source>
        <translation>est un bon jeu</translation>
    </message>
    <message>
        <source>non si può leggere: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>è troppo grande (%1 byte); un gioco può essere al massimo di %2 byte</source>
        <translation>est trop gros (%1 octets) ; un jeu fait au plus %2 octets</translation>
    </message>
    <message>
        <source>non è un gioco di Plimbora</source>
        <translation>n&apos;est pas un jeu de Plimbora</translation>
    </message>
    <message>
        <source>è rovinato o incompleto</source>
        <translation>est abîmé ou incomplet</translation>
    </message>
    <message>
        <source>è fatto per un Plimbora più nuovo (formato %1; questo legge al massimo il formato %2)</source>
        <translation>a été fait pour un Plimbora plus récent (format %1 ; celui-ci lit au plus le format %2)</translation>
    </message>
    <message>
        <source>contiene %1 parti; un gioco ne contiene al massimo %2</source>
        <translation>contient %1 parties ; un jeu en contient au plus %2</translation>
    </message>
    <message>
        <source>manca della sua parte &quot;%1&quot;</source>
        <translation>n&apos;a pas sa partie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ha una parte &quot;%1&quot; più grande di %2 byte una volta estratta</source>
        <translation>a une partie &quot;%1&quot; de plus de %2 octets une fois décompressée</translation>
    </message>
    <message>
        <source>ha una descrizione (manifest.json) illeggibile: %1</source>
        <translation>a une description (manifest.json) illisible : %1</translation>
    </message>
    <message>
        <source>non indica &quot;%1&quot;</source>
        <translation>ne donne pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ha &quot;%1&quot; sbagliato: deve essere %2</source>
        <translation>a un &quot;%1&quot; faux : il doit être %2</translation>
    </message>
    <message>
        <source>ha %1 punti; un gioco ne vuole almeno %2</source>
        <translation>a %1 points ; un jeu en veut au moins %2</translation>
    </message>
    <message>
        <source>ha %1 punti; un gioco ne può avere al massimo %2</source>
        <translation>a %1 points ; un jeu peut en avoir au plus %2</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; una posizione che non è un numero intero di twip</source>
        <translation>a dans &quot;%1&quot; une position qui n&apos;est pas un nombre entier de twips</translation>
    </message>
    <message>
        <source>mette &quot;%1&quot; fuori dalla finestra (%2 x %3 twip)</source>
        <translation>met &quot;%1&quot; hors de la fenêtre (%2 x %3 twips)</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; un testo più lungo di %2 caratteri</source>
        <translation>a dans &quot;%1&quot; un texte de plus de %2 caractères</translation>
    </message>
    <message>
        <source>ha in &quot;%1&quot; un testo vuoto, con spazi all&apos;inizio o alla fine, o con caratteri di controllo</source>
        <translation>a dans &quot;%1&quot; un texte vide, avec des espaces au début ou à la fin, ou avec des caractères de contrôle</translation>
    </message>
    <message>
        <source>non indica la parola da indovinare</source>
        <translation>ne donne pas le mot à deviner</translation>
    </message>
    <message>
        <source>indica %1 parole da indovinare; al massimo se ne ammettono %2</source>
        <translation>donne %1 mots à deviner ; au plus %2 sont permis</translation>
    </message>
    <message>
        <source>ha %1 linee fisse; al massimo se ne ammettono %2</source>
        <translation>a %1 lignes fixes ; au plus %2 sont permises</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che non è né un PNG né un SVG leggibile</source>
        <translation>a une image &quot;%1&quot; qui n&apos;est ni un PNG ni un SVG lisible</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; di %2 x %3 pixel; al massimo se ne ammettono %4 x %4</source>
        <translation>a une image &quot;%1&quot; de %2 x %3 pixels ; au plus %4 x %4 sont permis</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che rimanda ad altri file o indirizzi web, che il gioco non segue</source>
        <translation>a une image &quot;%1&quot; qui renvoie à d&apos;autres fichiers ou adresses web, que le jeu ne suit pas</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; annidata oltre %2 livelli o con più di %3 elementi</source>
        <translation>a une image &quot;%1&quot; imbriquée sur plus de %2 niveaux ou avec plus de %3 éléments</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; che il gioco non disegna: costerebbe troppo tempo o memoria</source>
        <translation>a une image &quot;%1&quot; que le jeu ne dessine pas : elle coûterait trop de temps ou de mémoire</translation>
    </message>
    <message>
        <source>non si può scrivere: %1</source>
        <translation>ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>un numero intero da 1 in su</source>
        <translation>un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>un gruppo di campi con nome { ... }</source>
        <translation>un groupe de champs nommés { ... }</translation>
    </message>
    <message>
        <source>un elenco [ ... ]</source>
        <translation>une liste [ ... ]</translation>
    </message>
    <message>
        <source>un testo tra virgolette</source>
        <translation>un texte entre guillemets</translation>
    </message>
    <message>
        <source>true o false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>&quot;crescendo&quot; o &quot;decrescendo&quot;</source>
        <translation>&quot;crescendo&quot; ou &quot;decrescendo&quot;</translation>
    </message>
    <message>
        <source>una posizione [sinistra, alto] in twip</source>
        <translation>une position [gauche, haut] en twips</translation>
    </message>
    <message>
        <source>una linea [x1, y1, x2, y2] in twip</source>
        <translation>une ligne [x1, y1, x2, y2] en twips</translation>
    </message>
    <message>
        <source>un rettangolo [sinistra, alto, larghezza, altezza] in twip, non vuoto</source>
        <translation>un rectangle [gauche, haut, largeur, hauteur] en twips, non vide</translation>
    </message>
    <message>
        <source>una dimensione [larghezza, altezza] in pixel, da 1 a 4096 ciascuna</source>
        <translation>une taille [largeur, hauteur] en pixels, de 1 à 4096 chacune</translation>
    </message>
    <message>
        <source>il nome di un&apos;immagine nel file, che finisce in .svg o .png</source>
        <translation>le nom d&apos;une image du fichier, qui finit par .svg ou .png</translation>
    </message>
    <message>
        <source>un gruppo di codici di lingua (&quot;en&quot;, &quot;fr&quot;, ...), al massimo 32</source>
        <translation>un groupe de codes de langue (&quot;en&quot;, &quot;fr&quot;, ...), au plus 32</translation>
    </message>
    <message>
        <source>un elenco da 1 a 16 parole</source>
        <translation>une liste de 1 à 16 mots</translation>
    </message>
    <message>
        <source>ha un&apos;immagine &quot;%1&quot; con entità o altre dichiarazioni nel tipo di documento, che il gioco non legge</source>
        <translation>a une image &quot;%1&quot; avec des entités ou d&apos;autres déclarations dans son type de document, que le jeu ne lit pas</translation>
    </message>
    <message>
        <source>1, 2 o 3</source>
        <translation>1, 2 ou 3</translation>
    </message>
</context>
<context>
    <name>PuzzleLibrary</name>
    <message>
        <source>hidden by %1, which has the same name</source>
        <translation>caché par %1, qui a le même nom</translation>
    </message>
    <message>
        <source>more than %1 puzzle files; this one is left out</source>
        <translation>plus de %1 fichiers de jeu ; celui-ci est laissé de côté</translation>
    </message>
</context>
<context>
    <name>PuzzleScreen</name>
    <message>
        <source>Puntini</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>crescendo</source>
        <translation>en montant</translation>
    </message>
    <message>
        <source>decrescendo</source>
        <translation>en descendant</translation>
    </message>
    <message>
        <source>Do la soluzione</source>
        <translation>Je sais !</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Un&apos;altra figura</source>
        <translation>Une autre image</translation>
    </message>
    <message>
        <source>Sbircia il disegno</source>
        <translation>Regarder le dessin</translation>
    </message>
    <message>
        <source>Il nome dell&apos;oggetto è ...</source>
        <translation>Cette chose s&apos;appelle ...</translation>
    </message>
    <message>
        <source>CANCELLA</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>Figura completa</source>
        <translation>Le dessin est fini !</translation>
    </message>
</context>
<context>
    <name>SettingsText</name>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>ligne de commande</translation>
    </message>
    <message>
        <source>%1: not true or false; ignored</source>
        <translation>%1 : ni true ni false ; ignoré</translation>
    </message>
    <message>
        <source>%1 has no value; ignored</source>
        <translation>%1 n&apos;a pas de valeur ; ignoré</translation>
    </message>
    <message>
        <source>%1: not builtin, files or all, and no folder %2; ignored</source>
        <translation>%1 : ni builtin, ni files, ni all, et pas de dossier %2 ; ignoré</translation>
    </message>
    <message>
        <source>%1: puzzles are numbered from 1; ignored</source>
        <translation>%1 : les puzzles sont numérotés à partir de 1 ; ignoré</translation>
    </message>
    <message>
        <source>%1: not a puzzle number, and no file %2; ignored</source>
        <translation>%1 : pas un numéro de puzzle, et pas de fichier %2 ; ignoré</translation>
    </message>
    <message>
        <source>%1: not one of %2; ignored</source>
        <translation>%1 : n&apos;est pas parmi %2 ; ignoré</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; ignored</source>
        <translation>clé inconnue &quot;%1&quot; ; ignorée</translation>
    </message>
    <message>
        <source>unknown section [%1]; its keys are ignored (keys stand at the top of the file, or under [General])</source>
        <translation>section inconnue [%1] ; ses clés sont ignorées (les clés sont en haut du fichier, ou sous [General])</translation>
    </message>
    <message>
        <source>not a key=value line</source>
        <translation>pas une ligne clé=valeur</translation>
    </message>
    <message>
        <source>%1 given again (first at line %2); this line counts</source>
        <translation>%1 donné à nouveau (d&apos;abord à la ligne %2) ; cette ligne compte</translation>
    </message>
    <message>
        <source>%1 more lines that are not key=value; not an INI file?</source>
        <translation>%1 autres lignes qui ne sont pas clé=valeur ; pas un fichier INI ?</translation>
    </message>
    <message>
        <source>a folder, not a settings file; ignored</source>
        <translation>un dossier, pas un fichier de réglages ; ignoré</translation>
    </message>
    <message>
        <source>a link to nothing; ignored</source>
        <translation>un lien vers rien ; ignoré</translation>
    </message>
    <message>
        <source>not a plain file; ignored</source>
        <translation>pas un fichier ordinaire ; ignoré</translation>
    </message>
    <message>
        <source>larger than %1 KiB, not a settings file; ignored</source>
        <translation>plus de %1 Kio, pas un fichier de réglages ; ignoré</translation>
    </message>
    <message>
        <source>cannot be read (%1); ignored</source>
        <translation>illisible (%1) ; ignoré</translation>
    </message>
    <message>
        <source>not a text file, so not an INI file; ignored</source>
        <translation>pas un fichier texte, donc pas un fichier INI ; ignoré</translation>
    </message>
    <message>
        <source>cannot be read; ignored</source>
        <translation>illisible ; ignoré</translation>
    </message>
    <message>
        <source>not an INI file as a whole; what could be read is used</source>
        <translation>pas un fichier INI dans l&apos;ensemble ; ce qui a pu être lu est utilisé</translation>
    </message>
    <message>
        <source> (keys are lower case: %1)</source>
        <translation> (les clés sont en minuscules : %1)</translation>
    </message>
    <message>
        <source>%1 has several values, separated by commas; one is wanted (a path with a comma goes in double quotes); ignored</source>
        <translation>%1 a plusieurs valeurs, séparées par des virgules ; il en faut une (un chemin avec une virgule va entre guillemets doubles) ; ignoré</translation>
    </message>
    <message>
        <source>%1 takes no value; ignored</source>
        <translation>%1 ne prend pas de valeur ; ignoré</translation>
    </message>
    <message>
        <source>builtin, files, all or a folder</source>
        <translation>builtin, files, all ou un dossier</translation>
    </message>
    <message>
        <source>a puzzle number or a puzzle file</source>
        <translation>un numéro de puzzle ou un fichier de jeu</translation>
    </message>
    <message>
        <source>a language: %1</source>
        <translation>une langue : %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>%1: not 1, 2, 3 or all; ignored</source>
        <translation>%1 : ni 1, 2, 3 ni all ; ignoré</translation>
    </message>
    <message>
        <source>1, 2, 3 or all</source>
        <translation>1, 2, 3 ou all</translation>
    </message>
</context>
</TS>
