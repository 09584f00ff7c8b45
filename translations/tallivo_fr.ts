<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswerSheet</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise</source>
        <translation>L’exercice de la leçon</translation>
    </message>
    <message>
        <source>Linear demand P = i - jq with i = %1 and j = %2.</source>
        <translation>Demande linéaire P = i - jq avec i = %1 et j = %2.</translation>
    </message>
    <message>
        <source>Constant selling price P = %1.</source>
        <translation>Prix de vente constant P = %1.</translation>
    </message>
    <message>
        <source>Production capacity: %1.</source>
        <translation>Capacité de production&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved as &apos;%1&apos;: %2</source>
        <translation>Le corrigé n’a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved as &apos;%1&apos;: it could not be drawn</source>
        <translation>Le corrigé n’a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: il n’a pas pu être dessiné</translation>
    </message>
</context>
<context>
    <name>BreakEven</name>
    <message>
        <source>break-even at every quantity</source>
        <translation>seuil de rentabilité à chaque quantité</translation>
    </message>
    <message>
        <source>break-even at q = %1</source>
        <translation>seuil de rentabilité à q = %1</translation>
    </message>
    <message>
        <source>break-even from q = %1 to %2</source>
        <translation>seuil de rentabilité de q = %1 à %2</translation>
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
        <translation>pente = CM</translation>
    </message>
    <message>
        <source>slope = MC</source>
        <translation>pente = Cm</translation>
    </message>
</context>
<context>
    <name>ChartStack</name>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>
was %1 (%2)</source>
        <translation>
avant %1 (%2)</translation>
    </message>
    <message>
        <source>average cost = slope = %1</source>
        <translation>coût moyen = pente = %1</translation>
    </message>
    <message>
        <source>marginal cost = slope = %1</source>
        <translation>coût marginal = pente = %1</translation>
    </message>
    <message>
        <source>profit = (price − average cost) × q = %1</source>
        <translation>profit = (prix − coût moyen) × q = %1</translation>
    </message>
    <message>
        <source>loss = (average cost − price) × q = %1</source>
        <translation>perte = (coût moyen − prix) × q = %1</translation>
    </message>
    <message>
        <source>
was %1</source>
        <translation>
avant %1</translation>
    </message>
    <message>
        <source>Fixed cost F</source>
        <translation>Coût fixe F</translation>
    </message>
    <message>
        <source>Cost of X</source>
        <translation>Coût de X</translation>
    </message>
    <message>
        <source>Cost of Y</source>
        <translation>Coût de Y</translation>
    </message>
    <message>
        <source>Cost of Z</source>
        <translation>Coût de Z</translation>
    </message>
    <message>
        <source> Key points: %1.</source>
        <translation> Points clés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 at q = %2</source>
        <translation>%1 à q = %2</translation>
    </message>
    <message>
        <source>%1 along marginal cost from q = %2 to %3</source>
        <translation>%1 le long du coût marginal de q = %2 à %3</translation>
    </message>
    <message>
        <source> The short-run decision: %1.</source>
        <translation> La décision à court terme&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No quantity is marked: use Left, Right, Home and End to move the marker.</source>
        <translation>Aucune quantité n’est marquée&#xa0;: utilisez Gauche, Droite, Début et Fin pour déplacer le marqueur.</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>At q = %1: %2.</source>
        <translation>À q = %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 is beyond the four-decimal numbers from q = %2: its band and value are left out there.</source>
        <translation>%1 dépasse les nombres à quatre décimales à partir de q = %2&#xa0;: sa bande et sa valeur y sont omises.</translation>
    </message>
    <message>
        <source>shutdown price = break-even price = %1</source>
        <translation>seuil de fermeture = seuil de rentabilité = %1</translation>
    </message>
    <message>
        <source>shutdown price %1</source>
        <translation>seuil de fermeture %1</translation>
    </message>
    <message>
        <source>break-even price %1</source>
        <translation>seuil de rentabilité %1</translation>
    </message>
    <message>
        <source>S</source>
        <translation>O</translation>
    </message>
    <message>
        <source>the supply S</source>
        <translation>l’offre O</translation>
    </message>
    <message>
        <source>
without taxes %1 (%2)</source>
        <translation>
hors taxes %1 (%2)</translation>
    </message>
    <message>
        <source>
without taxes %1</source>
        <translation>
hors taxes %1</translation>
    </message>
    <message>
        <source> The solution drawn: %1.</source>
        <translation> La solution tracée&#xa0;: %1.</translation>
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
        <translation>coût moyen le plus bas à q = %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>highest profit at q = %1: %2</source>
        <translation>profit le plus élevé à q = %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 at q = %3, %4 at q = %5</source>
        <translation>%1&#xa0;: %2 à q = %3, %4 à q = %5</translation>
    </message>
</context>
<context>
    <name>CostFailure</name>
    <message>
        <source>The number &apos;%1&apos; typed for %2 is too large to compute</source>
        <translation>Le nombre «&#xa0;%1&#xa0;» saisi pour %2 est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>The exponent of Z is too large to compute</source>
        <translation>L’exposant de Z est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>The slope j is too large to compute</source>
        <translation>La pente j est trop grande pour le calcul</translation>
    </message>
    <message>
        <source>The cost of an input is too large to compute (at q = %1)</source>
        <translation>Le coût d’un facteur est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The production capacity must be at least 1</source>
        <translation>La capacité de production doit être d’au moins 1</translation>
    </message>
    <message>
        <source>The price on the demand curve is too large to compute (at q = %1)</source>
        <translation>Le prix sur la courbe de demande est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The revenue is too large to compute (at q = %1)</source>
        <translation>La recette est trop grande pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The fixed cost is too large to compute</source>
        <translation>Le coût fixe est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>The cost of X is too large to compute (at q = %1)</source>
        <translation>Le coût de X est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The exponent of Y makes the cost of Y too large to compute (at q = %1)</source>
        <translation>L’exposant de Y rend le coût de Y trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The cost of Y is too large to compute (at q = %1)</source>
        <translation>Le coût de Y est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The total cost is too large to compute (at q = %1)</source>
        <translation>Le coût total est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>0 cannot be raised to the negative exponent %1 of Y (at q = 0)</source>
        <translation>0 ne peut pas être élevé à l’exposant négatif %1 de Y (à q = 0)</translation>
    </message>
    <message>
        <source>0 cannot be raised to the negative exponent %1 of Z (at q = 0)</source>
        <translation>0 ne peut pas être élevé à l’exposant négatif %1 de Z (à q = 0)</translation>
    </message>
    <message>
        <source>The cost of X per unit is too large to compute</source>
        <translation>Le coût de X par unité est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>The cost coefficient of Y is too large to compute</source>
        <translation>Le coefficient de coût de Y est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>The exponent of Y is too large to compute</source>
        <translation>L’exposant de Y est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>The cost coefficient of Z is too large to compute</source>
        <translation>Le coefficient de coût de Z est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>The intercept i is too large to compute</source>
        <translation>L’ordonnée à l’origine i est trop grande pour le calcul</translation>
    </message>
    <message>
        <source>The constant selling price is too large to compute</source>
        <translation>Le prix de vente constant est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>The marginal cost is too large to compute (at q = %1)</source>
        <translation>Le coût marginal est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The revenue at the constant selling price is too large to compute (at q = %1)</source>
        <translation>La recette au prix de vente constant est trop grande pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The profit is too large to compute (at q = %1)</source>
        <translation>Le profit est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The marginal revenue is too large to compute (at q = %1)</source>
        <translation>La recette marginale est trop grande pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The exponent of Z makes the cost of Z too large to compute (at q = %1)</source>
        <translation>L’exposant de Z rend le coût de Z trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The cost of Z is too large to compute (at q = %1)</source>
        <translation>Le coût de Z est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>the quantity of F</source>
        <translation>la quantité de F</translation>
    </message>
    <message>
        <source>the price of F</source>
        <translation>le prix de F</translation>
    </message>
    <message>
        <source>the quantity of X</source>
        <translation>la quantité de X</translation>
    </message>
    <message>
        <source>the price of X</source>
        <translation>le prix de X</translation>
    </message>
    <message>
        <source>the quantity of Y</source>
        <translation>la quantité de Y</translation>
    </message>
    <message>
        <source>the exponent of Y</source>
        <translation>l’exposant de Y</translation>
    </message>
    <message>
        <source>the price of Y</source>
        <translation>le prix de Y</translation>
    </message>
    <message>
        <source>the quantity of Z</source>
        <translation>la quantité de Z</translation>
    </message>
    <message>
        <source>the exponent of Z</source>
        <translation>l’exposant de Z</translation>
    </message>
    <message>
        <source>the price of Z</source>
        <translation>le prix de Z</translation>
    </message>
    <message>
        <source>the constant price</source>
        <translation>le prix constant</translation>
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
        <translation>Le coût variable est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The lump-sum tax is too large to compute</source>
        <translation>La taxe forfaitaire est trop grande pour le calcul</translation>
    </message>
    <message>
        <source>The per-unit tax is too large to compute</source>
        <translation>La taxe unitaire est trop grande pour le calcul</translation>
    </message>
    <message>
        <source>The total cost with the lump-sum tax is too large to compute (at q = %1)</source>
        <translation>Le coût total avec la taxe forfaitaire est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The per-unit tax paid is too large to compute (at q = %1)</source>
        <translation>La taxe unitaire payée est trop grande pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>The total cost with the per-unit tax is too large to compute (at q = %1)</source>
        <translation>Le coût total avec la taxe unitaire est trop grand pour le calcul (à q = %1)</translation>
    </message>
    <message>
        <source>the lump-sum tax</source>
        <translation>la taxe forfaitaire</translation>
    </message>
    <message>
        <source>the per-unit tax</source>
        <translation>la taxe unitaire</translation>
    </message>
