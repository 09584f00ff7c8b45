<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerSheet</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Answer: %1</source>
        <translation>Respuesta: %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise</source>
        <translation>El ejercicio de la lección</translation>
    </message>
    <message>
        <source>Linear demand P = i - jq with i = %1 and j = %2.</source>
        <translation>Demanda lineal P = i - jq con i = %1 y j = %2.</translation>
    </message>
    <message>
        <source>Constant selling price P = %1.</source>
        <translation>Precio de venta constante P = %1.</translation>
    </message>
    <message>
        <source>Production capacity: %1.</source>
        <translation>Capacidad de producción: %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved as &apos;%1&apos;: %2</source>
        <translation>No se pudo guardar la hoja de respuestas como «%1»: %2</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved as &apos;%1&apos;: it could not be drawn</source>
        <translation>No se pudo guardar la hoja de respuestas como «%1»: no se pudo dibujar</translation>
    </message>
</context>
<context>
    <name>BreakEven</name>
    <message>
        <source>break-even at every quantity</source>
        <translation>umbral de rentabilidad en cada cantidad</translation>
    </message>
    <message>
        <source>break-even at q = %1</source>
        <translation>umbral de rentabilidad en q = %1</translation>
    </message>
    <message>
        <source>break-even from q = %1 to %2</source>
        <translation>umbral de rentabilidad de q = %1 a %2</translation>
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
        <translation>pendiente = CMe</translation>
    </message>
    <message>
        <source>slope = MC</source>
        <translation>pendiente = CMg</translation>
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
antes %1 (%2)</translation>
    </message>
    <message>
        <source>average cost = slope = %1</source>
        <translation>costo medio = pendiente = %1</translation>
    </message>
    <message>
        <source>marginal cost = slope = %1</source>
        <translation>costo marginal = pendiente = %1</translation>
    </message>
    <message>
        <source>profit = (price − average cost) × q = %1</source>
        <translation>beneficio = (precio − costo medio) × q = %1</translation>
    </message>
    <message>
        <source>loss = (average cost − price) × q = %1</source>
        <translation>pérdida = (costo medio − precio) × q = %1</translation>
    </message>
    <message>
        <source>
was %1</source>
        <translation>
antes %1</translation>
    </message>
    <message>
        <source>Fixed cost F</source>
        <translation>Costo fijo F</translation>
    </message>
    <message>
        <source>Cost of X</source>
        <translation>Costo de X</translation>
    </message>
    <message>
        <source>Cost of Y</source>
        <translation>Costo de Y</translation>
    </message>
    <message>
        <source>Cost of Z</source>
        <translation>Costo de Z</translation>
    </message>
    <message>
        <source> Key points: %1.</source>
        <translation> Puntos clave: %1.</translation>
    </message>
    <message>
        <source>%1 at q = %2</source>
        <translation>%1 en q = %2</translation>
    </message>
    <message>
        <source>%1 along marginal cost from q = %2 to %3</source>
        <translation>%1 a lo largo del costo marginal de q = %2 a %3</translation>
    </message>
    <message>
        <source> The short-run decision: %1.</source>
        <translation> La decisión a corto plazo: %1.</translation>
    </message>
    <message>
        <source>No quantity is marked: use Left, Right, Home and End to move the marker.</source>
        <translation>Ninguna cantidad está marcada: use Izquierda, Derecha, Inicio y Fin para mover el marcador.</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>At q = %1: %2.</source>
        <translation>En q = %1: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 is beyond the four-decimal numbers from q = %2: its band and value are left out there.</source>
        <translation>%1 supera los números de cuatro decimales desde q = %2: allí se omiten su banda y su valor.</translation>
    </message>
    <message>
        <source>shutdown price = break-even price = %1</source>
        <translation>umbral de cierre = umbral de rentabilidad = %1</translation>
    </message>
    <message>
        <source>shutdown price %1</source>
        <translation>umbral de cierre %1</translation>
    </message>
    <message>
        <source>break-even price %1</source>
        <translation>umbral de rentabilidad %1</translation>
    </message>
    <message>
        <source>S</source>
        <translation>O</translation>
    </message>
    <message>
        <source>the supply S</source>
        <translation>la oferta O</translation>
    </message>
    <message>
        <source>
without taxes %1 (%2)</source>
        <translation>
sin impuestos %1 (%2)</translation>
    </message>
    <message>
        <source>
without taxes %1</source>
        <translation>
sin impuestos %1</translation>
    </message>
    <message>
        <source> The solution drawn: %1.</source>
        <translation> La solución dibujada: %1.</translation>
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
        <translation>costo medio mínimo en q = %1: %2</translation>
    </message>
    <message>
        <source>highest profit at q = %1: %2</source>
        <translation>beneficio máximo en q = %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 at q = %3, %4 at q = %5</source>
        <translation>%1: %2 en q = %3, %4 en q = %5</translation>
    </message>
</context>
<context>
    <name>CostFailure</name>
    <message>
        <source>The number &apos;%1&apos; typed for %2 is too large to compute</source>
        <translation>El número «%1» escrito para %2 es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The exponent of Z is too large to compute</source>
        <translation>El exponente de Z es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The slope j is too large to compute</source>
        <translation>La pendiente j es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The cost of an input is too large to compute (at q = %1)</source>
        <translation>El costo de un insumo es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The production capacity must be at least 1</source>
        <translation>La capacidad de producción debe ser al menos 1</translation>
    </message>
    <message>
        <source>The price on the demand curve is too large to compute (at q = %1)</source>
        <translation>El precio en la curva de demanda es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The revenue is too large to compute (at q = %1)</source>
        <translation>El ingreso es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The fixed cost is too large to compute</source>
        <translation>El costo fijo es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The cost of X is too large to compute (at q = %1)</source>
        <translation>El costo de X es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The exponent of Y makes the cost of Y too large to compute (at q = %1)</source>
        <translation>El exponente de Y hace el costo de Y demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The cost of Y is too large to compute (at q = %1)</source>
        <translation>El costo de Y es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The total cost is too large to compute (at q = %1)</source>
        <translation>El costo total es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>0 cannot be raised to the negative exponent %1 of Y (at q = 0)</source>
        <translation>0 no puede elevarse al exponente negativo %1 de Y (en q = 0)</translation>
    </message>
    <message>
        <source>0 cannot be raised to the negative exponent %1 of Z (at q = 0)</source>
        <translation>0 no puede elevarse al exponente negativo %1 de Z (en q = 0)</translation>
    </message>
    <message>
        <source>The cost of X per unit is too large to compute</source>
        <translation>El costo de X por unidad es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The cost coefficient of Y is too large to compute</source>
        <translation>El coeficiente de costo de Y es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The exponent of Y is too large to compute</source>
        <translation>El exponente de Y es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The cost coefficient of Z is too large to compute</source>
        <translation>El coeficiente de costo de Z es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The intercept i is too large to compute</source>
        <translation>La ordenada al origen i es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The constant selling price is too large to compute</source>
        <translation>El precio de venta constante es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The marginal cost is too large to compute (at q = %1)</source>
        <translation>El costo marginal es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The revenue at the constant selling price is too large to compute (at q = %1)</source>
        <translation>El ingreso al precio de venta constante es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The profit is too large to compute (at q = %1)</source>
        <translation>El beneficio es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The marginal revenue is too large to compute (at q = %1)</source>
        <translation>El ingreso marginal es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The exponent of Z makes the cost of Z too large to compute (at q = %1)</source>
        <translation>El exponente de Z hace el costo de Z demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The cost of Z is too large to compute (at q = %1)</source>
        <translation>El costo de Z es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>the quantity of F</source>
        <translation>la cantidad de F</translation>
    </message>
    <message>
        <source>the price of F</source>
        <translation>el precio de F</translation>
    </message>
    <message>
        <source>the quantity of X</source>
        <translation>la cantidad de X</translation>
    </message>
    <message>
        <source>the price of X</source>
        <translation>el precio de X</translation>
    </message>
    <message>
        <source>the quantity of Y</source>
        <translation>la cantidad de Y</translation>
    </message>
    <message>
        <source>the exponent of Y</source>
        <translation>el exponente de Y</translation>
    </message>
    <message>
        <source>the price of Y</source>
        <translation>el precio de Y</translation>
    </message>
    <message>
        <source>the quantity of Z</source>
        <translation>la cantidad de Z</translation>
    </message>
    <message>
        <source>the exponent of Z</source>
        <translation>el exponente de Z</translation>
    </message>
    <message>
        <source>the price of Z</source>
        <translation>el precio de Z</translation>
    </message>
    <message>
        <source>the constant price</source>
        <translation>el precio constante</translation>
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
        <translation>El costo variable es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The lump-sum tax is too large to compute</source>
        <translation>El impuesto de suma fija es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The per-unit tax is too large to compute</source>
        <translation>El impuesto por unidad es demasiado grande para calcular</translation>
    </message>
    <message>
        <source>The total cost with the lump-sum tax is too large to compute (at q = %1)</source>
        <translation>El costo total con el impuesto de suma fija es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The per-unit tax paid is too large to compute (at q = %1)</source>
        <translation>El impuesto por unidad pagado es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>The total cost with the per-unit tax is too large to compute (at q = %1)</source>
        <translation>El costo total con el impuesto por unidad es demasiado grande para calcular (en q = %1)</translation>
    </message>
    <message>
        <source>the lump-sum tax</source>
        <translation>el impuesto de suma fija</translation>
    </message>
    <message>
        <source>the per-unit tax</source>
        <translation>el impuesto por unidad</translation>
    </message>
