<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutPage</name>
    <message>
        <source>Every deal a number, every number a deal</source>
        <translation>Ogni smazzata un numero, ogni numero una smazzata</translation>
    </message>
    <message>
        <source>Patience for the Linux desktop</source>
        <translation>Solitari per il desktop Linux</translation>
    </message>
    <message>
        <source>Seventeen games of patience on one table: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape and the Pyramids.</source>
        <translation>Diciassette solitari su un solo tavolo: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape e le Piramidi.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licenza: %1</translation>
    </message>
    <message>
        <source>Your table is kept in %1</source>
        <translation>Il tuo tavolo è conservato in %1</translation>
    </message>
    <message>
        <source>Freeware: free to play, to copy and to pass on</source>
        <translation>Freeware: libero di giocare, copiare e passare ad altri</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ziduzezov</source>
        <translation>Informazioni su Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>&amp;Apri nel browser</translation>
    </message>
    <message>
        <source>No program opened %1. The page is shown above.</source>
        <translation>Nessun programma ha aperto %1. La pagina è mostrata qui sopra.</translation>
    </message>
</context>
<context>
    <name>ClickToMoveOption</name>
    <message>
        <source>&amp;Click to Move</source>
        <translation>&amp;Clic per spostare</translation>
    </message>
</context>
<context>
    <name>DealChooser</name>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Solo smazzate &amp;vincibili</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Qualsiasi</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Finding a winnable deal…</source>
        <translation>Ricerca di una smazzata vincibile…</translation>
    </message>
    <message>
        <source>A&amp;ny deal</source>
        <translation>&amp;Qualsiasi smazzata</translation>
    </message>
    <message>
        <source>Di&amp;fficulty</source>
        <translation>&amp;Difficoltà</translation>
    </message>
</context>
<context>
    <name>FailedSaveBox</name>
    <message>
        <source>The game is still open. Try again, quit without saving (the saved table on disk stays as it was), or go back to the game.</source>
        <translation>La partita è ancora aperta. Riprova, esci senza salvare (il tavolo salvato sul disco resta com’era) o torna alla partita.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GameNumberDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select a Game number</source>
        <translation>Scegli il numero di partita</translation>
    </message>
    <message>
        <source>Game number - From 1 to 99999</source>
        <translation>Numero di partita - da 1 a 99999</translation>
    </message>
    <message>
        <source>winnable</source>
        <translation>vincibile</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>non si può vincere</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>non determinato</translation>
    </message>
    <message>
        <source>still looking…</source>
        <translation>ricerca in corso…</translation>
    </message>
