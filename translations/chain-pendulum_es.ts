<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HelpText</name>
    <message>
        <source>%1 to %2 %3, at first %4</source>
        <translation>de %1 a %2 %3, al principio %4</translation>
    </message>
    <message>
        <source>%1 to %2, at first %3</source>
        <translation>de %1 a %2, al principio %3</translation>
    </message>
    <message>
        <source>k from %1 to %2, at first %3</source>
        <translation>k de %1 a %2, al principio %3</translation>
    </message>
</context>
<context>
    <name>RunNotices</name>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;RK4&quot; or a smaller step, then Start.</source>
        <translation>Impreciso desde %1 s: la energía de la cadena ya no concuerda con el trabajo del excitador y las pérdidas por rozamiento (una desviación de más del %2&#xa0;% de la mayor energía de la simulación), así que el movimiento mostrado es el error del método, no el de la cadena. Para el movimiento real pulse «Stop», elija «RK4» o un paso menor y luego «Start».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose &quot;Double&quot; precision or a smaller step, then Start.</source>
        <translation>Impreciso desde %1 s: la energía de la cadena ya no concuerda con el trabajo del excitador y las pérdidas por rozamiento (una desviación de más del %2&#xa0;% de la mayor energía de la simulación), así que el movimiento mostrado es el error del método, no el de la cadena. Para el movimiento real pulse «Stop», elija la precisión «Double» o un paso menor y luego «Start».</translation>
    </message>
    <message>
        <source>Inaccurate since %1 s: the chain&apos;s energy no longer matches the driver&apos;s work and the drag losses (off by more than %2% of the run&apos;s largest energy), so the motion shown is the method&apos;s error, not the chain&apos;s. For the true motion press Stop, choose a smaller step, then Start.</source>
        <translation>Impreciso desde %1 s: la energía de la cadena ya no concuerda con el trabajo del excitador y las pérdidas por rozamiento (una desviación de más del %2&#xa0;% de la mayor energía de la simulación), así que el movimiento mostrado es el error del método, no el de la cadena. Para el movimiento real pulse «Stop», elija un paso menor y luego «Start».</translation>
    </message>
    <message>
        <source>Nothing moves: the chain hangs straight and the driver stands still. Drag a node with the mouse while stopped, excite a mode in the analysis view (F2) or set the driver&apos;s amplitude, then Start.</source>
        <translation>Nada se mueve: la cadena cuelga recta y el excitador está quieto. Con la simulación detenida, arrastre un nodo con el ratón, excite un modo normal en la vista de análisis (F2) o ajuste la amplitud del excitador y luego pulse «Start».</translation>
    </message>
</context>
<context>
    <name>zv</name>
    <message>
        <source>The text is longer than any set-up can be (at most %1 bytes).</source>
        <translation>El texto es más largo de lo que puede ser una configuración (como mucho %1 bytes).</translation>
    </message>
    <message>
        <source>The text holds a NUL character on line %1: it is binary data, not a set-up.</source>
        <translation>El texto contiene un carácter NUL en la línea %1: son datos binarios, no una configuración.</translation>
    </message>
    <message>
        <source>The text holds the control character U+%1 on line %2, which no set-up holds.</source>
        <translation>El texto contiene en la línea %2 el carácter de control U+%1, que ninguna configuración contiene.</translation>
    </message>
</context>
<context>
    <name>zv::MotionChart</name>
    <message>
        <source>x (m)</source>
        <translation>x (m)</translation>
    </message>
    <message>
        <source>Driver, last run</source>
        <translation>Excitador, última simulación</translation>
    </message>
    <message>
        <source>Node %1, last run</source>
        <translation>Nodo %1, última simulación</translation>
    </message>
</context>
<context>
    <name>zv::MotionMeasure</name>
    <message>
        <source>Not enough motion to measure: the node is at rest.</source>
        <translation>No hay movimiento suficiente para medir: el nodo está en reposo.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the node in the last %1 s.</source>
        <translation>No hay movimiento suficiente para medir: menos de un periodo completo del nodo en los últimos %1 s.</translation>
    </message>
    <message>
        <source>The node swings too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>El nodo oscila demasiado rápido para medirlo con las muestras de la gráfica; ralentice la simulación.</translation>
    </message>
    <message>
        <source>Nothing to measure: the node&apos;s deflection is no longer a finite number.</source>
        <translation>Nada que medir: la elongación del nodo ya no es un número finito.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: the driver is at rest.</source>
        <translation>No hay movimiento suficiente para medir: el excitador está en reposo.</translation>
    </message>
    <message>
        <source>Not enough motion to measure: less than one whole period of the driver in the last %1 s.</source>
        <translation>No hay movimiento suficiente para medir: menos de un periodo completo del excitador en los últimos %1 s.</translation>
    </message>
    <message>
        <source>The driver moves too fast for the plot&apos;s samples to measure; slow the run down.</source>
        <translation>El excitador se mueve demasiado rápido para medirlo con las muestras de la gráfica; ralentice la simulación.</translation>
    </message>
    <message>
        <source>Nothing to measure: the driver&apos;s deflection is no longer a finite number.</source>
        <translation>Nada que medir: la elongación del excitador ya no es un número finito.</translation>
    </message>
</context>
<context>
    <name>zv::Parser</name>
    <message>
        <source>“%1” has no value.</source>
        <translation>«%1» no tiene valor.</translation>
    </message>
    <message>
        <source>“%1” takes no unit; the text gives “%2”.</source>
        <translation>«%1» no lleva unidad; el texto da «%2».</translation>
    </message>
    <message>
        <source>“%1” is in %2; the text gives “%3”.</source>
        <translation>«%1» se expresa en %2; el texto da «%3».</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3; the text gives %4.</source>
        <translation>«%1» debe estar entre %2 y %3; el texto da %4.</translation>
    </message>
    <message>
        <source>“%1” must be from %2 to %3 %4; the text gives %5.</source>
        <translation>«%1» debe estar entre %2 y %3 %4; el texto da %5.</translation>
    </message>
    <message>
        <source>“%1” must be a finite number; the text gives “%2”.</source>
        <translation>«%1» debe ser un número finito; el texto da «%2».</translation>
    </message>
    <message>
        <source>“%1” must be a whole number from %2 to %3; the text gives “%4”.</source>
        <translation>«%1» debe ser un número entero de %2 a %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must be 2^-k s with k a whole number from %2 to %3; the text gives “%4”.</source>
        <translation>«%1» debe ser 2^-k s, con k un número entero de %2 a %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must be %2 or %3; the text gives “%4”.</source>
        <translation>«%1» debe ser %2 o %3; el texto da «%4».</translation>
    </message>
    <message>
        <source>“%1” must give as many values as there are segments, %2, from the top node down (the anchor&apos;s is always 0); the text gives %3.</source>
        <translation>«%1» debe dar tantos valores como segmentos hay, %2, desde el nodo superior hacia abajo (el del punto de suspensión es siempre 0); el texto da %3.</translation>
    </message>
    <message>
        <source>Deflections are in m; the text gives “%1” for node %2.</source>
        <translation>Las elongaciones se expresan en m; el texto da «%1» para el nodo %2.</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a finite number; the text gives “%2”.</source>
        <translation>La elongación del nodo %1 debe ser un número finito; el texto da «%2».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be a number; the text gives “%2”.</source>
        <translation>La elongación del nodo %1 debe ser un número; el texto da «%2».</translation>
    </message>
    <message>
        <source>The deflection of node %1 must be from %2 to %3 m (the segment count times the longest segment length to either side); the text gives %4.</source>
        <translation>La elongación del nodo %1 debe estar entre %2 y %3 m (el número de segmentos por la mayor longitud de segmento, a cada lado); el texto da %4.</translation>
    </message>
    <message>
        <source>“%1” must be a number; the text gives “%2”.</source>
        <translation>«%1» debe ser un número; el texto da «%2».</translation>
    </message>
</context>
<context>
    <name>zv::ResponseChart</name>
    <message>
        <source>Not settled</source>
        <translation>No estabilizado</translation>
    </message>
</context>
<context>
    <name>zv::ResponsePage</name>
    <message>
        <source>Whole range</source>
        <translation>Rango completo</translation>
    </message>
    <message>
        <source>Show the whole range of driving frequencies again (or double-click the plot); the wheel zooms about the pointer, a drag with the right button zooms to a range</source>
        <translation>Mostrar de nuevo todo el rango de frecuencias de excitación (o hacer doble clic en la gráfica); la rueda amplía en torno al puntero, arrastrar con el botón derecho amplía a un rango</translation>
    </message>
    <message>
        <source>Measuring %1 frequencies, each from the chain&apos;s linear steady state until it settles…</source>
        <translation>Midiendo %1 frecuencias, cada una desde el régimen estacionario lineal de la cadena hasta que se estabiliza…</translation>
    </message>
    <message>
        <source>Settled: %1, capped: %2, below resolution: %3.</source>
        <translation>Estabilizadas: %1, interrumpidas: %2, bajo la resolución: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n lie below what the precision resolves and are not drawn.</source>
        <translation>
            <numerusform>%n queda por debajo de lo que resuelve la precisión y no se dibuja.</numerusform>
            <numerusform>%n quedan por debajo de lo que resuelve la precisión y no se dibujan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SetupText</name>
    <message>
        <source>This text is not a Chain Pendulum set-up: its first line should read “%1”.</source>
        <translation>Este texto no es una configuración del péndulo de cadena: su primera línea debería ser «%1».</translation>
    </message>
    <message>
        <source>This set-up is of format version “%1”, which this program cannot read; it reads version %2.</source>
        <translation>Esta configuración tiene la versión de formato «%1», que este programa no puede leer; lee la versión %2.</translation>
    </message>
    <message>
        <source>Line %1 is not of the form “name = value”: “%2”.</source>
        <translation>La línea %1 no tiene la forma «nombre = valor»: «%2».</translation>
    </message>
    <message>
        <source>Line %1 names no input of a set-up: “%2”.</source>
        <translation>La línea %1 no nombra ninguna entrada de una configuración: «%2».</translation>
    </message>
    <message>
        <source>Line %1 gives “%2” a second time; it was given on line %3.</source>
        <translation>La línea %1 da «%2» por segunda vez; ya se dio en la línea %3.</translation>
    </message>
    <message>
        <source>The set-up has no “%1” line.</source>
        <translation>A la configuración le falta la línea «%1».</translation>
    </message>
    <message>
        <source>The text is not valid UTF-8, so it is not a set-up.</source>
        <translation>El texto no es UTF-8 válido, así que no es una configuración.</translation>
    </message>
</context>
</TS>
