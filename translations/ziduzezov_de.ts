<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutPage</name>
    <message>
        <source>Every deal a number, every number a deal</source>
        <translation>Jedes Spiel eine Nummer, jede Nummer ein Spiel</translation>
    </message>
    <message>
        <source>Patience for the Linux desktop</source>
        <translation>Patiencen für den Linux-Desktop</translation>
    </message>
    <message>
        <source>Seventeen games of patience on one table: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape and the Pyramids.</source>
        <translation>Siebzehn Patiencen auf einem Tisch: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape und die Pyramiden.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Your table is kept in %1</source>
        <translation>Ihr Spieltisch wird gespeichert in %1</translation>
    </message>
    <message>
        <source>Freeware: free to play, to copy and to pass on</source>
        <translation>Freeware: frei zum Spielen, Kopieren und Weitergeben</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ziduzezov</source>
        <translation>Über Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>Im &amp;Browser öffnen</translation>
    </message>
    <message>
        <source>No program opened %1. The page is shown above.</source>
        <translation>Kein Programm hat %1 geöffnet. Die Seite steht oben.</translation>
    </message>
</context>
<context>
    <name>ClickToMoveOption</name>
    <message>
        <source>&amp;Click to Move</source>
        <translation>&amp;Klicken zum Ziehen</translation>
    </message>
</context>
<context>
    <name>DealChooser</name>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Nur &amp;gewinnbare Spiele</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Beliebig</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>Finding a winnable deal…</source>
        <translation>Gewinnbares Spiel wird gesucht…</translation>
    </message>
    <message>
        <source>A&amp;ny deal</source>
        <translation>&amp;Beliebiges Spiel</translation>
    </message>
    <message>
        <source>Di&amp;fficulty</source>
        <translation>&amp;Schwierigkeit</translation>
    </message>
</context>
<context>
    <name>FailedSaveBox</name>
    <message>
        <source>The game is still open. Try again, quit without saving (the saved table on disk stays as it was), or go back to the game.</source>
        <translation>Das Spiel ist noch offen. Versuchen Sie es erneut, beenden Sie ohne Speichern (der gespeicherte Tisch auf der Festplatte bleibt, wie er war), oder kehren Sie zum Spiel zurück.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select a Game number</source>
        <translation>Spielnummer wählen</translation>
    </message>
    <message>
        <source>Game number - From 1 to 99999</source>
        <translation>Spielnummer - von 1 bis 99999</translation>
    </message>
    <message>
        <source>winnable</source>
        <translation>gewinnbar</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>nicht zu gewinnen</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>nicht entschieden</translation>
    </message>
    <message>
        <source>still looking…</source>
        <translation>Suche läuft noch…</translation>
    </message>
