<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutPage</name>
    <message>
        <source>Every deal a number, every number a deal</source>
        <translation>Cada reparto un número, cada número un reparto</translation>
    </message>
    <message>
        <source>Patience for the Linux desktop</source>
        <translation>Solitarios para el escritorio Linux</translation>
    </message>
    <message>
        <source>Seventeen games of patience on one table: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape and the Pyramids.</source>
        <translation>Diecisiete solitarios en una sola mesa: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape y las Pirámides.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>Your table is kept in %1</source>
        <translation>Tu mesa se guarda en %1</translation>
    </message>
    <message>
        <source>Freeware: free to play, to copy and to pass on</source>
        <translation>Freeware: libre para jugar, copiar y compartir</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ziduzezov</source>
        <translation>Acerca de Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>&amp;Abrir en el navegador</translation>
    </message>
    <message>
        <source>No program opened %1. The page is shown above.</source>
        <translation>Ningún programa abrió %1. La página se muestra arriba.</translation>
    </message>
</context>
<context>
    <name>ClickToMoveOption</name>
    <message>
        <source>&amp;Click to Move</source>
        <translation>&amp;Clic para mover</translation>
    </message>
</context>
<context>
    <name>DealChooser</name>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Solo repartos &amp;ganables</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Cualquiera</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>Finding a winnable deal…</source>
        <translation>Buscando un reparto ganable…</translation>
    </message>
    <message>
        <source>A&amp;ny deal</source>
        <translation>C&amp;ualquier reparto</translation>
    </message>
    <message>
        <source>Di&amp;fficulty</source>
        <translation>&amp;Dificultad</translation>
    </message>
</context>
<context>
    <name>FailedSaveBox</name>
    <message>
        <source>The game is still open. Try again, quit without saving (the saved table on disk stays as it was), or go back to the game.</source>
        <translation>La partida sigue abierta. Vuelve a intentarlo, sal sin guardar (la mesa guardada en el disco queda como estaba) o vuelve a la partida.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GameNumberDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select a Game number</source>
        <translation>Elige un número de juego</translation>
    </message>
    <message>
        <source>Game number - From 1 to 99999</source>
        <translation>Número de juego - de 1 a 99999</translation>
    </message>
    <message>
        <source>winnable</source>
        <translation>se puede ganar</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>no se puede ganar</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>sin decidir</translation>
    </message>
    <message>
        <source>still looking…</source>
        <translation>buscando todavía…</translation>
    </message>