</context>
<context>
    <name>FormulaCaption</name>
    <message>
        <source>Cost of using X = q*%1*%2</source>
        <translation>Costo de X = q*%1*%2</translation>
    </message>
    <message>
        <source>Cost of using X for producing q unit of output = q*%1*%2</source>
        <translation>Costo de X para producir q unidades = q*%1*%2</translation>
    </message>
    <message>
        <source>Cost of using Y = %1*(q^%2)*%3</source>
        <translation>Costo de Y = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Y for producing q unit of output =%1*(q^%2)*%3</source>
        <translation>Costo de Y para producir q unidades =%1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Y for producing q unit of output =%1*q^%2*%3</source>
        <translation>Costo de Y para producir q unidades =%1*q^%2*%3</translation>
    </message>
    <message>
        <source>Cost of using Z = %1*(q^%2)*%3</source>
        <translation>Costo de Z = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Z for producing q unit of output = %1*(q^%2)*%3</source>
        <translation>Costo de Z para producir q unidades = %1*(q^%2)*%3</translation>
    </message>
    <message>
        <source>Cost of using Z for producing q unit of output = (%1*q^%2)*%3</source>
        <translation>Costo de Z para producir q unidades = (%1*q^%2)*%3</translation>
    </message>
    <message>
        <source>Fixed costs = %1*%2</source>
        <translation>Costos fijos = %1*%2</translation>
    </message>
    <message>
        <source>Lump-sum tax = %1</source>
        <translation>Impuesto de suma fija = %1</translation>
    </message>
    <message>
        <source>Per-unit tax = q*%1</source>
        <translation>Impuesto por unidad = q*%1</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>The note continues on page 2.</source>
        <translation>La nota continúa en la página 2.</translation>
    </message>
    <message>
        <source>The note, continued</source>
        <translation>La nota, continuación</translation>
    </message>
    <message>
        <source>The note continues on the next page.</source>
        <translation>La nota continúa en la página siguiente.</translation>
    </message>
    <message>
        <source>Part %1 of %2 across: lay the parts of the same rows side by side.</source>
        <translation>Parte %1 de %2 a lo ancho: ponga una junto a otra las partes de las mismas filas.</translation>
    </message>
    <message>
        <source>The handout could not be saved as &apos;%1&apos;: %2</source>
        <translation>No se pudo guardar la hoja de trabajo como «%1»: %2</translation>
    </message>
    <message>
        <source>The handout could not be saved as &apos;%1&apos;: it could not be drawn</source>
        <translation>No se pudo guardar la hoja de trabajo como «%1»: no se pudo dibujar</translation>
    </message>
</context>
<context>
    <name>Inputs</name>
    <message>
        <source>Fixed amount, quantity</source>
        <translation>Cantidad fija, cantidad</translation>
    </message>
    <message>
        <source>Fixed amount, price</source>
        <translation>Cantidad fija, precio</translation>
    </message>
    <message>
        <source>Proportional amount, quantity</source>
        <translation>Cantidad proporcional, cantidad</translation>
    </message>
    <message>
        <source>Proportional amount, price</source>
        <translation>Cantidad proporcional, precio</translation>
    </message>
    <message>
        <source>Less than proportional amount, quantity</source>
        <translation>Cantidad menos que proporcional, cantidad</translation>
    </message>
    <message>
        <source>Less than proportional amount, exponent</source>
        <translation>Cantidad menos que proporcional, exponente</translation>
    </message>
    <message>
        <source>Less than proportional amount, price</source>
        <translation>Cantidad menos que proporcional, precio</translation>
    </message>
    <message>
        <source>More than proportional amount, quantity</source>
        <translation>Cantidad más que proporcional, cantidad</translation>
    </message>
    <message>
        <source>More than proportional amount, exponent</source>
        <translation>Cantidad más que proporcional, exponente</translation>
    </message>
    <message>
        <source>More than proportional amount, price</source>
        <translation>Cantidad más que proporcional, precio</translation>
    </message>
    <message>
        <source>Selling price, constant</source>
        <translation>Precio de venta, constante</translation>
    </message>
    <message>
        <source>Selling price, linear, intercept i</source>
        <translation>Precio de venta, lineal, ordenada al origen i</translation>
    </message>
    <message>
        <source>Selling price, linear, slope j</source>
        <translation>Precio de venta, lineal, pendiente j</translation>
    </message>
    <message>
        <source>Taxes, lump-sum tax</source>
        <translation>Impuestos, impuesto de suma fija</translation>
    </message>
    <message>
        <source>Taxes, per-unit tax</source>
        <translation>Impuestos, impuesto por unidad</translation>
    </message>