</context>
<context>
    <name>LookSettings</name>
    <message>
        <source>Car&amp;ds</source>
        <translation>Ka&amp;rten</translation>
    </message>
    <message>
        <source>Ziduzezov</source>
        <translation>Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Large Indices</source>
        <translation>&amp;Große Indizes</translation>
    </message>
    <message>
        <source>&amp;Four Colours</source>
        <translation>&amp;Vier Farben</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animationen</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>F&amp;elt</source>
        <translation>&amp;Filz</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>G&amp;rau</translation>
    </message>
    <message>
        <source>The card deck %1 has no card &quot;%2&quot;: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Das Kartenblatt %1 hat keine Karte „%2“: Die eigenen Karten von Ziduzezov werden gezeigt.</translation>
    </message>
    <message>
        <source>The card deck %1 cannot be read: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Das Kartenblatt %1 kann nicht gelesen werden: Die eigenen Karten von Ziduzezov werden gezeigt.</translation>
    </message>
    <message>
        <source>The card deck %1 is not installed: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Das Kartenblatt %1 ist nicht installiert: Die eigenen Karten von Ziduzezov werden gezeigt.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message numerus="yes">
        <source>%1 and %n more lifted from %2</source>
        <translation>
            <numerusform>%1 und %n weitere Karte von %2 aufgenommen</numerusform>
            <numerusform>%1 und %n weitere Karten von %2 aufgenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lifted from %2</source>
        <translation>%1 von %2 aufgenommen</translation>
    </message>
    <message>
        <source>%1 back on %2</source>
        <translation>%1 zurück auf %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>Zielstapel</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>Zielstapel %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>stock %1</source>
        <translation>Talon %1</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>reserve %1</source>
        <translation>Reserve %1</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>Abwurfstapel</translation>
    </message>
    <message>
        <source>waste %1</source>
        <translation>Abwurfstapel %1</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>pyramid card %1</source>
        <translation>Pyramidenkarte %1</translation>
    </message>
    <message>
        <source>discard pile</source>
        <translation>Ablagestapel</translation>
    </message>
    <message>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>empty %1</source>
        <translation>%1, leer</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <translation>
            <numerusform>%1, %n Karte</numerusform>
            <numerusform>%1, %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) to %1</source>
        <translation>
            <numerusform>%n Karte auf %1</numerusform>
            <numerusform>%n Karten auf %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more to %2</source>
        <translation>
            <numerusform>%1 und %n weitere Karte auf %2</numerusform>
            <numerusform>%1 und %n weitere Karten auf %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlainNames</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Automatisch ablegen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Nächster Zug</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undo (game title)</source>
        <translation>Rückgängig (Spieltitel)</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Spieltisch</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, Spiel %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Build all 52 cards onto the four foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Legen Sie alle 52 Karten auf die vier Zielstapel, jeden in einer Farbe vom Ass bis zum König. Das Spiel ist gewonnen, wenn alle Karten auf den Zielstapeln liegen.</translation>
    </message>
    <message>
        <source>Four foundations at the top right, the stock (24 cards face down) and its waste at the top left, and seven columns of one to seven cards below, only the top card of each face up.</source>
        <translation>Vier Zielstapel oben rechts, der Talon (24 verdeckte Karten) mit seinem Abwurfstapel oben links und darunter sieben Spalten mit einer bis sieben Karten, von denen nur die oberste offen liegt.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours: a card goes on a card one rank higher of the other colour. A run of face-up cards that already follows this rule moves as a whole, from the card you take up to the top of the column. Only the top card of the waste may be played. A foundation takes the next card of its suit; its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>In den Spalten wird abwärts in wechselnden Farben gelegt: Eine Karte kommt auf eine Karte, die einen Rang höher ist und die andere Farbe hat. Eine Folge offener Karten, die dieser Regel schon folgt, wird als Ganzes bewegt, von der Karte, die Sie nehmen, bis zum Ende der Spalte. Nur die oberste Karte des Abwurfstapels darf gespielt werden. Ein Zielstapel nimmt die nächste Karte seiner Farbe; seine oberste Karte darf auf eine Spalte zurückgenommen werden. Eine verdeckte Karte wird aufgedeckt, wenn die Karte über ihr weggeht.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace.</source>
        <translation>Eine leere Spalte nimmt nur einen König oder eine Folge, die mit einem König beginnt. Ein leerer Zielstapel nimmt ein Ass.</translation>
    </message>
    <message>
        <source>Press the stock to deal cards face up onto the waste (three, two or one at a time, as the variant says). When the stock is empty, press its place to turn the waste over into a new stock. You may go through the stock as often as you like.</source>
        <translation>Klicken Sie auf den Talon, um Karten offen auf den Abwurfstapel zu legen (drei, zwei oder eine auf einmal, je nach Variante). Ist der Talon leer, klicken Sie auf seinen Platz, um den Abwurfstapel zu einem neuen Talon umzudrehen. Sie dürfen den Talon so oft durchspielen, wie Sie möchten.</translation>
    </message>
    <message>
        <source>Sol 3 deals three cards at a time from the stock, Sol 2 two and Sol 1 one; everything else is the same.</source>
        <translation>Sol 3 gibt drei Karten auf einmal vom Talon, Sol 2 zwei und Sol 1 eine; alles andere ist gleich.</translation>
    </message>
    <message>
        <source>Turn up the face-down cards of the long columns early. Empty a column only when a King is ready to fill it.</source>
        <translation>Decken Sie die verdeckten Karten der langen Spalten früh auf. Leeren Sie eine Spalte erst, wenn ein König bereitsteht, um sie zu füllen.</translation>
    </message>
    <message>
        <source>Build all 104 cards of two decks onto the eight foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Legen Sie alle 104 Karten zweier Spiele auf die acht Zielstapel, jeden in einer Farbe vom Ass bis zum König. Das Spiel ist gewonnen, wenn alle Karten auf den Zielstapeln liegen.</translation>
    </message>
    <message>
        <source>Eight foundations at the top, the stock (49 cards face down) and its waste at the top left, and ten columns of one to ten cards, only the top card of each face up.</source>
        <translation>Acht Zielstapel oben, der Talon (49 verdeckte Karten) mit seinem Abwurfstapel oben links und zehn Spalten mit einer bis zehn Karten, von denen nur die oberste offen liegt.</translation>
    </message>
    <message>
        <source>As in Sol: in the columns, build down in alternating colours, and move a run that follows this rule as a whole. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Wie bei Sol: In den Spalten wird abwärts in wechselnden Farben gelegt, und eine Folge, die dieser Regel folgt, wird als Ganzes bewegt. Nur die oberste Karte des Abwurfstapels darf gespielt werden. Ein Zielstapel nimmt die nächste Karte seiner Farbe, und seine oberste Karte darf auf eine Spalte zurückgenommen werden. Eine verdeckte Karte wird aufgedeckt, wenn die Karte über ihr weggeht.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace; each suit has two foundations.</source>
        <translation>Eine leere Spalte nimmt nur einen König oder eine Folge, die mit einem König beginnt. Ein leerer Zielstapel nimmt ein Ass; jede Farbe hat zwei Zielstapel.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. When the stock is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Klicken Sie auf den Talon, um eine Karte offen auf den Abwurfstapel zu legen. Ist der Talon leer, klicken Sie auf seinen Platz, um den Abwurfstapel umzudrehen; Sie dürfen ihn so oft durchspielen, wie Sie möchten.</translation>
    </message>
    <message>
        <source>With two cards of every kind, wait before building a card on the first place that takes it: its twin may need that place more.</source>
        <translation>Da es jede Karte zweimal gibt, warten Sie, bevor Sie eine Karte auf den ersten Platz legen, der sie nimmt: Ihr Zwilling braucht diesen Platz vielleicht dringender.</translation>
    </message>
    <message>
        <source>All the cards are dealt face up into the columns. The four foundations are at the top right and the free cells at the top left.</source>
        <translation>Alle Karten werden offen in die Spalten ausgeteilt. Die vier Zielstapel liegen oben rechts, die freien Zellen oben links.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours. A free cell holds any one card. A foundation takes the next card of its suit, and its top card may be taken back. A run that follows the column rule moves as a whole when it is at most one card longer than the number of empty cells and empty columns; a run moved into an empty column may be only as long as that number, the empty column itself counted.</source>
        <translation>In den Spalten wird abwärts in wechselnden Farben gelegt. Eine freie Zelle hält eine beliebige Karte. Ein Zielstapel nimmt die nächste Karte seiner Farbe, und seine oberste Karte darf zurückgenommen werden. Eine Folge, die der Spaltenregel folgt, wird als Ganzes bewegt, wenn sie höchstens eine Karte länger ist als die Zahl der leeren Zellen und leeren Spalten; eine Folge, die in eine leere Spalte zieht, darf nur so lang sein wie diese Zahl, die leere Spalte selbst mitgezählt.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run (within the limit above). An empty cell takes any single card. An empty foundation takes an Ace.</source>
        <translation>Eine leere Spalte nimmt jede Karte oder Folge (innerhalb der Grenze oben). Eine leere Zelle nimmt jede einzelne Karte. Ein leerer Zielstapel nimmt ein Ass.</translation>
    </message>
    <message>
        <source>FreeCell 4 has four free cells and eight columns; FreeCell 3 has three free cells and nine columns. The same game number deals the cards in the same order to both.</source>
        <translation>FreeCell 4 hat vier freie Zellen und acht Spalten, FreeCell 3 drei freie Zellen und neun Spalten. Dieselbe Spielnummer teilt die Karten bei beiden in derselben Reihenfolge aus.</translation>
    </message>
    <message>
        <source>Keep the cells free for as long as you can: every empty cell or column lets a run one card longer move, and an empty column takes any card.</source>
        <translation>Halten Sie die Zellen so lange frei, wie Sie können: Jede leere Zelle oder Spalte lässt eine um eine Karte längere Folge ziehen, und eine leere Spalte nimmt jede Karte.</translation>
    </message>
    <message>
        <source>The four Aces start on the foundations at the right. The other 48 cards lie face up in sixteen columns of three, in two rows of eight.</source>
        <translation>Die vier Asse liegen zu Beginn rechts auf den Zielstapeln. Die übrigen 48 Karten liegen offen in sechzehn Spalten zu drei Karten, in zwei Reihen zu acht.</translation>
    </message>
    <message>
        <source>Cards move one at a time. In the columns, build down in suit: a card goes on the card one rank higher of the same suit. A foundation takes the next card of its suit, and its top card may be moved back onto a column.</source>
        <translation>Karten werden einzeln bewegt. In den Spalten wird abwärts in derselben Farbe gelegt: Eine Karte kommt auf die Karte derselben Farbe, die einen Rang höher ist. Ein Zielstapel nimmt die nächste Karte seiner Farbe, und seine oberste Karte darf auf eine Spalte zurückgelegt werden.</translation>
    </message>
    <message>
        <source>In Napoleon - Easy an empty column takes any card; in Napoleon it takes only a King. An empty foundation takes an Ace.</source>
        <translation>Bei Napoleon - Easy nimmt eine leere Spalte jede Karte, bei Napoleon nur einen König. Ein leerer Zielstapel nimmt ein Ass.</translation>
    </message>
    <message>
        <source>Napoleon - Easy lets any card into an empty column; Napoleon allows only a King there. The same game number deals the same table in both.</source>
        <translation>Napoleon - Easy lässt jede Karte in eine leere Spalte, Napoleon dort nur einen König. Dieselbe Spielnummer gibt bei beiden denselben Tisch.</translation>
    </message>
    <message>
        <source>Look for the low cards buried under higher cards of their own suit: those columns are the ones to clear first.</source>
        <translation>Suchen Sie die niedrigen Karten, die unter höheren Karten ihrer eigenen Farbe begraben liegen: Diese Spalten sollten Sie zuerst abräumen.</translation>
    </message>
    <message>
        <source>Build all 52 cards onto the four foundations. The game is won when every card is on the foundations.</source>
        <translation>Legen Sie alle 52 Karten auf die vier Zielstapel. Das Spiel ist gewonnen, wenn alle Karten auf den Zielstapeln liegen.</translation>
    </message>
    <message>
        <source>The first card dealt lies on the first foundation; its rank is the base rank for all four. The stock (34 cards, face down) is at the top left with its waste below it, the reserve (13 cards, face down) at the top right, and four tableau piles of one card each lie under the foundations.</source>
        <translation>Die erste ausgeteilte Karte liegt auf dem ersten Zielstapel; ihr Rang ist der Grundrang für alle vier. Der Talon (34 verdeckte Karten) liegt oben links mit seinem Abwurfstapel darunter, die Reserve (13 verdeckte Karten) oben rechts, und unter den Zielstapeln liegen vier Tableaustapel mit je einer Karte.</translation>
    </message>
    <message>
        <source>A foundation builds up in suit from the base rank, going on from King to Ace, until it holds 13 cards; its top card may be taken back. The tableau builds down in alternating colours, going on from Ace to King (a King goes on an Ace of the other colour), and a run that follows this rule moves as a whole. Only the top card of the waste may be played.</source>
        <translation>Ein Zielstapel wird in seiner Farbe vom Grundrang aufwärts gelegt, vom König weiter zum Ass, bis er 13 Karten hält; seine oberste Karte darf zurückgenommen werden. Das Tableau wird abwärts in wechselnden Farben gelegt, vom Ass weiter zum König (ein König kommt auf ein Ass der anderen Farbe), und eine Folge, die dieser Regel folgt, wird als Ganzes bewegt. Nur die oberste Karte des Abwurfstapels darf gespielt werden.</translation>
    </message>
    <message>
        <source>An empty foundation takes a card of the base rank. An empty tableau pile takes a card, or a run headed by a card, one rank below the base rank (a King when the base is an Ace).</source>
        <translation>Ein leerer Zielstapel nimmt eine Karte des Grundrangs. Ein leerer Tableaustapel nimmt eine Karte, oder eine Folge, die mit einer Karte beginnt, die einen Rang unter dem Grundrang liegt (einen König, wenn der Grundrang das Ass ist).</translation>
    </message>
    <message>
        <source>Press the stock to deal three or two cards onto the waste, as the variant says; when it is empty, press its place to turn the waste over, as often as you like. Press the reserve to put its top card face up onto the first empty tableau pile, left to right; this is the only way its cards come into play, and it does nothing while all four piles hold cards.</source>
        <translation>Klicken Sie auf den Talon, um drei oder zwei Karten auf den Abwurfstapel zu legen, je nach Variante; ist er leer, klicken Sie auf seinen Platz, um den Abwurfstapel umzudrehen, so oft Sie möchten. Klicken Sie auf die Reserve, um ihre oberste Karte offen auf den ersten leeren Tableaustapel von links zu legen; nur so kommen ihre Karten ins Spiel, und solange alle vier Stapel Karten halten, geschieht nichts.</translation>
    </message>
    <message>
        <source>Four 3 deals three cards at a time from the stock, Four 2 two.</source>
        <translation>Four 3 gibt drei Karten auf einmal vom Talon, Four 2 zwei.</translation>
    </message>
    <message>
        <source>Empty a tableau pile whenever you can and refill it from the reserve: the game cannot be won until the reserve is empty.</source>
        <translation>Leeren Sie einen Tableaustapel, wann immer Sie können, und füllen Sie ihn aus der Reserve nach: Das Spiel ist erst zu gewinnen, wenn die Reserve leer ist.</translation>
    </message>
    <message>
        <source>Take every suit off the table: when a column ends in a whole suit from King down to Ace in one suit, those 13 cards leave the table. The game is won when all eight suits have been taken off.</source>
        <translation>Räumen Sie jede Farbe vom Tisch: Endet eine Spalte in einer ganzen Farbfolge vom König abwärts bis zum Ass in einer Farbe, verlassen diese 13 Karten den Tisch. Das Spiel ist gewonnen, wenn alle acht Folgen abgelegt sind.</translation>
    </message>
    <message>
        <source>Two decks. 54 cards lie in ten columns, six in each of the first four and five in the others, only the top card of each face up. The other 50 wait for five deals of ten.</source>
        <translation>Zwei Kartenspiele. 54 Karten liegen in zehn Spalten, sechs in jeder der ersten vier und fünf in den übrigen, nur die oberste jeweils offen. Die übrigen 50 warten auf fünf Austeilungen zu zehn.</translation>
    </message>
    <message>
        <source>A card or a run goes on any card one rank higher, whatever its suit. Only a run that descends in one suit may be picked up. A face-down card turns face up when the card above it leaves. A finished suit leaves at once when a move lands on its column; after that the moves before it cannot be undone.</source>
        <translation>Eine Karte oder Folge kommt auf jede Karte, die einen Rang höher ist, gleich welcher Farbe. Nur eine Folge, die in einer Farbe absteigt, darf aufgenommen werden. Eine verdeckte Karte wird aufgedeckt, wenn die Karte über ihr weggeht. Eine vollständige Folge verlässt den Tisch sofort, wenn ein Zug auf ihrer Spalte landet; danach können die Züge davor nicht mehr rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run.</source>
        <translation>Eine leere Spalte nimmt jede Karte oder Folge.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the ten columns. It is refused with a beep while a column is empty. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Austeilen (der Eintrag DEAL in der Menüleiste oder D) legt auf jede der zehn Spalten eine offene Karte. Solange eine Spalte leer ist, wird es mit einem Signalton verweigert. Der Eintrag zeigt, wie viele Austeilungen bleiben. Züge vor einer Austeilung können nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Spider 4 plays with all four suits (two cards of each), Spider 2 with spades and hearts (four of each), Spider 1 with spades only (eight of each).</source>
        <translation>Spider 4 spielt mit allen vier Farben (je zwei Karten von jeder), Spider 2 mit Pik und Herz (je vier), Spider 1 nur mit Pik (je acht).</translation>
    </message>
    <message>
        <source>Build in suit whenever you have the choice, and use empty columns to sort runs before you deal. A suit completed by a deal leaves with the next move onto its column.</source>
        <translation>Legen Sie in Farbe, wann immer Sie die Wahl haben, und ordnen Sie Folgen mit Hilfe leerer Spalten, bevor Sie austeilen. Eine Folge, die durch eine Austeilung vollständig wird, geht mit dem nächsten Zug auf ihre Spalte.</translation>
    </message>
    <message>
        <source>Seven columns of three cards, the lower two face down, and four foundations at the top. The other 31 cards wait for the Deal command.</source>
        <translation>Sieben Spalten zu drei Karten, die unteren zwei verdeckt, und vier Zielstapel oben. Die übrigen 31 Karten warten auf das Austeilen.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; a run that follows this rule moves as a whole. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>In den Spalten wird abwärts in wechselnden Farben gelegt; eine Folge, die dieser Regel folgt, wird als Ganzes bewegt. Ein Zielstapel nimmt die nächste Karte seiner Farbe, und seine oberste Karte darf auf eine Spalte zurückgenommen werden. Eine verdeckte Karte wird aufgedeckt, wenn die Karte über ihr weggeht.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run. An empty foundation takes an Ace.</source>
        <translation>Eine leere Spalte nimmt jede Karte oder Folge. Ein leerer Zielstapel nimmt ein Ass.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the seven columns, empty ones too. There are five deals: four of seven cards and a last one of three for the first three columns. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Austeilen (der Eintrag DEAL in der Menüleiste oder D) legt auf jede der sieben Spalten eine offene Karte, auch auf leere. Es gibt fünf Austeilungen: vier zu sieben Karten und eine letzte zu drei für die ersten drei Spalten. Der Eintrag zeigt, wie viele Austeilungen bleiben. Züge vor einer Austeilung können nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Free the face-down cards before you deal: each deal covers every column again.</source>
        <translation>Befreien Sie die verdeckten Karten, bevor Sie austeilen: Jede Austeilung deckt alle Spalten wieder zu.</translation>
    </message>
    <message>
        <source>32 cards hang in eight columns shaped like a bunch of grapes, one card at the edges and seven in the middle, face-up and face-down cards taking turns in each column. The stock (20 cards) and its waste are at the top left, the four foundations at the top right.</source>
        <translation>32 Karten hängen in acht Spalten, geformt wie eine Weintraube, eine Karte an den Rändern und sieben in der Mitte, offene und verdeckte Karten abwechselnd in jeder Spalte. Der Talon (20 Karten) und sein Abwurfstapel liegen oben links, die vier Zielstapel oben rechts.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; the face-up cards above the topmost face-down card move as a run when they follow this rule. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back. A face-down card turns face up when the card above it leaves.</source>
        <translation>In den Spalten wird abwärts in wechselnden Farben gelegt; die offenen Karten über der obersten verdeckten Karte ziehen als Folge, wenn sie dieser Regel folgen. Nur die oberste Karte des Abwurfstapels darf gespielt werden. Ein Zielstapel nimmt die nächste Karte seiner Farbe, und seine oberste Karte darf zurückgenommen werden. Eine verdeckte Karte wird aufgedeckt, wenn die Karte über ihr weggeht.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card onto the waste. When it is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Klicken Sie auf den Talon, um eine Karte auf den Abwurfstapel zu legen. Ist er leer, klicken Sie auf seinen Platz, um den Abwurfstapel umzudrehen; Sie dürfen ihn so oft durchspielen, wie Sie möchten.</translation>
    </message>
    <message>
        <source>The middle columns hide the most cards: work on them first, and keep a King in mind before you empty an edge column.</source>
        <translation>Die mittleren Spalten verbergen die meisten Karten: Spielen Sie zuerst an ihnen, und denken Sie an einen König, bevor Sie eine Randspalte leeren.</translation>
    </message>
    <message>
        <source>Clear the pyramid by taking off pairs of cards whose ranks add up to 13 (Ace 1, Jack 11, Queen 12), and Kings alone. The game is won when the 28 cards of the pyramid are gone; the stock, the waste, the cell and the discard pile may still hold cards.</source>
        <translation>Räumen Sie die Pyramide ab, indem Sie Kartenpaare wegnehmen, deren Ränge zusammen 13 ergeben (Ass 1, Bube 11, Dame 12), und Könige allein. Das Spiel ist gewonnen, wenn die 28 Karten der Pyramide fort sind; Talon, Abwurfstapel, Zelle und Ablagestapel dürfen noch Karten halten.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down), the waste and a cell; removed cards go to the discard pile at the top right.</source>
        <translation>28 offene Karten in einer Pyramide aus sieben Reihen, jede Karte teilweise von zwei Karten der Reihe darunter verdeckt. Unten liegen der Talon (24 verdeckte Karten), der Abwurfstapel und eine Zelle; entfernte Karten kommen auf den Ablagestapel oben rechts.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto another free card, or onto the top card of the waste, so that the two ranks add up to 13: both go to the discard pile. Drag a King onto any free card or onto the waste to take it off alone. The top card of the waste may be dragged onto a free pyramid card in the same way. The cell holds any one card aside until you drag it onto its partner.</source>
        <translation>Eine Karte ist frei, wenn keine Karte der Reihe darunter sie verdeckt. Ziehen Sie eine freie Karte auf eine andere freie Karte oder auf die oberste Karte des Abwurfstapels, sodass die beiden Ränge zusammen 13 ergeben: Beide kommen auf den Ablagestapel. Ziehen Sie einen König auf eine beliebige freie Karte oder auf den Abwurfstapel, um ihn allein wegzunehmen. Die oberste Karte des Abwurfstapels darf ebenso auf eine freie Pyramidenkarte gezogen werden. Die Zelle hält eine beliebige Karte beiseite, bis Sie sie auf ihren Partner ziehen.</translation>
    </message>
    <message>
        <source>An empty cell takes any single card. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Eine leere Zelle nimmt jede einzelne Karte. Die Plätze, die die Karten der Pyramide freigeben, nehmen nichts.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. The stock is gone through once: its place cannot turn the waste over.</source>
        <translation>Klicken Sie auf den Talon, um eine Karte offen auf den Abwurfstapel zu legen. Der Talon wird nur einmal durchgespielt: Sein Platz dreht den Abwurfstapel nicht um.</translation>
    </message>
    <message>
        <source>Take pairs that uncover other cards first, and keep the cell for a card whose partner is still covered. Next Move flashes a King that can be taken off.</source>
        <translation>Nehmen Sie zuerst Paare, die andere Karten freilegen, und heben Sie die Zelle für eine Karte auf, deren Partner noch verdeckt ist. Nächster Zug lässt einen König aufblinken, der weggenommen werden kann.</translation>
    </message>
    <message>
        <source>Clear the pyramid by laying its cards on the waste. The game is won when the 28 cards of the pyramid are gone; the stock and the waste may still hold cards.</source>
        <translation>Räumen Sie die Pyramide ab, indem Sie ihre Karten auf den Abwurfstapel legen. Das Spiel ist gewonnen, wenn die 28 Karten der Pyramide fort sind; Talon und Abwurfstapel dürfen noch Karten halten.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down) and the waste.</source>
        <translation>28 offene Karten in einer Pyramide aus sieben Reihen, jede Karte teilweise von zwei Karten der Reihe darunter verdeckt. Unten liegen der Talon (24 verdeckte Karten) und der Abwurfstapel.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto the waste when its rank is one above or one below the waste&apos;s top card; King and Ace count as neighbours, so runs may go round. Nothing goes onto the pyramid.</source>
        <translation>Eine Karte ist frei, wenn keine Karte der Reihe darunter sie verdeckt. Ziehen Sie eine freie Karte auf den Abwurfstapel, wenn ihr Rang um eins über oder unter dem der obersten Karte des Abwurfstapels liegt; König und Ass gelten als Nachbarn, sodass Folgen im Kreis laufen dürfen. Auf die Pyramide kommt nichts.</translation>
    </message>
    <message>
        <source>The empty waste takes nothing: its first card comes from the stock. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Der leere Abwurfstapel nimmt nichts: Seine erste Karte kommt vom Talon. Die Plätze, die die Karten der Pyramide freigeben, nehmen nichts.</translation>
    </message>
    <message>
        <source>Before you play, look for the longest chain up and down from the waste&apos;s card; prefer cards that free others.</source>
        <translation>Suchen Sie vor dem Spielen die längste Kette auf- und abwärts von der Karte des Abwurfstapels; bevorzugen Sie Karten, die andere freilegen.</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Empty piles</source>
        <translation>Leere Stapel</translation>
    </message>
    <message>
        <source>Stock and reserve</source>
        <translation>Talon und Reserve</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Austeilen</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Varianten</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Another copy of the game holds %1 but does not answer.
