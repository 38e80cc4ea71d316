<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnnManager</name>
    <message>
        <source>Federal state</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Gemeinde</translation>
    </message>
    <message>
        <source>District</source>
        <translation>Gemarkung</translation>
    </message>
    <message>
        <source>Corridor</source>
        <translation>Flur</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Flurstück</translation>
    </message>
    <message>
        <source>Parcel identifier</source>
        <translation>Flurstückskennzeichen</translation>
    </message>
    <message>
        <source>Land area</source>
        <translation>Flurstücksfläche</translation>
    </message>
    <message>
        <source>Land protected area</source>
        <translation>Geschützte Fläche</translation>
    </message>
    <message>
        <source>Land working area</source>
        <translation>Bewirtschaftete Fläche</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Note: The sector is not fully reflected in this document!</source>
        <translation>Hinweis: Das Flurstück ist in diesem Dokument nicht vollständig abgebildet!</translation>
    </message>
</context>
<context>
    <name>AnnObject</name>
    <message>
        <source>_unbenannt</source>
        <translation>_unbenannt</translation>
    </message>
</context>
<context>
    <name>BuildingObject</name>
    <message>
        <source>&lt;BuildingAddress&gt;</source>
        <translation>&lt;Gebäudeadresse&gt;</translation>
    </message>
</context>
<context>
    <name>CounterSpinBox</name>
    <message>
        <source>Initial value for counter</source>
        <translation>Startwert des Zählers</translation>
    </message>
</context>
<context>
    <name>DBManager</name>
    <message>
        <source>Cannot create %1 table.

Firebird info:
%2
%3</source>
        <translation>Die Tabelle %1 kann nicht angelegt werden.

Firebird-Info:
%2
%3</translation>
    </message>
    <message>
        <source>Cannot clear %1 table.

Firebird info:
%2
%3</source>
        <translation>Die Tabelle %1 kann nicht geleert werden.

Firebird-Info:
%2
%3</translation>
    </message>
    <message>
        <source>FireBird error</source>
        <translation>FireBird-Fehler</translation>
    </message>
    <message>
        <source>Cannot create database file %1.</source>
        <translation>Die Datenbankdatei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>Projektaktualisierung</translation>
    </message>
    <message>
        <source>Cannot open updates.cfg.</source>
        <translation>updates.cfg kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Outdated updates.cfg.</source>
        <translation>updates.cfg ist veraltet.</translation>
    </message>
    <message>
        <source>Unable to load: Project Database has a greater version!</source>
        <translation>Laden nicht möglich: Die Projektdatenbank hat eine höhere Version!</translation>
    </message>
    <message>
        <source>A Project Database of &quot;%1&quot;has an older version.
Should the database be updated from version %2.%3 to version %4.%5?</source>
        <translation>Eine Projektdatenbank von &quot;%1&quot; hat eine ältere Version.
Soll die Datenbank von Version %2.%3 auf Version %4.%5 aktualisiert werden?</translation>
    </message>
    <message>
        <source>Create a copy</source>
        <translation>Kopie anlegen</translation>
    </message>
    <message>
        <source>The selected database does not have the current standard features. The database is therefore updated. The old database is backed up beforehand.</source>
        <translation>Die gewählte Datenbank hat nicht den aktuellen Funktionsumfang. Die Datenbank wird deshalb aktualisiert. Die alte Datenbank wird vorher gesichert.</translation>
    </message>
    <message>
        <source>The name %1 is too long.</source>
        <translation>Der Name %1 ist zu lang.</translation>
    </message>
    <message>
        <source>Cannot fill %1 table.

Firebird info:
%2
%3</source>
        <translation>Die Tabelle %1 kann nicht gefüllt werden.

Firebird-Info:
%2
%3</translation>
    </message>
    <message>
        <source>The text of column %1 is longer than %2 characters.</source>
        <translation>Der Text der Spalte %1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The search options do not fit into 512 characters.</source>
        <translation>Die Suchoptionen passen nicht in 512 Zeichen.</translation>
    </message>
    <message>
        <source>%1 is not a pin file of a project.</source>
        <translation>%1 ist keine Pin-Datei eines Projekts.</translation>
    </message>
    <message>
        <source>Cannot load %1 table.

