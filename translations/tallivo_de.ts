<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnswerSheet</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Antwort: %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise</source>
        <translation>Die Übung der Lektion</translation>
    </message>
    <message>
        <source>Linear demand P = i - jq with i = %1 and j = %2.</source>
        <translation>Lineare Nachfrage P = i - jq mit i = %1 und j = %2.</translation>
    </message>
    <message>
        <source>Constant selling price P = %1.</source>
        <translation>Konstanter Verkaufspreis P = %1.</translation>
    </message>
    <message>
        <source>Production capacity: %1.</source>
        <translation>Produktionskapazität: %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved as &apos;%1&apos;: %2</source>
        <translation>Das Lösungsblatt konnte nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved as &apos;%1&apos;: it could not be drawn</source>
        <translation>Das Lösungsblatt konnte nicht als „%1“ gespeichert werden: Es ließ sich nicht zeichnen</translation>
    </message>
</context>
<context>
    <name>BreakEven</name>
    <message>
        <source>break-even at every quantity</source>
        <translation>Gewinnschwelle bei jeder Menge</translation>
    </message>
    <message>
        <source>break-even at q = %1</source>
        <translation>Gewinnschwelle bei q = %1</translation>
    </message>
    <message>
        <source>break-even from q = %1 to %2</source>
        <translation>Gewinnschwelle von q = %1 bis %2</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>slope = AC</source>
        <translation>Steigung = DTK</translation>
    </message>
    <message>
        <source>slope = MC</source>
        <translation>Steigung = GK</translation>
    </message>
</context>
<context>
    <name>ChartStack</name>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>
was %1 (%2)</source>
        <translation>
vorher %1 (%2)</translation>
    </message>
    <message>
        <source>average cost = slope = %1</source>
        <translation>Durchschnittskosten = Steigung = %1</translation>
    </message>
    <message>
        <source>marginal cost = slope = %1</source>
        <translation>Grenzkosten = Steigung = %1</translation>
    </message>
    <message>
        <source>profit = (price − average cost) × q = %1</source>
        <translation>Gewinn = (Preis − Durchschnittskosten) × q = %1</translation>
    </message>
    <message>
        <source>loss = (average cost − price) × q = %1</source>
        <translation>Verlust = (Durchschnittskosten − Preis) × q = %1</translation>
    </message>
    <message>
        <source>
was %1</source>
        <translation>
vorher %1</translation>
    </message>
    <message>
        <source>Fixed cost F</source>
        <translation>Fixkosten F</translation>
    </message>
    <message>
        <source>Cost of X</source>
        <translation>Kosten von X</translation>
    </message>
    <message>
        <source>Cost of Y</source>
        <translation>Kosten von Y</translation>
    </message>
    <message>
        <source>Cost of Z</source>
        <translation>Kosten von Z</translation>
    </message>
    <message>
        <source> Key points: %1.</source>
        <translation> Kennpunkte: %1.</translation>
    </message>
    <message>
        <source>%1 at q = %2</source>
        <translation>%1 bei q = %2</translation>
    </message>
    <message>
        <source>%1 along marginal cost from q = %2 to %3</source>
        <translation>%1 entlang der Grenzkosten von q = %2 bis %3</translation>
    </message>
    <message>
        <source> The short-run decision: %1.</source>
        <translation> Die kurzfristige Entscheidung: %1.</translation>
    </message>
    <message>
        <source>No quantity is marked: use Left, Right, Home and End to move the marker.</source>
        <translation>Keine Menge ist markiert: Mit Links, Rechts, Pos1 und Ende bewegen Sie die Markierung.</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>At q = %1: %2.</source>
        <translation>Bei q = %1: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 is beyond the four-decimal numbers from q = %2: its band and value are left out there.</source>
        <translation>%1 übersteigt ab q = %2 die Zahlen mit vier Dezimalstellen: Band und Wert fehlen dort.</translation>
    </message>
    <message>
        <source>shutdown price = break-even price = %1</source>
        <translation>Betriebsminimum = Betriebsoptimum = %1</translation>
    </message>
    <message>
        <source>shutdown price %1</source>
        <translation>Betriebsminimum %1</translation>
    </message>
    <message>
        <source>break-even price %1</source>
        <translation>Betriebsoptimum %1</translation>
    </message>
    <message>
        <source>S</source>
        <translation>A</translation>
    </message>
    <message>
        <source>the supply S</source>
        <translation>das Angebot A</translation>
    </message>
    <message>
        <source>
without taxes %1 (%2)</source>
        <translation>
ohne Steuern %1 (%2)</translation>
    </message>
    <message>
        <source>
without taxes %1</source>
        <translation>
ohne Steuern %1</translation>
    </message>
    <message>
        <source> The solution drawn: %1.</source>
        <translation> Die eingezeichnete Lösung: %1.</translation>
    </message>
</context>
<context>
    <name>ClassTexts</name>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>lowest average cost at q = %1: %2</source>
        <translation>niedrigste Durchschnittskosten bei q = %1: %2</translation>
    </message>
    <message>
        <source>highest profit at q = %1: %2</source>
        <translation>höchster Gewinn bei q = %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 at q = %3, %4 at q = %5</source>
        <translation>%1: %2 bei q = %3, %4 bei q = %5</translation>
    </message>
</context>
<context>
    <name>CostFailure</name>
    <message>
        <source>The number &apos;%1&apos; typed for %2 is too large to compute</source>
        <translation>Die für %2 eingegebene Zahl „%1“ ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The exponent of Z is too large to compute</source>
        <translation>Der Exponent von Z ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The slope j is too large to compute</source>
        <translation>Die Steigung j ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The cost of an input is too large to compute (at q = %1)</source>
        <translation>Die Kosten eines Produktionsfaktors sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The production capacity must be at least 1</source>
        <translation>Die Produktionskapazität muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>The price on the demand curve is too large to compute (at q = %1)</source>
        <translation>Der Preis auf der Nachfragekurve ist zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The revenue is too large to compute (at q = %1)</source>
        <translation>Der Erlös ist zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The fixed cost is too large to compute</source>
        <translation>Die Fixkosten sind zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The cost of X is too large to compute (at q = %1)</source>
        <translation>Die Kosten von X sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The exponent of Y makes the cost of Y too large to compute (at q = %1)</source>
        <translation>Der Exponent von Y macht die Kosten von Y zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The cost of Y is too large to compute (at q = %1)</source>
        <translation>Die Kosten von Y sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The total cost is too large to compute (at q = %1)</source>
        <translation>Die Gesamtkosten sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>0 cannot be raised to the negative exponent %1 of Y (at q = 0)</source>
        <translation>0 kann nicht mit dem negativen Exponenten %1 von Y potenziert werden (bei q = 0)</translation>
    </message>
    <message>
        <source>0 cannot be raised to the negative exponent %1 of Z (at q = 0)</source>
        <translation>0 kann nicht mit dem negativen Exponenten %1 von Z potenziert werden (bei q = 0)</translation>
    </message>
    <message>
        <source>The cost of X per unit is too large to compute</source>
        <translation>Die Kosten von X je Einheit sind zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The cost coefficient of Y is too large to compute</source>
        <translation>Der Kostenkoeffizient von Y ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The exponent of Y is too large to compute</source>
        <translation>Der Exponent von Y ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The cost coefficient of Z is too large to compute</source>
        <translation>Der Kostenkoeffizient von Z ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The intercept i is too large to compute</source>
        <translation>Der Achsenabschnitt i ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The constant selling price is too large to compute</source>
        <translation>Der konstante Verkaufspreis ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The marginal cost is too large to compute (at q = %1)</source>
        <translation>Die Grenzkosten sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The revenue at the constant selling price is too large to compute (at q = %1)</source>
        <translation>Der Erlös beim konstanten Verkaufspreis ist zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The profit is too large to compute (at q = %1)</source>
        <translation>Der Gewinn ist zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The marginal revenue is too large to compute (at q = %1)</source>
        <translation>Der Grenzerlös ist zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The exponent of Z makes the cost of Z too large to compute (at q = %1)</source>
        <translation>Der Exponent von Z macht die Kosten von Z zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The cost of Z is too large to compute (at q = %1)</source>
        <translation>Die Kosten von Z sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>the quantity of F</source>
        <translation>die Menge von F</translation>
    </message>
    <message>
        <source>the price of F</source>
        <translation>den Preis von F</translation>
    </message>
    <message>
        <source>the quantity of X</source>
        <translation>die Menge von X</translation>
    </message>
    <message>
        <source>the price of X</source>
        <translation>den Preis von X</translation>
    </message>
    <message>
        <source>the quantity of Y</source>
        <translation>die Menge von Y</translation>
    </message>
    <message>
        <source>the exponent of Y</source>
        <translation>den Exponenten von Y</translation>
    </message>
    <message>
        <source>the price of Y</source>
        <translation>den Preis von Y</translation>
    </message>
    <message>
        <source>the quantity of Z</source>
        <translation>die Menge von Z</translation>
    </message>
    <message>
        <source>the exponent of Z</source>
        <translation>den Exponenten von Z</translation>
    </message>
    <message>
        <source>the price of Z</source>
        <translation>den Preis von Z</translation>
    </message>
    <message>
        <source>the constant price</source>
        <translation>den konstanten Preis</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>j</source>
        <translation>j</translation>
    </message>
    <message>
        <source>The variable cost is too large to compute (at q = %1)</source>
        <translation>Die variablen Kosten sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The lump-sum tax is too large to compute</source>
        <translation>Die Pauschalsteuer ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The per-unit tax is too large to compute</source>
        <translation>Die Stücksteuer ist zu groß zum Rechnen</translation>
    </message>
    <message>
        <source>The total cost with the lump-sum tax is too large to compute (at q = %1)</source>
        <translation>Die Gesamtkosten mit der Pauschalsteuer sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The per-unit tax paid is too large to compute (at q = %1)</source>
        <translation>Die gezahlte Stücksteuer ist zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>The total cost with the per-unit tax is too large to compute (at q = %1)</source>
        <translation>Die Gesamtkosten mit der Stücksteuer sind zu groß zum Rechnen (bei q = %1)</translation>
    </message>
    <message>
        <source>the lump-sum tax</source>
        <translation>die Pauschalsteuer</translation>
    </message>
    <message>
        <source>the per-unit tax</source>
        <translation>die Stücksteuer</translation>
    </message>