</context>
<context>
    <name>KeyPoints</name>
    <message>
        <source>lowest average cost</source>
        <translation>costo medio mínimo</translation>
    </message>
    <message>
        <source>highest profit</source>
        <translation>beneficio máximo</translation>
    </message>
    <message>
        <source>lowest average cost at q = %1</source>
        <translation>costo medio mínimo en q = %1</translation>
    </message>
    <message>
        <source>highest profit at q = %1</source>
        <translation>beneficio máximo en q = %1</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The part &quot;%1&quot; is missing.</source>
        <translation>Falta la parte «%1».</translation>
    </message>
    <message>
        <source>The part &quot;%1&quot; should be %2.</source>
        <translation>La parte «%1» debería ser %2.</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texto</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>a group of named parts</source>
        <translation>un grupo de partes con nombre</translation>
    </message>
    <message>
        <source>The file is not a Tallivo lesson.</source>
        <translation>El archivo no es una lección de Tallivo.</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>un número entero desde 1</translation>
    </message>
    <message>
        <source>The lesson was written by a later version of Tallivo (lesson version %1); this version reads lessons up to version %2.</source>
        <translation>La lección fue escrita por una versión posterior de Tallivo (versión de lección %1); esta versión lee lecciones hasta la versión %2.</translation>
    </message>
    <message>
        <source>&quot;constant&quot; or &quot;linear&quot;</source>
        <translation>&quot;constant&quot; o &quot;linear&quot;</translation>
    </message>
    <message>
        <source>The capacity %1 is outside the range from 1 to %2.</source>
        <translation>La capacidad %1 está fuera del intervalo de 1 a %2.</translation>
    </message>
    <message>
        <source>a whole number or null</source>
        <translation>un número entero o null</translation>
    </message>
    <message>
        <source>The marker quantity %1 is outside the range from 0 to the capacity %2.</source>
        <translation>La cantidad %1 del marcador está fuera del intervalo de 0 a la capacidad %2.</translation>
    </message>
    <message>
        <source>null or a group of the numbers &quot;low&quot; and &quot;high&quot;</source>
        <translation>null o un grupo de los números &quot;low&quot; y &quot;high&quot;</translation>
    </message>
    <message>
        <source>The value axis from %1 to %2 cannot be shown: its low end must lie below its high end, and neither may be beyond a thousand million million.</source>
        <translation>El eje de valores de %1 a %2 no puede mostrarse: su extremo inferior debe estar por debajo del superior, y ninguno puede superar mil billones.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, the most a lesson may hold.</source>
        <translation>El archivo supera 1 MiB, lo máximo que puede contener una lección.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is empty: it holds nothing but blank space.</source>
        <translation>El archivo está vacío: solo contiene espacios en blanco.</translation>
    </message>
    <message>
        <source>The file is not JSON text: %1 at line %2, column %3.</source>
        <translation>El archivo no es texto JSON: %1 en la línea %2, columna %3.</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be opened. %2</source>
        <translation>La lección «%1» no se puede abrir. %2</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a file but a device, a named pipe or a socket.</source>
        <translation>No es un archivo sino un dispositivo, una tubería con nombre o un socket.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;. %2</source>
        <translation>No se pudo guardar la lección como «%1». %2</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;. It is a folder, not a file.</source>
        <translation>No se pudo guardar la lección como «%1». Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The lesson could not be saved as &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la lección como «%1»: %2.</translation>
    </message>
    <message>
        <source>the name of a kind of question</source>
        <translation>el nombre de un tipo de pregunta</translation>
    </message>
    <message>
        <source>the name of a cost or the profit</source>
        <translation>el nombre de un costo o del beneficio</translation>
    </message>
    <message>
        <source>a whole number from 1 to 32,767</source>
        <translation>un número entero de 1 a 32,767</translation>
    </message>
    <message>
        <source>a price as typed in a field</source>
        <translation>un precio tal como se escribe en un campo</translation>
    </message>
    <message>
        <source>the name of an input</source>
        <translation>el nombre de un insumo</translation>
    </message>
    <message>
        <source>a number as typed in a field</source>
        <translation>un número tal como se escribe en un campo</translation>
    </message>
    <message numerus="yes">
        <source>a text of at most %n characters</source>
        <translation>
            <numerusform>un texto de %n carácter como máximo</numerusform>
            <numerusform>un texto de %n caracteres como máximo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The note takes %n bytes in the file, more than the %1 a note may take so that a lesson always fits in 1 MiB.</source>
        <translation>
            <numerusform>La nota ocupa %n byte en el archivo, más que los %1 que puede ocupar una nota para que una lección quepa siempre en 1 MiB.</numerusform>
            <numerusform>La nota ocupa %n bytes en el archivo, más que los %1 que puede ocupar una nota para que una lección quepa siempre en 1 MiB.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The lesson with its exercise takes %n bytes, more than the 1 MiB a lesson may hold; a shorter note leaves room for it.</source>
        <translation>
            <numerusform>La lección con su ejercicio ocupa %n byte, más que el 1 MiB que puede contener una lección; una nota más corta le deja espacio.</numerusform>
            <numerusform>La lección con su ejercicio ocupa %n bytes, más que el 1 MiB que puede contener una lección; una nota más corta le deja espacio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of 1 to %n questions</source>
        <translation>
            <numerusform>una lista de 1 a %n pregunta</numerusform>
            <numerusform>una lista de 1 a %n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>a tax as typed in a field</source>
        <translation>un impuesto tal como se escribe en un campo</translation>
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
        <translation>Esta pregunta no se responde escribiendo.</translation>
    </message>
    <message>
        <source>Type a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>The number &quot;%1&quot; is too large.</source>
        <translation>El número «%1» es demasiado grande.</translation>
    </message>
    <message>
        <source>Choose one of the options.</source>
        <translation>Elija una de las opciones.</translation>
    </message>
    <message>
        <source>This question is not answered by the marker.</source>
        <translation>Esta pregunta no se responde con el marcador.</translation>
    </message>
    <message>
        <source>Pin the marker at a quantity from 0 to %1.</source>
        <translation>Fije el marcador en una cantidad de 0 a %1.</translation>
    </message>
    <message>
        <source>This question is not answered by the price line.</source>
        <translation>Esta pregunta no se responde con la línea de precio.</translation>
    </message>
    <message>
        <source>Drag the price line on the chart.</source>
        <translation>Arrastre la línea de precio en el gráfico.</translation>
    </message>
    <message>
        <source>This question has no options to choose from.</source>
        <translation>Esta pregunta no tiene opciones para elegir.</translation>
    </message>
    <message>
        <source>This question is done: go on to the next one.</source>
        <translation>Esta pregunta está terminada: pase a la siguiente.</translation>
    </message>
    <message>
        <source>(Read as %1.)</source>
        <translation>(Leído como %1.)</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Not right yet. Hint: %1</source>
        <translation>Todavía no es correcto. Pista: %1</translation>
    </message>
    <message>
        <source>Not right. The answer is %1. %2</source>
        <translation>No es correcto. La respuesta es %1. %2</translation>
    </message>
    <message>
        <source>The firm sells on the demand p = %1 - %2 q.</source>
        <translation>La empresa vende según la demanda p = %1 - %2 q.</translation>
    </message>
    <message>
        <source>The firm sells at a constant price of %1.</source>
        <translation>La empresa vende a un precio constante de %1.</translation>
    </message>
    <message>
        <source>The price of F rises from %1 to %2.</source>
        <translation>El precio de F sube de %1 a %2.</translation>
    </message>
    <message>
        <source>The price of F falls from %1 to %2.</source>
        <translation>El precio de F baja de %1 a %2.</translation>
    </message>
    <message>
        <source>The price of X rises from %1 to %2.</source>
        <translation>El precio de X sube de %1 a %2.</translation>
    </message>
    <message>
        <source>The price of X falls from %1 to %2.</source>
        <translation>El precio de X baja de %1 a %2.</translation>
    </message>
    <message>
        <source>The price of Y rises from %1 to %2.</source>
        <translation>El precio de Y sube de %1 a %2.</translation>
    </message>
    <message>
        <source>The price of Y falls from %1 to %2.</source>
        <translation>El precio de Y baja de %1 a %2.</translation>
    </message>
    <message>
        <source>The price of Z rises from %1 to %2.</source>
        <translation>El precio de Z sube de %1 a %2.</translation>
    </message>
    <message>
        <source>The price of Z falls from %1 to %2.</source>
        <translation>El precio de Z baja de %1 a %2.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; changes from %2 to %3.</source>
        <translation>El campo «%1» cambia de %2 a %3.</translation>
    </message>
    <message>
        <source>Give it as a whole number.</source>
        <translation>Responda con un número entero.</translation>
    </message>
    <message>
        <source>Give it to one decimal.</source>
        <translation>Responda con un decimal.</translation>
    </message>
    <message>
        <source>Give it to two decimals.</source>
        <translation>Responda con dos decimales.</translation>
    </message>
    <message>
        <source>Give it to %1 decimals.</source>
        <translation>Responda con %1 decimales.</translation>
    </message>
    <message>
        <source>Pin the marker there or type the quantity.</source>
        <translation>Fije allí el marcador o escriba la cantidad.</translation>
    </message>
    <message>
        <source>Drag the price line to it or type it.</source>
        <translation>Arrastre allí la línea de precio o escríbalo.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>What is the total cost at q = %1?</source>
        <translation>¿Cuál es el costo total en q = %1?</translation>
    </message>
    <message>
        <source>What is the average cost at q = %1?</source>
        <translation>¿Cuál es el costo medio en q = %1?</translation>
    </message>
    <message>
        <source>What is the marginal cost at q = %1?</source>
        <translation>¿Cuál es el costo marginal en q = %1?</translation>
    </message>
    <message>
        <source>What is the average variable cost at q = %1?</source>
        <translation>¿Cuál es el costo variable medio en q = %1?</translation>
    </message>
    <message>
        <source>What is the average fixed cost at q = %1?</source>
        <translation>¿Cuál es el costo fijo medio en q = %1?</translation>
    </message>
    <message>
        <source>What is the profit at q = %1?</source>
        <translation>¿Cuál es el beneficio en q = %1?</translation>
    </message>
    <message>
        <source>The total cost is the fixed cost plus the cost of every variable input at that quantity.</source>
        <translation>El costo total es el costo fijo más el costo de cada insumo variable en esa cantidad.</translation>
    </message>
    <message>
        <source>The average cost is the total cost divided by the quantity.</source>
        <translation>El costo medio es el costo total dividido por la cantidad.</translation>
    </message>
    <message>
        <source>The marginal cost at q is the total cost at q less the total cost at one unit fewer.</source>
        <translation>El costo marginal en q es el costo total en q menos el costo total con una unidad menos.</translation>
    </message>
    <message>
        <source>The average variable cost is the variable cost (the total cost less the fixed cost) divided by the quantity.</source>
        <translation>El costo variable medio es el costo variable (el costo total menos el costo fijo) dividido por la cantidad.</translation>
    </message>
    <message>
        <source>The average fixed cost is the fixed cost divided by the quantity.</source>
        <translation>El costo fijo medio es el costo fijo dividido por la cantidad.</translation>
    </message>
    <message>
        <source>The profit is the revenue (price times quantity) less the total cost.</source>
        <translation>El beneficio es el ingreso (precio por cantidad) menos el costo total.</translation>
    </message>
    <message>
        <source>TC = %1</source>
        <translation>CT = %1</translation>
    </message>
    <message>
        <source>AC = %1</source>
        <translation>CMe = %1</translation>
    </message>
    <message>
        <source>MC = %1</source>
        <translation>CMg = %1</translation>
    </message>
    <message>
        <source>AVC = %1</source>
        <translation>CVMe = %1</translation>
    </message>
    <message>
        <source>AFC = %1</source>
        <translation>CFMe = %1</translation>
    </message>
    <message>
        <source>Profit = %1</source>
        <translation>Beneficio = %1</translation>
    </message>
    <message>
        <source>The total cost at q = %1 is the fixed cost %2 plus the variable cost %3: %4.</source>
        <translation>El costo total en q = %1 es el costo fijo %2 más el costo variable %3: %4.</translation>
    </message>
    <message>
        <source>The average cost at q = %1 is the total cost %2 divided by %1: %3.</source>
        <translation>El costo medio en q = %1 es el costo total %2 dividido por %1: %3.</translation>
    </message>
    <message>
        <source>The marginal cost at q = %1 is the total cost there, %2, less the total cost at q = %3, %4: %5.</source>
        <translation>El costo marginal en q = %1 es el costo total allí, %2, menos el costo total en q = %3, %4: %5.</translation>
    </message>
    <message>
        <source>The average variable cost at q = %1 is the variable cost %2 divided by %1: %3.</source>
        <translation>El costo variable medio en q = %1 es el costo variable %2 dividido por %1: %3.</translation>
    </message>
    <message>
        <source>The average fixed cost at q = %1 is the fixed cost %2 divided by %1: %3.</source>
        <translation>El costo fijo medio en q = %1 es el costo fijo %2 dividido por %1: %3.</translation>
    </message>
    <message>
        <source>The profit at q = %1 is the revenue %2 less the total cost %3: %4.</source>
        <translation>El beneficio en q = %1 es el ingreso %2 menos el costo total %3: %4.</translation>
    </message>
    <message>
        <source>At which quantity is the average variable cost lowest?</source>
        <translation>¿En qué cantidad es mínimo el costo variable medio?</translation>
    </message>
    <message>
        <source>At which quantity is the average cost lowest?</source>
        <translation>¿En qué cantidad es mínimo el costo medio?</translation>
    </message>
    <message>
        <source>The average variable cost falls while the marginal cost is below it and rises once the marginal cost is above it.</source>
        <translation>El costo variable medio baja mientras el costo marginal está por debajo y sube en cuanto el costo marginal está por encima.</translation>
    </message>
    <message>
        <source>The average cost falls while the marginal cost is below it and rises once the marginal cost is above it.</source>
        <translation>El costo medio baja mientras el costo marginal está por debajo y sube en cuanto el costo marginal está por encima.</translation>
    </message>
    <message>
        <source>The marginal cost crosses the average variable cost at its lowest point: q = %1, where it is %2.</source>
        <translation>El costo marginal corta el costo variable medio en su mínimo: q = %1, donde vale %2.</translation>
    </message>
    <message>
        <source>The marginal cost crosses the average cost at its lowest point: q = %1, where it is %2.</source>
        <translation>El costo marginal corta el costo medio en su mínimo: q = %1, donde vale %2.</translation>
    </message>
    <message>
        <source>lowest AVC %1</source>
        <translation>CVMe mínimo %1</translation>
    </message>
    <message>
        <source>lowest AC %1</source>
        <translation>CMe mínimo %1</translation>
    </message>
    <message>
        <source>q = %1</source>
        <translation>q = %1</translation>
    </message>
    <message>
        <source>What is the break-even price?</source>
        <translation>¿Cuál es el umbral de rentabilidad?</translation>
    </message>
    <message>
        <source>What is the shutdown price?</source>
        <translation>¿Cuál es el umbral de cierre?</translation>
    </message>
    <message>
        <source>What is the lowest price at which the firm produces?</source>
        <translation>¿Cuál es el precio más bajo al que produce la empresa?</translation>
    </message>
    <message>
        <source>The break-even price is the lowest average cost.</source>
        <translation>El umbral de rentabilidad es el costo medio mínimo.</translation>
    </message>
    <message>
        <source>The shutdown price is the lowest average variable cost.</source>
        <translation>El umbral de cierre es el costo variable medio mínimo.</translation>
    </message>
    <message>
        <source>The firm produces at any price that covers its lowest average variable cost.</source>
        <translation>La empresa produce a cualquier precio que cubra su costo variable medio mínimo.</translation>
    </message>
    <message>
        <source>At the lowest average cost, %1 at q = %2, the firm just covers all its costs; above it, it makes a profit.</source>
        <translation>En el costo medio mínimo, %1 en q = %2, la empresa cubre justo todos sus costos; por encima, obtiene beneficio.</translation>
    </message>
    <message>
        <source>Below the lowest average variable cost, %1 at q = %2, no quantity covers its variable cost, so the firm shuts down.</source>
        <translation>Por debajo del costo variable medio mínimo, %1 en q = %2, ninguna cantidad cubre su costo variable, así que la empresa cierra.</translation>
    </message>
    <message>
        <source>break-even price %1</source>
        <translation>umbral de rentabilidad %1</translation>
    </message>
    <message>
        <source>shutdown price %1</source>
        <translation>umbral de cierre %1</translation>
    </message>
    <message>
        <source>What is the profit at the best quantity?</source>
        <translation>¿Cuál es el beneficio en la mejor cantidad?</translation>
    </message>
    <message>
        <source>Which quantity earns the most profit?</source>
        <translation>¿Qué cantidad da el mayor beneficio?</translation>
    </message>
    <message>
        <source>The profit at the best quantity is the revenue there less the total cost there.</source>
        <translation>El beneficio en la mejor cantidad es el ingreso allí menos el costo total allí.</translation>
    </message>
    <message>
        <source>The best quantity is where the profit is highest: the last unit whose marginal revenue covers its marginal cost.</source>
        <translation>La mejor cantidad es donde el beneficio es máximo: la última unidad cuyo ingreso marginal cubre su costo marginal.</translation>
    </message>
    <message>
        <source>The best quantity is where the profit is highest: the last unit whose marginal cost the price covers, if the price covers the average variable cost.</source>
        <translation>La mejor cantidad es donde el beneficio es máximo: la última unidad cuyo costo marginal cubre el precio, si el precio cubre el costo variable medio.</translation>
    </message>
    <message>
        <source>No quantity covers its variable cost: the firm does best to produce nothing and lose its fixed cost, %1.</source>
        <translation>Ninguna cantidad cubre su costo variable: lo mejor para la empresa es no producir nada y perder su costo fijo, %1.</translation>
    </message>
    <message>
        <source>The profit is highest at q = %1: %2.</source>
        <translation>El beneficio es máximo en q = %1: %2.</translation>
    </message>
    <message>
        <source>highest profit %1</source>
        <translation>beneficio máximo %1</translation>
    </message>
    <message>
        <source>price %1</source>
        <translation>precio %1</translation>
    </message>
    <message>
        <source>Produce at a profit</source>
        <translation>Producir con beneficio</translation>
    </message>
    <message>
        <source>Produce at a loss</source>
        <translation>Producir con pérdida</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>What does the firm do?</source>
        <translation>¿Qué hace la empresa?</translation>
    </message>
    <message>
        <source>Compare the price with the shutdown price (the lowest average variable cost) and the break-even price (the lowest average cost).</source>
        <translation>Compare el precio con el umbral de cierre (el costo variable medio mínimo) y el umbral de rentabilidad (el costo medio mínimo).</translation>
    </message>
    <message>
        <source>The price %1 is above the break-even price %2: the firm makes a profit.</source>
        <translation>El precio %1 está por encima del umbral de rentabilidad %2: la empresa obtiene beneficio.</translation>
    </message>
    <message>
        <source>The price %1 lies between the shutdown price %2 and the break-even price %3: the firm produces at a loss smaller than its fixed cost.</source>
        <translation>El precio %1 está entre el umbral de cierre %2 y el umbral de rentabilidad %3: la empresa produce con una pérdida menor que su costo fijo.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price %2: the firm loses least by shutting down.</source>
        <translation>El precio %1 está por debajo del umbral de cierre %2: la empresa pierde menos si cierra.</translation>
    </message>
    <message>
        <source>It rises</source>
        <translation>Sube</translation>
    </message>
    <message>
        <source>It falls</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>It stays the same</source>
        <translation>Sigue igual</translation>
    </message>
    <message>
        <source>What does the best quantity do?</source>
        <translation>¿Qué pasa con la mejor cantidad?</translation>
    </message>
    <message>
        <source>The best quantity follows the marginal cost: ask whether the change moves the marginal cost.</source>
        <translation>La mejor cantidad sigue al costo marginal: pregúntese si el cambio mueve el costo marginal.</translation>
    </message>
    <message>
        <source>The marginal cost up to the best quantity stays on the same side of the price, so the best quantity stays at q = %1.</source>
        <translation>El costo marginal hasta la mejor cantidad queda del mismo lado del precio, así que la mejor cantidad sigue en q = %1.</translation>
    </message>
    <message>
        <source>The change moves the marginal cost, and with it the best quantity from q = %1 to q = %2.</source>
        <translation>El cambio mueve el costo marginal y, con él, la mejor cantidad de q = %1 a q = %2.</translation>
    </message>
    <message>
        <source>before q = %1</source>
        <translation>antes q = %1</translation>
    </message>
    <message>
        <source>after q = %1</source>
        <translation>después q = %1</translation>
    </message>
    <message>
        <source>By how much does the marginal cost at q = %1 change?</source>
        <translation>¿Cuánto cambia el costo marginal en q = %1?</translation>
    </message>
    <message>
        <source>Type a fall as a negative number.</source>
        <translation>Escriba una baja como número negativo.</translation>
    </message>
    <message>
        <source>Only the costs that vary with the quantity move the marginal cost: take the marginal cost at q before and after.</source>
        <translation>Solo los costos que varían con la cantidad mueven el costo marginal: tome el costo marginal en q antes y después.</translation>
    </message>
    <message>
        <source>The marginal cost at q = %1 goes from %2 to %3: it changes by %4.</source>
        <translation>El costo marginal en q = %1 pasa de %2 a %3: cambia en %4.</translation>
    </message>
    <message>
        <source>MC before %1</source>
        <translation>CMg antes %1</translation>
    </message>
    <message>
        <source>MC after %1</source>
        <translation>CMg después %1</translation>
    </message>
    <message>
        <source>At a price of %1, what quantity does the firm supply?</source>
        <translation>A un precio de %1, ¿qué cantidad ofrece la empresa?</translation>
    </message>
    <message>
        <source>The firm supplies where the price meets the marginal cost, as long as the price covers the lowest average variable cost; below that, nothing.</source>
        <translation>La empresa ofrece donde el precio se encuentra con el costo marginal, mientras el precio cubra el costo variable medio mínimo; por debajo, nada.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price %2: the firm supplies nothing.</source>
        <translation>El precio %1 está por debajo del umbral de cierre %2: la empresa no ofrece nada.</translation>
    </message>
    <message>
        <source>The price %1 is at least the shutdown price %2, and the marginal cost meets it at q = %3.</source>
        <translation>El precio %1 es al menos el umbral de cierre %2, y el costo marginal lo alcanza en q = %3.</translation>
    </message>
    <message>
        <source>supplied q = %1</source>
        <translation>ofrecido q = %1</translation>
    </message>
    <message>
        <source>An exercise needs a capacity of at least 2.</source>
        <translation>Un ejercicio necesita una capacidad de al menos 2.</translation>
    </message>
    <message>
        <source>The quantity %1 of a question is outside the range from 1 to the capacity %2.</source>
        <translation>La cantidad %1 de una pregunta está fuera del intervalo de 1 a la capacidad %2.</translation>
    </message>
    <message>
        <source>A question of what the firm does at a price needs its price.</source>
        <translation>Una pregunta sobre qué hace la empresa a un precio necesita ese precio.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; of a question is not a price.</source>
        <translation>El precio «%1» de una pregunta no es un precio.</translation>
    </message>
    <message>
        <source>The new text &quot;%1&quot; of a question&apos;s change is not a number.</source>
        <translation>El nuevo texto «%1» del cambio de una pregunta no es un número.</translation>
    </message>
    <message>
        <source>The code %1 is not one this version of Tallivo makes.</source>
        <translation>El código %1 no es de los que genera esta versión de Tallivo.</translation>
    </message>
    <message>
        <source>No firm fit for a class came from the code %1.</source>
        <translation>Del código %1 no salió ninguna empresa apta para una clase.</translation>
    </message>
    <message>
        <source>By how much does the shutdown price rise with a per-unit tax of %1?</source>
        <translation>¿Cuánto sube el umbral de cierre con un impuesto por unidad de %1?</translation>
    </message>
    <message>
        <source>A per-unit tax is paid on every unit: it adds the same amount to the average variable cost at every quantity.</source>
        <translation>Un impuesto por unidad se paga por cada unidad: suma el mismo importe al costo variable medio en todas las cantidades.</translation>
    </message>
    <message>
        <source>The lowest average variable cost goes from %1 at q = %2 to %3 at q = %4: the shutdown price rises by %5, the tax.</source>
        <translation>El costo variable medio mínimo pasa de %1 en q = %2 a %3 en q = %4: el umbral de cierre sube en %5, el impuesto.</translation>
    </message>
    <message>
        <source>with the tax %1</source>
        <translation>con el impuesto %1</translation>
    </message>
    <message>
        <source>Yes, it changes</source>
        <translation>Sí, cambia</translation>
    </message>
    <message>
        <source>No, it stays the same</source>
        <translation>No, sigue igual</translation>
    </message>
    <message>
        <source>Does a lump-sum tax of %1 change the best quantity?</source>
        <translation>¿Cambia la mejor cantidad un impuesto de suma fija de %1?</translation>
    </message>
    <message>
        <source>A lump-sum tax is paid whatever the quantity: ask whether it changes the marginal cost.</source>
        <translation>Un impuesto de suma fija se paga sea cual sea la cantidad: pregúntese si cambia el costo marginal.</translation>
    </message>
    <message>
        <source>A lump-sum tax of %1 is a fixed cost: the marginal cost does not move, so the best quantity stays at q = %2, and the profit there falls from %3 to %4.</source>
        <translation>Un impuesto de suma fija de %1 es un costo fijo: el costo marginal no se mueve, así que la mejor cantidad sigue en q = %2, y el beneficio allí baja de %3 a %4.</translation>
    </message>
    <message>
        <source>With a lump-sum tax of %1 the best quantity goes from q = %2 to q = %3.</source>
        <translation>Con un impuesto de suma fija de %1, la mejor cantidad pasa de q = %2 a q = %3.</translation>
    </message>
    <message>
        <source>profit %1</source>
        <translation>beneficio %1</translation>
    </message>
    <message>
        <source>The tax &quot;%1&quot; of a question is not a number.</source>
        <translation>El impuesto «%1» de una pregunta no es un número.</translation>
    </message>
    <message>
        <source>The tax &quot;%1&quot; of a question is too large to compute.</source>
        <translation>El impuesto «%1» de una pregunta es demasiado grande para calcular.</translation>
    </message>
