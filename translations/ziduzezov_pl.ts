<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutPage</name>
    <message>
        <source>Every deal a number, every number a deal</source>
        <translation>Każde rozdanie to numer, każdy numer to rozdanie</translation>
    </message>
    <message>
        <source>Patience for the Linux desktop</source>
        <translation>Pasjanse na pulpit Linuksa</translation>
    </message>
    <message>
        <source>Seventeen games of patience on one table: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape and the Pyramids.</source>
        <translation>Siedemnaście pasjansów na jednym stole: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape i Piramidy.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencja: %1</translation>
    </message>
    <message>
        <source>Your table is kept in %1</source>
        <translation>Twój stół jest zapisany w %1</translation>
    </message>
    <message>
        <source>Freeware: free to play, to copy and to pass on</source>
        <translation>Freeware: wolno grać, kopiować i przekazywać dalej</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ziduzezov</source>
        <translation>O programie Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>&amp;Otwórz w przeglądarce</translation>
    </message>
    <message>
        <source>No program opened %1. The page is shown above.</source>
        <translation>Żaden program nie otworzył %1. Strona jest pokazana powyżej.</translation>
    </message>
</context>
<context>
    <name>ClickToMoveOption</name>
    <message>
        <source>&amp;Click to Move</source>
        <translation>&amp;Kliknij, aby przenieść</translation>
    </message>
</context>
<context>
    <name>DealChooser</name>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Tylko rozdania do &amp;wygrania</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Dowolny</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Łatwy</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Średni</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>Finding a winnable deal…</source>
        <translation>Szukanie rozdania do wygrania…</translation>
    </message>
    <message>
        <source>A&amp;ny deal</source>
        <translation>&amp;Dowolne rozdanie</translation>
    </message>
    <message>
        <source>Di&amp;fficulty</source>
        <translation>&amp;Poziom trudności</translation>
    </message>
</context>
<context>
    <name>FailedSaveBox</name>
    <message>
        <source>The game is still open. Try again, quit without saving (the saved table on disk stays as it was), or go back to the game.</source>
        <translation>Gra jest nadal otwarta. Spróbuj ponownie, zakończ bez zapisywania (stół zapisany na dysku pozostanie bez zmian) albo wróć do gry.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Zakończ bez zapisywania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select a Game number</source>
        <translation>Wybierz numer gry</translation>
    </message>
    <message>
        <source>Game number - From 1 to 99999</source>
        <translation>Numer gry - od 1 do 99999</translation>
    </message>
    <message>
        <source>winnable</source>
        <translation>do wygrania</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>nie do wygrania</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>nie rozstrzygnięto</translation>
    </message>
    <message>
        <source>still looking…</source>
        <translation>trwa szukanie…</translation>
    </message>
