<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>DebugOutput</source>
        <comment>Debug</comment>
        <translation>Debug-Ausgabe</translation>
    </message>
    <message>
        <source>ErrorOutput</source>
        <comment>Debug</comment>
        <translation>Fehlerausgabe</translation>
    </message>
    <message>
        <source>TraceOutput</source>
        <comment>Debug</comment>
        <translation>Ablaufprotokoll</translation>
    </message>
    <message>
        <source>SqlMonitor</source>
        <comment>Debug</comment>
        <translation>SQL-Monitor</translation>
    </message>
    <message>
        <source>SqlError</source>
        <comment>Debug</comment>
        <translation>SQL-Fehler</translation>
    </message>
</context>
<context>
    <name>DozTranslationManager</name>
    <message>
        <source>Unable to load translation for %1</source>
        <translation>Übersetzung für %1 konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>ActionManager</name>
    <message>
        <source>Unknown Category</source>
        <translation>Unbekannte Kategorie</translation>
    </message>
</context>
<context>
    <name>KeySequenceEdit</name>
    <message>
        <source>Assign shortcut</source>
        <translation>Tastenkürzel zuweisen</translation>
    </message>
    <message>
        <source>Shift not allowed</source>
        <translation>Umschalttaste nicht erlaubt</translation>
    </message>
</context>
<context>
    <name>FilenameValidator</name>
    <message>
        <source>A project file name can't contain any of the following characters: </source>
        <translation>Ein Projektdateiname darf keines der folgenden Zeichen enthalten: </translation>
    </message>
</context>
<context>
    <name>DozDockableMainWindowHost</name>
    <message>
        <source>Nolu</source>
        <translation>Nolu</translation>
    </message>
    <message>
        <source>Docking</source>
        <translation>Andocken</translation>
    </message>
    <message>
        <source>Toggle: Docking</source>
        <translation>Umschalten: Andocken</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Toggle: Always on top</source>
        <translation>Umschalten: Immer im Vordergrund</translation>
    </message>
</context>
<context>
    <name>FunctionTreeView</name>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Default tool</source>
        <translation>Standardwerkzeug</translation>
    </message>
</context>
<context>
    <name>QTreeWidgetHelper</name>
    <message>
        <source>Expand...</source>
        <translation>Aufklappen...</translation>
    </message>
    <message>
        <source>All nodes</source>
        <comment>Expand</comment>
        <translation>Alle Knoten</translation>
    </message>
    <message>
        <source>All child nodes</source>
        <comment>Expand</comment>
        <translation>Alle Unterknoten</translation>
    </message>
    <message>
        <source>Collapse...</source>
        <translation>Zuklappen...</translation>
    </message>
    <message>
        <source>Current Node</source>
        <comment>Collapse</comment>
        <translation>Aktueller Knoten</translation>
    </message>
    <message>
        <source>Parent node</source>
        <translation>Übergeordneter Knoten</translation>
    </message>
    <message>
        <source>All nodes</source>
        <comment>Collapse</comment>
        <translation>Alle Knoten</translation>
    </message>
</context>
<context>
    <name>LibXLExportImpl</name>
    <message>
        <source>Unnamed %1</source>
        <translation>Unbenannt %1</translation>
    </message>
</context>
<context>
    <name>LibXLExport</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ExcelExportUtility</name>
    <message>
        <source>Excel Files</source>
        <translation>Excel-Dateien</translation>
    </message>
</context>
<context>
    <name>ZipFileUtility</name>
    <message>
        <source>ZIP Archive</source>
        <translation>ZIP-Archiv</translation>
    </message>
</context>
<context>
    <name>MakeYesNoString</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>DozStringUtility</name>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
</context>
<context>
    <name>LibXLExcelExportHelper</name>
    <message>
        <source> [text cut]</source>
        <translation> [Text gekürzt]</translation>
    </message>
</context>
</TS>
