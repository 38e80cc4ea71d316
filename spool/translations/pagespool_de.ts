<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SplDoc</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The page count %1 does not fit the file.</source>
        <translation>Die Seitenzahl %1 passt nicht zur Datei.</translation>
    </message>
    <message>
        <source>Page %1 is cut short.</source>
        <translation>Seite %1 ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The data of page %1 does not fit the file.</source>
        <translation>Die Daten der Seite %1 passen nicht zur Datei.</translation>
    </message>
    <message>
        <source>The font section is missing.</source>
        <translation>Der Abschnitt der Schriften fehlt.</translation>
    </message>
    <message>
        <source>The font count %1 does not fit the file.</source>
        <translation>Die Anzahl %1 der Schriften passt nicht zur Datei.</translation>
    </message>
    <message>
        <source>Font %1 is cut short.</source>
        <translation>Schrift %1 ist abgeschnitten.</translation>
    </message>
    <message>
        <source>Font %1 does not fit the file.</source>
        <translation>Schrift %1 passt nicht zur Datei.</translation>
    </message>
    <message>
        <source>The font sets of the pages do not fit the file.</source>
        <translation>Die Schriftsätze der Seiten passen nicht zur Datei.</translation>
    </message>
    <message>
        <source>The font sets of the fonts do not fit the file.</source>
        <translation>Die Schriftsätze der Schriften passen nicht zur Datei.</translation>
    </message>
</context>
</TS>