Firebird info:
%2
%3</source>
        <translation>Die Tabelle %1 kann nicht geladen werden.

Firebird-Info:
%2
%3</translation>
    </message>
    <message>
        <source>The tables %1 and %2 would both store their cells in %3.</source>
        <translation>Die Tabellen %1 und %2 würden ihre Zellen beide in %3 speichern.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600;&quot;&gt;%1&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;font-size:6pt;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;This may take several minutes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style=&quot;font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600;&quot;&gt;%1&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;font-size:6pt;&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt;&quot;&gt;Dies kann einige Minuten dauern&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2.</source>
        <translation>%1 kann nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>Loading project...</source>
        <translation>Projekt wird geladen...</translation>
    </message>
    <message>
        <source>Invalid &quot;NODE&quot; table - absent record</source>
        <translation>Ungültige Tabelle &quot;NODE&quot; - Datensatz fehlt</translation>
    </message>
    <message>
        <source>Cannot load PROJECT_DATA table - empty &quot;PASS&quot; record.</source>
        <translation>Die Tabelle PROJECT_DATA kann nicht geladen werden - leerer Datensatz &quot;PASS&quot;.</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Tree error - top level item is not project.</source>
        <translation>Baumfehler - das oberste Element ist kein Projekt.</translation>
    </message>
    <message>
        <source>Cannot update %1 table.

Firebird info:
%2
%3</source>
        <translation>Die Tabelle %1 kann nicht aktualisiert werden.

Firebird-Info:
%2
%3</translation>
    </message>
    <message>
        <source>Cannot update project database.

Statement:
%1

Firebird info:
%2
%3</source>
        <translation>Die Projektdatenbank kann nicht aktualisiert werden.

Anweisung:
%1

Firebird-Info:
%2
%3</translation>
    </message>
    <message>
        <source>Cannot back up %1.</source>
        <translation>%1 kann nicht gesichert werden.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>%1 kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Invalid &quot;NODE_FRAME&quot; table - invalid FILE_ID</source>
        <translation>Ungültige Tabelle &quot;NODE_FRAME&quot; - ungültige FILE_ID</translation>
    </message>
    <message>
        <source>Cannot find frame info for NODE.</source>
        <translation>Die Rahmeninformation für NODE wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot load %1 table.
Invalid table - invalid value for %2</source>
        <translation>Die Tabelle %1 kann nicht geladen werden.
Ungültige Tabelle - ungültiger Wert für %2</translation>
    </message>
    <message>
        <source>Cannot load %1 table.
Invalid frame info for %2.</source>
        <translation>Die Tabelle %1 kann nicht geladen werden.
Ungültige Rahmeninformation für %2.</translation>
    </message>
    <message>
        <source>Invalid &quot;NODE_FRAME&quot; table - absent record</source>
        <translation>Ungültige Tabelle &quot;NODE_FRAME&quot; - Datensatz fehlt</translation>
    </message>
    <message>
        <source>Invalid &quot;NODE_FRAME&quot; table - invalid record</source>
        <translation>Ungültige Tabelle &quot;NODE_FRAME&quot; - ungültiger Datensatz</translation>
    </message>
    <message>
        <source>Invalid frame info for NODE.</source>
        <translation>Ungültige Rahmeninformation für NODE.</translation>
    </message>
    <message>
        <source>Gauss-Krueger coordinates (3 degrees wide strips) [2]</source>
        <translation>Gauß-Krüger-Koordinaten (3 Grad breite Streifen) [2]</translation>
    </message>
    <message>
        <source>UTM coordinates (northern hemisphere) [3]</source>
        <translation>UTM-Koordinaten (Nordhalbkugel) [3]</translation>
    </message>
    <message>
        <source>Geographic coordinates, decimal degrees (Greenwich) [6]</source>
        <translation>Geographische Koordinaten, Dezimalgrad (Greenwich) [6]</translation>
    </message>
    <message>
        <source>unknown type of %1</source>
        <translation>unbekannter Typ von %1</translation>
    </message>