</context>
<context>
    <name>LookSettings</name>
    <message>
        <source>Car&amp;ds</source>
        <translation>Ca&amp;rte</translation>
    </message>
    <message>
        <source>Ziduzezov</source>
        <translation>Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Large Indices</source>
        <translation>Indici &amp;grandi</translation>
    </message>
    <message>
        <source>&amp;Four Colours</source>
        <translation>&amp;Quattro colori</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animazioni</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classica</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivate</translation>
    </message>
    <message>
        <source>F&amp;elt</source>
        <translation>&amp;Panno</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blu</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rosso</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>&amp;Grigio</translation>
    </message>
    <message>
        <source>The card deck %1 has no card &quot;%2&quot;: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Il mazzo %1 non ha la carta «%2»: sono mostrate le carte di Ziduzezov.</translation>
    </message>
    <message>
        <source>The card deck %1 cannot be read: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Il mazzo %1 non può essere letto: sono mostrate le carte di Ziduzezov.</translation>
    </message>
    <message>
        <source>The card deck %1 is not installed: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Il mazzo %1 non è installato: sono mostrate le carte di Ziduzezov.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message numerus="yes">
        <source>%1 and %n more lifted from %2</source>
        <translation>
            <numerusform>Carte sollevate da %2: %1 più %n carta</numerusform>
            <numerusform>Carte sollevate da %2: %1 più %n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lifted from %2</source>
        <translation>Carta sollevata da %2: %1</translation>
    </message>
    <message>
        <source>%1 back on %2</source>
        <translation>%1 torna su %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Regina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>fondazione</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>fondazione %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>tallone</translation>
    </message>
    <message>
        <source>stock %1</source>
        <translation>tallone %1</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>riserva</translation>
    </message>
    <message>
        <source>reserve %1</source>
        <translation>riserva %1</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>scarti</translation>
    </message>
    <message>
        <source>waste %1</source>
        <translation>scarti %1</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>cella</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>cella %1</translation>
    </message>
    <message>
        <source>pyramid card %1</source>
        <translation>carta %1 della piramide</translation>
    </message>
    <message>
        <source>discard pile</source>
        <translation>pila delle carte tolte</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonna</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>carta coperta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>empty %1</source>
        <translation>%1, senza carte</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <translation>
            <numerusform>%1, %n carta</numerusform>
            <numerusform>%1, %n carte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) to %1</source>
        <translation>
            <numerusform>%n carta su %1</numerusform>
            <numerusform>%n carte su %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more to %2</source>
        <translation>
            <numerusform>%1 e %n altra carta su %2</numerusform>
            <numerusform>%1 e altre %n carte su %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlainNames</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Gioco automatico</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rifai</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Mossa successiva</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undo (game title)</source>
        <translation>Annulla (titolo della partita)</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, partita %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Build all 52 cards onto the four foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Porta tutte le 52 carte sulle quattro fondazioni, ciascuna di un seme dall’Asso al Re. La partita è vinta quando tutte le carte sono sulle fondazioni.</translation>
    </message>
    <message>
        <source>Four foundations at the top right, the stock (24 cards face down) and its waste at the top left, and seven columns of one to seven cards below, only the top card of each face up.</source>
        <translation>Quattro fondazioni in alto a destra, il tallone (24 carte coperte) e i suoi scarti in alto a sinistra, e sotto sette colonne da una a sette carte, ciascuna con solo l’ultima carta scoperta.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours: a card goes on a card one rank higher of the other colour. A run of face-up cards that already follows this rule moves as a whole, from the card you take up to the top of the column. Only the top card of the waste may be played. A foundation takes the next card of its suit; its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Nelle colonne si scende a colori alterni: una carta va su una carta di un valore più alto e dell’altro colore. Una scala di carte scoperte che segue già questa regola si sposta intera, dalla carta che prendi fino in fondo alla colonna. Si può giocare solo la carta in cima agli scarti. Una fondazione prende la carta successiva del suo seme; la sua carta in cima può tornare su una colonna. Una carta coperta si scopre quando se ne va la carta che ha sopra.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace.</source>
        <translation>Una colonna vuota prende solo un Re, o una scala che inizia con un Re. Una fondazione vuota prende un Asso.</translation>
    </message>
    <message>
        <source>Press the stock to deal cards face up onto the waste (three, two or one at a time, as the variant says). When the stock is empty, press its place to turn the waste over into a new stock. You may go through the stock as often as you like.</source>
        <translation>Fai clic sul tallone per girare carte scoperte sugli scarti (tre, due o una alla volta, secondo la variante). Quando il tallone è vuoto, fai clic sul suo posto per girare gli scarti in un nuovo tallone. Puoi ripassare il tallone tutte le volte che vuoi.</translation>
    </message>
    <message>
        <source>Sol 3 deals three cards at a time from the stock, Sol 2 two and Sol 1 one; everything else is the same.</source>
        <translation>Sol 3 gira tre carte alla volta dal tallone, Sol 2 due e Sol 1 una; tutto il resto è uguale.</translation>
    </message>
    <message>
        <source>Turn up the face-down cards of the long columns early. Empty a column only when a King is ready to fill it.</source>
        <translation>Scopri presto le carte coperte delle colonne lunghe. Svuota una colonna solo quando un Re è pronto a riempirla.</translation>
    </message>
    <message>
        <source>Build all 104 cards of two decks onto the eight foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Porta tutte le 104 carte di due mazzi sulle otto fondazioni, ciascuna di un seme dall’Asso al Re. La partita è vinta quando tutte le carte sono sulle fondazioni.</translation>
    </message>
    <message>
        <source>Eight foundations at the top, the stock (49 cards face down) and its waste at the top left, and ten columns of one to ten cards, only the top card of each face up.</source>
        <translation>Otto fondazioni in alto, il tallone (49 carte coperte) e i suoi scarti in alto a sinistra, e dieci colonne da una a dieci carte, ciascuna con solo l’ultima carta scoperta.</translation>
    </message>
    <message>
        <source>As in Sol: in the columns, build down in alternating colours, and move a run that follows this rule as a whole. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Come in Sol: nelle colonne si scende a colori alterni, e una scala che segue questa regola si sposta intera. Si può giocare solo la carta in cima agli scarti. Una fondazione prende la carta successiva del suo seme, e la sua carta in cima può tornare su una colonna. Una carta coperta si scopre quando se ne va la carta che ha sopra.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace; each suit has two foundations.</source>
        <translation>Una colonna vuota prende solo un Re, o una scala che inizia con un Re. Una fondazione vuota prende un Asso; ogni seme ha due fondazioni.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. When the stock is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Fai clic sul tallone per girare una carta scoperta sugli scarti. Quando il tallone è vuoto, fai clic sul suo posto per girare gli scarti; puoi ripassarlo tutte le volte che vuoi.</translation>
    </message>
    <message>
        <source>With two cards of every kind, wait before building a card on the first place that takes it: its twin may need that place more.</source>
        <translation>Con due carte di ogni tipo, aspetta prima di mettere una carta sul primo posto che la accetta: la sua gemella potrebbe averne più bisogno.</translation>
    </message>
    <message>
        <source>All the cards are dealt face up into the columns. The four foundations are at the top right and the free cells at the top left.</source>
        <translation>Tutte le carte sono distribuite scoperte nelle colonne. Le quattro fondazioni sono in alto a destra e le celle libere in alto a sinistra.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours. A free cell holds any one card. A foundation takes the next card of its suit, and its top card may be taken back. A run that follows the column rule moves as a whole when it is at most one card longer than the number of empty cells and empty columns; a run moved into an empty column may be only as long as that number, the empty column itself counted.</source>
        <translation>Nelle colonne si scende a colori alterni. Una cella libera tiene una carta qualsiasi. Una fondazione prende la carta successiva del suo seme, e la sua carta in cima può essere ripresa. Una scala che segue la regola delle colonne si sposta intera se è lunga al massimo una carta più del numero di celle vuote e colonne vuote; una scala spostata in una colonna vuota può essere lunga solo quanto quel numero, contando la colonna vuota stessa.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run (within the limit above). An empty cell takes any single card. An empty foundation takes an Ace.</source>
        <translation>Una colonna vuota prende qualsiasi carta o scala (entro il limite detto sopra). Una cella vuota prende qualsiasi carta singola. Una fondazione vuota prende un Asso.</translation>
    </message>
    <message>
        <source>FreeCell 4 has four free cells and eight columns; FreeCell 3 has three free cells and nine columns. The same game number deals the cards in the same order to both.</source>
        <translation>FreeCell 4 ha quattro celle libere e otto colonne; FreeCell 3 ha tre celle libere e nove colonne. Lo stesso numero di partita distribuisce le carte nello stesso ordine in entrambi.</translation>
    </message>
    <message>
        <source>Keep the cells free for as long as you can: every empty cell or column lets a run one card longer move, and an empty column takes any card.</source>
        <translation>Tieni libere le celle il più a lungo possibile: ogni cella o colonna vuota permette di spostare una scala più lunga di una carta, e una colonna vuota prende qualsiasi carta.</translation>
    </message>
    <message>
        <source>The four Aces start on the foundations at the right. The other 48 cards lie face up in sixteen columns of three, in two rows of eight.</source>
        <translation>I quattro Assi iniziano sulle fondazioni a destra. Le altre 48 carte sono scoperte in sedici colonne da tre, su due file da otto.</translation>
    </message>
    <message>
        <source>Cards move one at a time. In the columns, build down in suit: a card goes on the card one rank higher of the same suit. A foundation takes the next card of its suit, and its top card may be moved back onto a column.</source>
        <translation>Le carte si spostano una alla volta. Nelle colonne si scende nello stesso seme: una carta va sulla carta dello stesso seme di un valore più alto. Una fondazione prende la carta successiva del suo seme, e la sua carta in cima può tornare su una colonna.</translation>
    </message>
    <message>
        <source>In Napoleon - Easy an empty column takes any card; in Napoleon it takes only a King. An empty foundation takes an Ace.</source>
        <translation>In Napoleon - Easy una colonna vuota prende qualsiasi carta; in Napoleon prende solo un Re. Una fondazione vuota prende un Asso.</translation>
    </message>
    <message>
        <source>Napoleon - Easy lets any card into an empty column; Napoleon allows only a King there. The same game number deals the same table in both.</source>
        <translation>Napoleon - Easy accetta qualsiasi carta in una colonna vuota; Napoleon vi ammette solo un Re. Lo stesso numero di partita distribuisce lo stesso tavolo in entrambi.</translation>
    </message>
    <message>
        <source>Look for the low cards buried under higher cards of their own suit: those columns are the ones to clear first.</source>
        <translation>Cerca le carte basse sepolte sotto carte più alte del loro stesso seme: sono quelle le colonne da liberare per prime.</translation>
    </message>
    <message>
        <source>Build all 52 cards onto the four foundations. The game is won when every card is on the foundations.</source>
        <translation>Porta tutte le 52 carte sulle quattro fondazioni. La partita è vinta quando tutte le carte sono sulle fondazioni.</translation>
    </message>
    <message>
        <source>The first card dealt lies on the first foundation; its rank is the base rank for all four. The stock (34 cards, face down) is at the top left with its waste below it, the reserve (13 cards, face down) at the top right, and four tableau piles of one card each lie under the foundations.</source>
        <translation>La prima carta distribuita va sulla prima fondazione; il suo valore è il valore base per tutte e quattro. Il tallone (34 carte coperte) è in alto a sinistra con i suoi scarti sotto, la riserva (13 carte coperte) in alto a destra, e sotto le fondazioni ci sono quattro pile del tableau con una carta ciascuna.</translation>
    </message>
    <message>
        <source>A foundation builds up in suit from the base rank, going on from King to Ace, until it holds 13 cards; its top card may be taken back. The tableau builds down in alternating colours, going on from Ace to King (a King goes on an Ace of the other colour), and a run that follows this rule moves as a whole. Only the top card of the waste may be played.</source>
        <translation>Una fondazione sale nel seme a partire dal valore base, passando dal Re all’Asso, finché non ha 13 carte; la sua carta in cima può essere ripresa. Il tableau scende a colori alterni, passando dall’Asso al Re (un Re va su un Asso dell’altro colore), e una scala che segue questa regola si sposta intera. Si può giocare solo la carta in cima agli scarti.</translation>
    </message>
    <message>
        <source>An empty foundation takes a card of the base rank. An empty tableau pile takes a card, or a run headed by a card, one rank below the base rank (a King when the base is an Ace).</source>
        <translation>Una fondazione vuota prende una carta del valore base. Una pila del tableau vuota prende una carta, o una scala che inizia con una carta, di un valore sotto il valore base (un Re quando la base è l’Asso).</translation>
    </message>
    <message>
        <source>Press the stock to deal three or two cards onto the waste, as the variant says; when it is empty, press its place to turn the waste over, as often as you like. Press the reserve to put its top card face up onto the first empty tableau pile, left to right; this is the only way its cards come into play, and it does nothing while all four piles hold cards.</source>
        <translation>Fai clic sul tallone per girare tre o due carte sugli scarti, secondo la variante; quando è vuoto, fai clic sul suo posto per girare gli scarti, tutte le volte che vuoi. Fai clic sulla riserva per mettere la sua carta in cima, scoperta, sulla prima pila vuota del tableau, da sinistra a destra; è l’unico modo in cui le sue carte entrano in gioco, e non fa nulla finché tutte e quattro le pile hanno carte.</translation>
    </message>
    <message>
        <source>Four 3 deals three cards at a time from the stock, Four 2 two.</source>
        <translation>Four 3 gira tre carte alla volta dal tallone, Four 2 due.</translation>
    </message>
    <message>
        <source>Empty a tableau pile whenever you can and refill it from the reserve: the game cannot be won until the reserve is empty.</source>
        <translation>Svuota una pila del tableau ogni volta che puoi e riempila dalla riserva: la partita non si può vincere finché la riserva non è vuota.</translation>
    </message>
    <message>
        <source>Take every suit off the table: when a column ends in a whole suit from King down to Ace in one suit, those 13 cards leave the table. The game is won when all eight suits have been taken off.</source>
        <translation>Togli dal tavolo tutte le scale: quando una colonna finisce con una scala completa dal Re all’Asso dello stesso seme, quelle 13 carte lasciano il tavolo. La partita è vinta quando tutte e otto le scale sono state tolte.</translation>
    </message>
    <message>
        <source>Two decks. 54 cards lie in ten columns, six in each of the first four and five in the others, only the top card of each face up. The other 50 wait for five deals of ten.</source>
        <translation>Due mazzi. 54 carte sono in dieci colonne, sei in ciascuna delle prime quattro e cinque nelle altre, ciascuna con solo l’ultima carta scoperta. Le altre 50 attendono cinque distribuzioni da dieci.</translation>
    </message>
    <message>
        <source>A card or a run goes on any card one rank higher, whatever its suit. Only a run that descends in one suit may be picked up. A face-down card turns face up when the card above it leaves. A finished suit leaves at once when a move lands on its column; after that the moves before it cannot be undone.</source>
        <translation>Una carta o una scala va su qualsiasi carta di un valore più alto, di qualunque seme. Si può prendere solo una scala che scende nello stesso seme. Una carta coperta si scopre quando se ne va la carta che ha sopra. Una scala completa se ne va appena una mossa arriva sulla sua colonna; da quel momento le mosse precedenti non si possono più annullare.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run.</source>
        <translation>Una colonna vuota prende qualsiasi carta o scala.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the ten columns. It is refused with a beep while a column is empty. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Distribuisci (la voce DEAL nella barra dei menu, o D) mette una carta scoperta su ciascuna delle dieci colonne. Viene rifiutata con un segnale acustico finché una colonna è vuota. La voce mostra quante distribuzioni restano. Le mosse fatte prima di una distribuzione non si possono annullare.</translation>
    </message>
    <message>
        <source>Spider 4 plays with all four suits (two cards of each), Spider 2 with spades and hearts (four of each), Spider 1 with spades only (eight of each).</source>
        <translation>Spider 4 si gioca con tutti e quattro i semi (due carte di ciascuno), Spider 2 con picche e cuori (quattro di ciascuno), Spider 1 solo con picche (otto di ciascuno).</translation>
    </message>
    <message>
        <source>Build in suit whenever you have the choice, and use empty columns to sort runs before you deal. A suit completed by a deal leaves with the next move onto its column.</source>
        <translation>Costruisci nello stesso seme ogni volta che puoi scegliere, e usa le colonne vuote per ordinare le scale prima di distribuire. Una scala completata da una distribuzione se ne va con la mossa successiva sulla sua colonna.</translation>
    </message>
    <message>
        <source>Seven columns of three cards, the lower two face down, and four foundations at the top. The other 31 cards wait for the Deal command.</source>
        <translation>Sette colonne da tre carte, le due inferiori coperte, e quattro fondazioni in alto. Le altre 31 carte attendono il comando Distribuisci.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; a run that follows this rule moves as a whole. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Nelle colonne si scende a colori alterni; una scala che segue questa regola si sposta intera. Una fondazione prende la carta successiva del suo seme, e la sua carta in cima può tornare su una colonna. Una carta coperta si scopre quando se ne va la carta che ha sopra.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run. An empty foundation takes an Ace.</source>
        <translation>Una colonna vuota prende qualsiasi carta o scala. Una fondazione vuota prende un Asso.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the seven columns, empty ones too. There are five deals: four of seven cards and a last one of three for the first three columns. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Distribuisci (la voce DEAL nella barra dei menu, o D) mette una carta scoperta su ciascuna delle sette colonne, anche su quelle vuote. Ci sono cinque distribuzioni: quattro da sette carte e un’ultima da tre per le prime tre colonne. La voce mostra quante distribuzioni restano. Le mosse fatte prima di una distribuzione non si possono annullare.</translation>
    </message>
    <message>
        <source>Free the face-down cards before you deal: each deal covers every column again.</source>
        <translation>Libera le carte coperte prima di distribuire: ogni distribuzione copre di nuovo tutte le colonne.</translation>
    </message>
    <message>
        <source>32 cards hang in eight columns shaped like a bunch of grapes, one card at the edges and seven in the middle, face-up and face-down cards taking turns in each column. The stock (20 cards) and its waste are at the top left, the four foundations at the top right.</source>
        <translation>32 carte pendono in otto colonne a forma di grappolo d’uva, una carta ai bordi e sette al centro, con carte scoperte e coperte alternate in ogni colonna. Il tallone (20 carte) e i suoi scarti sono in alto a sinistra, le quattro fondazioni in alto a destra.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; the face-up cards above the topmost face-down card move as a run when they follow this rule. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back. A face-down card turns face up when the card above it leaves.</source>
        <translation>Nelle colonne si scende a colori alterni; le carte scoperte sopra la carta coperta più alta si spostano come scala quando seguono questa regola. Si può giocare solo la carta in cima agli scarti. Una fondazione prende la carta successiva del suo seme, e la sua carta in cima può essere ripresa. Una carta coperta si scopre quando se ne va la carta che ha sopra.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card onto the waste. When it is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Fai clic sul tallone per girare una carta sugli scarti. Quando è vuoto, fai clic sul suo posto per girare gli scarti; puoi ripassarlo tutte le volte che vuoi.</translation>
    </message>
    <message>
        <source>The middle columns hide the most cards: work on them first, and keep a King in mind before you empty an edge column.</source>
        <translation>Le colonne centrali nascondono più carte: lavora prima su di esse, e pensa a un Re prima di svuotare una colonna del bordo.</translation>
    </message>
    <message>
        <source>Clear the pyramid by taking off pairs of cards whose ranks add up to 13 (Ace 1, Jack 11, Queen 12), and Kings alone. The game is won when the 28 cards of the pyramid are gone; the stock, the waste, the cell and the discard pile may still hold cards.</source>
        <translation>Libera la piramide togliendo coppie di carte i cui valori sommano 13 (Asso 1, Fante 11, Regina 12), e i Re da soli. La partita è vinta quando le 28 carte della piramide sono sparite; il tallone, gli scarti, la cella e la pila delle carte tolte possono avere ancora carte.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down), the waste and a cell; removed cards go to the discard pile at the top right.</source>
        <translation>28 carte scoperte in una piramide di sette file, ogni carta coperta in parte da due carte della fila sotto. In basso ci sono il tallone (24 carte coperte), gli scarti e una cella; le carte tolte vanno sulla pila delle carte tolte, in alto a destra.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto another free card, or onto the top card of the waste, so that the two ranks add up to 13: both go to the discard pile. Drag a King onto any free card or onto the waste to take it off alone. The top card of the waste may be dragged onto a free pyramid card in the same way. The cell holds any one card aside until you drag it onto its partner.</source>
        <translation>Una carta è libera quando nessuna carta della fila sotto la copre. Trascina una carta libera su un’altra carta libera, o sulla carta in cima agli scarti, in modo che i due valori sommino 13: entrambe vanno sulla pila delle carte tolte. Trascina un Re su qualsiasi carta libera o sugli scarti per toglierlo da solo. Allo stesso modo si può trascinare la carta in cima agli scarti su una carta libera della piramide. La cella tiene da parte una carta qualsiasi finché non la trascini sulla sua compagna.</translation>
    </message>
    <message>
        <source>An empty cell takes any single card. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Una cella vuota prende qualsiasi carta singola. I posti lasciati dalle carte della piramide non prendono nulla.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. The stock is gone through once: its place cannot turn the waste over.</source>
        <translation>Fai clic sul tallone per girare una carta scoperta sugli scarti. Il tallone si passa una volta sola: il suo posto non gira gli scarti.</translation>
    </message>
    <message>
        <source>Take pairs that uncover other cards first, and keep the cell for a card whose partner is still covered. Next Move flashes a King that can be taken off.</source>
        <translation>Togli prima le coppie che scoprono altre carte, e tieni la cella per una carta la cui compagna è ancora coperta. Mossa successiva fa lampeggiare un Re che si può togliere.</translation>
    </message>
    <message>
        <source>Clear the pyramid by laying its cards on the waste. The game is won when the 28 cards of the pyramid are gone; the stock and the waste may still hold cards.</source>
        <translation>Libera la piramide mettendo le sue carte sugli scarti. La partita è vinta quando le 28 carte della piramide sono sparite; il tallone e gli scarti possono avere ancora carte.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down) and the waste.</source>
        <translation>28 carte scoperte in una piramide di sette file, ogni carta coperta in parte da due carte della fila sotto. In basso ci sono il tallone (24 carte coperte) e gli scarti.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto the waste when its rank is one above or one below the waste&apos;s top card; King and Ace count as neighbours, so runs may go round. Nothing goes onto the pyramid.</source>
        <translation>Una carta è libera quando nessuna carta della fila sotto la copre. Trascina una carta libera sugli scarti quando il suo valore è di uno sopra o di uno sotto quello della carta in cima agli scarti; Re e Asso contano come vicini, quindi le sequenze possono fare il giro. Sulla piramide non va nulla.</translation>
    </message>
    <message>
        <source>The empty waste takes nothing: its first card comes from the stock. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Gli scarti vuoti non prendono nulla: la loro prima carta viene dal tallone. I posti lasciati dalle carte della piramide non prendono nulla.</translation>
    </message>
    <message>
        <source>Before you play, look for the longest chain up and down from the waste&apos;s card; prefer cards that free others.</source>
        <translation>Prima di giocare, cerca la catena più lunga in su e in giù dalla carta degli scarti; preferisci le carte che ne liberano altre.</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Scopo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Empty piles</source>
        <translation>Pile vuote</translation>
    </message>
    <message>
        <source>Stock and reserve</source>
        <translation>Tallone e riserva</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Tallone</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Distribuisci</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Varianti</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consigli</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Another copy of the game holds %1 but does not answer.