</context>
<context>
    <name>FormulaCaption</name>
    <message>
        <source>Cost of using X = q*%1*%2</source>
        <translation>Coût de X = q*%1*%2</translation>
    </message>
    <message>
        <source>Cost of using X for producing q unit of output = q*%1*%2</source>
        <translation>Coût de X pour produire q unités = q*%1*%2</translation>
    </message>
    <message>
        <source>Cost of using Y = %1*(q^%2)*%3</source>
        <translation>Coût de Y = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Y for producing q unit of output =%1*(q^%2)*%3</source>
        <translation>Coût de Y pour produire q unités =%1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Y for producing q unit of output =%1*q^%2*%3</source>
        <translation>Coût de Y pour produire q unités =%1*q^%2*%3</translation>
    </message>
    <message>
        <source>Cost of using Z = %1*(q^%2)*%3</source>
        <translation>Coût de Z = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Z for producing q unit of output = %1*(q^%2)*%3</source>
        <translation>Coût de Z pour produire q unités = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Z for producing q unit of output = (%1*q^%2)*%3</source>
        <translation>Coût de Z pour produire q unités = (%1*q^%2)*%3</translation>
    </message>
    <message>
        <source>Fixed costs = %1*%2</source>
        <translation>Coûts fixes = %1*%2</translation>
    </message>
    <message>
        <source>Lump-sum tax = %1</source>
        <translation>Taxe forfaitaire = %1</translation>
    </message>
    <message>
        <source>Per-unit tax = q*%1</source>
        <translation>Taxe unitaire = q*%1</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>The note continues on page 2.</source>
        <translation>La note continue page 2.</translation>
    </message>
    <message>
        <source>The note, continued</source>
        <translation>La note, suite</translation>
    </message>
    <message>
        <source>The note continues on the next page.</source>
        <translation>La note continue à la page suivante.</translation>
    </message>
    <message>
        <source>Part %1 of %2 across: lay the parts of the same rows side by side.</source>
        <translation>Partie %1 sur %2 en largeur&#xa0;: posez côte à côte les parties des mêmes lignes.</translation>
    </message>
    <message>
        <source>The handout could not be saved as &apos;%1&apos;: %2</source>
        <translation>La fiche n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The handout could not be saved as &apos;%1&apos;: it could not be drawn</source>
        <translation>La fiche n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: elle n’a pas pu être dessinée</translation>
    </message>
</context>
<context>
    <name>Inputs</name>
    <message>
        <source>Fixed amount, quantity</source>
        <translation>Quantité fixe, quantité</translation>
    </message>
    <message>
        <source>Fixed amount, price</source>
        <translation>Quantité fixe, prix</translation>
    </message>
    <message>
        <source>Proportional amount, quantity</source>
        <translation>Quantité proportionnelle, quantité</translation>
    </message>
    <message>
        <source>Proportional amount, price</source>
        <translation>Quantité proportionnelle, prix</translation>
    </message>
    <message>
        <source>Less than proportional amount, quantity</source>
        <translation>Quantité moins que proportionnelle, quantité</translation>
    </message>
    <message>
        <source>Less than proportional amount, exponent</source>
        <translation>Quantité moins que proportionnelle, exposant</translation>
    </message>
    <message>
        <source>Less than proportional amount, price</source>
        <translation>Quantité moins que proportionnelle, prix</translation>
    </message>
    <message>
        <source>More than proportional amount, quantity</source>
        <translation>Quantité plus que proportionnelle, quantité</translation>
    </message>
    <message>
        <source>More than proportional amount, exponent</source>
        <translation>Quantité plus que proportionnelle, exposant</translation>
    </message>
    <message>
        <source>More than proportional amount, price</source>
        <translation>Quantité plus que proportionnelle, prix</translation>
    </message>
    <message>
        <source>Selling price, constant</source>
        <translation>Prix de vente, constant</translation>
    </message>
    <message>
        <source>Selling price, linear, intercept i</source>
        <translation>Prix de vente, linéaire, ordonnée à l’origine i</translation>
    </message>
    <message>
        <source>Selling price, linear, slope j</source>
        <translation>Prix de vente, linéaire, pente j</translation>
    </message>
    <message>
        <source>Taxes, lump-sum tax</source>
        <translation>Taxes, taxe forfaitaire</translation>
    </message>
    <message>
        <source>Taxes, per-unit tax</source>
        <translation>Taxes, taxe unitaire</translation>
    </message>