</context>
<context>
    <name>LookSettings</name>
    <message>
        <source>Car&amp;ds</source>
        <translation>Ka&amp;rty</translation>
    </message>
    <message>
        <source>Ziduzezov</source>
        <translation>Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Large Indices</source>
        <translation>&amp;Duże indeksy</translation>
    </message>
    <message>
        <source>&amp;Four Colours</source>
        <translation>&amp;Cztery kolory</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animacje</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasyczne</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Szybkie</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Wyłączone</translation>
    </message>
    <message>
        <source>F&amp;elt</source>
        <translation>&amp;Sukno</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Zielone</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Niebieskie</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Czerwone</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>S&amp;zare</translation>
    </message>
    <message>
        <source>The card deck %1 has no card &quot;%2&quot;: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Talia %1 nie ma karty „%2”: pokazano własne karty Ziduzezov.</translation>
    </message>
    <message>
        <source>The card deck %1 cannot be read: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Nie można odczytać talii %1: pokazano własne karty Ziduzezov.</translation>
    </message>
    <message>
        <source>The card deck %1 is not installed: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Talia %1 nie jest zainstalowana: pokazano własne karty Ziduzezov.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message numerus="yes">
        <source>%1 and %n more lifted from %2</source>
        <translation>
            <numerusform>Podniesiono: %1 i jeszcze %n karta (skąd: %2)</numerusform>
            <numerusform>Podniesiono: %1 i jeszcze %n karty (skąd: %2)</numerusform>
            <numerusform>Podniesiono: %1 i jeszcze %n kart (skąd: %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lifted from %2</source>
        <translation>Podniesiono: %1 (skąd: %2)</translation>
    </message>
    <message>
        <source>%1 back on %2</source>
        <translation>Odłożono z powrotem: %1 (na: %2)</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dwójka</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Czwórka</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Piątka</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Szóstka</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siódemka</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ósemka</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Dziewiątka</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dziesiątka</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Walet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Król</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>stos docelowy</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>stos docelowy %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>talia</translation>
    </message>
    <message>
        <source>stock %1</source>
        <translation>talia %1</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>rezerwa</translation>
    </message>
    <message>
        <source>reserve %1</source>
        <translation>rezerwa %1</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>stos odrzuconych</translation>
    </message>
    <message>
        <source>waste %1</source>
        <translation>stos odrzuconych %1</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>komórka</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>komórka %1</translation>
    </message>
    <message>
        <source>pyramid card %1</source>
        <translation>karta piramidy %1</translation>
    </message>
    <message>
        <source>discard pile</source>
        <translation>stos usuniętych</translation>
    </message>
    <message>
        <source>column</source>
        <translation>kolumna</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>zakryta karta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>empty %1</source>
        <translation>%1, bez kart</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <translation>
            <numerusform>%1, %n karta</numerusform>
            <numerusform>%1, %n karty</numerusform>
            <numerusform>%1, %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) to %1</source>
        <translation>
            <numerusform>%n karta na: %1</numerusform>
            <numerusform>%n karty na: %1</numerusform>
            <numerusform>%n kart na: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 na: %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more to %2</source>
        <translation>
            <numerusform>%1 i jeszcze %n karta na: %2</numerusform>
            <numerusform>%1 i jeszcze %n karty na: %2</numerusform>
            <numerusform>%1 i jeszcze %n kart na: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlainNames</name>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Automatyczne odkładanie</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Następny ruch</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undo (game title)</source>
        <translation>Cofnij (tytuł gry)</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Stół do gry</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, gra %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Build all 52 cards onto the four foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Przenieś wszystkie 52 karty na cztery stosy docelowe, każdy w jednym kolorze od asa do króla. Gra jest wygrana, gdy wszystkie karty leżą na stosach docelowych.</translation>
    </message>
    <message>
        <source>Four foundations at the top right, the stock (24 cards face down) and its waste at the top left, and seven columns of one to seven cards below, only the top card of each face up.</source>
        <translation>Cztery stosy docelowe w prawym górnym rogu, talia (24 karty zakryte) i jej stos odrzuconych w lewym górnym rogu, a poniżej siedem kolumn od jednej do siedmiu kart, w każdej odkryta tylko ostatnia.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours: a card goes on a card one rank higher of the other colour. A run of face-up cards that already follows this rule moves as a whole, from the card you take up to the top of the column. Only the top card of the waste may be played. A foundation takes the next card of its suit; its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>W kolumnach układaj w dół, na przemian kolorami: karta idzie na kartę o jedną wyżej i w drugim kolorze. Sekwencja odkrytych kart, która już spełnia tę zasadę, przesuwa się w całości, od wziętej karty do końca kolumny. Zagrać można tylko wierzchnią kartę stosu odrzuconych. Stos docelowy przyjmuje następną kartę swojego koloru; jego wierzchnią kartę można cofnąć na kolumnę. Zakryta karta odwraca się, gdy odejdzie leżąca na niej karta.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace.</source>
        <translation>Pusta kolumna przyjmuje tylko króla albo sekwencję zaczynającą się od króla. Pusty stos docelowy przyjmuje asa.</translation>
    </message>
    <message>
        <source>Press the stock to deal cards face up onto the waste (three, two or one at a time, as the variant says). When the stock is empty, press its place to turn the waste over into a new stock. You may go through the stock as often as you like.</source>
        <translation>Kliknij talię, aby odkładać karty odkryte na stos odrzuconych (po trzy, dwie lub jedną naraz, zależnie od wariantu). Gdy talia jest pusta, kliknij jej miejsce, aby odwrócić stos odrzuconych w nową talię. Talię można przechodzić dowolnie wiele razy.</translation>
    </message>
    <message>
        <source>Sol 3 deals three cards at a time from the stock, Sol 2 two and Sol 1 one; everything else is the same.</source>
        <translation>Sol 3 odkłada z talii po trzy karty naraz, Sol 2 po dwie, a Sol 1 po jednej; poza tym wszystko jest tak samo.</translation>
    </message>
    <message>
        <source>Turn up the face-down cards of the long columns early. Empty a column only when a King is ready to fill it.</source>
        <translation>Odkrywaj wcześnie zakryte karty długich kolumn. Opróżniaj kolumnę dopiero wtedy, gdy masz gotowego króla, by ją zająć.</translation>
    </message>
    <message>
        <source>Build all 104 cards of two decks onto the eight foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Przenieś wszystkie 104 karty dwóch talii na osiem stosów docelowych, każdy w jednym kolorze od asa do króla. Gra jest wygrana, gdy wszystkie karty leżą na stosach docelowych.</translation>
    </message>
    <message>
        <source>Eight foundations at the top, the stock (49 cards face down) and its waste at the top left, and ten columns of one to ten cards, only the top card of each face up.</source>
        <translation>Osiem stosów docelowych u góry, talia (49 kart zakrytych) i jej stos odrzuconych w lewym górnym rogu oraz dziesięć kolumn od jednej do dziesięciu kart, w każdej odkryta tylko ostatnia.</translation>
    </message>
    <message>
        <source>As in Sol: in the columns, build down in alternating colours, and move a run that follows this rule as a whole. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Jak w Sol: w kolumnach układaj w dół, na przemian kolorami, a sekwencję spełniającą tę zasadę przesuwaj w całości. Zagrać można tylko wierzchnią kartę stosu odrzuconych. Stos docelowy przyjmuje następną kartę swojego koloru, a jego wierzchnią kartę można cofnąć na kolumnę. Zakryta karta odwraca się, gdy odejdzie leżąca na niej karta.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace; each suit has two foundations.</source>
        <translation>Pusta kolumna przyjmuje tylko króla albo sekwencję zaczynającą się od króla. Pusty stos docelowy przyjmuje asa; każdy kolor ma dwa stosy docelowe.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. When the stock is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Kliknij talię, aby odłożyć jedną kartę odkrytą na stos odrzuconych. Gdy talia jest pusta, kliknij jej miejsce, aby odwrócić stos odrzuconych; można go przechodzić dowolnie wiele razy.</translation>
    </message>
    <message>
        <source>With two cards of every kind, wait before building a card on the first place that takes it: its twin may need that place more.</source>
        <translation>Skoro każda karta występuje dwa razy, zaczekaj, zanim położysz kartę na pierwszym miejscu, które ją przyjmie: jej bliźniaczka może tego miejsca bardziej potrzebować.</translation>
    </message>
    <message>
        <source>All the cards are dealt face up into the columns. The four foundations are at the top right and the free cells at the top left.</source>
        <translation>Wszystkie karty są rozdane odkryte do kolumn. Cztery stosy docelowe leżą w prawym górnym rogu, a wolne komórki w lewym górnym.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours. A free cell holds any one card. A foundation takes the next card of its suit, and its top card may be taken back. A run that follows the column rule moves as a whole when it is at most one card longer than the number of empty cells and empty columns; a run moved into an empty column may be only as long as that number, the empty column itself counted.</source>
        <translation>W kolumnach układaj w dół, na przemian kolorami. Wolna komórka mieści jedną dowolną kartę. Stos docelowy przyjmuje następną kartę swojego koloru, a jego wierzchnią kartę można cofnąć. Sekwencja spełniająca zasadę kolumn przesuwa się w całości, gdy jest co najwyżej o jedną kartę dłuższa niż liczba pustych komórek i pustych kolumn; sekwencja przenoszona do pustej kolumny może być najwyżej tak długa jak ta liczba, licząc także samą pustą kolumnę.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run (within the limit above). An empty cell takes any single card. An empty foundation takes an Ace.</source>
        <translation>Pusta kolumna przyjmuje dowolną kartę lub sekwencję (w granicach podanych wyżej). Pusta komórka przyjmuje dowolną pojedynczą kartę. Pusty stos docelowy przyjmuje asa.</translation>
    </message>
    <message>
        <source>FreeCell 4 has four free cells and eight columns; FreeCell 3 has three free cells and nine columns. The same game number deals the cards in the same order to both.</source>
        <translation>FreeCell 4 ma cztery wolne komórki i osiem kolumn, FreeCell 3 trzy wolne komórki i dziewięć kolumn. Ten sam numer gry rozdaje karty w obu w tej samej kolejności.</translation>
    </message>
    <message>
        <source>Keep the cells free for as long as you can: every empty cell or column lets a run one card longer move, and an empty column takes any card.</source>
        <translation>Utrzymuj komórki wolne jak najdłużej: każda pusta komórka lub kolumna pozwala przenieść sekwencję dłuższą o jedną kartę, a pusta kolumna przyjmuje dowolną kartę.</translation>
    </message>
    <message>
        <source>The four Aces start on the foundations at the right. The other 48 cards lie face up in sixteen columns of three, in two rows of eight.</source>
        <translation>Cztery asy leżą na początku na stosach docelowych po prawej. Pozostałe 48 kart leży odkrytych w szesnastu kolumnach po trzy, w dwóch rzędach po osiem.</translation>
    </message>
    <message>
        <source>Cards move one at a time. In the columns, build down in suit: a card goes on the card one rank higher of the same suit. A foundation takes the next card of its suit, and its top card may be moved back onto a column.</source>
        <translation>Karty przenosi się pojedynczo. W kolumnach układaj w dół w kolorze: karta idzie na kartę tego samego koloru o jedną wyższą. Stos docelowy przyjmuje następną kartę swojego koloru, a jego wierzchnią kartę można przenieść z powrotem na kolumnę.</translation>
    </message>
    <message>
        <source>In Napoleon - Easy an empty column takes any card; in Napoleon it takes only a King. An empty foundation takes an Ace.</source>
        <translation>W Napoleon - Easy pusta kolumna przyjmuje dowolną kartę, w Napoleon tylko króla. Pusty stos docelowy przyjmuje asa.</translation>
    </message>
    <message>
        <source>Napoleon - Easy lets any card into an empty column; Napoleon allows only a King there. The same game number deals the same table in both.</source>
        <translation>Napoleon - Easy wpuszcza do pustej kolumny dowolną kartę, Napoleon tylko króla. Ten sam numer gry daje w obu ten sam stół.</translation>
    </message>
    <message>
        <source>Look for the low cards buried under higher cards of their own suit: those columns are the ones to clear first.</source>
        <translation>Szukaj niskich kart zakopanych pod wyższymi kartami ich własnego koloru: te kolumny trzeba oczyścić najpierw.</translation>
    </message>
    <message>
        <source>Build all 52 cards onto the four foundations. The game is won when every card is on the foundations.</source>
        <translation>Przenieś wszystkie 52 karty na cztery stosy docelowe. Gra jest wygrana, gdy wszystkie karty leżą na stosach docelowych.</translation>
    </message>
    <message>
        <source>The first card dealt lies on the first foundation; its rank is the base rank for all four. The stock (34 cards, face down) is at the top left with its waste below it, the reserve (13 cards, face down) at the top right, and four tableau piles of one card each lie under the foundations.</source>
        <translation>Pierwsza rozdana karta leży na pierwszym stosie docelowym; jej wartość jest wartością bazową dla wszystkich czterech. Talia (34 karty zakryte) leży w lewym górnym rogu z jej stosem odrzuconych poniżej, rezerwa (13 kart zakrytych) w prawym górnym, a pod stosami docelowymi leżą cztery stosy robocze po jednej karcie.</translation>
    </message>
    <message>
        <source>A foundation builds up in suit from the base rank, going on from King to Ace, until it holds 13 cards; its top card may be taken back. The tableau builds down in alternating colours, going on from Ace to King (a King goes on an Ace of the other colour), and a run that follows this rule moves as a whole. Only the top card of the waste may be played.</source>
        <translation>Stos docelowy układa się w górę w kolorze od wartości bazowej, przechodząc od króla do asa, aż zbierze 13 kart; jego wierzchnią kartę można cofnąć. Stosy robocze układa się w dół, na przemian kolorami, przechodząc od asa do króla (król idzie na asa w drugim kolorze), a sekwencja spełniająca tę zasadę przesuwa się w całości. Zagrać można tylko wierzchnią kartę stosu odrzuconych.</translation>
    </message>
    <message>
        <source>An empty foundation takes a card of the base rank. An empty tableau pile takes a card, or a run headed by a card, one rank below the base rank (a King when the base is an Ace).</source>
        <translation>Pusty stos docelowy przyjmuje kartę o wartości bazowej. Pusty stos roboczy przyjmuje kartę albo sekwencję zaczynającą się od karty o jedną niższej od wartości bazowej (króla, gdy bazą jest as).</translation>
    </message>
    <message>
        <source>Press the stock to deal three or two cards onto the waste, as the variant says; when it is empty, press its place to turn the waste over, as often as you like. Press the reserve to put its top card face up onto the first empty tableau pile, left to right; this is the only way its cards come into play, and it does nothing while all four piles hold cards.</source>
        <translation>Kliknij talię, aby odłożyć trzy lub dwie karty na stos odrzuconych, zależnie od wariantu; gdy jest pusta, kliknij jej miejsce, aby odwrócić stos odrzuconych, dowolnie wiele razy. Kliknij rezerwę, aby położyć jej wierzchnią kartę odkrytą na pierwszym pustym stosie roboczym od lewej; tylko tak jej karty wchodzą do gry, a dopóki wszystkie cztery stosy mają karty, nic się nie dzieje.</translation>
    </message>
    <message>
        <source>Four 3 deals three cards at a time from the stock, Four 2 two.</source>
        <translation>Four 3 odkłada z talii po trzy karty naraz, Four 2 po dwie.</translation>
    </message>
    <message>
        <source>Empty a tableau pile whenever you can and refill it from the reserve: the game cannot be won until the reserve is empty.</source>
        <translation>Opróżniaj stos roboczy, kiedy tylko możesz, i uzupełniaj go z rezerwy: gry nie da się wygrać, dopóki rezerwa nie jest pusta.</translation>
    </message>
    <message>
        <source>Take every suit off the table: when a column ends in a whole suit from King down to Ace in one suit, those 13 cards leave the table. The game is won when all eight suits have been taken off.</source>
        <translation>Zdejmij ze stołu wszystkie sekwencje: gdy kolumna kończy się pełną sekwencją od króla do asa w jednym kolorze, tych 13 kart opuszcza stół. Gra jest wygrana, gdy wszystkie osiem sekwencji zostało zdjętych.</translation>
    </message>
    <message>
        <source>Two decks. 54 cards lie in ten columns, six in each of the first four and five in the others, only the top card of each face up. The other 50 wait for five deals of ten.</source>
        <translation>Dwie talie. 54 karty leżą w dziesięciu kolumnach, po sześć w czterech pierwszych i po pięć w pozostałych, w każdej odkryta tylko ostatnia. Pozostałe 50 czeka na pięć rozdań po dziesięć.</translation>
    </message>
    <message>
        <source>A card or a run goes on any card one rank higher, whatever its suit. Only a run that descends in one suit may be picked up. A face-down card turns face up when the card above it leaves. A finished suit leaves at once when a move lands on its column; after that the moves before it cannot be undone.</source>
        <translation>Karta lub sekwencja idzie na dowolną kartę o jedną wyższą, bez względu na kolor. Podnieść można tylko sekwencję malejącą w jednym kolorze. Zakryta karta odwraca się, gdy odejdzie leżąca na niej karta. Pełna sekwencja odchodzi od razu, gdy ruch trafi na jej kolumnę; potem ruchów sprzed niej nie można już cofnąć.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run.</source>
        <translation>Pusta kolumna przyjmuje dowolną kartę lub sekwencję.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the ten columns. It is refused with a beep while a column is empty. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Rozdanie (pozycja DEAL na pasku menu lub D) kładzie po jednej odkrytej karcie na każdej z dziesięciu kolumn. Jest odrzucane sygnałem dźwiękowym, dopóki któraś kolumna jest pusta. Pozycja pokazuje, ile rozdań zostało. Ruchów sprzed rozdania nie można cofnąć.</translation>
    </message>
    <message>
        <source>Spider 4 plays with all four suits (two cards of each), Spider 2 with spades and hearts (four of each), Spider 1 with spades only (eight of each).</source>
        <translation>Spider 4 gra wszystkimi czterema kolorami (po dwie karty każdego), Spider 2 pikami i kierami (po cztery), Spider 1 tylko pikami (po osiem).</translation>
    </message>
    <message>
        <source>Build in suit whenever you have the choice, and use empty columns to sort runs before you deal. A suit completed by a deal leaves with the next move onto its column.</source>
        <translation>Układaj w kolorze, kiedy masz wybór, i używaj pustych kolumn do porządkowania sekwencji przed rozdaniem. Sekwencja dopełniona przez rozdanie odchodzi przy następnym ruchu na jej kolumnę.</translation>
    </message>
    <message>
        <source>Seven columns of three cards, the lower two face down, and four foundations at the top. The other 31 cards wait for the Deal command.</source>
        <translation>Siedem kolumn po trzy karty, dolne dwie zakryte, i cztery stosy docelowe u góry. Pozostała 31 kart czeka na polecenie rozdania.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; a run that follows this rule moves as a whole. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>W kolumnach układaj w dół, na przemian kolorami; sekwencja spełniająca tę zasadę przesuwa się w całości. Stos docelowy przyjmuje następną kartę swojego koloru, a jego wierzchnią kartę można cofnąć na kolumnę. Zakryta karta odwraca się, gdy odejdzie leżąca na niej karta.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run. An empty foundation takes an Ace.</source>
        <translation>Pusta kolumna przyjmuje dowolną kartę lub sekwencję. Pusty stos docelowy przyjmuje asa.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the seven columns, empty ones too. There are five deals: four of seven cards and a last one of three for the first three columns. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Rozdanie (pozycja DEAL na pasku menu lub D) kładzie po jednej odkrytej karcie na każdej z siedmiu kolumn, także na pustych. Jest pięć rozdań: cztery po siedem kart i ostatnie z trzech kart na trzy pierwsze kolumny. Pozycja pokazuje, ile rozdań zostało. Ruchów sprzed rozdania nie można cofnąć.</translation>
    </message>
    <message>
        <source>Free the face-down cards before you deal: each deal covers every column again.</source>
        <translation>Uwolnij zakryte karty przed rozdaniem: każde rozdanie znów przykrywa wszystkie kolumny.</translation>
    </message>
    <message>
        <source>32 cards hang in eight columns shaped like a bunch of grapes, one card at the edges and seven in the middle, face-up and face-down cards taking turns in each column. The stock (20 cards) and its waste are at the top left, the four foundations at the top right.</source>
        <translation>32 karty wiszą w ośmiu kolumnach ułożonych jak kiść winogron, po jednej karcie na brzegach i po siedem w środku, w każdej kolumnie na przemian odkryte i zakryte. Talia (20 kart) i jej stos odrzuconych leżą w lewym górnym rogu, cztery stosy docelowe w prawym górnym.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; the face-up cards above the topmost face-down card move as a run when they follow this rule. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back. A face-down card turns face up when the card above it leaves.</source>
        <translation>W kolumnach układaj w dół, na przemian kolorami; odkryte karty nad najwyższą zakrytą kartą przesuwają się jako sekwencja, gdy spełniają tę zasadę. Zagrać można tylko wierzchnią kartę stosu odrzuconych. Stos docelowy przyjmuje następną kartę swojego koloru, a jego wierzchnią kartę można cofnąć. Zakryta karta odwraca się, gdy odejdzie leżąca na niej karta.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card onto the waste. When it is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Kliknij talię, aby odłożyć jedną kartę na stos odrzuconych. Gdy jest pusta, kliknij jej miejsce, aby odwrócić stos odrzuconych; można go przechodzić dowolnie wiele razy.</translation>
    </message>
    <message>
        <source>The middle columns hide the most cards: work on them first, and keep a King in mind before you empty an edge column.</source>
        <translation>Środkowe kolumny kryją najwięcej kart: zajmij się nimi najpierw i pomyśl o królu, zanim opróżnisz kolumnę brzegową.</translation>
    </message>
    <message>
        <source>Clear the pyramid by taking off pairs of cards whose ranks add up to 13 (Ace 1, Jack 11, Queen 12), and Kings alone. The game is won when the 28 cards of the pyramid are gone; the stock, the waste, the cell and the discard pile may still hold cards.</source>
        <translation>Rozbierz piramidę, zdejmując pary kart, których wartości dają razem 13 (as 1, walet 11, dama 12), oraz same króle. Gra jest wygrana, gdy 28 kart piramidy zniknie; talia, stos odrzuconych, komórka i stos usuniętych mogą jeszcze mieć karty.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down), the waste and a cell; removed cards go to the discard pile at the top right.</source>
        <translation>28 odkrytych kart w piramidzie z siedmiu rzędów, każda karta częściowo przykryta dwiema kartami rzędu poniżej. Na dole leżą talia (24 karty zakryte), stos odrzuconych i komórka; zdjęte karty trafiają na stos usuniętych w prawym górnym rogu.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto another free card, or onto the top card of the waste, so that the two ranks add up to 13: both go to the discard pile. Drag a King onto any free card or onto the waste to take it off alone. The top card of the waste may be dragged onto a free pyramid card in the same way. The cell holds any one card aside until you drag it onto its partner.</source>
        <translation>Karta jest wolna, gdy nie przykrywa jej żadna karta rzędu poniżej. Przeciągnij wolną kartę na inną wolną kartę albo na wierzchnią kartę stosu odrzuconych tak, by obie wartości dały razem 13: obie trafiają na stos usuniętych. Przeciągnij króla na dowolną wolną kartę lub na stos odrzuconych, aby zdjąć go samego. Wierzchnią kartę stosu odrzuconych można tak samo przeciągnąć na wolną kartę piramidy. Komórka przechowuje jedną dowolną kartę na boku, dopóki nie przeciągniesz jej na jej parę.</translation>
    </message>
    <message>
        <source>An empty cell takes any single card. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Pusta komórka przyjmuje dowolną pojedynczą kartę. Miejsca zwolnione przez karty piramidy nie przyjmują niczego.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. The stock is gone through once: its place cannot turn the waste over.</source>
        <translation>Kliknij talię, aby odłożyć jedną kartę odkrytą na stos odrzuconych. Talię przechodzi się tylko raz: jej miejsce nie odwraca stosu odrzuconych.</translation>
    </message>
    <message>
        <source>Take pairs that uncover other cards first, and keep the cell for a card whose partner is still covered. Next Move flashes a King that can be taken off.</source>
        <translation>Najpierw zdejmuj pary, które odkrywają inne karty, a komórkę zachowaj dla karty, której para jest jeszcze przykryta. Następny ruch miga królem, którego można zdjąć.</translation>
    </message>
    <message>
        <source>Clear the pyramid by laying its cards on the waste. The game is won when the 28 cards of the pyramid are gone; the stock and the waste may still hold cards.</source>
        <translation>Rozbierz piramidę, odkładając jej karty na stos odrzuconych. Gra jest wygrana, gdy 28 kart piramidy zniknie; talia i stos odrzuconych mogą jeszcze mieć karty.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down) and the waste.</source>
        <translation>28 odkrytych kart w piramidzie z siedmiu rzędów, każda karta częściowo przykryta dwiema kartami rzędu poniżej. Na dole leżą talia (24 karty zakryte) i stos odrzuconych.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto the waste when its rank is one above or one below the waste&apos;s top card; King and Ace count as neighbours, so runs may go round. Nothing goes onto the pyramid.</source>
        <translation>Karta jest wolna, gdy nie przykrywa jej żadna karta rzędu poniżej. Przeciągnij wolną kartę na stos odrzuconych, gdy jej wartość jest o jeden wyższa lub niższa od wierzchniej karty tego stosu; król i as są sąsiadami, więc ciągi mogą się zapętlać. Na piramidę nic nie trafia.</translation>
    </message>
    <message>
        <source>The empty waste takes nothing: its first card comes from the stock. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Pusty stos odrzuconych nie przyjmuje niczego: jego pierwsza karta przychodzi z talii. Miejsca zwolnione przez karty piramidy nie przyjmują niczego.</translation>
    </message>
    <message>
        <source>Before you play, look for the longest chain up and down from the waste&apos;s card; prefer cards that free others.</source>
        <translation>Przed grą poszukaj najdłuższego łańcucha w górę i w dół od karty na stosie odrzuconych; wybieraj karty, które uwalniają inne.</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Empty piles</source>
        <translation>Puste stosy</translation>
    </message>
    <message>
        <source>Stock and reserve</source>
        <translation>Talia i rezerwa</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Rozdanie</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Warianty</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Another copy of the game holds %1 but does not answer.
