<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutPage</name>
    <message>
        <source>Every deal a number, every number a deal</source>
        <translation>Chaque donne a son numéro, chaque numéro sa donne</translation>
    </message>
    <message>
        <source>Patience for the Linux desktop</source>
        <translation>Réussites pour le bureau Linux</translation>
    </message>
    <message>
        <source>Seventeen games of patience on one table: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape and the Pyramids.</source>
        <translation>Dix-sept réussites sur une même table : Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape et les Pyramides.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>Your table is kept in %1</source>
        <translation>Votre table est conservée dans %1</translation>
    </message>
    <message>
        <source>Freeware: free to play, to copy and to pass on</source>
        <translation>Gratuiciel : libre de jouer, de copier et de transmettre</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ziduzezov</source>
        <translation>À propos de Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>&amp;Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>No program opened %1. The page is shown above.</source>
        <translation>Aucun programme n’a ouvert %1. La page est affichée ci-dessus.</translation>
    </message>
</context>
<context>
    <name>ClickToMoveOption</name>
    <message>
        <source>&amp;Click to Move</source>
        <translation>&amp;Cliquer pour déplacer</translation>
    </message>
</context>
<context>
    <name>DealChooser</name>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Donnes &amp;gagnables seulement</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Finding a winnable deal…</source>
        <translation>Recherche d’une donne gagnable…</translation>
    </message>
    <message>
        <source>A&amp;ny deal</source>
        <translation>&amp;N’importe quelle donne</translation>
    </message>
    <message>
        <source>Di&amp;fficulty</source>
        <translation>&amp;Difficulté</translation>
    </message>
</context>
<context>
    <name>FailedSaveBox</name>
    <message>
        <source>The game is still open. Try again, quit without saving (the saved table on disk stays as it was), or go back to the game.</source>
        <translation>La partie est toujours ouverte. Réessayez, quittez sans enregistrer (la table enregistrée sur le disque reste telle quelle) ou revenez à la partie.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select a Game number</source>
        <translation>Choisir un numéro de partie</translation>
    </message>
    <message>
        <source>Game number - From 1 to 99999</source>
        <translation>Numéro de partie - de 1 à 99999</translation>
    </message>
    <message>
        <source>winnable</source>
        <translation>gagnable</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>impossible à gagner</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>non déterminé</translation>
    </message>
    <message>
        <source>still looking…</source>
        <translation>recherche en cours…</translation>
    </message>
