<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutPage</name>
    <message>
        <source>Every deal a number, every number a deal</source>
        <translation>Каждая раздача — номер, каждый номер — раздача</translation>
    </message>
    <message>
        <source>Patience for the Linux desktop</source>
        <translation>Пасьянсы для рабочего стола Linux</translation>
    </message>
    <message>
        <source>Seventeen games of patience on one table: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape and the Pyramids.</source>
        <translation>Семнадцать пасьянсов на одном столе: Sol, FreeCell, Napoleon, Four, Spider, Easthaven, Grape и Пирамиды.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Лицензия: %1</translation>
    </message>
    <message>
        <source>Your table is kept in %1</source>
        <translation>Ваш стол хранится в %1</translation>
    </message>
    <message>
        <source>Freeware: free to play, to copy and to pass on</source>
        <translation>Бесплатная программа: играйте, копируйте и передавайте другим</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Ziduzezov</source>
        <translation>О программе Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Open in Browser</source>
        <translation>&amp;Открыть в браузере</translation>
    </message>
    <message>
        <source>No program opened %1. The page is shown above.</source>
        <translation>Ни одна программа не открыла %1. Страница показана выше.</translation>
    </message>
</context>
<context>
    <name>ClickToMoveOption</name>
    <message>
        <source>&amp;Click to Move</source>
        <translation>&amp;Перемещение щелчком</translation>
    </message>
</context>
<context>
    <name>DealChooser</name>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>Только &amp;выигрышные раздачи</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>Л&amp;юбая</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкая</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средняя</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Трудная</translation>
    </message>
    <message>
        <source>Finding a winnable deal…</source>
        <translation>Поиск выигрышной раздачи…</translation>
    </message>
    <message>
        <source>A&amp;ny deal</source>
        <translation>&amp;Любая раздача</translation>
    </message>
    <message>
        <source>Di&amp;fficulty</source>
        <translation>Сло&amp;жность</translation>
    </message>
</context>
<context>
    <name>FailedSaveBox</name>
    <message>
        <source>The game is still open. Try again, quit without saving (the saved table on disk stays as it was), or go back to the game.</source>
        <translation>Игра всё ещё открыта. Попробуйте снова, выйдите без сохранения (сохранённый на диске стол останется прежним) или вернитесь к игре.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>GameNumberDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select a Game number</source>
        <translation>Выберите номер игры</translation>
    </message>
    <message>
        <source>Game number - From 1 to 99999</source>
        <translation>Номер игры - от 1 до 99999</translation>
    </message>
    <message>
        <source>winnable</source>
        <translation>можно выиграть</translation>
    </message>
    <message>
        <source>cannot be won</source>
        <translation>нельзя выиграть</translation>
    </message>
    <message>
        <source>not decided</source>
        <translation>не определено</translation>
    </message>
    <message>
        <source>still looking…</source>
        <translation>поиск продолжается…</translation>
    </message>