</context>
<context>
    <name>KeyPoints</name>
    <message>
        <source>lowest average cost</source>
        <translation>coût moyen le plus bas</translation>
    </message>
    <message>
        <source>highest profit</source>
        <translation>profit le plus élevé</translation>
    </message>
    <message>
        <source>lowest average cost at q = %1</source>
        <translation>coût moyen le plus bas à q = %1</translation>
    </message>
    <message>
        <source>highest profit at q = %1</source>
        <translation>profit le plus élevé à q = %1</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The part &quot;%1&quot; is missing.</source>
        <translation>La partie «&#xa0;%1&#xa0;» manque.</translation>
    </message>
    <message>
        <source>The part &quot;%1&quot; should be %2.</source>
        <translation>La partie «&#xa0;%1&#xa0;» devrait être %2.</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a group of named parts</source>
        <translation>un groupe de parties nommées</translation>
    </message>
    <message>
        <source>The file is not a Tallivo lesson.</source>
        <translation>Le fichier n’est pas une leçon Tallivo.</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>The lesson was written by a later version of Tallivo (lesson version %1); this version reads lessons up to version %2.</source>
        <translation>La leçon a été écrite par une version plus récente de Tallivo (version de leçon %1)&#xa0;; cette version lit les leçons jusqu’à la version %2.</translation>
    </message>
    <message>
        <source>&quot;constant&quot; or &quot;linear&quot;</source>
        <translation>&quot;constant&quot; ou &quot;linear&quot;</translation>
    </message>
    <message>
        <source>The capacity %1 is outside the range from 1 to %2.</source>
        <translation>La capacité %1 est hors de l’intervalle de 1 à %2.</translation>
    </message>
    <message>
        <source>a whole number or null</source>
        <translation>un nombre entier ou null</translation>
    </message>
    <message>
        <source>The marker quantity %1 is outside the range from 0 to the capacity %2.</source>
        <translation>La quantité %1 du marqueur est hors de l’intervalle de 0 à la capacité %2.</translation>
    </message>
    <message>
        <source>null or a group of the numbers &quot;low&quot; and &quot;high&quot;</source>
        <translation>null ou un groupe des nombres &quot;low&quot; et &quot;high&quot;</translation>
    </message>
    <message>
        <source>The value axis from %1 to %2 cannot be shown: its low end must lie below its high end, and neither may be beyond a thousand million million.</source>
        <translation>L’axe des valeurs de %1 à %2 ne peut pas être affiché&#xa0;: son bas doit être sous son haut, et aucun ne peut dépasser un million de milliards.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, the most a lesson may hold.</source>
        <translation>Le fichier dépasse 1 Mio, le maximum qu’une leçon peut contenir.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is empty: it holds nothing but blank space.</source>
        <translation>Le fichier est vide&#xa0;: il ne contient que des blancs.</translation>
    </message>
    <message>
        <source>The file is not JSON text: %1 at line %2, column %3.</source>
        <translation>Le fichier n’est pas du texte JSON&#xa0;: %1 à la ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be opened. %2</source>
        <translation>La leçon «&#xa0;%1&#xa0;» ne peut pas être ouverte. %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a file but a device, a named pipe or a socket.</source>
        <translation>Ce n’est pas un fichier mais un périphérique, un tube nommé ou un socket.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;. %2</source>
        <translation>La leçon n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;. It is a folder, not a file.</source>
        <translation>La leçon n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;». C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;: %2.</source>
        <translation>La leçon n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the name of a kind of question</source>
        <translation>le nom d’une sorte de question</translation>
    </message>
    <message>
        <source>the name of a cost or the profit</source>
        <translation>le nom d’un coût ou du profit</translation>
    </message>
    <message>
        <source>a whole number from 1 to 32,767</source>
        <translation>un nombre entier de 1 à 32,767</translation>
    </message>
    <message>
        <source>a price as typed in a field</source>
        <translation>un prix tel qu’on le tape dans un champ</translation>
    </message>
    <message>
        <source>the name of an input</source>
        <translation>le nom d’un facteur</translation>
    </message>
    <message>
        <source>a number as typed in a field</source>
        <translation>un nombre tel qu’on le tape dans un champ</translation>
    </message>
    <message numerus="yes">
        <source>a text of at most %n characters</source>
        <translation>
            <numerusform>un texte d’au plus %n caractère</numerusform>
            <numerusform>un texte d’au plus %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The note takes %n bytes in the file, more than the %1 a note may take so that a lesson always fits in 1 MiB.</source>
        <translation>
            <numerusform>La note occupe %n octet dans le fichier, plus que les %1 qu’une note peut occuper pour qu’une leçon tienne toujours dans 1 Mio.</numerusform>
            <numerusform>La note occupe %n octets dans le fichier, plus que les %1 qu’une note peut occuper pour qu’une leçon tienne toujours dans 1 Mio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The lesson with its exercise takes %n bytes, more than the 1 MiB a lesson may hold; a shorter note leaves room for it.</source>
        <translation>
            <numerusform>La leçon avec son exercice occupe %n octet, plus que le 1 Mio qu’une leçon peut contenir&#xa0;; une note plus courte lui laisse la place.</numerusform>
            <numerusform>La leçon avec son exercice occupe %n octets, plus que le 1 Mio qu’une leçon peut contenir&#xa0;; une note plus courte lui laisse la place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of 1 to %n questions</source>
        <translation>
            <numerusform>une liste de 1 à %n question</numerusform>
            <numerusform>une liste de 1 à %n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>a tax as typed in a field</source>
        <translation>une taxe telle qu’on la tape dans un champ</translation>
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
        <translation>On ne répond pas à cette question en tapant.</translation>
    </message>
    <message>
        <source>Type a number.</source>
        <translation>Tapez un nombre.</translation>
    </message>
    <message>
        <source>The number &quot;%1&quot; is too large.</source>
        <translation>Le nombre «&#xa0;%1&#xa0;» est trop grand.</translation>
    </message>
    <message>
        <source>Choose one of the options.</source>
        <translation>Choisissez l’une des options.</translation>
    </message>
    <message>
        <source>This question is not answered by the marker.</source>
        <translation>On ne répond pas à cette question avec le marqueur.</translation>
    </message>
    <message>
        <source>Pin the marker at a quantity from 0 to %1.</source>
        <translation>Fixez le marqueur à une quantité de 0 à %1.</translation>
    </message>
    <message>
        <source>This question is not answered by the price line.</source>
        <translation>On ne répond pas à cette question avec la ligne de prix.</translation>
    </message>
    <message>
        <source>Drag the price line on the chart.</source>
        <translation>Faites glisser la ligne de prix sur le graphique.</translation>
    </message>
    <message>
        <source>This question has no options to choose from.</source>
        <translation>Cette question n’a pas d’options à choisir.</translation>
    </message>
    <message>
        <source>This question is done: go on to the next one.</source>
        <translation>Cette question est terminée&#xa0;: passez à la suivante.</translation>
    </message>
    <message>
        <source>(Read as %1.)</source>
        <translation>(Lu comme %1.)</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Not right yet. Hint: %1</source>
        <translation>Pas encore juste. Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not right. The answer is %1. %2</source>
        <translation>Pas juste. La réponse est %1. %2</translation>
    </message>
    <message>
        <source>The firm sells on the demand p = %1 - %2 q.</source>
        <translation>L’entreprise vend selon la demande p = %1 - %2 q.</translation>
    </message>
    <message>
        <source>The firm sells at a constant price of %1.</source>
        <translation>L’entreprise vend au prix constant de %1.</translation>
    </message>
    <message>
        <source>The price of F rises from %1 to %2.</source>
        <translation>Le prix de F monte de %1 à %2.</translation>
    </message>
    <message>
        <source>The price of F falls from %1 to %2.</source>
        <translation>Le prix de F baisse de %1 à %2.</translation>
    </message>
    <message>
        <source>The price of X rises from %1 to %2.</source>
        <translation>Le prix de X monte de %1 à %2.</translation>
    </message>
    <message>
        <source>The price of X falls from %1 to %2.</source>
        <translation>Le prix de X baisse de %1 à %2.</translation>
    </message>
    <message>
        <source>The price of Y rises from %1 to %2.</source>
        <translation>Le prix de Y monte de %1 à %2.</translation>
    </message>
    <message>
        <source>The price of Y falls from %1 to %2.</source>
        <translation>Le prix de Y baisse de %1 à %2.</translation>
    </message>
    <message>
        <source>The price of Z rises from %1 to %2.</source>
        <translation>Le prix de Z monte de %1 à %2.</translation>
    </message>
    <message>
        <source>The price of Z falls from %1 to %2.</source>
        <translation>Le prix de Z baisse de %1 à %2.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; changes from %2 to %3.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» passe de %2 à %3.</translation>
    </message>
    <message>
        <source>Give it as a whole number.</source>
        <translation>Donnez la réponse en nombre entier.</translation>
    </message>
    <message>
        <source>Give it to one decimal.</source>
        <translation>Donnez la réponse à une décimale.</translation>
    </message>
    <message>
        <source>Give it to two decimals.</source>
        <translation>Donnez la réponse à deux décimales.</translation>
    </message>
    <message>
        <source>Give it to %1 decimals.</source>
        <translation>Donnez la réponse à %1 décimales.</translation>
    </message>
    <message>
        <source>Pin the marker there or type the quantity.</source>
        <translation>Fixez-y le marqueur ou tapez la quantité.</translation>
    </message>
    <message>
        <source>Drag the price line to it or type it.</source>
        <translation>Faites-y glisser la ligne de prix ou tapez-le.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>What is the total cost at q = %1?</source>
        <translation>Quel est le coût total à q = %1&#xa0;?</translation>
    </message>
    <message>
        <source>What is the average cost at q = %1?</source>
        <translation>Quel est le coût moyen à q = %1&#xa0;?</translation>
    </message>
    <message>
        <source>What is the marginal cost at q = %1?</source>
        <translation>Quel est le coût marginal à q = %1&#xa0;?</translation>
    </message>
    <message>
        <source>What is the average variable cost at q = %1?</source>
        <translation>Quel est le coût variable moyen à q = %1&#xa0;?</translation>
    </message>
    <message>
        <source>What is the average fixed cost at q = %1?</source>
        <translation>Quel est le coût fixe moyen à q = %1&#xa0;?</translation>
    </message>
    <message>
        <source>What is the profit at q = %1?</source>
        <translation>Quel est le profit à q = %1&#xa0;?</translation>
    </message>
    <message>
        <source>The total cost is the fixed cost plus the cost of every variable input at that quantity.</source>
        <translation>Le coût total est le coût fixe plus le coût de chaque facteur variable à cette quantité.</translation>
    </message>
    <message>
        <source>The average cost is the total cost divided by the quantity.</source>
        <translation>Le coût moyen est le coût total divisé par la quantité.</translation>
    </message>
    <message>
        <source>The marginal cost at q is the total cost at q less the total cost at one unit fewer.</source>
        <translation>Le coût marginal à q est le coût total à q moins le coût total à une unité de moins.</translation>
    </message>
    <message>
        <source>The average variable cost is the variable cost (the total cost less the fixed cost) divided by the quantity.</source>
        <translation>Le coût variable moyen est le coût variable (le coût total moins le coût fixe) divisé par la quantité.</translation>
    </message>
    <message>
        <source>The average fixed cost is the fixed cost divided by the quantity.</source>
        <translation>Le coût fixe moyen est le coût fixe divisé par la quantité.</translation>
    </message>
    <message>
        <source>The profit is the revenue (price times quantity) less the total cost.</source>
        <translation>Le profit est la recette (prix fois quantité) moins le coût total.</translation>
    </message>
    <message>
        <source>TC = %1</source>
        <translation>CT = %1</translation>
    </message>
    <message>
        <source>AC = %1</source>
        <translation>CM = %1</translation>
    </message>
    <message>
        <source>MC = %1</source>
        <translation>Cm = %1</translation>
    </message>
    <message>
        <source>AVC = %1</source>
        <translation>CVM = %1</translation>
    </message>
    <message>
        <source>AFC = %1</source>
        <translation>CFM = %1</translation>
    </message>
    <message>
        <source>Profit = %1</source>
        <translation>Profit = %1</translation>
    </message>
    <message>
        <source>The total cost at q = %1 is the fixed cost %2 plus the variable cost %3: %4.</source>
        <translation>Le coût total à q = %1 est le coût fixe %2 plus le coût variable %3&#xa0;: %4.</translation>
    </message>
    <message>
        <source>The average cost at q = %1 is the total cost %2 divided by %1: %3.</source>
        <translation>Le coût moyen à q = %1 est le coût total %2 divisé par %1&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The marginal cost at q = %1 is the total cost there, %2, less the total cost at q = %3, %4: %5.</source>
        <translation>Le coût marginal à q = %1 est le coût total en ce point, %2, moins le coût total à q = %3, %4&#xa0;: %5.</translation>
    </message>
    <message>
        <source>The average variable cost at q = %1 is the variable cost %2 divided by %1: %3.</source>
        <translation>Le coût variable moyen à q = %1 est le coût variable %2 divisé par %1&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The average fixed cost at q = %1 is the fixed cost %2 divided by %1: %3.</source>
        <translation>Le coût fixe moyen à q = %1 est le coût fixe %2 divisé par %1&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The profit at q = %1 is the revenue %2 less the total cost %3: %4.</source>
        <translation>Le profit à q = %1 est la recette %2 moins le coût total %3&#xa0;: %4.</translation>
    </message>
    <message>
        <source>At which quantity is the average variable cost lowest?</source>
        <translation>À quelle quantité le coût variable moyen est-il le plus bas&#xa0;?</translation>
    </message>
    <message>
        <source>At which quantity is the average cost lowest?</source>
        <translation>À quelle quantité le coût moyen est-il le plus bas&#xa0;?</translation>
    </message>
    <message>
        <source>The average variable cost falls while the marginal cost is below it and rises once the marginal cost is above it.</source>
        <translation>Le coût variable moyen baisse tant que le coût marginal lui est inférieur et monte dès que le coût marginal lui est supérieur.</translation>
    </message>
    <message>
        <source>The average cost falls while the marginal cost is below it and rises once the marginal cost is above it.</source>
        <translation>Le coût moyen baisse tant que le coût marginal lui est inférieur et monte dès que le coût marginal lui est supérieur.</translation>
    </message>
    <message>
        <source>The marginal cost crosses the average variable cost at its lowest point: q = %1, where it is %2.</source>
        <translation>Le coût marginal coupe le coût variable moyen en son minimum&#xa0;: q = %1, où il vaut %2.</translation>
    </message>
    <message>
        <source>The marginal cost crosses the average cost at its lowest point: q = %1, where it is %2.</source>
        <translation>Le coût marginal coupe le coût moyen en son minimum&#xa0;: q = %1, où il vaut %2.</translation>
    </message>
    <message>
        <source>lowest AVC %1</source>
        <translation>CVM minimal %1</translation>
    </message>
    <message>
        <source>lowest AC %1</source>
        <translation>CM minimal %1</translation>
    </message>
    <message>
        <source>q = %1</source>
        <translation>q = %1</translation>
    </message>
    <message>
        <source>What is the break-even price?</source>
        <translation>Quel est le seuil de rentabilité&#xa0;?</translation>
    </message>
    <message>
        <source>What is the shutdown price?</source>
        <translation>Quel est le seuil de fermeture&#xa0;?</translation>
    </message>
    <message>
        <source>What is the lowest price at which the firm produces?</source>
        <translation>Quel est le prix le plus bas auquel l’entreprise produit&#xa0;?</translation>
    </message>
    <message>
        <source>The break-even price is the lowest average cost.</source>
        <translation>Le seuil de rentabilité est le coût moyen le plus bas.</translation>
    </message>
    <message>
        <source>The shutdown price is the lowest average variable cost.</source>
        <translation>Le seuil de fermeture est le coût variable moyen le plus bas.</translation>
    </message>
    <message>
        <source>The firm produces at any price that covers its lowest average variable cost.</source>
        <translation>L’entreprise produit à tout prix qui couvre son coût variable moyen le plus bas.</translation>
    </message>
    <message>
        <source>At the lowest average cost, %1 at q = %2, the firm just covers all its costs; above it, it makes a profit.</source>
        <translation>Au coût moyen le plus bas, %1 à q = %2, l’entreprise couvre juste tous ses coûts&#xa0;; au-dessus, elle fait un profit.</translation>
    </message>
    <message>
        <source>Below the lowest average variable cost, %1 at q = %2, no quantity covers its variable cost, so the firm shuts down.</source>
        <translation>Sous le coût variable moyen le plus bas, %1 à q = %2, aucune quantité ne couvre son coût variable&#xa0;: l’entreprise ferme.</translation>
    </message>
    <message>
        <source>break-even price %1</source>
        <translation>seuil de rentabilité %1</translation>
    </message>
    <message>
        <source>shutdown price %1</source>
        <translation>seuil de fermeture %1</translation>
    </message>
    <message>
        <source>What is the profit at the best quantity?</source>
        <translation>Quel est le profit à la meilleure quantité&#xa0;?</translation>
    </message>
    <message>
        <source>Which quantity earns the most profit?</source>
        <translation>Quelle quantité rapporte le plus de profit&#xa0;?</translation>
    </message>
    <message>
        <source>The profit at the best quantity is the revenue there less the total cost there.</source>
        <translation>Le profit à la meilleure quantité est la recette moins le coût total en ce point.</translation>
    </message>
    <message>
        <source>The best quantity is where the profit is highest: the last unit whose marginal revenue covers its marginal cost.</source>
        <translation>La meilleure quantité est celle où le profit est le plus élevé&#xa0;: la dernière unité dont la recette marginale couvre le coût marginal.</translation>
    </message>
    <message>
        <source>The best quantity is where the profit is highest: the last unit whose marginal cost the price covers, if the price covers the average variable cost.</source>
        <translation>La meilleure quantité est celle où le profit est le plus élevé&#xa0;: la dernière unité dont le prix couvre le coût marginal, si le prix couvre le coût variable moyen.</translation>
    </message>
    <message>
        <source>No quantity covers its variable cost: the firm does best to produce nothing and lose its fixed cost, %1.</source>
        <translation>Aucune quantité ne couvre son coût variable&#xa0;: l’entreprise a intérêt à ne rien produire et à perdre son coût fixe, %1.</translation>
    </message>
    <message>
        <source>The profit is highest at q = %1: %2.</source>
        <translation>Le profit est le plus élevé à q = %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>highest profit %1</source>
        <translation>profit maximal %1</translation>
    </message>
    <message>
        <source>price %1</source>
        <translation>prix %1</translation>
    </message>
    <message>
        <source>Produce at a profit</source>
        <translation>Produire avec un profit</translation>
    </message>
    <message>
        <source>Produce at a loss</source>
        <translation>Produire à perte</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>What does the firm do?</source>
        <translation>Que fait l’entreprise&#xa0;?</translation>
    </message>
    <message>
        <source>Compare the price with the shutdown price (the lowest average variable cost) and the break-even price (the lowest average cost).</source>
        <translation>Comparez le prix au seuil de fermeture (le coût variable moyen le plus bas) et au seuil de rentabilité (le coût moyen le plus bas).</translation>
    </message>
    <message>
        <source>The price %1 is above the break-even price %2: the firm makes a profit.</source>
        <translation>Le prix %1 dépasse le seuil de rentabilité %2&#xa0;: l’entreprise fait un profit.</translation>
    </message>
    <message>
        <source>The price %1 lies between the shutdown price %2 and the break-even price %3: the firm produces at a loss smaller than its fixed cost.</source>
        <translation>Le prix %1 est entre le seuil de fermeture %2 et le seuil de rentabilité %3&#xa0;: l’entreprise produit avec une perte inférieure à son coût fixe.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price %2: the firm loses least by shutting down.</source>
        <translation>Le prix %1 est sous le seuil de fermeture %2&#xa0;: l’entreprise perd le moins en fermant.</translation>
    </message>
    <message>
        <source>It rises</source>
        <translation>Elle augmente</translation>
    </message>
    <message>
        <source>It falls</source>
        <translation>Elle baisse</translation>
    </message>
    <message>
        <source>It stays the same</source>
        <translation>Elle reste la même</translation>
    </message>
    <message>
        <source>What does the best quantity do?</source>
        <translation>Que devient la meilleure quantité&#xa0;?</translation>
    </message>
    <message>
        <source>The best quantity follows the marginal cost: ask whether the change moves the marginal cost.</source>
        <translation>La meilleure quantité suit le coût marginal&#xa0;: demandez-vous si le changement déplace le coût marginal.</translation>
    </message>
    <message>
        <source>The marginal cost up to the best quantity stays on the same side of the price, so the best quantity stays at q = %1.</source>
        <translation>Le coût marginal jusqu’à la meilleure quantité reste du même côté du prix&#xa0;: la meilleure quantité reste à q = %1.</translation>
    </message>
    <message>
        <source>The change moves the marginal cost, and with it the best quantity from q = %1 to q = %2.</source>
        <translation>Le changement déplace le coût marginal, et avec lui la meilleure quantité de q = %1 à q = %2.</translation>
    </message>
    <message>
        <source>before q = %1</source>
        <translation>avant q = %1</translation>
    </message>
    <message>
        <source>after q = %1</source>
        <translation>après q = %1</translation>
    </message>
    <message>
        <source>By how much does the marginal cost at q = %1 change?</source>
        <translation>De combien le coût marginal à q = %1 change-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>Type a fall as a negative number.</source>
        <translation>Tapez une baisse comme un nombre négatif.</translation>
    </message>
    <message>
        <source>Only the costs that vary with the quantity move the marginal cost: take the marginal cost at q before and after.</source>
        <translation>Seuls les coûts qui varient avec la quantité déplacent le coût marginal&#xa0;: prenez le coût marginal à q avant et après.</translation>
    </message>
    <message>
        <source>The marginal cost at q = %1 goes from %2 to %3: it changes by %4.</source>
        <translation>Le coût marginal à q = %1 passe de %2 à %3&#xa0;: il change de %4.</translation>
    </message>
    <message>
        <source>MC before %1</source>
        <translation>Cm avant %1</translation>
    </message>
    <message>
        <source>MC after %1</source>
        <translation>Cm après %1</translation>
    </message>
    <message>
        <source>At a price of %1, what quantity does the firm supply?</source>
        <translation>Au prix de %1, quelle quantité l’entreprise offre-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>The firm supplies where the price meets the marginal cost, as long as the price covers the lowest average variable cost; below that, nothing.</source>
        <translation>L’entreprise offre là où le prix rencontre le coût marginal, tant que le prix couvre le coût variable moyen le plus bas&#xa0;; en dessous, rien.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price %2: the firm supplies nothing.</source>
        <translation>Le prix %1 est sous le seuil de fermeture %2&#xa0;: l’entreprise n’offre rien.</translation>
    </message>
    <message>
        <source>The price %1 is at least the shutdown price %2, and the marginal cost meets it at q = %3.</source>
        <translation>Le prix %1 atteint au moins le seuil de fermeture %2, et le coût marginal le rencontre à q = %3.</translation>
    </message>
    <message>
        <source>supplied q = %1</source>
        <translation>offert q = %1</translation>
    </message>
    <message>
        <source>An exercise needs a capacity of at least 2.</source>
        <translation>Un exercice demande une capacité d’au moins 2.</translation>
    </message>
    <message>
        <source>The quantity %1 of a question is outside the range from 1 to the capacity %2.</source>
        <translation>La quantité %1 d’une question est hors de l’intervalle de 1 à la capacité %2.</translation>
    </message>
    <message>
        <source>A question of what the firm does at a price needs its price.</source>
        <translation>Une question sur ce que fait l’entreprise à un prix demande ce prix.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; of a question is not a price.</source>
        <translation>Le prix «&#xa0;%1&#xa0;» d’une question n’est pas un prix.</translation>
    </message>
    <message>
        <source>The new text &quot;%1&quot; of a question&apos;s change is not a number.</source>
        <translation>Le nouveau texte «&#xa0;%1&#xa0;» du changement d’une question n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The code %1 is not one this version of Tallivo makes.</source>
        <translation>Le code %1 n’est pas de ceux que fait cette version de Tallivo.</translation>
    </message>
    <message>
        <source>No firm fit for a class came from the code %1.</source>
        <translation>Le code %1 n’a donné aucune entreprise convenant à une classe.</translation>
    </message>
    <message>
        <source>By how much does the shutdown price rise with a per-unit tax of %1?</source>
        <translation>De combien le seuil de fermeture monte-t-il avec une taxe unitaire de %1&#xa0;?</translation>
    </message>
    <message>
        <source>A per-unit tax is paid on every unit: it adds the same amount to the average variable cost at every quantity.</source>
        <translation>Une taxe unitaire se paie sur chaque unité&#xa0;: elle ajoute le même montant au coût variable moyen à chaque quantité.</translation>
    </message>
    <message>
        <source>The lowest average variable cost goes from %1 at q = %2 to %3 at q = %4: the shutdown price rises by %5, the tax.</source>
        <translation>Le coût variable moyen le plus bas passe de %1 à q = %2 à %3 à q = %4&#xa0;: le seuil de fermeture monte de %5, la taxe.</translation>
    </message>
    <message>
        <source>with the tax %1</source>
        <translation>avec la taxe %1</translation>
    </message>
    <message>
        <source>Yes, it changes</source>
        <translation>Oui, elle change</translation>
    </message>
    <message>
        <source>No, it stays the same</source>
        <translation>Non, elle reste la même</translation>
    </message>
    <message>
        <source>Does a lump-sum tax of %1 change the best quantity?</source>
        <translation>Une taxe forfaitaire de %1 change-t-elle la meilleure quantité&#xa0;?</translation>
    </message>
    <message>
        <source>A lump-sum tax is paid whatever the quantity: ask whether it changes the marginal cost.</source>
        <translation>Une taxe forfaitaire se paie quelle que soit la quantité&#xa0;: demandez-vous si elle change le coût marginal.</translation>
    </message>
    <message>
        <source>A lump-sum tax of %1 is a fixed cost: the marginal cost does not move, so the best quantity stays at q = %2, and the profit there falls from %3 to %4.</source>
        <translation>Une taxe forfaitaire de %1 est un coût fixe&#xa0;: le coût marginal ne bouge pas, donc la meilleure quantité reste à q = %2, et le profit y baisse de %3 à %4.</translation>
    </message>
    <message>
        <source>With a lump-sum tax of %1 the best quantity goes from q = %2 to q = %3.</source>
        <translation>Avec une taxe forfaitaire de %1, la meilleure quantité passe de q = %2 à q = %3.</translation>
    </message>
    <message>
        <source>profit %1</source>
        <translation>profit %1</translation>
    </message>
    <message>
        <source>The tax &quot;%1&quot; of a question is not a number.</source>
        <translation>La taxe «&#xa0;%1&#xa0;» d’une question n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The tax &quot;%1&quot; of a question is too large to compute.</source>
        <translation>La taxe «&#xa0;%1&#xa0;» d’une question est trop grande pour le calcul.</translation>
    </message>
