<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>CounterSpinBox</name>
    <message>
        <source>Initial value for counter</source>
        <translation>Startwert des Zählers</translation>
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
</context>
</TS>
