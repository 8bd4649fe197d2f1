<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Down arrow, held</source>
        <translation>Pfeil unten, gehalten</translation>
    </message>
    <message>
        <source>the translation, as holding the right mouse button on NEXT WORD</source>
        <translation>die Übersetzung, wie die rechte Maustaste auf NEXT WORD gehalten</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>moves the focus from control to control</source>
        <translation>bewegt den Fokus von Element zu Element</translation>
    </message>
    <message>
        <source>arrows, Page Up, Page Down</source>
        <translation>Pfeiltasten, Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>on the open help page: scroll it</source>
        <translation>auf der geöffneten Hilfeseite: blättern darin</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>on the open help page: puts it away, as NEXT WORD does</source>
        <translation>auf der geöffneten Hilfeseite: schließt sie, wie NEXT WORD</translation>
    </message>
    <message>
        <source>The card window&apos;s keyboard:</source>
        <translation>Tastatur im Kartenfenster:</translation>
    </message>
    <message>
        <source>Data folder:</source>
        <translation>Datenordner:</translation>
    </message>
    <message>
        <source>The word pictures of Russian and Cherokee and the help pages are read from the
folder data/ beside the program or, when installed, from ../share/cardtrainer
beside its bin/ folder (/usr/share/cardtrainer for /usr/bin/cardtrainer).
Without it the program still runs, and the cards show without pictures.
The program writes no files and keeps nothing from one run to the next.
</source>
        <translation>Die Wortbilder für Russisch und Cherokee und die Hilfeseiten werden aus dem
Ordner data/ neben dem Programm gelesen oder, wenn es installiert ist, aus
../share/cardtrainer neben seinem Ordner bin/ (/usr/share/cardtrainer für
/usr/bin/cardtrainer). Ohne ihn läuft das Programm trotzdem, und die Karten
erscheinen ohne Bilder. Das Programm schreibt keine Dateien und behält nichts
von einem Lauf zum nächsten.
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
        <translation>Karteikarten-Trainer für einen kleinen Wortschatz in acht Sprachen.

Nennen Sie die Sprache, die Sie sprechen, und die, die Sie lernen (English,
German, Spanish, French, Italian, Russian, Cherokee, Morse Code); das Programm
zeigt dann ein Wort nach dem anderen auf einer Karteikarte, auf Wunsch mit
seiner Übersetzung. NEXT WORD, BACK und TAB gehen durch die zwölf Wörter,
SHUFFLE zieht sie in zufälliger Reihenfolge, MAKE LIST übt eine kurze Liste,
TIMER wechselt die Karten von selbst im Tempo des Schiebereglers, und HELP
öffnet die Hilfeseiten.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; see --help</source>
        <translation>unerwartetes Argument &apos;%1&apos;; siehe --help</translation>
    </message>
    <message>
        <source>NEXT WORD; in a practice list where NEXT WORD is disabled,
the list&apos;s Next Word</source>
        <translation>NEXT WORD; in einer Übungsliste, in der NEXT WORD gesperrt ist,
das Next Word der Liste</translation>
    </message>
    <message>
        <source>A key works only while its button is enabled and shown. While the speed slider
or an open help page has the focus, the arrow keys move it instead; elsewhere
they never move the focus. A help page
that opens takes the focus; Esc puts it away.
</source>
        <translation>Eine Taste wirkt nur, solange ihre Schaltfläche aktiv und sichtbar ist. Hat der
Geschwindigkeitsregler oder eine geöffnete Hilfeseite den Fokus, bewegen die
Pfeiltasten stattdessen diese; sonst bewegen sie nie den Fokus. Eine
Hilfeseite erhält beim Öffnen den Fokus; Esc schließt sie.
</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>says the word aloud (a click on the card does too); while the
translation shows, the translation after it</source>
        <translation>spricht das Wort laut aus (auch ein Klick auf die Karte);
solange die Übersetzung zu sehen ist, danach die Übersetzung</translation>
    </message>
    <message>
        <source>presses the focused button; on TAB, holds it down while the