</context>
<context>
    <name>DBManagerThread</name>
    <message>
        <source>Cannot open created database.

Firebird info:
%1
%2</source>
        <translation>Die angelegte Datenbank kann nicht geöffnet werden.

Firebird-Info:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DocViewBase</name>
    <message>
        <source>Loading, please wait!</source>
        <translation>Wird geladen, bitte warten!</translation>
    </message>
    <message>
        <source>Loading document...</source>
        <translation>Dokument wird geladen...</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Unsupported file type.</source>
        <translation>Nicht unterstützter Dateityp.</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>Vorgang fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Printing failed!</source>
        <translation>Drucken fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Converting failed!</source>
        <translation>Konvertieren fehlgeschlagen!</translation>
    </message>
    <message>
        <source>password</source>
        <translation>kennwort</translation>
    </message>
    <message>
        <source>Library error</source>
        <translation>Bibliotheksfehler</translation>
    </message>
    <message>
        <source>Text search</source>
        <translation>Textsuche</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>&quot;%1&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Search of the document completed. Start again from the beginning ?</source>
        <translation>Die Suche im Dokument ist abgeschlossen. Am Anfang neu beginnen?</translation>
    </message>
    <message>
        <source>Search of the document completed. Start again from the end ?</source>
        <translation>Die Suche im Dokument ist abgeschlossen. Am Ende neu beginnen?</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Search on page %1...</source>
        <translation>Suche auf Seite %1...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print selected region ?</source>
        <translation>Ausgewählten Bereich drucken?</translation>
    </message>
    <message>
        <source>Print error</source>
        <translation>Druckfehler</translation>
    </message>
</context>
<context>
    <name>GlassDock</name>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Magnifying glass settings</source>
        <translation>Einstellungen der Lupe</translation>
    </message>
</context>
<context>
    <name>GlassWidgetClass</name>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupe</translation>
    </message>
</context>
<context>
    <name>HelpDlg</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>HelpDlgClass</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>InfoDlg</name>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Creating automatic backup of the project database in accordance with the given time interval (Extras -&gt; Options -&gt; Backup Options). Please wait.</source>
        <translation>Die Projektdatenbank wird gemäß dem eingestellten Zeitintervall automatisch gesichert (Extras -&gt; Optionen -&gt; Sicherungsoptionen). Bitte warten.</translation>
    </message>
</context>
<context>
    <name>LanguageDlg</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>MarksManager</name>
    <message>
        <source>FireBird error</source>
        <translation>FireBird-Fehler</translation>
    </message>
    <message>
        <source>Cannot fill %1 table.

Firebird info:
%2
%3</source>
        <translation>Die Tabelle %1 kann nicht gefüllt werden.

Firebird-Info:
%2
%3</translation>
    </message>
    <message>
        <source>Export marks and comments</source>
        <translation>Markierungen und Kommentare exportieren</translation>
    </message>
    <message>
        <source>Import marks and comments</source>
        <translation>Markierungen und Kommentare importieren</translation>
    </message>
    <message>
        <source>Import marks and comments failed because export source/tree item and destination do not match.

</source>
        <translation>Der Import der Markierungen und Kommentare ist fehlgeschlagen, weil Exportquelle/Baumelement und Ziel nicht übereinstimmen.

</translation>
    </message>
    <message>
        <source>Export source
Project description	%1
Tree item	%2</source>
        <translation>Exportquelle
Projektbeschreibung	%1
Baumelement	%2</translation>
    </message>
    <message>
        <source>Current project
Project description	%1
Tree item	%2</source>
        <translation>Aktuelles Projekt
Projektbeschreibung	%1
Baumelement	%2</translation>
    </message>
</context>
<context>
    <name>MeasureInfoDlg</name>
    <message>
        <source>Measuring</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Click the points of the distance, line or area on the page; a double click ends the object.
Measured values use the scale of the document; the object&apos;s properties set the unit, the value factor and the label.</source>
        <translation>Klicken Sie die Punkte der Strecke, Linie oder Fläche auf der Seite an; ein Doppelklick beendet das Objekt.
