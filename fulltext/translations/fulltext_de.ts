<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FtSession</name>
    <message>
        <source>Preparing index database file</source>
        <translation>Indexdatenbankdatei wird vorbereitet</translation>
    </message>
    <message>
        <source>Searching for files in directories</source>
        <translation>Dateien in den Verzeichnissen werden gesucht</translation>
    </message>
    <message>
        <source>Parsing files...</source>
        <translation>Dateien werden gelesen...</translation>
    </message>
    <message>
        <source>Parsing file </source>
        <translation>Datei wird gelesen: </translation>
    </message>
    <message>
        <source>Search index created successfully</source>
        <translation>Suchindex erfolgreich erstellt</translation>
    </message>
    <message>
        <source>Search is complete.</source>
        <translation>Die Suche ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Searching string in index...</source>
        <translation>Text wird im Index gesucht...</translation>
    </message>
</context>
</TS>