</context>
<context>
    <name>PracticeCode</name>
    <message>
        <source>A code has 6 characters; &quot;%1&quot; has %2.</source>
        <translation>Un código tiene 6 caracteres; «%1» tiene %2.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; at place %2 is not in a code. Codes use the digits 2 to 9 and the letters A to Z without I, L and O.</source>
        <translation>El carácter «%1» en la posición %2 no está en un código. Los códigos usan los dígitos 2 a 9 y las letras A a Z sin I, L ni O.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is not a code: a character is mistyped or two are swapped.</source>
        <translation>«%1» no es un código: hay un carácter mal escrito o dos intercambiados.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot; is for a later version of Tallivo (exercise version %2); this version makes exercises up to version %3.</source>
        <translation>El código «%1» es para una versión posterior de Tallivo (versión de ejercicio %2); esta versión genera ejercicios hasta la versión %3.</translation>
    </message>
    <message>
        <source>Type at least one code.</source>
        <translation>Escriba al menos un código.</translation>
    </message>
    <message>
        <source>The code &quot;%1&quot;, number %2 in the list, cannot be used. %3</source>
        <translation>El código «%1», número %2 de la lista, no se puede usar. %3</translation>
    </message>
</context>
<context>
    <name>PracticeResult</name>
    <message>
        <source>The part &quot;%1&quot; should be %2.</source>
        <translation>La parte «%1» debería ser %2.</translation>
    </message>
    <message>
        <source>a typed text, a marker quantity, a dragged price with its axis or an option</source>
        <translation>un texto escrito, una cantidad del marcador, un precio arrastrado con su eje o una opción</translation>
    </message>
    <message>
        <source>The file is larger than 256 KiB, the most a result may hold.</source>
        <translation>El archivo supera 256 KiB, lo máximo que puede contener un resultado.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not JSON text: %1.</source>
        <translation>El archivo no es texto JSON: %1.</translation>
    </message>
    <message>
        <source>The file is not a Tallivo practice result.</source>
        <translation>El archivo no es un resultado de práctica de Tallivo.</translation>
    </message>
    <message>
        <source>a whole number from 1 up</source>
        <translation>un número entero desde 1</translation>
    </message>
    <message>
        <source>The result was written by a later version of Tallivo.</source>
        <translation>El resultado fue escrito por una versión posterior de Tallivo.</translation>
    </message>
    <message>
        <source>The generator version does not match the code&apos;s.</source>
        <translation>La versión del generador no coincide con la del código.</translation>
    </message>
    <message>
        <source>a whole number from 0</source>
        <translation>un número entero desde 0</translation>
    </message>
    <message>
        <source>a list of questions</source>
        <translation>una lista de preguntas</translation>
    </message>
    <message>
        <source>a group of &quot;solutionAsked&quot; and at most two &quot;tries&quot;</source>
        <translation>un grupo de &quot;solutionAsked&quot; y como máximo dos &quot;tries&quot;</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. It is not a file.</source>
        <translation>El resultado «%1» no se puede abrir. No es un archivo.</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. %2.</source>
        <translation>El resultado «%1» no se puede abrir. %2.</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be opened. %2</source>
        <translation>El resultado «%1» no se puede abrir. %2</translation>
    </message>
    <message>
        <source>The result could not be saved as &quot;%1&quot;. It is a folder, not a file.</source>
        <translation>No se pudo guardar el resultado como «%1». Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The result could not be saved as &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar el resultado como «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>a text of at most %n characters</source>
        <translation>
            <numerusform>un texto de %n carácter como máximo</numerusform>
            <numerusform>un texto de %n caracteres como máximo</numerusform>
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
        <translation>Costo total</translation>
    </message>
    <message>
        <source>total cost %1</source>
        <translation>costo total %1</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>CMe</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Costo medio</translation>
    </message>
    <message>
        <source>average cost %1</source>
        <translation>costo medio %1</translation>
    </message>
    <message>
        <source>AVC</source>
        <translation>CVMe</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Costo variable medio</translation>
    </message>
    <message>
        <source>average variable cost %1</source>
        <translation>costo variable medio %1</translation>
    </message>
    <message>
        <source>AFC</source>
        <translation>CFMe</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Costo fijo medio</translation>
    </message>
    <message>
        <source>average fixed cost %1</source>
        <translation>costo fijo medio %1</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>CMg</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Costo marginal</translation>
    </message>
    <message>
        <source>marginal cost %1</source>
        <translation>costo marginal %1</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>price %1</source>
        <translation>precio %1</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>IMg</translation>
    </message>
    <message>
        <source>Marginal revenue</source>
        <translation>Ingreso marginal</translation>
    </message>
    <message>
        <source>marginal revenue %1</source>
        <translation>ingreso marginal %1</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>profit %1</source>
        <translation>beneficio %1</translation>
    </message>