</context>
<context>
    <name>LookSettings</name>
    <message>
        <source>Car&amp;ds</source>
        <translation>Car&amp;tas</translation>
    </message>
    <message>
        <source>Ziduzezov</source>
        <translation>Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Large Indices</source>
        <translation>Índices &amp;grandes</translation>
    </message>
    <message>
        <source>&amp;Four Colours</source>
        <translation>Cuatro &amp;colores</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaciones</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásica</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivadas</translation>
    </message>
    <message>
        <source>F&amp;elt</source>
        <translation>Ta&amp;pete</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>The card deck %1 has no card &quot;%2&quot;: Ziduzezov&apos;s own cards are shown.</source>
        <translation>La baraja %1 no tiene la carta «%2»: se muestran las cartas propias de Ziduzezov.</translation>
    </message>
    <message>
        <source>The card deck %1 cannot be read: Ziduzezov&apos;s own cards are shown.</source>
        <translation>La baraja %1 no se puede leer: se muestran las cartas propias de Ziduzezov.</translation>
    </message>
    <message>
        <source>The card deck %1 is not installed: Ziduzezov&apos;s own cards are shown.</source>
        <translation>La baraja %1 no está instalada: se muestran las cartas propias de Ziduzezov.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message numerus="yes">
        <source>%1 and %n more lifted from %2</source>
        <translation>
            <numerusform>Cartas levantadas de %2: %1 y %n carta más</numerusform>
            <numerusform>Cartas levantadas de %2: %1 y %n cartas más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lifted from %2</source>
        <translation>Carta levantada de %2: %1</translation>
    </message>
    <message>
        <source>%1 back on %2</source>
        <translation>%1 de vuelta en %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>base</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>base %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>mazo</translation>
    </message>
    <message>
        <source>stock %1</source>
        <translation>mazo %1</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>reserva</translation>
    </message>
    <message>
        <source>reserve %1</source>
        <translation>reserva %1</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>descarte</translation>
    </message>
    <message>
        <source>waste %1</source>
        <translation>descarte %1</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>celda</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>celda %1</translation>
    </message>
    <message>
        <source>pyramid card %1</source>
        <translation>carta %1 de la pirámide</translation>
    </message>
    <message>
        <source>discard pile</source>
        <translation>pila de retiradas</translation>
    </message>
    <message>
        <source>column</source>
        <translation>columna</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>carta boca abajo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>empty %1</source>
        <translation>%1, sin cartas</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <translation>
            <numerusform>%1, %n carta</numerusform>
            <numerusform>%1, %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) to %1</source>
        <translation>
            <numerusform>%n carta a %1</numerusform>
            <numerusform>%n cartas a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more to %2</source>
        <translation>
            <numerusform>%1 y %n carta más a %2</numerusform>
            <numerusform>%1 y %n cartas más a %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlainNames</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuevo juego</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Siguiente movimiento</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undo (game title)</source>
        <translation>Deshacer (título del juego)</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, juego %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Build all 52 cards onto the four foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Lleva las 52 cartas a las cuatro bases, cada una de un palo del As al Rey. La partida se gana cuando todas las cartas están en las bases.</translation>
    </message>
    <message>
        <source>Four foundations at the top right, the stock (24 cards face down) and its waste at the top left, and seven columns of one to seven cards below, only the top card of each face up.</source>
        <translation>Cuatro bases arriba a la derecha, el mazo (24 cartas boca abajo) y su descarte arriba a la izquierda, y debajo siete columnas de una a siete cartas, con solo la última de cada una boca arriba.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours: a card goes on a card one rank higher of the other colour. A run of face-up cards that already follows this rule moves as a whole, from the card you take up to the top of the column. Only the top card of the waste may be played. A foundation takes the next card of its suit; its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>En las columnas, construye en orden descendente alternando colores: una carta va sobre otra de un rango más alto y del otro color. Una escalera de cartas boca arriba que ya sigue esta regla se mueve entera, desde la carta que tomas hasta el final de la columna. Solo se puede jugar la carta superior del descarte. Una base acepta la siguiente carta de su palo; su carta superior puede volver a una columna. Una carta boca abajo se vuelve boca arriba cuando se va la carta que tiene encima.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace.</source>
        <translation>Una columna vacía solo acepta un Rey, o una escalera que empiece por un Rey. Una base vacía acepta un As.</translation>
    </message>
    <message>
        <source>Press the stock to deal cards face up onto the waste (three, two or one at a time, as the variant says). When the stock is empty, press its place to turn the waste over into a new stock. You may go through the stock as often as you like.</source>
        <translation>Pulsa el mazo para pasar cartas boca arriba al descarte (tres, dos o una cada vez, según la variante). Cuando el mazo está vacío, pulsa su lugar para dar la vuelta al descarte y formar un mazo nuevo. Puedes recorrer el mazo tantas veces como quieras.</translation>
    </message>
    <message>
        <source>Sol 3 deals three cards at a time from the stock, Sol 2 two and Sol 1 one; everything else is the same.</source>
        <translation>Sol 3 saca tres cartas cada vez del mazo, Sol 2 dos y Sol 1 una; todo lo demás es igual.</translation>
    </message>
    <message>
        <source>Turn up the face-down cards of the long columns early. Empty a column only when a King is ready to fill it.</source>
        <translation>Descubre pronto las cartas boca abajo de las columnas largas. Vacía una columna solo cuando tengas un Rey listo para ocuparla.</translation>
    </message>
    <message>
        <source>Build all 104 cards of two decks onto the eight foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Lleva las 104 cartas de dos barajas a las ocho bases, cada una de un palo del As al Rey. La partida se gana cuando todas las cartas están en las bases.</translation>
    </message>
    <message>
        <source>Eight foundations at the top, the stock (49 cards face down) and its waste at the top left, and ten columns of one to ten cards, only the top card of each face up.</source>
        <translation>Ocho bases arriba, el mazo (49 cartas boca abajo) y su descarte arriba a la izquierda, y diez columnas de una a diez cartas, con solo la última de cada una boca arriba.</translation>
    </message>
    <message>
        <source>As in Sol: in the columns, build down in alternating colours, and move a run that follows this rule as a whole. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Como en Sol: en las columnas, construye en orden descendente alternando colores, y mueve entera una escalera que siga esta regla. Solo se puede jugar la carta superior del descarte. Una base acepta la siguiente carta de su palo, y su carta superior puede volver a una columna. Una carta boca abajo se vuelve boca arriba cuando se va la carta que tiene encima.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace; each suit has two foundations.</source>
        <translation>Una columna vacía solo acepta un Rey, o una escalera que empiece por un Rey. Una base vacía acepta un As; cada palo tiene dos bases.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. When the stock is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Pulsa el mazo para pasar una carta boca arriba al descarte. Cuando el mazo está vacío, pulsa su lugar para dar la vuelta al descarte; puedes recorrerlo tantas veces como quieras.</translation>
    </message>
    <message>
        <source>With two cards of every kind, wait before building a card on the first place that takes it: its twin may need that place more.</source>
        <translation>Como hay dos cartas de cada clase, espera antes de poner una carta en el primer lugar que la acepte: puede que su gemela necesite más ese lugar.</translation>
    </message>
    <message>
        <source>All the cards are dealt face up into the columns. The four foundations are at the top right and the free cells at the top left.</source>
        <translation>Todas las cartas se reparten boca arriba en las columnas. Las cuatro bases están arriba a la derecha y las celdas libres arriba a la izquierda.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours. A free cell holds any one card. A foundation takes the next card of its suit, and its top card may be taken back. A run that follows the column rule moves as a whole when it is at most one card longer than the number of empty cells and empty columns; a run moved into an empty column may be only as long as that number, the empty column itself counted.</source>
        <translation>En las columnas, construye en orden descendente alternando colores. Una celda libre guarda una carta cualquiera. Una base acepta la siguiente carta de su palo, y su carta superior puede volver a tomarse. Una escalera que sigue la regla de las columnas se mueve entera cuando tiene como mucho una carta más que el número de celdas vacías y columnas vacías; una escalera que se mueve a una columna vacía solo puede ser tan larga como ese número, contando la propia columna vacía.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run (within the limit above). An empty cell takes any single card. An empty foundation takes an Ace.</source>
        <translation>Una columna vacía acepta cualquier carta o escalera (dentro del límite anterior). Una celda vacía acepta cualquier carta suelta. Una base vacía acepta un As.</translation>
    </message>
    <message>
        <source>FreeCell 4 has four free cells and eight columns; FreeCell 3 has three free cells and nine columns. The same game number deals the cards in the same order to both.</source>
        <translation>FreeCell 4 tiene cuatro celdas libres y ocho columnas; FreeCell 3 tiene tres celdas libres y nueve columnas. El mismo número de juego reparte las cartas en el mismo orden en los dos.</translation>
    </message>
    <message>
        <source>Keep the cells free for as long as you can: every empty cell or column lets a run one card longer move, and an empty column takes any card.</source>
        <translation>Mantén las celdas libres tanto tiempo como puedas: cada celda o columna vacía permite mover una escalera una carta más larga, y una columna vacía acepta cualquier carta.</translation>
    </message>
    <message>
        <source>The four Aces start on the foundations at the right. The other 48 cards lie face up in sixteen columns of three, in two rows of eight.</source>
        <translation>Los cuatro Ases empiezan en las bases de la derecha. Las otras 48 cartas están boca arriba en dieciséis columnas de tres, en dos filas de ocho.</translation>
    </message>
    <message>
        <source>Cards move one at a time. In the columns, build down in suit: a card goes on the card one rank higher of the same suit. A foundation takes the next card of its suit, and its top card may be moved back onto a column.</source>
        <translation>Las cartas se mueven de una en una. En las columnas, construye en orden descendente del mismo palo: una carta va sobre la carta de su mismo palo un rango más alta. Una base acepta la siguiente carta de su palo, y su carta superior puede volver a una columna.</translation>
    </message>
    <message>
        <source>In Napoleon - Easy an empty column takes any card; in Napoleon it takes only a King. An empty foundation takes an Ace.</source>
        <translation>En Napoleon - Easy una columna vacía acepta cualquier carta; en Napoleon solo acepta un Rey. Una base vacía acepta un As.</translation>
    </message>
    <message>
        <source>Napoleon - Easy lets any card into an empty column; Napoleon allows only a King there. The same game number deals the same table in both.</source>
        <translation>Napoleon - Easy deja poner cualquier carta en una columna vacía; Napoleon solo admite allí un Rey. El mismo número de juego reparte la misma mesa en los dos.</translation>
    </message>
    <message>
        <source>Look for the low cards buried under higher cards of their own suit: those columns are the ones to clear first.</source>
        <translation>Busca las cartas bajas enterradas bajo cartas más altas de su mismo palo: esas son las columnas que hay que despejar primero.</translation>
    </message>
    <message>
        <source>Build all 52 cards onto the four foundations. The game is won when every card is on the foundations.</source>
        <translation>Lleva las 52 cartas a las cuatro bases. La partida se gana cuando todas las cartas están en las bases.</translation>
    </message>
    <message>
        <source>The first card dealt lies on the first foundation; its rank is the base rank for all four. The stock (34 cards, face down) is at the top left with its waste below it, the reserve (13 cards, face down) at the top right, and four tableau piles of one card each lie under the foundations.</source>
        <translation>La primera carta repartida va a la primera base; su rango es el rango base de las cuatro. El mazo (34 cartas boca abajo) está arriba a la izquierda con su descarte debajo, la reserva (13 cartas boca abajo) arriba a la derecha, y bajo las bases hay cuatro pilas del tablero con una carta cada una.</translation>
    </message>
    <message>
        <source>A foundation builds up in suit from the base rank, going on from King to Ace, until it holds 13 cards; its top card may be taken back. The tableau builds down in alternating colours, going on from Ace to King (a King goes on an Ace of the other colour), and a run that follows this rule moves as a whole. Only the top card of the waste may be played.</source>
        <translation>Una base se construye en orden ascendente del mismo palo desde el rango base, pasando del Rey al As, hasta tener 13 cartas; su carta superior puede volver a tomarse. El tablero se construye en orden descendente alternando colores, pasando del As al Rey (un Rey va sobre un As del otro color), y una escalera que sigue esta regla se mueve entera. Solo se puede jugar la carta superior del descarte.</translation>
    </message>
    <message>
        <source>An empty foundation takes a card of the base rank. An empty tableau pile takes a card, or a run headed by a card, one rank below the base rank (a King when the base is an Ace).</source>
        <translation>Una base vacía acepta una carta del rango base. Una pila del tablero vacía acepta una carta, o una escalera que empiece por una carta, un rango por debajo del rango base (un Rey cuando la base es el As).</translation>
    </message>
    <message>
        <source>Press the stock to deal three or two cards onto the waste, as the variant says; when it is empty, press its place to turn the waste over, as often as you like. Press the reserve to put its top card face up onto the first empty tableau pile, left to right; this is the only way its cards come into play, and it does nothing while all four piles hold cards.</source>
        <translation>Pulsa el mazo para pasar tres o dos cartas al descarte, según la variante; cuando está vacío, pulsa su lugar para dar la vuelta al descarte, tantas veces como quieras. Pulsa la reserva para poner su carta superior boca arriba en la primera pila vacía del tablero, de izquierda a derecha; es la única forma de que sus cartas entren en juego, y no hace nada mientras las cuatro pilas tengan cartas.</translation>
    </message>
    <message>
        <source>Four 3 deals three cards at a time from the stock, Four 2 two.</source>
        <translation>Four 3 saca tres cartas cada vez del mazo, Four 2 dos.</translation>
    </message>
    <message>
        <source>Empty a tableau pile whenever you can and refill it from the reserve: the game cannot be won until the reserve is empty.</source>
        <translation>Vacía una pila del tablero siempre que puedas y vuelve a llenarla desde la reserva: la partida no se puede ganar hasta que la reserva esté vacía.</translation>
    </message>
    <message>
        <source>Take every suit off the table: when a column ends in a whole suit from King down to Ace in one suit, those 13 cards leave the table. The game is won when all eight suits have been taken off.</source>
        <translation>Retira todos los palos de la mesa: cuando una columna termina en una escalera completa del Rey al As de un mismo palo, esas 13 cartas salen de la mesa. La partida se gana cuando se han retirado las ocho escaleras.</translation>
    </message>
    <message>
        <source>Two decks. 54 cards lie in ten columns, six in each of the first four and five in the others, only the top card of each face up. The other 50 wait for five deals of ten.</source>
        <translation>Dos barajas. 54 cartas están en diez columnas, seis en cada una de las cuatro primeras y cinco en las demás, con solo la última de cada una boca arriba. Las otras 50 esperan a cinco repartos de diez.</translation>
    </message>
    <message>
        <source>A card or a run goes on any card one rank higher, whatever its suit. Only a run that descends in one suit may be picked up. A face-down card turns face up when the card above it leaves. A finished suit leaves at once when a move lands on its column; after that the moves before it cannot be undone.</source>
        <translation>Una carta o una escalera va sobre cualquier carta un rango más alta, sea cual sea su palo. Solo se puede tomar una escalera que descienda en un mismo palo. Una carta boca abajo se vuelve boca arriba cuando se va la carta que tiene encima. Una escalera completa sale en cuanto un movimiento llega a su columna; después, los movimientos anteriores ya no se pueden deshacer.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run.</source>
        <translation>Una columna vacía acepta cualquier carta o escalera.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the ten columns. It is refused with a beep while a column is empty. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Repartir (el elemento DEAL de la barra de menús, o D) pone una carta boca arriba en cada una de las diez columnas. Se rechaza con un pitido mientras haya una columna vacía. El elemento muestra cuántos repartos quedan. Los movimientos hechos antes de un reparto no se pueden deshacer.</translation>
    </message>
    <message>
        <source>Spider 4 plays with all four suits (two cards of each), Spider 2 with spades and hearts (four of each), Spider 1 with spades only (eight of each).</source>
        <translation>Spider 4 se juega con los cuatro palos (dos cartas de cada uno), Spider 2 con picas y corazones (cuatro de cada uno), Spider 1 solo con picas (ocho de cada una).</translation>
    </message>
    <message>
        <source>Build in suit whenever you have the choice, and use empty columns to sort runs before you deal. A suit completed by a deal leaves with the next move onto its column.</source>
        <translation>Construye en el mismo palo siempre que puedas elegir, y usa las columnas vacías para ordenar escaleras antes de repartir. Una escalera completada por un reparto sale con el siguiente movimiento sobre su columna.</translation>
    </message>
    <message>
        <source>Seven columns of three cards, the lower two face down, and four foundations at the top. The other 31 cards wait for the Deal command.</source>
        <translation>Siete columnas de tres cartas, las dos de abajo boca abajo, y cuatro bases arriba. Las otras 31 cartas esperan a la orden de repartir.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; a run that follows this rule moves as a whole. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>En las columnas, construye en orden descendente alternando colores; una escalera que sigue esta regla se mueve entera. Una base acepta la siguiente carta de su palo, y su carta superior puede volver a una columna. Una carta boca abajo se vuelve boca arriba cuando se va la carta que tiene encima.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run. An empty foundation takes an Ace.</source>
        <translation>Una columna vacía acepta cualquier carta o escalera. Una base vacía acepta un As.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the seven columns, empty ones too. There are five deals: four of seven cards and a last one of three for the first three columns. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Repartir (el elemento DEAL de la barra de menús, o D) pone una carta boca arriba en cada una de las siete columnas, también en las vacías. Hay cinco repartos: cuatro de siete cartas y un último de tres para las tres primeras columnas. El elemento muestra cuántos repartos quedan. Los movimientos hechos antes de un reparto no se pueden deshacer.</translation>
    </message>
    <message>
        <source>Free the face-down cards before you deal: each deal covers every column again.</source>
        <translation>Libera las cartas boca abajo antes de repartir: cada reparto vuelve a cubrir todas las columnas.</translation>
    </message>
    <message>
        <source>32 cards hang in eight columns shaped like a bunch of grapes, one card at the edges and seven in the middle, face-up and face-down cards taking turns in each column. The stock (20 cards) and its waste are at the top left, the four foundations at the top right.</source>
        <translation>32 cartas cuelgan en ocho columnas con forma de racimo de uvas, una carta en los extremos y siete en el centro, alternando cartas boca arriba y boca abajo en cada columna. El mazo (20 cartas) y su descarte están arriba a la izquierda, las cuatro bases arriba a la derecha.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; the face-up cards above the topmost face-down card move as a run when they follow this rule. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back. A face-down card turns face up when the card above it leaves.</source>
        <translation>En las columnas, construye en orden descendente alternando colores; las cartas boca arriba por encima de la carta boca abajo más alta se mueven como escalera cuando siguen esta regla. Solo se puede jugar la carta superior del descarte. Una base acepta la siguiente carta de su palo, y su carta superior puede volver a tomarse. Una carta boca abajo se vuelve boca arriba cuando se va la carta que tiene encima.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card onto the waste. When it is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Pulsa el mazo para pasar una carta al descarte. Cuando está vacío, pulsa su lugar para dar la vuelta al descarte; puedes recorrerlo tantas veces como quieras.</translation>
    </message>
    <message>
        <source>The middle columns hide the most cards: work on them first, and keep a King in mind before you empty an edge column.</source>
        <translation>Las columnas del centro esconden más cartas: trabájalas primero, y piensa en un Rey antes de vaciar una columna del extremo.</translation>
    </message>
    <message>
        <source>Clear the pyramid by taking off pairs of cards whose ranks add up to 13 (Ace 1, Jack 11, Queen 12), and Kings alone. The game is won when the 28 cards of the pyramid are gone; the stock, the waste, the cell and the discard pile may still hold cards.</source>
        <translation>Despeja la pirámide retirando parejas de cartas cuyos rangos sumen 13 (As 1, Jota 11, Reina 12), y los Reyes solos. La partida se gana cuando las 28 cartas de la pirámide han salido; el mazo, el descarte, la celda y la pila de retiradas pueden conservar cartas.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down), the waste and a cell; removed cards go to the discard pile at the top right.</source>
        <translation>28 cartas boca arriba en una pirámide de siete filas, cada carta cubierta en parte por dos cartas de la fila de abajo. Abajo están el mazo (24 cartas boca abajo), el descarte y una celda; las cartas retiradas van a la pila de retiradas, arriba a la derecha.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto another free card, or onto the top card of the waste, so that the two ranks add up to 13: both go to the discard pile. Drag a King onto any free card or onto the waste to take it off alone. The top card of the waste may be dragged onto a free pyramid card in the same way. The cell holds any one card aside until you drag it onto its partner.</source>
        <translation>Una carta está libre cuando ninguna carta de la fila de abajo la cubre. Arrastra una carta libre sobre otra carta libre, o sobre la carta superior del descarte, de modo que los dos rangos sumen 13: las dos van a la pila de retiradas. Arrastra un Rey sobre cualquier carta libre o sobre el descarte para retirarlo solo. La carta superior del descarte también puede arrastrarse sobre una carta libre de la pirámide. La celda guarda una carta cualquiera aparte hasta que la arrastres sobre su pareja.</translation>
    </message>
    <message>
        <source>An empty cell takes any single card. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Una celda vacía acepta cualquier carta suelta. Los lugares que dejan las cartas de la pirámide no aceptan nada.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. The stock is gone through once: its place cannot turn the waste over.</source>
        <translation>Pulsa el mazo para pasar una carta boca arriba al descarte. El mazo se recorre una sola vez: su lugar no da la vuelta al descarte.</translation>
    </message>
    <message>
        <source>Take pairs that uncover other cards first, and keep the cell for a card whose partner is still covered. Next Move flashes a King that can be taken off.</source>
        <translation>Retira primero las parejas que destapan otras cartas, y guarda la celda para una carta cuya pareja siga cubierta. Siguiente movimiento hace parpadear un Rey que se puede retirar.</translation>
    </message>
    <message>
        <source>Clear the pyramid by laying its cards on the waste. The game is won when the 28 cards of the pyramid are gone; the stock and the waste may still hold cards.</source>
        <translation>Despeja la pirámide poniendo sus cartas en el descarte. La partida se gana cuando las 28 cartas de la pirámide han salido; el mazo y el descarte pueden conservar cartas.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down) and the waste.</source>
        <translation>28 cartas boca arriba en una pirámide de siete filas, cada carta cubierta en parte por dos cartas de la fila de abajo. Abajo están el mazo (24 cartas boca abajo) y el descarte.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto the waste when its rank is one above or one below the waste&apos;s top card; King and Ace count as neighbours, so runs may go round. Nothing goes onto the pyramid.</source>
        <translation>Una carta está libre cuando ninguna carta de la fila de abajo la cubre. Arrastra una carta libre al descarte cuando su rango es uno más o uno menos que el de la carta superior del descarte; el Rey y el As cuentan como vecinos, así que las series pueden dar la vuelta. Nada va sobre la pirámide.</translation>
    </message>
    <message>
        <source>The empty waste takes nothing: its first card comes from the stock. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>El descarte vacío no acepta nada: su primera carta viene del mazo. Los lugares que dejan las cartas de la pirámide no aceptan nada.</translation>
    </message>
    <message>
        <source>Before you play, look for the longest chain up and down from the waste&apos;s card; prefer cards that free others.</source>
        <translation>Antes de jugar, busca la cadena más larga hacia arriba y hacia abajo desde la carta del descarte; prefiere las cartas que liberan a otras.</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>Empty piles</source>
        <translation>Montones vacíos</translation>
    </message>
    <message>
        <source>Stock and reserve</source>
        <translation>Mazo y reserva</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Another copy of the game holds %1 but does not answer.
