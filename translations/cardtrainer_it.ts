<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Right arrow</source>
        <translation>Freccia destra</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Freccia sinistra</translation>
    </message>
    <message>
        <source>Down arrow, held</source>
        <translation>Freccia giù, tenuta</translation>
    </message>
    <message>
        <source>the translation, as holding the right mouse button on NEXT WORD</source>
        <translation>la traduzione, come tenendo premuto il tasto destro del mouse su NEXT WORD</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Spazio, Invio</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>moves the focus from control to control</source>
        <translation>sposta il focus da un controllo all&apos;altro</translation>
    </message>
    <message>
        <source>arrows, Page Up, Page Down</source>
        <translation>frecce, Pag su, Pag giù</translation>
    </message>
    <message>
        <source>on the open help page: scroll it</source>
        <translation>sulla pagina di aiuto aperta: la scorrono</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>on the open help page: puts it away, as NEXT WORD does</source>
        <translation>sulla pagina di aiuto aperta: la chiude, come NEXT WORD</translation>
    </message>
    <message>
        <source>The card window&apos;s keyboard:</source>
        <translation>La tastiera nella finestra delle schede:</translation>
    </message>
    <message>
        <source>Data folder:</source>
        <translation>Cartella dei dati:</translation>
    </message>
    <message>
        <source>The word pictures of Russian and Cherokee and the help pages are read from the
folder data/ beside the program or, when installed, from ../share/cardtrainer
beside its bin/ folder (/usr/share/cardtrainer for /usr/bin/cardtrainer).
Without it the program still runs, and the cards show without pictures.
The program writes no files and keeps nothing from one run to the next.
</source>
        <translation>Le immagini delle parole di russo e cherokee e le pagine di aiuto si leggono
dalla cartella data/ accanto al programma o, se installato, da
../share/cardtrainer accanto alla sua cartella bin/ (/usr/share/cardtrainer per
/usr/bin/cardtrainer). Senza di essa il programma funziona lo stesso, e le
schede appaiono senza immagini. Il programma non scrive file e non conserva
nulla da un&apos;esecuzione all&apos;altra.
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
        <translation>Allenatore a schede per un piccolo vocabolario in otto lingue.

Indicare la lingua che si parla e quella che si impara (English, German,
Spanish, French, Italian, Russian, Cherokee, Morse Code); il programma mostra
poi una parola alla volta su una scheda, con la traduzione su richiesta.
NEXT WORD, BACK e TAB scorrono le dodici parole, SHUFFLE le estrae in ordine
casuale, MAKE LIST esercita una breve lista, TIMER gira le schede da solo alla
velocità del cursore, e HELP apre le pagine di aiuto.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; see --help</source>
        <translation>argomento inatteso &apos;%1&apos;; vedere --help</translation>
    </message>
    <message>
        <source>NEXT WORD; in a practice list where NEXT WORD is disabled,
the list&apos;s Next Word</source>
        <translation>NEXT WORD; in una lista di esercizio in cui NEXT WORD è disattivato,
il Next Word della lista</translation>
    </message>
    <message>
        <source>A key works only while its button is enabled and shown. While the speed slider
or an open help page has the focus, the arrow keys move it instead; elsewhere
they never move the focus. A help page
that opens takes the focus; Esc puts it away.
</source>
        <translation>Un tasto funziona solo finché il suo pulsante è attivo e visibile. Quando il
cursore della velocità o una pagina di aiuto aperta ha il focus, le frecce
muovono quello; altrimenti non spostano mai il focus. Una pagina di aiuto che
si apre prende il focus; Esc la chiude.
</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>says the word aloud (a click on the card does too); while the
translation shows, the translation after it</source>
        <translation>pronuncia la parola ad alta voce (anche un clic sulla
scheda); mentre si vede la traduzione, poi la traduzione</translation>
    </message>
    <message>
        <source>presses the focused button; on TAB, holds it down while the
key is held</source>
        <translation>preme il pulsante attivo; su TAB, lo tiene premuto finché