</context>
<context>
    <name>ShortRunVerdict</name>
    <message>
        <source>Best quantity: q = %1, with a profit of %2.</source>
        <translation>Mejor cantidad: q = %1, con un beneficio de %2.</translation>
    </message>
    <message>
        <source>Best quantity: q = %1, with neither profit nor loss.</source>
        <translation>Mejor cantidad: q = %1, sin beneficio ni pérdida.</translation>
    </message>
    <message>
        <source>Best quantity: q = %1, with a loss of %2.</source>
        <translation>Mejor cantidad: q = %1, con una pérdida de %2.</translation>
    </message>
    <message>
        <source>With no fixed cost, the shutdown price equals the break-even price: %1 at q = %2.</source>
        <translation>Sin costo fijo, el umbral de cierre es igual al umbral de rentabilidad: %1 en q = %2.</translation>
    </message>
    <message>
        <source>Shutdown price (lowest average variable cost): %1 at q = %2. Break-even price (lowest average cost): %3 at q = %4.</source>
        <translation>Umbral de cierre (costo variable medio mínimo): %1 en q = %2. Umbral de rentabilidad (costo medio mínimo): %3 en q = %4.</translation>
    </message>
    <message>
        <source>The price %1 equals the break-even price: the firm just covers its costs.</source>
        <translation>El precio %1 es igual al umbral de rentabilidad: la empresa cubre justo sus costos.</translation>
    </message>
    <message>
        <source>The price %1 is within the table&apos;s rounding of the break-even price %2: at q = %3 the revenue, rounded to four decimals, equals the total cost, so the firm just covers its costs.</source>
        <translation>El precio %1 está dentro del redondeo de la tabla del umbral de rentabilidad %2: en q = %3 el ingreso, redondeado a cuatro decimales, es igual al costo total, así que la empresa cubre justo sus costos.</translation>
    </message>
    <message>
        <source>The price %1 is above the break-even price: the firm makes a profit.</source>
        <translation>El precio %1 está por encima del umbral de rentabilidad: la empresa obtiene beneficio.</translation>
    </message>
    <message>
        <source>The price %1 is between the shutdown price and the break-even price: the firm makes a loss smaller than its fixed cost of %2, so it keeps producing in the short run.</source>
        <translation>El precio %1 está entre el umbral de cierre y el umbral de rentabilidad: la empresa tiene una pérdida menor que su costo fijo de %2, así que sigue produciendo a corto plazo.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and as its fixed cost is negative, that leaves it a profit of %2.</source>
        <translation>El precio %1 está por debajo del umbral de cierre: la empresa cierra (q = 0) y, como su costo fijo es negativo, le queda un beneficio de %2.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and as it has no fixed cost, it makes neither profit nor loss.</source>
        <translation>El precio %1 está por debajo del umbral de cierre: la empresa cierra (q = 0) y, como no tiene costo fijo, no tiene ni beneficio ni pérdida.</translation>
    </message>
    <message>
        <source>The price %1 is below the shutdown price: the firm shuts down (q = 0), and its loss is the fixed cost of %2.</source>
        <translation>El precio %1 está por debajo del umbral de cierre: la empresa cierra (q = 0) y su pérdida es el costo fijo de %2.</translation>
    </message>
    <message>
        <source>The price %1 is at the shutdown price: producing q = %2 earns the same profit of %3 as shutting down does, and the firm is indifferent.</source>
        <translation>El precio %1 está en el umbral de cierre: producir q = %2 da el mismo beneficio de %3 que cerrar, y a la empresa le es indiferente.</translation>
    </message>
    <message>
        <source>The price %1 equals the shutdown price: producing q = %2 loses exactly the fixed cost of %3, as shutting down does.</source>
        <translation>El precio %1 es igual al umbral de cierre: producir q = %2 pierde exactamente el costo fijo de %3, igual que cerrar.</translation>
    </message>
    <message>
        <source>The price %1 is within the table&apos;s rounding of the shutdown price %2: at q = %3 the revenue, rounded to four decimals, equals the variable cost, so producing loses exactly the fixed cost of %4, as shutting down does, and the firm is indifferent.</source>
        <translation>El precio %1 está dentro del redondeo de la tabla del umbral de cierre %2: en q = %3 el ingreso, redondeado a cuatro decimales, es igual al costo variable, así que producir pierde exactamente el costo fijo de %4, igual que cerrar, y a la empresa le es indiferente.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and as its fixed cost is negative, that leaves it a profit of %1.</source>
        <translation>En ninguna cantidad el precio supera el costo variable medio: la empresa cierra y, como su costo fijo es negativo, le queda un beneficio de %1.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and as it has no fixed cost, it makes neither profit nor loss.</source>
        <translation>En ninguna cantidad el precio supera el costo variable medio: la empresa cierra y, como no tiene costo fijo, no tiene ni beneficio ni pérdida.</translation>
    </message>
    <message>
        <source>At no quantity is the price above the average variable cost there: the firm shuts down, and its loss is the fixed cost of %1.</source>
        <translation>En ninguna cantidad el precio supera el costo variable medio: la empresa cierra y su pérdida es el costo fijo de %1.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 is above the average cost %3: the firm makes a profit.</source>
        <translation>En q = %1 el precio %2 está por encima del costo medio %3: la empresa obtiene beneficio.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 equals the average cost: the firm just covers its costs.</source>
        <translation>En q = %1 el precio %2 es igual al costo medio: la empresa cubre justo sus costos.</translation>
    </message>
    <message>
        <source>At q = %1 the price %2 is below the average cost %3 but above the average variable cost %4: the firm makes a loss smaller than its fixed cost of %5, so it keeps producing in the short run.</source>
        <translation>En q = %1 el precio %2 está por debajo del costo medio %3 pero por encima del costo variable medio %4: la empresa tiene una pérdida menor que su costo fijo de %5, así que sigue produciendo a corto plazo.</translation>
    </message>
    <message>
        <source>the break-even price goes from %1 to %2</source>
        <translation>el umbral de rentabilidad pasa de %1 a %2</translation>
    </message>
    <message>
        <source>the break-even price stays at %1</source>
        <translation>el umbral de rentabilidad sigue en %1</translation>
    </message>
    <message>
        <source>the shutdown price goes from %1 to %2</source>
        <translation>el umbral de cierre pasa de %1 a %2</translation>
    </message>
    <message>
        <source>the shutdown price stays at %1</source>
        <translation>el umbral de cierre sigue en %1</translation>
    </message>
    <message>
        <source>With the taxes, %1 and %2.</source>
        <translation>Con los impuestos, %1 y %2.</translation>
    </message>
    <message>
        <source>the best quantity stays at q = %1</source>
        <translation>la mejor cantidad sigue en q = %1</translation>
    </message>
    <message>
        <source>the best quantity goes from q = %1 to q = %2</source>
        <translation>la mejor cantidad pasa de q = %1 a q = %2</translation>
    </message>
    <message>
        <source>With the taxes, %1, %2 and %3; the tax paid at the best quantity is %4 − %5 × %6 = %7.</source>
        <translation>Con los impuestos, %1, %2 y %3; el impuesto pagado en la mejor cantidad es %4 − %5 × %6 = %7.</translation>
    </message>
    <message>
        <source>With the taxes, %1, %2 and %3; the tax paid at the best quantity is %4 + %5 × %6 = %7.</source>
        <translation>Con los impuestos, %1, %2 y %3; el impuesto pagado en la mejor cantidad es %4 + %5 × %6 = %7.</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Total cost</source>
        <translation>Costo total</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Costo medio</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Costo variable medio</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Costo fijo medio</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Costo marginal</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Marginal revenue</source>
        <translation>Ingreso marginal</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>Total cost without taxes</source>
        <translation>Costo total sin impuestos</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Impuesto pagado</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cost analysis for microeconomics classes.</source>
        <translation>Análisis de costos para las clases de microeconomía.</translation>
    </message>
    <message>
        <source>A lesson (.tallivo) to open in the main window.</source>
        <translation>Una lección (.tallivo) para abrir en la ventana principal.</translation>
    </message>
    <message numerus="yes">
        <source>%1: one lesson opens at a time, and %n were given.</source>
        <translation>
            <numerusform>%1: se abre una sola lección a la vez, y se indicó %n.</numerusform>
            <numerusform>%1: se abre una sola lección a la vez, y se indicaron %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::AnswerSheetDialog</name>
    <message>
        <source>Answer sheet</source>
        <translation>Hoja de respuestas</translation>
    </message>
    <message>
        <source>The answer sheet lists, for each exercise, its code, the firm&apos;s inputs and every answer. Write it for:</source>
        <translation>La hoja de respuestas indica, para cada ejercicio, su código, los insumos de la empresa y cada respuesta. Escríbala para:</translation>
    </message>
    <message>
        <source>A &amp;class: %1 codes from a class word</source>
        <translation>Una &amp;clase: %1 códigos a partir de una palabra de clase</translation>
    </message>
    <message>
        <source>such as 7b maths</source>
        <translation>como 7b matemáticas</translation>
    </message>
    <message>
        <source>Class word</source>
        <translation>Palabra de clase</translation>
    </message>
    <message>
        <source>The same word gives the same codes on any computer: hand out one code to each student and keep the word.</source>
        <translation>La misma palabra da los mismos códigos en cualquier computadora: entregue un código a cada alumno y guarde la palabra.</translation>
    </message>
    <message>
        <source>&amp;Typed codes, one a line or separated by blanks or commas</source>
        <translation>Códigos &amp;escritos, uno por línea o separados por espacios o comas</translation>
    </message>
    <message>
        <source>Typed codes</source>
        <translation>Códigos escritos</translation>
    </message>
    <message>
        <source>The open &amp;lesson&apos;s exercise</source>
        <translation>El ejercicio de la &amp;lección abierta</translation>
    </message>
    <message>
        <source>The open lesson has no exercise: Practice, Exercise of the lesson… gives it one.</source>
        <translation>La lección abierta no tiene ejercicio: Práctica, Ejercicio de la lección… le da uno.</translation>
    </message>
    <message>
        <source>&amp;Write the PDF…</source>
        <translation>Escribir el &amp;PDF…</translation>
    </message>
    <message>
        <source>Type a class word, such as the class&apos;s name: the codes are made from it.</source>
        <translation>Escriba una palabra de clase, como el nombre de la clase: los códigos se generan a partir de ella.</translation>
    </message>