</context>
<context>
    <name>LookSettings</name>
    <message>
        <source>Car&amp;ds</source>
        <translation>Ca&amp;rtes</translation>
    </message>
    <message>
        <source>Ziduzezov</source>
        <translation>Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Large Indices</source>
        <translation>&amp;Grands index</translation>
    </message>
    <message>
        <source>&amp;Four Colours</source>
        <translation>&amp;Quatre couleurs</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animations</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivées</translation>
    </message>
    <message>
        <source>F&amp;elt</source>
        <translation>&amp;Tapis</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>The card deck %1 has no card &quot;%2&quot;: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Le jeu de cartes %1 n’a pas de carte « %2 » : les cartes de Ziduzezov sont affichées.</translation>
    </message>
    <message>
        <source>The card deck %1 cannot be read: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Le jeu de cartes %1 est illisible : les cartes de Ziduzezov sont affichées.</translation>
    </message>
    <message>
        <source>The card deck %1 is not installed: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Le jeu de cartes %1 n’est pas installé : les cartes de Ziduzezov sont affichées.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message numerus="yes">
        <source>%1 and %n more lifted from %2</source>
        <translation>
            <numerusform>Cartes levées depuis %2 : %1 et %n autre</numerusform>
            <numerusform>Cartes levées depuis %2 : %1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lifted from %2</source>
        <translation>Carte levée depuis %2 : %1</translation>
    </message>
    <message>
        <source>%1 back on %2</source>
        <translation>%1 de retour sur %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>fondation</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>fondation %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>pioche</translation>
    </message>
    <message>
        <source>stock %1</source>
        <translation>pioche %1</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>réserve</translation>
    </message>
    <message>
        <source>reserve %1</source>
        <translation>réserve %1</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>défausse</translation>
    </message>
    <message>
        <source>waste %1</source>
        <translation>défausse %1</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>cellule</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>cellule %1</translation>
    </message>
    <message>
        <source>pyramid card %1</source>
        <translation>carte %1 de la pyramide</translation>
    </message>
    <message>
        <source>discard pile</source>
        <translation>pile des cartes retirées</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>carte face cachée</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>empty %1</source>
        <translation>%1 vide</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <translation>
            <numerusform>%1, %n carte</numerusform>
            <numerusform>%1, %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) to %1</source>
        <translation>
            <numerusform>%n carte vers %1</numerusform>
            <numerusform>%n cartes vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 vers %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more to %2</source>
        <translation>
            <numerusform>%1 et %n autre carte vers %2</numerusform>
            <numerusform>%1 et %n autres cartes vers %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlainNames</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undo (game title)</source>
        <translation>Annuler (titre de la partie)</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, partie %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Build all 52 cards onto the four foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Montez les 52 cartes sur les quatre fondations, chacune dans une couleur de l’As au Roi. La partie est gagnée quand toutes les cartes sont sur les fondations.</translation>
    </message>
    <message>
        <source>Four foundations at the top right, the stock (24 cards face down) and its waste at the top left, and seven columns of one to seven cards below, only the top card of each face up.</source>
        <translation>Quatre fondations en haut à droite, la pioche (24 cartes face cachée) et sa défausse en haut à gauche, et en dessous sept colonnes d’une à sept cartes, dont seule la dernière est face visible.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours: a card goes on a card one rank higher of the other colour. A run of face-up cards that already follows this rule moves as a whole, from the card you take up to the top of the column. Only the top card of the waste may be played. A foundation takes the next card of its suit; its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Dans les colonnes, descendez en alternant les couleurs : une carte va sur une carte de rang immédiatement supérieur et de l’autre couleur. Une suite de cartes visibles qui suit déjà cette règle se déplace d’un bloc, de la carte que vous prenez jusqu’au bas de la colonne. Seule la carte du dessus de la défausse peut être jouée. Une fondation prend la carte suivante de sa couleur ; sa carte du dessus peut revenir sur une colonne. Une carte cachée se retourne quand la carte posée sur elle s’en va.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace.</source>
        <translation>Une colonne vide ne prend qu’un Roi, ou une suite commençant par un Roi. Une fondation vide prend un As.</translation>
    </message>
    <message>
        <source>Press the stock to deal cards face up onto the waste (three, two or one at a time, as the variant says). When the stock is empty, press its place to turn the waste over into a new stock. You may go through the stock as often as you like.</source>
        <translation>Cliquez sur la pioche pour retourner des cartes sur la défausse (trois, deux ou une à la fois, selon la variante). Quand la pioche est vide, cliquez sur sa place pour retourner la défausse en une nouvelle pioche. Vous pouvez parcourir la pioche autant de fois que vous voulez.</translation>
    </message>
    <message>
        <source>Sol 3 deals three cards at a time from the stock, Sol 2 two and Sol 1 one; everything else is the same.</source>
        <translation>Sol 3 retourne trois cartes à la fois de la pioche, Sol 2 deux et Sol 1 une ; tout le reste est identique.</translation>
    </message>
    <message>
        <source>Turn up the face-down cards of the long columns early. Empty a column only when a King is ready to fill it.</source>
        <translation>Dégagez tôt les cartes cachées des longues colonnes. Ne videz une colonne que lorsqu’un Roi est prêt à la remplir.</translation>
    </message>
    <message>
        <source>Build all 104 cards of two decks onto the eight foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Montez les 104 cartes de deux jeux sur les huit fondations, chacune dans une couleur de l’As au Roi. La partie est gagnée quand toutes les cartes sont sur les fondations.</translation>
    </message>
    <message>
        <source>Eight foundations at the top, the stock (49 cards face down) and its waste at the top left, and ten columns of one to ten cards, only the top card of each face up.</source>
        <translation>Huit fondations en haut, la pioche (49 cartes face cachée) et sa défausse en haut à gauche, et dix colonnes d’une à dix cartes, dont seule la dernière est face visible.</translation>
    </message>
    <message>
        <source>As in Sol: in the columns, build down in alternating colours, and move a run that follows this rule as a whole. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Comme dans Sol : dans les colonnes, descendez en alternant les couleurs, et déplacez d’un bloc une suite qui suit cette règle. Seule la carte du dessus de la défausse peut être jouée. Une fondation prend la carte suivante de sa couleur, et sa carte du dessus peut revenir sur une colonne. Une carte cachée se retourne quand la carte posée sur elle s’en va.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace; each suit has two foundations.</source>
        <translation>Une colonne vide ne prend qu’un Roi, ou une suite commençant par un Roi. Une fondation vide prend un As ; chaque couleur a deux fondations.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. When the stock is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Cliquez sur la pioche pour retourner une carte sur la défausse. Quand la pioche est vide, cliquez sur sa place pour retourner la défausse ; vous pouvez la parcourir autant de fois que vous voulez.</translation>
    </message>
    <message>
        <source>With two cards of every kind, wait before building a card on the first place that takes it: its twin may need that place more.</source>
        <translation>Chaque carte existant en double, attendez avant de la poser sur la première place qui l’accepte : sa jumelle en aura peut-être plus besoin.</translation>
    </message>
    <message>
        <source>All the cards are dealt face up into the columns. The four foundations are at the top right and the free cells at the top left.</source>
        <translation>Toutes les cartes sont distribuées face visible dans les colonnes. Les quatre fondations sont en haut à droite et les cellules libres en haut à gauche.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours. A free cell holds any one card. A foundation takes the next card of its suit, and its top card may be taken back. A run that follows the column rule moves as a whole when it is at most one card longer than the number of empty cells and empty columns; a run moved into an empty column may be only as long as that number, the empty column itself counted.</source>
        <translation>Dans les colonnes, descendez en alternant les couleurs. Une cellule libre accueille une carte quelconque. Une fondation prend la carte suivante de sa couleur, et sa carte du dessus peut être reprise. Une suite qui suit la règle des colonnes se déplace d’un bloc si elle a au plus une carte de plus que le nombre de cellules vides et de colonnes vides ; une suite déplacée vers une colonne vide ne peut dépasser ce nombre, la colonne vide elle-même comprise.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run (within the limit above). An empty cell takes any single card. An empty foundation takes an Ace.</source>
        <translation>Une colonne vide prend n’importe quelle carte ou suite (dans la limite ci-dessus). Une cellule vide prend n’importe quelle carte seule. Une fondation vide prend un As.</translation>
    </message>
    <message>
        <source>FreeCell 4 has four free cells and eight columns; FreeCell 3 has three free cells and nine columns. The same game number deals the cards in the same order to both.</source>
        <translation>FreeCell 4 a quatre cellules libres et huit colonnes ; FreeCell 3 a trois cellules libres et neuf colonnes. Un même numéro de partie distribue les cartes dans le même ordre aux deux.</translation>
    </message>
    <message>
        <source>Keep the cells free for as long as you can: every empty cell or column lets a run one card longer move, and an empty column takes any card.</source>
        <translation>Gardez les cellules libres aussi longtemps que possible : chaque cellule ou colonne vide permet de déplacer une suite d’une carte plus longue, et une colonne vide prend n’importe quelle carte.</translation>
    </message>
    <message>
        <source>The four Aces start on the foundations at the right. The other 48 cards lie face up in sixteen columns of three, in two rows of eight.</source>
        <translation>Les quatre As commencent sur les fondations, à droite. Les 48 autres cartes sont face visible en seize colonnes de trois, sur deux rangées de huit.</translation>
    </message>
    <message>
        <source>Cards move one at a time. In the columns, build down in suit: a card goes on the card one rank higher of the same suit. A foundation takes the next card of its suit, and its top card may be moved back onto a column.</source>
        <translation>Les cartes se déplacent une à une. Dans les colonnes, descendez dans la couleur : une carte va sur la carte de même couleur de rang immédiatement supérieur. Une fondation prend la carte suivante de sa couleur, et sa carte du dessus peut revenir sur une colonne.</translation>
    </message>
    <message>
        <source>In Napoleon - Easy an empty column takes any card; in Napoleon it takes only a King. An empty foundation takes an Ace.</source>
        <translation>Dans Napoleon - Easy, une colonne vide prend n’importe quelle carte ; dans Napoleon, elle ne prend qu’un Roi. Une fondation vide prend un As.</translation>
    </message>
    <message>
        <source>Napoleon - Easy lets any card into an empty column; Napoleon allows only a King there. The same game number deals the same table in both.</source>
        <translation>Napoleon - Easy accepte n’importe quelle carte dans une colonne vide ; Napoleon n’y admet qu’un Roi. Un même numéro de partie donne la même table dans les deux.</translation>
    </message>
    <message>
        <source>Look for the low cards buried under higher cards of their own suit: those columns are the ones to clear first.</source>
        <translation>Cherchez les petites cartes enfouies sous des cartes plus hautes de leur propre couleur : ce sont ces colonnes qu’il faut dégager en premier.</translation>
    </message>
    <message>
        <source>Build all 52 cards onto the four foundations. The game is won when every card is on the foundations.</source>
        <translation>Montez les 52 cartes sur les quatre fondations. La partie est gagnée quand toutes les cartes sont sur les fondations.</translation>
    </message>
    <message>
        <source>The first card dealt lies on the first foundation; its rank is the base rank for all four. The stock (34 cards, face down) is at the top left with its waste below it, the reserve (13 cards, face down) at the top right, and four tableau piles of one card each lie under the foundations.</source>
        <translation>La première carte distribuée va sur la première fondation ; son rang est le rang de base des quatre. La pioche (34 cartes face cachée) est en haut à gauche avec sa défausse en dessous, la réserve (13 cartes face cachée) en haut à droite, et quatre piles du tableau d’une carte chacune se trouvent sous les fondations.</translation>
    </message>
    <message>
        <source>A foundation builds up in suit from the base rank, going on from King to Ace, until it holds 13 cards; its top card may be taken back. The tableau builds down in alternating colours, going on from Ace to King (a King goes on an Ace of the other colour), and a run that follows this rule moves as a whole. Only the top card of the waste may be played.</source>
        <translation>Une fondation monte dans la couleur à partir du rang de base, en passant du Roi à l’As, jusqu’à compter 13 cartes ; sa carte du dessus peut être reprise. Le tableau descend en alternant les couleurs, en passant de l’As au Roi (un Roi va sur un As de l’autre couleur), et une suite qui suit cette règle se déplace d’un bloc. Seule la carte du dessus de la défausse peut être jouée.</translation>
    </message>
    <message>
        <source>An empty foundation takes a card of the base rank. An empty tableau pile takes a card, or a run headed by a card, one rank below the base rank (a King when the base is an Ace).</source>
        <translation>Une fondation vide prend une carte du rang de base. Une pile du tableau vide prend une carte, ou une suite commençant par une carte, d’un rang sous le rang de base (un Roi quand la base est l’As).</translation>
    </message>
    <message>
        <source>Press the stock to deal three or two cards onto the waste, as the variant says; when it is empty, press its place to turn the waste over, as often as you like. Press the reserve to put its top card face up onto the first empty tableau pile, left to right; this is the only way its cards come into play, and it does nothing while all four piles hold cards.</source>
        <translation>Cliquez sur la pioche pour retourner trois ou deux cartes sur la défausse, selon la variante ; quand elle est vide, cliquez sur sa place pour retourner la défausse, autant de fois que vous voulez. Cliquez sur la réserve pour poser sa carte du dessus, face visible, sur la première pile du tableau vide, de gauche à droite ; c’est la seule façon de mettre ses cartes en jeu, et cela ne fait rien tant que les quatre piles ont des cartes.</translation>
    </message>
    <message>
        <source>Four 3 deals three cards at a time from the stock, Four 2 two.</source>
        <translation>Four 3 retourne trois cartes à la fois de la pioche, Four 2 deux.</translation>
    </message>
    <message>
        <source>Empty a tableau pile whenever you can and refill it from the reserve: the game cannot be won until the reserve is empty.</source>
        <translation>Videz une pile du tableau dès que possible et remplissez-la depuis la réserve : la partie ne peut être gagnée tant que la réserve n’est pas vide.</translation>
    </message>
    <message>
        <source>Take every suit off the table: when a column ends in a whole suit from King down to Ace in one suit, those 13 cards leave the table. The game is won when all eight suits have been taken off.</source>
        <translation>Retirez toutes les suites de la table : quand une colonne se termine par une suite complète du Roi à l’As dans une même couleur, ces 13 cartes quittent la table. La partie est gagnée quand les huit suites ont été retirées.</translation>
    </message>
    <message>
        <source>Two decks. 54 cards lie in ten columns, six in each of the first four and five in the others, only the top card of each face up. The other 50 wait for five deals of ten.</source>
        <translation>Deux jeux. 54 cartes sont en dix colonnes, six dans chacune des quatre premières et cinq dans les autres, seule la dernière de chacune face visible. Les 50 autres attendent cinq donnes de dix.</translation>
    </message>
    <message>
        <source>A card or a run goes on any card one rank higher, whatever its suit. Only a run that descends in one suit may be picked up. A face-down card turns face up when the card above it leaves. A finished suit leaves at once when a move lands on its column; after that the moves before it cannot be undone.</source>
        <translation>Une carte ou une suite va sur n’importe quelle carte de rang immédiatement supérieur, quelle que soit sa couleur. Seule une suite qui descend dans une même couleur peut être prise. Une carte cachée se retourne quand la carte posée sur elle s’en va. Une suite complète s’en va dès qu’un coup arrive sur sa colonne ; les coups précédents ne peuvent alors plus être annulés.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run.</source>
        <translation>Une colonne vide prend n’importe quelle carte ou suite.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the ten columns. It is refused with a beep while a column is empty. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>La donne (l’élément DEAL de la barre de menus, ou D) pose une carte face visible sur chacune des dix colonnes. Elle est refusée avec un bip tant qu’une colonne est vide. L’élément indique combien de donnes il reste. Les coups joués avant une donne ne peuvent plus être annulés.</translation>
    </message>
    <message>
        <source>Spider 4 plays with all four suits (two cards of each), Spider 2 with spades and hearts (four of each), Spider 1 with spades only (eight of each).</source>
        <translation>Spider 4 se joue avec les quatre couleurs (deux cartes de chaque), Spider 2 avec pique et cœur (quatre de chaque), Spider 1 avec pique seulement (huit de chaque).</translation>
    </message>
    <message>
        <source>Build in suit whenever you have the choice, and use empty columns to sort runs before you deal. A suit completed by a deal leaves with the next move onto its column.</source>
        <translation>Construisez dans la couleur dès que vous avez le choix, et servez-vous des colonnes vides pour trier les suites avant de donner. Une suite complétée par une donne s’en va au prochain coup joué sur sa colonne.</translation>
    </message>
    <message>
        <source>Seven columns of three cards, the lower two face down, and four foundations at the top. The other 31 cards wait for the Deal command.</source>
        <translation>Sept colonnes de trois cartes, les deux du dessous face cachée, et quatre fondations en haut. Les 31 autres cartes attendent la commande de donne.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; a run that follows this rule moves as a whole. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Dans les colonnes, descendez en alternant les couleurs ; une suite qui suit cette règle se déplace d’un bloc. Une fondation prend la carte suivante de sa couleur, et sa carte du dessus peut revenir sur une colonne. Une carte cachée se retourne quand la carte posée sur elle s’en va.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run. An empty foundation takes an Ace.</source>
        <translation>Une colonne vide prend n’importe quelle carte ou suite. Une fondation vide prend un As.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the seven columns, empty ones too. There are five deals: four of seven cards and a last one of three for the first three columns. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>La donne (l’élément DEAL de la barre de menus, ou D) pose une carte face visible sur chacune des sept colonnes, vides comprises. Il y a cinq donnes : quatre de sept cartes et une dernière de trois pour les trois premières colonnes. L’élément indique combien de donnes il reste. Les coups joués avant une donne ne peuvent plus être annulés.</translation>
    </message>
    <message>
        <source>Free the face-down cards before you deal: each deal covers every column again.</source>
        <translation>Libérez les cartes cachées avant de donner : chaque donne recouvre à nouveau toutes les colonnes.</translation>
    </message>
    <message>
        <source>32 cards hang in eight columns shaped like a bunch of grapes, one card at the edges and seven in the middle, face-up and face-down cards taking turns in each column. The stock (20 cards) and its waste are at the top left, the four foundations at the top right.</source>
        <translation>32 cartes pendent en huit colonnes en forme de grappe de raisin, une carte aux bords et sept au milieu, cartes visibles et cachées alternant dans chaque colonne. La pioche (20 cartes) et sa défausse sont en haut à gauche, les quatre fondations en haut à droite.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; the face-up cards above the topmost face-down card move as a run when they follow this rule. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back. A face-down card turns face up when the card above it leaves.</source>
        <translation>Dans les colonnes, descendez en alternant les couleurs ; les cartes visibles au-dessus de la plus haute carte cachée se déplacent en suite si elles suivent cette règle. Seule la carte du dessus de la défausse peut être jouée. Une fondation prend la carte suivante de sa couleur, et sa carte du dessus peut être reprise. Une carte cachée se retourne quand la carte posée sur elle s’en va.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card onto the waste. When it is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Cliquez sur la pioche pour retourner une carte sur la défausse. Quand elle est vide, cliquez sur sa place pour retourner la défausse ; vous pouvez la parcourir autant de fois que vous voulez.</translation>
    </message>
    <message>
        <source>The middle columns hide the most cards: work on them first, and keep a King in mind before you empty an edge column.</source>
        <translation>Les colonnes du milieu cachent le plus de cartes : travaillez-les d’abord, et pensez à un Roi avant de vider une colonne du bord.</translation>
    </message>
    <message>
        <source>Clear the pyramid by taking off pairs of cards whose ranks add up to 13 (Ace 1, Jack 11, Queen 12), and Kings alone. The game is won when the 28 cards of the pyramid are gone; the stock, the waste, the cell and the discard pile may still hold cards.</source>
        <translation>Videz la pyramide en retirant des paires de cartes dont les rangs font 13 (As 1, Valet 11, Dame 12), et les Rois seuls. La partie est gagnée quand les 28 cartes de la pyramide sont parties ; la pioche, la défausse, la cellule et la pile des cartes retirées peuvent encore en contenir.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down), the waste and a cell; removed cards go to the discard pile at the top right.</source>
        <translation>28 cartes face visible en une pyramide de sept rangées, chaque carte en partie couverte par deux cartes de la rangée du dessous. En bas se trouvent la pioche (24 cartes face cachée), la défausse et une cellule ; les cartes retirées vont sur la pile des cartes retirées, en haut à droite.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto another free card, or onto the top card of the waste, so that the two ranks add up to 13: both go to the discard pile. Drag a King onto any free card or onto the waste to take it off alone. The top card of the waste may be dragged onto a free pyramid card in the same way. The cell holds any one card aside until you drag it onto its partner.</source>
        <translation>Une carte est libre quand aucune carte de la rangée du dessous ne la couvre. Faites glisser une carte libre sur une autre carte libre, ou sur la carte du dessus de la défausse, de sorte que les deux rangs fassent 13 : les deux vont sur la pile des cartes retirées. Faites glisser un Roi sur n’importe quelle carte libre ou sur la défausse pour le retirer seul. La carte du dessus de la défausse peut de même être glissée sur une carte libre de la pyramide. La cellule garde une carte quelconque de côté jusqu’à ce que vous la glissiez sur sa partenaire.</translation>
    </message>
    <message>
        <source>An empty cell takes any single card. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Une cellule vide prend n’importe quelle carte seule. Les places que laissent les cartes de la pyramide ne prennent rien.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. The stock is gone through once: its place cannot turn the waste over.</source>
        <translation>Cliquez sur la pioche pour retourner une carte sur la défausse. La pioche n’est parcourue qu’une fois : sa place ne retourne pas la défausse.</translation>
    </message>
    <message>
        <source>Take pairs that uncover other cards first, and keep the cell for a card whose partner is still covered. Next Move flashes a King that can be taken off.</source>
        <translation>Retirez d’abord les paires qui découvrent d’autres cartes, et gardez la cellule pour une carte dont la partenaire est encore couverte. Coup suivant fait clignoter un Roi qui peut être retiré.</translation>
    </message>
    <message>
        <source>Clear the pyramid by laying its cards on the waste. The game is won when the 28 cards of the pyramid are gone; the stock and the waste may still hold cards.</source>
        <translation>Videz la pyramide en posant ses cartes sur la défausse. La partie est gagnée quand les 28 cartes de la pyramide sont parties ; la pioche et la défausse peuvent encore en contenir.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down) and the waste.</source>
        <translation>28 cartes face visible en une pyramide de sept rangées, chaque carte en partie couverte par deux cartes de la rangée du dessous. En bas se trouvent la pioche (24 cartes face cachée) et la défausse.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto the waste when its rank is one above or one below the waste&apos;s top card; King and Ace count as neighbours, so runs may go round. Nothing goes onto the pyramid.</source>
        <translation>Une carte est libre quand aucune carte de la rangée du dessous ne la couvre. Faites glisser une carte libre sur la défausse quand son rang est d’un au-dessus ou d’un au-dessous de celui de la carte du dessus de la défausse ; le Roi et l’As sont voisins, les suites peuvent donc boucler. Rien ne va sur la pyramide.</translation>
    </message>
    <message>
        <source>The empty waste takes nothing: its first card comes from the stock. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>La défausse vide ne prend rien : sa première carte vient de la pioche. Les places que laissent les cartes de la pyramide ne prennent rien.</translation>
    </message>
    <message>
        <source>Before you play, look for the longest chain up and down from the waste&apos;s card; prefer cards that free others.</source>
        <translation>Avant de jouer, cherchez la plus longue chaîne montante et descendante à partir de la carte de la défausse ; préférez les cartes qui en libèrent d’autres.</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>But</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Empty piles</source>
        <translation>Piles vides</translation>
    </message>
    <message>
        <source>Stock and reserve</source>
        <translation>Pioche et réserve</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Another copy of the game holds %1 but does not answer.