</context>
<context>
    <name>FormulaCaption</name>
    <message>
        <source>Cost of using X = q*%1*%2</source>
        <translation>Kosten von X = q*%1*%2</translation>
    </message>
    <message>
        <source>Cost of using X for producing q unit of output = q*%1*%2</source>
        <translation>Kosten von X für q produzierte Einheiten = q*%1*%2</translation>
    </message>
    <message>
        <source>Cost of using Y = %1*(q^%2)*%3</source>
        <translation>Kosten von Y = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Y for producing q unit of output =%1*(q^%2)*%3</source>
        <translation>Kosten von Y für q produzierte Einheiten =%1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Y for producing q unit of output =%1*q^%2*%3</source>
        <translation>Kosten von Y für q produzierte Einheiten =%1*q^%2*%3</translation>
    </message>
    <message>
        <source>Cost of using Z = %1*(q^%2)*%3</source>
        <translation>Kosten von Z = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Z for producing q unit of output = %1*(q^%2)*%3</source>
        <translation>Kosten von Z für q produzierte Einheiten = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Z for producing q unit of output = (%1*q^%2)*%3</source>
        <translation>Kosten von Z für q produzierte Einheiten = (%1*q^%2)*%3</translation>
    </message>
    <message>
        <source>Fixed costs = %1*%2</source>
        <translation>Fixkosten = %1*%2</translation>
    </message>
    <message>
        <source>Lump-sum tax = %1</source>
        <translation>Pauschalsteuer = %1</translation>
    </message>
    <message>
        <source>Per-unit tax = q*%1</source>
        <translation>Stücksteuer = q*%1</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>The note continues on page 2.</source>
        <translation>Die Notiz geht auf Seite 2 weiter.</translation>
    </message>
    <message>
        <source>The note, continued</source>
        <translation>Die Notiz, Fortsetzung</translation>
    </message>
    <message>
        <source>The note continues on the next page.</source>
        <translation>Die Notiz geht auf der nächsten Seite weiter.</translation>
    </message>
    <message>
        <source>Part %1 of %2 across: lay the parts of the same rows side by side.</source>
        <translation>Teil %1 von %2 in der Breite: Legen Sie die Teile derselben Zeilen nebeneinander.</translation>
    </message>
    <message>
        <source>The handout could not be saved as &apos;%1&apos;: %2</source>
        <translation>Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The handout could not be saved as &apos;%1&apos;: it could not be drawn</source>
        <translation>Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden: Es ließ sich nicht zeichnen</translation>
    </message>
</context>
<context>
    <name>Inputs</name>
    <message>
        <source>Fixed amount, quantity</source>
        <translation>Fixe Menge, Menge</translation>
    </message>
    <message>
        <source>Fixed amount, price</source>
        <translation>Fixe Menge, Preis</translation>
    </message>
    <message>
        <source>Proportional amount, quantity</source>
        <translation>Proportionale Menge, Menge</translation>
    </message>
    <message>
        <source>Proportional amount, price</source>
        <translation>Proportionale Menge, Preis</translation>
    </message>
    <message>
        <source>Less than proportional amount, quantity</source>
        <translation>Unterproportionale Menge, Menge</translation>
    </message>
    <message>
        <source>Less than proportional amount, exponent</source>
        <translation>Unterproportionale Menge, Exponent</translation>
    </message>
    <message>
        <source>Less than proportional amount, price</source>
        <translation>Unterproportionale Menge, Preis</translation>
    </message>
    <message>
        <source>More than proportional amount, quantity</source>
        <translation>Überproportionale Menge, Menge</translation>
    </message>
    <message>
        <source>More than proportional amount, exponent</source>
        <translation>Überproportionale Menge, Exponent</translation>
    </message>
    <message>
        <source>More than proportional amount, price</source>
        <translation>Überproportionale Menge, Preis</translation>
    </message>
    <message>
        <source>Selling price, constant</source>
        <translation>Verkaufspreis, konstant</translation>
    </message>
    <message>
        <source>Selling price, linear, intercept i</source>
        <translation>Verkaufspreis, linear, Achsenabschnitt i</translation>
    </message>
    <message>
        <source>Selling price, linear, slope j</source>
        <translation>Verkaufspreis, linear, Steigung j</translation>
    </message>
    <message>
        <source>Taxes, lump-sum tax</source>
        <translation>Steuern, Pauschalsteuer</translation>
    </message>
    <message>
        <source>Taxes, per-unit tax</source>
        <translation>Steuern, Stücksteuer</translation>
    </message>
