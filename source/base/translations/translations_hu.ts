<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>GuiApplication</name>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>Host</name>
    <message>
        <source>Settings storage is unavailable.</source>
        <translation>A beállítások tárolója nem érhető el.</translation>
    </message>
</context>
</TS>