</context>
<context>
    <name>LookSettings</name>
    <message>
        <source>Car&amp;ds</source>
        <translation>&amp;Карты</translation>
    </message>
    <message>
        <source>Ziduzezov</source>
        <translation>Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Large Indices</source>
        <translation>&amp;Крупные индексы</translation>
    </message>
    <message>
        <source>&amp;Four Colours</source>
        <translation>&amp;Четыре цвета</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Анимация</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Классическая</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Быстрая</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Выключена</translation>
    </message>
    <message>
        <source>F&amp;elt</source>
        <translation>&amp;Сукно</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Зелёное</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Синее</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Красное</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>&amp;Серое</translation>
    </message>
    <message>
        <source>The card deck %1 has no card &quot;%2&quot;: Ziduzezov&apos;s own cards are shown.</source>
        <translation>В колоде %1 нет карты «%2»: показаны собственные карты Ziduzezov.</translation>
    </message>
    <message>
        <source>The card deck %1 cannot be read: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Колоду %1 не удаётся прочитать: показаны собственные карты Ziduzezov.</translation>
    </message>
    <message>
        <source>The card deck %1 is not installed: Ziduzezov&apos;s own cards are shown.</source>
        <translation>Колода %1 не установлена: показаны собственные карты Ziduzezov.</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message numerus="yes">
        <source>%1 and %n more lifted from %2</source>
        <translation>
            <numerusform>Поднято: %1 и ещё %n карта (откуда: %2)</numerusform>
            <numerusform>Поднято: %1 и ещё %n карты (откуда: %2)</numerusform>
            <numerusform>Поднято: %1 и ещё %n карт (откуда: %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lifted from %2</source>
        <translation>Поднято: %1 (откуда: %2)</translation>
    </message>
    <message>
        <source>%1 back on %2</source>
        <translation>Возвращено: %1 (куда: %2)</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Туз</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Двойка</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Тройка</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четвёрка</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Пятёрка</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шестёрка</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Семёрка</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Восьмёрка</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Девятка</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Десятка</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Валет</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Дама</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Король</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>пик</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>треф</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>червей</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>бубен</translation>
    </message>
    <message>
        <source>foundation</source>
        <translation>база</translation>
    </message>
    <message>
        <source>foundation %1</source>
        <translation>база %1</translation>
    </message>
    <message>
        <source>stock</source>
        <translation>колода</translation>
    </message>
    <message>
        <source>stock %1</source>
        <translation>колода %1</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>резерв</translation>
    </message>
    <message>
        <source>reserve %1</source>
        <translation>резерв %1</translation>
    </message>
    <message>
        <source>waste</source>
        <translation>сброс</translation>
    </message>
    <message>
        <source>waste %1</source>
        <translation>сброс %1</translation>
    </message>
    <message>
        <source>cell</source>
        <translation>ячейка</translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>ячейка %1</translation>
    </message>
    <message>
        <source>pyramid card %1</source>
        <translation>карта пирамиды %1</translation>
    </message>
    <message>
        <source>discard pile</source>
        <translation>отбой</translation>
    </message>
    <message>
        <source>column</source>
        <translation>столбец</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>закрытая карта</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>empty %1</source>
        <translation>%1, пусто</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <translation>
            <numerusform>%1, %n карта</numerusform>
            <numerusform>%1, %n карты</numerusform>
            <numerusform>%1, %n карт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) to %1</source>
        <translation>
            <numerusform>%n карта, куда: %1</numerusform>
            <numerusform>%n карты, куда: %1</numerusform>
            <numerusform>%n карт, куда: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1, куда: %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more to %2</source>
        <translation>
            <numerusform>%1 и ещё %n карта, куда: %2</numerusform>
            <numerusform>%1 и ещё %n карты, куда: %2</numerusform>
            <numerusform>%1 и ещё %n карт, куда: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlainNames</name>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Автоход</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Next move</source>
        <translation>Следующий ход</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Undo (game title)</source>
        <translation>Отменить (название игры)</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Игровой стол</translation>
    </message>
    <message>
        <source>%1, game %2</source>
        <translation>%1, игра %2</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Build all 52 cards onto the four foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Соберите все 52 карты в четыре базы, каждую одной масти от туза до короля. Игра выиграна, когда все карты лежат в базах.</translation>
    </message>
    <message>
        <source>Four foundations at the top right, the stock (24 cards face down) and its waste at the top left, and seven columns of one to seven cards below, only the top card of each face up.</source>
        <translation>Четыре базы справа вверху, колода (24 карты рубашкой вверх) и её сброс слева вверху, а под ними семь столбцов от одной до семи карт, в каждом открыта только верхняя.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours: a card goes on a card one rank higher of the other colour. A run of face-up cards that already follows this rule moves as a whole, from the card you take up to the top of the column. Only the top card of the waste may be played. A foundation takes the next card of its suit; its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>В столбцах карты кладутся по убыванию с чередованием цвета: карта ложится на карту на ранг старше и другого цвета. Последовательность открытых карт, уже следующая этому правилу, переносится целиком, от взятой карты до конца столбца. Играть можно только верхней картой сброса. База принимает следующую карту своей масти; её верхнюю карту можно вернуть в столбец. Закрытая карта открывается, когда уходит лежащая на ней карта.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace.</source>
        <translation>Пустой столбец принимает только короля или последовательность, которая начинается с короля. Пустая база принимает туза.</translation>
    </message>
    <message>
        <source>Press the stock to deal cards face up onto the waste (three, two or one at a time, as the variant says). When the stock is empty, press its place to turn the waste over into a new stock. You may go through the stock as often as you like.</source>
        <translation>Щёлкните по колоде, чтобы выложить карты в сброс лицом вверх (по три, две или одной, в зависимости от варианта). Когда колода пуста, щёлкните по её месту, чтобы перевернуть сброс в новую колоду. Проходить колоду можно сколько угодно раз.</translation>
    </message>
    <message>
        <source>Sol 3 deals three cards at a time from the stock, Sol 2 two and Sol 1 one; everything else is the same.</source>
        <translation>Sol 3 сдаёт из колоды по три карты, Sol 2 по две, Sol 1 по одной; всё остальное одинаково.</translation>
    </message>
    <message>
        <source>Turn up the face-down cards of the long columns early. Empty a column only when a King is ready to fill it.</source>
        <translation>Открывайте закрытые карты длинных столбцов пораньше. Освобождайте столбец, только когда есть король, готовый его занять.</translation>
    </message>
    <message>
        <source>Build all 104 cards of two decks onto the eight foundations, each one suit from Ace up to King. The game is won when every card is on the foundations.</source>
        <translation>Соберите все 104 карты двух колод в восемь баз, каждую одной масти от туза до короля. Игра выиграна, когда все карты лежат в базах.</translation>
    </message>
    <message>
        <source>Eight foundations at the top, the stock (49 cards face down) and its waste at the top left, and ten columns of one to ten cards, only the top card of each face up.</source>
        <translation>Восемь баз вверху, колода (49 карт рубашкой вверх) и её сброс слева вверху и десять столбцов от одной до десяти карт, в каждом открыта только верхняя.</translation>
    </message>
    <message>
        <source>As in Sol: in the columns, build down in alternating colours, and move a run that follows this rule as a whole. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>Как в Sol: в столбцах карты кладутся по убыванию с чередованием цвета, а последовательность по этому правилу переносится целиком. Играть можно только верхней картой сброса. База принимает следующую карту своей масти, а её верхнюю карту можно вернуть в столбец. Закрытая карта открывается, когда уходит лежащая на ней карта.</translation>
    </message>
    <message>
        <source>An empty column takes only a King, or a run headed by a King. An empty foundation takes an Ace; each suit has two foundations.</source>
        <translation>Пустой столбец принимает только короля или последовательность, которая начинается с короля. Пустая база принимает туза; у каждой масти две базы.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. When the stock is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Щёлкните по колоде, чтобы выложить одну карту в сброс лицом вверх. Когда колода пуста, щёлкните по её месту, чтобы перевернуть сброс; проходить его можно сколько угодно раз.</translation>
    </message>
    <message>
        <source>With two cards of every kind, wait before building a card on the first place that takes it: its twin may need that place more.</source>
        <translation>Каждая карта здесь есть дважды, поэтому не спешите класть карту на первое подходящее место: её близнецу это место может быть нужнее.</translation>
    </message>
    <message>
        <source>All the cards are dealt face up into the columns. The four foundations are at the top right and the free cells at the top left.</source>
        <translation>Все карты сдаются в столбцы лицом вверх. Четыре базы справа вверху, свободные ячейки слева вверху.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours. A free cell holds any one card. A foundation takes the next card of its suit, and its top card may be taken back. A run that follows the column rule moves as a whole when it is at most one card longer than the number of empty cells and empty columns; a run moved into an empty column may be only as long as that number, the empty column itself counted.</source>
        <translation>В столбцах карты кладутся по убыванию с чередованием цвета. Свободная ячейка вмещает одну любую карту. База принимает следующую карту своей масти, а её верхнюю карту можно забрать обратно. Последовательность по правилу столбцов переносится целиком, если она не более чем на одну карту длиннее числа пустых ячеек и пустых столбцов; последовательность, переносимая в пустой столбец, может быть не длиннее этого числа, считая и сам пустой столбец.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run (within the limit above). An empty cell takes any single card. An empty foundation takes an Ace.</source>
        <translation>Пустой столбец принимает любую карту или последовательность (в пределах сказанного выше). Пустая ячейка принимает любую одиночную карту. Пустая база принимает туза.</translation>
    </message>
    <message>
        <source>FreeCell 4 has four free cells and eight columns; FreeCell 3 has three free cells and nine columns. The same game number deals the cards in the same order to both.</source>
        <translation>В FreeCell 4 четыре свободные ячейки и восемь столбцов, в FreeCell 3 три свободные ячейки и девять столбцов. Один и тот же номер игры раздаёт карты в обоих в одном порядке.</translation>
    </message>
    <message>
        <source>Keep the cells free for as long as you can: every empty cell or column lets a run one card longer move, and an empty column takes any card.</source>
        <translation>Держите ячейки свободными как можно дольше: каждая пустая ячейка или столбец позволяет перенести последовательность на карту длиннее, а пустой столбец принимает любую карту.</translation>
    </message>
    <message>
        <source>The four Aces start on the foundations at the right. The other 48 cards lie face up in sixteen columns of three, in two rows of eight.</source>
        <translation>Четыре туза в начале лежат в базах справа. Остальные 48 карт лежат лицом вверх в шестнадцати столбцах по три карты, в два ряда по восемь.</translation>
    </message>
    <message>
        <source>Cards move one at a time. In the columns, build down in suit: a card goes on the card one rank higher of the same suit. A foundation takes the next card of its suit, and its top card may be moved back onto a column.</source>
        <translation>Карты переносятся по одной. В столбцах карты кладутся по убыванию в масть: карта ложится на карту той же масти на ранг старше. База принимает следующую карту своей масти, а её верхнюю карту можно вернуть в столбец.</translation>
    </message>
    <message>
        <source>In Napoleon - Easy an empty column takes any card; in Napoleon it takes only a King. An empty foundation takes an Ace.</source>
        <translation>В Napoleon - Easy пустой столбец принимает любую карту, в Napoleon — только короля. Пустая база принимает туза.</translation>
    </message>
    <message>
        <source>Napoleon - Easy lets any card into an empty column; Napoleon allows only a King there. The same game number deals the same table in both.</source>
        <translation>Napoleon - Easy пускает в пустой столбец любую карту, Napoleon — только короля. Один и тот же номер игры раздаёт в обоих один и тот же стол.</translation>
    </message>
    <message>
        <source>Look for the low cards buried under higher cards of their own suit: those columns are the ones to clear first.</source>
        <translation>Ищите младшие карты, погребённые под старшими картами своей масти: эти столбцы и надо разбирать первыми.</translation>
    </message>
    <message>
        <source>Build all 52 cards onto the four foundations. The game is won when every card is on the foundations.</source>
        <translation>Соберите все 52 карты в четыре базы. Игра выиграна, когда все карты лежат в базах.</translation>
    </message>
    <message>
        <source>The first card dealt lies on the first foundation; its rank is the base rank for all four. The stock (34 cards, face down) is at the top left with its waste below it, the reserve (13 cards, face down) at the top right, and four tableau piles of one card each lie under the foundations.</source>
        <translation>Первая сданная карта ложится в первую базу; её ранг — базовый ранг для всех четырёх. Колода (34 карты рубашкой вверх) слева вверху, под ней её сброс, резерв (13 карт рубашкой вверх) справа вверху, а под базами лежат четыре стопки по одной карте.</translation>
    </message>
    <message>
        <source>A foundation builds up in suit from the base rank, going on from King to Ace, until it holds 13 cards; its top card may be taken back. The tableau builds down in alternating colours, going on from Ace to King (a King goes on an Ace of the other colour), and a run that follows this rule moves as a whole. Only the top card of the waste may be played.</source>
        <translation>База собирается по возрастанию в масть от базового ранга, переходя от короля к тузу, пока в ней не будет 13 карт; её верхнюю карту можно забрать обратно. Стопки собираются по убыванию с чередованием цвета, переходя от туза к королю (король ложится на туза другого цвета), и последовательность по этому правилу переносится целиком. Играть можно только верхней картой сброса.</translation>
    </message>
    <message>
        <source>An empty foundation takes a card of the base rank. An empty tableau pile takes a card, or a run headed by a card, one rank below the base rank (a King when the base is an Ace).</source>
        <translation>Пустая база принимает карту базового ранга. Пустая стопка принимает карту или последовательность, начинающуюся с карты, на ранг ниже базового (короля, если база — туз).</translation>
    </message>
    <message>
        <source>Press the stock to deal three or two cards onto the waste, as the variant says; when it is empty, press its place to turn the waste over, as often as you like. Press the reserve to put its top card face up onto the first empty tableau pile, left to right; this is the only way its cards come into play, and it does nothing while all four piles hold cards.</source>
        <translation>Щёлкните по колоде, чтобы выложить в сброс три или две карты, в зависимости от варианта; когда она пуста, щёлкните по её месту, чтобы перевернуть сброс, сколько угодно раз. Щёлкните по резерву, чтобы положить его верхнюю карту лицом вверх на первую пустую стопку слева; только так его карты входят в игру, и пока во всех четырёх стопках есть карты, ничего не происходит.</translation>
    </message>
    <message>
        <source>Four 3 deals three cards at a time from the stock, Four 2 two.</source>
        <translation>Four 3 сдаёт из колоды по три карты, Four 2 по две.</translation>
    </message>
    <message>
        <source>Empty a tableau pile whenever you can and refill it from the reserve: the game cannot be won until the reserve is empty.</source>
        <translation>Освобождайте стопку при любой возможности и пополняйте её из резерва: игру не выиграть, пока резерв не опустеет.</translation>
    </message>
    <message>
        <source>Take every suit off the table: when a column ends in a whole suit from King down to Ace in one suit, those 13 cards leave the table. The game is won when all eight suits have been taken off.</source>
        <translation>Уберите со стола все масти: когда столбец заканчивается полной последовательностью от короля до туза одной масти, эти 13 карт уходят со стола. Игра выиграна, когда убраны все восемь последовательностей.</translation>
    </message>
    <message>
        <source>Two decks. 54 cards lie in ten columns, six in each of the first four and five in the others, only the top card of each face up. The other 50 wait for five deals of ten.</source>
        <translation>Две колоды. 54 карты лежат в десяти столбцах, по шесть в первых четырёх и по пять в остальных, в каждом открыта только верхняя. Остальные 50 ждут пяти раздач по десять.</translation>
    </message>
    <message>
        <source>A card or a run goes on any card one rank higher, whatever its suit. Only a run that descends in one suit may be picked up. A face-down card turns face up when the card above it leaves. A finished suit leaves at once when a move lands on its column; after that the moves before it cannot be undone.</source>
        <translation>Карта или последовательность ложится на любую карту на ранг старше, какой бы масти она ни была. Взять можно только последовательность, убывающую в одной масти. Закрытая карта открывается, когда уходит лежащая на ней карта. Полная последовательность уходит сразу, как только ход приходится на её столбец; после этого ходы до неё отменить уже нельзя.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run.</source>
        <translation>Пустой столбец принимает любую карту или последовательность.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the ten columns. It is refused with a beep while a column is empty. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Раздача (пункт DEAL в строке меню или D) кладёт по одной открытой карте на каждый из десяти столбцов. Пока есть пустой столбец, она отклоняется звуковым сигналом. Пункт показывает, сколько раздач осталось. Ходы, сделанные до раздачи, отменить нельзя.</translation>
    </message>
    <message>
        <source>Spider 4 plays with all four suits (two cards of each), Spider 2 with spades and hearts (four of each), Spider 1 with spades only (eight of each).</source>
        <translation>Spider 4 играется всеми четырьмя мастями (по две карты каждой), Spider 2 — пиками и червами (по четыре), Spider 1 — только пиками (по восемь).</translation>
    </message>
    <message>
        <source>Build in suit whenever you have the choice, and use empty columns to sort runs before you deal. A suit completed by a deal leaves with the next move onto its column.</source>
        <translation>Когда есть выбор, кладите в масть, и используйте пустые столбцы, чтобы разобрать последовательности перед раздачей. Последовательность, собранная раздачей, уходит со следующим ходом на её столбец.</translation>
    </message>
    <message>
        <source>Seven columns of three cards, the lower two face down, and four foundations at the top. The other 31 cards wait for the Deal command.</source>
        <translation>Семь столбцов по три карты, две нижние закрыты, и четыре базы вверху. Остальная 31 карта ждёт команды раздачи.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; a run that follows this rule moves as a whole. A foundation takes the next card of its suit, and its top card may be taken back onto a column. A face-down card turns face up when the card above it leaves.</source>
        <translation>В столбцах карты кладутся по убыванию с чередованием цвета; последовательность по этому правилу переносится целиком. База принимает следующую карту своей масти, а её верхнюю карту можно вернуть в столбец. Закрытая карта открывается, когда уходит лежащая на ней карта.</translation>
    </message>
    <message>
        <source>An empty column takes any card or run. An empty foundation takes an Ace.</source>
        <translation>Пустой столбец принимает любую карту или последовательность. Пустая база принимает туза.</translation>
    </message>
    <message>
        <source>Deal (the Deal item on the menu bar, or D) puts one card face up on each of the seven columns, empty ones too. There are five deals: four of seven cards and a last one of three for the first three columns. The item shows how many deals are left. Moves made before a deal cannot be undone.</source>
        <translation>Раздача (пункт DEAL в строке меню или D) кладёт по одной открытой карте на каждый из семи столбцов, в том числе на пустые. Раздач пять: четыре по семь карт и последняя из трёх на первые три столбца. Пункт показывает, сколько раздач осталось. Ходы, сделанные до раздачи, отменить нельзя.</translation>
    </message>
    <message>
        <source>Free the face-down cards before you deal: each deal covers every column again.</source>
        <translation>Освободите закрытые карты до раздачи: каждая раздача снова накрывает все столбцы.</translation>
    </message>
    <message>
        <source>32 cards hang in eight columns shaped like a bunch of grapes, one card at the edges and seven in the middle, face-up and face-down cards taking turns in each column. The stock (20 cards) and its waste are at the top left, the four foundations at the top right.</source>
        <translation>32 карты висят в восьми столбцах в форме виноградной грозди, по одной карте по краям и по семь в середине, открытые и закрытые карты в каждом столбце чередуются. Колода (20 карт) и её сброс слева вверху, четыре базы справа вверху.</translation>
    </message>
    <message>
        <source>In the columns, build down in alternating colours; the face-up cards above the topmost face-down card move as a run when they follow this rule. Only the top card of the waste may be played. A foundation takes the next card of its suit, and its top card may be taken back. A face-down card turns face up when the card above it leaves.</source>
        <translation>В столбцах карты кладутся по убыванию с чередованием цвета; открытые карты над самой верхней закрытой переносятся последовательностью, если следуют этому правилу. Играть можно только верхней картой сброса. База принимает следующую карту своей масти, а её верхнюю карту можно забрать обратно. Закрытая карта открывается, когда уходит лежащая на ней карта.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card onto the waste. When it is empty, press its place to turn the waste over; you may go through it as often as you like.</source>
        <translation>Щёлкните по колоде, чтобы выложить одну карту в сброс. Когда она пуста, щёлкните по её месту, чтобы перевернуть сброс; проходить его можно сколько угодно раз.</translation>
    </message>
    <message>
        <source>The middle columns hide the most cards: work on them first, and keep a King in mind before you empty an edge column.</source>
        <translation>Средние столбцы прячут больше всего карт: займитесь ими первыми и держите в уме короля, прежде чем освобождать крайний столбец.</translation>
    </message>
    <message>
        <source>Clear the pyramid by taking off pairs of cards whose ranks add up to 13 (Ace 1, Jack 11, Queen 12), and Kings alone. The game is won when the 28 cards of the pyramid are gone; the stock, the waste, the cell and the discard pile may still hold cards.</source>
        <translation>Разберите пирамиду, снимая пары карт, ранги которых в сумме дают 13 (туз 1, валет 11, дама 12), и королей по одному. Игра выиграна, когда ушли все 28 карт пирамиды; в колоде, сбросе, ячейке и отбое карты ещё могут остаться.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down), the waste and a cell; removed cards go to the discard pile at the top right.</source>
        <translation>28 открытых карт в пирамиде из семи рядов, каждая карта частично закрыта двумя картами ряда ниже. Внизу колода (24 карты рубашкой вверх), сброс и ячейка; снятые карты уходят в отбой справа вверху.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto another free card, or onto the top card of the waste, so that the two ranks add up to 13: both go to the discard pile. Drag a King onto any free card or onto the waste to take it off alone. The top card of the waste may be dragged onto a free pyramid card in the same way. The cell holds any one card aside until you drag it onto its partner.</source>
        <translation>Карта свободна, если её не закрывает ни одна карта ряда ниже. Перетащите свободную карту на другую свободную карту или на верхнюю карту сброса так, чтобы ранги в сумме дали 13: обе уходят в отбой. Перетащите короля на любую свободную карту или на сброс, чтобы снять его одного. Верхнюю карту сброса так же можно перетащить на свободную карту пирамиды. Ячейка держит одну любую карту в стороне, пока вы не перетащите её на пару.</translation>
    </message>
    <message>
        <source>An empty cell takes any single card. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Пустая ячейка принимает любую одиночную карту. Места, освобождённые картами пирамиды, не принимают ничего.</translation>
    </message>
    <message>
        <source>Press the stock to deal one card face up onto the waste. The stock is gone through once: its place cannot turn the waste over.</source>
        <translation>Щёлкните по колоде, чтобы выложить одну карту в сброс лицом вверх. Колода проходится один раз: её место не переворачивает сброс.</translation>
    </message>
    <message>
        <source>Take pairs that uncover other cards first, and keep the cell for a card whose partner is still covered. Next Move flashes a King that can be taken off.</source>
        <translation>Сначала снимайте пары, которые открывают другие карты, и берегите ячейку для карты, пара которой ещё закрыта. Следующий ход подсвечивает короля, которого можно снять.</translation>
    </message>
    <message>
        <source>Clear the pyramid by laying its cards on the waste. The game is won when the 28 cards of the pyramid are gone; the stock and the waste may still hold cards.</source>
        <translation>Разберите пирамиду, выкладывая её карты в сброс. Игра выиграна, когда ушли все 28 карт пирамиды; в колоде и сбросе карты ещё могут остаться.</translation>
    </message>
    <message>
        <source>28 cards face up in a pyramid of seven rows, each card partly covered by two cards of the row below. At the bottom are the stock (24 cards face down) and the waste.</source>
        <translation>28 открытых карт в пирамиде из семи рядов, каждая карта частично закрыта двумя картами ряда ниже. Внизу колода (24 карты рубашкой вверх) и сброс.</translation>
    </message>
    <message>
        <source>A card is free when no card of the row below covers it. Drag a free card onto the waste when its rank is one above or one below the waste&apos;s top card; King and Ace count as neighbours, so runs may go round. Nothing goes onto the pyramid.</source>
        <translation>Карта свободна, если её не закрывает ни одна карта ряда ниже. Перетащите свободную карту в сброс, если её ранг на единицу выше или ниже ранга верхней карты сброса; король и туз считаются соседями, так что цепочки могут идти по кругу. На пирамиду не кладётся ничего.</translation>
    </message>
    <message>
        <source>The empty waste takes nothing: its first card comes from the stock. The places the pyramid&apos;s cards leave take nothing.</source>
        <translation>Пустой сброс не принимает ничего: его первая карта приходит из колоды. Места, освобождённые картами пирамиды, не принимают ничего.</translation>
    </message>
    <message>
        <source>Before you play, look for the longest chain up and down from the waste&apos;s card; prefer cards that free others.</source>
        <translation>Перед игрой найдите самую длинную цепочку вверх и вниз от карты сброса; выбирайте карты, которые освобождают другие.</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Empty piles</source>
        <translation>Пустые стопки</translation>
    </message>
    <message>
        <source>Stock and reserve</source>
        <translation>Колода и резерв</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Колода</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Variants</source>
        <translation>Варианты</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Советы</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Another copy of the game holds %1 but does not answer.