</context>
<context>
    <name>KeyPoints</name>
    <message>
        <source>lowest average cost</source>
        <translation>niedrigste Durchschnittskosten</translation>
    </message>
    <message>
        <source>highest profit</source>
        <translation>höchster Gewinn</translation>
    </message>
    <message>
        <source>lowest average cost at q = %1</source>
        <translation>niedrigste Durchschnittskosten bei q = %1</translation>
    </message>
    <message>
        <source>highest profit at q = %1</source>
        <translation>höchster Gewinn bei q = %1</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The part &quot;%1&quot; is missing.</source>
        <translation>Der Teil „%1“ fehlt.</translation>
    </message>
    <message>
        <source>The part &quot;%1&quot; should be %2.</source>
        <translation>Der Teil „%1“ sollte %2 sein.</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a group of named parts</source>
        <translation>eine Gruppe benannter Teile</translation>
    </message>
    <message>
        <source>The file is not a Tallivo lesson.</source>
        <translation>Die Datei ist keine Tallivo-Lektion.</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>The lesson was written by a later version of Tallivo (lesson version %1); this version reads lessons up to version %2.</source>
        <translation>Die Lektion wurde von einer neueren Version von Tallivo geschrieben (Lektionsversion %1); diese Version liest Lektionen bis Version %2.</translation>
    </message>
    <message>
        <source>&quot;constant&quot; or &quot;linear&quot;</source>
        <translation>&quot;constant&quot; oder &quot;linear&quot;</translation>
    </message>
    <message>
        <source>The capacity %1 is outside the range from 1 to %2.</source>
        <translation>Die Kapazität %1 liegt außerhalb des Bereichs von 1 bis %2.</translation>
    </message>
    <message>
        <source>a whole number or null</source>
        <translation>eine ganze Zahl oder null</translation>
    </message>
    <message>
        <source>The marker quantity %1 is outside the range from 0 to the capacity %2.</source>
        <translation>Die Menge %1 der Markierung liegt außerhalb des Bereichs von 0 bis zur Kapazität %2.</translation>
    </message>
    <message>
        <source>null or a group of the numbers &quot;low&quot; and &quot;high&quot;</source>
        <translation>null oder eine Gruppe der Zahlen &quot;low&quot; und &quot;high&quot;</translation>
    </message>
    <message>
        <source>The value axis from %1 to %2 cannot be shown: its low end must lie below its high end, and neither may be beyond a thousand million million.</source>
        <translation>Die Wertachse von %1 bis %2 kann nicht gezeigt werden: Ihr unteres Ende muss unter ihrem oberen liegen, und keines darf eine Billiarde übersteigen.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, the most a lesson may hold.</source>
        <translation>Die Datei ist größer als 1 MiB, das Höchste, was eine Lektion fassen darf.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is empty: it holds nothing but blank space.</source>
        <translation>Die Datei ist leer: Sie enthält nur Leerraum.</translation>
    </message>
    <message>
        <source>The file is not JSON text: %1 at line %2, column %3.</source>
        <translation>Die Datei ist kein JSON-Text: %1 in Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be opened. %2</source>
        <translation>Die Lektion „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a file but a device, a named pipe or a socket.</source>
        <translation>Es ist keine Datei, sondern ein Gerät, eine benannte Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;. %2</source>
        <translation>Die Lektion konnte nicht als „%1“ gespeichert werden. %2</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;. It is a folder, not a file.</source>
        <translation>Die Lektion konnte nicht als „%1“ gespeichert werden. Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Die Lektion konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>the name of a kind of question</source>
        <translation>der Name einer Art von Frage</translation>
    </message>
    <message>
        <source>the name of a cost or the profit</source>
        <translation>der Name einer Kostengröße oder des Gewinns</translation>
    </message>
    <message>
        <source>a whole number from 1 to 32,767</source>
        <translation>eine ganze Zahl von 1 bis 32,767</translation>
    </message>
    <message>
        <source>a price as typed in a field</source>
        <translation>ein Preis, wie er in ein Feld getippt wird</translation>
    </message>
    <message>
        <source>the name of an input</source>
        <translation>der Name eines Produktionsfaktors</translation>
    </message>
    <message>
        <source>a number as typed in a field</source>
        <translation>eine Zahl, wie sie in ein Feld getippt wird</translation>
    </message>
    <message numerus="yes">
        <source>a text of at most %n characters</source>
        <translation>
            <numerusform>ein Text von höchstens %n Zeichen</numerusform>
            <numerusform>ein Text von höchstens %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The note takes %n bytes in the file, more than the %1 a note may take so that a lesson always fits in 1 MiB.</source>
        <translation>
            <numerusform>Die Notiz belegt %n Byte in der Datei, mehr als die %1, die eine Notiz belegen darf, damit eine Lektion immer in 1 MiB passt.</numerusform>
            <numerusform>Die Notiz belegt %n Bytes in der Datei, mehr als die %1, die eine Notiz belegen darf, damit eine Lektion immer in 1 MiB passt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The lesson with its exercise takes %n bytes, more than the 1 MiB a lesson may hold; a shorter note leaves room for it.</source>
        <translation>
            <numerusform>Die Lektion mit ihrer Übung belegt %n Byte, mehr als das 1 MiB, das eine Lektion fassen darf; eine kürzere Notiz schafft Platz dafür.</numerusform>
            <numerusform>Die Lektion mit ihrer Übung belegt %n Bytes, mehr als das 1 MiB, das eine Lektion fassen darf; eine kürzere Notiz schafft Platz dafür.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of 1 to %n questions</source>
        <translation>
            <numerusform>eine Liste von 1 bis %n Frage</numerusform>
            <numerusform>eine Liste von 1 bis %n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>a tax as typed in a field</source>
        <translation>eine Steuer, wie sie in ein Feld getippt wird</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Tallivo</source>
        <translation>Tallivo</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>This question is not answered by typing.</source>
        <translation>Diese Frage wird nicht durch Tippen beantwortet.</translation>
    </message>
    <message>
        <source>Type a number.</source>
        <translation>Tippen Sie eine Zahl.</translation>
    </message>
    <message>
        <source>The number &quot;%1&quot; is too large.</source>
        <translation>Die Zahl „%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>Choose one of the options.</source>
        <translation>Wählen Sie eine der Möglichkeiten.</translation>
    </message>
    <message>
        <source>This question is not answered by the marker.</source>
        <translation>Diese Frage wird nicht mit der Markierung beantwortet.</translation>
    </message>
    <message>
        <source>Pin the marker at a quantity from 0 to %1.</source>
        <translation>Setzen Sie die Markierung auf eine Menge von 0 bis %1.</translation>
    </message>
    <message>
        <source>This question is not answered by the price line.</source>
        <translation>Diese Frage wird nicht mit der Preislinie beantwortet.</translation>
    </message>
    <message>
        <source>Drag the price line on the chart.</source>
        <translation>Ziehen Sie die Preislinie im Diagramm.</translation>
    </message>
    <message>
        <source>This question has no options to choose from.</source>
        <translation>Diese Frage hat keine Möglichkeiten zur Auswahl.</translation>
    </message>
    <message>
        <source>This question is done: go on to the next one.</source>
        <translation>Diese Frage ist erledigt: Weiter zur nächsten.</translation>
    </message>
    <message>
        <source>(Read as %1.)</source>
        <translation>(Gelesen als %1.)</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Not right yet. Hint: %1</source>
        <translation>Noch nicht richtig. Tipp: %1</translation>
    </message>
    <message>
        <source>Not right. The answer is %1. %2</source>
        <translation>Nicht richtig. Die Antwort ist %1. %2</translation>
    </message>
    <message>
        <source>The firm sells on the demand p = %1 - %2 q.</source>
        <translation>Das Unternehmen verkauft zur Nachfrage p = %1 - %2 q.</translation>
    </message>
    <message>
        <source>The firm sells at a constant price of %1.</source>
        <translation>Das Unternehmen verkauft zum konstanten Preis von %1.</translation>
    </message>
    <message>
        <source>The price of F rises from %1 to %2.</source>
        <translation>Der Preis von F steigt von %1 auf %2.</translation>
    </message>
    <message>
        <source>The price of F falls from %1 to %2.</source>
        <translation>Der Preis von F sinkt von %1 auf %2.</translation>
    </message>
    <message>
        <source>The price of X rises from %1 to %2.</source>
        <translation>Der Preis von X steigt von %1 auf %2.</translation>
    </message>
    <message>
        <source>The price of X falls from %1 to %2.</source>
        <translation>Der Preis von X sinkt von %1 auf %2.</translation>
    </message>
    <message>
        <source>The price of Y rises from %1 to %2.</source>
        <translation>Der Preis von Y steigt von %1 auf %2.</translation>
    </message>
    <message>
        <source>The price of Y falls from %1 to %2.</source>
        <translation>Der Preis von Y sinkt von %1 auf %2.</translation>
    </message>
    <message>
        <source>The price of Z rises from %1 to %2.</source>
        <translation>Der Preis von Z steigt von %1 auf %2.</translation>
    </message>
    <message>
        <source>The price of Z falls from %1 to %2.</source>
        <translation>Der Preis von Z sinkt von %1 auf %2.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; changes from %2 to %3.</source>
        <translation>Das Feld „%1“ ändert sich von %2 auf %3.</translation>
    </message>
    <message>
        <source>Give it as a whole number.</source>
        <translation>Geben Sie die Antwort als ganze Zahl an.</translation>
    </message>
    <message>
        <source>Give it to one decimal.</source>
        <translation>Geben Sie die Antwort auf eine Dezimalstelle an.</translation>
    </message>
    <message>
        <source>Give it to two decimals.</source>
        <translation>Geben Sie die Antwort auf zwei Dezimalstellen an.</translation>
    </message>
    <message>
        <source>Give it to %1 decimals.</source>
        <translation>Geben Sie die Antwort auf %1 Dezimalstellen an.</translation>
    </message>
    <message>
        <source>Pin the marker there or type the quantity.</source>
        <translation>Setzen Sie die Markierung dorthin oder tippen Sie die Menge.</translation>
    </message>
    <message>
        <source>Drag the price line to it or type it.</source>
        <translation>Ziehen Sie die Preislinie dorthin oder tippen Sie den Preis.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>What is the total cost at q = %1?</source>
        <translation>Wie hoch sind die Gesamtkosten bei q = %1?</translation>
    </message>
    <message>
        <source>What is the average cost at q = %1?</source>
        <translation>Wie hoch sind die Durchschnittskosten bei q = %1?</translation>
    </message>
    <message>
        <source>What is the marginal cost at q = %1?</source>
        <translation>Wie hoch sind die Grenzkosten bei q = %1?</translation>
    </message>
    <message>
        <source>What is the average variable cost at q = %1?</source>
        <translation>Wie hoch sind die durchschnittlichen variablen Kosten bei q = %1?</translation>
    </message>
    <message>
        <source>What is the average fixed cost at q = %1?</source>
        <translation>Wie hoch sind die durchschnittlichen Fixkosten bei q = %1?</translation>
    </message>
    <message>
        <source>What is the profit at q = %1?</source>
        <translation>Wie hoch ist der Gewinn bei q = %1?</translation>
    </message>
    <message>
        <source>The total cost is the fixed cost plus the cost of every variable input at that quantity.</source>
        <translation>Die Gesamtkosten sind die Fixkosten plus die Kosten jedes variablen Produktionsfaktors bei dieser Menge.</translation>
    </message>
    <message>
        <source>The average cost is the total cost divided by the quantity.</source>
        <translation>Die Durchschnittskosten sind die Gesamtkosten geteilt durch die Menge.</translation>
    </message>
    <message>
        <source>The marginal cost at q is the total cost at q less the total cost at one unit fewer.</source>
        <translation>Die Grenzkosten bei q sind die Gesamtkosten bei q minus die Gesamtkosten bei einer Einheit weniger.</translation>
    </message>
    <message>
        <source>The average variable cost is the variable cost (the total cost less the fixed cost) divided by the quantity.</source>
        <translation>Die durchschnittlichen variablen Kosten sind die variablen Kosten (Gesamtkosten minus Fixkosten) geteilt durch die Menge.</translation>
    </message>
    <message>
        <source>The average fixed cost is the fixed cost divided by the quantity.</source>
        <translation>Die durchschnittlichen Fixkosten sind die Fixkosten geteilt durch die Menge.</translation>
    </message>
    <message>
        <source>The profit is the revenue (price times quantity) less the total cost.</source>
        <translation>Der Gewinn ist der Erlös (Preis mal Menge) minus die Gesamtkosten.</translation>
    </message>
    <message>
        <source>TC = %1</source>
        <translation>K = %1</translation>
    </message>
    <message>
        <source>AC = %1</source>
        <translation>DTK = %1</translation>
    </message>
    <message>
        <source>MC = %1</source>
        <translation>GK = %1</translation>
    </message>
    <message>
        <source>AVC = %1</source>
        <translation>DVK = %1</translation>
    </message>
    <message>
        <source>AFC = %1</source>
        <translation>DFK = %1</translation>
    </message>
    <message>
        <source>Profit = %1</source>
        <translation>Gewinn = %1</translation>
    </message>
    <message>
        <source>The total cost at q = %1 is the fixed cost %2 plus the variable cost %3: %4.</source>
        <translation>Die Gesamtkosten bei q = %1 sind die Fixkosten %2 plus die variablen Kosten %3: %4.</translation>
    </message>
    <message>
        <source>The average cost at q = %1 is the total cost %2 divided by %1: %3.</source>
        <translation>Die Durchschnittskosten bei q = %1 sind die Gesamtkosten %2 geteilt durch %1: %3.</translation>
    </message>
    <message>
        <source>The marginal cost at q = %1 is the total cost there, %2, less the total cost at q = %3, %4: %5.</source>
        <translation>Die Grenzkosten bei q = %1 sind die dortigen Gesamtkosten, %2, minus die Gesamtkosten bei q = %3, %4: %5.</translation>
    </message>
    <message>
        <source>The average variable cost at q = %1 is the variable cost %2 divided by %1: %3.</source>
        <translation>Die durchschnittlichen variablen Kosten bei q = %1 sind die variablen Kosten %2 geteilt durch %1: %3.</translation>
    </message>
    <message>
        <source>The average fixed cost at q = %1 is the fixed cost %2 divided by %1: %3.</source>
        <translation>Die durchschnittlichen Fixkosten bei q = %1 sind die Fixkosten %2 geteilt durch %1: %3.</translation>
    </message>
    <message>
        <source>The profit at q = %1 is the revenue %2 less the total cost %3: %4.</source>
        <translation>Der Gewinn bei q = %1 ist der Erlös %2 minus die Gesamtkosten %3: %4.</translation>
    </message>
    <message>
        <source>At which quantity is the average variable cost lowest?</source>
        <translation>Bei welcher Menge sind die durchschnittlichen variablen Kosten am niedrigsten?</translation>
    </message>
    <message>
        <source>At which quantity is the average cost lowest?</source>
        <translation>Bei welcher Menge sind die Durchschnittskosten am niedrigsten?</translation>
    </message>
    <message>
        <source>The average variable cost falls while the marginal cost is below it and rises once the marginal cost is above it.</source>
        <translation>Die durchschnittlichen variablen Kosten sinken, solange die Grenzkosten darunter liegen, und steigen, sobald die Grenzkosten darüber liegen.</translation>
    </message>
    <message>
        <source>The average cost falls while the marginal cost is below it and rises once the marginal cost is above it.</source>
        <translation>Die Durchschnittskosten sinken, solange die Grenzkosten darunter liegen, und steigen, sobald die Grenzkosten darüber liegen.</translation>
    </message>
    <message>
        <source>The marginal cost crosses the average variable cost at its lowest point: q = %1, where it is %2.</source>
        <translation>Die Grenzkosten schneiden die durchschnittlichen variablen Kosten in deren Minimum: q = %1, wo sie %2 betragen.</translation>
    </message>
    <message>
        <source>The marginal cost crosses the average cost at its lowest point: q = %1, where it is %2.</source>
        <translation>Die Grenzkosten schneiden die Durchschnittskosten in deren Minimum: q = %1, wo sie %2 betragen.</translation>
    </message>
    <message>
        <source>lowest AVC %1</source>
        <translation>niedrigste DVK %1</translation>
    </message>
    <message>
        <source>lowest AC %1</source>
        <translation>niedrigste DTK %1</translation>
    </message>
    <message>
        <source>q = %1</source>
        <translation>q = %1</translation>
    </message>
    <message>
        <source>What is the break-even price?</source>
        <translation>Wie hoch ist der Preis im Betriebsoptimum (Gewinnschwelle)?</translation>
    </message>
    <message>
        <source>What is the shutdown price?</source>
        <translation>Wie hoch ist der Preis im Betriebsminimum?</translation>
    </message>
    <message>
        <source>What is the lowest price at which the firm produces?</source>
        <translation>Was ist der niedrigste Preis, zu dem das Unternehmen produziert?</translation>
    </message>
    <message>
        <source>The break-even price is the lowest average cost.</source>
        <translation>Der Preis im Betriebsoptimum ist das Minimum der Durchschnittskosten.</translation>
    </message>
    <message>
        <source>The shutdown price is the lowest average variable cost.</source>
        <translation>Der Preis im Betriebsminimum ist das Minimum der durchschnittlichen variablen Kosten.</translation>
    </message>
    <message>
        <source>The firm produces at any price that covers its lowest average variable cost.</source>
        <translation>Das Unternehmen produziert zu jedem Preis, der das Minimum seiner durchschnittlichen variablen Kosten deckt.</translation>
    </message>
    <message>
        <source>At the lowest average cost, %1 at q = %2, the firm just covers all its costs; above it, it makes a profit.</source>
        <translation>Beim Minimum der Durchschnittskosten, %1 bei q = %2, deckt das Unternehmen gerade alle Kosten; darüber macht es Gewinn.</translation>
    </message>
    <message>
        <source>Below the lowest average variable cost, %1 at q = %2, no quantity covers its variable cost, so the firm shuts down.</source>
        <translation>Unter dem Minimum der durchschnittlichen variablen Kosten, %1 bei q = %2, deckt keine Menge ihre variablen Kosten, also stellt das Unternehmen die Produktion ein.</translation>
    </message>
    <message>
        <source>break-even price %1</source>
        <translation>Betriebsoptimum %1</translation>
    </message>
    <message>
        <source>shutdown price %1</source>
        <translation>Betriebsminimum %1</translation>
    </message>
    <message>
        <source>What is the profit at the best quantity?</source>
        <translation>Wie hoch ist der Gewinn bei der besten Menge?</translation>
    </message>
    <message>
        <source>Which quantity earns the most profit?</source>
        <translation>Welche Menge bringt den höchsten Gewinn?</translation>
    </message>
    <message>
        <source>The profit at the best quantity is the revenue there less the total cost there.</source>
        <translation>Der Gewinn bei der besten Menge ist der dortige Erlös minus die dortigen Gesamtkosten.</translation>
    </message>
    <message>
        <source>The best quantity is where the profit is highest: the last unit whose marginal revenue covers its marginal cost.</source>
        <translation>Die beste Menge ist die mit dem höchsten Gewinn: die letzte Einheit, deren Grenzerlös ihre Grenzkosten deckt.</translation>
    </message>
    <message>
        <source>The best quantity is where the profit is highest: the last unit whose marginal cost the price covers, if the price covers the average variable cost.</source>
        <translation>Die beste Menge ist die mit dem höchsten Gewinn: die letzte Einheit, deren Grenzkosten der Preis deckt, sofern der Preis die durchschnittlichen variablen Kosten deckt.</translation>
    </message>
    <message>
        <source>No quantity covers its variable cost: the firm does best to produce nothing and lose its fixed cost, %1.</source>
        <translation>Keine Menge deckt ihre variablen Kosten: Am besten produziert das Unternehmen nichts und verliert seine Fixkosten, %1.</translation>
    </message>
    <message>
        <source>The profit is highest at q = %1: %2.</source>
        <translation>Der Gewinn ist bei q = %1 am höchsten: %2.</translation>
    </message>
    <message>
        <source>highest profit %1</source>
        <translation>höchster Gewinn %1</translation>
    </message>
    <message>
        <source>price %1</source>
        <translation>Preis %1</translation>
    </message>
    <message>
        <source>Produce at a profit</source>
        <translation>Mit Gewinn produzieren</translation>
    </message>
    <message>
        <source>Produce at a loss</source>
        <translation>Mit Verlust produzieren</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Produktion einstellen</translation>
    </message>
    <message>
        <source>What does the firm do?</source>
        <translation>Was tut das Unternehmen?</translation>
    </message>
    <message>
        <source>Compare the price with the shutdown price (the lowest average variable cost) and the break-even price (the lowest average cost).</source>
        <translation>Vergleichen Sie den Preis mit dem Betriebsminimum (dem Minimum der durchschnittlichen variablen Kosten) und dem Betriebsoptimum (dem Minimum der Durchschnittskosten).</translation>
    </message>
    <message>
        <source>The price %1 is above the break-even price %2: the firm makes a profit.</source>
        <translation>Der Preis %1 liegt über dem Betriebsoptimum %2: Das Unternehmen macht Gewinn.</translation>
    </message>
    <message>
        <source>The price %1 lies between the shutdown price %2 and the break-even price %3: the firm produces at a loss smaller than its fixed cost.</source>
        <translation>Der Preis %1 liegt zwischen dem Betriebsminimum %2 und dem Betriebsoptimum %3: Das Unternehmen produziert mit einem Verlust, der kleiner ist als seine Fixkosten.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price %2: the firm loses least by shutting down.</source>
        <translation>Der Preis %1 liegt unter dem Betriebsminimum %2: Das Unternehmen verliert am wenigsten, wenn es die Produktion einstellt.</translation>
    </message>
    <message>
        <source>It rises</source>
        <translation>Sie steigt</translation>
    </message>
    <message>
        <source>It falls</source>
        <translation>Sie sinkt</translation>
    </message>
    <message>
        <source>It stays the same</source>
        <translation>Sie bleibt gleich</translation>
    </message>
    <message>
        <source>What does the best quantity do?</source>
        <translation>Was geschieht mit der besten Menge?</translation>
    </message>
    <message>
        <source>The best quantity follows the marginal cost: ask whether the change moves the marginal cost.</source>
        <translation>Die beste Menge folgt den Grenzkosten: Fragen Sie, ob die Änderung die Grenzkosten verschiebt.</translation>
    </message>
    <message>
        <source>The marginal cost up to the best quantity stays on the same side of the price, so the best quantity stays at q = %1.</source>
        <translation>Die Grenzkosten bis zur besten Menge bleiben auf derselben Seite des Preises, also bleibt die beste Menge bei q = %1.</translation>
    </message>
    <message>
        <source>The change moves the marginal cost, and with it the best quantity from q = %1 to q = %2.</source>
        <translation>Die Änderung verschiebt die Grenzkosten und mit ihnen die beste Menge von q = %1 auf q = %2.</translation>
    </message>
    <message>
        <source>before q = %1</source>
        <translation>vorher q = %1</translation>
    </message>
    <message>
        <source>after q = %1</source>
        <translation>nachher q = %1</translation>
    </message>
    <message>
        <source>By how much does the marginal cost at q = %1 change?</source>
        <translation>Um wie viel ändern sich die Grenzkosten bei q = %1?</translation>
    </message>
    <message>
        <source>Type a fall as a negative number.</source>
        <translation>Tippen Sie eine Abnahme als negative Zahl.</translation>
    </message>
    <message>
        <source>Only the costs that vary with the quantity move the marginal cost: take the marginal cost at q before and after.</source>
        <translation>Nur die Kosten, die sich mit der Menge ändern, verschieben die Grenzkosten: Nehmen Sie die Grenzkosten bei q vorher und nachher.</translation>
    </message>
    <message>
        <source>The marginal cost at q = %1 goes from %2 to %3: it changes by %4.</source>
        <translation>Die Grenzkosten bei q = %1 gehen von %2 auf %3: Sie ändern sich um %4.</translation>
    </message>
    <message>
        <source>MC before %1</source>
        <translation>GK vorher %1</translation>
    </message>
    <message>
        <source>MC after %1</source>
        <translation>GK nachher %1</translation>
    </message>
    <message>
        <source>At a price of %1, what quantity does the firm supply?</source>
        <translation>Welche Menge bietet das Unternehmen zum Preis von %1 an?</translation>
    </message>
    <message>
        <source>The firm supplies where the price meets the marginal cost, as long as the price covers the lowest average variable cost; below that, nothing.</source>
        <translation>Das Unternehmen bietet dort an, wo der Preis die Grenzkosten trifft, solange der Preis das Minimum der durchschnittlichen variablen Kosten deckt; darunter nichts.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price %2: the firm supplies nothing.</source>
        <translation>Der Preis %1 liegt unter dem Betriebsminimum %2: Das Unternehmen bietet nichts an.</translation>
    </message>
    <message>
        <source>The price %1 is at least the shutdown price %2, and the marginal cost meets it at q = %3.</source>
        <translation>Der Preis %1 erreicht mindestens das Betriebsminimum %2, und die Grenzkosten treffen ihn bei q = %3.</translation>
    </message>
    <message>
        <source>supplied q = %1</source>
        <translation>angeboten q = %1</translation>
    </message>
    <message>
        <source>An exercise needs a capacity of at least 2.</source>
        <translation>Eine Übung braucht eine Kapazität von mindestens 2.</translation>
    </message>
    <message>
        <source>The quantity %1 of a question is outside the range from 1 to the capacity %2.</source>
        <translation>Die Menge %1 einer Frage liegt außerhalb des Bereichs von 1 bis zur Kapazität %2.</translation>
    </message>
    <message>
        <source>A question of what the firm does at a price needs its price.</source>
        <translation>Eine Frage, was das Unternehmen bei einem Preis tut, braucht diesen Preis.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; of a question is not a price.</source>
        <translation>Der Preis „%1“ einer Frage ist kein Preis.</translation>
    </message>
    <message>
        <source>The new text &quot;%1&quot; of a question&apos;s change is not a number.</source>
        <translation>Der neue Text „%1“ der Änderung einer Frage ist keine Zahl.</translation>
    </message>
    <message>
        <source>The code %1 is not one this version of Tallivo makes.</source>
        <translation>Den Code %1 erzeugt diese Version von Tallivo nicht.</translation>
    </message>
    <message>
        <source>No firm fit for a class came from the code %1.</source>
        <translation>Aus dem Code %1 ergab sich kein für den Unterricht geeignetes Unternehmen.</translation>
    </message>
    <message>
        <source>By how much does the shutdown price rise with a per-unit tax of %1?</source>
        <translation>Um wie viel steigt das Betriebsminimum bei einer Stücksteuer von %1?</translation>
    </message>
    <message>
        <source>A per-unit tax is paid on every unit: it adds the same amount to the average variable cost at every quantity.</source>
        <translation>Eine Stücksteuer wird auf jede Einheit gezahlt: Sie erhöht die durchschnittlichen variablen Kosten bei jeder Menge um denselben Betrag.</translation>
    </message>
    <message>
        <source>The lowest average variable cost goes from %1 at q = %2 to %3 at q = %4: the shutdown price rises by %5, the tax.</source>
        <translation>Das Minimum der durchschnittlichen variablen Kosten geht von %1 bei q = %2 auf %3 bei q = %4: Das Betriebsminimum steigt um %5, die Steuer.</translation>
    </message>
    <message>
        <source>with the tax %1</source>
        <translation>mit der Steuer %1</translation>
    </message>
    <message>
        <source>Yes, it changes</source>
        <translation>Ja, sie ändert sich</translation>
    </message>
    <message>
        <source>No, it stays the same</source>
        <translation>Nein, sie bleibt gleich</translation>
    </message>
    <message>
        <source>Does a lump-sum tax of %1 change the best quantity?</source>
        <translation>Ändert eine Pauschalsteuer von %1 die beste Menge?</translation>
    </message>
    <message>
        <source>A lump-sum tax is paid whatever the quantity: ask whether it changes the marginal cost.</source>
        <translation>Eine Pauschalsteuer wird unabhängig von der Menge gezahlt: Fragen Sie, ob sie die Grenzkosten ändert.</translation>
    </message>
    <message>
        <source>A lump-sum tax of %1 is a fixed cost: the marginal cost does not move, so the best quantity stays at q = %2, and the profit there falls from %3 to %4.</source>
        <translation>Eine Pauschalsteuer von %1 gehört zu den Fixkosten: Die Grenzkosten verschieben sich nicht, also bleibt die beste Menge bei q = %2, und der Gewinn dort sinkt von %3 auf %4.</translation>
    </message>
    <message>
        <source>With a lump-sum tax of %1 the best quantity goes from q = %2 to q = %3.</source>
        <translation>Mit einer Pauschalsteuer von %1 geht die beste Menge von q = %2 auf q = %3.</translation>
    </message>
    <message>
        <source>profit %1</source>
        <translation>Gewinn %1</translation>
    </message>
    <message>
        <source>The tax &quot;%1&quot; of a question is not a number.</source>
        <translation>Die Steuer „%1“ einer Frage ist keine Zahl.</translation>
    </message>
    <message>
        <source>The tax &quot;%1&quot; of a question is too large to compute.</source>
        <translation>Die Steuer „%1“ einer Frage ist zu groß zum Rechnen.</translation>
    </message>