si tiene premuto il tasto</translation>
    </message>
    <message>
        <source>Hearing the words:</source>
        <translation>Ascoltare le parole:</translation>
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
        <translation>Ogni parola è detta con la voce della sua lingua tramite il servizio vocale del
desktop (speech-dispatcher con espeak-ng): Russian dal testo dell&apos;immagine,
Cherokee dal nome della sua sillaba. Morse Code è suonato come toni di 700 Hz a
20 parole al minuto. Con --speak ogni nuova scheda è detta appena appare, anche
quando la gira il timer; una nuova scheda ferma la parola precedente. Se
mancano il servizio vocale, una voce per la lingua o il server audio, il
programma lo dice una volta e prosegue senza suono.
</translation>
    </message>
    <message>
        <source>Say every new card aloud as it appears.</source>
        <translation>Dire ad alta voce ogni nuova scheda appena appare.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>data folder not found; pictures and help pages will be missing. Folders tried: %1</source>
        <translation>cartella dei dati non trovata; mancheranno le immagini e le pagine di aiuto. Cartelle provate: %1</translation>
    </message>
    <message>
        <source>The data folder was not found, so the word pictures and the help pages are missing.

Folders tried:
%1</source>
        <translation>La cartella dei dati non è stata trovata, quindi mancano le immagini delle parole e le pagine di aiuto.