key is held</source>
        <translation>drückt die Schaltfläche mit Fokus; TAB bleibt gedrückt,
solange die Taste gehalten wird</translation>
    </message>
    <message>
        <source>Hearing the words:</source>
        <translation>Die Wörter hören:</translation>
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
        <translation>Jedes Wort wird in der Stimme seiner Sprache über den Sprachdienst des Desktops
(speech-dispatcher mit espeak-ng) gesprochen: Russian nach dem Text des Bildes,
Cherokee mit dem Namen der Silbe. Morse Code wird als Töne von 700 Hz mit 20
Wörtern pro Minute gespielt. Mit --speak wird jede neue Karte gesprochen, sobald
sie erscheint, auch wenn der Timer sie umblättert; eine neue Karte beendet das
Wort davor. Fehlen der Sprachdienst, eine Stimme für die Sprache oder der
Soundserver, sagt das Programm das einmal und läuft ohne Ton weiter.
</translation>
    </message>
    <message>
        <source>Say every new card aloud as it appears.</source>
        <translation>Jede neue Karte laut sprechen, sobald sie erscheint.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>data folder not found; pictures and help pages will be missing. Folders tried: %1</source>
        <translation>Datenordner nicht gefunden; Bilder und Hilfeseiten werden fehlen. Versuchte Ordner: %1</translation>
    </message>
    <message>
        <source>The data folder was not found, so the word pictures and the help pages are missing.

Folders tried:
%1</source>
        <translation>Der Datenordner wurde nicht gefunden, daher fehlen die Wortbilder und die Hilfeseiten.

