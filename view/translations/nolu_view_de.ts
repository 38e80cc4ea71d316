<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ProjectFileWrite</name>
    <message>
        <source>Cannot find the database file %1.</source>
        <translation>Die Datenbankdatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is not a database file.</source>
        <translation>%1 ist keine Datenbankdatei.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>%1 kann nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>The write of %1 was not begun.</source>
        <translation>Das Schreiben von %1 wurde nicht begonnen.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>%1 kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Cannot make %1 read-only.</source>
        <translation>%1 kann nicht schreibgeschützt werden.</translation>
    </message>
    <message>
        <source>Cannot make %1 writable.</source>
        <translation>Der Schreibschutz von %1 kann nicht aufgehoben werden.</translation>
    </message>
</context>
</TS>
