<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message numerus="yes">
        <source>Watching %n service(s)</source>
        <comment>foregroundNotifBody</comment>
        <translation>
            <numerusform>Watching %n service</numerusform>
            <numerusform>Watching %n services</numerusform>
        </translation>
    </message>
</context>
</TS>