Close it, or end it if it no longer responds, and start again.</source>
        <translation>Eine andere Kopie des Spiels hält %1, antwortet aber nicht.
Schließen Sie sie oder beenden Sie sie, falls sie nicht mehr reagiert, und starten Sie erneut.</translation>
    </message>
</context>
<context>
    <name>SolverPanel</name>
    <message>
        <source>&amp;Winning Move</source>
        <translation>&amp;Gewinnzug</translation>
    </message>
    <message>
        <source>D&amp;emo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Wird gelöst…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Lösbar</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Von hier aus nicht zu gewinnen</translation>
    </message>
    <message>
        <source>Solver gave up</source>
        <translation>Löser gibt auf</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Beste Serie</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Set the statistics of every game back to zero?</source>
        <translation>Die Statistik aller Spiele auf null zurücksetzen?</translation>
    </message>
    <message>
        <source>Any deal</source>
        <translation>Beliebige Spiele</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Gewinnbare Spiele</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Stock %1</source>
        <translation>Talon %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Reserve %1</translation>
    </message>
    <message numerus="yes">
        <source>Reserve %1, %n deal(s) left</source>
        <translation>
            <numerusform>Reserve %1, noch %n Austeilung</numerusform>
            <numerusform>Reserve %1, noch %n Austeilungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) — %1 # %2</source>
        <translation>
            <numerusform>Gewonnen mit %n Zug — %1 # %2</numerusform>
            <numerusform>Gewonnen mit %n Zügen — %1 # %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) # %1</source>
        <translation>
            <numerusform>Gewonnen mit %n Zug # %1</numerusform>
            <numerusform>Gewonnen mit %n Zügen # %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Ziduzezov</source>
        <translation>&amp;Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Select Game</source>
        <translation>Spiel &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Spiel neu s&amp;tarten</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>&amp;Automatisch ablegen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Next &amp;Move</source>
        <translation>Nächster &amp;Zug</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>The table is not being saved: %1</source>
        <translation>Der Tisch wird nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1.
%2</source>
        <translation>Der Tisch kann nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Automatisch ablegen</translation>
    </message>
    <message>
        <source>   R e d o</source>
        <extracomment>The Redo button&apos;s caption, letter-spaced after three blanks; it must fit 88 pixels beside the button&apos;s picture, so a long word goes without the spacing.</extracomment>
        <translation>   V o r</translation>
    </message>
    <message>
        <source>   U n d o</source>
        <extracomment>The Undo button&apos;s caption, letter-spaced after three blanks; it must fit 135 pixels beside the button&apos;s picture.</extracomment>
        <translation>   Z u r ü c k</translation>
    </message>
    <message>
        <source>Next Move</source>
        <translation>Nächster Zug</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
</TS>
