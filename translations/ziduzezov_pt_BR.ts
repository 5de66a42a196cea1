<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutPage</name>
    <message>
        <source>Every deal a number, every number a deal</source>
        <translation>Cada jogo um número, cada número um jogo</translation>
    </message>
    <message>
        <source>Patience for the Linux desktop</source>
        <translation>Paciências para o desktop Linux</translation>
    </message>
    <message>
        <source>Seventeen games of patience on one table: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape and the Pyramids.</source>
        <translation>Dezessete paciências numa só mesa: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape e as Pirâmides.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licença: %1</translation>
    </message>
    <message>
        <source>Your table is kept in %1</source>
        <translation>Sua mesa fica guardada em %1</translation>
    </message>
    <message>
        <source>Freeware: free to play, to copy and to pass on</source>
        <translation>Freeware: livre para jogar, copiar e passar adiante</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ziduzezov</source>
        <translation>Sobre o Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>&amp;Abrir no navegador</translation>
    </message>
    <message>
        <source>No program opened %1. The page is shown above.</source>
        <translation>Nenhum programa abriu %1. A página aparece acima.</translation>
    </message>
</context>
<context>
    <name>ClickToMoveOption</name>
    <message>
        <source>&amp;Click to Move</source>
        <translation>&amp;Clicar para mover</translation>
    </message>
</context>
<context>
    <name>DealChooser</name>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Somente jogos &amp;vencíveis</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Qualquer</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Média</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>Finding a winnable deal…</source>
        <translation>Procurando um jogo vencível…</translation>
    </message>
    <message>
        <source>A&amp;ny deal</source>
        <translation>&amp;Qualquer jogo</translation>
    </message>
    <message>
        <source>Di&amp;fficulty</source>
        <translation>&amp;Dificuldade</translation>
    </message>
</context>
<context>
    <name>FailedSaveBox</name>
    <message>
        <source>The game is still open. Try again, quit without saving (the saved table on disk stays as it was), or go back to the game.</source>
        <translation>O jogo continua aberto. Tente de novo, saia sem salvar (a mesa salva no disco fica como estava) ou volte ao jogo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Sair sem salvar</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select a Game number</source>
        <translation>Escolha o número do jogo</translation>
    </message>
    <message>
        <source>Game number - From 1 to 99999</source>
        <translation>Número do jogo - de 1 a 99999</translation>
    </message>
    <message>
        <source>winnable</source>
        <translation>dá para ganhar</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>não dá para ganhar</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>still looking…</source>
        <translation>ainda procurando…</translation>
    </message>