Close it, or end it if it no longer responds, and start again.</source>
        <translation>Другая копия игры держит %1, но не отвечает.
Закройте её или завершите, если она больше не отвечает, и запустите игру снова.</translation>
    </message>
</context>
<context>
    <name>SolverPanel</name>
    <message>
        <source>&amp;Winning Move</source>
        <translation>Выигрышный &amp;ход</translation>
    </message>
    <message>
        <source>D&amp;emo</source>
        <translation>&amp;Демонстрация</translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation>Поиск решения…</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Можно выиграть</translation>
    </message>
    <message>
        <source>Cannot be won from here</source>
        <translation>Отсюда не выиграть</translation>
    </message>
    <message>
        <source>Solver gave up</source>
        <translation>Решатель сдался</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Played</source>
        <translation>Сыграно</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выиграно</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Доля побед</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Лучшая серия</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Меньше всего ходов</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Set the statistics of every game back to zero?</source>
        <translation>Обнулить статистику всех игр?</translation>
    </message>
    <message>
        <source>Any deal</source>
        <translation>Любая раздача</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Выигрышные раздачи</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Stock %1</source>
        <translation>Колода %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Резерв %1</translation>
    </message>
    <message numerus="yes">
        <source>Reserve %1, %n deal(s) left</source>
        <translation>
            <numerusform>Резерв %1, осталась %n раздача</numerusform>
            <numerusform>Резерв %1, осталось %n раздачи</numerusform>
            <numerusform>Резерв %1, осталось %n раздач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) — %1 # %2</source>
        <translation>
            <numerusform>Победа за %n ход — %1 # %2</numerusform>
            <numerusform>Победа за %n хода — %1 # %2</numerusform>
            <numerusform>Победа за %n ходов — %1 # %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) # %1</source>
        <translation>
            <numerusform>Победа за %n ход # %1</numerusform>
            <numerusform>Победа за %n хода # %1</numerusform>
            <numerusform>Победа за %n ходов # %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Во весь &amp;экран</translation>
    </message>
    <message>
        <source>&amp;Ziduzezov</source>
        <translation>&amp;Ziduzezov</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Select Game</source>
        <translation>&amp;Выбрать игру</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Начать &amp;заново</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>&amp;Автоход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Next &amp;Move</source>
        <translation>&amp;Следующий ход</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>С&amp;татистика</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>По размеру &amp;окна</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Исходный размер</translation>
    </message>
    <message>
        <source>The table is not being saved: %1</source>
        <translation>Стол не сохраняется: %1</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1.
%2</source>
        <translation>Не удаётся сохранить стол в %1.
%2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Автоход</translation>
    </message>
    <message>
        <source>   R e d o</source>
        <extracomment>The Redo button&apos;s caption, letter-spaced after three blanks; it must fit 88 pixels beside the button&apos;s picture, so a long word goes without the spacing.</extracomment>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>   U n d o</source>
        <extracomment>The Undo button&apos;s caption, letter-spaced after three blanks; it must fit 135 pixels beside the button&apos;s picture.</extracomment>
        <translation>   О т м е н а</translation>
    </message>
    <message>
        <source>Next Move</source>
        <translation>Следующий ход</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
</context>
</TS>