Close it, or end it if it no longer responds, and start again.</source>
        <translation>Otra copia del juego tiene %1 pero no responde.
Ciérrala, o termínala si ya no responde, y vuelve a empezar.</translation>
    </message>
</context>
<context>
    <name>SolverPanel</name>
    <message>
        <source>&amp;Winning Move</source>
        <translation>&amp;Movimiento ganador</translation>
    </message>
    <message>
        <source>D&amp;emo</source>
        <translation>Demostra&amp;ción</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Resolviendo…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Se puede ganar</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Ya no se puede ganar</translation>
    </message>
    <message>
        <source>Solver gave up</source>
        <translation>El solucionador se rindió</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos movimientos</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Set the statistics of every game back to zero?</source>
        <translation>¿Poner a cero las estadísticas de todos los juegos?</translation>
    </message>
    <message>
        <source>Any deal</source>
        <translation>Cualquier reparto</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Repartos ganables</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Stock %1</source>
        <translation>Mazo %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Reserva %1</translation>
    </message>
    <message numerus="yes">
        <source>Reserve %1, %n deal(s) left</source>
        <translation>
            <numerusform>Reserva %1, queda %n reparto</numerusform>
            <numerusform>Reserva %1, quedan %n repartos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) — %1 # %2</source>
        <translation>
            <numerusform>Ganado en %n movimiento — %1 # %2</numerusform>
            <numerusform>Ganado en %n movimientos — %1 # %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) # %1</source>
        <translation>
            <numerusform>Ganado en %n movimiento # %1</numerusform>
            <numerusform>Ganado en %n movimientos # %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Ziduzezov</source>
        <translation>&amp;Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuevo juego</translation>
    </message>
    <message>
        <source>&amp;Select Game</source>
        <translation>&amp;Elegir juego</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Reiniciar juego</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>Juego &amp;automático</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Next &amp;Move</source>
        <translation>&amp;Siguiente movimiento</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>The table is not being saved: %1</source>
        <translation>La mesa no se está guardando: %1</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1.
%2</source>
        <translation>No se puede guardar la mesa en %1.
%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>   R e d o</source>
        <extracomment>The Redo button&apos;s caption, letter-spaced after three blanks; it must fit 88 pixels beside the button&apos;s picture, so a long word goes without the spacing.</extracomment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>   U n d o</source>
        <extracomment>The Undo button&apos;s caption, letter-spaced after three blanks; it must fit 135 pixels beside the button&apos;s picture.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Next Move</source>
        <translation>Siguiente movimiento</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
</TS>