</context>
<context>
    <name>LookSettings</name>
    <message>
        <source>Car&amp;ds</source>
        <translation>Ca&amp;rtas</translation>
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
        <translation>&amp;Quatro cores</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animações</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássica</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligadas</translation>
    </message>
    <message>
        <source>F&amp;elt</source>
        <translation>&amp;Feltro</translation>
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
        <translation>&amp;Vermelho</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>&amp;Cinza</translation>
    </message>
    <message>
        <source>The card deck %1 has no card &quot;%2&quot;: Ziduzezov&apos;s own cards are shown.</source>
        <translation>O baralho %1 não tem a carta “%2”: as cartas do Ziduzezov são mostradas.</translation>
    </message>
    <message>
        <source>The card deck %1 cannot be read: Ziduzezov&apos;s own cards are shown.</source>
        <translation>O baralho %1 não pode ser lido: as cartas do Ziduzezov são mostradas.</translation>
    </message>
    <message>
        <source>The card deck %1 is not installed: Ziduzezov&apos;s own cards are shown.</source>
        <translation>O baralho %1 não está instalado: as cartas do Ziduzezov são mostradas.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message numerus="yes">
        <source>%1 and %n more lifted from %2</source>
        <translation>
            <numerusform>Cartas levantadas de %2: %1 e mais %n carta</numerusform>
            <numerusform>Cartas levantadas de %2: %1 e mais %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lifted from %2</source>
        <translation>Carta levantada de %2: %1</translation>
    </message>
    <message>
        <source>%1 back on %2</source>
        <translation>%1 de volta em %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ás</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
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
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>fundação</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>fundação %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>monte</translation>
    </message>
    <message>
        <source>stock %1</source>
        <translation>monte %1</translation>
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
        <translation>célula</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>célula %1</translation>
    </message>
    <message>
        <source>pyramid card %1</source>
        <translation>carta %1 da pirâmide</translation>
    </message>
    <message>
        <source>discard pile</source>
        <translation>pilha de retiradas</translation>
    </message>
    <message>
        <source>column</source>
        <translation>coluna</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>carta virada para baixo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>empty %1</source>
        <translation>%1, sem cartas</translation>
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
            <numerusform>%n carta para %1</numerusform>
            <numerusform>%n cartas para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more to %2</source>
        <translation>
            <numerusform>%1 e mais %n carta para %2</numerusform>
            <numerusform>%1 e mais %n cartas para %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlainNames</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Jogo automático</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Próxima jogada</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undo (game title)</source>
        <translation>Desfazer (título do jogo)</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, jogo %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Build all 52 cards onto the four foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Leve as 52 cartas para as quatro fundações, cada uma de um naipe, do Ás ao Rei. O jogo está ganho quando todas as cartas estão nas fundações.</translation>
    </message>
    <message>
        <source>Four foundations at the top right, the stock (24 cards face down) and its waste at the top left, and seven columns of one to seven cards below, only the top card of each face up.</source>
        <translation>Quatro fundações no alto à direita, o monte (24 cartas viradas para baixo) e seu descarte no alto à esquerda, e abaixo sete colunas de uma a sete cartas, só a última de cada uma virada para cima.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours: a card goes on a card one rank higher of the other colour. A run of face-up cards that already follows this rule moves as a whole, from the card you take up to the top of the column. Only the top card of the waste may be played. A foundation takes the next card of its suit; its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Nas colunas, monte em ordem decrescente alternando as cores: uma carta vai sobre uma carta um valor acima e da outra cor. Uma sequência de cartas viradas para cima que já segue essa regra se move inteira, da carta que você pega até o fim da coluna. Só a carta de cima do descarte pode ser jogada. Uma fundação aceita a próxima carta do seu naipe; a carta de cima pode voltar para uma coluna. Uma carta virada para baixo é desvirada quando sai a carta que está sobre ela.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace.</source>
        <translation>Uma coluna vazia aceita só um Rei, ou uma sequência começando por um Rei. Uma fundação vazia aceita um Ás.</translation>
    </message>
    <message>
        <source>Press the stock to deal cards face up onto the waste (three, two or one at a time, as the variant says). When the stock is empty, press its place to turn the waste over into a new stock. You may go through the stock as often as you like.</source>
        <translation>Clique no monte para virar cartas para cima no descarte (três, duas ou uma por vez, conforme a variante). Quando o monte estiver vazio, clique no lugar dele para virar o descarte e formar um novo monte. Você pode passar pelo monte quantas vezes quiser.</translation>
    </message>
    <message>
        <source>Sol 3 deals three cards at a time from the stock, Sol 2 two and Sol 1 one; everything else is the same.</source>
        <translation>Sol 3 vira três cartas por vez do monte, Sol 2 duas e Sol 1 uma; todo o resto é igual.</translation>
    </message>
    <message>
        <source>Turn up the face-down cards of the long columns early. Empty a column only when a King is ready to fill it.</source>
        <translation>Desvire cedo as cartas viradas para baixo das colunas longas. Esvazie uma coluna só quando houver um Rei pronto para ocupá-la.</translation>
    </message>
    <message>
        <source>Build all 104 cards of two decks onto the eight foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Leve as 104 cartas de dois baralhos para as oito fundações, cada uma de um naipe, do Ás ao Rei. O jogo está ganho quando todas as cartas estão nas fundações.</translation>
    </message>
    <message>
        <source>Eight foundations at the top, the stock (49 cards face down) and its waste at the top left, and ten columns of one to ten cards, only the top card of each face up.</source>
        <translation>Oito fundações no alto, o monte (49 cartas viradas para baixo) e seu descarte no alto à esquerda, e dez colunas de uma a dez cartas, só a última de cada uma virada para cima.</translation>
    </message>
    <message>
        <source>As in Sol: in the columns, build down in alternating colours, and move a run that follows this rule as a whole. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Como no Sol: nas colunas, monte em ordem decrescente alternando as cores, e mova inteira uma sequência que siga essa regra. Só a carta de cima do descarte pode ser jogada. Uma fundação aceita a próxima carta do seu naipe, e a carta de cima pode voltar para uma coluna. Uma carta virada para baixo é desvirada quando sai a carta que está sobre ela.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace; each suit has two foundations.</source>
        <translation>Uma coluna vazia aceita só um Rei, ou uma sequência começando por um Rei. Uma fundação vazia aceita um Ás; cada naipe tem duas fundações.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. When the stock is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Clique no monte para virar uma carta para cima no descarte. Quando o monte estiver vazio, clique no lugar dele para virar o descarte; você pode passar por ele quantas vezes quiser.</translation>
    </message>
    <message>
        <source>With two cards of every kind, wait before building a card on the first place that takes it: its twin may need that place more.</source>
        <translation>Como há duas cartas de cada tipo, espere antes de pôr uma carta no primeiro lugar que a aceita: a gêmea dela pode precisar mais desse lugar.</translation>
    </message>
    <message>
        <source>All the cards are dealt face up into the columns. The four foundations are at the top right and the free cells at the top left.</source>
        <translation>Todas as cartas são distribuídas viradas para cima nas colunas. As quatro fundações ficam no alto à direita e as células livres no alto à esquerda.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours. A free cell holds any one card. A foundation takes the next card of its suit, and its top card may be taken back. A run that follows the column rule moves as a whole when it is at most one card longer than the number of empty cells and empty columns; a run moved into an empty column may be only as long as that number, the empty column itself counted.</source>
        <translation>Nas colunas, monte em ordem decrescente alternando as cores. Uma célula livre guarda uma carta qualquer. Uma fundação aceita a próxima carta do seu naipe, e a carta de cima pode ser retomada. Uma sequência que segue a regra das colunas se move inteira quando tem no máximo uma carta a mais que o número de células vazias e colunas vazias; uma sequência movida para uma coluna vazia só pode ter o tamanho desse número, contando a própria coluna vazia.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run (within the limit above). An empty cell takes any single card. An empty foundation takes an Ace.</source>
        <translation>Uma coluna vazia aceita qualquer carta ou sequência (dentro do limite acima). Uma célula vazia aceita qualquer carta sozinha. Uma fundação vazia aceita um Ás.</translation>
    </message>
    <message>
        <source>FreeCell 4 has four free cells and eight columns; FreeCell 3 has three free cells and nine columns. The same game number deals the cards in the same order to both.</source>
        <translation>FreeCell 4 tem quatro células livres e oito colunas; FreeCell 3 tem três células livres e nove colunas. O mesmo número de jogo distribui as cartas na mesma ordem nos dois.</translation>
    </message>
    <message>
        <source>Keep the cells free for as long as you can: every empty cell or column lets a run one card longer move, and an empty column takes any card.</source>
        <translation>Mantenha as células livres pelo maior tempo possível: cada célula ou coluna vazia permite mover uma sequência uma carta mais longa, e uma coluna vazia aceita qualquer carta.</translation>
    </message>
    <message>
        <source>The four Aces start on the foundations at the right. The other 48 cards lie face up in sixteen columns of three, in two rows of eight.</source>
        <translation>Os quatro Ases começam nas fundações à direita. As outras 48 cartas ficam viradas para cima em dezesseis colunas de três, em duas fileiras de oito.</translation>
    </message>
    <message>
        <source>Cards move one at a time. In the columns, build down in suit: a card goes on the card one rank higher of the same suit. A foundation takes the next card of its suit, and its top card may be moved back onto a column.</source>
        <translation>As cartas se movem uma por vez. Nas colunas, monte em ordem decrescente no mesmo naipe: uma carta vai sobre a carta do mesmo naipe um valor acima. Uma fundação aceita a próxima carta do seu naipe, e a carta de cima pode voltar para uma coluna.</translation>
    </message>
    <message>
        <source>In Napoleon - Easy an empty column takes any card; in Napoleon it takes only a King. An empty foundation takes an Ace.</source>
        <translation>No Napoleon - Easy uma coluna vazia aceita qualquer carta; no Napoleon aceita só um Rei. Uma fundação vazia aceita um Ás.</translation>
    </message>
    <message>
        <source>Napoleon - Easy lets any card into an empty column; Napoleon allows only a King there. The same game number deals the same table in both.</source>
        <translation>O Napoleon - Easy deixa qualquer carta entrar numa coluna vazia; o Napoleon só admite ali um Rei. O mesmo número de jogo distribui a mesma mesa nos dois.</translation>
    </message>
    <message>
        <source>Look for the low cards buried under higher cards of their own suit: those columns are the ones to clear first.</source>
        <translation>Procure as cartas baixas enterradas sob cartas mais altas do mesmo naipe: essas são as colunas a liberar primeiro.</translation>
    </message>
    <message>
        <source>Build all 52 cards onto the four foundations. The game is won when every card is on the foundations.</source>
        <translation>Leve as 52 cartas para as quatro fundações. O jogo está ganho quando todas as cartas estão nas fundações.</translation>
    </message>
    <message>
        <source>The first card dealt lies on the first foundation; its rank is the base rank for all four. The stock (34 cards, face down) is at the top left with its waste below it, the reserve (13 cards, face down) at the top right, and four tableau piles of one card each lie under the foundations.</source>
        <translation>A primeira carta distribuída fica na primeira fundação; o valor dela é o valor base das quatro. O monte (34 cartas viradas para baixo) fica no alto à esquerda com o descarte abaixo, a reserva (13 cartas viradas para baixo) no alto à direita, e sob as fundações ficam quatro pilhas do tableau com uma carta cada.</translation>
    </message>
    <message>
        <source>A foundation builds up in suit from the base rank, going on from King to Ace, until it holds 13 cards; its top card may be taken back. The tableau builds down in alternating colours, going on from Ace to King (a King goes on an Ace of the other colour), and a run that follows this rule moves as a whole. Only the top card of the waste may be played.</source>
        <translation>Uma fundação sobe no naipe a partir do valor base, passando do Rei ao Ás, até ter 13 cartas; a carta de cima pode ser retomada. O tableau desce alternando as cores, passando do Ás ao Rei (um Rei vai sobre um Ás da outra cor), e uma sequência que segue essa regra se move inteira. Só a carta de cima do descarte pode ser jogada.</translation>
    </message>
    <message>
        <source>An empty foundation takes a card of the base rank. An empty tableau pile takes a card, or a run headed by a card, one rank below the base rank (a King when the base is an Ace).</source>
        <translation>Uma fundação vazia aceita uma carta do valor base. Uma pilha do tableau vazia aceita uma carta, ou uma sequência começando por uma carta, um valor abaixo do valor base (um Rei quando a base é o Ás).</translation>
    </message>
    <message>
        <source>Press the stock to deal three or two cards onto the waste, as the variant says; when it is empty, press its place to turn the waste over, as often as you like. Press the reserve to put its top card face up onto the first empty tableau pile, left to right; this is the only way its cards come into play, and it does nothing while all four piles hold cards.</source>
        <translation>Clique no monte para virar três ou duas cartas no descarte, conforme a variante; quando ele estiver vazio, clique no lugar dele para virar o descarte, quantas vezes quiser. Clique na reserva para pôr a carta de cima dela, virada para cima, na primeira pilha vazia do tableau, da esquerda para a direita; só assim as cartas dela entram em jogo, e nada acontece enquanto as quatro pilhas tiverem cartas.</translation>
    </message>
    <message>
        <source>Four 3 deals three cards at a time from the stock, Four 2 two.</source>
        <translation>Four 3 vira três cartas por vez do monte, Four 2 duas.</translation>
    </message>
    <message>
        <source>Empty a tableau pile whenever you can and refill it from the reserve: the game cannot be won until the reserve is empty.</source>
        <translation>Esvazie uma pilha do tableau sempre que puder e complete-a com a reserva: o jogo só pode ser ganho quando a reserva estiver vazia.</translation>
    </message>
    <message>
        <source>Take every suit off the table: when a column ends in a whole suit from King down to Ace in one suit, those 13 cards leave the table. The game is won when all eight suits have been taken off.</source>
        <translation>Tire todos os naipes da mesa: quando uma coluna termina numa sequência completa do Rei ao Ás de um só naipe, essas 13 cartas saem da mesa. O jogo está ganho quando as oito sequências tiverem saído.</translation>
    </message>
    <message>
        <source>Two decks. 54 cards lie in ten columns, six in each of the first four and five in the others, only the top card of each face up. The other 50 wait for five deals of ten.</source>
        <translation>Dois baralhos. 54 cartas ficam em dez colunas, seis em cada uma das quatro primeiras e cinco nas outras, só a última de cada uma virada para cima. As outras 50 esperam cinco distribuições de dez.</translation>
    </message>
    <message>
        <source>A card or a run goes on any card one rank higher, whatever its suit. Only a run that descends in one suit may be picked up. A face-down card turns face up when the card above it leaves. A finished suit leaves at once when a move lands on its column; after that the moves before it cannot be undone.</source>
        <translation>Uma carta ou sequência vai sobre qualquer carta um valor acima, de qualquer naipe. Só se pode pegar uma sequência que desce num só naipe. Uma carta virada para baixo é desvirada quando sai a carta que está sobre ela. Uma sequência completa sai assim que uma jogada chega à sua coluna; depois disso, as jogadas anteriores não podem mais ser desfeitas.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run.</source>
        <translation>Uma coluna vazia aceita qualquer carta ou sequência.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the ten columns. It is refused with a beep while a column is empty. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Distribuir (o item DEAL na barra de menus, ou D) põe uma carta virada para cima em cada uma das dez colunas. É recusado com um bipe enquanto houver uma coluna vazia. O item mostra quantas distribuições restam. As jogadas feitas antes de uma distribuição não podem ser desfeitas.</translation>
    </message>
    <message>
        <source>Spider 4 plays with all four suits (two cards of each), Spider 2 with spades and hearts (four of each), Spider 1 with spades only (eight of each).</source>
        <translation>Spider 4 usa os quatro naipes (duas cartas de cada), Spider 2 espadas e copas (quatro de cada), Spider 1 só espadas (oito de cada).</translation>
    </message>
    <message>
        <source>Build in suit whenever you have the choice, and use empty columns to sort runs before you deal. A suit completed by a deal leaves with the next move onto its column.</source>
        <translation>Monte no mesmo naipe sempre que puder escolher, e use as colunas vazias para arrumar sequências antes de distribuir. Uma sequência completada por uma distribuição sai com a próxima jogada sobre a sua coluna.</translation>
    </message>
    <message>
        <source>Seven columns of three cards, the lower two face down, and four foundations at the top. The other 31 cards wait for the Deal command.</source>
        <translation>Sete colunas de três cartas, as duas de baixo viradas para baixo, e quatro fundações no alto. As outras 31 cartas esperam o comando Distribuir.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; a run that follows this rule moves as a whole. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Nas colunas, monte em ordem decrescente alternando as cores; uma sequência que segue essa regra se move inteira. Uma fundação aceita a próxima carta do seu naipe, e a carta de cima pode voltar para uma coluna. Uma carta virada para baixo é desvirada quando sai a carta que está sobre ela.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run. An empty foundation takes an Ace.</source>
        <translation>Uma coluna vazia aceita qualquer carta ou sequência. Uma fundação vazia aceita um Ás.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the seven columns, empty ones too. There are five deals: four of seven cards and a last one of three for the first three columns. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Distribuir (o item DEAL na barra de menus, ou D) põe uma carta virada para cima em cada uma das sete colunas, inclusive nas vazias. São cinco distribuições: quatro de sete cartas e uma última de três para as três primeiras colunas. O item mostra quantas distribuições restam. As jogadas feitas antes de uma distribuição não podem ser desfeitas.</translation>
    </message>
    <message>
        <source>Free the face-down cards before you deal: each deal covers every column again.</source>
        <translation>Libere as cartas viradas para baixo antes de distribuir: cada distribuição cobre de novo todas as colunas.</translation>
    </message>
    <message>
        <source>32 cards hang in eight columns shaped like a bunch of grapes, one card at the edges and seven in the middle, face-up and face-down cards taking turns in each column. The stock (20 cards) and its waste are at the top left, the four foundations at the top right.</source>
        <translation>32 cartas pendem em oito colunas em forma de cacho de uvas, uma carta nas pontas e sete no meio, alternando cartas viradas para cima e para baixo em cada coluna. O monte (20 cartas) e seu descarte ficam no alto à esquerda, as quatro fundações no alto à direita.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; the face-up cards above the topmost face-down card move as a run when they follow this rule. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back. A face-down card turns face up when the card above it leaves.</source>
        <translation>Nas colunas, monte em ordem decrescente alternando as cores; as cartas viradas para cima acima da carta virada para baixo mais alta se movem como sequência quando seguem essa regra. Só a carta de cima do descarte pode ser jogada. Uma fundação aceita a próxima carta do seu naipe, e a carta de cima pode ser retomada. Uma carta virada para baixo é desvirada quando sai a carta que está sobre ela.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card onto the waste. When it is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Clique no monte para virar uma carta no descarte. Quando ele estiver vazio, clique no lugar dele para virar o descarte; você pode passar por ele quantas vezes quiser.</translation>
    </message>
    <message>
        <source>The middle columns hide the most cards: work on them first, and keep a King in mind before you empty an edge column.</source>
        <translation>As colunas do meio escondem mais cartas: trabalhe nelas primeiro, e pense num Rei antes de esvaziar uma coluna da ponta.</translation>
    </message>
    <message>
        <source>Clear the pyramid by taking off pairs of cards whose ranks add up to 13 (Ace 1, Jack 11, Queen 12), and Kings alone. The game is won when the 28 cards of the pyramid are gone; the stock, the waste, the cell and the discard pile may still hold cards.</source>
        <translation>Desmonte a pirâmide tirando pares de cartas cujos valores somam 13 (Ás 1, Valete 11, Dama 12), e os Reis sozinhos. O jogo está ganho quando as 28 cartas da pirâmide tiverem saído; o monte, o descarte, a célula e a pilha de retiradas ainda podem ter cartas.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down), the waste and a cell; removed cards go to the discard pile at the top right.</source>
        <translation>28 cartas viradas para cima numa pirâmide de sete fileiras, cada carta em parte coberta por duas cartas da fileira de baixo. Embaixo ficam o monte (24 cartas viradas para baixo), o descarte e uma célula; as cartas tiradas vão para a pilha de retiradas, no alto à direita.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto another free card, or onto the top card of the waste, so that the two ranks add up to 13: both go to the discard pile. Drag a King onto any free card or onto the waste to take it off alone. The top card of the waste may be dragged onto a free pyramid card in the same way. The cell holds any one card aside until you drag it onto its partner.</source>
        <translation>Uma carta está livre quando nenhuma carta da fileira de baixo a cobre. Arraste uma carta livre sobre outra carta livre, ou sobre a carta de cima do descarte, de modo que os dois valores somem 13: as duas vão para a pilha de retiradas. Arraste um Rei sobre qualquer carta livre ou sobre o descarte para tirá-lo sozinho. A carta de cima do descarte também pode ser arrastada sobre uma carta livre da pirâmide. A célula guarda uma carta qualquer à parte até você arrastá-la sobre o par dela.</translation>
    </message>
    <message>
        <source>An empty cell takes any single card. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Uma célula vazia aceita qualquer carta sozinha. Os lugares deixados pelas cartas da pirâmide não aceitam nada.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. The stock is gone through once: its place cannot turn the waste over.</source>
        <translation>Clique no monte para virar uma carta para cima no descarte. O monte é percorrido uma só vez: o lugar dele não vira o descarte.</translation>
    </message>
    <message>
        <source>Take pairs that uncover other cards first, and keep the cell for a card whose partner is still covered. Next Move flashes a King that can be taken off.</source>
        <translation>Tire primeiro os pares que descobrem outras cartas, e guarde a célula para uma carta cujo par ainda esteja coberto. Próxima jogada faz piscar um Rei que pode ser tirado.</translation>
    </message>
    <message>
        <source>Clear the pyramid by laying its cards on the waste. The game is won when the 28 cards of the pyramid are gone; the stock and the waste may still hold cards.</source>
        <translation>Desmonte a pirâmide pondo as cartas dela no descarte. O jogo está ganho quando as 28 cartas da pirâmide tiverem saído; o monte e o descarte ainda podem ter cartas.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down) and the waste.</source>
        <translation>28 cartas viradas para cima numa pirâmide de sete fileiras, cada carta em parte coberta por duas cartas da fileira de baixo. Embaixo ficam o monte (24 cartas viradas para baixo) e o descarte.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto the waste when its rank is one above or one below the waste&apos;s top card; King and Ace count as neighbours, so runs may go round. Nothing goes onto the pyramid.</source>
        <translation>Uma carta está livre quando nenhuma carta da fileira de baixo a cobre. Arraste uma carta livre para o descarte quando o valor dela for um acima ou um abaixo do da carta de cima do descarte; Rei e Ás contam como vizinhos, então as sequências podem dar a volta. Nada vai sobre a pirâmide.</translation>
    </message>
    <message>
        <source>The empty waste takes nothing: its first card comes from the stock. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>O descarte vazio não aceita nada: sua primeira carta vem do monte. Os lugares deixados pelas cartas da pirâmide não aceitam nada.</translation>
    </message>
    <message>
        <source>Before you play, look for the longest chain up and down from the waste&apos;s card; prefer cards that free others.</source>
        <translation>Antes de jogar, procure a corrente mais longa para cima e para baixo a partir da carta do descarte; prefira as cartas que liberam outras.</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Empty piles</source>
        <translation>Pilhas vazias</translation>
    </message>
    <message>
        <source>Stock and reserve</source>
        <translation>Monte e reserva</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Monte</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Dicas</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Another copy of the game holds %1 but does not answer.
