<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KTDbConn</name>
    <message>
        <source>Cannot switch the database to read-only: </source>
        <translation>Die Datenbank kann nicht in den Nur-Lese-Modus geschaltet werden: </translation>
    </message>
    <message>
        <source>Cannot switch the database to read-write: </source>
        <translation>Die Datenbank kann nicht in den Lese-Schreib-Modus geschaltet werden: </translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
</context>
</TS>