Messwerte verwenden den Maßstab des Dokuments; die Eigenschaften des Objekts legen Einheit, Wertfaktor und Beschriftung fest.</translation>
    </message>
</context>
<context>
    <name>MeasureObject</name>
    <message>
        <source>_unbenannt</source>
        <translation>_unbenannt</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>Distance Building - Street</source>
        <translation>Abstand Gebäude - Straße</translation>
    </message>
</context>
<context>
    <name>MeasureRoundingRulesDlg</name>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>PathLength</source>
        <translation>Weglänge</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source> &lt;= 2 digits</source>
        <translation> &lt;= 2 Stellen</translation>
    </message>
    <message>
        <source> 3 digits</source>
        <translation> 3 Stellen</translation>
    </message>
    <message>
        <source> 4 digits</source>
        <translation> 4 Stellen</translation>
    </message>
    <message>
        <source> 5 digits</source>
        <translation> 5 Stellen</translation>
    </message>
    <message>
        <source> 6 digits</source>
        <translation> 6 Stellen</translation>
    </message>
    <message>
        <source> &gt;= 7 digits</source>
        <translation> &gt;= 7 Stellen</translation>
    </message>
    <message>
        <source> No rounding</source>
        <translation> Keine Rundung</translation>
    </message>
    <message>
        <source> 1&apos;s</source>
        <translation> Einer</translation>
    </message>
    <message>
        <source> 10&apos;s</source>
        <translation> Zehner</translation>
    </message>
    <message>
        <source> 100&apos;s</source>
        <translation> Hunderter</translation>
    </message>
    <message>
        <source> 1,000&apos;s</source>
        <translation> Tausender</translation>
    </message>
    <message>
        <source> 10,000&apos;s</source>
        <translation> Zehntausender</translation>
    </message>
    <message>
        <source> 100,000&apos;s</source>
        <translation> Hunderttausender</translation>
    </message>
    <message>
        <source>Rounding rules</source>
        <translation>Rundungsregeln</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Wertebereich</translation>
    </message>
    <message>
        <source>Rounding digit</source>
        <translation>Rundungsstelle</translation>
    </message>
    <message>
        <source>Example value</source>
        <translation>Beispielwert</translation>
    </message>
    <message>
        <source>Rounded value</source>
        <translation>Gerundeter Wert</translation>
    </message>
</context>
<context>
    <name>PanDock</name>
    <message>
        <source>Pan view</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Pan view settings</source>
        <translation>Einstellungen der Übersicht</translation>
    </message>
</context>
<context>
    <name>PanWidgetClass</name>
    <message>
        <source>Pan view</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Password for project:</source>
        <translation>Passwort für das Projekt:</translation>
    </message>
    <message>
        <source>Confirmation:</source>
        <translation>Bestätigung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Project password</source>
        <translation>Projektpasswort</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Registrierung</translation>
    </message>
    <message>
        <source>Project name: </source>
        <translation>Projektname: </translation>
    </message>
    <message>
        <source>Password mismatch</source>
        <translation>Passwortfehler</translation>
    </message>
    <message>
        <source>You must enter the same password in both boxes!</source>
        <translation>Sie müssen in beide Felder dasselbe Passwort eingeben!</translation>
    </message>
    <message>
        <source>Users &quot;%1&quot; could not be registered.
Please check the spelling of username and password.</source>
        <translation>Benutzer &quot;%1&quot; konnte nicht angemeldet werden.