Cartelle provate:
%1</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>not in the data folder</source>
        <translation>non è nella cartella dei dati</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>non è un&apos;immagine leggibile</translation>
    </message>
    <message>
        <source>picture too large</source>
        <translation>immagine troppo grande</translation>
    </message>
    <message>
        <source>no text</source>
        <translation>nessun testo</translation>
    </message>
    <message>
        <source>symbolic links in a loop</source>
        <translation>collegamenti simbolici in un ciclo</translation>
    </message>
    <message>
        <source>the page is larger than 1 MB; only its beginning is shown</source>
        <translation>la pagina supera 1 MB; se ne mostra solo l&apos;inizio</translation>
    </message>
    <message>
        <source>not an RTF page</source>
        <translation>non è una pagina RTF</translation>
    </message>
    <message>
        <source>the page is empty</source>
        <translation>la pagina è vuota</translation>
    </message>
    <message>
        <source>the page ends before its last group is closed</source>
        <translation>la pagina finisce prima che il suo ultimo gruppo sia chiuso</translation>
    </message>
    <message>
        <source>groups are nested too deeply; the deepest ones were left out</source>
        <translation>i gruppi sono annidati troppo in profondità; i più interni sono stati tralasciati</translation>
    </message>
    <message>
        <source>the page has text after its end</source>
        <translation>la pagina ha del testo dopo la sua fine</translation>
    </message>
    <message>
        <source>binary data runs past the end of the page</source>
        <translation>i dati binari vanno oltre la fine della pagina</translation>
    </message>
    <message>
        <source>the page is too long; only its beginning is shown</source>
        <translation>la pagina è troppo lunga; se ne mostra solo l&apos;inizio</translation>
    </message>
    <message>
        <source>a list label is too long; only its beginning is shown</source>
        <translation>un&apos;etichetta di elenco è troppo lunga; se ne mostra solo l&apos;inizio</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>non c&apos;è una cartella dei dati</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help page not found: %1. There is no data folder; the program looked in: %2</source>
        <translation>Pagina di aiuto non trovata: %1. Non c&apos;è una cartella dei dati; il programma ha cercato in: %2</translation>
    </message>
    <message>
        <source>Help page not found.</source>
        <translation>Pagina di aiuto non trovata.</translation>
    </message>
    <message>
        <source>Help page not found: %1</source>
        <translation>Pagina di aiuto non trovata: %1</translation>
    </message>
    <message>
        <source>Help page could not be read: %1 (%2)</source>
        <translation>Impossibile leggere la pagina di aiuto: %1 (%2)</translation>
    </message>
    <message>
        <source>(The rest of this help page could not be read.)</source>
        <translation>(Non è stato possibile leggere il resto di questa pagina di aiuto.)</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Flash cards: the word to learn on an index card, and the buttons that move through the list</source>
        <translation>Schede: la parola da imparare su una scheda, e i pulsanti che scorrono la lista</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Back and tab</source>
        <translation>Indietro e salto</translation>
    </message>
    <message>
        <source>Frame behind BACK and TAB</source>
        <translation>Riquadro dietro BACK e TAB</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Parola successiva</translation>
    </message>
    <message>
        <source>Frame behind NEXT WORD</source>
        <translation>Riquadro dietro NEXT WORD</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Frame behind MAKE LIST and EXIT LIST</source>
        <translation>Riquadro dietro MAKE LIST e EXIT LIST</translation>
    </message>
    <message>
        <source>Makes a practice list of the length you give, then steps through it</source>
        <translation>Crea una lista di esercizio della lunghezza indicata, poi la scorre</translation>
    </message>
    <message>
        <source>Ends the practice list</source>
        <translation>Termina la lista di esercizio</translation>
    </message>
    <message>
        <source>Shows the previous word (Left arrow key)</source>
        <translation>Mostra la parola precedente (tasto freccia sinistra)</translation>
    </message>
    <message>
        <source>Skips ahead in the list and shows the position while held</source>
        <translation>Salta avanti nella lista e mostra la posizione finché è tenuto premuto</translation>
    </message>
    <message>
        <source>Shows the next word (Right arrow key); hold the right mouse button or the Down arrow key to see its translation</source>
        <translation>Mostra la parola successiva (tasto freccia destra); tenere premuto il tasto destro del mouse o il tasto freccia giù per vederne la traduzione</translation>
    </message>
    <message>
        <source>Card options</source>
        <translation>Opzioni della scheda</translation>
    </message>
    <message>
        <source>Holds SHOW TRANSLATION and SHUFFLE</source>
        <translation>Contiene SHOW TRANSLATION e SHUFFLE</translation>
    </message>
    <message>
        <source>Names the check box beside it</source>
        <translation>Dà il nome alla casella accanto</translation>
    </message>
    <message>
        <source>When ticked, every word comes with its translation</source>
        <translation>Se selezionata, ogni parola appare con la sua traduzione</translation>
    </message>
    <message>
        <source>When ticked, NEXT WORD shows the words in random order</source>
        <translation>Se selezionata, NEXT WORD mostra le parole in ordine casuale</translation>
    </message>
    <message>
        <source>Timed flashing</source>
        <translation>Scorrimento automatico</translation>
    </message>
    <message>
        <source>Holds the speed slider, TIMER and PAUSE</source>
        <translation>Contiene il cursore della velocità, TIMER e PAUSE</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; moving it starts the flashing</source>
        <translation>Quanto velocemente le schede girano da sole; spostarlo avvia lo scorrimento</translation>
    </message>
    <message>
        <source>Switches the timed flashing on</source>
        <translation>Attiva lo scorrimento automatico</translation>
    </message>
    <message>
        <source>Switches the timed flashing off</source>
        <translation>Disattiva lo scorrimento automatico</translation>
    </message>
    <message>
        <source>Help and exit</source>
        <translation>Aiuto e uscita</translation>
    </message>
    <message>
        <source>Holds HELP and EXIT</source>
        <translation>Contiene HELP e EXIT</translation>
    </message>
    <message>
        <source>Opens the program help or the page of the language you learn (F1 key)</source>
        <translation>Apre l&apos;aiuto del programma o la pagina della lingua che si impara (tasto F1)</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Unused label</source>
        <translation>Etichetta non usata</translation>
    </message>
    <message>
        <source>Never shown</source>
        <translation>Mai mostrata</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>The word to learn</source>
        <translation>La parola da imparare</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>The word in the language you speak; hold the right mouse button or the Down arrow key on NEXT WORD to see it</source>
        <translation>La parola nella lingua che si parla; tenere premuto il tasto destro del mouse o il tasto freccia giù su NEXT WORD per vederla</translation>
    </message>
    <message>
        <source>Word picture</source>
        <translation>Immagine della parola</translation>
    </message>
    <message>
        <source>The word to learn, as a picture (Russian and Cherokee)</source>
        <translation>La parola da imparare, come immagine (russo e cherokee)</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>The place in the list, shown while TAB is held</source>
        <translation>Il punto della lista, mostrato finché TAB è tenuto premuto</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina di aiuto</translation>
    </message>
    <message>
        <source>The help page opened by HELP</source>
        <translation>La pagina di aiuto aperta da HELP</translation>
    </message>
    <message>
        <source>Choose the language you speak and the language you want to learn</source>
        <translation>Scegliere la lingua che si parla e la lingua che si vuole imparare</translation>
    </message>
    <message>
        <source>Language You Speak</source>
        <translation>Lingua parlata</translation>
    </message>
    <message>
        <source>Choose or type the language you speak</source>
        <translation>Scegliere o digitare la lingua che si parla</translation>
    </message>
    <message>
        <source>Language To Learn</source>
        <translation>Lingua da imparare</translation>
    </message>
    <message>
        <source>Choose or type the language you want to learn</source>
        <translation>Scegliere o digitare la lingua che si vuole imparare</translation>
    </message>
    <message>
        <source>Opens the card window with the chosen languages</source>
        <translation>Apre la finestra delle schede con le lingue scelte</translation>
    </message>
    <message>
        <source>The index card the word is shown on; a click on it or the Up arrow key says the word aloud</source>
        <translation>La scheda su cui appare la parola; un clic su di essa o il tasto Freccia su pronuncia la parola ad alta voce</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Word picture %1</source>
        <translation>Immagine della parola %1</translation>
    </message>
    <message>
        <source>Picture not shown: %1 (%2)</source>
        <translation>Immagine non mostrata: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot show picture %1: %2</source>
        <translation>impossibile mostrare l&apos;immagine %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>Voice</name>
    <message>
        <source>No speech service is running: speech-dispatcher cannot be reached%1</source>
        <translation>Nessun servizio vocale in esecuzione: speech-dispatcher non è raggiungibile%1</translation>
    </message>
    <message>
        <source>No voice for %1 is installed</source>
        <translation>Nessuna voce per %1 è installata</translation>
    </message>
    <message>
        <source>No sound server is running: no word can be heard</source>
        <translation>Nessun server audio in esecuzione: nessuna parola si può sentire</translation>
    </message>
    <message>
        <source>No word can be heard: the sound module %1 cannot be loaded (%2)</source>
        <translation>Nessuna parola si può sentire: il modulo audio %1 non può essere caricato (%2)</translation>
    </message>
</context>
<context>
    <name>ct::CardView</name>
    <message>
        <source>List ended</source>
        <translation>Lista terminata</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina di aiuto</translation>
    </message>
    <message>
        <source>Flashing paused</source>
        <translation>Scorrimento in pausa</translation>
    </message>
    <message>
        <source>Flashing, %1</source>
        <translation>Scorrimento, %1</translation>
    </message>
    <message>
        <source>every 1 second</source>
        <translation>ogni secondo</translation>
    </message>
    <message>
        <source>every %1 seconds</source>
        <translation>ogni %1 secondi</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; moving it starts the flashing</source>
        <translation>Quanto velocemente le schede girano da sole; spostarlo avvia lo scorrimento</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves, now %1</source>
        <translation>Quanto velocemente le schede girano da sole, ora %1</translation>
    </message>
    <message>
        <source>How fast the cards flip by themselves; TIMER starts the flashing</source>
        <translation>Quanto velocemente le schede girano da sole; TIMER avvia lo scorrimento</translation>
    </message>
</context>
<context>
    <name>ct::PictureView</name>
    <message>
        <source>Picture not shown</source>
        <translation>Immagine non mostrata</translation>
    </message>
</context>
</TS>