</context>
<context>
    <name>PracticeCode</name>
    <message>
        <source>A code has 6 characters; &quot;%1&quot; has %2.</source>
        <translation>Ein Code hat 6 Zeichen; „%1“ hat %2.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; at place %2 is not in a code. Codes use the digits 2 to 9 and the letters A to Z without I, L and O.</source>
        <translation>Das Zeichen „%1“ an Stelle %2 kommt in keinem Code vor. Codes verwenden die Ziffern 2 bis 9 und die Buchstaben A bis Z ohne I, L und O.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is not a code: a character is mistyped or two are swapped.</source>
        <translation>„%1“ ist kein Code: Ein Zeichen ist falsch getippt oder zwei sind vertauscht.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is for a later version of Tallivo (exercise version %2); this version makes exercises up to version %3.</source>
        <translation>Der Code „%1“ ist für eine neuere Version von Tallivo (Übungsversion %2); diese Version erzeugt Übungen bis Version %3.</translation>
    </message>
    <message>
        <source>Type at least one code.</source>
        <translation>Tippen Sie mindestens einen Code.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot;, number %2 in the list, cannot be used. %3</source>
        <translation>Der Code „%1“, Nummer %2 der Liste, kann nicht verwendet werden. %3</translation>
    </message>
</context>
<context>
    <name>PracticeResult</name>
    <message>
        <source>The part &quot;%1&quot; should be %2.</source>
        <translation>Der Teil „%1“ sollte %2 sein.</translation>
    </message>
    <message>
        <source>a typed text, a marker quantity, a dragged price with its axis or an option</source>
        <translation>ein getippter Text, eine Menge der Markierung, ein gezogener Preis mit seiner Achse oder eine Möglichkeit</translation>
    </message>
    <message>
        <source>The file is larger than 256 KiB, the most a result may hold.</source>
        <translation>Die Datei ist größer als 256 KiB, das Höchste, was ein Ergebnis fassen darf.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not JSON text: %1.</source>
        <translation>Die Datei ist kein JSON-Text: %1.</translation>
    </message>
    <message>
        <source>The file is not a Tallivo practice result.</source>
        <translation>Die Datei ist kein Tallivo-Übungsergebnis.</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>The result was written by a later version of Tallivo.</source>
        <translation>Das Ergebnis wurde von einer neueren Version von Tallivo geschrieben.</translation>
    </message>
    <message>
        <source>The generator version does not match the code&apos;s.</source>
        <translation>Die Generatorversion passt nicht zu der des Codes.</translation>
    </message>
    <message>
        <source>a whole number from 0</source>
        <translation>eine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>a list of questions</source>
        <translation>eine Liste von Fragen</translation>
    </message>
    <message>
        <source>a group of &quot;solutionAsked&quot; and at most two &quot;tries&quot;</source>
        <translation>eine Gruppe aus &quot;solutionAsked&quot; und höchstens zwei &quot;tries&quot;</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. It is not a file.</source>
        <translation>Das Ergebnis „%1“ kann nicht geöffnet werden. Es ist keine Datei.</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. %2.</source>
        <translation>Das Ergebnis „%1“ kann nicht geöffnet werden. %2.</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. %2</source>
        <translation>Das Ergebnis „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>The result could not be saved as &quot;%1&quot;. It is a folder, not a file.</source>
        <translation>Das Ergebnis konnte nicht als „%1“ gespeichert werden. Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The result could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Das Ergebnis konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>a text of at most %n characters</source>
        <translation>
            <numerusform>ein Text von höchstens %n Zeichen</numerusform>
            <numerusform>ein Text von höchstens %n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>TC</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>total cost %1</source>
        <translation>Gesamtkosten %1</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>DTK</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Durchschnittskosten</translation>
    </message>
    <message>
        <source>average cost %1</source>
        <translation>Durchschnittskosten %1</translation>
    </message>
    <message>
        <source>AVC</source>
        <translation>DVK</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Durchschnittliche variable Kosten</translation>
    </message>
    <message>
        <source>average variable cost %1</source>
        <translation>durchschnittliche variable Kosten %1</translation>
    </message>
    <message>
        <source>AFC</source>
        <translation>DFK</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Durchschnittliche Fixkosten</translation>
    </message>
    <message>
        <source>average fixed cost %1</source>
        <translation>durchschnittliche Fixkosten %1</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>GK</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Grenzkosten</translation>
    </message>
    <message>
        <source>marginal cost %1</source>
        <translation>Grenzkosten %1</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>price %1</source>
        <translation>Preis %1</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>GE</translation>
    </message>
    <message>
        <source>Marginal revenue</source>
        <translation>Grenzerlös</translation>
    </message>
    <message>
        <source>marginal revenue %1</source>
        <translation>Grenzerlös %1</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>profit %1</source>
        <translation>Gewinn %1</translation>
    </message>
