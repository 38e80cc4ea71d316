<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DozDatabaseDriver</name>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>DozDatabaseDriverManager</name>
    <message>
        <source>Database Files (</source>
        <translation>Datenbank-Dateien (</translation>
    </message>
</context>
<context>
    <name>DozDatabaseProfileManager</name>
    <message>
        <source>%1-Profile</source>
        <translation>%1-Profil</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Anwender</translation>
    </message>
</context>
<context>
    <name>DozField</name>
    <message>
        <source>Bool</source>
        <translation>Bool</translation>
    </message>
    <message>
        <source>Small Integer</source>
        <translation>Small Integer</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Big Integer</source>
        <translation>Big Integer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Date Time</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>UID List</source>
        <translation>UID List</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Char</translation>
    </message>
    <message>
        <source>VarChar</source>
        <translation>VarChar</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Blob</source>
        <translation>Blob</translation>
    </message>
</context>
<context>
    <name>DozFirebird25Driver</name>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>The database %1 is in use.</source>
        <translation>Die Datenbank %1 wird benutzt.</translation>
    </message>
    <message>
        <source>Cannot move the rescue file %1 aside.</source>
        <translation>Die Sicherungsdatei %1 kann nicht beiseite gelegt werden.</translation>
    </message>
    <message>
        <source>Cannot move the database %1 aside.</source>
        <translation>Die Datenbank %1 kann nicht beiseite gelegt werden.</translation>
    </message>
    <message>
        <source>Cannot put the restored database in place of %1.</source>
        <translation>Die wiederhergestellte Datenbank kann nicht an die Stelle von %1 gesetzt werden.</translation>
    </message>
    <message>
        <source>Firebird 2.5</source>
        <translation>Firebird 2.5</translation>
    </message>
</context>
<context>
    <name>DozMsSqlDriver</name>
    <message>
        <source>Microsoft SQL</source>
        <translation>Microsoft SQL</translation>
    </message>
</context>
<context>
    <name>Odbc</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>The ODBC driver &quot;%1&quot; is not installed on this computer. Installed ODBC drivers: %2.</source>
        <translation>Der ODBC-Treiber &quot;%1&quot; ist auf diesem Computer nicht installiert. Installierte ODBC-Treiber: %2.</translation>
    </message>
</context>
</TS>