Close it, or end it if it no longer responds, and start again.</source>
        <translation>Inna kopia gry trzyma %1, ale nie odpowiada.
Zamknij ją albo zakończ, jeśli już nie reaguje, i uruchom grę ponownie.</translation>
    </message>
</context>
<context>
    <name>SolverPanel</name>
    <message>
        <source>&amp;Winning Move</source>
        <translation>Ruch do &amp;zwycięstwa</translation>
    </message>
    <message>
        <source>D&amp;emo</source>
        <translation>&amp;Demonstracja</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Rozwiązywanie…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Do wygrania</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Stąd nie da się wygrać</translation>
    </message>
    <message>
        <source>Solver gave up</source>
        <translation>Solver się poddał</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Rozegrane</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Odsetek wygranych</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Najlepsza seria</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Najmniej ruchów</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Set the statistics of every game back to zero?</source>
        <translation>Wyzerować statystyki wszystkich gier?</translation>
    </message>
    <message>
        <source>Any deal</source>
        <translation>Dowolne rozdanie</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Rozdania do wygrania</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Stock %1</source>
        <translation>Talia %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Rezerwa %1</translation>
    </message>
    <message numerus="yes">
        <source>Reserve %1, %n deal(s) left</source>
        <translation>
            <numerusform>Rezerwa %1, zostało %n rozdanie</numerusform>
            <numerusform>Rezerwa %1, zostały %n rozdania</numerusform>
            <numerusform>Rezerwa %1, zostało %n rozdań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) — %1 # %2</source>
        <translation>
            <numerusform>Wygrana w %n ruchu — %1 # %2</numerusform>
            <numerusform>Wygrana w %n ruchach — %1 # %2</numerusform>
            <numerusform>Wygrana w %n ruchach — %1 # %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) # %1</source>
        <translation>
            <numerusform>Wygrana w %n ruchu # %1</numerusform>
            <numerusform>Wygrana w %n ruchach # %1</numerusform>
            <numerusform>Wygrana w %n ruchach # %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Ziduzezov</source>
        <translation>&amp;Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Select Game</source>
        <translation>&amp;Wybierz grę</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Rozpocznij od nowa</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>&amp;Automatyczne odkładanie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Next &amp;Move</source>
        <translation>Następn&amp;y ruch</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statystyki</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>Dopasuj do &amp;okna</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>The table is not being saved: %1</source>
        <translation>Stół nie jest zapisywany: %1</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1.
%2</source>
        <translation>Nie można zapisać stołu w %1.
%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Automatyczne odkładanie</translation>
    </message>
    <message>
        <source>   R e d o</source>
        <extracomment>The Redo button&apos;s caption, letter-spaced after three blanks; it must fit 88 pixels beside the button&apos;s picture, so a long word goes without the spacing.</extracomment>
        <translation>   P o n ó w</translation>
    </message>
    <message>
        <source>   U n d o</source>
        <extracomment>The Undo button&apos;s caption, letter-spaced after three blanks; it must fit 135 pixels beside the button&apos;s picture.</extracomment>
        <translation>   C o f n i j</translation>
    </message>
    <message>
        <source>Next Move</source>
        <translation>Następny ruch</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
</context>
</TS>
