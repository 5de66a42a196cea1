<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