</context>
<context>
    <name>ShortRunVerdict</name>
    <message>
        <source>Best quantity: q = %1, with a profit of %2.</source>
        <translation>Beste Menge: q = %1, mit einem Gewinn von %2.</translation>
    </message>
    <message>
        <source>Best quantity: q = %1, with neither profit nor loss.</source>
        <translation>Beste Menge: q = %1, ohne Gewinn und ohne Verlust.</translation>
    </message>
    <message>
        <source>Best quantity: q = %1, with a loss of %2.</source>
        <translation>Beste Menge: q = %1, mit einem Verlust von %2.</translation>
    </message>
    <message>
        <source>With no fixed cost, the shutdown price equals the break-even price: %1 at q = %2.</source>
        <translation>Ohne Fixkosten fällt das Betriebsminimum mit dem Betriebsoptimum zusammen: %1 bei q = %2.</translation>
    </message>
    <message>
        <source>Shutdown price (lowest average variable cost): %1 at q = %2. Break-even price (lowest average cost): %3 at q = %4.</source>
        <translation>Betriebsminimum (niedrigste durchschnittliche variable Kosten): %1 bei q = %2. Betriebsoptimum (niedrigste Durchschnittskosten): %3 bei q = %4.</translation>
    </message>
    <message>
        <source>The price %1 equals the break-even price: the firm just covers its costs.</source>
        <translation>Der Preis %1 entspricht dem Betriebsoptimum: Das Unternehmen deckt gerade seine Kosten.</translation>
    </message>
    <message>
        <source>The price %1 is within the table&apos;s rounding of the break-even price %2: at q = %3 the revenue, rounded to four decimals, equals the total cost, so the firm just covers its costs.</source>
        <translation>Der Preis %1 liegt innerhalb der Rundung der Tabelle beim Betriebsoptimum %2: Bei q = %3 entspricht der auf vier Dezimalstellen gerundete Erlös den Gesamtkosten, also deckt das Unternehmen gerade seine Kosten.</translation>
    </message>
    <message>
        <source>The price %1 is above the break-even price: the firm makes a profit.</source>
        <translation>Der Preis %1 liegt über dem Betriebsoptimum: Das Unternehmen macht Gewinn.</translation>
    </message>
    <message>
        <source>The price %1 is between the shutdown price and the break-even price: the firm makes a loss smaller than its fixed cost of %2, so it keeps producing in the short run.</source>
        <translation>Der Preis %1 liegt zwischen Betriebsminimum und Betriebsoptimum: Das Unternehmen macht einen Verlust, der kleiner ist als seine Fixkosten von %2, also produziert es kurzfristig weiter.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and as its fixed cost is negative, that leaves it a profit of %2.</source>
        <translation>Der Preis %1 liegt unter dem Betriebsminimum: Das Unternehmen stellt die Produktion ein (q = 0), und da seine Fixkosten negativ sind, bleibt ihm ein Gewinn von %2.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and as it has no fixed cost, it makes neither profit nor loss.</source>
        <translation>Der Preis %1 liegt unter dem Betriebsminimum: Das Unternehmen stellt die Produktion ein (q = 0), und da es keine Fixkosten hat, macht es weder Gewinn noch Verlust.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and its loss is the fixed cost of %2.</source>
        <translation>Der Preis %1 liegt unter dem Betriebsminimum: Das Unternehmen stellt die Produktion ein (q = 0), und sein Verlust sind die Fixkosten von %2.</translation>
    </message>
    <message>
        <source>The price %1 is at the shutdown price: producing q = %2 earns the same profit of %3 as shutting down does, and the firm is indifferent.</source>
        <translation>Der Preis %1 liegt im Betriebsminimum: Die Produktion von q = %2 bringt denselben Gewinn von %3 wie die Einstellung, und dem Unternehmen ist beides gleich.</translation>
    </message>
    <message>
        <source>The price %1 equals the shutdown price: producing q = %2 loses exactly the fixed cost of %3, as shutting down does.</source>
        <translation>Der Preis %1 entspricht dem Betriebsminimum: Bei der Produktion von q = %2 gehen genau die Fixkosten von %3 verloren, wie bei der Einstellung.</translation>
    </message>
    <message>
        <source>The price %1 is within the table&apos;s rounding of the shutdown price %2: at q = %3 the revenue, rounded to four decimals, equals the variable cost, so producing loses exactly the fixed cost of %4, as shutting down does, and the firm is indifferent.</source>
        <translation>Der Preis %1 liegt innerhalb der Rundung der Tabelle beim Betriebsminimum %2: Bei q = %3 entspricht der auf vier Dezimalstellen gerundete Erlös den variablen Kosten, also gehen bei der Produktion genau die Fixkosten von %4 verloren, wie bei der Einstellung, und dem Unternehmen ist beides gleich.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and as its fixed cost is negative, that leaves it a profit of %1.</source>
        <translation>Bei keiner Menge liegt der Preis über den dortigen durchschnittlichen variablen Kosten: Das Unternehmen stellt die Produktion ein, und da seine Fixkosten negativ sind, bleibt ihm ein Gewinn von %1.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and as it has no fixed cost, it makes neither profit nor loss.</source>
        <translation>Bei keiner Menge liegt der Preis über den dortigen durchschnittlichen variablen Kosten: Das Unternehmen stellt die Produktion ein, und da es keine Fixkosten hat, macht es weder Gewinn noch Verlust.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and its loss is the fixed cost of %1.</source>
        <translation>Bei keiner Menge liegt der Preis über den dortigen durchschnittlichen variablen Kosten: Das Unternehmen stellt die Produktion ein, und sein Verlust sind die Fixkosten von %1.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 is above the average cost %3: the firm makes a profit.</source>
        <translation>Bei q = %1 liegt der Preis %2 über den Durchschnittskosten %3: Das Unternehmen macht Gewinn.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 equals the average cost: the firm just covers its costs.</source>
        <translation>Bei q = %1 entspricht der Preis %2 den Durchschnittskosten: Das Unternehmen deckt gerade seine Kosten.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 is below the average cost %3 but above the average variable cost %4: the firm makes a loss smaller than its fixed cost of %5, so it keeps producing in the short run.</source>
        <translation>Bei q = %1 liegt der Preis %2 unter den Durchschnittskosten %3, aber über den durchschnittlichen variablen Kosten %4: Das Unternehmen macht einen Verlust, der kleiner ist als seine Fixkosten von %5, also produziert es kurzfristig weiter.</translation>
    </message>
    <message>
        <source>the break-even price goes from %1 to %2</source>
        <translation>das Betriebsoptimum geht von %1 auf %2</translation>
    </message>
    <message>
        <source>the break-even price stays at %1</source>
        <translation>das Betriebsoptimum bleibt bei %1</translation>
    </message>
    <message>
        <source>the shutdown price goes from %1 to %2</source>
        <translation>das Betriebsminimum geht von %1 auf %2</translation>
    </message>
    <message>
        <source>the shutdown price stays at %1</source>
        <translation>das Betriebsminimum bleibt bei %1</translation>
    </message>
    <message>
        <source>With the taxes, %1 and %2.</source>
        <translation>Mit den Steuern: %1 und %2.</translation>
    </message>
    <message>
        <source>the best quantity stays at q = %1</source>
        <translation>die beste Menge bleibt bei q = %1</translation>
    </message>
    <message>
        <source>the best quantity goes from q = %1 to q = %2</source>
        <translation>die beste Menge geht von q = %1 auf q = %2</translation>
    </message>
    <message>
        <source>With the taxes, %1, %2 and %3; the tax paid at the best quantity is %4 − %5 × %6 = %7.</source>
        <translation>Mit den Steuern: %1, %2 und %3; die bei der besten Menge gezahlte Steuer beträgt %4 − %5 × %6 = %7.</translation>
    </message>
    <message>
        <source>With the taxes, %1, %2 and %3; the tax paid at the best quantity is %4 + %5 × %6 = %7.</source>
        <translation>Mit den Steuern: %1, %2 und %3; die bei der besten Menge gezahlte Steuer beträgt %4 + %5 × %6 = %7.</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Durchschnittskosten</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Durchschnittliche variable Kosten</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Durchschnittliche Fixkosten</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Grenzkosten</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Marginal revenue</source>
        <translation>Grenzerlös</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>Total cost without taxes</source>
        <translation>Gesamtkosten ohne Steuern</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Gezahlte Steuer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cost analysis for microeconomics classes.</source>
        <translation>Kostenanalyse für den Unterricht in Mikroökonomie.</translation>
    </message>
    <message>
        <source>A lesson (.tallivo) to open in the main window.</source>
        <translation>Eine Lektion (.tallivo), die im Hauptfenster geöffnet wird.</translation>
    </message>
    <message numerus="yes">
        <source>%1: one lesson opens at a time, and %n were given.</source>
        <translation>
            <numerusform>%1: Es öffnet sich nur eine Lektion auf einmal, und %n wurde angegeben.</numerusform>
            <numerusform>%1: Es öffnet sich nur eine Lektion auf einmal, und %n wurden angegeben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::AnswerSheetDialog</name>
    <message>
        <source>Answer sheet</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>The answer sheet lists, for each exercise, its code, the firm&apos;s inputs and every answer. Write it for:</source>
        <translation>Das Lösungsblatt nennt für jede Übung ihren Code, die Angaben zum Unternehmen und jede Antwort. Erstellen Sie es für:</translation>
    </message>
    <message>
        <source>A &amp;class: %1 codes from a class word</source>
        <translation>Eine &amp;Klasse: %1 Codes aus einem Klassenwort</translation>
    </message>
    <message>
        <source>such as 7b maths</source>
        <translation>etwa 7b Mathe</translation>
    </message>
    <message>
        <source>Class word</source>
        <translation>Klassenwort</translation>
    </message>
    <message>
        <source>The same word gives the same codes on any computer: hand out one code to each student and keep the word.</source>
        <translation>Dasselbe Wort ergibt auf jedem Computer dieselben Codes: Geben Sie jedem Schüler einen Code und bewahren Sie das Wort auf.</translation>
    </message>
    <message>
        <source>&amp;Typed codes, one a line or separated by blanks or commas</source>
        <translation>&amp;Getippte Codes, einer je Zeile oder durch Leerzeichen oder Kommas getrennt</translation>
    </message>
    <message>
        <source>Typed codes</source>
        <translation>Getippte Codes</translation>
    </message>
    <message>
        <source>The open &amp;lesson&apos;s exercise</source>
        <translation>Die Übung der offenen &amp;Lektion</translation>
    </message>
    <message>
        <source>The open lesson has no exercise: Practice, Exercise of the lesson… gives it one.</source>
        <translation>Die offene Lektion hat keine Übung: Üben, Übung der Lektion… gibt ihr eine.</translation>
    </message>
    <message>
        <source>&amp;Write the PDF…</source>
        <translation>PDF &amp;erstellen…</translation>
    </message>
    <message>
        <source>Type a class word, such as the class&apos;s name: the codes are made from it.</source>
        <translation>Tippen Sie ein Klassenwort, etwa den Namen der Klasse: Die Codes werden daraus gebildet.</translation>
    </message>