</context>
<context>
    <name>tallivo::ChartStack</name>
    <message>
        <source>Demand curve (blue), average (red) and marginal costs (green), marginal revenue (yellow)</source>
        <translation>Curva de demanda (azul), costo medio (rojo) y costo marginal (verde), ingreso marginal (amarillo)</translation>
    </message>
    <message>
        <source>Demand curve (blue), average (red) and marginal costs (green)</source>
        <translation>Curva de demanda (azul), costo medio (rojo) y costo marginal (verde)</translation>
    </message>
    <message>
        <source>Average (red) and marginal costs (green), marginal revenue (yellow)</source>
        <translation>Costo medio (rojo) y costo marginal (verde), ingreso marginal (amarillo)</translation>
    </message>
    <message>
        <source>Average costs (red) and marginal costs (green)</source>
        <translation>Costo medio (rojo) y costo marginal (verde)</translation>
    </message>
    <message>
        <source>%1, average variable (purple) and average fixed costs (brown)</source>
        <translation>%1, costo variable medio (morado) y costo fijo medio (marrón)</translation>
    </message>
    <message>
        <source>Total costs</source>
        <translation>Costos totales</translation>
    </message>
    <message>
        <source>Profits</source>
        <translation>Beneficios</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>Dashed lines: the calculation before this one.</source>
        <translation>Líneas discontinuas: el cálculo anterior.</translation>
    </message>
    <message>
        <source>&amp;Copy table</source>
        <translation>Copiar la &amp;tabla</translation>
    </message>
    <message>
        <source>Copy &amp;picture</source>
        <translation>Copiar imag&amp;en</translation>
    </message>
    <message>
        <source>&amp;Save picture...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with the previous calculation</source>
        <translation>&amp;Comparar con el cálculo anterior</translation>
    </message>
    <message>
        <source>Show the cost of each &amp;input</source>
        <translation>Mostrar el costo de cada &amp;insumo</translation>
    </message>
    <message>
        <source>Show &amp;AVC and AFC</source>
        <translation>Mostrar CV&amp;Me y CFMe</translation>
    </message>
    <message>
        <source>Show the short-run &amp;decision</source>
        <translation>Mostrar la &amp;decisión a corto plazo</translation>
    </message>
    <message>
        <source>Not labelled for want of room: %1.</source>
        <translation>Sin etiqueta por falta de espacio: %1.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>
was %1 (%2)</source>
        <translation>
antes %1 (%2)</translation>
    </message>
    <message>
        <source>Not drawn for want of room: %1.</source>
        <translation>No dibujado por falta de espacio: %1.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>tallivo-charts.png</source>
        <translation>tallivo-graficos.png</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg)</source>
        <translation>Imágenes (*.png *.svg)</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG or SVG: end the name &apos;%1&apos; with .png or .svg.</source>
        <translation>Las imágenes se guardan como PNG o SVG: termine el nombre «%1» con .png o .svg.</translation>
    </message>
    <message>
        <source>Tallivo charts</source>
        <translation>Gráficos de Tallivo</translation>
    </message>
    <message>
        <source>The picture could not be saved as &apos;%1&apos;: %2</source>
        <translation>No se pudo guardar la imagen como «%1»: %2</translation>
    </message>
    <message>
        <source>Dashed lines: the firm without the taxes.</source>
        <translation>Líneas discontinuas: la empresa sin los impuestos.</translation>
    </message>
</context>
<context>
    <name>tallivo::CodeDialog</name>
    <message>
        <source>Enter a code</source>
        <translation>Introducir un código</translation>
    </message>
    <message>
        <source>The &amp;code of the exercise, six symbols:</source>
        <translation>El &amp;código del ejercicio, seis símbolos:</translation>
    </message>
    <message>
        <source>Code of the exercise</source>
        <translation>Código del ejercicio</translation>
    </message>