</context>
<context>
    <name>PracticeCode</name>
    <message>
        <source>A code has 6 characters; &quot;%1&quot; has %2.</source>
        <translation>Un code a 6 caractères&#xa0;; «&#xa0;%1&#xa0;» en a %2.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; at place %2 is not in a code. Codes use the digits 2 to 9 and the letters A to Z without I, L and O.</source>
        <translation>Le caractère «&#xa0;%1&#xa0;» à la place %2 n’est pas dans un code. Les codes utilisent les chiffres 2 à 9 et les lettres A à Z sans I, L ni O.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is not a code: a character is mistyped or two are swapped.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un code&#xa0;: un caractère est mal tapé ou deux sont inversés.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is for a later version of Tallivo (exercise version %2); this version makes exercises up to version %3.</source>
        <translation>Le code «&#xa0;%1&#xa0;» est pour une version plus récente de Tallivo (version d’exercice %2)&#xa0;; cette version fait des exercices jusqu’à la version %3.</translation>
    </message>
    <message>
        <source>Type at least one code.</source>
        <translation>Tapez au moins un code.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot;, number %2 in the list, cannot be used. %3</source>
        <translation>Le code «&#xa0;%1&#xa0;», numéro %2 de la liste, ne peut pas être utilisé. %3</translation>
    </message>