</context>
<context>
    <name>tallivo::ChartStack</name>
    <message>
        <source>Demand curve (blue), average (red) and marginal costs (green), marginal revenue (yellow)</source>
        <translation>Nachfragekurve (blau), Durchschnittskosten (rot) und Grenzkosten (grün), Grenzerlös (gelb)</translation>
    </message>
    <message>
        <source>Demand curve (blue), average (red) and marginal costs (green)</source>
        <translation>Nachfragekurve (blau), Durchschnittskosten (rot) und Grenzkosten (grün)</translation>
    </message>
    <message>
        <source>Average (red) and marginal costs (green), marginal revenue (yellow)</source>
        <translation>Durchschnittskosten (rot) und Grenzkosten (grün), Grenzerlös (gelb)</translation>
    </message>
    <message>
        <source>Average costs (red) and marginal costs (green)</source>
        <translation>Durchschnittskosten (rot) und Grenzkosten (grün)</translation>
    </message>
    <message>
        <source>%1, average variable (purple) and average fixed costs (brown)</source>
        <translation>%1, durchschnittliche variable Kosten (violett) und durchschnittliche Fixkosten (braun)</translation>
    </message>
    <message>
        <source>Total costs</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Profits</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>Dashed lines: the calculation before this one.</source>
        <translation>Gestrichelte Linien: die vorige Berechnung.</translation>
    </message>
    <message>
        <source>&amp;Copy table</source>
        <translation>&amp;Tabelle kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;picture</source>
        <translation>&amp;Bild kopieren</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with the previous calculation</source>
        <translation>&amp;Mit der vorigen Berechnung vergleichen</translation>
    </message>
    <message>
        <source>Show the cost of each &amp;input</source>
        <translation>Kosten jedes &amp;Einsatzfaktors zeigen</translation>
    </message>
    <message>
        <source>Show &amp;AVC and AFC</source>
        <translation>&amp;DVK und DFK zeigen</translation>
    </message>
    <message>
        <source>Show the short-run &amp;decision</source>
        <translation>&amp;Kurzfristige Entscheidung zeigen</translation>
    </message>
    <message>
        <source>Not labelled for want of room: %1.</source>
        <translation>Aus Platzmangel nicht beschriftet: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>
was %1 (%2)</source>
        <translation>
vorher %1 (%2)</translation>
    </message>
    <message>
        <source>Not drawn for want of room: %1.</source>
        <translation>Aus Platzmangel nicht gezeichnet: %1.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>tallivo-charts.png</source>
        <translation>tallivo-diagramme.png</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Bilder (*.png *.svg)</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG or SVG: end the name &apos;%1&apos; with .png or .svg.</source>
        <translation>Bilder werden als PNG oder SVG gespeichert: Beenden Sie den Namen „%1“ mit .png oder .svg.</translation>
    </message>
    <message>
        <source>Tallivo charts</source>
        <translation>Tallivo-Diagramme</translation>
    </message>
    <message>
        <source>The picture could not be saved as &apos;%1&apos;: %2</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Dashed lines: the firm without the taxes.</source>
        <translation>Gestrichelte Linien: das Unternehmen ohne die Steuern.</translation>
    </message>
</context>
<context>
    <name>tallivo::CodeDialog</name>
    <message>
        <source>Enter a code</source>
        <translation>Code eingeben</translation>
    </message>
    <message>
        <source>The &amp;code of the exercise, six symbols:</source>
        <translation>Der &amp;Code der Übung, sechs Zeichen:</translation>
    </message>
    <message>
        <source>Code of the exercise</source>
        <translation>Code der Übung</translation>
    </message>
