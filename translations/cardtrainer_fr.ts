<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Down arrow, held</source>
        <translation>Flèche bas, tenue</translation>
    </message>
    <message>
        <source>the translation, as holding the right mouse button on NEXT WORD</source>
        <translation>la traduction, comme le bouton droit de la souris tenu sur NEXT WORD</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>moves the focus from control to control</source>
        <translation>déplace le focus d&apos;un contrôle à l&apos;autre</translation>
    </message>
    <message>
        <source>arrows, Page Up, Page Down</source>
        <translation>flèches, Page préc., Page suiv.</translation>
    </message>
    <message>
        <source>on the open help page: scroll it</source>
        <translation>sur la page d&apos;aide ouverte : la font défiler</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>on the open help page: puts it away, as NEXT WORD does</source>
        <translation>sur la page d&apos;aide ouverte : la ferme, comme NEXT WORD</translation>
    </message>
    <message>
        <source>The card window&apos;s keyboard:</source>
        <translation>Le clavier dans la fenêtre des cartes :</translation>
    </message>
    <message>
        <source>Data folder:</source>
        <translation>Dossier de données :</translation>
    </message>
    <message>
        <source>The word pictures of Russian and Cherokee and the help pages are read from the
folder data/ beside the program or, when installed, from ../share/cardtrainer
beside its bin/ folder (/usr/share/cardtrainer for /usr/bin/cardtrainer).
Without it the program still runs, and the cards show without pictures.
The program writes no files and keeps nothing from one run to the next.
</source>
        <translation>Les images de mots du russe et du cherokee et les pages d&apos;aide sont lues dans
le dossier data/ à côté du programme ou, une fois installé, dans
../share/cardtrainer à côté de son dossier bin/ (/usr/share/cardtrainer pour
/usr/bin/cardtrainer). Sans lui, le programme fonctionne quand même, et les
cartes s&apos;affichent sans images. Le programme n&apos;écrit aucun fichier et ne garde
rien d&apos;une exécution à l&apos;autre.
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
        <translation>Entraîneur à cartes pour un petit vocabulaire en huit langues.

Indiquez la langue que vous parlez et celle que vous apprenez (English, German,
Spanish, French, Italian, Russian, Cherokee, Morse Code) ; le programme montre
alors un mot à la fois sur une fiche, avec sa traduction à la demande.
NEXT WORD, BACK et TAB parcourent les douze mots, SHUFFLE les tire dans un
ordre aléatoire, MAKE LIST fait travailler une courte liste, TIMER fait défiler
les cartes tout seul à la vitesse du curseur, et HELP ouvre les pages d&apos;aide.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; see --help</source>
        <translation>argument inattendu &apos;%1&apos; ; voir --help</translation>
    </message>
    <message>
        <source>NEXT WORD; in a practice list where NEXT WORD is disabled,
the list&apos;s Next Word</source>
        <translation>NEXT WORD ; dans une liste d&apos;exercice où NEXT WORD est désactivé,
le Next Word de la liste</translation>
    </message>
    <message>
        <source>A key works only while its button is enabled and shown. While the speed slider
or an open help page has the focus, the arrow keys move it instead; elsewhere
they never move the focus. A help page
that opens takes the focus; Esc puts it away.
</source>
        <translation>Une touche n&apos;agit que si son bouton est actif et visible. Quand le curseur de
vitesse ou une page d&apos;aide ouverte a le focus, les flèches le déplacent à la
place ; ailleurs, elles ne déplacent jamais le focus. Une page d&apos;aide qui
s&apos;ouvre prend le focus ; Échap la ferme.
</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>says the word aloud (a click on the card does too); while the
translation shows, the translation after it</source>
        <translation>dit le mot à voix haute (un clic sur la fiche aussi) ;
tant que la traduction est affichée, la traduction ensuite</translation>
    </message>
    <message>
        <source>presses the focused button; on TAB, holds it down while the
key is held</source>
        <translation>appuie sur le bouton qui a le focus ; sur TAB, le maintient
enfoncé tant que la touche est tenue</translation>
    </message>
    <message>
        <source>Hearing the words:</source>
        <translation>Entendre les mots :</translation>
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
        <translation>Chaque mot est dit avec la voix de sa langue par le service vocal du bureau
(speech-dispatcher avec espeak-ng) : Russian d&apos;après le texte de l&apos;image,
Cherokee par le nom de sa syllabe. Morse Code est joué en tons de 700 Hz à
20 mots par minute. Avec --speak, chaque nouvelle fiche est dite dès qu&apos;elle
apparaît, y compris quand le minuteur la tourne ; une nouvelle fiche arrête le
mot précédent. S&apos;il manque le service vocal, une voix pour la langue ou le
serveur de son, le programme le dit une fois et continue sans son.
</translation>
    </message>
    <message>
        <source>Say every new card aloud as it appears.</source>
        <translation>Dire à voix haute chaque nouvelle fiche dès qu&apos;elle apparaît.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>data folder not found; pictures and help pages will be missing. Folders tried: %1</source>
        <translation>dossier de données introuvable ; les images et les pages d&apos;aide manqueront. Dossiers essayés : %1</translation>
    </message>
    <message>
        <source>The data folder was not found, so the word pictures and the help pages are missing.