</context>
<context>
    <name>tallivo::CostTableView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>tallivo::Form1</name>
    <message>
        <source>Tallivo analysis</source>
        <translation>Análisis Tallivo</translation>
    </message>
    <message>
        <source>Production factor</source>
        <translation>Factor de producción</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Cantidad fija</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Variable costs</source>
        <translation>Costos variables</translation>
    </message>
    <message>
        <source>Proportional amount</source>
        <translation>Cantidad proporcional</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Less than proportional amount</source>
        <translation>Cantidad menos que proporcional</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>More than proportional amount</source>
        <translation>Cantidad más que proporcional</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Calculate and draw graphs</source>
        <translation>Calcular y dibujar los gráficos</translation>
    </message>
    <message>
        <source>Selling price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Linear P = i - jq</source>
        <translation>Lineal P = i - jq</translation>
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
        <translation>Mostrar el ingreso marginal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Lesson &amp;note…</source>
        <translation>&amp;Nota de la lección…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Exportar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Parametres</source>
        <translation>&amp;Parámetros</translation>
    </message>
    <message>
        <source>&amp;Production capacity</source>
        <translation>Capacidad de &amp;producción</translation>
    </message>
    <message>
        <source>&amp;Redraw while editing</source>
        <translation>&amp;Redibujar al editar</translation>
    </message>
    <message>
        <source>&amp;Issues</source>
        <translation>&amp;Temas</translation>
    </message>
    <message>
        <source>&amp;Demand curve and profit levels</source>
        <translation>Curva de &amp;demanda y niveles de beneficio</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <source>&amp;Fixed costs only</source>
        <translation>Solo costos &amp;fijos</translation>
    </message>
    <message>
        <source>&amp;Proportionally growing variable costs only</source>
        <translation>Solo costos variables &amp;proporcionales</translation>
    </message>
    <message>
        <source>&amp;The normal situation: fixed and variable costs </source>
        <translation>&amp;La situación normal: costos fijos y variables </translation>
    </message>
    <message>
        <source>&amp;Economies of scale</source>
        <translation>&amp;Economías de escala</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Fit the value axes</source>
        <translation>&amp;Ajustar los ejes de valores</translation>
    </message>
    <message>
        <source>&amp;Presentation</source>
        <translation>&amp;Presentación</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Symbols in formulae</source>
        <translation>&amp;Símbolos en las fórmulas</translation>
    </message>
    <message>
        <source>&amp;Glossary</source>
        <translation>&amp;Glosario</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>Tallivo</source>
        <translation>Tallivo</translation>
    </message>
    <message>
        <source>Maximum production</source>
        <translation>Producción máxima</translation>
    </message>
    <message>
        <source>Economies of scale are caracterized by a lower-than-1 power exponent (e.g. 0.2), making costs growing less than proportionally with respect to production level (q).</source>
        <translation>Las economías de escala se caracterizan por un exponente menor que 1 (p. ej. 0.2): los costos crecen entonces menos que proporcionalmente al nivel de producción (q).</translation>
    </message>
    <message>
        <source>A * (asterisk)  is used as a multiplication symbol. A ^ stands for power elevation. This means that economies of scale are caracterized by a lower-than-1 power exponent, making costs growing less than proportionally with respect to production level (q).</source>
        <translation>Un * (asterisco) se usa como signo de multiplicación. Un ^ indica una potencia. Así, las economías de escala se caracterizan por un exponente menor que 1: los costos crecen entonces menos que proporcionalmente al nivel de producción (q).</translation>
    </message>
    <message>
        <source>You can find a glossary about costs and many other economic concepts at the Velmorant: %1</source>
        <translation>Encontrará un glosario sobre los costos y muchos otros conceptos económicos en Velmorant: %1</translation>
    </message>
    <message>
        <source>Tallivo is software about costs analysis, used in microeconomics classes: it draws the total, average and marginal costs of a firm, with its demand, marginal revenue and profit, from the inputs that the student chooses.</source>
        <translation>Tallivo es un programa de análisis de costos para las clases de microeconomía: dibuja los costos total, medio y marginal de una empresa, con su demanda, su ingreso marginal y su beneficio, a partir de los insumos que elige el alumno.</translation>
    </message>
    <message>
        <source>Tallivo speaks %1 from its next start.</source>
        <translation>Tallivo hablará %1 desde su próximo inicio.</translation>
    </message>
    <message>
        <source>No selling price: costs only.</source>
        <translation>Sin precio de venta: solo costos.</translation>
    </message>
    <message>
        <source>Constant selling price P = %1.</source>
        <translation>Precio de venta constante P = %1.</translation>
    </message>
    <message>
        <source>Linear demand P = i - jq with i = %1 and j = %2.</source>
        <translation>Demanda lineal P = i - jq con i = %1 y j = %2.</translation>
    </message>
    <message>
        <source>The marginal revenue is shown.</source>
        <translation>Se muestra el ingreso marginal.</translation>
    </message>
    <message>
        <source>Production capacity: %1.</source>
        <translation>Capacidad de producción: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The table: every quantity from 0 to %1</source>
        <translation>La tabla: cada cantidad de 0 a %1</translation>
    </message>
    <message numerus="yes">
        <source>The table: %n evenly spaced quantities from 0 to %1, and the quantities of the key points</source>
        <translation>
            <numerusform>La tabla: %n cantidad espaciada uniformemente de 0 a %1 y las cantidades de los puntos clave</numerusform>
            <numerusform>La tabla: %n cantidades espaciadas uniformemente de 0 a %1 y las cantidades de los puntos clave</numerusform>
        </translation>
    </message>
    <message>
        <source>Print handout</source>
        <translation>Imprimir la hoja de trabajo</translation>
    </message>
    <message>
        <source>Export handout as PDF</source>
        <translation>Exportar la hoja de trabajo como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>handout.pdf</source>
        <translation>hoja-de-trabajo.pdf</translation>
    </message>
    <message>
        <source>Tallivo lessons (*.tallivo)</source>
        <translation>Lecciones de Tallivo (*.tallivo)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1[*] - Tallivo analysis</source>
        <translation>%1[*] - Análisis Tallivo</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; has changes that are not saved.</source>
        <translation>La lección «%1» tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation>¿Guardarlos antes de continuar?</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; is no longer there, so it is taken off the recent lessons.</source>
        <translation>La lección «%1» ya no está, así que se quita de las lecciones recientes.</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>Guardar lección como</translation>
    </message>
    <message>
        <source>lesson.tallivo</source>
        <translation>leccion.tallivo</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Lump-sum tax</source>
        <translation>Impuesto de suma fija</translation>
    </message>
    <message>
        <source>Per-unit tax</source>
        <translation>Impuesto por unidad</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>The table of the calculation</source>
        <translation>La tabla del cálculo</translation>
    </message>
    <message>
        <source>&amp;Taxes on the firm</source>
        <translation>&amp;Impuestos a la empresa</translation>
    </message>
    <message>
        <source>Show the &amp;table</source>
        <translation>Mostrar la &amp;tabla</translation>
    </message>
    <message>
        <source>P&amp;ractice</source>
        <translation>P&amp;ráctica</translation>
    </message>
    <message>
        <source>&amp;New exercise…</source>
        <translation>&amp;Nuevo ejercicio…</translation>
    </message>
    <message>
        <source>&amp;Enter a code…</source>
        <translation>&amp;Introducir un código…</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>Mostrar la &amp;solución</translation>
    </message>
    <message>
        <source>Ne&amp;xt question</source>
        <translation>Siguien&amp;te pregunta</translation>
    </message>
    <message>
        <source>Sto&amp;p practising</source>
        <translation>&amp;Dejar de practicar</translation>
    </message>
    <message>
        <source>Save my &amp;result…</source>
        <translation>Guardar mi &amp;resultado…</translation>
    </message>
    <message>
        <source>&amp;Answer sheet…</source>
        <translation>&amp;Hoja de respuestas…</translation>
    </message>
    <message>
        <source>&amp;Grade a result…</source>
        <translation>C&amp;alificar un resultado…</translation>
    </message>
    <message>
        <source>Exercise of the &amp;lesson…</source>
        <translation>&amp;Ejercicio de la lección…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Tallivo lessons and results (*.tallivo *.tallivo-result)</source>
        <translation>Lecciones y resultados de Tallivo (*.tallivo *.tallivo-result)</translation>
    </message>
    <message>
        <source>Practice results (*.tallivo-result)</source>
        <translation>Resultados de práctica (*.tallivo-result)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open lesson or result</source>
        <translation>Abrir lección o resultado</translation>
    </message>
    <message>
        <source>This exercise has no questions.</source>
        <translation>Este ejercicio no tiene preguntas.</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>código %1</translation>
    </message>
    <message>
        <source>%1 questions about its own firm</source>
        <translation>%1 preguntas sobre su propia empresa</translation>
    </message>
    <message>
        <source>Save my result</source>
        <translation>Guardar mi resultado</translation>
    </message>
    <message>
        <source>result-%1.tallivo-result</source>
        <translation>resultado-%1.tallivo-result</translation>
    </message>
    <message>
        <source>The result &quot;%1&quot; cannot be graded. %2</source>
        <translation>El resultado «%1» no se puede calificar. %2</translation>
    </message>
    <message>
        <source>The open lesson has no exercise.</source>
        <translation>La lección abierta no tiene ejercicio.</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise cannot be made. %1</source>
        <translation>No se puede generar el ejercicio de la lección. %1</translation>
    </message>
    <message>
        <source>Answer sheet: the lesson&apos;s exercise</source>
        <translation>Hoja de respuestas: el ejercicio de la lección</translation>
    </message>
    <message>
        <source>Answer sheet: %1</source>
        <translation>Hoja de respuestas: %1</translation>
    </message>
    <message>
        <source>Answer sheet</source>
        <translation>Hoja de respuestas</translation>
    </message>
    <message>
        <source>Save the answer sheet as PDF</source>
        <translation>Guardar la hoja de respuestas como PDF</translation>
    </message>
    <message>
        <source>answer sheet.pdf</source>
        <translation>hoja de respuestas.pdf</translation>
    </message>
    <message>
        <source>Grade a result</source>
        <translation>Calificar un resultado</translation>
    </message>
    <message numerus="yes">
        <source>The table: %n evenly spaced quantities from 0 to %1</source>
        <translation>
            <numerusform>La tabla: %n cantidad espaciada uniformemente de 0 a %1</numerusform>
            <numerusform>La tabla: %n cantidades espaciadas uniformemente de 0 a %1</numerusform>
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
        <translation>Una representación gráfica de los costos de las empresas</translation>
    </message>
    <message>
        <source>The Velmorant logo</source>
        <translation>El logotipo de Velmorant</translation>
    </message>
</context>
<context>
    <name>tallivo::Form3</name>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>The firm produces one good only and it is interested to know which are the costs necessary to produce. Costs are due to inputs requested for production.</source>
        <translation>La empresa produce un solo bien y quiere saber cuáles son los costos de producirlo. Los costos se deben a los insumos que requiere la producción.</translation>
    </message>
    <message>
        <source>Production of q units of the good can require up to four kind of inputs.</source>
        <translation>Producir q unidades del bien puede requerir hasta cuatro tipos de insumos.</translation>
    </message>
    <message>
        <source>The productive input F generates fixed costs, i.e. time-period costs which do not depend on the quantity produced.</source>
        <translation>El insumo F genera costos fijos, es decir, costos por período que no dependen de la cantidad producida.</translation>
    </message>
    <message>
        <source>The productive input X grows proportionally with q (the quantity produced).</source>
        <translation>El insumo X crece proporcionalmente con q (la cantidad producida).</translation>
    </message>
    <message>
        <source>The use input Y is subject to economies of scale, thus the amount used grows less then proportionally with q.</source>
        <translation>El uso del insumo Y tiene economías de escala: la cantidad usada crece menos que proporcionalmente con q.</translation>
    </message>
    <message>
        <source>Instead, the use of Z is subject to dis-economies of scale.</source>
        <translation>En cambio, el uso de Z tiene deseconomías de escala.</translation>
    </message>
    <message>
        <source>For each kind of input, you can choose the price and the parametres which regulate how much it is subject to economies/diseconomies of scale.</source>
        <translation>Para cada tipo de insumo, usted elige el precio y los parámetros que regulan cuánto está sujeto a economías o deseconomías de escala.</translation>
    </message>
</context>
<context>
    <name>tallivo::Form4</name>
    <message>
        <source>Exit</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Thank you
for playing.</source>
        <translation>Gracias
por jugar.</translation>
    </message>
    <message>
        <source>Find other games and economic materials at
%1</source>
        <translation>Más juegos y materiales de economía en
%1</translation>
    </message>