</context>
<context>
    <name>PracticeResult</name>
    <message>
        <source>The part &quot;%1&quot; should be %2.</source>
        <translation>La partie «&#xa0;%1&#xa0;» devrait être %2.</translation>
    </message>
    <message>
        <source>a typed text, a marker quantity, a dragged price with its axis or an option</source>
        <translation>un texte tapé, une quantité du marqueur, un prix glissé avec son axe ou une option</translation>
    </message>
    <message>
        <source>The file is larger than 256 KiB, the most a result may hold.</source>
        <translation>Le fichier dépasse 256 Kio, le maximum qu’un résultat peut contenir.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is not JSON text: %1.</source>
        <translation>Le fichier n’est pas du texte JSON&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is not a Tallivo practice result.</source>
        <translation>Le fichier n’est pas un résultat d’exercice Tallivo.</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>The result was written by a later version of Tallivo.</source>
        <translation>Le résultat a été écrit par une version plus récente de Tallivo.</translation>
    </message>
    <message>
        <source>The generator version does not match the code&apos;s.</source>
        <translation>La version du générateur ne correspond pas à celle du code.</translation>
    </message>
    <message>
        <source>a whole number from 0</source>
        <translation>un nombre entier à partir de 0</translation>
    </message>
    <message>
        <source>a list of questions</source>
        <translation>une liste de questions</translation>
    </message>
    <message>
        <source>a group of &quot;solutionAsked&quot; and at most two &quot;tries&quot;</source>
        <translation>un groupe de &quot;solutionAsked&quot; et d’au plus deux &quot;tries&quot;</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. It is not a file.</source>
        <translation>Le résultat «&#xa0;%1&#xa0;» ne peut pas être ouvert. Ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. %2.</source>
        <translation>Le résultat «&#xa0;%1&#xa0;» ne peut pas être ouvert. %2.</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. %2</source>
        <translation>Le résultat «&#xa0;%1&#xa0;» ne peut pas être ouvert. %2</translation>
    </message>
    <message>
        <source>The result could not be saved as &quot;%1&quot;. It is a folder, not a file.</source>
        <translation>Le résultat n’a pas pu être enregistré sous «&#xa0;%1&#xa0;». C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The result could not be saved as &quot;%1&quot;: %2.</source>
        <translation>Le résultat n’a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>a text of at most %n characters</source>
        <translation>
            <numerusform>un texte d’au plus %n caractère</numerusform>
            <numerusform>un texte d’au plus %n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>TC</source>
        <translation>CT</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>total cost %1</source>
        <translation>coût total %1</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>CM</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Coût moyen</translation>
    </message>
    <message>
        <source>average cost %1</source>
        <translation>coût moyen %1</translation>
    </message>
    <message>
        <source>AVC</source>
        <translation>CVM</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Coût variable moyen</translation>
    </message>
    <message>
        <source>average variable cost %1</source>
        <translation>coût variable moyen %1</translation>
    </message>
    <message>
        <source>AFC</source>
        <translation>CFM</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Coût fixe moyen</translation>
    </message>
    <message>
        <source>average fixed cost %1</source>
        <translation>coût fixe moyen %1</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>Cm</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Coût marginal</translation>
    </message>
    <message>
        <source>marginal cost %1</source>
        <translation>coût marginal %1</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>price %1</source>
        <translation>prix %1</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>Rm</translation>
    </message>
    <message>
        <source>Marginal revenue</source>
        <translation>Recette marginale</translation>
    </message>
    <message>
        <source>marginal revenue %1</source>
        <translation>recette marginale %1</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>profit %1</source>
        <translation>profit %1</translation>
    </message>
</context>
<context>
    <name>ShortRunVerdict</name>
    <message>
        <source>Best quantity: q = %1, with a profit of %2.</source>
        <translation>Meilleure quantité&#xa0;: q = %1, avec un profit de %2.</translation>
    </message>
    <message>
        <source>Best quantity: q = %1, with neither profit nor loss.</source>
        <translation>Meilleure quantité&#xa0;: q = %1, sans profit ni perte.</translation>
    </message>
    <message>
        <source>Best quantity: q = %1, with a loss of %2.</source>
        <translation>Meilleure quantité&#xa0;: q = %1, avec une perte de %2.</translation>
    </message>
    <message>
        <source>With no fixed cost, the shutdown price equals the break-even price: %1 at q = %2.</source>
        <translation>Sans coût fixe, le seuil de fermeture est égal au seuil de rentabilité&#xa0;: %1 à q = %2.</translation>
    </message>
    <message>
        <source>Shutdown price (lowest average variable cost): %1 at q = %2. Break-even price (lowest average cost): %3 at q = %4.</source>
        <translation>Seuil de fermeture (coût variable moyen le plus bas)&#xa0;: %1 à q = %2. Seuil de rentabilité (coût moyen le plus bas)&#xa0;: %3 à q = %4.</translation>
    </message>
    <message>
        <source>The price %1 equals the break-even price: the firm just covers its costs.</source>
        <translation>Le prix %1 est égal au seuil de rentabilité&#xa0;: l’entreprise couvre juste ses coûts.</translation>
    </message>
    <message>
        <source>The price %1 is within the table&apos;s rounding of the break-even price %2: at q = %3 the revenue, rounded to four decimals, equals the total cost, so the firm just covers its costs.</source>
        <translation>Le prix %1 est dans l’arrondi du tableau du seuil de rentabilité %2&#xa0;: à q = %3, la recette arrondie à quatre décimales égale le coût total, donc l’entreprise couvre juste ses coûts.</translation>
    </message>
    <message>
        <source>The price %1 is above the break-even price: the firm makes a profit.</source>
        <translation>Le prix %1 dépasse le seuil de rentabilité&#xa0;: l’entreprise fait un profit.</translation>
    </message>
    <message>
        <source>The price %1 is between the shutdown price and the break-even price: the firm makes a loss smaller than its fixed cost of %2, so it keeps producing in the short run.</source>
        <translation>Le prix %1 est entre le seuil de fermeture et le seuil de rentabilité&#xa0;: l’entreprise fait une perte inférieure à son coût fixe de %2, donc elle continue de produire à court terme.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and as its fixed cost is negative, that leaves it a profit of %2.</source>
        <translation>Le prix %1 est sous le seuil de fermeture&#xa0;: l’entreprise ferme (q = 0), et comme son coût fixe est négatif, il lui reste un profit de %2.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and as it has no fixed cost, it makes neither profit nor loss.</source>
        <translation>Le prix %1 est sous le seuil de fermeture&#xa0;: l’entreprise ferme (q = 0), et comme elle n’a pas de coût fixe, elle ne fait ni profit ni perte.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and its loss is the fixed cost of %2.</source>
        <translation>Le prix %1 est sous le seuil de fermeture&#xa0;: l’entreprise ferme (q = 0), et sa perte est le coût fixe de %2.</translation>
    </message>
    <message>
        <source>The price %1 is at the shutdown price: producing q = %2 earns the same profit of %3 as shutting down does, and the firm is indifferent.</source>
        <translation>Le prix %1 est au seuil de fermeture&#xa0;: produire q = %2 rapporte le même profit de %3 que fermer, et l’entreprise est indifférente.</translation>
    </message>
    <message>
        <source>The price %1 equals the shutdown price: producing q = %2 loses exactly the fixed cost of %3, as shutting down does.</source>
        <translation>Le prix %1 est égal au seuil de fermeture&#xa0;: produire q = %2 fait perdre exactement le coût fixe de %3, comme fermer.</translation>
    </message>
    <message>
        <source>The price %1 is within the table&apos;s rounding of the shutdown price %2: at q = %3 the revenue, rounded to four decimals, equals the variable cost, so producing loses exactly the fixed cost of %4, as shutting down does, and the firm is indifferent.</source>
        <translation>Le prix %1 est dans l’arrondi du tableau du seuil de fermeture %2&#xa0;: à q = %3, la recette arrondie à quatre décimales égale le coût variable, donc produire fait perdre exactement le coût fixe de %4, comme fermer, et l’entreprise est indifférente.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and as its fixed cost is negative, that leaves it a profit of %1.</source>
        <translation>À aucune quantité le prix ne dépasse le coût variable moyen&#xa0;: l’entreprise ferme, et comme son coût fixe est négatif, il lui reste un profit de %1.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and as it has no fixed cost, it makes neither profit nor loss.</source>
        <translation>À aucune quantité le prix ne dépasse le coût variable moyen&#xa0;: l’entreprise ferme, et comme elle n’a pas de coût fixe, elle ne fait ni profit ni perte.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and its loss is the fixed cost of %1.</source>
        <translation>À aucune quantité le prix ne dépasse le coût variable moyen&#xa0;: l’entreprise ferme, et sa perte est le coût fixe de %1.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 is above the average cost %3: the firm makes a profit.</source>
        <translation>À q = %1, le prix %2 dépasse le coût moyen %3&#xa0;: l’entreprise fait un profit.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 equals the average cost: the firm just covers its costs.</source>
        <translation>À q = %1, le prix %2 est égal au coût moyen&#xa0;: l’entreprise couvre juste ses coûts.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 is below the average cost %3 but above the average variable cost %4: the firm makes a loss smaller than its fixed cost of %5, so it keeps producing in the short run.</source>
        <translation>À q = %1, le prix %2 est sous le coût moyen %3 mais au-dessus du coût variable moyen %4&#xa0;: l’entreprise fait une perte inférieure à son coût fixe de %5, donc elle continue de produire à court terme.</translation>
    </message>
    <message>
        <source>the break-even price goes from %1 to %2</source>
        <translation>le seuil de rentabilité passe de %1 à %2</translation>
    </message>
    <message>
        <source>the break-even price stays at %1</source>
        <translation>le seuil de rentabilité reste à %1</translation>
    </message>
    <message>
        <source>the shutdown price goes from %1 to %2</source>
        <translation>le seuil de fermeture passe de %1 à %2</translation>
    </message>
    <message>
        <source>the shutdown price stays at %1</source>
        <translation>le seuil de fermeture reste à %1</translation>
    </message>
    <message>
        <source>With the taxes, %1 and %2.</source>
        <translation>Avec les taxes, %1 et %2.</translation>
    </message>
    <message>
        <source>the best quantity stays at q = %1</source>
        <translation>la meilleure quantité reste à q = %1</translation>
    </message>
    <message>
        <source>the best quantity goes from q = %1 to q = %2</source>
        <translation>la meilleure quantité passe de q = %1 à q = %2</translation>
    </message>
    <message>
        <source>With the taxes, %1, %2 and %3; the tax paid at the best quantity is %4 − %5 × %6 = %7.</source>
        <translation>Avec les taxes, %1, %2 et %3&#xa0;; la taxe payée à la meilleure quantité est %4 − %5 × %6 = %7.</translation>
    </message>
    <message>
        <source>With the taxes, %1, %2 and %3; the tax paid at the best quantity is %4 + %5 × %6 = %7.</source>
        <translation>Avec les taxes, %1, %2 et %3&#xa0;; la taxe payée à la meilleure quantité est %4 + %5 × %6 = %7.</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Coût moyen</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Coût variable moyen</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Coût fixe moyen</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Coût marginal</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Marginal revenue</source>
        <translation>Recette marginale</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>Total cost without taxes</source>
        <translation>Coût total hors taxes</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Taxe payée</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cost analysis for microeconomics classes.</source>
        <translation>Analyse des coûts pour les cours de microéconomie.</translation>
    </message>
    <message>
        <source>A lesson (.tallivo) to open in the main window.</source>
        <translation>Une leçon (.tallivo) à ouvrir dans la fenêtre principale.</translation>
    </message>
    <message numerus="yes">
        <source>%1: one lesson opens at a time, and %n were given.</source>
        <translation>
            <numerusform>%1&#xa0;: une seule leçon s’ouvre à la fois, et %n a été donnée.</numerusform>
            <numerusform>%1&#xa0;: une seule leçon s’ouvre à la fois, et %n ont été données.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::AnswerSheetDialog</name>
    <message>
        <source>Answer sheet</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>The answer sheet lists, for each exercise, its code, the firm&apos;s inputs and every answer. Write it for:</source>
        <translation>Le corrigé donne, pour chaque exercice, son code, les facteurs de l’entreprise et toutes les réponses. L’écrire pour&#xa0;:</translation>
    </message>
    <message>
        <source>A &amp;class: %1 codes from a class word</source>
        <translation>Une &amp;classe&#xa0;: %1 codes tirés d’un mot de classe</translation>
    </message>
    <message>
        <source>such as 7b maths</source>
        <translation>par exemple 2nde B</translation>
    </message>
    <message>
        <source>Class word</source>
        <translation>Mot de classe</translation>
    </message>
    <message>
        <source>The same word gives the same codes on any computer: hand out one code to each student and keep the word.</source>
        <translation>Le même mot donne les mêmes codes sur tout ordinateur&#xa0;: distribuez un code à chaque élève et gardez le mot.</translation>
    </message>
    <message>
        <source>&amp;Typed codes, one a line or separated by blanks or commas</source>
        <translation>Codes &amp;saisis, un par ligne ou séparés par des blancs ou des virgules</translation>
    </message>
    <message>
        <source>Typed codes</source>
        <translation>Codes saisis</translation>
    </message>
    <message>
        <source>The open &amp;lesson&apos;s exercise</source>
        <translation>L’exercice de la &amp;leçon ouverte</translation>
    </message>
    <message>
        <source>The open lesson has no exercise: Practice, Exercise of the lesson… gives it one.</source>
        <translation>La leçon ouverte n’a pas d’exercice&#xa0;: Entraînement, Exercice de la leçon… lui en donne un.</translation>
    </message>
    <message>
        <source>&amp;Write the PDF…</source>
        <translation>&amp;Écrire le PDF…</translation>
    </message>
    <message>
        <source>Type a class word, such as the class&apos;s name: the codes are made from it.</source>
        <translation>Tapez un mot de classe, comme le nom de la classe&#xa0;: les codes en sont tirés.</translation>
    </message>