Folders tried:
%1</source>
        <translation>Le dossier de données est introuvable : les images de mots et les pages d&apos;aide manquent.

Dossiers essayés :
%1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>not in the data folder</source>
        <translation>hors du dossier de données</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>pas une image lisible</translation>
    </message>
    <message>
        <source>picture too large</source>
        <translation>image trop grande</translation>
    </message>
    <message>
        <source>no text</source>
        <translation>aucun texte</translation>
    </message>
    <message>
        <source>symbolic links in a loop</source>
        <translation>liens symboliques en boucle</translation>
    </message>
    <message>
        <source>the page is larger than 1 MB; only its beginning is shown</source>
        <translation>la page dépasse 1 Mo ; seul son début est affiché</translation>
    </message>
    <message>
        <source>not an RTF page</source>
        <translation>pas une page RTF</translation>
    </message>
    <message>
        <source>the page is empty</source>
        <translation>la page est vide</translation>
    </message>
    <message>
        <source>the page ends before its last group is closed</source>
        <translation>la page se termine avant la fermeture de son dernier groupe</translation>
    </message>
    <message>
        <source>groups are nested too deeply; the deepest ones were left out</source>
        <translation>les groupes sont imbriqués trop profondément ; les plus profonds ont été omis</translation>
    </message>
    <message>
        <source>the page has text after its end</source>
        <translation>la page a du texte après sa fin</translation>
    </message>
    <message>
        <source>binary data runs past the end of the page</source>
        <translation>des données binaires dépassent la fin de la page</translation>
    </message>
    <message>
        <source>the page is too long; only its beginning is shown</source>
        <translation>la page est trop longue ; seul son début est affiché</translation>
    </message>
    <message>
        <source>a list label is too long; only its beginning is shown</source>
        <translation>une étiquette de liste est trop longue ; seul son début est affiché</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>il n&apos;y a pas de dossier de données</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help page not found: %1. There is no data folder; the program looked in: %2</source>
        <translation>Page d&apos;aide introuvable : %1. Il n&apos;y a pas de dossier de données ; le programme a cherché dans : %2</translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>Page d&apos;aide introuvable.</translation>
    </message>
    <message>
        <source>Help page not found: %1</source>
        <translation>Page d&apos;aide introuvable : %1</translation>
    </message>
    <message>
        <source>Help page could not be read: %1 (%2)</source>
        <translation>Impossible de lire la page d&apos;aide : %1 (%2)</translation>
    </message>
    <message>
        <source>(The rest of this help page could not be read.)</source>
        <translation>(La suite de cette page d&apos;aide n&apos;a pas pu être lue.)</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Flash cards: the word to learn on an index card, and the buttons that move through the list</source>
        <translation>Cartes : le mot à apprendre sur une fiche, et les boutons qui parcourent la liste</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Back and tab</source>
        <translation>Retour et saut</translation>
    </message>
    <message>
        <source>Frame behind BACK and TAB</source>
        <translation>Cadre derrière BACK et TAB</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Mot suivant</translation>
    </message>
    <message>
        <source>Frame behind NEXT WORD</source>
        <translation>Cadre derrière NEXT WORD</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>Frame behind MAKE LIST and EXIT LIST</source>
        <translation>Cadre derrière MAKE LIST et EXIT LIST</translation>
    </message>
    <message>
        <source>Makes a practice list of the length you give, then steps through it</source>
        <translation>Crée une liste d&apos;exercice de la longueur indiquée, puis la parcourt</translation>
    </message>
    <message>
        <source>Ends the practice list</source>
        <translation>Termine la liste d&apos;exercice</translation>
    </message>
    <message>
        <source>Shows the previous word (Left arrow key)</source>
        <translation>Affiche le mot précédent (touche flèche gauche)</translation>
    </message>
    <message>
        <source>Skips ahead in the list and shows the position while held</source>
        <translation>Avance dans la liste et montre la position tant qu&apos;il est tenu</translation>
    </message>
    <message>
        <source>Shows the next word (Right arrow key); hold the right mouse button or the Down arrow key to see its translation</source>
        <translation>Affiche le mot suivant (touche flèche droite) ; tenez le bouton droit de la souris ou la touche flèche bas pour voir sa traduction</translation>
    </message>
    <message>
        <source>Card options</source>
        <translation>Options de la carte</translation>
    </message>
    <message>
        <source>Holds SHOW TRANSLATION and SHUFFLE</source>
        <translation>Contient SHOW TRANSLATION et SHUFFLE</translation>
    </message>
    <message>
        <source>Names the check box beside it</source>
        <translation>Nomme la case à cocher voisine</translation>
    </message>
    <message>
        <source>When ticked, every word comes with its translation</source>
        <translation>Cochée, chaque mot s&apos;affiche avec sa traduction</translation>
    </message>
    <message>
        <source>When ticked, NEXT WORD shows the words in random order</source>
        <translation>Cochée, NEXT WORD montre les mots dans un ordre aléatoire</translation>
    </message>
    <message>
        <source>Timed flashing</source>
        <translation>Défilement automatique</translation>
    </message>
    <message>
        <source>Holds the speed slider, TIMER and PAUSE</source>
        <translation>Contient le curseur de vitesse, TIMER et PAUSE</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; moving it starts the flashing</source>
        <translation>La vitesse à laquelle les cartes défilent seules ; le déplacer lance le défilement</translation>
    </message>
    <message>
        <source>Switches the timed flashing on</source>
        <translation>Lance le défilement automatique</translation>
    </message>
    <message>
        <source>Switches the timed flashing off</source>
        <translation>Arrête le défilement automatique</translation>
    </message>
    <message>
        <source>Help and exit</source>
        <translation>Aide et sortie</translation>
    </message>
    <message>
        <source>Holds HELP and EXIT</source>
        <translation>Contient HELP et EXIT</translation>
    </message>
    <message>
        <source>Opens the program help or the page of the language you learn (F1 key)</source>
        <translation>Ouvre l&apos;aide du programme ou la page de la langue que vous apprenez (touche F1)</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Unused label</source>
        <translation>Étiquette inutilisée</translation>
    </message>
    <message>
        <source>Never shown</source>
        <translation>Jamais affichée</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>The word to learn</source>
        <translation>Le mot à apprendre</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>The word in the language you speak; hold the right mouse button or the Down arrow key on NEXT WORD to see it</source>
        <translation>Le mot dans la langue que vous parlez ; tenez le bouton droit de la souris ou la touche flèche bas sur NEXT WORD pour le voir</translation>
    </message>
    <message>
        <source>Word picture</source>
        <translation>Image du mot</translation>
    </message>
    <message>
        <source>The word to learn, as a picture (Russian and Cherokee)</source>
        <translation>Le mot à apprendre, en image (russe et cherokee)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>The place in the list, shown while TAB is held</source>
        <translation>La place dans la liste, affichée tant que TAB est tenu</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>The help page opened by HELP</source>
        <translation>La page d&apos;aide ouverte par HELP</translation>
    </message>
    <message>
        <source>Choose the language you speak and the language you want to learn</source>
        <translation>Choisissez la langue que vous parlez et la langue que vous voulez apprendre</translation>
    </message>
    <message>
        <source>Language You Speak</source>
        <translation>Langue parlée</translation>
    </message>
    <message>
        <source>Choose or type the language you speak</source>
        <translation>Choisissez ou tapez la langue que vous parlez</translation>
    </message>
    <message>
        <source>Language To Learn</source>
        <translation>Langue à apprendre</translation>
    </message>
    <message>
        <source>Choose or type the language you want to learn</source>
        <translation>Choisissez ou tapez la langue que vous voulez apprendre</translation>
    </message>
    <message>
        <source>Opens the card window with the chosen languages</source>
        <translation>Ouvre la fenêtre des cartes avec les langues choisies</translation>
    </message>
    <message>
        <source>The index card the word is shown on; a click on it or the Up arrow key says the word aloud</source>
        <translation>La fiche sur laquelle le mot s&apos;affiche ; un clic dessus ou la touche Flèche haut dit le mot à voix haute</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Word picture %1</source>
        <translation>Image du mot %1</translation>
    </message>
    <message>
        <source>Picture not shown: %1 (%2)</source>
        <translation>Image non affichée : %1 (%2)</translation>
    </message>
    <message>
        <source>cannot show picture %1: %2</source>
        <translation>impossible d&apos;afficher l&apos;image %1 : %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>No speech service is running: speech-dispatcher cannot be reached%1</source>
        <translation>Aucun service vocal ne fonctionne : speech-dispatcher est injoignable%1</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>Aucune voix pour %1 n&apos;est installée</translation>
    </message>
    <message>
        <source>No sound server is running: no word can be heard</source>
        <translation>Aucun serveur de son ne fonctionne : aucun mot ne peut être entendu</translation>
    </message>
    <message>
        <source>No word can be heard: the sound module %1 cannot be loaded (%2)</source>
        <translation>Aucun mot ne peut être entendu : le module de son %1 ne peut pas être chargé (%2)</translation>
    </message>
</context>
<context>
    <name>ct::CardView</name>
    <message>
        <source>List ended</source>
        <translation>Liste terminée</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Flashing paused</source>
        <translation>Défilement en pause</translation>
    </message>
    <message>
        <source>Flashing, %1</source>
        <translation>Défilement, %1</translation>
    </message>
    <message>
        <source>every 1 second</source>
        <translation>chaque seconde</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>toutes les %1 secondes</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; moving it starts the flashing</source>
        <translation>La vitesse à laquelle les cartes défilent seules ; le déplacer lance le défilement</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves, now %1</source>
        <translation>La vitesse à laquelle les cartes défilent seules, en ce moment %1</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; TIMER starts the flashing</source>
        <translation>La vitesse à laquelle les cartes défilent seules ; TIMER lance le défilement</translation>
    </message>
</context>
<context>
    <name>ct::PictureView</name>
    <message>
        <source>Picture not shown</source>
        <translation>Image non affichée</translation>
    </message>
</context>
</TS>