Bitte prüfen Sie die Schreibweise von Benutzername und Passwort.</translation>
    </message>
    <message>
        <source>Wrong password! Please check spelling.</source>
        <translation>Falsches Passwort! Bitte prüfen Sie die Schreibweise.</translation>
    </message>
    <message>
        <source>Wrong password! Cannot open project.</source>
        <translation>Falsches Passwort! Das Projekt kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>PinObjectionProperties</name>
    <message>
        <source>Objector No.</source>
        <translation>Einwender-Nr.</translation>
    </message>
    <message>
        <source>Argument No.</source>
        <translation>Argument-Nr.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>$$Page$</source>
        <translation>$$Seite$</translation>
    </message>
    <message>
        <source>$$PageCount$</source>
        <translation>$$Seitenanzahl$</translation>
    </message>
    <message>
        <source>$$Date$</source>
        <translation>$$Datum$</translation>
    </message>
    <message>
        <source>$$Time$</source>
        <translation>$$Uhrzeit$</translation>
    </message>
    <message>
        <source>$$DocName$</source>
        <translation>$$Dateiname$</translation>
    </message>
    <message>
        <source>$$Scale$</source>
        <translation>$$Maßstab$</translation>
    </message>
    <message>
        <source>$$TreeItem$</source>
        <translation>$$Baumeintrag$</translation>
    </message>
    <message>
        <source>$$ProjectTitle$</source>
        <translation>$$Projektname$</translation>
    </message>
    <message>
        <source>$$Page$ </source>
        <translation>$$Seite$ </translation>
    </message>
    <message>
        <source>$$PageCount$ </source>
        <translation>$$Seitenanzahl$ </translation>
    </message>
    <message>
        <source>$$Date$ </source>
        <translation>$$Datum$ </translation>
    </message>
    <message>
        <source>$$Time$ </source>
        <translation>$$Uhrzeit$ </translation>
    </message>
    <message>
        <source>$$DocName$ </source>
        <translation>$$Dateiname$ </translation>
    </message>
    <message>
        <source>$$Scale$ </source>
        <translation>$$Maßstab$ </translation>
    </message>
    <message>
        <source>$$ProjectTitle$ </source>
        <translation>$$Projektname$ </translation>
    </message>
    <message>
        <source>$$TreeItem$ </source>
        <translation>$$Baumeintrag$ </translation>
    </message>
    <message>
        <source>User-defined: </source>
        <translation>Benutzerdefiniert: </translation>
    </message>
</context>
<context>
    <name>PrintHelper</name>
    <message>
        <source>$$Page$</source>
        <translation>$$Seite$</translation>
    </message>
    <message>
        <source>$$PageCount$</source>
        <translation>$$Seitenanzahl$</translation>
    </message>
    <message>
        <source>$$Date$</source>
        <translation>$$Datum$</translation>
    </message>
    <message>
        <source>$$Time$</source>
        <translation>$$Uhrzeit$</translation>
    </message>
    <message>
        <source>$$DocName$</source>
        <translation>$$Dateiname$</translation>
    </message>
    <message>
        <source>$$Scale$</source>
        <translation>$$Maßstab$</translation>
    </message>
    <message>
        <source>$$TreeItem$</source>
        <translation>$$Baumeintrag$</translation>
    </message>
    <message>
        <source>$$ProjectTitle$</source>
        <translation>$$Projektname$</translation>
    </message>
</context>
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
<context>
    <name>QObject</name>
    <message>
        <source>OCR_Pelk-Relevance 100%</source>
        <translation>OCR_Pelk-Relevanz 100%</translation>
    </message>
    <message>
        <source>OCR_Pelk-Relevance 0%</source>
        <translation>OCR_Pelk-Relevanz 0%</translation>
    </message>
    <message>
        <source>OCR_Pelk-Relevance Verify</source>
        <translation>OCR_Pelk-Relevanz prüfen</translation>
    </message>
    <message>
        <source>Document date</source>
        <translation>Dokumentdatum</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Aktenzeichen</translation>
    </message>
    <message>
        <source>Objector</source>
        <translation>Einwender</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Signatory authority</source>
        <translation>Zeichnungsberechtigter</translation>
    </message>
    <message>
        <source>Affected plots</source>
        <translation>Betroffene Flurstücke</translation>
    </message>
    <message>
        <source>Affected addresses</source>
        <translation>Betroffene Adressen</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ShowObjectsDlg</name>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Districts</source>
        <translation>Bezirke</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>Straßen</translation>
    </message>
    <message>
        <source>Objections</source>
        <translation>Einwendungen</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Content windows</source>
        <translation>Inhaltsfenster</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Grundstücke</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Measurement labels</source>
        <translation>Beschriftungen der Messungen</translation>
    </message>