</context>
<context>
    <name>tallivo::GradeDialog</name>
    <message>
        <source>typed “%1”</source>
        <translation>escribió «%1»</translation>
    </message>
    <message>
        <source>the marker pinned at q = %1</source>
        <translation>el marcador fijado en q = %1</translation>
    </message>
    <message>
        <source>the price line dragged to %1</source>
        <translation>la línea de precio arrastrada a %1</translation>
    </message>
    <message>
        <source>chose “%1”</source>
        <translation>eligió «%1»</translation>
    </message>
    <message>
        <source>chose option %1, which the question does not have</source>
        <translation>eligió la opción %1, que la pregunta no tiene</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>not an answer</source>
        <translation>no es una respuesta</translation>
    </message>
    <message>
        <source>Right at the first try.</source>
        <translation>Correcto al primer intento.</translation>
    </message>
    <message>
        <source>Right at the second try, after the hint.</source>
        <translation>Correcto al segundo intento, después de la pista.</translation>
    </message>
    <message>
        <source>Not right: the solution was shown.</source>
        <translation>No es correcto: se mostró la solución.</translation>
    </message>
    <message>
        <source>Not answered.</source>
        <translation>Sin responder.</translation>
    </message>
    <message>
        <source>Wrong at the first try, and not tried again.</source>
        <translation>Incorrecto al primer intento, y sin volver a intentarlo.</translation>
    </message>
    <message>
        <source>%1 of %2 questions right at the first try and %3 at the second</source>
        <translation>%1 de %2 preguntas correctas al primer intento y %3 al segundo</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>   Try %1: %2, %3.</source>
        <translation>   Intento %1: %2, %3.</translation>
    </message>
    <message>
        <source>   The solution was asked for.</source>
        <translation>   Se pidió la solución.</translation>
    </message>
    <message>
        <source>The answer: %1.</source>
        <translation>La respuesta: %1.</translation>
    </message>
    <message>
        <source>Score, graded now from the answers: %1.</source>
        <translation>Puntuación, calificada ahora a partir de las respuestas: %1.</translation>
    </message>
    <message>
        <source>The score in the file (%1) was changed after the exercise: it is not the score these answers earn.</source>
        <translation>La puntuación del archivo (%1) se cambió después del ejercicio: no es la puntuación que obtienen estas respuestas.</translation>
    </message>
    <message>
        <source>Result of %1</source>
        <translation>Resultado de %1</translation>
    </message>
    <message>
        <source>The answers, question by question</source>
        <translation>Las respuestas, pregunta por pregunta</translation>
    </message>
</context>
<context>
    <name>tallivo::LessonExerciseDialog</name>
    <message>
        <source>A cost or the profit at a quantity</source>
        <translation>Un costo o el beneficio en una cantidad</translation>
    </message>
    <message>
        <source>The quantity of the lowest average cost</source>
        <translation>La cantidad del costo medio mínimo</translation>
    </message>
    <message>
        <source>The quantity of the lowest average variable cost</source>
        <translation>La cantidad del costo variable medio mínimo</translation>
    </message>
    <message>
        <source>The shutdown price</source>
        <translation>El umbral de cierre</translation>
    </message>
    <message>
        <source>The break-even price</source>
        <translation>El umbral de rentabilidad</translation>
    </message>
    <message>
        <source>The best quantity</source>
        <translation>La mejor cantidad</translation>
    </message>
    <message>
        <source>The profit at the best quantity</source>
        <translation>El beneficio en la mejor cantidad</translation>
    </message>
    <message>
        <source>What the firm does at a price</source>
        <translation>Qué hace la empresa a un precio</translation>
    </message>
    <message>
        <source>Whether a change moves the best quantity</source>
        <translation>Si un cambio mueve la mejor cantidad</translation>
    </message>
    <message>
        <source>How much a change moves the marginal cost at a quantity</source>
        <translation>Cuánto mueve un cambio el costo marginal en una cantidad</translation>
    </message>
    <message>
        <source>The quantity supplied at a price</source>
        <translation>La cantidad ofrecida a un precio</translation>
    </message>
    <message>
        <source>The lowest price at which the firm produces</source>
        <translation>El precio más bajo al que produce la empresa</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Costo total</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Costo medio</translation>
    </message>
    <message>
        <source>Marginal cost</source>
        <translation>Costo marginal</translation>
    </message>
    <message>
        <source>Average variable cost</source>
        <translation>Costo variable medio</translation>
    </message>
    <message>
        <source>Average fixed cost</source>
        <translation>Costo fijo medio</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>Exercise of the lesson</source>
        <translation>Ejercicio de la lección</translation>
    </message>
    <message>
        <source>The exercise the lesson carries, saved with it: a student opening the lesson practises on it.</source>
        <translation>El ejercicio que lleva la lección, guardado con ella: el alumno que abre la lección practica con él.</translation>
    </message>
    <message>
        <source>&amp;No exercise</source>
        <translation>&amp;Ningún ejercicio</translation>
    </message>
    <message>
        <source>The exercise of a &amp;code:</source>
        <translation>El ejercicio de un &amp;código:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>&amp;Questions about the lesson&apos;s own firm:</source>
        <translation>&amp;Preguntas sobre la propia empresa de la lección:</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>empty: the lesson&apos;s own selling price</source>
        <translation>vacío: el propio precio de venta de la lección</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Measure:</source>
        <translation>&amp;Medida:</translation>
    </message>
    <message>
        <source>Q&amp;uantity:</source>
        <translation>C&amp;antidad:</translation>
    </message>
    <message>
        <source>&amp;Price:</source>
        <translation>P&amp;recio:</translation>
    </message>
    <message>
        <source>C&amp;hanged input:</source>
        <translation>&amp;Insumo cambiado:</translation>
    </message>
    <message>
        <source>Changed &amp;to:</source>
        <translation>&amp;Valor nuevo:</translation>
    </message>
    <message>
        <source>&amp;Add the question</source>
        <translation>Aña&amp;dir la pregunta</translation>
    </message>
    <message>
        <source>&amp;Remove the question</source>
        <translation>&amp;Eliminar la pregunta</translation>
    </message>
    <message>
        <source>Cannot be asked now: %1</source>
        <translation>No se puede preguntar ahora: %1</translation>
    </message>
    <message>
        <source>A lesson&apos;s exercise has at most %1 questions.</source>
        <translation>El ejercicio de una lección tiene como máximo %1 preguntas.</translation>
    </message>
    <message>
        <source>Add at least one question, or choose no exercise.</source>
        <translation>Añada al menos una pregunta o elija no tener ejercicio.</translation>
    </message>
    <message>
        <source>How much a per-unit tax raises the shutdown price</source>
        <translation>Cuánto eleva un impuesto por unidad el umbral de cierre</translation>
    </message>
    <message>
        <source>Whether a lump-sum tax moves the best quantity</source>
        <translation>Si un impuesto de suma fija mueve la mejor cantidad</translation>
    </message>
    <message>
        <source>the new value, or the tax</source>
        <translation>el nuevo valor, o el impuesto</translation>
    </message>
</context>
<context>
    <name>tallivo::NewExerciseDialog</name>
    <message>
        <source>New exercise</source>
        <translation>Nuevo ejercicio</translation>
    </message>
    <message>
        <source>A fresh exercise has the code %1. Note it: the code gives the same exercise again on any computer, and your teacher grades your result by it.</source>
        <translation>Un ejercicio nuevo tiene el código %1. Anótelo: el código vuelve a dar el mismo ejercicio en cualquier computadora, y su profesor califica su resultado con él.</translation>
    </message>
    <message>
        <source>A &amp;fresh exercise, code %1</source>
        <translation>Un ejercicio &amp;nuevo, código %1</translation>
    </message>
    <message>
        <source>The &amp;lesson&apos;s exercise: %1</source>
        <translation>El ejercicio de la &amp;lección: %1</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
</context>
<context>
    <name>tallivo::NoteBar</name>
    <message>
        <source>The lesson&apos;s note</source>
        <translation>La nota de la lección</translation>
    </message>
    <message>
        <source>Whole &amp;note</source>
        <translation>&amp;Nota entera</translation>
    </message>
    <message>
        <source>Unfold the note</source>
        <translation>Desplegar la nota</translation>
    </message>
    <message>
        <source>Fold the note</source>
        <translation>Plegar la nota</translation>
    </message>
</context>
<context>
    <name>tallivo::NoteDialog</name>
    <message>
        <source>Lesson note</source>
        <translation>Nota de la lección</translation>
    </message>
    <message>
        <source>A note kept with the lesson, such as the question for the class:</source>
        <translation>Una nota guardada con la lección, como la pregunta para la clase:</translation>
    </message>
    <message numerus="yes">
        <source>The note stops here: a lesson file holds at most 1 MiB, which leaves %n bytes for the note. A plain letter or digit takes one byte, other characters two to six.</source>
        <translation>
            <numerusform>La nota termina aquí: un archivo de lección contiene como máximo 1 MiB, lo que deja %n byte para la nota. Una letra simple o un dígito ocupa un byte; otros caracteres, de dos a seis.</numerusform>
            <numerusform>La nota termina aquí: un archivo de lección contiene como máximo 1 MiB, lo que deja %n bytes para la nota. Una letra simple o un dígito ocupa un byte; otros caracteres, de dos a seis.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallivo::PracticeSession</name>
    <message>
        <source>All %1 questions done</source>
        <translation>Las %1 preguntas terminadas</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try, %3 at the second</source>
        <translation>%1 de %2 correctas al primer intento, %3 al segundo</translation>
    </message>
    <message>
        <source>Choose an answer and press Check.</source>
        <translation>Elija una respuesta y pulse Comprobar.</translation>
    </message>
    <message>
        <source>Pin the marker at that quantity and press Check, or type it.</source>
        <translation>Fije el marcador en esa cantidad y pulse Comprobar, o escríbala.</translation>
    </message>
    <message>
        <source>Drag the price line to that price (or step the selling price with Up and Down) and press Check, or type it.</source>
        <translation>Arrastre la línea de precio hasta ese precio (o cambie el precio de venta con Arriba y Abajo) y pulse Comprobar, o escríbalo.</translation>
    </message>
    <message>
        <source>Type the answer and press Check.</source>
        <translation>Escriba la respuesta y pulse Comprobar.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>The answer is %1. %2</source>
        <translation>La respuesta es %1. %2</translation>
    </message>
</context>
<context>
    <name>tallivo::QuestionBar</name>
    <message>
        <source>&amp;Answer:</source>
        <translation>Resp&amp;uesta:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Hin&amp;t</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>Show the &amp;solution</source>
        <translation>Mostrar la &amp;solución</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <translation>Ejercicio %1</translation>
    </message>
    <message>
        <source>The lesson&apos;s exercise</source>
        <translation>El ejercicio de la lección</translation>
    </message>
    <message>
        <source>Save my result, in the Practice menu, keeps your answers for your teacher; Stop practising brings the lesson back.</source>
        <translation>Guardar mi resultado, en el menú Práctica, guarda sus respuestas para su profesor; Dejar de practicar vuelve a la lección.</translation>
    </message>
    <message>
        <source>Stop practising, in the Practice menu, brings the lesson back.</source>
        <translation>Dejar de practicar, en el menú Práctica, vuelve a la lección.</translation>
    </message>
</context>
</TS>