Close it, or end it if it no longer responds, and start again.</source>
        <translation>Une autre copie du jeu détient %1 mais ne répond pas.
Fermez-la, ou arrêtez-la si elle ne répond plus, puis relancez le jeu.</translation>
    </message>
</context>
<context>
    <name>SolverPanel</name>
    <message>
        <source>&amp;Winning Move</source>
        <translation>Coup &amp;gagnant</translation>
    </message>
    <message>
        <source>D&amp;emo</source>
        <translation>&amp;Démonstration</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Résolution…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gagnable</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Impossible à gagner d’ici</translation>
    </message>
    <message>
        <source>Solver gave up</source>
        <translation>Le solveur abandonne</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Meilleure série</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Set the statistics of every game back to zero?</source>
        <translation>Remettre à zéro les statistiques de tous les jeux ?</translation>
    </message>
    <message>
        <source>Any deal</source>
        <translation>N’importe quelle donne</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Donnes gagnables</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Stock %1</source>
        <translation>Pioche %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Réserve %1</translation>
    </message>
    <message numerus="yes">
        <source>Reserve %1, %n deal(s) left</source>
        <translation>
            <numerusform>Réserve %1, %n donne restante</numerusform>
            <numerusform>Réserve %1, %n donnes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) — %1 # %2</source>
        <translation>
            <numerusform>Gagné en %n coup — %1 # %2</numerusform>
            <numerusform>Gagné en %n coups — %1 # %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) # %1</source>
        <translation>
            <numerusform>Gagné en %n coup # %1</numerusform>
            <numerusform>Gagné en %n coups # %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Ziduzezov</source>
        <translation>&amp;Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Select Game</source>
        <translation>&amp;Choisir une partie</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>Jeu &amp;automatique</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>Next &amp;Move</source>
        <translation>Coup &amp;suivant</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>Ajuster à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>The table is not being saved: %1</source>
        <translation>La table n’est pas enregistrée : %1</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1.
%2</source>
        <translation>Impossible d’enregistrer la table dans %1.
%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>   R e d o</source>
        <extracomment>The Redo button&apos;s caption, letter-spaced after three blanks; it must fit 88 pixels beside the button&apos;s picture, so a long word goes without the spacing.</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>   U n d o</source>
        <extracomment>The Undo button&apos;s caption, letter-spaced after three blanks; it must fit 135 pixels beside the button&apos;s picture.</extracomment>
        <translation>   A n n u l e r</translation>
    </message>
    <message>
        <source>Next Move</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