Close it, or end it if it no longer responds, and start again.</source>
        <translation>Un’altra copia del gioco tiene %1 ma non risponde.
Chiudila, o terminala se non risponde più, e riavvia.</translation>
    </message>
</context>
<context>
    <name>SolverPanel</name>
    <message>
        <source>&amp;Winning Move</source>
        <translation>Mossa &amp;vincente</translation>
    </message>
    <message>
        <source>D&amp;emo</source>
        <translation>&amp;Dimostrazione</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Risoluzione…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Vincibile</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Da qui non si può vincere</translation>
    </message>
    <message>
        <source>Solver gave up</source>
        <translation>Il risolutore si è arreso</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Percentuale di vittorie</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Serie migliore</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Meno mosse</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Set the statistics of every game back to zero?</source>
        <translation>Azzerare le statistiche di tutti i giochi?</translation>
    </message>
    <message>
        <source>Any deal</source>
        <translation>Qualsiasi smazzata</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Smazzate vincibili</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Stock %1</source>
        <translation>Tallone %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Riserva %1</translation>
    </message>
    <message numerus="yes">
        <source>Reserve %1, %n deal(s) left</source>
        <translation>
            <numerusform>Riserva %1, resta %n distribuzione</numerusform>
            <numerusform>Riserva %1, restano %n distribuzioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) — %1 # %2</source>
        <translation>
            <numerusform>Vinto in %n mossa — %1 # %2</numerusform>
            <numerusform>Vinto in %n mosse — %1 # %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) # %1</source>
        <translation>
            <numerusform>Vinto in %n mossa # %1</numerusform>
            <numerusform>Vinto in %n mosse # %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Ziduzezov</source>
        <translation>&amp;Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Select Game</source>
        <translation>&amp;Scegli partita</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Ricomincia partita</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>Gioco &amp;automatico</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Ri&amp;fai</translation>
    </message>
    <message>
        <source>Next &amp;Move</source>
        <translation>&amp;Mossa successiva</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>Adatta alla &amp;finestra</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;reali</translation>
    </message>
    <message>
        <source>The table is not being saved: %1</source>
        <translation>Il tavolo non viene salvato: %1</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1.
%2</source>
        <translation>Impossibile salvare il tavolo in %1.
%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Gioco automatico</translation>
    </message>
    <message>
        <source>   R e d o</source>
        <extracomment>The Redo button&apos;s caption, letter-spaced after three blanks; it must fit 88 pixels beside the button&apos;s picture, so a long word goes without the spacing.</extracomment>
        <translation>   R i f a i</translation>
    </message>
    <message>
        <source>   U n d o</source>
        <extracomment>The Undo button&apos;s caption, letter-spaced after three blanks; it must fit 135 pixels beside the button&apos;s picture.</extracomment>
        <translation>   A n n u l l a</translation>
    </message>
    <message>
        <source>Next Move</source>
        <translation>Mossa successiva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
