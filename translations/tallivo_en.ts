<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>LessonFile</name>
    <message numerus="yes">
        <source>a text of at most %n characters</source>
        <translation>
            <numerusform>a text of at most %n character</numerusform>
            <numerusform>a text of at most %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The note takes %n bytes in the file, more than the %1 a note may take so that a lesson always fits in 1 MiB.</source>
        <translation>
            <numerusform>The note takes %n byte in the file, more than the %1 a note may take so that a lesson always fits in 1 MiB.</numerusform>
            <numerusform>The note takes %n bytes in the file, more than the %1 a note may take so that a lesson always fits in 1 MiB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The lesson with its exercise takes %n bytes, more than the 1 MiB a lesson may hold; a shorter note leaves room for it.</source>
        <translation>
            <numerusform>The lesson with its exercise takes %n byte, more than the 1 MiB a lesson may hold; a shorter note leaves room for it.</numerusform>
            <numerusform>The lesson with its exercise takes %n bytes, more than the 1 MiB a lesson may hold; a shorter note leaves room for it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of 1 to %n questions</source>
        <translation>
            <numerusform>a list of 1 to %n question</numerusform>
            <numerusform>a list of 1 to %n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeResult</name>
    <message numerus="yes">
        <source>a text of at most %n characters</source>
        <translation>
            <numerusform>a text of at most %n character</numerusform>
            <numerusform>a text of at most %n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message numerus="yes">
        <source>%1: one lesson opens at a time, and %n were given.</source>
        <translation>
            <numerusform>%1: one lesson opens at a time, and %n was given.</numerusform>
            <numerusform>%1: one lesson opens at a time, and %n were given.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::Form1</name>
    <message numerus="yes">
        <source>The table: %n evenly spaced quantities from 0 to %1, and the quantities of the key points</source>
        <translation>
            <numerusform>The table: %n evenly spaced quantity from 0 to %1, and the quantities of the key points</numerusform>
            <numerusform>The table: %n evenly spaced quantities from 0 to %1, and the quantities of the key points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The table: %n evenly spaced quantities from 0 to %1</source>
        <translation>
            <numerusform>The table: %n evenly spaced quantity from 0 to %1</numerusform>
            <numerusform>The table: %n evenly spaced quantities from 0 to %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::NoteDialog</name>
    <message numerus="yes">
        <source>The note stops here: a lesson file holds at most 1 MiB, which leaves %n bytes for the note. A plain letter or digit takes one byte, other characters two to six.</source>
        <translation>
            <numerusform>The note stops here: a lesson file holds at most 1 MiB, which leaves %n byte for the note. A plain letter or digit takes one byte, other characters two to six.</numerusform>
            <numerusform>The note stops here: a lesson file holds at most 1 MiB, which leaves %n bytes for the note. A plain letter or digit takes one byte, other characters two to six.</numerusform>
        </translation>
    </message>
</context>
</TS>