</context>
<context>
    <name>tallivo::CostTableView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>tallivo::Form1</name>
    <message>
        <source>Tallivo analysis</source>
        <translation>Tallivo-Analyse</translation>
    </message>
    <message>
        <source>Production factor</source>
        <translation>Produktionsfaktor</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Fixe Menge</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Variable costs</source>
        <translation>Variable Kosten</translation>
    </message>
    <message>
        <source>Proportional amount</source>
        <translation>Proportionale Menge</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Less than proportional amount</source>
        <translation>Unterproportionale Menge</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>More than proportional amount</source>
        <translation>Überproportionale Menge</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Calculate and draw graphs</source>
        <translation>Berechnen und Diagramme zeichnen</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Linear P = i - jq</source>
        <translation>Linear P = i - jq</translation>
    </message>
    <message>
        <source>i =</source>
        <translation>i =</translation>
    </message>
    <message>
        <source>j =</source>
        <translation>j =</translation>
    </message>
    <message>
        <source>Show marginal revenue</source>
        <translation>Grenzerlös zeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Lesson &amp;note…</source>
        <translation>Lektions&amp;notiz…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Als PDF e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Parametres</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source>&amp;Production capacity</source>
        <translation>&amp;Produktionskapazität</translation>
    </message>
    <message>
        <source>&amp;Redraw while editing</source>
        <translation>&amp;Beim Bearbeiten neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;Issues</source>
        <translation>&amp;Themen</translation>
    </message>
    <message>
        <source>&amp;Demand curve and profit levels</source>
        <translation>&amp;Nachfragekurve und Gewinn</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>&amp;Fixed costs only</source>
        <translation>&amp;Nur Fixkosten</translation>
    </message>
    <message>
        <source>&amp;Proportionally growing variable costs only</source>
        <translation>Nur &amp;proportional wachsende variable Kosten</translation>
    </message>
    <message>
        <source>&amp;The normal situation: fixed and variable costs </source>
        <translation>&amp;Der Normalfall: fixe und variable Kosten </translation>
    </message>
    <message>
        <source>&amp;Economies of scale</source>
        <translation>&amp;Größenvorteile</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Fit the value axes</source>
        <translation>Wert&amp;achsen einpassen</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Präsentation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Symbols in formulae</source>
        <translation>&amp;Symbole in Formeln</translation>
    </message>
    <message>
        <source>&amp;Glossary</source>
        <translation>&amp;Glossar</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Tallivo</source>
        <translation>Tallivo</translation>
    </message>
    <message>
        <source>Maximum production</source>
        <translation>Maximale Produktionsmenge</translation>
    </message>
    <message>
        <source>Economies of scale are caracterized by a lower-than-1 power exponent (e.g. 0.2), making costs growing less than proportionally with respect to production level (q).</source>
        <translation>Größenvorteile zeigen sich in einem Exponenten kleiner als 1 (z. B. 0.2): Die Kosten wachsen dann weniger als proportional zur Produktionsmenge (q).</translation>
    </message>
    <message>
        <source>A * (asterisk)  is used as a multiplication symbol. A ^ stands for power elevation. This means that economies of scale are caracterized by a lower-than-1 power exponent, making costs growing less than proportionally with respect to production level (q).</source>
        <translation>Ein * (Sternchen) steht für die Multiplikation, ein ^ für das Potenzieren. Größenvorteile zeigen sich also in einem Exponenten kleiner als 1: Die Kosten wachsen dann weniger als proportional zur Produktionsmenge (q).</translation>
    </message>
    <message>
        <source>You can find a glossary about costs and many other economic concepts at the Velmorant: %1</source>
        <translation>Ein Glossar zu den Kosten und vielen anderen Begriffen der Wirtschaftslehre finden Sie bei Velmorant: %1</translation>
    </message>
    <message>
        <source>Tallivo is software about costs analysis, used in microeconomics classes: it draws the total, average and marginal costs of a firm, with its demand, marginal revenue and profit, from the inputs that the student chooses.</source>
        <translation>Tallivo ist ein Programm zur Kostenanalyse für den Unterricht in Mikroökonomie: Es zeichnet die Gesamt-, Durchschnitts- und Grenzkosten eines Unternehmens mit seiner Nachfrage, seinem Grenzerlös und seinem Gewinn aus den Produktionsfaktoren, die die Schülerinnen und Schüler wählen.</translation>
    </message>
    <message>
        <source>Tallivo speaks %1 from its next start.</source>
        <translation>Tallivo spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>No selling price: costs only.</source>
        <translation>Kein Verkaufspreis: nur Kosten.</translation>
    </message>
    <message>
        <source>Constant selling price P = %1.</source>
        <translation>Konstanter Verkaufspreis P = %1.</translation>
    </message>
    <message>
        <source>Linear demand P = i - jq with i = %1 and j = %2.</source>
        <translation>Lineare Nachfrage P = i - jq mit i = %1 und j = %2.</translation>
    </message>
    <message>
        <source>The marginal revenue is shown.</source>
        <translation>Der Grenzerlös wird gezeigt.</translation>
    </message>
    <message>
        <source>Production capacity: %1.</source>
        <translation>Produktionskapazität: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The table: every quantity from 0 to %1</source>
        <translation>Die Tabelle: jede Menge von 0 bis %1</translation>
    </message>
    <message numerus="yes">
        <source>The table: %n evenly spaced quantities from 0 to %1, and the quantities of the key points</source>
        <translation>
            <numerusform>Die Tabelle: %n gleichmäßig verteilte Menge von 0 bis %1 und die Mengen der Kennpunkte</numerusform>
            <numerusform>Die Tabelle: %n gleichmäßig verteilte Mengen von 0 bis %1 und die Mengen der Kennpunkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Print handout</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Export handout as PDF</source>
        <translation>Arbeitsblatt als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>handout.pdf</source>
        <translation>arbeitsblatt.pdf</translation>
    </message>
    <message>
        <source>Tallivo lessons (*.tallivo)</source>
        <translation>Tallivo-Lektionen (*.tallivo)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1[*] - Tallivo analysis</source>
        <translation>%1[*] - Tallivo-Analyse</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved.</source>
        <translation>Die Lektion „%1“ hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation>Vor dem Fortfahren speichern?</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; is no longer there, so it is taken off the recent lessons.</source>
        <translation>Die Lektion „%1“ ist nicht mehr vorhanden und wird aus den zuletzt geöffneten Lektionen entfernt.</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>Lektion speichern unter</translation>
    </message>
    <message>
        <source>lesson.tallivo</source>
        <translation>lektion.tallivo</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Lump-sum tax</source>
        <translation>Pauschalsteuer</translation>
    </message>
    <message>
        <source>Per-unit tax</source>
        <translation>Stücksteuer</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>The table of the calculation</source>
        <translation>Die Tabelle der Berechnung</translation>
    </message>
    <message>
        <source>&amp;Taxes on the firm</source>
        <translation>&amp;Steuern auf das Unternehmen</translation>
    </message>
    <message>
        <source>Show the &amp;table</source>
        <translation>&amp;Tabelle zeigen</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>Üb&amp;en</translation>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation>&amp;Neue Übung…</translation>
    </message>
    <message>
        <source>&amp;Enter a code…</source>
        <translation>&amp;Code eingeben…</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>Lösung &amp;zeigen</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>Nächste &amp;Frage</translation>
    </message>
    <message>
        <source>Sto&amp;p practising</source>
        <translation>Üben &amp;beenden</translation>
    </message>
    <message>
        <source>Save my &amp;result…</source>
        <translation>Mein E&amp;rgebnis speichern…</translation>
    </message>
    <message>
        <source>&amp;Answer sheet…</source>
        <translation>&amp;Lösungsblatt…</translation>
    </message>
    <message>
        <source>&amp;Grade a result…</source>
        <translation>Ergebnis be&amp;werten…</translation>
    </message>
    <message>
        <source>Exercise of the &amp;lesson…</source>
        <translation>Übung der Le&amp;ktion…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tallivo lessons and results (*.tallivo *.tallivo-result)</source>
        <translation>Tallivo-Lektionen und -Ergebnisse (*.tallivo *.tallivo-result)</translation>
    </message>
    <message>
        <source>Practice results (*.tallivo-result)</source>
        <translation>Übungsergebnisse (*.tallivo-result)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open lesson or result</source>
        <translation>Lektion oder Ergebnis öffnen</translation>
    </message>
    <message>
        <source>This exercise has no questions.</source>
        <translation>Diese Übung hat keine Fragen.</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>%1 questions about its own firm</source>
        <translation>%1 Fragen zu ihrem eigenen Unternehmen</translation>
    </message>
    <message>
        <source>Save my result</source>
        <translation>Mein Ergebnis speichern</translation>
    </message>
    <message>
        <source>result-%1.tallivo-result</source>
        <translation>ergebnis-%1.tallivo-result</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be graded. %2</source>
        <translation>Das Ergebnis „%1“ kann nicht bewertet werden. %2</translation>
    </message>
    <message>
        <source>The open lesson has no exercise.</source>
        <translation>Die offene Lektion hat keine Übung.</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise cannot be made. %1</source>
        <translation>Die Übung der Lektion kann nicht erstellt werden. %1</translation>
    </message>
    <message>
        <source>Answer sheet: the lesson&apos;s exercise</source>
        <translation>Lösungsblatt: die Übung der Lektion</translation>
    </message>
    <message>
        <source>Answer sheet: %1</source>
        <translation>Lösungsblatt: %1</translation>
    </message>
    <message>
        <source>Answer sheet</source>
        <translation>Lösungsblatt</translation>
    </message>
    <message>
        <source>Save the answer sheet as PDF</source>
        <translation>Lösungsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>answer sheet.pdf</source>
        <translation>lösungsblatt.pdf</translation>
    </message>
    <message>
        <source>Grade a result</source>
        <translation>Ergebnis bewerten</translation>
    </message>
    <message numerus="yes">
        <source>The table: %n evenly spaced quantities from 0 to %1</source>
        <translation>
            <numerusform>Die Tabelle: %n gleichmäßig verteilte Menge von 0 bis %1</numerusform>
            <numerusform>Die Tabelle: %n gleichmäßig verteilte Mengen von 0 bis %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::Form2</name>
    <message>
        <source>Tallivo</source>
        <translation>Tallivo</translation>
    </message>
    <message>
        <source>A graphic representation of firms&apos; costs</source>
        <translation>Eine grafische Darstellung der Kosten von Unternehmen</translation>
    </message>
    <message>
        <source>The Velmorant logo</source>
        <translation>Das Logo von Velmorant</translation>
    </message>
</context>
<context>
    <name>tallivo::Form3</name>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>The firm produces one good only and it is interested to know which are the costs necessary to produce. Costs are due to inputs requested for production.</source>
        <translation>Das Unternehmen stellt nur ein Gut her und möchte wissen, welche Kosten die Produktion verursacht. Die Kosten entstehen durch die Produktionsfaktoren, die die Produktion erfordert.</translation>
    </message>
    <message>
        <source>Production of q units of the good can require up to four kind of inputs.</source>
        <translation>Die Produktion von q Einheiten des Gutes kann bis zu vier Arten von Produktionsfaktoren erfordern.</translation>
    </message>
    <message>
        <source>The productive input F generates fixed costs, i.e. time-period costs which do not depend on the quantity produced.</source>
        <translation>Der Produktionsfaktor F verursacht Fixkosten, d. h. Kosten je Zeitraum, die nicht von der produzierten Menge abhängen.</translation>
    </message>
    <message>
        <source>The productive input X grows proportionally with q (the quantity produced).</source>
        <translation>Der Produktionsfaktor X wächst proportional mit q (der produzierten Menge).</translation>
    </message>
    <message>
        <source>The use input Y is subject to economies of scale, thus the amount used grows less then proportionally with q.</source>
        <translation>Der Einsatz von Y unterliegt Größenvorteilen: Die eingesetzte Menge wächst weniger als proportional mit q.</translation>
    </message>
    <message>
        <source>Instead, the use of Z is subject to dis-economies of scale.</source>
        <translation>Der Einsatz von Z unterliegt dagegen Größennachteilen.</translation>
    </message>
    <message>
        <source>For each kind of input, you can choose the price and the parametres which regulate how much it is subject to economies/diseconomies of scale.</source>
        <translation>Für jede Art von Produktionsfaktor wählen Sie den Preis und die Parameter, die bestimmen, wie stark er Größenvorteilen oder -nachteilen unterliegt.</translation>
    </message>
</context>
<context>
    <name>tallivo::Form4</name>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Thank you
for playing.</source>
        <translation>Danke fürs
Mitspielen.</translation>
    </message>
    <message>
        <source>Find other games and economic materials at
%1</source>
        <translation>Weitere Spiele und Materialien zur Wirtschaft auf
%1</translation>
    </message>
