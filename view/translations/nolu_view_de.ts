<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