</context>
<context>
    <name>tallivo::ChartStack</name>
    <message>
        <source>Demand curve (blue), average (red) and marginal costs (green), marginal revenue (yellow)</source>
        <translation>Courbe de demande (bleu), coût moyen (rouge) et coût marginal (vert), recette marginale (jaune)</translation>
    </message>
    <message>
        <source>Demand curve (blue), average (red) and marginal costs (green)</source>
        <translation>Courbe de demande (bleu), coût moyen (rouge) et coût marginal (vert)</translation>
    </message>
    <message>
        <source>Average (red) and marginal costs (green), marginal revenue (yellow)</source>
        <translation>Coût moyen (rouge) et coût marginal (vert), recette marginale (jaune)</translation>
    </message>
    <message>
        <source>Average costs (red) and marginal costs (green)</source>
        <translation>Coût moyen (rouge) et coût marginal (vert)</translation>
    </message>
    <message>
        <source>%1, average variable (purple) and average fixed costs (brown)</source>
        <translation>%1, coût variable moyen (violet) et coût fixe moyen (marron)</translation>
    </message>
    <message>
        <source>Total costs</source>
        <translation>Coûts totaux</translation>
    </message>
    <message>
        <source>Profits</source>
        <translation>Profits</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>Dashed lines: the calculation before this one.</source>
        <translation>Lignes en tirets&#xa0;: le calcul précédent.</translation>
    </message>
    <message>
        <source>&amp;Copy table</source>
        <translation>Copier le &amp;tableau</translation>
    </message>
    <message>
        <source>Copy &amp;picture</source>
        <translation>Copier l’&amp;image</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>Enregistrer l’image &amp;sous...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with the previous calculation</source>
        <translation>&amp;Comparer avec le calcul précédent</translation>
    </message>
    <message>
        <source>Show the cost of each &amp;input</source>
        <translation>Afficher le coût de chaque &amp;facteur</translation>
    </message>
    <message>
        <source>Show &amp;AVC and AFC</source>
        <translation>Afficher le CV&amp;M et le CFM</translation>
    </message>
    <message>
        <source>Show the short-run &amp;decision</source>
        <translation>Afficher la &amp;décision à court terme</translation>
    </message>
    <message>
        <source>Not labelled for want of room: %1.</source>
        <translation>Sans étiquette faute de place&#xa0;: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>
was %1 (%2)</source>
        <translation>
avant %1 (%2)</translation>
    </message>
    <message>
        <source>Not drawn for want of room: %1.</source>
        <translation>Non tracé faute de place&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>tallivo-charts.png</source>
        <translation>tallivo-graphiques.png</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Images (*.png *.svg)</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG or SVG: end the name &apos;%1&apos; with .png or .svg.</source>
        <translation>Les images sont enregistrées en PNG ou en SVG&#xa0;: terminez le nom «&#xa0;%1&#xa0;» par .png ou .svg.</translation>
    </message>
    <message>
        <source>Tallivo charts</source>
        <translation>Graphiques de Tallivo</translation>
    </message>
    <message>
        <source>The picture could not be saved as &apos;%1&apos;: %2</source>
        <translation>L’image n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Dashed lines: the firm without the taxes.</source>
        <translation>Lignes en tirets&#xa0;: l’entreprise sans les taxes.</translation>
    </message>
</context>
<context>
    <name>tallivo::CodeDialog</name>
    <message>
        <source>Enter a code</source>
        <translation>Entrer un code</translation>
    </message>
    <message>
        <source>The &amp;code of the exercise, six symbols:</source>
        <translation>Le &amp;code de l’exercice, six symboles&#xa0;:</translation>
    </message>
    <message>
        <source>Code of the exercise</source>
        <translation>Code de l’exercice</translation>
    </message>