Versuchte Ordner:
%1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>not in the data folder</source>
        <translation>nicht im Datenordner</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>picture too large</source>
        <translation>Bild zu groß</translation>
    </message>
    <message>
        <source>no text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>symbolic links in a loop</source>
        <translation>symbolische Verknüpfungen im Kreis</translation>
    </message>
    <message>
        <source>the page is larger than 1 MB; only its beginning is shown</source>
        <translation>die Seite ist größer als 1 MB; nur ihr Anfang wird angezeigt</translation>
    </message>
    <message>
        <source>not an RTF page</source>
        <translation>keine RTF-Seite</translation>
    </message>
    <message>
        <source>the page is empty</source>
        <translation>die Seite ist leer</translation>
    </message>
    <message>
        <source>the page ends before its last group is closed</source>
        <translation>die Seite endet, bevor ihre letzte Gruppe geschlossen ist</translation>
    </message>
    <message>
        <source>groups are nested too deeply; the deepest ones were left out</source>
        <translation>Gruppen sind zu tief verschachtelt; die tiefsten wurden ausgelassen</translation>
    </message>
    <message>
        <source>the page has text after its end</source>
        <translation>die Seite hat Text nach ihrem Ende</translation>
    </message>
    <message>
        <source>binary data runs past the end of the page</source>
        <translation>Binärdaten reichen über das Ende der Seite hinaus</translation>
    </message>
    <message>
        <source>the page is too long; only its beginning is shown</source>
        <translation>die Seite ist zu lang; nur ihr Anfang wird angezeigt</translation>
    </message>
    <message>
        <source>a list label is too long; only its beginning is shown</source>
        <translation>ein Listenzeichen ist zu lang; nur sein Anfang wird angezeigt</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>es gibt keinen Datenordner</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help page not found: %1. There is no data folder; the program looked in: %2</source>
        <translation>Hilfeseite nicht gefunden: %1. Es gibt keinen Datenordner; das Programm hat gesucht in: %2</translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>Hilfeseite nicht gefunden.</translation>
    </message>
    <message>
        <source>Help page not found: %1</source>
        <translation>Hilfeseite nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Help page could not be read: %1 (%2)</source>
        <translation>Hilfeseite konnte nicht gelesen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>(The rest of this help page could not be read.)</source>
        <translation>(Der Rest dieser Hilfeseite konnte nicht gelesen werden.)</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Flash cards: the word to learn on an index card, and the buttons that move through the list</source>
        <translation>Lernkarten: das Wort zum Lernen auf einer Karteikarte und die Schaltflächen, die durch die Liste gehen</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Back and tab</source>
        <translation>Zurück und Springen</translation>
    </message>
    <message>
        <source>Frame behind BACK and TAB</source>
        <translation>Rahmen hinter BACK und TAB</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Nächstes Wort</translation>
    </message>
    <message>
        <source>Frame behind NEXT WORD</source>
        <translation>Rahmen hinter NEXT WORD</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Frame behind MAKE LIST and EXIT LIST</source>
        <translation>Rahmen hinter MAKE LIST und EXIT LIST</translation>
    </message>
    <message>
        <source>Makes a practice list of the length you give, then steps through it</source>
        <translation>Legt eine Übungsliste mit der Länge an, die Sie angeben, und geht sie dann durch</translation>
    </message>
    <message>
        <source>Ends the practice list</source>
        <translation>Beendet die Übungsliste</translation>
    </message>
    <message>
        <source>Shows the previous word (Left arrow key)</source>
        <translation>Zeigt das vorige Wort (Pfeiltaste links)</translation>
    </message>
    <message>
        <source>Skips ahead in the list and shows the position while held</source>
        <translation>Springt in der Liste vor und zeigt die Position, solange sie gehalten wird</translation>
    </message>
    <message>
        <source>Shows the next word (Right arrow key); hold the right mouse button or the Down arrow key to see its translation</source>
        <translation>Zeigt das nächste Wort (Pfeiltaste rechts); halten Sie die rechte Maustaste oder die Pfeiltaste unten, um seine Übersetzung zu sehen</translation>
    </message>
    <message>
        <source>Card options</source>
        <translation>Kartenoptionen</translation>
    </message>
    <message>
        <source>Holds SHOW TRANSLATION and SHUFFLE</source>
        <translation>Enthält SHOW TRANSLATION und SHUFFLE</translation>
    </message>
    <message>
        <source>Names the check box beside it</source>
        <translation>Benennt das Ankreuzfeld daneben</translation>
    </message>
    <message>
        <source>When ticked, every word comes with its translation</source>
        <translation>Wenn angekreuzt, kommt jedes Wort mit seiner Übersetzung</translation>
    </message>
    <message>
        <source>When ticked, NEXT WORD shows the words in random order</source>
        <translation>Wenn angekreuzt, zeigt NEXT WORD die Wörter in zufälliger Reihenfolge</translation>
    </message>
    <message>
        <source>Timed flashing</source>
        <translation>Automatischer Wechsel</translation>
    </message>
    <message>
        <source>Holds the speed slider, TIMER and PAUSE</source>
        <translation>Enthält den Schieberegler für das Tempo, TIMER und PAUSE</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; moving it starts the flashing</source>
        <translation>Wie schnell die Karten von selbst wechseln; wird er bewegt, beginnt der Wechsel</translation>
    </message>
    <message>
        <source>Switches the timed flashing on</source>
        <translation>Schaltet den automatischen Wechsel ein</translation>
    </message>
    <message>
        <source>Switches the timed flashing off</source>
        <translation>Schaltet den automatischen Wechsel aus</translation>
    </message>
    <message>
        <source>Help and exit</source>
        <translation>Hilfe und Beenden</translation>
    </message>
    <message>
        <source>Holds HELP and EXIT</source>
        <translation>Enthält HELP und EXIT</translation>
    </message>
    <message>
        <source>Opens the program help or the page of the language you learn (F1 key)</source>
        <translation>Öffnet die Programmhilfe oder die Seite der Sprache, die Sie lernen (Taste F1)</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Unused label</source>
        <translation>Unbenutzte Beschriftung</translation>
    </message>
    <message>
        <source>Never shown</source>
        <translation>Nie angezeigt</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>The word to learn</source>
        <translation>Das Wort zum Lernen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>The word in the language you speak; hold the right mouse button or the Down arrow key on NEXT WORD to see it</source>
        <translation>Das Wort in der Sprache, die Sie sprechen; halten Sie die rechte Maustaste oder die Pfeiltaste unten auf NEXT WORD, um es zu sehen</translation>
    </message>
    <message>
        <source>Word picture</source>
        <translation>Wortbild</translation>
    </message>
    <message>
        <source>The word to learn, as a picture (Russian and Cherokee)</source>
        <translation>Das Wort zum Lernen als Bild (Russisch und Cherokee)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>The place in the list, shown while TAB is held</source>
        <translation>Die Stelle in der Liste, angezeigt, solange TAB gehalten wird</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>The help page opened by HELP</source>
        <translation>Die mit HELP geöffnete Hilfeseite</translation>
    </message>
    <message>
        <source>Choose the language you speak and the language you want to learn</source>
        <translation>Wählen Sie die Sprache, die Sie sprechen, und die Sprache, die Sie lernen möchten</translation>
    </message>
    <message>
        <source>Language You Speak</source>
        <translation>Ihre Sprache</translation>
    </message>
    <message>
        <source>Choose or type the language you speak</source>
        <translation>Wählen oder tippen Sie die Sprache, die Sie sprechen</translation>
    </message>
    <message>
        <source>Language To Learn</source>
        <translation>Sprache zum Lernen</translation>
    </message>
    <message>
        <source>Choose or type the language you want to learn</source>
        <translation>Wählen oder tippen Sie die Sprache, die Sie lernen möchten</translation>
    </message>
    <message>
        <source>Opens the card window with the chosen languages</source>
        <translation>Öffnet das Kartenfenster mit den gewählten Sprachen</translation>
    </message>
    <message>
        <source>The index card the word is shown on; a click on it or the Up arrow key says the word aloud</source>
        <translation>Die Karteikarte, auf der das Wort steht; ein Klick darauf oder die Taste Pfeil oben spricht das Wort laut aus</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Word picture %1</source>
        <translation>Wortbild %1</translation>
    </message>
    <message>
        <source>Picture not shown: %1 (%2)</source>
        <translation>Bild nicht angezeigt: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot show picture %1: %2</source>
        <translation>Bild %1 kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>No speech service is running: speech-dispatcher cannot be reached%1</source>
        <translation>Kein Sprachdienst läuft: speech-dispatcher ist nicht erreichbar%1</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>Keine Stimme für %1 ist installiert</translation>
    </message>
    <message>
        <source>No sound server is running: no word can be heard</source>
        <translation>Kein Soundserver läuft: kein Wort ist zu hören</translation>
    </message>
    <message>
        <source>No word can be heard: the sound module %1 cannot be loaded (%2)</source>
        <translation>Kein Wort ist zu hören: das Tonmodul %1 kann nicht geladen werden (%2)</translation>
    </message>
</context>
<context>
    <name>ct::CardView</name>
    <message>
        <source>List ended</source>
        <translation>Liste beendet</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Flashing paused</source>
        <translation>Wechsel angehalten</translation>
    </message>
    <message>
        <source>Flashing, %1</source>
        <translation>Wechsel, %1</translation>
    </message>
    <message>
        <source>every 1 second</source>
        <translation>jede Sekunde</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>alle %1 Sekunden</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; moving it starts the flashing</source>
        <translation>Wie schnell die Karten von selbst wechseln; wird er bewegt, beginnt der Wechsel</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves, now %1</source>
        <translation>Wie schnell die Karten von selbst wechseln, jetzt %1</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; TIMER starts the flashing</source>
        <translation>Wie schnell die Karten von selbst wechseln; TIMER startet den Wechsel</translation>
    </message>
</context>
<context>
    <name>ct::PictureView</name>
    <message>
        <source>Picture not shown</source>
        <translation>Bild nicht angezeigt</translation>
    </message>
</context>
</TS>
