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
    <message numerus="yes">
        <source>🔔 %n service(s) changed</source>
        <comment>notifBurstTitle</comment>
        <translation>
            <numerusform>🔔 %n service changed</numerusform>
            <numerusform>🔔 %n services changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>notifBurstBody</comment>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
</TS>
