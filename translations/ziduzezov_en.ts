<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PlaceNames</name>
    <message numerus="yes">
        <source>%1 and %n more lifted from %2</source>
        <translation>
            <numerusform>%1 and %n more lifted from %2</numerusform>
            <numerusform>%1 and %n more lifted from %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <translation>
            <numerusform>%1, %n card</numerusform>
            <numerusform>%1, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) to %1</source>
        <translation>
            <numerusform>%n card to %1</numerusform>
            <numerusform>%n cards to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more to %2</source>
        <translation>
            <numerusform>%1 and %n more to %2</numerusform>
            <numerusform>%1 and %n more to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>Reserve %1, %n deal(s) left</source>
        <translation>
            <numerusform>Reserve %1, %n deal left</numerusform>
            <numerusform>Reserve %1, %n deals left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) — %1 # %2</source>
        <translation>
            <numerusform>Won in %n move — %1 # %2</numerusform>
            <numerusform>Won in %n moves — %1 # %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Won in %n move(s) # %1</source>
        <translation>
            <numerusform>Won in %n move # %1</numerusform>
            <numerusform>Won in %n moves # %1</numerusform>
        </translation>
    </message>
</context>
</TS>