</context>
<context>
    <name>StyleDlgClass</name>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source> from </source>
        <translation> vom </translation>
    </message>
</context>
<context>
    <name>TextSearchDlg</name>
    <message>
        <source>Find text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>Search string cannot be empty!</source>
        <translation>Der Suchtext darf nicht leer sein!</translation>
    </message>
</context>
<context>
    <name>TextSearchDlgClass</name>
    <message>
        <source>Find text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Forwards</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Backwards</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TextTagProperties</name>
    <message>
        <source>Edit borders/head</source>
        <translation>Rahmen/Kopf bearbeiten</translation>
    </message>
    <message>
        <source>Edit annotations</source>
        <translation>Anmerkungen bearbeiten</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Internal element ID</source>
        <translation>Interne Element-ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TextTagPropertiesClass</name>
    <message>
        <source>Edit annotations</source>
        <translation>Anmerkungen bearbeiten</translation>
    </message>
</context>
<context>
    <name>VadThread</name>
    <message>
        <source>Cannot operate with &apos;zedodi&apos; component:  %1.</source>
        <translation>Die Komponente &apos;zedodi&apos; kann nicht verwendet werden:  %1.</translation>
    </message>
    <message>
        <source>Cannot initialize &apos;zedodi&apos; component:  %1.</source>
        <translation>Die Komponente &apos;zedodi&apos; kann nicht initialisiert werden:  %1.</translation>
    </message>
    <message>
        <source>Cannot operate with &apos;PAGESPOOL&apos; component:  %1.</source>
        <translation>Die Komponente &apos;PAGESPOOL&apos; kann nicht verwendet werden:  %1.</translation>
    </message>
    <message>
        <source>File </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> is password protected!</source>
        <translation> ist kennwortgeschützt!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>Dieses Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>cannot open the PDF file</source>
        <translation>Die PDF-Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>cannot open the TIFF file</source>
        <translation>Die TIFF-Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>cannot decode the TIFF file</source>
        <translation>Die TIFF-Datei kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>the TIFF file has no image</source>
        <translation>Die TIFF-Datei enthält kein Bild.</translation>
    </message>
    <message>
        <source>the file is not PostScript</source>
        <translation>Die Datei ist keine PostScript-Datei.</translation>
    </message>
    <message>
        <source>the EPS file is damaged</source>
        <translation>Die EPS-Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>the PostScript document cannot be read</source>
        <translation>Das PostScript-Dokument kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the PostScript document has no pages</source>
        <translation>Das PostScript-Dokument hat keine Seiten.</translation>
    </message>
    <message>
        <source>the plot file draws nothing</source>
        <translation>Die Plotdatei zeichnet nichts.</translation>
    </message>
    <message>
        <source>PCL page descriptions cannot be shown: there is no PCL interpreter</source>
        <translation>PCL-Seitenbeschreibungen können nicht angezeigt werden: es gibt keinen PCL-Interpreter.</translation>
    </message>
    <message>
        <source>the file is neither a plot nor a TIFF or PostScript file</source>
        <translation>Die Datei ist weder eine Plotdatei noch eine TIFF- oder PostScript-Datei.</translation>
    </message>
    <message>
        <source>the layers of the document cannot be read</source>
        <translation>Die Ebenen des Dokuments können nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ViewerWidgetBase</name>
    <message>
        <source>Community: </source>
        <translation>Gemeinde: </translation>
    </message>
    <message>
        <source>District: </source>
        <translation>Gemarkung: </translation>
    </message>
    <message>
        <source>Corridor: </source>
        <translation>Flur: </translation>
    </message>
    <message>
        <source>Sector: </source>
        <translation>Flurstück: </translation>
    </message>
    <message>
        <source>Creation error</source>
        <translation>Fehler beim Anlegen</translation>
    </message>
    <message>
        <source>Cannot create %1
If file exists, make sure it is not write-protected or not used by other process.</source>
        <translation>%1 kann nicht angelegt werden
Wenn die Datei existiert, stellen Sie sicher, dass sie nicht schreibgeschützt ist und von keinem anderen Prozess benutzt wird.</translation>
    </message>
</context>
</TS>