</context>
<context>
    <name>tallivo::CostTableView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>tallivo::Form1</name>
    <message>
        <source>Tallivo analysis</source>
        <translation>Analyse Tallivo</translation>
    </message>
    <message>
        <source>Production factor</source>
        <translation>Facteur de production</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Quantité fixe</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Variable costs</source>
        <translation>Coûts variables</translation>
    </message>
    <message>
        <source>Proportional amount</source>
        <translation>Quantité proportionnelle</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Less than proportional amount</source>
        <translation>Quantité moins que proportionnelle</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>More than proportional amount</source>
        <translation>Quantité plus que proportionnelle</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Calculate and draw graphs</source>
        <translation>Calculer et tracer les graphiques</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Linear P = i - jq</source>
        <translation>Linéaire P = i - jq</translation>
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
        <translation>Afficher la recette marginale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Lesson &amp;note…</source>
        <translation>&amp;Note de la leçon…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Parametres</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Production capacity</source>
        <translation>&amp;Capacité de production</translation>
    </message>
    <message>
        <source>&amp;Redraw while editing</source>
        <translation>&amp;Redessiner pendant la saisie</translation>
    </message>
    <message>
        <source>&amp;Issues</source>
        <translation>&amp;Thèmes</translation>
    </message>
    <message>
        <source>&amp;Demand curve and profit levels</source>
        <translation>&amp;Courbe de demande et niveaux de profit</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Exemples</translation>
    </message>
    <message>
        <source>&amp;Fixed costs only</source>
        <translation>Coûts &amp;fixes uniquement</translation>
    </message>
    <message>
        <source>&amp;Proportionally growing variable costs only</source>
        <translation>Coûts variables &amp;proportionnels uniquement</translation>
    </message>
    <message>
        <source>&amp;The normal situation: fixed and variable costs </source>
        <translation>&amp;La situation normale&#xa0;: coûts fixes et variables </translation>
    </message>
    <message>
        <source>&amp;Economies of scale</source>
        <translation>&amp;Économies d’échelle</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Fit the value axes</source>
        <translation>A&amp;juster les axes des valeurs</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Présentation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Symbols in formulae</source>
        <translation>&amp;Symboles des formules</translation>
    </message>
    <message>
        <source>&amp;Glossary</source>
        <translation>&amp;Glossaire</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>Tallivo</source>
        <translation>Tallivo</translation>
    </message>
    <message>
        <source>Maximum production</source>
        <translation>Production maximale</translation>
    </message>
    <message>
        <source>Economies of scale are caracterized by a lower-than-1 power exponent (e.g. 0.2), making costs growing less than proportionally with respect to production level (q).</source>
        <translation>Les économies d’échelle se caractérisent par un exposant inférieur à 1 (par ex. 0.2)&#xa0;: les coûts croissent alors moins que proportionnellement au niveau de production (q).</translation>
    </message>
    <message>
        <source>A * (asterisk)  is used as a multiplication symbol. A ^ stands for power elevation. This means that economies of scale are caracterized by a lower-than-1 power exponent, making costs growing less than proportionally with respect to production level (q).</source>
        <translation>Un * (astérisque) sert de signe de multiplication. Un ^ indique une puissance. Les économies d’échelle se caractérisent donc par un exposant inférieur à 1&#xa0;: les coûts croissent alors moins que proportionnellement au niveau de production (q).</translation>
    </message>
    <message>
        <source>You can find a glossary about costs and many other economic concepts at the Velmorant: %1</source>
        <translation>Vous trouverez un glossaire des coûts et de nombreux autres concepts économiques chez Velmorant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tallivo is software about costs analysis, used in microeconomics classes: it draws the total, average and marginal costs of a firm, with its demand, marginal revenue and profit, from the inputs that the student chooses.</source>
        <translation>Tallivo est un logiciel d’analyse des coûts pour les cours de microéconomie&#xa0;: il trace les coûts total, moyen et marginal d’une entreprise, avec sa demande, sa recette marginale et son profit, à partir des facteurs que l’élève choisit.</translation>
    </message>
    <message>
        <source>Tallivo speaks %1 from its next start.</source>
        <translation>Tallivo parlera %1 dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>No selling price: costs only.</source>
        <translation>Pas de prix de vente&#xa0;: seulement les coûts.</translation>
    </message>
    <message>
        <source>Constant selling price P = %1.</source>
        <translation>Prix de vente constant P = %1.</translation>
    </message>
    <message>
        <source>Linear demand P = i - jq with i = %1 and j = %2.</source>
        <translation>Demande linéaire P = i - jq avec i = %1 et j = %2.</translation>
    </message>
    <message>
        <source>The marginal revenue is shown.</source>
        <translation>La recette marginale est affichée.</translation>
    </message>
    <message>
        <source>Production capacity: %1.</source>
        <translation>Capacité de production&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The table: every quantity from 0 to %1</source>
        <translation>Le tableau&#xa0;: chaque quantité de 0 à %1</translation>
    </message>
    <message numerus="yes">
        <source>The table: %n evenly spaced quantities from 0 to %1, and the quantities of the key points</source>
        <translation>
            <numerusform>Le tableau&#xa0;: %n quantité régulièrement espacée de 0 à %1, et les quantités des points clés</numerusform>
            <numerusform>Le tableau&#xa0;: %n quantités régulièrement espacées de 0 à %1, et les quantités des points clés</numerusform>
        </translation>
    </message>
    <message>
        <source>Print handout</source>
        <translation>Imprimer la fiche</translation>
    </message>
    <message>
        <source>Export handout as PDF</source>
        <translation>Exporter la fiche en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>handout.pdf</source>
        <translation>fiche.pdf</translation>
    </message>
    <message>
        <source>Tallivo lessons (*.tallivo)</source>
        <translation>Leçons Tallivo (*.tallivo)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1[*] - Tallivo analysis</source>
        <translation>%1[*] - Analyse Tallivo</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved.</source>
        <translation>La leçon «&#xa0;%1&#xa0;» a des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation>Les enregistrer avant de continuer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; is no longer there, so it is taken off the recent lessons.</source>
        <translation>La leçon «&#xa0;%1&#xa0;» n’existe plus&#xa0;: elle est retirée des leçons récentes.</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>Enregistrer la leçon sous</translation>
    </message>
    <message>
        <source>lesson.tallivo</source>
        <translation>lecon.tallivo</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Lump-sum tax</source>
        <translation>Taxe forfaitaire</translation>
    </message>
    <message>
        <source>Per-unit tax</source>
        <translation>Taxe unitaire</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>The table of the calculation</source>
        <translation>Le tableau du calcul</translation>
    </message>
    <message>
        <source>&amp;Taxes on the firm</source>
        <translation>&amp;Taxes sur l’entreprise</translation>
    </message>
    <message>
        <source>Show the &amp;table</source>
        <translation>Afficher le &amp;tableau</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>Entraîne&amp;ment</translation>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation>&amp;Nouvel exercice…</translation>
    </message>
    <message>
        <source>&amp;Enter a code…</source>
        <translation>&amp;Entrer un code…</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>Afficher la &amp;solution</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>&amp;Question suivante</translation>
    </message>
    <message>
        <source>Sto&amp;p practising</source>
        <translation>&amp;Arrêter l’entraînement</translation>
    </message>
    <message>
        <source>Save my &amp;result…</source>
        <translation>Enregistrer mon &amp;résultat…</translation>
    </message>
    <message>
        <source>&amp;Answer sheet…</source>
        <translation>&amp;Corrigé…</translation>
    </message>
    <message>
        <source>&amp;Grade a result…</source>
        <translation>No&amp;ter un résultat…</translation>
    </message>
    <message>
        <source>Exercise of the &amp;lesson…</source>
        <translation>Exercice de la &amp;leçon…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tallivo lessons and results (*.tallivo *.tallivo-result)</source>
        <translation>Leçons et résultats Tallivo (*.tallivo *.tallivo-result)</translation>
    </message>
    <message>
        <source>Practice results (*.tallivo-result)</source>
        <translation>Résultats d’exercice (*.tallivo-result)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open lesson or result</source>
        <translation>Ouvrir une leçon ou un résultat</translation>
    </message>
    <message>
        <source>This exercise has no questions.</source>
        <translation>Cet exercice n’a pas de questions.</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>%1 questions about its own firm</source>
        <translation>%1 questions sur sa propre entreprise</translation>
    </message>
    <message>
        <source>Save my result</source>
        <translation>Enregistrer mon résultat</translation>
    </message>
    <message>
        <source>result-%1.tallivo-result</source>
        <translation>resultat-%1.tallivo-result</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be graded. %2</source>
        <translation>Le résultat «&#xa0;%1&#xa0;» ne peut pas être noté. %2</translation>
    </message>
    <message>
        <source>The open lesson has no exercise.</source>
        <translation>La leçon ouverte n’a pas d’exercice.</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise cannot be made. %1</source>
        <translation>L’exercice de la leçon ne peut pas être créé. %1</translation>
    </message>
    <message>
        <source>Answer sheet: the lesson&apos;s exercise</source>
        <translation>Corrigé&#xa0;: l’exercice de la leçon</translation>
    </message>
    <message>
        <source>Answer sheet: %1</source>
        <translation>Corrigé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Answer sheet</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Save the answer sheet as PDF</source>
        <translation>Enregistrer le corrigé en PDF</translation>
    </message>
    <message>
        <source>answer sheet.pdf</source>
        <translation>corrige.pdf</translation>
    </message>
    <message>
        <source>Grade a result</source>
        <translation>Noter un résultat</translation>
    </message>
    <message numerus="yes">
        <source>The table: %n evenly spaced quantities from 0 to %1</source>
        <translation>
            <numerusform>Le tableau&#xa0;: %n quantité régulièrement espacée de 0 à %1</numerusform>
            <numerusform>Le tableau&#xa0;: %n quantités régulièrement espacées de 0 à %1</numerusform>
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
        <translation>Une représentation graphique des coûts des entreprises</translation>
    </message>
    <message>
        <source>The Velmorant logo</source>
        <translation>Le logo de Velmorant</translation>
    </message>
</context>
<context>
    <name>tallivo::Form3</name>
    <message>
        <source>Instructions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>The firm produces one good only and it is interested to know which are the costs necessary to produce. Costs are due to inputs requested for production.</source>
        <translation>L’entreprise ne produit qu’un seul bien et veut connaître les coûts de sa production. Les coûts viennent des facteurs que la production demande.</translation>
    </message>
    <message>
        <source>Production of q units of the good can require up to four kind of inputs.</source>
        <translation>La production de q unités du bien peut demander jusqu’à quatre sortes de facteurs.</translation>
    </message>
    <message>
        <source>The productive input F generates fixed costs, i.e. time-period costs which do not depend on the quantity produced.</source>
        <translation>Le facteur F engendre des coûts fixes, c’est-à-dire des coûts par période qui ne dépendent pas de la quantité produite.</translation>
    </message>
    <message>
        <source>The productive input X grows proportionally with q (the quantity produced).</source>
        <translation>Le facteur X croît proportionnellement à q (la quantité produite).</translation>
    </message>
    <message>
        <source>The use input Y is subject to economies of scale, thus the amount used grows less then proportionally with q.</source>
        <translation>L’emploi du facteur Y connaît des économies d’échelle&#xa0;: la quantité employée croît moins que proportionnellement à q.</translation>
    </message>
    <message>
        <source>Instead, the use of Z is subject to dis-economies of scale.</source>
        <translation>L’emploi de Z connaît au contraire des déséconomies d’échelle.</translation>
    </message>
    <message>
        <source>For each kind of input, you can choose the price and the parametres which regulate how much it is subject to economies/diseconomies of scale.</source>
        <translation>Pour chaque sorte de facteur, vous choisissez le prix et les paramètres qui règlent ses économies ou déséconomies d’échelle.</translation>
    </message>
</context>
<context>
    <name>tallivo::Form4</name>
    <message>
        <source>Exit</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <source>Thank you
for playing.</source>
        <translation>Merci
d’avoir joué.</translation>
    </message>
    <message>
        <source>Find other games and economic materials at
%1</source>
        <translation>D’autres jeux et supports d’économie sur
%1</translation>
    </message>