Close it, or end it if it no longer responds, and start again.</source>
        <translation>Outra cópia do jogo está com %1, mas não responde.
Feche-a, ou encerre-a se ela não responder mais, e comece de novo.</translation>
    </message>
</context>
<context>
    <name>SolverPanel</name>
    <message>
        <source>&amp;Winning Move</source>
        <translation>Jogada &amp;vencedora</translation>
    </message>
    <message>
        <source>D&amp;emo</source>
        <translation>De&amp;monstração</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Resolvendo…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Dá para ganhar</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Não dá mais para ganhar</translation>
    </message>
    <message>
        <source>Solver gave up</source>
        <translation>O solucionador desistiu</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taxa de vitórias</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Melhor sequência</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos jogadas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Set the statistics of every game back to zero?</source>
        <translation>Zerar as estatísticas de todos os jogos?</translation>
    </message>
    <message>
        <source>Any deal</source>
        <translation>Qualquer jogo</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Jogos vencíveis</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Stock %1</source>
        <translation>Monte %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Reserva %1</translation>
    </message>
    <message numerus="yes">
        <source>Reserve %1, %n deal(s) left</source>
        <translation>
            <numerusform>Reserva %1, resta %n distribuição</numerusform>
            <numerusform>Reserva %1, restam %n distribuições</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) — %1 # %2</source>
        <translation>
            <numerusform>Vencido em %n jogada — %1 # %2</numerusform>
            <numerusform>Vencido em %n jogadas — %1 # %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) # %1</source>
        <translation>
            <numerusform>Vencido em %n jogada # %1</numerusform>
            <numerusform>Vencido em %n jogadas # %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Tela &amp;cheia</translation>
    </message>
    <message>
        <source>&amp;Ziduzezov</source>
        <translation>&amp;Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Select Game</source>
        <translation>&amp;Escolher jogo</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Reiniciar jogo</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>Jogo &amp;automático</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Re&amp;fazer</translation>
    </message>
    <message>
        <source>Next &amp;Move</source>
        <translation>&amp;Próxima jogada</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tatísticas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>Ajustar à &amp;janela</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>The table is not being saved: %1</source>
        <translation>A mesa não está sendo salva: %1</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1.
%2</source>
        <translation>Não foi possível salvar a mesa em %1.
%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Jogo automático</translation>
    </message>
    <message>
        <source>   R e d o</source>
        <extracomment>The Redo button&apos;s caption, letter-spaced after three blanks; it must fit 88 pixels beside the button&apos;s picture, so a long word goes without the spacing.</extracomment>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>   U n d o</source>
        <extracomment>The Undo button&apos;s caption, letter-spaced after three blanks; it must fit 135 pixels beside the button&apos;s picture.</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Next Move</source>
        <translation>Próxima jogada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
</TS>
