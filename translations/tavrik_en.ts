<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>mail</name>
    <message numerus="yes">
        <source>You have %n messages</source>
        <translation>
            <numerusform>You have %n message</numerusform>
            <numerusform>You have %n messages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>model</name>
    <message numerus="yes">
        <source>You have %n macros</source>
        <translation>
            <numerusform>You have %n macro</numerusform>
            <numerusform>You have %n macros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tvx</name>
    <message numerus="yes">
        <source>tvx: %1 takes %n arguments</source>
        <translation>
            <numerusform>tvx: %1 takes %n argument</numerusform>
            <numerusform>tvx: %1 takes %n arguments</numerusform>
        </translation>
    </message>
</context>
</TS>