</context>
<context>
    <name>tallivo::GradeDialog</name>
    <message>
        <source>typed “%1”</source>
        <translation>getippt „%1“</translation>
    </message>
    <message>
        <source>the marker pinned at q = %1</source>
        <translation>die Markierung auf q = %1 gesetzt</translation>
    </message>
    <message>
        <source>the price line dragged to %1</source>
        <translation>die Preislinie auf %1 gezogen</translation>
    </message>
    <message>
        <source>chose “%1”</source>
        <translation>„%1“ gewählt</translation>
    </message>
    <message>
        <source>chose option %1, which the question does not have</source>
        <translation>Möglichkeit %1 gewählt, die die Frage nicht hat</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>not an answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Right at the first try.</source>
        <translation>Beim ersten Versuch richtig.</translation>
    </message>
    <message>
        <source>Right at the second try, after the hint.</source>
        <translation>Beim zweiten Versuch richtig, nach dem Tipp.</translation>
    </message>
    <message>
        <source>Not right: the solution was shown.</source>
        <translation>Nicht richtig: Die Lösung wurde gezeigt.</translation>
    </message>
    <message>
        <source>Not answered.</source>
        <translation>Nicht beantwortet.</translation>
    </message>
    <message>
        <source>Wrong at the first try, and not tried again.</source>
        <translation>Beim ersten Versuch falsch und nicht erneut versucht.</translation>
    </message>
    <message>
        <source>%1 of %2 questions right at the first try and %3 at the second</source>
        <translation>%1 von %2 Fragen beim ersten Versuch richtig und %3 beim zweiten</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>   Try %1: %2, %3.</source>
        <translation>   Versuch %1: %2, %3.</translation>
    </message>
    <message>
        <source>   The solution was asked for.</source>
        <translation>   Die Lösung wurde angefordert.</translation>
    </message>
    <message>
        <source>The answer: %1.</source>
        <translation>Die Antwort: %1.</translation>
    </message>
    <message>
        <source>Score, graded now from the answers: %1.</source>
        <translation>Punktzahl, jetzt aus den Antworten bewertet: %1.</translation>
    </message>
    <message>
        <source>The score in the file (%1) was changed after the exercise: it is not the score these answers earn.</source>
        <translation>Die Punktzahl in der Datei (%1) wurde nach der Übung geändert: Diese Antworten erreichen sie nicht.</translation>
    </message>
    <message>
        <source>Result of %1</source>
        <translation>Ergebnis von %1</translation>
    </message>
    <message>
        <source>The answers, question by question</source>
        <translation>Die Antworten, Frage für Frage</translation>
    </message>
</context>
<context>
    <name>tallivo::LessonExerciseDialog</name>
    <message>
        <source>A cost or the profit at a quantity</source>
        <translation>Kosten oder Gewinn bei einer Menge</translation>
    </message>
    <message>
        <source>The quantity of the lowest average cost</source>
        <translation>Die Menge der niedrigsten Durchschnittskosten</translation>
    </message>
    <message>
        <source>The quantity of the lowest average variable cost</source>
        <translation>Die Menge der niedrigsten durchschnittlichen variablen Kosten</translation>
    </message>
    <message>
        <source>The shutdown price</source>
        <translation>Das Betriebsminimum</translation>
    </message>
    <message>
        <source>The break-even price</source>
        <translation>Das Betriebsoptimum</translation>
    </message>
    <message>
        <source>The best quantity</source>
        <translation>Die beste Menge</translation>
    </message>
    <message>
        <source>The profit at the best quantity</source>
        <translation>Der Gewinn bei der besten Menge</translation>
    </message>
    <message>
        <source>What the firm does at a price</source>
        <translation>Was das Unternehmen bei einem Preis tut</translation>
    </message>
    <message>
        <source>Whether a change moves the best quantity</source>
        <translation>Ob eine Änderung die beste Menge verschiebt</translation>
    </message>
    <message>
        <source>How much a change moves the marginal cost at a quantity</source>
        <translation>Um wie viel eine Änderung die Grenzkosten bei einer Menge verschiebt</translation>
    </message>
    <message>
        <source>The quantity supplied at a price</source>
        <translation>Die angebotene Menge bei einem Preis</translation>
    </message>
    <message>
        <source>The lowest price at which the firm produces</source>
        <translation>Der niedrigste Preis, zu dem das Unternehmen produziert</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Durchschnittskosten</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Grenzkosten</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Durchschnittliche variable Kosten</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Durchschnittliche Fixkosten</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Exercise of the lesson</source>
        <translation>Übung der Lektion</translation>
    </message>
    <message>
        <source>The exercise the lesson carries, saved with it: a student opening the lesson practises on it.</source>
        <translation>Die Übung, die die Lektion mitführt und mit ihr gespeichert wird: Wer die Lektion öffnet, übt an ihr.</translation>
    </message>
    <message>
        <source>&amp;No exercise</source>
        <translation>&amp;Keine Übung</translation>
    </message>
    <message>
        <source>The exercise of a &amp;code:</source>
        <translation>Die Übung eines &amp;Codes:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>&amp;Questions about the lesson&apos;s own firm:</source>
        <translation>&amp;Fragen zum eigenen Unternehmen der Lektion:</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>empty: the lesson&apos;s own selling price</source>
        <translation>leer: der eigene Verkaufspreis der Lektion</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Q&amp;uantity:</source>
        <translation>&amp;Menge:</translation>
    </message>
    <message>
        <source>&amp;Price:</source>
        <translation>&amp;Preis:</translation>
    </message>
    <message>
        <source>C&amp;hanged input:</source>
        <translation>G&amp;eänderter Produktionsfaktor:</translation>
    </message>
    <message>
        <source>Changed &amp;to:</source>
        <translation>Geändert a&amp;uf:</translation>
    </message>
    <message>
        <source>&amp;Add the question</source>
        <translation>Frage &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove the question</source>
        <translation>Frage &amp;löschen</translation>
    </message>
    <message>
        <source>Cannot be asked now: %1</source>
        <translation>Kann jetzt nicht gefragt werden: %1</translation>
    </message>
    <message>
        <source>A lesson&apos;s exercise has at most %1 questions.</source>
        <translation>Die Übung einer Lektion hat höchstens %1 Fragen.</translation>
    </message>
    <message>
        <source>Add at least one question, or choose no exercise.</source>
        <translation>Fügen Sie mindestens eine Frage hinzu, oder wählen Sie „Keine Übung“.</translation>
    </message>
    <message>
        <source>How much a per-unit tax raises the shutdown price</source>
        <translation>Um wie viel eine Stücksteuer das Betriebsminimum erhöht</translation>
    </message>
    <message>
        <source>Whether a lump-sum tax moves the best quantity</source>
        <translation>Ob eine Pauschalsteuer die beste Menge verschiebt</translation>
    </message>
    <message>
        <source>the new value, or the tax</source>
        <translation>der neue Wert oder die Steuer</translation>
    </message>
</context>
<context>
    <name>tallivo::NewExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation>Neue Übung</translation>
    </message>
    <message>
        <source>A fresh exercise has the code %1. Note it: the code gives the same exercise again on any computer, and your teacher grades your result by it.</source>
        <translation>Eine neue Übung hat den Code %1. Notieren Sie ihn: Der Code ergibt auf jedem Computer wieder dieselbe Übung, und Ihre Lehrkraft bewertet Ihr Ergebnis danach.</translation>
    </message>
    <message>
        <source>A &amp;fresh exercise, code %1</source>
        <translation>Eine &amp;neue Übung, Code %1</translation>
    </message>
    <message>
        <source>The &amp;lesson&apos;s exercise: %1</source>
        <translation>Die Übung der &amp;Lektion: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
</context>
<context>
    <name>tallivo::NoteBar</name>
    <message>
        <source>The lesson&apos;s note</source>
        <translation>Die Notiz der Lektion</translation>
    </message>
    <message>
        <source>Whole &amp;note</source>
        <translation>Ganze &amp;Notiz</translation>
    </message>
    <message>
        <source>Unfold the note</source>
        <translation>Notiz aufklappen</translation>
    </message>
    <message>
        <source>Fold the note</source>
        <translation>Notiz zuklappen</translation>
    </message>
</context>
<context>
    <name>tallivo::NoteDialog</name>
    <message>
        <source>Lesson note</source>
        <translation>Lektionsnotiz</translation>
    </message>
    <message>
        <source>A note kept with the lesson, such as the question for the class:</source>
        <translation>Eine Notiz, die mit der Lektion gespeichert wird, etwa die Frage an die Klasse:</translation>
    </message>
    <message numerus="yes">
        <source>The note stops here: a lesson file holds at most 1 MiB, which leaves %n bytes for the note. A plain letter or digit takes one byte, other characters two to six.</source>
        <translation>
            <numerusform>Die Notiz endet hier: Eine Lektionsdatei fasst höchstens 1 MiB, was der Notiz %n Byte lässt. Ein einfacher Buchstabe oder eine Ziffer belegt ein Byte, andere Zeichen zwei bis sechs.</numerusform>
            <numerusform>Die Notiz endet hier: Eine Lektionsdatei fasst höchstens 1 MiB, was der Notiz %n Bytes lässt. Ein einfacher Buchstabe oder eine Ziffer belegt ein Byte, andere Zeichen zwei bis sechs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::PracticeSession</name>
    <message>
        <source>All %1 questions done</source>
        <translation>Alle %1 Fragen erledigt</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try, %3 at the second</source>
        <translation>%1 von %2 beim ersten Versuch richtig, %3 beim zweiten</translation>
    </message>
    <message>
        <source>Choose an answer and press Check.</source>
        <translation>Wählen Sie eine Antwort und drücken Sie „Prüfen“.</translation>
    </message>
    <message>
        <source>Pin the marker at that quantity and press Check, or type it.</source>
        <translation>Setzen Sie die Markierung auf diese Menge und drücken Sie „Prüfen“, oder tippen Sie sie.</translation>
    </message>
    <message>
        <source>Drag the price line to that price (or step the selling price with Up and Down) and press Check, or type it.</source>
        <translation>Ziehen Sie die Preislinie auf diesen Preis (oder ändern Sie den Verkaufspreis schrittweise mit Pfeil auf und Pfeil ab) und drücken Sie „Prüfen“, oder tippen Sie ihn.</translation>
    </message>
    <message>
        <source>Type the answer and press Check.</source>
        <translation>Tippen Sie die Antwort und drücken Sie „Prüfen“.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>The answer is %1. %2</source>
        <translation>Die Antwort ist %1. %2</translation>
    </message>
</context>
<context>
    <name>tallivo::QuestionBar</name>
    <message>
        <source>&amp;Answer:</source>
        <translation>A&amp;ntwort:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Prü&amp;fen</translation>
    </message>
    <message>
        <source>Hin&amp;t</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise</source>
        <translation>Die Übung der Lektion</translation>
    </message>
    <message>
        <source>Save my result, in the Practice menu, keeps your answers for your teacher; Stop practising brings the lesson back.</source>
        <translation>„Mein Ergebnis speichern“ im Menü „Üben“ bewahrt Ihre Antworten für Ihre Lehrkraft auf; „Üben beenden“ bringt die Lektion zurück.</translation>
    </message>
    <message>
        <source>Stop practising, in the Practice menu, brings the lesson back.</source>
        <translation>„Üben beenden“ im Menü „Üben“ bringt die Lektion zurück.</translation>
    </message>
</context>
</TS>