</context>
<context>
    <name>tallivo::GradeDialog</name>
    <message>
        <source>typed “%1”</source>
        <translation>tapé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the marker pinned at q = %1</source>
        <translation>le marqueur fixé à q = %1</translation>
    </message>
    <message>
        <source>the price line dragged to %1</source>
        <translation>la ligne de prix glissée à %1</translation>
    </message>
    <message>
        <source>chose “%1”</source>
        <translation>choisi «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>chose option %1, which the question does not have</source>
        <translation>choisi l’option %1, que la question n’a pas</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>not an answer</source>
        <translation>pas une réponse</translation>
    </message>
    <message>
        <source>Right at the first try.</source>
        <translation>Juste au premier essai.</translation>
    </message>
    <message>
        <source>Right at the second try, after the hint.</source>
        <translation>Juste au deuxième essai, après l’indice.</translation>
    </message>
    <message>
        <source>Not right: the solution was shown.</source>
        <translation>Pas juste&#xa0;: la solution a été affichée.</translation>
    </message>
    <message>
        <source>Not answered.</source>
        <translation>Sans réponse.</translation>
    </message>
    <message>
        <source>Wrong at the first try, and not tried again.</source>
        <translation>Faux au premier essai, sans nouvel essai.</translation>
    </message>
    <message>
        <source>%1 of %2 questions right at the first try and %3 at the second</source>
        <translation>%1 questions sur %2 justes au premier essai et %3 au deuxième</translation>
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
        <translation>   Essai %1&#xa0;: %2, %3.</translation>
    </message>
    <message>
        <source>   The solution was asked for.</source>
        <translation>   La solution a été demandée.</translation>
    </message>
    <message>
        <source>The answer: %1.</source>
        <translation>La réponse&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Score, graded now from the answers: %1.</source>
        <translation>Score recalculé d’après les réponses&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The score in the file (%1) was changed after the exercise: it is not the score these answers earn.</source>
        <translation>Le score du fichier (%1) a été modifié après l’exercice&#xa0;: ce n’est pas le score que valent ces réponses.</translation>
    </message>
    <message>
        <source>Result of %1</source>
        <translation>Résultat de %1</translation>
    </message>
    <message>
        <source>The answers, question by question</source>
        <translation>Les réponses, question par question</translation>
    </message>
</context>
<context>
    <name>tallivo::LessonExerciseDialog</name>
    <message>
        <source>A cost or the profit at a quantity</source>
        <translation>Un coût ou le profit à une quantité</translation>
    </message>
    <message>
        <source>The quantity of the lowest average cost</source>
        <translation>La quantité du coût moyen le plus bas</translation>
    </message>
    <message>
        <source>The quantity of the lowest average variable cost</source>
        <translation>La quantité du coût variable moyen le plus bas</translation>
    </message>
    <message>
        <source>The shutdown price</source>
        <translation>Le seuil de fermeture</translation>
    </message>
    <message>
        <source>The break-even price</source>
        <translation>Le seuil de rentabilité</translation>
    </message>
    <message>
        <source>The best quantity</source>
        <translation>La meilleure quantité</translation>
    </message>
    <message>
        <source>The profit at the best quantity</source>
        <translation>Le profit à la meilleure quantité</translation>
    </message>
    <message>
        <source>What the firm does at a price</source>
        <translation>Ce que fait l’entreprise à un prix</translation>
    </message>
    <message>
        <source>Whether a change moves the best quantity</source>
        <translation>Si un changement déplace la meilleure quantité</translation>
    </message>
    <message>
        <source>How much a change moves the marginal cost at a quantity</source>
        <translation>De combien un changement déplace le coût marginal à une quantité</translation>
    </message>
    <message>
        <source>The quantity supplied at a price</source>
        <translation>La quantité offerte à un prix</translation>
    </message>
    <message>
        <source>The lowest price at which the firm produces</source>
        <translation>Le prix le plus bas auquel l’entreprise produit</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Coût moyen</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Coût marginal</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Coût variable moyen</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Coût fixe moyen</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>Exercise of the lesson</source>
        <translation>Exercice de la leçon</translation>
    </message>
    <message>
        <source>The exercise the lesson carries, saved with it: a student opening the lesson practises on it.</source>
        <translation>L’exercice que porte la leçon, enregistré avec elle&#xa0;: l’élève qui ouvre la leçon s’y entraîne.</translation>
    </message>
    <message>
        <source>&amp;No exercise</source>
        <translation>&amp;Aucun exercice</translation>
    </message>
    <message>
        <source>The exercise of a &amp;code:</source>
        <translation>L’exercice d’un &amp;code&#xa0;:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>&amp;Questions about the lesson&apos;s own firm:</source>
        <translation>&amp;Questions sur l’entreprise de la leçon&#xa0;:</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>empty: the lesson&apos;s own selling price</source>
        <translation>vide&#xa0;: le prix de vente de la leçon</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Sorte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Mesure&#xa0;:</translation>
    </message>
    <message>
        <source>Q&amp;uantity:</source>
        <translation>Q&amp;uantité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Price:</source>
        <translation>&amp;Prix&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;hanged input:</source>
        <translation>&amp;Facteur modifié&#xa0;:</translation>
    </message>
    <message>
        <source>Changed &amp;to:</source>
        <translation>Nouvelle &amp;valeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add the question</source>
        <translation>A&amp;jouter la question</translation>
    </message>
    <message>
        <source>&amp;Remove the question</source>
        <translation>&amp;Retirer la question</translation>
    </message>
    <message>
        <source>Cannot be asked now: %1</source>
        <translation>Ne peut pas être posée maintenant&#xa0;: %1</translation>
    </message>
    <message>
        <source>A lesson&apos;s exercise has at most %1 questions.</source>
        <translation>L’exercice d’une leçon a au plus %1 questions.</translation>
    </message>
    <message>
        <source>Add at least one question, or choose no exercise.</source>
        <translation>Ajoutez au moins une question, ou choisissez «&#xa0;Aucun exercice&#xa0;».</translation>
    </message>
    <message>
        <source>How much a per-unit tax raises the shutdown price</source>
        <translation>De combien une taxe unitaire relève le seuil de fermeture</translation>
    </message>
    <message>
        <source>Whether a lump-sum tax moves the best quantity</source>
        <translation>Si une taxe forfaitaire déplace la meilleure quantité</translation>
    </message>
    <message>
        <source>the new value, or the tax</source>
        <translation>la nouvelle valeur, ou la taxe</translation>
    </message>
</context>
<context>
    <name>tallivo::NewExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation>Nouvel exercice</translation>
    </message>
    <message>
        <source>A fresh exercise has the code %1. Note it: the code gives the same exercise again on any computer, and your teacher grades your result by it.</source>
        <translation>Un nouvel exercice a le code %1. Notez-le&#xa0;: le code redonne le même exercice sur tout ordinateur, et votre professeur note votre résultat grâce à lui.</translation>
    </message>
    <message>
        <source>A &amp;fresh exercise, code %1</source>
        <translation>Un &amp;nouvel exercice, code %1</translation>
    </message>
    <message>
        <source>The &amp;lesson&apos;s exercise: %1</source>
        <translation>L’exercice de la &amp;leçon&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
</context>
<context>
    <name>tallivo::NoteBar</name>
    <message>
        <source>The lesson&apos;s note</source>
        <translation>La note de la leçon</translation>
    </message>
    <message>
        <source>Whole &amp;note</source>
        <translation>&amp;Note entière</translation>
    </message>
    <message>
        <source>Unfold the note</source>
        <translation>Déplier la note</translation>
    </message>
    <message>
        <source>Fold the note</source>
        <translation>Replier la note</translation>
    </message>
</context>
<context>
    <name>tallivo::NoteDialog</name>
    <message>
        <source>Lesson note</source>
        <translation>Note de la leçon</translation>
    </message>
    <message>
        <source>A note kept with the lesson, such as the question for the class:</source>
        <translation>Une note gardée avec la leçon, comme la question posée à la classe&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>The note stops here: a lesson file holds at most 1 MiB, which leaves %n bytes for the note. A plain letter or digit takes one byte, other characters two to six.</source>
        <translation>
            <numerusform>La note s’arrête ici&#xa0;: un fichier de leçon contient au plus 1 Mio, ce qui laisse %n octet à la note. Une lettre simple ou un chiffre occupe un octet, les autres caractères deux à six.</numerusform>
            <numerusform>La note s’arrête ici&#xa0;: un fichier de leçon contient au plus 1 Mio, ce qui laisse %n octets à la note. Une lettre simple ou un chiffre occupe un octet, les autres caractères deux à six.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::PracticeSession</name>
    <message>
        <source>All %1 questions done</source>
        <translation>Les %1 questions sont faites</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try, %3 at the second</source>
        <translation>%1 sur %2 justes au premier essai, %3 au deuxième</translation>
    </message>
    <message>
        <source>Choose an answer and press Check.</source>
        <translation>Choisissez une réponse et appuyez sur Vérifier.</translation>
    </message>
    <message>
        <source>Pin the marker at that quantity and press Check, or type it.</source>
        <translation>Fixez le marqueur à cette quantité et appuyez sur Vérifier, ou tapez-la.</translation>
    </message>
    <message>
        <source>Drag the price line to that price (or step the selling price with Up and Down) and press Check, or type it.</source>
        <translation>Faites glisser la ligne de prix jusqu’à ce prix (ou changez le prix de vente avec Haut et Bas) et appuyez sur Vérifier, ou tapez-le.</translation>
    </message>
    <message>
        <source>Type the answer and press Check.</source>
        <translation>Tapez la réponse et appuyez sur Vérifier.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>The answer is %1. %2</source>
        <translation>La réponse est %1. %2</translation>
    </message>
</context>
<context>
    <name>tallivo::QuestionBar</name>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Hin&amp;t</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>Afficher la &amp;solution</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>S&amp;uivante</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Exercice %1</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise</source>
        <translation>L’exercice de la leçon</translation>
    </message>
    <message>
        <source>Save my result, in the Practice menu, keeps your answers for your teacher; Stop practising brings the lesson back.</source>
        <translation>Enregistrer mon résultat, dans le menu Entraînement, garde vos réponses pour votre professeur&#xa0;; Arrêter l’entraînement ramène la leçon.</translation>
    </message>
    <message>
        <source>Stop practising, in the Practice menu, brings the lesson back.</source>
        <translation>Arrêter l’entraînement, dans le menu Entraînement, ramène la leçon.</translation>
    </message>
</context>
</TS>
